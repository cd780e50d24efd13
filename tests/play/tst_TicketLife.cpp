// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "play/Summary.h"
#include "play/TicketBooking.h"
#include "play/TicketLife.h"
#include "support/DrawMaker.h"
#include "support/TipMaker.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QDateTime Now(QDate(2026, 1, 11), QTime(10, 0), QTimeZone::utc());
// For the tip 3 7 19 22 31 40 on Superzahl 4: four hits and the Superzahl, class V at 200.00.
const Draw LastSaturday = quotedDraw(QDate(2025, 12, 27), {3, 7, 19, 22, 45, 46}, 4);
// A Wednesday no Saturday ticket plays.
const Draw NewYearsEve = quotedDraw(QDate(2025, 12, 31), {8, 9, 10, 11, 12, 13}, 1);
// Three hits without the Superzahl: class VIII, its quote not yet known.
const Draw NewYear = quotedDraw(QDate(2026, 1, 3), {1, 2, 3, 5, 7, 19}, 0, {8});

// Saturdays from 27 December on the tip above, 1.20 a row; weeks 0 is open.
Ticket saturdays(int weeks)
{
    Ticket t;
    t.tips = {tipOf(QStringLiteral("3 7 19 22 31 40"))};
    t.superzahl = 4;
    t.days = Ticket::Days::Saturday;
    t.first = LastSaturday.date;
    t.weeks = weeks;
    t.stakeCents = 120;
    return t;
}

// The store with the three draws and the tickets given, stored in their order (numbers from 1).
struct Store
{
    explicit Store(QList<Ticket> given)
    {
        QVERIFY(draws.open());
        for (const Draw& d : {LastSaturday, NewYearsEve, NewYear})
            QVERIFY2(draws.insert(d), qPrintable(draws.lastError()));
        TicketStore store(draws);
        for (Ticket& t : given) {
            t.id = store.add(Tickets::stored(t));
            QVERIFY2(t.id != 0, qPrintable(store.lastError()));
            tickets << t;
        }
    }
    TicketBookingResult book()
    {
        return TicketBooking::bookTickets(draws, 0, Now, totals, save);
    }
    // The tickets as the store holds them now.
    QList<Ticket> stored()
    {
        QList<Ticket> out;
        const Fetched<QList<StoredTicket>> read = TicketStore(draws).tickets();
        for (const StoredTicket& s : *read)
            out << *Tickets::fromStored(s);
        return out;
    }
    // What the Bankroll shows: staked, won, balance, largest win.
    QStringList bankroll() const
    {
        QStringList out;
        for (const Money::Amount& amount : {totals.Loss, totals.Win, totals.Bal, totals.Large})
            out << Money::plain(amount.cents().value_or(0));
        return out;
    }
    QTemporaryDir folder;
    DrawStore draws{folder.path()};
    QList<Ticket> tickets;
    BankrollRecord totals;
    bool saves = true;
    BookingStore::SaveFile save = [this] { return saves; };
};

enum class Field { Tips, Superzahl, Stake, Days, First, Weeks, Ended };
} // namespace

Q_DECLARE_METATYPE(Field)
Q_DECLARE_METATYPE(TicketLife::Bookings)

class TestTicketLife : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void deleteABookedTicket_data();
    void deleteABookedTicket();
    void deleteMovesOnlyTheTicketsOwn_data();
    void deleteMovesOnlyTheTicketsOwn();
    void changeABookedTicket_data();
    void changeABookedTicket();
    void endOnlyAnOpenTicket_data();
    void endOnlyAnOpenTicket();
    void bookingsTooLargeToAddUp_data();
    void bookingsTooLargeToAddUp();
};

void TestTicketLife::deleteABookedTicket_data()
{
    QTest::addColumn<TicketLife::Bookings>("bookings");
    QTest::addColumn<bool>("fileWritten");
    QTest::addColumn<QStringList>("bankroll"); // after the deletion: staked, won, balance, largest
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<int>("listed"); // bookings in the list after it
    QTest::addColumn<int>("ofDeleted");
    // Ticket 1 (two Saturdays) and ticket 2 (the first Saturday) booked: 3.60 staked, 400.00 won.
    QTest::newRow("kept: the Bankroll stays")
        << TicketLife::Bookings::Keep << true << QStringList{"3.60", "400.00", "396.40", "200.00"} << true << 3
        << 2;
    QTest::newRow("taken back: only ticket 2's stay")
        << TicketLife::Bookings::TakeBack << true << QStringList{"1.20", "200.00", "198.80", "200.00"} << true
        << 1 << 0;
    QTest::newRow("taken back, the data file not written: nothing changes")
        << TicketLife::Bookings::TakeBack << false << QStringList{"3.60", "400.00", "396.40", "200.00"} << false
        << 3 << 0;
}

void TestTicketLife::deleteABookedTicket()
{
    QFETCH(TicketLife::Bookings, bookings);
    QFETCH(bool, fileWritten);
    QFETCH(QStringList, bankroll);
    QFETCH(bool, deleted);
    QFETCH(int, listed);
    QFETCH(int, ofDeleted);
    Store s({saturdays(2), saturdays(1)});
    QVERIFY2(s.book().ok, "booked");
    QCOMPARE(s.bankroll(), QStringList({"3.60", "400.00", "396.40", "200.00"}));
    const std::optional<TicketBookings> before = TicketLife::bookingsOf(s.draws, 1);
    QVERIFY(before);
    QCOMPARE(before->count, 2);
    QCOMPARE(before->stakedCents, 240);
    QCOMPARE(before->wonCents, 20000);

    s.saves = fileWritten;
    const TicketActResult r = TicketLife::remove(s.draws, 1, bookings, s.totals, s.save);
    QCOMPARE(r.ok, deleted);
    QCOMPARE(r.stored, deleted);
    QCOMPARE(s.bankroll(), bankroll);
    QCOMPARE(s.stored().size(), deleted ? 1 : 2);
    const QList<Booking> list = *BookingStore(s.draws).bookings();
    QCOMPARE(list.size(), listed);
    QCOMPARE(std::count_if(list.begin(), list.end(), [](const Booking& b) { return b.ofDeletedTicket; }),
             ofDeleted);
    if (bookings == TicketLife::Bookings::Keep) {
        QCOMPARE(r.kept, 2);
        QCOMPARE(r.booking.changed, 0);
    } else if (deleted) {
        QCOMPARE(r.booking.changed, 2);
        QCOMPARE(r.booking.stakedCents, -240);
        QCOMPARE(r.booking.wonCents, -20000);
    }
    // The summary per ticket still holds a kept ticket's, marked as deleted.
    const QList<BookingTotals> perTicket = *Summary::tickets(s.draws);
    bool markedDeleted = false;
    for (const BookingTotals& t : perTicket)
        markedDeleted = markedDeleted || (t.ticketId == 1 && t.ofDeletedTicket);
    QCOMPARE(markedDeleted, ofDeleted > 0);

    // What --book does next changes nothing: kept bookings are history, not out of date.
    s.saves = true;
    const TicketBookingResult again = s.book();
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.changed, 0);
    QCOMPARE(s.bankroll(), bankroll);
    QVERIFY(TicketBooking::plan(s.draws, s.stored())->stale.isEmpty());
}

void TestTicketLife::deleteMovesOnlyTheTicketsOwn_data()
{
    QTest::addColumn<int>("tips");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<bool>("oneTakenBackBefore");
    QTest::addColumn<TicketLife::Bookings>("bookings");
    using B = TicketLife::Bookings;
    for (const B b : {B::Keep, B::TakeBack}) {
        const char* how = b == B::Keep ? "kept" : "taken back";
        QTest::addRow("%s: one tip, two Saturdays", how) << 1 << 2 << false << b;
        QTest::addRow("%s: three tips, two Saturdays", how) << 3 << 2 << false << b;
        QTest::addRow("%s: three tips, one of its bookings taken back before", how) << 3 << 2 << true << b;
        QTest::addRow("%s: nothing booked yet", how) << 2 << 0 << false << b;
    }
}

void TestTicketLife::deleteMovesOnlyTheTicketsOwn()
{
    QFETCH(int, tips);
    QFETCH(int, weeks);
    QFETCH(bool, oneTakenBackBefore);
    QFETCH(TicketLife::Bookings, bookings);
    const QStringList tipTexts{QStringLiteral("3 7 19 22 31 40"), QStringLiteral("1 2 3 5 7 19"),
                               QStringLiteral("10 20 30 40 45 49")};
    Ticket t = saturdays(weeks);
    t.tips.clear();
    for (int i = 0; i < tips; ++i)
        t.tips << tipOf(tipTexts[i]);
    if (weeks == 0) // a ticket that begins after the draws stored
        t = [&] { Ticket later = t; later.first = NewYear.date.addDays(7); later.weeks = 2; return later; }();
    // The other tickets' bookings round it: before, after and on the same draws.
    Store s({saturdays(2), t, saturdays(1)});
    QVERIFY2(s.book().ok, "booked");
    const qint64 id = s.tickets[1].id;
    if (oneTakenBackBefore) {
        const QList<Booking> all = *BookingStore(s.draws).bookings();
        const auto own = std::find_if(all.begin(), all.end(), [&](const Booking& b) { return b.ticketId == id; });
        QVERIFY(own != all.end());
        QVERIFY(BookingStore(s.draws).takeBack(own->id, s.totals, s.save));
    }
    // What the whole list says the ticket holds, and the Bankroll without it.
    const QList<Booking> before = *BookingStore(s.draws).bookings();
    int count = 0;
    qint64 staked = 0;
    qint64 won = 0;
    for (const Booking& b : before)
        if (b.ticketId == id && !b.ofDeletedTicket) {
            ++count;
            staked += b.costCents;
            won += b.winCents;
        }
    const std::optional<TicketBookings> held = TicketLife::bookingsOf(s.draws, id);
    QVERIFY(held);
    QCOMPARE(held->count, count);
    QCOMPARE(held->stakedCents, staked);
    QCOMPARE(held->wonCents, won);
    const BankrollRecord totals = s.totals;

    const TicketActResult r = TicketLife::remove(s.draws, id, bookings, s.totals, s.save);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.stored);
    const QList<Booking> after = *BookingStore(s.draws).bookings();
    if (bookings == TicketLife::Bookings::Keep) {
        QCOMPARE(r.kept, count);
        QCOMPARE(r.booking.changed, 0);
        QCOMPARE(s.totals, totals);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(std::count_if(after.begin(), after.end(), [](const Booking& b) { return b.ofDeletedTicket; }),
                 count);
    } else {
        QCOMPARE(r.booking.changed, count);
        QCOMPARE(r.booking.stakedCents, -staked);
        QCOMPARE(r.booking.wonCents, -won);
        QCOMPARE(*s.totals.Loss.cents(), *totals.Loss.cents() - staked);
        QCOMPARE(*s.totals.Win.cents(), *totals.Win.cents() - won);
        QCOMPARE(after.size(), before.size() - count);
        QVERIFY(std::none_of(after.begin(), after.end(), [&](const Booking& b) { return b.ticketId == id; }));
    }
    // The others' bookings are untouched.
    QCOMPARE(std::count_if(after.begin(), after.end(), [&](const Booking& b) { return b.ticketId != id; }),
             std::count_if(before.begin(), before.end(), [&](const Booking& b) { return b.ticketId != id; }));
    // Once gone, the ticket holds nothing in force.
    QCOMPARE(TicketLife::bookingsOf(s.draws, id)->count, 0);
}

void TestTicketLife::changeABookedTicket_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<QList<int>>("preview"); // booked anew, taken back, not booked
    QTest::addColumn<QList<qint64>>("moves"); // staked and won booked anew, staked and won taken back
    QTest::addColumn<QStringList>("bankroll"); // after the change: staked, won, balance, largest
    // Booked before: ticket 1 both Saturdays, ticket 2 the first; 3.60 staked, 400.00 won.
    QTest::newRow("tips: five hits and the Superzahl, then four")
        << Field::Tips << QList<int>{2, 0, 0} << QList<qint64>{0, 985000, 0, 0}
        << QStringList{"3.60", "10250.00", "10246.40", "10000.00"};
    QTest::newRow("Superzahl: class V becomes VI")
        << Field::Superzahl << QList<int>{2, 0, 0} << QList<qint64>{0, -15000, 0, 0}
        << QStringList{"3.60", "250.00", "246.40", "200.00"};
    QTest::newRow("stake: 1.50 a row") << Field::Stake << QList<int>{2, 0, 0} << QList<qint64>{60, 0, 0, 0}
                                       << QStringList{"4.20", "400.00", "395.80", "200.00"};
    QTest::newRow("days: the Wednesday added is not booked, nothing moves")
        << Field::Days << QList<int>{0, 0, 1} << QList<qint64>{0, 0, 0, 0}
        << QStringList{"3.60", "400.00", "396.40", "200.00"};
    QTest::newRow("first draw a week later: the first Saturday taken back")
        << Field::First << QList<int>{0, 1, 0} << QList<qint64>{0, 0, 120, 20000}
        << QStringList{"2.40", "200.00", "197.60", "200.00"};
    QTest::newRow("one week: the second Saturday taken back")
        << Field::Weeks << QList<int>{0, 1, 0} << QList<qint64>{0, 0, 120, 0}
        << QStringList{"2.40", "400.00", "397.60", "200.00"};
    QTest::newRow("open, ended on New Year's Eve: the second Saturday taken back")
        << Field::Ended << QList<int>{0, 1, 0} << QList<qint64>{0, 0, 120, 0}
        << QStringList{"2.40", "400.00", "397.60", "200.00"};
}

void TestTicketLife::changeABookedTicket()
{
    QFETCH(Field, field);
    QFETCH(QList<int>, preview);
    QFETCH(QList<qint64>, moves);
    QFETCH(QStringList, bankroll);
    // Beside it a ticket of the same numbers, whose bookings no change of ticket 1 touches.
    Store s({saturdays(2), saturdays(1)});
    QVERIFY2(s.book().ok, "booked");
    QCOMPARE(s.bankroll(), QStringList({"3.60", "400.00", "396.40", "200.00"}));
    Ticket changed = s.tickets[0];
    switch (field) {
    case Field::Tips:
        // 27 December: five hits and the Superzahl, class III; 3 January: four hits, class VI.
        changed.tips = {tipOf(QStringLiteral("1 3 7 19 22 45"))};
        break;
    case Field::Superzahl:
        changed.superzahl = 5;
        break;
    case Field::Stake:
        changed.stakeCents = 150;
        break;
    case Field::Days:
        changed.days = Ticket::Days::Both;
        break;
    case Field::First:
        changed.first = NewYear.date;
        break;
    case Field::Weeks:
        changed.weeks = 1;
        break;
    case Field::Ended:
        changed.weeks = 0;
        changed.ended = NewYearsEve.date;
        break;
    }
    QString why;
    const std::optional<TicketChange> p = TicketLife::preview(s.draws, s.stored(), changed, &why);
    QVERIFY2(p, qPrintable(why));
    QCOMPARE((QList<int>{p->rebooked, p->takenBack, p->unbooked}), preview);
    QCOMPARE((QList<qint64>{p->rebookStakedCents, p->rebookWonCents, p->takeBackStakedCents,
                            p->takeBackWonCents}),
             moves);
    // Told, not yet done.
    QCOMPARE(s.bankroll(), QStringList({"3.60", "400.00", "396.40", "200.00"}));
    QCOMPARE(s.stored()[0], s.tickets[0]);

    const TicketActResult r = TicketLife::change(s.draws, s.stored(), changed, Now, s.totals, s.save);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(r.stored);
    QCOMPARE(s.stored()[0], changed);
    QCOMPARE(s.bankroll(), bankroll);
    QCOMPARE(r.booking.stakedCents, moves[0] - moves[2]);
    QCOMPARE(r.booking.wonCents, moves[1] - moves[3]);
    // The difference is booked: what is left is only what was never booked.
    const std::optional<BookingPlan> after = TicketBooking::plan(s.draws, s.stored());
    QVERIFY(after->stale.isEmpty());
    QCOMPARE(after->unbooked.size(), preview[2]);
    // Ticket 2's booking is as it was.
    const QList<Booking> booked = *BookingStore(s.draws).bookings();
    QCOMPARE(std::count_if(booked.begin(), booked.end(),
                           [](const Booking& b) {
                               return b.ticketId == 2 && b.costCents == 120 && b.winCents == 20000;
                           }),
             1);
}

void TestTicketLife::endOnlyAnOpenTicket_data()
{
    QTest::addColumn<int>("weeks");
    QTest::addColumn<QDate>("ended");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("refused");
    QTest::newRow("open and running") << 0 << QDate() << NewYear.date << QString();
    QTest::newRow("closed") << 2 << QDate() << NewYear.date
                            << "Ticket 1 runs for 2 weeks and ends by itself; only an open ticket is ended.";
    QTest::newRow("open, ended already")
        << 0 << NewYearsEve.date << NewYear.date << "Ticket 1 is ended already.";
    QTest::newRow("open, not begun") << 0 << QDate() << QDate(2025, 12, 20)
                                     << "Ticket 1 has not begun: its first draw is on 2025-12-27. Delete it "
                                        "instead.";
}

void TestTicketLife::endOnlyAnOpenTicket()
{
    QFETCH(int, weeks);
    QFETCH(QDate, ended);
    QFETCH(QDate, today);
    QFETCH(QString, refused);
    Ticket t = saturdays(weeks);
    t.ended = ended;
    // Beside a ticket of the other kind, which the act leaves as it is.
    Store s({t, saturdays(weeks == 0 ? 2 : 0)});
    const auto iso = [](QDate d) { return d.toString(Qt::ISODate); };
    t = s.tickets[0];
    QCOMPARE(TicketLife::whyNotEnd(t, today, iso), refused);
    QString why;
    QCOMPARE(TicketLife::end(s.draws, t, today, iso, &why), refused.isEmpty());
    QCOMPARE(why, refused);
    const QList<Ticket> stored = s.stored();
    QCOMPARE(stored[0].ended, refused.isEmpty() ? today : ended);
    QCOMPARE(stored[1], s.tickets[1]);
}

void TestTicketLife::bookingsTooLargeToAddUp_data()
{
    QTest::addColumn<QString>("column");
    QTest::newRow("won") << QStringLiteral("win_cents");
    QTest::newRow("staked") << QStringLiteral("cost_cents");
}

// Two bookings of one ticket that each fit in 64-bit cents and together do not, as a file written
// elsewhere may hold them: what deleting or changing the ticket would move is refused with why, never
// summed round to an amount below zero.
void TestTicketLife::bookingsTooLargeToAddUp()
{
    QFETCH(QString, column);
    Store s({saturdays(2)});
    QVERIFY2(s.book().ok, "booked");
    QSqlQuery q(QSqlDatabase::database(s.draws.connectionName()));
    q.prepare(QStringLiteral("UPDATE bookings SET %1 = ?").arg(column));
    q.addBindValue(Money::MaxCents / 4 * 3);
    QVERIFY(q.exec());
    const QString why = QStringLiteral("The ticket's bookings are too large to add up.");

    QString error;
    QVERIFY(!TicketLife::bookingsOf(s.draws, 1, &error));
    QCOMPARE(error, why);
    // A changed first draw leaves both bookings outside the ticket: both would be taken back.
    Ticket later = s.tickets.front();
    later.first = QDate(2026, 1, 10);
    error.clear();
    QVERIFY(!TicketLife::preview(s.draws, s.tickets, later, &error));
    QCOMPARE(error, why);
}

QTEST_GUILESS_MAIN(TestTicketLife)
#include "tst_TicketLife.moc"
