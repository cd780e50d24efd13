// SPDX-License-Identifier: MIT
#include "data/BookingStore.h"
#include "data/BookingSummary.h"
#include "data/DrawStore.h"

#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <tuple>

namespace {
// Checks that BookingSummary::totals returns the same sums as a plain loop over the bookings that
// were made. Fixed requests are booked into a store in a temporary folder, one is taken back in
// half of the rows, and the totals read from the store are compared with those summed() forms from
// the request list. The request list has to follow each change to the store, or the two sides
// describe different bookings.
const QDateTime Now(QDate(2026, 3, 14), QTime(20, 15));

// Bookings of the check page (ticket 0) and of three tickets over three years, with wins and
// classes that differ from booking to booking, so a sum taken over the wrong group shows.
QList<BookingRequest> madeUpRequests()
{
    QList<BookingRequest> out;
    const QList<QDate> dates = {QDate(2024, 12, 28), QDate(2025, 1, 1),  QDate(2025, 1, 4),
                                QDate(2025, 6, 7),   QDate(2025, 12, 31), QDate(2026, 1, 3)};
    for (int d = 0; d < dates.size(); ++d)
        for (qint64 ticket = 0; ticket <= 3; ++ticket)
            for (int position = 1; position <= (ticket == 0 ? 2 : int(ticket)); ++position) {
                // Drops ticket 3 on the second date, 2 on the third, 1 on the fourth and 0 on the
                // fifth, so the number of draws differs between groups: in 2025 ticket 0 is on
                // three of the four dates.
                if ((d + ticket) % 5 == 4)
                    continue; // not every ticket on every draw
                BookingRequest r;
                r.drawDate = dates[d];
                // Position and ticket are both part of the tip, so date, ticket and tip together
                // name one booking; taking one back relies on that.
                r.tip = QStringLiteral("%1 10 20 30 40 4%2").arg(position).arg(ticket);
                r.superzahl = int(ticket);
                r.costCents = 120 * position;
                // On the first date, ticket 1 at position 1 gives 0 + 3 + 1 = 4, divisible by 4,
                // so it wins 1100 cents; ticket 3 at position 2 gives 11 and wins nothing.
                r.winCents = (d * 7 + ticket * 3 + position) % 4 == 0 ? 1100 * (d + 1) : 0;
                r.classes[7] = r.winCents > 0 ? 1 : 0;
                r.classes[8] = position % 2;
                r.ticketId = ticket;
                r.tipPosition = ticket == 0 ? 0 : position;
                out << r;
            }
    return out;
}

// The same sums taken here, one booking at a time.
QList<BookingTotals> summed(const QList<BookingRequest>& requests, int year, bool perTicket)
{
    // Keyed by year, then ticket, so values() comes out in that order, which the list comparison
    // in the test depends on.
    QMap<std::tuple<int, qint64>, BookingTotals> totals;
    QMap<std::tuple<int, qint64>, QSet<QDate>> dates;
    for (const BookingRequest& r : requests) {
        if (year != 0 && r.drawDate.year() != year)
            continue;
        const std::tuple<int, qint64> key{r.drawDate.year(), perTicket ? r.ticketId : 0};
        BookingTotals& t = totals[key];
        t.year = r.drawDate.year();
        t.ticketId = std::get<1>(key);
        // The fixture stores no ticket: every ticket's bookings are of a deleted one.
        t.ofDeletedTicket = t.ticketId != 0;
        ++t.bookings;
        t.stakedCents += r.costCents;
        t.wonCents += r.winCents;
        t.largestCents = qMax(t.largestCents, r.winCents);
        for (int c = 0; c < int(t.classes.size()); ++c)
            t.classes[c] += r.classes[c];
        dates[key].insert(r.drawDate);
        // Several bookings of one date count as one draw, hence the set.
        t.draws = dates[key].size();
    }
    return totals.values();
}
} // namespace

class TestBookingSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sumsAsOneAtATime_data();
    void sumsAsOneAtATime();
};

void TestBookingSummary::sumsAsOneAtATime_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("perTicket");
    QTest::addColumn<bool>("takeBackOne");
    // Year 0 asks for all years; 2027 has no bookings, so an empty list is expected.
    for (const int year : {0, 2024, 2025, 2026, 2027})
        for (const bool perTicket : {false, true})
            for (const bool takeBack : {false, true})
                QTest::addRow("year %d%s%s", year, perTicket ? " per ticket" : "", takeBack ? " taken back" : "")
                    << year << perTicket << takeBack;
}

void TestBookingSummary::sumsAsOneAtATime()
{
    QFETCH(int, year);
    QFETCH(bool, perTicket);
    QFETCH(bool, takeBackOne);
    // Declared first so that it is destroyed last: both stores are gone before the folder is
    // removed.
    QTemporaryDir folder;
    DrawStore draws(folder.path());
    QVERIFY(draws.open());
    BookingStore bookings(draws);
    QList<BookingRequest> requests = madeUpRequests();
    BankrollRecord bankroll;
    QCOMPARE(bookings.bookAll(requests, Now, bankroll), int(requests.size()));
    if (takeBackOne) {
        // A booking taken back is no longer in force: the latest one, of ticket 3 in 2026.
        const Fetched<QList<Booking>> all = bookings.bookings();
        QVERIFY(all.ok());
        const Booking latest = all->first();
        QVERIFY(bookings.takeBack(latest.id, bankroll));
        requests.removeIf([&](const BookingRequest& r) {
            return r.drawDate == latest.drawDate && r.ticketId == latest.ticketId && r.tip == latest.tip;
        });
    }
    const Fetched<QList<BookingTotals>> got = BookingSummary::totals(draws, year, perTicket);
    QVERIFY2(got.ok(), qPrintable(got.error().text));
    QCOMPARE(*got, summed(requests, year, perTicket));
}

QTEST_GUILESS_MAIN(TestBookingSummary)
#include "tst_BookingSummary.moc"
