// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "play/Summary.h"
#include "play/TicketBooking.h"
#include "support/AmountText.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QDateTime Now(QDate(2026, 1, 4), QTime(10, 0), QTimeZone::utc());
// In cents.
constexpr std::array<qint64, PrizeClasses::Count> Quotes{100000000, 10000000, 1000000, 300000, 20000,
                                                         5000,      2000,     1000,    500};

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

NumberSet tipOf(const QString& text)
{
    QList<int> numbers;
    QString why;
    if (!TipChecker::parseTip(text, numbers, why))
        qFatal("no tip: %s", qPrintable(text));
    return TipChecker::setOf(numbers);
}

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
} // namespace

class TestTicketBooking : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void booksEachTicketDrawAndTipOnce();
    void lateQuoteBooksTheDifference();
    void correctedDrawBooksTheDifference();
    void removedDrawIsTakenBack();
    void dataFileNotWrittenBooksNothing();
    void rebookingWhoseFileIsNotWritten();
    void takeBackInAnyOrder_data();
    void takeBackInAnyOrder();
    void bookingOfOneTicket();
    void summaryOfTwoYears();
};

void TestTicketBooking::booksEachTicketDrawAndTipOnce()
{
    Store s;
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

    compareResult(s.book(), 0, 0, 0);
    compareTotals(s.totals, totalsOf(40000, 360, 20000));
    QCOMPARE(s.saves, 1);
    // The check page's booking of the same tip is a booking of its own.
    BookingStore store(s.draws);
    const Fetched<bool> checkPage = store.isBooked(LastSaturday.date, QStringLiteral("3 7 19 22 31 40"));
    QVERIFY(checkPage.ok() && !*checkPage);
    QCOMPARE(store.book(LastSaturday.date, QStringLiteral("3 7 19 22 31 40"), 4, 120, 20000, Now, s.totals),
             BookingStore::Result::Booked);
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

    Draw quoted = NewYear;
    quoted.quotes[7] = 1000;
    QVERIFY(s.draws.update(NewYear.date, quoted));
    stale = TicketBooking::staleBookings(s.draws, TwoTickets);
    QVERIFY(stale);
    QCOMPARE(stale->size(), 1);
    QCOMPARE(stale->front().booked.drawDate, NewYear.date);
    QCOMPARE(stale->front().booked.winCents, 0);
    QVERIFY(stale->front().now);
    QCOMPARE(stale->front().now->winCents, 1000);

    compareResult(s.book(), 1, 0, 1000);
    compareTotals(s.totals, totalsOf(41000, 360, 20000));
    QVERIFY(TicketBooking::staleBookings(s.draws, TwoTickets)->isEmpty());
    compareResult(s.book(), 0, 0, 0);
}

void TestTicketBooking::correctedDrawBooksTheDifference()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    // Three hits and the Superzahl instead of four: class VII, 20.00, for both tickets.
    QVERIFY(s.draws.update(LastSaturday.date, drawOf(LastSaturday.date, {3, 7, 19, 44, 45, 46}, 4)));
    QCOMPARE(TicketBooking::staleBookings(s.draws, TwoTickets)->size(), 2);
    compareResult(s.book(), 2, 0, -36000);
    // Large is what the bookings in force make it.
    compareTotals(s.totals, totalsOf(4000, 360, 2000));
    const QList<Booking> booked = *BookingStore(s.draws).bookings();
    QCOMPARE(booked.size(), 3);
    for (const Booking& b : booked)
        QCOMPARE(b.winCents, b.drawDate == LastSaturday.date ? 2000 : 0);
}

void TestTicketBooking::removedDrawIsTakenBack()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    QVERIFY(s.draws.remove(LastSaturday.date));
    const std::optional<QList<StaleBooking>> stale = TicketBooking::staleBookings(s.draws, TwoTickets);
    QCOMPARE(stale->size(), 2);
    QVERIFY(!stale->front().now);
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
    Draw quoted = NewYear;
    quoted.quotes[7] = 1000;
    QVERIFY(s.draws.update(NewYear.date, quoted));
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
    QTest::addColumn<QList<int>>("order"); // indexes into the bookings oldest first
    QTest::newRow("oldest first") << QList<int>{0, 1, 2};
    QTest::newRow("newest first") << QList<int>{2, 1, 0};
    QTest::newRow("the largest wins first") << QList<int>{1, 0, 2};
    QTest::newRow("the unpriced one between") << QList<int>{0, 2, 1};
}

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
    std::reverse(booked.begin(), booked.end());
    QList<Booking> inForce = booked;
    for (int i : order) {
        QVERIFY2(store.takeBack(booked[i].id, s.totals), qPrintable(store.lastError()));
        inForce.removeIf([&](const Booking& b) { return b.id == booked[i].id; });
        qint64 win = 1000;
        qint64 loss = 500;
        qint64 large = 100;
        for (const Booking& b : std::as_const(inForce)) {
            win += b.winCents;
            loss += b.costCents;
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

void TestTicketBooking::summaryOfTwoYears()
{
    Store s;
    compareResult(s.book(), 3, 360, 40000);
    QString why;
    const std::optional<QList<BookingTotals>> years = Summary::years(s.draws, 0, &why);
    QVERIFY2(years, qPrintable(why));
    QCOMPARE(years->size(), 2);
    QCOMPARE(Summary::line(years->at(0)),
             QStringLiteral("2025\tdraws=1 staked=2.40 won=400.00 net=397.60 largest=200.00"));
    QCOMPARE(Summary::classes(years->at(0)), QStringLiteral("V=2"));
    QCOMPARE(Summary::line(years->at(1)),
             QStringLiteral("2026\tdraws=1 staked=1.20 won=0.00 net=-1.20 largest=0.00"));
    QCOMPARE(Summary::classes(years->at(1)), QStringLiteral("VIII=1"));
    QCOMPARE(years->at(0).bookings, 2);

    const std::optional<QList<BookingTotals>> of2026 = Summary::years(s.draws, 2026);
    QCOMPARE(of2026->size(), 1);
    QCOMPARE(of2026->front(), years->at(1));
    QVERIFY(Summary::years(s.draws, 2024)->isEmpty());

    const std::optional<QList<BookingTotals>> perTicket = Summary::tickets(s.draws);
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

QTEST_GUILESS_MAIN(TestTicketBooking)
#include "tst_TicketBooking.moc"
