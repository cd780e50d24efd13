// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "data/cTipporaLite.h"
#include "play/BookingReport.h"
#include "play/Summary.h"
#include "play/TicketBooking.h"
#include "support/AmountText.h"
#include "support/TipMaker.h"
#include "support/FailingFileSystem.h"
#include "support/StoreLock.h"
#include "support/TestFolder.h"
#include "support/TipMaker.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Checks the booking of tickets against a real draw store in a temporary folder. Two tickets with
// the same numbers meet two draws, which makes three bookings: 3 x 1.20 staked and 2 x 200.00 won.
// The tests each build their own Store and book through TicketBooking, mostly via Store::book();
// several then change a draw, a callback's answer or the order of steps and look at what a further
// booking reports and what the running totals become. The fixtures build on each other, so a
// changed number, date or stake alters the sums expected further down.
const QDateTime Now(QDate(2026, 1, 4), QTime(10, 0), QTimeZone::utc());
// In cents.
constexpr std::array<qint64, PrizeClasses::Count> Quotes{100000000, 10000000, 1000000, 300000, 20000,
                                                         5000,      2000,     1000,    500};

// unquoted lists prize classes counted from 1, while quotes is indexed from 0: {8} leaves
// quotes[7] as a new Draw has it, without a value.
Draw drawOf(QDate date, std::array<int, 6> numbers, int superzahl, const QList<int>& unquoted = {})
{
    Draw d;
    d.date = date;
    d.numbers = numbers;
    d.superzahl = superzahl;
    for (int c = 0; c < PrizeClasses::Count; ++c)
        if (!unquoted.contains(c + 1))
            d.quotes[static_cast<std::size_t>(c)] = Quotes[static_cast<std::size_t>(c)];
    return d;
}

// 4 hits and the Superzahl for the tip below: class V, 200.00 a row.
const Draw LastSaturday = drawOf(QDate(2025, 12, 27), {3, 7, 19, 22, 45, 46}, 4);
// 3 hits without the Superzahl: class VIII, its quote not yet known.
const Draw NewYear = drawOf(QDate(2026, 1, 3), {1, 2, 3, 5, 7, 19}, 0, {8});

// The tickets differ only in id and weeks. With weeks = 2 the Saturdays 27 December and 3 January
// are covered, with weeks = 1 only the first. The Superzahl 4 matches LastSaturday and not
// NewYear.
Ticket saturdays(qint64 id, int weeks)
{
    Ticket t;
    t.id = id;
    t.tips = {tipOf(QStringLiteral("3 7 19 22 31 40"))};
    t.superzahl = 4;
    t.days = Ticket::Days::Saturday;
    t.first = QDate(2025, 12, 27);
    t.weeks = weeks;
    t.stakeCents = 120;
    return t;
}

// Two tickets of the same numbers: the first for both Saturdays, the second for the first only.
const QList<Ticket> TwoTickets{saturdays(1, 2), saturdays(2, 1)};

struct Store
{
    Store()
    {
        QVERIFY(draws.open());
        for (const Draw& d : {LastSaturday, NewYear})
            QVERIFY2(draws.insert(d), qPrintable(draws.lastError()));
        TicketStore tickets(draws);
        for (const Ticket& t : TwoTickets)
            QCOMPARE(tickets.add(Tickets::stored(t)), t.id);
    }
    TicketBookingResult book()
    {
        return TicketBooking::bookTickets(draws, 0, Now, totals, [this] {
            ++saves;
            return true;
        });
    }
    QTemporaryDir folder;
    DrawStore draws{folder.path()};
    BankrollRecord totals;
    int saves = 0;
};

// In cents.
BankrollRecord totalsOf(qint64 win, qint64 loss, qint64 large)
{
    // Bal is left to updateBalance(), so the expected balance follows from the amounts and no test
    // writes one by hand.
    BankrollRecord r;
    r.Win = Money::Amount(win);
    r.Loss = Money::Amount(loss);
    r.Large = Money::Amount(large);
    r.updateBalance();
    return r;
}

void compareTotals(const BankrollRecord& actual, const BankrollRecord& expected)
{
    QCOMPARE(actual.Win, expected.Win);
    QCOMPARE(actual.Loss, expected.Loss);
    QCOMPARE(actual.Bal, expected.Bal);
    QCOMPARE(actual.Large, expected.Large);
}

void compareResult(const TicketBookingResult& r, int changed, qint64 staked, qint64 won)
{
    QVERIFY2(r.ok, qPrintable(r.error));
    QCOMPARE(r.changed, changed);
    QCOMPARE(r.stakedCents, staked);
    QCOMPARE(r.wonCents, won);
}
// The quote of class VIII of 3 January arrives: 10.00.
bool lateQuoteArrives(DrawStore& draws)
{
    Draw quoted = NewYear;
    quoted.quotes[7] = 1000;
    return draws.update(NewYear.date, quoted);
}

// The faults a booking run meets, each at its own point of the run.
enum class Fault {
    BusyWhenItBegins,      // another Tippora holds Tippora.db for the whole run
    DiskFull,              // ENOSPC at the data file's write
    DiskFullAndBusyUndo,   // ENOSPC, and the store held by another Tippora when the change is taken out
    BusyOnceFileWritten,   // the data file is written, then the store is held: the change stays pending
    KilledOnceStored,      // kill -9 once the store holds the change, before the data file is written
    KilledInTheWrite,      // kill -9 in the middle of writing the data file
    KilledOnceFileWritten, // kill -9 once the data file holds the run, before the change is marked done
};
enum class Shows { Before, After };

// The Bankroll as the data file holds it: before the second run, and after it.
const BankrollRecord BeforeTheRun = totalsOf(341000, 3480, 300000);
const BankrollRecord AfterTheRun = totalsOf(42000, 3600, 20000);

// 5 hits without the Superzahl: class IV, 3,000.00.
const Draw TenthOfJanuary = drawOf(QDate(2026, 1, 10), {3, 7, 19, 22, 31, 41}, 5);

// One start of the program over the player's folder: the data file read, the store opened (waiting
// briefly for another Tippora), as the frame or --book does.
struct Start
{
    explicit Start(TestRig& rig, int busyTimeoutMs = 200) : rig(rig), draws(rig.folder.path(), busyTimeoutMs)
    {
        cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
        opened = draws.open();
    }
    bool save(FileSystem& files = FileSystem::real())
    {
        return cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter, files).WriteLottoFile();
    }
    // What the frame does at start before anything else.
    bool settle()
    {
        return BookingStore(draws).settle(data.BankrollTotals, [this] { return save(); });
    }
    TicketBookingResult book(const BookingStore::SaveFile& saver)
    {
        return TicketBooking::bookTickets(draws, 0, Now, data.BankrollTotals, saver);
    }
    TicketBookingResult book()
    {
        return book([this] { return save(); });
    }
    TestRig& rig;
    AppData data;
    DrawStore draws;
    bool opened = false;
};

BankrollRecord fileTotals(TestRig& rig)
{
    AppData back;
    cTipporaLite(back, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    return back.BankrollTotals;
}

// "ticket/date/tip cost win" of every booking, in number order: what the store holds.
QStringList heldBookings(DrawStore& draws)
{
    const Fetched<QList<Booking>> all = BookingStore(draws).bookings();
    if (!all.ok())
        return {QStringLiteral("unread: ") + all.error().text};
    QStringList out;
    for (const Booking& b : *all)
        out.prepend(QStringLiteral("%1/%2/%3 %4 %5")
                        .arg(b.ticketId)
                        .arg(DrawDates::iso(b.drawDate))
                        .arg(b.tipPosition)
                        .arg(b.costCents)
                        .arg(b.winCents));
    return out;
}

// The bookings in force after the run, whatever their numbers.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

Ticket ticketOf(qint64 id, const QString& tip, int superzahl, int weeks)
{
    Ticket t = saturdays(id, weeks);
    t.tips = {tipOf(tip)};
    t.superzahl = superzahl;
    return t;
}

// A player with three Saturdays stored and two tickets booked; then the last draw is removed (a
// take-back), a quote arrives late (a re-booking) and a third ticket is added (new bookings): the next
// run changes all of that at once.
void prepare(TestRig& rig)
{
    Start first(rig);
    QVERIFY(first.opened);
    first.data.BankrollTotals = totalsOf(1000, 3000, 3000);
    QVERIFY(first.save());
    for (const Draw& d : {LastSaturday, NewYear, TenthOfJanuary})
        QVERIFY(first.draws.insert(d));
    TicketStore tickets(first.draws);
    QCOMPARE(tickets.add(Tickets::stored(saturdays(1, 3))), 1);
    QCOMPARE(tickets.add(Tickets::stored(saturdays(2, 1))), 2);
    compareResult(first.book(), 4, 480, 340000);
    compareTotals(fileTotals(rig), BeforeTheRun);
    QVERIFY(first.draws.remove(TenthOfJanuary.date));
    QVERIFY(lateQuoteArrives(first.draws));
    QCOMPARE(tickets.add(Tickets::stored(ticketOf(3, QStringLiteral("2 9 14 23 36 41"), 1, 2))), 3);
}

// Runs work in a child that ends with SIGKILL where work kills it: nothing of the program runs after.
bool killedDuring(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        work();
        ::_exit(0); // the point was never reached
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

void killHere()
{
    ::kill(::getpid(), SIGKILL);
}
} // namespace

Q_DECLARE_METATYPE(Draw)
Q_DECLARE_METATYPE(BankrollRecord)

class TestTicketBooking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void booksEachTicketDrawAndTipOnce();
    void lateQuoteBooksTheDifference();
    void correctedDrawBooksTheDifference_data();
    void correctedDrawBooksTheDifference();
    void removedDrawIsTakenBack();
    void dataFileNotWrittenBooksNothing();
    void rebookingWhoseFileIsNotWritten();
    void takeBackInAnyOrder_data();
    void takeBackInAnyOrder();
    void bookingOfOneTicket();
    void bookingOneTicketLeavesTheOthers();
    void unreadableTicketStopsTheRun();
    void winsTooLargeToAddUp_data();
    void winsTooLargeToAddUp();
    void runInterrupted_data();
    void runInterrupted();
    void summaryOfTwoYears();
};

void TestTicketBooking::booksEachTicketDrawAndTipOnce()
{
    Store s;
    // Ticket 1 plays both draws and ticket 2 the first: 3 x 120 = 360 staked. Only the two
    // bookings of 27 December win, 2 x 20000; the class VIII row counts 0 until its quote is
    // known.
    compareResult(s.book(), 3, 360, 40000);
    compareTotals(s.totals, totalsOf(40000, 360, 20000));
    QCOMPARE(s.saves, 1);
    const QList<Booking> booked = *BookingStore(s.draws).bookings();
    QCOMPARE(booked.size(), 3);
    // The same numbers on the same draw, once per ticket.
    QSet<qint64> ticketsOfLastSaturday;
    for (const Booking& b : booked)
        if (b.drawDate == LastSaturday.date)
            ticketsOfLastSaturday << b.ticketId;
    QCOMPARE(ticketsOfLastSaturday, (QSet<qint64>{1, 2}));

    // A second call finds everything booked. The save count stays at 1, so the data file is not
    // written when nothing changes.
    compareResult(s.book(), 0, 0, 0);
    compareTotals(s.totals, totalsOf(40000, 360, 20000));
    QCOMPARE(s.saves, 1);
    // The check page's booking of the same tip is a booking of its own.
    BookingStore store(s.draws);
    const Fetched<bool> checkPage = store.isBooked(LastSaturday.date, QStringLiteral("3 7 19 22 31 40"));
    QVERIFY(checkPage.ok() && !*checkPage);
    QCOMPARE(store.book(LastSaturday.date, QStringLiteral("3 7 19 22 31 40"), 4, 120, 20000, Now, s.totals),
             BookingStore::Result::Booked);
    // It holds the other way round too: the check page's booking neither counts as a ticket's nor
    // makes one stale.
    compareResult(s.book(), 0, 0, 0);
}

void TestTicketBooking::lateQuoteBooksTheDifference()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    QString why;
    std::optional<QList<StaleBooking>> stale = TicketBooking::staleBookings(s.draws, TwoTickets, &why);
    QVERIFY2(stale, qPrintable(why));
    QVERIFY(stale->isEmpty());

    QVERIFY(lateQuoteArrives(s.draws));
    stale = TicketBooking::staleBookings(s.draws, TwoTickets);
    QVERIFY(stale);
    QCOMPARE(stale->size(), 1);
    QCOMPARE(stale->front().booked.drawDate, NewYear.date);
    QCOMPARE(stale->front().booked.winCents, 0);
    QVERIFY(stale->front().now);
    QCOMPARE(stale->front().now->winCents, 1000);

    // What Book would change, by ticket: the one booking of ticket 1.
    const Fetched<QHash<qint64, int>> changes =
        TicketBooking::changesByTicket(s.draws, StoredTickets{.tickets = TwoTickets, .unreadable = {}});
    QVERIFY(changes.ok());
    QCOMPARE(*changes, (QHash<qint64, int>{{1, 1}}));
    compareResult(s.book(), 1, 0, 1000);
    compareTotals(s.totals, totalsOf(41000, 360, 20000));
    QVERIFY(TicketBooking::changesByTicket(s.draws, StoredTickets{.tickets = TwoTickets, .unreadable = {}})->isEmpty());
    QVERIFY(TicketBooking::staleBookings(s.draws, TwoTickets)->isEmpty());
    compareResult(s.book(), 0, 0, 0);
}

void TestTicketBooking::correctedDrawBooksTheDifference_data()
{
    QTest::addColumn<Draw>("corrected");
    QTest::addColumn<int>("changed");
    QTest::addColumn<qint64>("won");      // what the run moves
    QTest::addColumn<qint64>("newWin");   // each changed booking's win now
    QTest::addColumn<int>("newClass");    // and the class it is counted in, from 1
    QTest::addColumn<BankrollRecord>("totals");
    // Three hits and the Superzahl instead of four: class VII, 20.00, for both tickets.
    QTest::newRow("less money: the difference booked, Large what the bookings in force make it")
        << drawOf(LastSaturday.date, {3, 7, 19, 44, 45, 46}, 4) << 2 << qint64(-36000) << qint64(2000) << 7
        << totalsOf(4000, 360, 2000);
    // Two hits and the Superzahl instead of three: class IX instead of VIII, both without a quote yet.
    QTest::newRow("another class, the same money: booked anew, so the summary counts it in its class")
        << drawOf(NewYear.date, {1, 2, 3, 5, 7, 20}, 4, {8, 9}) << 1 << qint64(0) << qint64(0) << 9
        << totalsOf(40000, 360, 20000);
}

void TestTicketBooking::correctedDrawBooksTheDifference()
{
    QFETCH(Draw, corrected);
    QFETCH(int, changed);
    QFETCH(qint64, won);
    QFETCH(qint64, newWin);
    QFETCH(int, newClass);
    QFETCH(BankrollRecord, totals);
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    QVERIFY(s.draws.update(corrected.date, corrected));
    QCOMPARE(TicketBooking::staleBookings(s.draws, TwoTickets)->size(), changed);
    compareResult(s.book(), changed, 0, won);
    compareTotals(s.totals, totals);
    const QList<Booking> booked = *BookingStore(s.draws).bookings();
    QCOMPARE(booked.size(), 3);
    for (const Booking& b : booked) {
        if (b.drawDate != corrected.date)
            continue;
        QCOMPARE(b.winCents, newWin);
        std::array<qint64, PrizeClasses::Count> classes{};
        classes[std::size_t(newClass - 1)] = 1;
        QCOMPARE(b.classes, classes);
    }
    compareResult(s.book(), 0, 0, 0);
}

void TestTicketBooking::removedDrawIsTakenBack()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    QVERIFY(s.draws.remove(LastSaturday.date));
    const std::optional<QList<StaleBooking>> stale = TicketBooking::staleBookings(s.draws, TwoTickets);
    QCOMPARE(stale->size(), 2);
    // No draw is left to price the ticket against, so the stale booking has no replacement and is
    // only taken back.
    QVERIFY(!stale->front().now);
    // Both bookings of that draw go, stakes included: 2 x -120 and 2 x -20000. The unpriced
    // booking of 3 January remains, hence a loss of 120 and a Large of 0.
    compareResult(s.book(), 2, -240, -40000);
    compareTotals(s.totals, totalsOf(0, 120, 0));
    QCOMPARE(BookingStore(s.draws).bookings()->size(), 1);
}

void TestTicketBooking::dataFileNotWrittenBooksNothing()
{
    Store s;
    const TicketBookingResult r = TicketBooking::bookTickets(s.draws, 0, Now, s.totals, [] { return false; });
    QVERIFY(!r.ok);
    QCOMPARE(r.outcome, BookingStore::Outcome::NotMade);
    QCOMPARE(r.error, QStringLiteral("The data file could not be written."));
    compareTotals(s.totals, BankrollRecord{});
    QVERIFY(BookingStore(s.draws).bookings()->isEmpty());
    compareResult(s.book(), 3, 360, 40000);
}

void TestTicketBooking::rebookingWhoseFileIsNotWritten()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    QVERIFY(lateQuoteArrives(s.draws));
    // The take-back and the booking anew are one change: the data file is written once, or nothing is.
    int saves = 0;
    const TicketBookingResult r = TicketBooking::bookTickets(s.draws, 0, Now, s.totals, [&] {
        ++saves;
        return false;
    });
    QVERIFY(!r.ok);
    QCOMPARE(r.outcome, BookingStore::Outcome::NotMade);
    QCOMPARE(saves, 1);
    compareTotals(s.totals, totalsOf(40000, 360, 20000));
    // Still booked as it was, and still out of date: the next call books the difference.
    const Fetched<BookingPlan> plan = TicketBooking::plan(s.draws);
    QVERIFY(plan.ok());
    QCOMPARE(plan->stale.size(), 1);
    QCOMPARE(plan->stale.front().booked.winCents, 0);
    QVERIFY(plan->unbooked.isEmpty());
    QCOMPARE(BookingStore(s.draws).bookings()->size(), 3);
    compareResult(s.book(), 1, 0, 1000);
    compareTotals(s.totals, totalsOf(41000, 360, 20000));
    QCOMPARE(s.saves, 2);
}

void TestTicketBooking::takeBackInAnyOrder_data()
{
    // Indexes 0 and 1 are the two wins of 27 December, index 2 is the unpriced booking of 3
    // January.
    QTest::addColumn<QList<int>>("order"); // indexes into the bookings oldest first
    QTest::newRow("oldest first") << QList<int>{0, 1, 2};
    QTest::newRow("newest first") << QList<int>{2, 1, 0};
    QTest::newRow("the largest wins first") << QList<int>{1, 0, 2};
    QTest::newRow("the unpriced one between") << QList<int>{0, 2, 1};
}

// After every single Take Back the totals must equal the player's own amounts plus the bookings
// still in force, whatever the order. The expected values are summed afresh each time rather than
// carried along.
void TestTicketBooking::takeBackInAnyOrder()
{
    QFETCH(QList<int>, order);
    Store s;
    // The player's own amounts before: a Large below the wins booked.
    s.totals = totalsOf(1000, 500, 100);
    compareResult(s.book(), 3, 360, 40000);
    compareTotals(s.totals, totalsOf(41000, 860, 20000));
    BookingStore store(s.draws);
    QList<Booking> booked = *store.bookings();
    // bookings() lists the newest first, while the indexes in order count from the oldest.
    std::reverse(booked.begin(), booked.end());
    QList<Booking> inForce = booked;
    // booked keeps its full length so that the indexes stay valid; only inForce shrinks. For order
    // 0, 1, 2 the expected Win goes 21000, 1000, 1000 and the Loss 740, 620, 500.
    for (int i : order) {
        QVERIFY2(store.takeBack(booked[i].id, s.totals), qPrintable(store.lastError()));
        // Matched by id, because the two tickets' bookings share date and numbers.
        inForce.removeIf([&](const Booking& b) { return b.id == booked[i].id; });
        qint64 win = 1000;
        qint64 loss = 500;
        qint64 large = 100;
        for (const Booking& b : std::as_const(inForce)) {
            win += b.winCents;
            loss += b.costCents;
            // Starts from the player's own 100, so Large drops back to 100, not to 0, once both
            // wins of 20000 are gone.
            large = std::max(large, b.winCents);
        }
        compareTotals(s.totals, totalsOf(win, loss, large));
    }
    compareTotals(s.totals, totalsOf(1000, 500, 100));
    // Taken back, they are unbooked again.
    compareResult(s.book(), 3, 360, 40000);
}

void TestTicketBooking::bookingOfOneTicket()
{
    Store s;
    compareResult(TicketBooking::bookTickets(s.draws, 2, Now, s.totals), 1, 120, 20000);
    const std::optional<BookingPlan> plan = TicketBooking::plan(s.draws, TwoTickets);
    QVERIFY(plan);
    QCOMPARE(plan->unbooked.size(), 2);
    for (const BookingRequest& r : plan->unbooked)
        QCOMPARE(r.ticketId, 1);
    QVERIFY(plan->stale.isEmpty());
}

void TestTicketBooking::bookingOneTicketLeavesTheOthers()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    // Ticket 1's draw of 3 January is out of date, and ticket 3 is new.
    QVERIFY(lateQuoteArrives(s.draws));
    const Ticket third = ticketOf(3, QStringLiteral("3 7 19 22 45 46"), 0, 1);
    QCOMPARE(TicketStore(s.draws).add(Tickets::stored(third)), 3);
    const QStringList before = heldBookings(s.draws);

    // Six hits: class II, 100,000.00; nothing of tickets 1 and 2 is taken back or booked anew.
    compareResult(TicketBooking::bookTickets(s.draws, 3, Now, s.totals), 1, 120, 10000000);
    compareTotals(s.totals, totalsOf(10040000, 480, 10000000));
    QCOMPARE(heldBookings(s.draws), before + QStringList{QStringLiteral("3/2025-12-27/1 120 10000000")});
    const Fetched<BookingPlan> ofTheFirst = TicketBooking::plan(s.draws, 1);
    QVERIFY(ofTheFirst.ok());
    QCOMPARE(ofTheFirst->stale.size(), 1);
    QCOMPARE(ofTheFirst->kept.size(), 1);
    // The plan of one ticket holds none of the others' bookings.
    const Fetched<BookingPlan> ofTheThird = TicketBooking::plan(s.draws, 3);
    QVERIFY(ofTheThird->stale.isEmpty() && ofTheThird->unbooked.isEmpty());
    QCOMPARE(ofTheThird->kept.size(), 1);
    QCOMPARE(ofTheThird->kept.front().ticketId, 3);
    // Booking ticket 2 alone leaves ticket 1 out of date.
    compareResult(TicketBooking::bookTickets(s.draws, 2, Now, s.totals), 0, 0, 0);
    QCOMPARE(TicketBooking::plan(s.draws)->stale.size(), 1);
    compareResult(s.book(), 1, 0, 1000);
}

void TestTicketBooking::unreadableTicketStopsTheRun()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    const BankrollRecord booked = s.totals;
    const QStringList before = heldBookings(s.draws);
    // Changed by another program: ticket 1 makes no ticket now.
    QSqlQuery q(QSqlDatabase::database(s.draws.connectionName()));
    QVERIFY(q.exec(QStringLiteral("UPDATE ticket_tips SET numbers = '1 2 3 4 5 x' WHERE ticket_id = 1")));
    const QString why = QStringLiteral("Ticket 1 as stored makes no ticket: \"x\" is not a number.");

    // Its bookings are kept, never out of date: a caller that missed the refusal would take nothing back.
    const Fetched<BookingPlan> plan = TicketBooking::plan(s.draws);
    QVERIFY(plan.ok());
    QCOMPARE(plan->unreadable, QStringList{why});
    QVERIFY(plan->stale.isEmpty());
    QCOMPARE(plan->kept.size(), 3);

    const TicketBookingResult r = s.book();
    QVERIFY(!r.ok);
    QCOMPARE(r.outcome, BookingStore::Outcome::NotMade);
    QCOMPARE(r.error, why);
    QCOMPARE(BookingReport::notMade(r.outcome), QStringLiteral("nothing was booked"));
    compareTotals(s.totals, booked);
    QCOMPARE(heldBookings(s.draws), before);
    QCOMPARE(s.saves, 1);
    // A run of another ticket does not touch it.
    compareResult(TicketBooking::bookTickets(s.draws, 2, Now, s.totals), 0, 0, 0);
    QVERIFY(!TicketBooking::bookTickets(s.draws, 1, Now, s.totals).ok);
    QCOMPARE(heldBookings(s.draws), before);
}

void TestTicketBooking::winsTooLargeToAddUp_data()
{
    QTest::addColumn<bool>("planned");
    QTest::newRow("booked as worked out") << false;
    QTest::newRow("a plan carried out") << true;
}

// Two tickets each win a class I of most of what 64-bit cents hold: each booking fits, their sum does
// not. The first is booked, the second is left unbooked as too large, never summed round to a loss.
void TestTicketBooking::winsTooLargeToAddUp()
{
    QFETCH(bool, planned);
    QTemporaryDir folder;
    DrawStore draws(folder.path());
    QVERIFY(draws.open());
    QVERIFY2(draws.insert(drawOf(QDate(2025, 12, 27), {3, 7, 19, 22, 31, 40}, 4)),
             qPrintable(draws.lastError()));
    // Beyond any quote the program stores, as a file written elsewhere may hold it.
    constexpr qint64 Huge = Money::MaxCents / 4 * 3;
    QSqlQuery q(QSqlDatabase::database(draws.connectionName()));
    q.prepare(QStringLiteral("UPDATE draws SET q1 = ?"));
    q.addBindValue(Huge);
    QVERIFY(q.exec());
    for (const Ticket& t : {saturdays(1, 1), saturdays(2, 1)})
        QCOMPARE(TicketStore(draws).add(Tickets::stored(t)), t.id);
    BankrollRecord totals;
    TicketBookingResult result;
    if (planned) {
        const Fetched<BookingPlan> plan = TicketBooking::plan(draws);
        QVERIFY(plan.ok());
        QCOMPARE(plan->unbooked.size(), 2);
        result = TicketBooking::carryOut(draws, *plan, Now, totals);
    } else {
        result = TicketBooking::bookTickets(draws, 0, Now, totals);
    }
    compareResult(result, 1, 120, Huge);
    QCOMPARE(result.unbookable, 1);
    compareTotals(totals, totalsOf(Huge, 120, Huge));
    QCOMPARE(BookingStore(draws).bookings()->size(), 1);
}

void TestTicketBooking::runInterrupted_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("outcome"); // -1: the program was killed
    QTest::addColumn<int>("shownAfterTheRun");
    QTest::addColumn<int>("shownAfterTheNextStart");
    const int killed = -1;
    const auto row = [](const char* name, Fault fault, int outcome, Shows run, Shows next) {
        QTest::newRow(name) << int(fault) << outcome << int(run) << int(next);
    };
    row("store busy when the run begins: nothing was booked, the Bankroll shows the totals before it",
        Fault::BusyWhenItBegins, int(BookingStore::Outcome::NotMade), Shows::Before, Shows::Before);
    row("disk full at the data file: nothing was booked, the Bankroll shows the totals before it",
        Fault::DiskFull, int(BookingStore::Outcome::NotMade), Shows::Before, Shows::Before);
    row("disk full and the store busy when the change is taken out: the Bankroll shows the totals before "
        "it, and the whole run after the next start",
        Fault::DiskFullAndBusyUndo, int(BookingStore::Outcome::CompletesAtNextStart), Shows::Before,
        Shows::After);
    row("store busy once the data file is written: the Bankroll shows the whole run, once",
        Fault::BusyOnceFileWritten, int(BookingStore::Outcome::Made), Shows::After, Shows::After);
    row("killed once the store holds the run: the Bankroll shows the totals before it, and the whole run "
        "after the next start",
        Fault::KilledOnceStored, killed, Shows::Before, Shows::After);
    row("killed while the data file is written: the Bankroll shows the totals before it, and the whole run "
        "after the next start",
        Fault::KilledInTheWrite, killed, Shows::Before, Shows::After);
    row("killed once the data file holds the run: the Bankroll shows the whole run, and the next start "
        "does not add it again",
        Fault::KilledOnceFileWritten, killed, Shows::After, Shows::After);
}

void TestTicketBooking::runInterrupted()
{
    QFETCH(int, fault);
    QFETCH(int, outcome);
    QFETCH(int, shownAfterTheRun);
    QFETCH(int, shownAfterTheNextStart);
    const auto shown = [](int shows) { return Shows(shows) == Shows::After ? AfterTheRun : BeforeTheRun; };
    TestRig rig;
    prepare(rig);
    if (QTest::currentTestFailed())
        return;
    // What one good run leaves in the store, seen in a copy of the folder.
    QStringList wanted;
    QStringList before;
    {
        Start look(rig);
        before = heldBookings(look.draws);
    }
    {
        TestRig copy;
        for (const QString& name : {QStringLiteral("Tippora.txt"), QStringLiteral("Tippora.db")})
            QVERIFY(QFile::copy(rig.path(name), copy.path(name)));
        Start good(copy);
        compareResult(good.book(), 4, 120, -299000);
        compareTotals(fileTotals(copy), AfterTheRun);
        wanted = sorted(heldBookings(good.draws));
    }

    rig.box.defaultAnswer = MsgBox::Ignore; // the disk-full box
    std::optional<StoreLock> other;
    const QString db = rig.path(QStringLiteral("Tippora.db"));
    const auto holdTheStore = [&] {
        other.emplace(db, StoreLock::Kind::Writer);
        QVERIFY(other->held());
    };
    FailingFileSystem full({.call = FailingFileSystem::Call::Write, .error = ENOSPC});
    if (outcome < 0) {
        QVERIFY(killedDuring([&] {
            Start run(rig);
            FailingFileSystem killing;
            killing.afterCall = [](FailingFileSystem::Call call) {
                if (call == FailingFileSystem::Call::Write)
                    killHere();
            };
            run.book([&] {
                if (Fault(fault) == Fault::KilledOnceStored)
                    killHere();
                const bool saved =
                    run.save(Fault(fault) == Fault::KilledInTheWrite ? killing : FileSystem::real());
                if (Fault(fault) == Fault::KilledOnceFileWritten && saved)
                    killHere();
                return saved;
            });
        }));
    } else {
        Start run(rig);
        if (Fault(fault) == Fault::BusyWhenItBegins)
            holdTheStore();
        const TicketBookingResult r = run.book([&] {
            switch (Fault(fault)) {
            case Fault::DiskFull:
                return run.save(full);
            case Fault::DiskFullAndBusyUndo:
                holdTheStore();
                return run.save(full);
            case Fault::BusyOnceFileWritten: {
                const bool saved = run.save();
                holdTheStore();
                return saved;
            }
            default:
                return run.save();
            }
        });
        QCOMPARE(int(r.outcome), outcome);
        QCOMPARE(r.ok, r.outcome == BookingStore::Outcome::Made);
        if (r.ok) {
            QCOMPARE(r.changed, 4);
        } else {
            QVERIFY(!r.error.isEmpty());
            if (Fault(fault) == Fault::BusyWhenItBegins)
                QCOMPARE(r.error, DrawStore::inUseText());
        }
        // What the run's own Bankroll window shows is what the file holds.
        compareTotals(run.data.BankrollTotals, shown(shownAfterTheRun));
        other.reset();
        if (r.outcome == BookingStore::Outcome::NotMade)
            QCOMPARE(heldBookings(run.draws), before);
    }
    compareTotals(fileTotals(rig), shown(shownAfterTheRun));

    Start next(rig);
    QVERIFY(next.settle());
    compareTotals(next.data.BankrollTotals, shown(shownAfterTheNextStart));
    compareTotals(fileTotals(rig), shown(shownAfterTheNextStart));
    QCOMPARE(sorted(heldBookings(next.draws)),
             Shows(shownAfterTheNextStart) == Shows::After ? wanted : sorted(before));
    // Never in between: a run now books what is left, and the Bankroll is the whole run once.
    const TicketBookingResult again = next.book();
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.changed, Shows(shownAfterTheNextStart) == Shows::After ? 0 : 4);
    compareTotals(fileTotals(rig), AfterTheRun);
    QCOMPARE(sorted(heldBookings(next.draws)), wanted);
    const Fetched<BookingPlan> left = TicketBooking::plan(next.draws);
    QVERIFY(left->unbooked.isEmpty() && left->stale.isEmpty());
}

void TestTicketBooking::summaryOfTwoYears()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    const Fetched<QList<BookingTotals>> years = Summary::years(s.draws);
    QVERIFY2(years.ok(), qPrintable(years.error().text));
    QCOMPARE(years->size(), 2);
    QCOMPARE(Summary::line(years->at(0)),
             QStringLiteral("2025\tdraws=1 staked=2.40 won=400.00 net=397.60 largest=200.00"));
    QCOMPARE(Summary::classes(years->at(0)), QStringLiteral("V=2"));
    QCOMPARE(Summary::line(years->at(1)),
             QStringLiteral("2026\tdraws=1 staked=1.20 won=0.00 net=-1.20 largest=0.00"));
    QCOMPARE(Summary::classes(years->at(1)), QStringLiteral("VIII=1"));
    QCOMPARE(years->at(0).bookings, 2);

    const Fetched<QList<BookingTotals>> of2026 = Summary::years(s.draws, 2026);
    QCOMPARE(of2026->size(), 1);
    QCOMPARE(of2026->front(), years->at(1));
    QVERIFY(Summary::years(s.draws, 2024)->isEmpty());

    const Fetched<QList<BookingTotals>> perTicket = Summary::tickets(s.draws);
    QCOMPARE(Summary::csv(*perTicket), QStringLiteral("year,ticket,draws,staked,won,net,largest,classes\r\n"
                                                      "2025,1,1,1.20,200.00,198.80,200.00,V=1\r\n"
                                                      "2025,2,1,1.20,200.00,198.80,200.00,V=1\r\n"
                                                      "2026,1,1,1.20,0.00,-1.20,0.00,VIII=1\r\n"));
    // A Take Back leaves the summary at once.
    BookingStore store(s.draws);
    QVERIFY(store.takeBack(store.bookings()->last().id, s.totals));
    QCOMPARE(Summary::line(Summary::years(s.draws, 2025)->front()),
             QStringLiteral("2025\tdraws=1 staked=1.20 won=200.00 net=198.80 largest=200.00"));
}

// Runs the tests with a QCoreApplication and no GUI. The .moc include after it is needed because
// the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestTicketBooking)
#include "tst_TicketBooking.moc"
