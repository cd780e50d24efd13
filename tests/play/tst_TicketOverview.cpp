// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "play/TicketBooking.h"
#include "play/TicketCheck.h"
#include "play/TicketOverview.h"
#include "play/TicketResults.h"
#include "support/DrawMaker.h"
#include "support/TipMaker.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {
// A fixed clock keeps the expected rows the same on whatever day the test runs. 14 March 2026 is a
// Saturday, a week after the last draw of history(), so 11 and 14 March are draw days up to Today
// for which history() holds nothing.
const QDateTime Now(QDate(2026, 3, 14), QTime(10, 0), QTimeZone::utc());
const QDate Today = Now.date();

// Wednesdays and Saturdays from 3 January 2026 on, up to 7 March, every third one without the quote of
// class VIII; the numbers wander so that the tips below win now and then.
QList<Draw> history()
{
    QList<Draw> out;
    int i = 0;
    // A Saturday steps 4 days to Wednesday, a Wednesday 3 days to Saturday, so the start must be
    // one of the two. 3 January to 7 March gives 19 draws, index 0 to 18. Tests below pick draws
    // by that index, so moving the start shifts their dates.
    for (QDate d(2026, 1, 3); d <= QDate(2026, 3, 7); d = d.addDays(d.dayOfWeek() == 6 ? 4 : 3), ++i) {
        const int b = 1 + i % 7;
        // For i = 4, b is 5, which gives 5 7 19 23 31 44 with Superzahl 4 and every class quoted;
        // for i = 0 it is 1 3 19 22 31 40 with Superzahl 0 and no class VIII. As b + 2 is at most
        // 9, the six numbers stay distinct and ascending.
        out << quotedDraw(d, {b, b + 2, 19, 22 + i % 3, 31, 40 + i % 5}, i % 10, i % 3 == 0 ? QList<int>{8} : QList<int>{});
    }
    return out;
}

// A ticket of two normal tips on Saturdays for eight weeks, a system of ten on both days for four, and
// an open one of a tip on Wednesdays.
QList<StoredTicket> madeUpTickets()
{
    // The order matters: the tests name these tickets by the ids 1, 2 and 3 and by the indexes 0,
    // 1 and 2. Against history() the first meets 8 draws, 3 January to 21 February, the second 8,
    // 14 January to 7 February, and the third 9, 7 January to 4 March.
    return {
        StoredTicket{.id = 0, .tips = {"3 7 19 22 31 40", "1 3 19 23 31 42"}, .superzahl = 4, .days = "sat",
                     .first = QDate(2026, 1, 3), .weeks = 8, .ended = {}, .stakeCents = 120},
        StoredTicket{.id = 0, .tips = {"1 2 3 4 19 22 23 31 40 41"}, .superzahl = 7, .days = "both",
                     .first = QDate(2026, 1, 14), .weeks = 4, .ended = {}, .stakeCents = 100},
        StoredTicket{.id = 0, .tips = {"2 4 19 24 31 44"}, .superzahl = 1, .days = "wed",
                     .first = QDate(2026, 1, 7), .weeks = 0, .ended = {}, .stakeCents = 120},
    };
}

// A new database in a folder of its own, filled with the draws and the tickets but without
// bookings. Each test or data row builds its own, so a change made by one row does not reach the
// next.
struct Rig
{
    Rig()
    {
        // QVERIFY returns from the function it stands in, here only from the constructor: the test
        // is marked as failed but its body still runs on. The macro also needs a function without
        // a return value, which is why book() returns nothing.
        QVERIFY(draws.open());
        for (const Draw& d : history())
            QVERIFY2(draws.insert(d), qPrintable(draws.lastError()));
        TicketStore store(draws);
        for (const StoredTicket& t : madeUpTickets())
            QVERIFY2(store.add(t) != 0, qPrintable(store.lastError()));
    }
    QList<Ticket> tickets()
    {
        QList<Ticket> out;
        const Fetched<QList<StoredTicket>> stored = TicketStore(draws).tickets();
        for (const StoredTicket& s : *stored)
            out << *Tickets::fromStored(s);
        return out;
    }
    void book()
    {
        // The same totals record goes into the booking and later into takeBack(), so it lives in
        // the rig and not in this method.
        const TicketBookingResult r = TicketBooking::bookTickets(draws, 0, Now, totals);
        QVERIFY2(r.ok, qPrintable(r.error));
    }
    // What a booking would change per ticket: its unbooked and its stale bookings.
    QHash<qint64, int> planned()
    {
        // A ticket with nothing to do gets no entry, so callers read the hash with value(), which
        // then gives 0. Unbooked and stale bookings go into one number because the list's
        // `unbooked` is compared with their sum.
        QHash<qint64, int> counts;
        const Fetched<BookingPlan> plan = TicketBooking::plan(draws);
        for (const BookingRequest& r : plan->unbooked)
            ++counts[r.ticketId];
        for (const StaleBooking& s : plan->stale)
            ++counts[s.booked.ticketId];
        return counts;
    }
    // The folder must stay declared before the store: members are built in this order, and the
    // store takes its path from the folder. They are destroyed in reverse, so the store is gone
    // before the folder is deleted with its contents.
    QTemporaryDir folder;
    DrawStore draws{folder.path()};
    BankrollRecord totals;
};

// Every row of a ticket's results as a whole check and its pending draws give them, newest first.
QList<TicketResultRow> everyRow(const DrawStore& store, const Ticket& t)
{
    QList<TicketResultRow> rows;
    TicketCheck check({t});
    check.run(store, {}, {}, [&](const TicketResult& r) {
        rows.prepend(TicketResultRow{.date = r.draw.date, .ticket = t.id, .tip = r.tip,
                                     .numbers = t.tips[r.tip], .check = r.check, .money = r.money,
                                     .missing = false});
    });
    QList<PendingDraw> pending;
    // An open ticket has no last day to stop at, so its coming draws are asked for only up to a
    // set number of days after Today. This must use the same constant as TicketResults, or the two
    // row counts differ.
    const QDate until = t.lastDay().isValid() ? QDate() : Today.addDays(TicketResults::OpenTicketLookAheadDays);
    TicketCheck::pending(t, store, until, pending);
    for (const PendingDraw& d : pending) {
        // A pending draw has one row for the whole ticket, not one per tip, hence tip -1 and no
        // numbers. It counts as missing once its day has come: with Today at 14 March, a draw of
        // 14 March is missing and one of 18 March merely pending.
        const TicketResultRow row{.date = d.date, .ticket = t.id, .tip = -1, .numbers = 0, .check = {},
                                  .money = {}, .missing = d.missing || d.date <= Today};
        // The rows run from new to old, so the pending draw goes before the first older one. If
        // none is older, find_if gives the end and the row is appended.
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const TicketResultRow& r) { return r.date < d.date; });
        rows.insert(at, row);
    }
    // Each draw's tips in their order.
    std::stable_sort(rows.begin(), rows.end(), [](const TicketResultRow& a, const TicketResultRow& b) {
        // Prepending turned round the order in which the check reported, for the tips of one draw
        // as well. Sorting by date downwards and tip upwards puts tip 0 before tip 1 again.
        return a.date != b.date ? a.date > b.date : a.tip < b.tip;
    });
    return rows;
}

// One text per row, so that a failing comparison shows the row's main values at once. The raw
// classes as such and the Superzahl match are not in it; resultsPageByPage() compares those
// separately.
QString described(const TicketResultRow& r)
{
    return QStringLiteral("%1 tip %2 %3 hits %4 classes %5 win %6%7")
        .arg(r.date.toString(Qt::ISODate))
        .arg(r.tip)
        .arg(TipChecker::text(r.numbers))
        .arg(r.check.hits)
        .arg(PrizeClasses::won(r.check.classes, QLatin1Char(' ')).join(QLatin1Char(',')))
        .arg(r.money.winCents)
        .arg(r.missing ? QStringLiteral(" missing") : QString());
}
} // namespace

// Holds the ticket list's counts and totals against values found another way: the booking plan, a
// full check of the draws, or dates and ends worked out by hand. Qt Test calls each test once for
// every row of the function with the same name and _data, and runs those without such a function
// once.
class TestTicketOverview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsAsABookingWouldFindThem_data();
    void countsAsABookingWouldFindThem();
    void bookedTotalsAreTheCheckedOnes();
    void countsWhileAStatementRuns();
    void bookingsTooLargeToAddUp_data();
    void bookingsTooLargeToAddUp();
    void lastDraw_data();
    void lastDraw();
    void countEndSplitsByBookings_data();
    void countEndSplitsByBookings();
    void resultsPageByPage();
    void unreadableTicketIsNamed();
};

void TestTicketOverview::countsAsABookingWouldFindThem_data()
{
    using Change = std::function<void(Rig&)>;
    QTest::addColumn<bool>("booked");
    QTest::addColumn<Change>("change");
    // Row values must have exactly the column's type. Declaring this as Change, and wrapping the
    // lambdas below in Change(...), turns them into the std::function that QFETCH asks for; a bare
    // lambda has a type of its own.
    const Change none = [](Rig&) {};
    QTest::newRow("nothing booked") << false << none;
    QTest::newRow("everything booked") << true << none;
    QTest::newRow("late quotes") << true << Change([](Rig& r) {
        for (Draw d : history())
            if (!d.quotes[7]) {
                // The quotes count from 0, so index 7 is class VIII, which history() leaves out at
                // i = 0, 3, 6 and so on to 18. Seven draws thus get their quote only after they
                // were booked.
                d.quotes[7] = 1260;
                QVERIFY(r.draws.update(d.date, d));
            }
    });
    QTest::newRow("a draw's numbers corrected") << true << Change([](Rig& r) {
        // Index 2 is Saturday 10 January, which ticket 1 plays. The new numbers are exactly its
        // first tip, which had only 3, 19 and 31 right before, so the booked result no longer fits
        // the draw.
        Draw d = history()[2];
        d.numbers = {3, 7, 19, 22, 31, 40};
        QVERIFY(r.draws.update(d.date, d));
    });
    QTest::newRow("a draw's Superzahl corrected") << true << Change([](Rig& r) {
        // Index 4 is Saturday 17 January with Superzahl 4, the one of ticket 1. Changing it to 7
        // takes the match from ticket 1 and gives it to ticket 2, which also plays that day.
        Draw d = history()[4];
        d.superzahl = 7;
        QVERIFY(r.draws.update(d.date, d));
    });
    // Index 6 is Saturday 24 January, played by tickets 1 and 2 but not by the Wednesday ticket.
    QTest::newRow("a draw removed") << true << Change([](Rig& r) { QVERIFY(r.draws.remove(history()[6].date)); });
    QTest::newRow("a draw that arrives later") << true << Change([](Rig& r) {
        // A Wednesday after the whole history, when only the open ticket 3 still runs. Its tip has
        // five of the six numbers, 44 against 45 being the difference, and its Superzahl 1
        // matches.
        QVERIFY(r.draws.insert(quotedDraw(QDate(2026, 3, 11), {2, 4, 19, 24, 31, 45}, 1)));
    });
    QTest::newRow("a booking taken back") << true << Change([](Rig& r) {
        const QList<Booking> all = *BookingStore(r.draws).bookings();
        QVERIFY(BookingStore(r.draws).takeBack(all[3].id, r.totals));
    });
    // Changed behind the window's back, without the bookings following.
    QTest::newRow("a tip removed") << true << Change([](Rig& r) {
        StoredTicket t = TicketStore(r.draws).tickets()->at(0);
        t.tips.removeLast();
        QVERIFY(TicketStore(r.draws).update(t));
    });
    QTest::newRow("another stake") << true << Change([](Rig& r) {
        StoredTicket t = TicketStore(r.draws).tickets()->at(1);
        t.stakeCents = 150;
        QVERIFY(TicketStore(r.draws).update(t));
    });
    QTest::newRow("another Superzahl") << true << Change([](Rig& r) {
        StoredTicket t = TicketStore(r.draws).tickets()->at(2);
        t.superzahl = 5;
        QVERIFY(TicketStore(r.draws).update(t));
    });
    QTest::newRow("fewer weeks") << true << Change([](Rig& r) {
        StoredTicket t = TicketStore(r.draws).tickets()->at(0);
        // Three weeks leave 3, 10 and 17 January. The five Saturdays from 24 January to 21
        // February were booked but no longer belong to the ticket.
        t.weeks = 3;
        QVERIFY(TicketStore(r.draws).update(t));
    });
    QTest::newRow("another day") << true << Change([](Rig& r) {
        StoredTicket t = TicketStore(r.draws).tickets()->at(1);
        // Keeps the four Wednesdays from 14 January to 4 February and drops the four Saturdays, 17
        // January to 7 February, that were booked with them.
        t.days = QStringLiteral("wed");
        QVERIFY(TicketStore(r.draws).update(t));
    });
    // Ticket 3 ends on a Sunday, so 28 January is its last draw and the five booked Wednesdays
    // from 4 February to 4 March fall outside it.
    QTest::newRow("ended") << true << Change([](Rig& r) { QVERIFY(TicketStore(r.draws).end(3, QDate(2026, 2, 1))); });
}

// The list counts by itself what is open for each ticket, and the booking plan works out the same
// from its own side. Both are taken after the change, so they must agree whether the change left
// draws unbooked, made bookings stale or did neither.
void TestTicketOverview::countsAsABookingWouldFindThem()
{
    QFETCH(bool, booked);
    QFETCH(std::function<void(Rig&)>, change);
    Rig rig;
    if (booked)
        rig.book();
    change(rig);
    const TicketOverviewList overview = TicketOverview::list(rig.draws);
    QVERIFY2(overview.ticketsError.isEmpty() && overview.bookingsError.isEmpty(),
             qPrintable(overview.ticketsError + overview.bookingsError));
    QCOMPARE(overview.rows.size(), 3);
    const QHash<qint64, int> planned = rig.planned();
    for (const TicketListRow& row : overview.rows) {
        QCOMPARE(row.checked, false);
        QVERIFY2(row.unbooked == planned.value(row.ticket.id),
                 qPrintable(QStringLiteral("ticket %1: %2 unbooked, a booking finds %3")
                                .arg(row.ticket.id)
                                .arg(row.unbooked)
                                .arg(planned.value(row.ticket.id))));
    }
    // Counted a ticket at a time, as a window does a part at a time, the same.
    TicketOverviewList parts = TicketOverview::read(rig.draws);
    for (qsizetype i = 0; i < parts.rows.size(); ++i) {
        QVERIFY(!parts.rows[i].counted);
        // count() fills the half-open range from i up to but not including i + 1 and returns an
        // error text, empty on success. read() alone leaves `counted` false, so a row's numbers
        // mean nothing until its range was counted.
        QVERIFY(TicketOverview::count(rig.draws, parts.rows, i, i + 1).isEmpty());
        QVERIFY(parts.rows[i].counted);
        QCOMPARE(parts.rows[i].unbooked, overview.rows[i].unbooked);
        QCOMPARE(parts.rows[i].totals.costCents(), overview.rows[i].totals.costCents());
    }
    // Nothing booked: every stored draw of every tip is counted.
    if (!booked)
        QVERIFY(std::all_of(overview.rows.begin(), overview.rows.end(),
                            [](const TicketListRow& r) { return r.unbooked > 0; }));
}

// The list's totals come with the bookings, those of TicketResults from checking the draws anew.
// With everything booked and no draw changed since, the two must be equal.
void TestTicketOverview::bookedTotalsAreTheCheckedOnes()
{
    Rig rig;
    rig.book();
    const TicketOverviewList overview = TicketOverview::list(rig.draws);
    for (const TicketListRow& row : overview.rows) {
        QCOMPARE(row.unbooked, 0);
        TicketResults results;
        QVERIFY(results.load(rig.draws, row.ticket, Today));
        const CheckTotals& checked = results.totals();
        // Without this, two empty totals would compare as equal and the checks below would prove
        // nothing.
        QVERIFY(checked.costCents() > 0);
        QCOMPARE(row.totals.costCents(), checked.costCents());
        QCOMPARE(row.totals.winCents(), checked.winCents());
        QCOMPARE(row.totals.classes(), checked.classes());
        QCOMPARE(row.totals.unpriced(), checked.unpriced());
    }
    // These two make sure that the made-up draws hold at least one win and one win without a
    // quote, so that the comparisons above were not all between zeros.
    QVERIFY(std::any_of(overview.rows.begin(), overview.rows.end(),
                        [](const TicketListRow& r) { return r.totals.winCents() > 0; }));
    QVERIFY(std::any_of(overview.rows.begin(), overview.rows.end(),
                        [](const TicketListRow& r) { return r.totals.anyUnpriced(); }));
}

void TestTicketOverview::bookingsTooLargeToAddUp_data()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("won") << QStringLiteral("win_cents");
    QTest::newRow("staked") << QStringLiteral("cost_cents");
}

// A ticket's bookings that each fit in 64-bit cents and together do not, as a file written elsewhere
// may hold them: the list says its totals cannot be read, never shows them summed round below zero.
void TestTicketOverview::bookingsTooLargeToAddUp()
{
    QFETCH(QString, column);
    Rig rig;
    rig.book();
    QSqlQuery q(QSqlDatabase::database(rig.draws.connectionName()));
    // A placeholder can stand for a value but not for a column name, so the column is put into the
    // text and only the amount is bound.
    q.prepare(QStringLiteral("UPDATE bookings SET %1 = ? WHERE ticket_id = 1").arg(column));
    // Each booking gets three quarters of the largest amount, so two of them already make one and
    // a half times it. Dividing before multiplying keeps the sum itself from overflowing.
    q.addBindValue(Money::MaxCents / 4 * 3);
    QVERIFY(q.exec());
    const TicketOverviewList overview = TicketOverview::list(rig.draws);
    QVERIFY2(overview.bookingsError.contains(QStringLiteral("The ticket's bookings are too large to add up.")),
             qPrintable(overview.bookingsError));
    for (const TicketListRow& row : overview.rows)
        QVERIFY(row.totals.costCents() >= 0 && row.totals.winCents() >= 0);
}

void TestTicketOverview::countsWhileAStatementRuns()
{
    Rig rig;
    rig.book();
    // A read left open on the store's connection, as a page of a list may be: counting again and again
    // beside it counts the same.
    QSqlQuery open(QSqlDatabase::database(rig.draws.connectionName()));
    open.setForwardOnly(true);
    // The step to the first row matters: it leaves the statement in the middle of its result while
    // the lists below are counted on the same connection.
    QVERIFY(open.exec(QStringLiteral("SELECT date FROM draws ORDER BY date")) && open.next());
    const TicketOverviewList first = TicketOverview::list(rig.draws);
    QVERIFY2(first.bookingsError.isEmpty(), qPrintable(first.bookingsError));
    QCOMPARE(first.rows.size(), 3);
    for (int round = 0; round < 2; ++round) {
        const TicketOverviewList again = TicketOverview::list(rig.draws);
        QVERIFY2(again.bookingsError.isEmpty(), qPrintable(again.bookingsError));
        for (qsizetype i = 0; i < again.rows.size(); ++i) {
            QCOMPARE(again.rows[i].unbooked, 0);
            QVERIFY(again.rows[i].totals.costCents() > 0);
            QCOMPARE(again.rows[i].totals.costCents(), first.rows[i].totals.costCents());
        }
    }
    // The open read must still find its second row, so the counting has not reset or ended it.
    QVERIFY(open.next());
}

void TestTicketOverview::lastDraw_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<QDate>("ended");
    QTest::addColumn<QDate>("last");
    // The weeks count from the first day: two weeks from Saturday 3 January hold the 3rd and the
    // 10th. One week of both days from there runs to 9 January and ends with Wednesday the 7th;
    // one from Wednesday 7 January ends with Saturday the 10th.
    QTest::newRow("Saturdays for two weeks") << "sat" << QDate(2026, 1, 3) << 2 << QDate() << QDate(2026, 1, 10);
    QTest::newRow("both days from a Saturday") << "both" << QDate(2026, 1, 3) << 1 << QDate() << QDate(2026, 1, 7);
    QTest::newRow("both days from a Wednesday") << "both" << QDate(2026, 1, 7) << 1 << QDate() << QDate(2026, 1, 10);
    QTest::newRow("open") << "wed" << QDate(2026, 1, 7) << 0 << QDate() << QDate();
    // 3 February 2026 is a Tuesday, so the last Wednesday before it, 28 January, counts. An end on
    // 6 January lies before the first draw and leaves none, which gives a null date just as an
    // open ticket does.
    QTest::newRow("ended on a Tuesday") << "wed" << QDate(2026, 1, 7) << 0 << QDate(2026, 2, 3)
                                        << QDate(2026, 1, 28);
    QTest::newRow("ended before its first draw") << "wed" << QDate(2026, 1, 7) << 0 << QDate(2026, 1, 6)
                                                 << QDate();
}

void TestTicketOverview::lastDraw()
{
    QFETCH(QString, days);
    QFETCH(QDate, first);
    QFETCH(int, weeks);
    QFETCH(QDate, ended);
    QFETCH(QDate, last);
    Ticket t{.id = 1, .tips = {tipOf(QStringLiteral("1 2 3 4 5 6"))}, .superzahl = 0,
             .days = *Tickets::daysFrom(days), .first = first, .weeks = weeks, .ended = ended, .stakeCents = 120};
    QCOMPARE(TicketOverview::lastDraw(t), last);
    // A second comparison, with the ticket's full list of dates. That list is asked for only when
    // there is a last day; an open ticket has no end to list up to and is expected to give a null
    // date.
    const QList<QDate> dates = t.lastDay().isValid() ? t.drawDates() : QList<QDate>();
    QCOMPARE(TicketOverview::lastDraw(t), dates.isEmpty() ? QDate() : dates.last());
}

void TestTicketOverview::countEndSplitsByBookings_data()
{
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("tips");
    QTest::addColumn<QDate>("newest");
    QTest::addColumn<qsizetype>("from"); // -1: the part before a list shows
    QTest::addColumn<qsizetype>("end");
    const QDate newest(2026, 3, 11);
    // Sixty years of both days with four tips: over a part each, one row at a time.
    QTest::newRow("since 1965") << QDate(1965, 1, 2) << 0 << 4 << newest << qsizetype(3) << qsizetype(4);
    // 52 weeks of both days, one tip: 104 a ticket, 241 of them reach a part.
    QTest::newRow("a year each") << QDate(2020, 1, 1) << 52 << 1 << newest << qsizetype(0) << qsizetype(241);
    QTest::newRow("from the middle") << QDate(2020, 1, 1) << 52 << 1 << newest << qsizetype(900) << qsizetype(1000);
    // Draws not stored yet weigh next to nothing, but every ticket counts for one.
    QTest::newRow("after the newest draw") << QDate(2027, 1, 2) << 0 << 4 << newest << qsizetype(0)
                                           << qsizetype(1000);
    QTest::newRow("no draw stored") << QDate(1965, 1, 2) << 0 << 4 << QDate() << qsizetype(0) << qsizetype(1000);
    QTest::newRow("past the end") << QDate(1965, 1, 2) << 0 << 4 << newest << qsizetype(1000) << qsizetype(1000);
    // Before the list shows only what stays within the first part's share: none of a long ticket.
    QTest::newRow("first, since 1965") << QDate(1965, 1, 2) << 0 << 4 << newest << qsizetype(-1) << qsizetype(0);
    // The first part works the other way round and stops before its limit is passed: 48 tickets
    // make 4,992 bookings, a 49th would make 5,096.
    QTest::newRow("first, a year each") << QDate(2020, 1, 1) << 52 << 1 << newest << qsizetype(-1) << qsizetype(48);
}

void TestTicketOverview::countEndSplitsByBookings()
{
    QFETCH(QDate, first);
    QFETCH(int, weeks);
    QFETCH(int, tips);
    QFETCH(QDate, newest);
    QFETCH(qsizetype, from);
    QFETCH(qsizetype, end);
    Ticket t{.id = 1, .tips = {}, .superzahl = 0, .days = Ticket::Days::Both, .first = first, .weeks = weeks,
             .ended = {}, .stakeCents = 120};
    for (int i = 0; i < tips; ++i)
        t.tips << tipOf(QStringLiteral("1 2 3 4 5 6"));
    // A thousand equal rows and no database: the end of a part is worked out from the tickets and
    // the date of the newest draw alone.
    const QList<TicketListRow> rows(1000, TicketListRow{.ticket = t, .lastDraw = {}, .totals = {}});
    QCOMPARE(from < 0 ? TicketOverview::firstCountEnd(rows, newest) : TicketOverview::countEnd(rows, from, newest),
             end);
}

void TestTicketOverview::resultsPageByPage()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    // Six years of Wednesdays and Saturdays, every tenth one not stored, for a ticket of three tips
    // that runs until now: over six pages of rows.
    int i = 0;
    QVERIFY(store.transaction([&] {
        // 1 January 2020 is a Wednesday, and the steps lead from there to 645 draw days. The
        // counter also moves on over the days left out, so 64 of them, at i = 9, 19 up to 639,
        // become gaps in the history.
        for (QDate d(2020, 1, 1); d <= QDate(2026, 3, 4); d = d.addDays(d.dayOfWeek() == 3 ? 3 : 4), ++i)
            if (i % 10 != 9 && !store.insert(quotedDraw(d, {1 + i % 9, 11, 19 + i % 4, 24, 31, 40 + i % 7}, i % 10)))
                return false;
        return true;
    }));
    // The ticket is never added to the store; load() works from the object it is given. From 4
    // January 2020 on it meets 580 stored draws, which makes 1,740 rows for its three tips, and
    // the gaps and coming draws add theirs.
    Ticket t{.id = 5,
             .tips = {tipOf(QStringLiteral("1 3 19 24 31 40")), tipOf(QStringLiteral("2 4 11 20 24 31 41 45")),
                      tipOf(QStringLiteral("5 6 7 8 9 10"))},
             .superzahl = 3,
             .days = Ticket::Days::Both,
             .first = QDate(2020, 1, 4),
             .weeks = 0,
             .ended = {},
             .stakeCents = 120};
    TicketResults results;
    QVERIFY(results.load(store, t, Today));
    const QList<TicketResultRow> expected = everyRow(store, t);
    QVERIFY(expected.size() > 6 * TicketResults::PageRows);
    QCOMPARE(results.rowCount(), expected.size());
    // From the end backwards, as a view scrolled up reads them, dropping pages on the way.
    for (int r = results.rowCount() - 1; r >= 0; --r) {
        const std::optional<TicketResultRow> row = results.row(r);
        QVERIFY2(row, qPrintable(QString::number(r)));
        QCOMPARE(described(*row), described(expected[r]));
        QCOMPARE(row->check.classes, expected[r].check.classes);
        QCOMPARE(row->check.superzahl, expected[r].check.superzahl);
    }
    // An index one past the last row gives an empty optional, not a row.
    QVERIFY(!results.row(results.rowCount()));
    // Its totals are the whole check's.
    TicketCheck whole({t});
    // Nothing is done with the single results here, as the check adds up its totals while it runs.
    QVERIFY(whole.run(store, {}, {}, [](const TicketResult&) {}));
    QCOMPARE(results.totals().costCents(), whole.totals().costCents());
    QCOMPARE(results.totals().winCents(), whole.totals().winCents());
}

void TestTicketOverview::unreadableTicketIsNamed()
{
    Rig rig;
    QSqlQuery q(QSqlDatabase::database(rig.draws.connectionName()));
    // The tip is written straight into the table, past the store's own methods. The ticket must
    // then drop out of the rows, leaving two of three, and be reported by its id without keeping
    // the others from being listed.
    QVERIFY(q.exec(QStringLiteral("UPDATE ticket_tips SET numbers = '1 2 3 4 5 55' WHERE ticket_id = 2")));
    const TicketOverviewList overview = TicketOverview::list(rig.draws);
    QCOMPARE(overview.rows.size(), 2);
    QCOMPARE(overview.unreadable.size(), 1);
    QVERIFY2(overview.unreadable[0].startsWith(QLatin1String("Ticket 2 as stored makes no ticket: ")),
             qPrintable(overview.unreadable[0]));
}

// Supplies main(). As the Q_OBJECT class stands in a .cpp file, its generated code has to be
// included below it, or the test does not link.
QTEST_MAIN(TestTicketOverview)
#include "tst_TicketOverview.moc"
