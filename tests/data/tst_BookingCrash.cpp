// SPDX-License-Identifier: MIT
#include "data/AppData.h"
#include "data/BookingStore.h"
#include "data/Conversions.h"
#include "data/DrawStore.h"
#include "data/cTipporaLite.h"

#include "support/AmountText.h"
#include "support/StoreLock.h"
#include "support/TestFolder.h"

#include <QtTest>

#include <algorithm>
#include <csignal>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QDateTime Now(QDate(2026, 3, 14), QTime(20, 15));
// What the data file holds before the first booking.
const BankrollRecord Start{
    .Bal = Money::Amount(-2000), .Win = Money::Amount(1000), .Loss = Money::Amount(3000), .Large = Money::Amount(3000), .Date = QStringLiteral("1/2/2025")};

// The draw date also serves as the key by which `Run::idOf` finds a booking again, so no two of
// the constants below may share one.
struct Wanted
{
    QDate date;
    qint64 costCents;
    qint64 winCents;
};
const Wanted Small{QDate(2026, 3, 7), 120, 1000000};  // 10,000.00
const Wanted Big{QDate(2026, 3, 11), 840, 125960000}; // 1,259,600.00
// Its win is below the 30.00 that `Start` already has as largest win, so booking it must leave
// that total alone, while each of the other two raises it.
const Wanted Third{QDate(2026, 3, 14), 240, 2690};    // 26.90
const QString Tip = QStringLiteral("3 7 19 22 31 40");

// One start of the program over the test's folder: the data file read, the draw database opened, and
// the bookings with a save that writes the data file as the frame does.
struct Run
{
    // Starting does not settle: a test calls `settle` itself, so that it can also look at the
    // state before it. `QVERIFY` returns from the function it stands in and is no use here, so the
    // outcome of opening is kept in `opened` for the test to check.
    explicit Run(TestRig& rig, int busyTimeoutMs = DrawStore::BusyTimeoutMs)
        : rig(rig), draws(rig.folder.path(), busyTimeoutMs), bookings(draws)
    {
        cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
        opened = draws.open();
    }
    bool save()
    {
        return cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile();
    }
    // The function returned writes this run's own `data`. The totals handed to the bookings must
    // therefore be `data.BankrollTotals`, or the file would be saved without the change. It holds
    // `this`, so it must not be used after the run is gone.
    BookingStore::SaveFile saver()
    {
        return [this] { return save(); };
    }
    bool book(const Wanted& w)
    {
        return bookings.book(w.date, Tip, 4, w.costCents, w.winCents, Now, data.BankrollTotals, saver()) ==
               BookingStore::Result::Booked;
    }
    // Gives 0 when no booking has that draw date.
    qint64 idOf(const Wanted& w) const
    {
        const Fetched<QList<Booking>> all = bookings.bookings();
        for (const Booking& b : *all)
            if (b.drawDate == w.date)
                return b.id;
        return 0;
    }
    bool takeBack(const Wanted& w) { return bookings.takeBack(idOf(w), data.BankrollTotals, saver()); }
    // Takes back the first and books the second as one change.
    BookingStore::Outcome change(const Wanted& out, const Wanted& in)
    {
        // Goes into a single `apply` together with the take-back, so both share one save of the
        // data file and a kill can only fall before or after the pair.
        const BookingRequest request{.drawDate = in.date,
                                     .tip = Tip,
                                     .superzahl = 4,
                                     .costCents = in.costCents,
                                     .winCents = in.winCents};
        return bookings
            .apply({.takeBacks = {idOf(out)}, .bookings = {request}}, Now, data.BankrollTotals, saver())
            .outcome;
    }
    bool settle() { return bookings.settle(data.BankrollTotals, saver()); }

    // Members are built in the order they are declared, and `bookings` is built from `draws`, so
    // `draws` has to stand before it.
    TestRig& rig;
    AppData data;
    DrawStore draws;
    BookingStore bookings;
    bool opened = false;
};

// Reads into a fresh `AppData`, so the totals come from the disk and not from a run's memory.
// Anything wrong in the file would show up in `rig.box`.
BankrollRecord reread(TestRig& rig)
{
    AppData back;
    cTipporaLite(back, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    return back.BankrollTotals;
}

// "Win=..., Loss=..., Bal=..., Large=..." in cents, so a failure shows every amount.
QString amounts(const BankrollRecord& r)
{
    // An amount that does not fit cents is shown as its text instead, since there are no cents to
    // take from it.
    const auto cents = [](const Money::Amount& a) {
        return a.inCents() ? QString::number(*a.cents()) : a.asReadText();
    };
    return QStringLiteral("Win=%1 Loss=%2 Bal=%3 Large=%4")
        .arg(cents(r.Win), cents(r.Loss), cents(r.Bal), cents(r.Large));
}

// The starting totals plus what the database holds.
QString expected(const QList<Booking>& held)
{
    // These are the amounts of `Start` in cents and must change with it. With no bookings held the
    // result is "Win=1000 Loss=3000 Bal=-2000 Large=3000", so the largest win never falls below
    // what was there at first.
    qint64 win = 1000, loss = 3000, large = 3000;
    for (const Booking& b : held) {
        win += b.winCents;
        loss += b.costCents;
        large = std::max(large, b.winCents);
    }
    return QStringLiteral("Win=%1 Loss=%2 Bal=%3 Large=%4").arg(win).arg(loss).arg(win - loss).arg(large);
}

enum class Op { Book, TakeBack, Change };

// Starts the program in a child process that does `work` and is killed with SIGKILL at the chosen point
// of it: nothing of the program runs after that point, as in a crash or a kill -9.
bool killedWhile(TestRig& rig, BookingStore::Step at, const std::function<void(Run&)>& work)
{
    // The callers let their own `Run` end before coming here, so no open store is carried into the
    // child; it opens its own.
    const pid_t child = ::fork();
    if (child == 0) {
        Run run(rig);
        // `SIGKILL` cannot be caught, so no destructor runs and nothing held in memory is saved.
        // What is on the disk at that step is all the next start gets.
        run.bookings.setBetweenSteps([at](BookingStore::Step step) {
            if (step == at)
                ::kill(::getpid(), SIGKILL);
        });
        // If the work ends without reaching the step, `_exit` leaves at once, without running the
        // clean-up of the test program the child is a copy of. The parent then sees a normal exit
        // and returns false.
        work(run);
        ::_exit(0); // the step was never reached
    }
    // True only for a child ended by `SIGKILL`; a crash of another kind counts as a failure.
    // `child > 0` is tested first because `waitpid` given the -1 of a failed `fork` would wait for
    // any child.
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// `TakeBack` and `Change` both need `Small` to be booked already. The results of the calls are not
// looked at: if one returns at all, the kill did not happen and `killedWhile` says so.
bool killedAt(TestRig& rig, Op op, BookingStore::Step at)
{
    return killedWhile(rig, at, [op](Run& run) {
        switch (op) {
        case Op::Book:
            run.book(Third);
            break;
        case Op::TakeBack:
            run.takeBack(Small);
            break;
        case Op::Change:
            run.change(Small, Third);
            break;
        }
    });
}
} // namespace

// A change to the bookings touches two places that cannot be written in one stroke, the draw
// database and the data file. At `Step::Pending` the database has the change and the file does
// not; at `Step::FileWritten` the file has it too, but the database has not yet marked it done.
// The tests stop the program at these points and then check that `settle` at the next start brings
// both into line, with each booking counted exactly once.
class TestBookingCrash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedMidwayThenStarted_data();
    void killedMidwayThenStarted();
    void killedWhileSettlingThenStarted();
    void killedAfterTheFileWithTrillionsBooked();
    void unmarkedTrillionsAreCountedOnce_data();
    void unmarkedTrillionsAreCountedOnce();
    void takeBackInEveryOrder_data();
    void takeBackInEveryOrder();
    void aFailedSaveBooksNothing();
};

void TestBookingCrash::killedMidwayThenStarted_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("held"); // bookings the database holds after the next start
    // Two bookings exist before the kill, so a new one makes 3, a take-back leaves 1, and a change
    // of one for another stays at 2.
    QTest::newRow("booking killed once the database holds it: the next start adds it to the Bankroll once")
        << int(Op::Book) << int(BookingStore::Step::Pending) << 3;
    QTest::newRow("booking killed once the data file holds it: the next start does not add it again")
        << int(Op::Book) << int(BookingStore::Step::FileWritten) << 3;
    QTest::newRow("Take Back killed once the database marks it: the next start takes it out of the Bankroll")
        << int(Op::TakeBack) << int(BookingStore::Step::Pending) << 1;
    QTest::newRow(
        "Take Back killed once the data file is without it: the next start does not take it out twice")
        << int(Op::TakeBack) << int(BookingStore::Step::FileWritten) << 1;
    QTest::newRow("take-back and booking killed once the database holds them: the next start makes both")
        << int(Op::Change) << int(BookingStore::Step::Pending) << 2;
    QTest::newRow("take-back and booking killed once the data file holds them: the next start makes neither "
                  "again")
        << int(Op::Change) << int(BookingStore::Step::FileWritten) << 2;
}

void TestBookingCrash::killedMidwayThenStarted()
{
    QFETCH(int, op);
    QFETCH(int, step);
    QFETCH(int, held);
    TestRig rig;
    {
        // The block ends this run, and closes its store, before the child process starts. The
        // first save puts `Start` into the data file, so that every later run reads its totals
        // from there.
        Run first(rig);
        first.data.BankrollTotals = Start;
        QVERIFY(first.save());
        QVERIFY(first.opened);
        QVERIFY(first.book(Small));
        QVERIFY(first.book(Big));
    }
    // Without this check a child that never reached the step would leave a finished change behind,
    // and the rest would pass without testing anything.
    QVERIFY(killedAt(rig, Op(op), BookingStore::Step(step)));

    Run next(rig);
    QVERIFY(next.opened);
    QVERIFY(next.settle());
    const QList<Booking> bookings = *next.bookings.bookings();
    QCOMPARE(bookings.size(), held);
    // The file and the totals in memory are checked apart, as settling could bring one up to date
    // and miss the other.
    QCOMPARE(amounts(reread(rig)), expected(bookings));
    QCOMPARE(amounts(next.data.BankrollTotals), expected(bookings));
    // A settled start settles nothing more.
    QVERIFY(next.settle());
    QCOMPARE(amounts(reread(rig)), expected(bookings));
    // Every booking held taken back: exactly the totals before the first.
    for (const Booking& b : bookings)
        QVERIFY(next.bookings.takeBack(b.id, next.data.BankrollTotals, next.saver()));
    // Reaching `Start` again includes its largest win of 3000, so that total has to be worked out
    // anew from the bookings left; it cannot be had by subtracting.
    QCOMPARE(amounts(reread(rig)), amounts(Start));
    QCOMPARE(reread(rig).Date, Start.Date);
    // Speaks for the runs in this process only: a message shown in the killed child went into the
    // child's own copy of the box.
    QVERIFY(rig.box.shown.isEmpty());
}

void TestBookingCrash::killedWhileSettlingThenStarted()
{
    TestRig rig;
    {
        Run first(rig);
        first.data.BankrollTotals = Start;
        QVERIFY(first.save());
        QVERIFY(first.book(Small));
    }
    // Now the database holds `Third` and the data file does not, which gives the next start
    // something to settle.
    QVERIFY(killedAt(rig, Op::Book, BookingStore::Step::Pending));
    // The next start is killed too, once its settle wrote the data file and before it marked the booking.
    QVERIFY(killedWhile(rig, BookingStore::Step::FileWritten, [](Run& run) { run.settle(); }));

    Run next(rig);
    QVERIFY(next.settle());
    const QList<Booking> bookings = *next.bookings.bookings();
    // `Small` and `Third`. The amounts below would show the win of 26.90 twice if the second
    // settle did not recognise it in the file.
    QCOMPARE(bookings.size(), 2);
    QCOMPARE(amounts(reread(rig)), expected(bookings));
}

void TestBookingCrash::killedAfterTheFileWithTrillionsBooked()
{
    // Sixteen digits: the data file keeps all of them, and the booking is found in it.
    TestRig rig;
    {
        Run first(rig);
        // Starting from zero makes the booked win the whole of the total, so it can be compared
        // directly.
        first.data.BankrollTotals = {.Bal = Money::Amount(0), .Win = Money::Amount(0), .Loss = Money::Amount(0), .Large = Money::Amount(0), .Date = {}};
        QVERIFY(first.save());
    }
    QVERIFY(killedWhile(rig, BookingStore::Step::FileWritten, [](Run& run) {
        run.bookings.book(Third.date, Tip, 4, 120, 1234567890123456, Now, run.data.BankrollTotals,
                          run.saver());
    }));
    const BankrollRecord killed = reread(rig);
    // Confirms that the child got as far as writing the file; settling must then leave these
    // totals exactly as they are.
    QCOMPARE(killed.Win, Money::Amount(1234567890123456));
    Run next(rig);
    QVERIFY(next.settle());
    QCOMPARE(reread(rig), killed);
    QCOMPARE(next.bookings.bookings()->size(), 1);
}

void TestBookingCrash::unmarkedTrillionsAreCountedOnce_data()
{
    QTest::addColumn<bool>("sameRun"); // false: the next start
    QTest::newRow("the same run books again: the Bankroll shows the win once") << true;
    QTest::newRow("the next start: the Bankroll shows the win once") << false;
}

void TestBookingCrash::unmarkedTrillionsAreCountedOnce()
{
    // A win of 12,345,678,901,234.56, every cent of it in the data file and in the run's totals.
    QFETCH(bool, sameRun);
    constexpr qint64 Trillions = 1234567890123456;
    TestRig rig;
    // Lives outside the run's block because the lock is taken inside the callback and let go
    // later, by `reset`.
    std::optional<StoreLock> other;
    {
        // With 200 ms to wait for a busy store, the attempt to mark the booking gives up soon
        // after the lock is taken.
        Run run(rig, 200);
        run.data.BankrollTotals = {.Bal = Money::Amount(0),
                                   .Win = Money::Amount(0),
                                   .Loss = Money::Amount(0),
                                   .Large = Money::Amount(0),
                                   .Date = {}};
        QVERIFY(run.save());
        QVERIFY(run.opened);
        // Once the data file holds the booking, another Tippora holds the store: it cannot be marked done.
        run.bookings.setBetweenSteps([&](BookingStore::Step step) {
            if (step == BookingStore::Step::FileWritten)
                other.emplace(rig.path(QStringLiteral("Tippora.db")), StoreLock::Kind::Writer);
        });
        // Still counts as booked: the database and the data file both hold it, and only the mark
        // is missing.
        QCOMPARE(
            run.bookings.book(Small.date, Tip, 4, 120, Trillions, Now, run.data.BankrollTotals, run.saver()),
            BookingStore::Result::Booked);
        // Without the lock really held the booking would have been marked as usual, and the test
        // would prove nothing.
        QVERIFY(other && other->held());
        QCOMPARE(run.data.BankrollTotals.Win, Money::Amount(Trillions));
        QCOMPARE(reread(rig).Win, Money::Amount(Trillions));
        // The callback has to go before the next booking, or it would lock the store again at the
        // same step.
        run.bookings.setBetweenSteps({});
        other.reset();
        if (sameRun) {
            // Booking again meets the unmarked one first. The win must come to 1234567890123456 +
            // 2690 and the loss to 120 + 240, not to either amount of the first booking twice.
            QVERIFY(run.book(Third));
            QCOMPARE(run.data.BankrollTotals.Win, Money::Amount(Trillions + Third.winCents));
            QCOMPARE(run.data.BankrollTotals.Loss, Money::Amount(120 + Third.costCents));
        }
    }
    Run next(rig);
    QVERIFY(next.settle());
    QCOMPARE(next.bookings.bookings()->size(), sameRun ? 2 : 1);
    const qint64 won = Trillions + (sameRun ? Third.winCents : 0);
    // As the file holds it: the win once, never twice.
    QCOMPARE(next.data.BankrollTotals.Win, Conversions::AsWritten(Money::Amount(won)));
    // The later win of 26.90 is far smaller, so the largest win is the same in both rows.
    QCOMPARE(next.data.BankrollTotals.Large, Conversions::AsWritten(Money::Amount(Trillions)));
    // Settled: a start after it changes nothing.
    const BankrollRecord settled = reread(rig);
    QVERIFY(next.settle());
    QCOMPARE(reread(rig), settled);
}

void TestBookingCrash::takeBackInEveryOrder_data()
{
    QTest::addColumn<QList<int>>("order"); // indexes into Small, Big, Third
    const char* const names[] = {"10,000.00", "1,259,600.00", "26.90"};
    QList<int> order{0, 1, 2};
    // `next_permutation` goes on from the present order and stops after the last, so the list has
    // to start sorted for all six orders to come up. The test at the end of the loop lets the
    // sorted order have its row too.
    do {
        QTest::addRow("taken back %s, then %s, then %s: Largest Win follows the wins still booked",
                      names[order[0]], names[order[1]], names[order[2]])
            << order;
    } while (std::next_permutation(order.begin(), order.end()));
}

void TestBookingCrash::takeBackInEveryOrder()
{
    QFETCH(QList<int>, order);
    const Wanted wanted[] = {Small, Big, Third};
    TestRig rig;
    Run run(rig);
    run.data.BankrollTotals = Start;
    for (const Wanted& w : wanted)
        QVERIFY(run.book(w));
    // The win is 1000 + 1000000 + 125960000 + 2690 and the loss 3000 + 120 + 840 + 240, all in
    // cents.
    QCOMPARE(amounts(run.data.BankrollTotals),
             QStringLiteral("Win=126963690 Loss=4200 Bal=126959490 Large=125960000"));
    QList<Wanted> held(std::begin(wanted), std::end(wanted));
    for (int index : order) {
        QVERIFY(run.takeBack(wanted[index]));
        held.removeIf([&](const Wanted& w) { return w.date == wanted[index].date; });
        // Worked out from the start each round, not by undoing the last step. With `Big` taken
        // back first the largest win falls from 125960000 to 1000000; once `Small` is gone as well
        // it is 3000, since the 2690 of `Third` lies below the starting value.
        qint64 win = 1000, loss = 3000, large = 3000;
        for (const Wanted& w : held) {
            win += w.winCents;
            loss += w.costCents;
            large = std::max(large, w.winCents);
        }
        const QString left =
            QStringLiteral("Win=%1 Loss=%2 Bal=%3 Large=%4").arg(win).arg(loss).arg(win - loss).arg(large);
        QCOMPARE(amounts(run.data.BankrollTotals), left);
        QCOMPARE(amounts(reread(rig)), left);
    }
    // Compares the whole record, so the date must have come through unchanged too.
    QCOMPARE(run.data.BankrollTotals, Start);
}

void TestBookingCrash::aFailedSaveBooksNothing()
{
    TestRig rig;
    Run run(rig);
    run.data.BankrollTotals = Start;
    QVERIFY(run.save());
    // The data file cannot be written (a folder in its place): the booking is not made.
    rig.box.defaultAnswer = MsgBox::Ignore;
    // The save above made the file, so there is one to remove. A folder of the same name makes
    // writing fail whatever rights the test runs with.
    QVERIFY(QFile::remove(rig.path(QStringLiteral("Tippora.txt"))));
    QVERIFY(QDir().mkdir(rig.path(QStringLiteral("Tippora.txt"))));
    QVERIFY(!run.book(Small));
    // The failed save has to be undone on both sides: the totals in memory go back to `Start`, and
    // the database keeps no booking that a later settle would add.
    QCOMPARE(run.data.BankrollTotals, Start);
    QVERIFY(run.bookings.bookings()->isEmpty());
    QVERIFY(!run.bookings.lastError().isEmpty());
    QVERIFY(!rig.box.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestBookingCrash)
#include "tst_BookingCrash.moc"
