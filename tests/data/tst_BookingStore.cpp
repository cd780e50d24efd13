// SPDX-License-Identifier: MIT
#include "data/BankrollBooking.h"
#include "data/BookingStore.h"
#include "data/Conversions.h"
#include "data/DrawSchema.h"
#include "data/DrawStore.h"
#include "support/AmountText.h"
#include "support/StoreLock.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The one booking time every test hands in, so a stored bookedAt can be compared exactly instead
// of against the clock.
const QDateTime Now(QDate(2026, 3, 14), QTime(20, 15));

// Builds a complete draw in which the date alone varies. The numbers are those of the tip "3 7 19
// 22 31 40" that several tests book.
Draw drawOf(QDate date)
{
    Draw d;
    d.date = date;
    d.numbers = {3, 7, 19, 22, 31, 40};
    d.superzahl = 4;
    return d;
}
// Whether it is booked; nullopt when that cannot be read.
std::optional<bool> answer(const Fetched<bool>& booked)
{
    // The check of ok() has to come before the dereference: reading the value of a failed Fetched
    // aborts the process, as failedReadIsNoAnswer shows.
    return booked.ok() ? std::optional<bool>(*booked) : std::nullopt;
}
// Both are optionals so that QCOMPARE sees one type on each side. An unread answer is nullopt,
// which equals neither of them, so a failed read fails the test whichever answer was expected.
const std::optional<bool> Booked = true;
const std::optional<bool> NotBooked = false;

// A file as a Tippora of an older layout left it: the first `layout` steps, then rows of its own.
bool storeOfLayout(const QTemporaryDir& folder, int layout, const QString& rows)
{
    // The layout goes into the connection name because Qt keeps connections in a registry shared
    // by the whole process.
    const QString name = QStringLiteral("layout-%1").arg(layout);
    bool made = true;
    {
        // The handle and the query live in this inner block so that both are gone before
        // removeDatabase below. Qt complains of a connection still in use if either outlives it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(folder.filePath(QStringLiteral("Tippora.db")));
        made = db.open();
        QSqlQuery q(db);
        // Runs steps 0 to layout - 1, so layout 4 runs steps()[0] to steps()[3]. The first
        // statement that fails clears made, and nothing is executed after it.
        for (int v = 0; made && v < layout; ++v)
            for (const QString& statement : DrawSchema::steps()[v])
                made = made && q.exec(statement);
        // The rows go in once the tables have the shape of that layout. user_version then records
        // how many steps the file has had, so that a later DrawStore::open() takes it for an older
        // file and brings it up to date.
        made = made && q.exec(rows) && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(layout));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return made;
}

// A draw database of its own in a temporary folder, with the bookings beside the draws.
struct Store
{
    // The order of the members matters: draws needs the folder's path and bookings needs draws.
    // Destruction runs the other way round, so the database is let go before the folder is
    // deleted.
    QTemporaryDir folder;
    DrawStore draws{folder.path()};
    BookingStore bookings{draws};
};
} // namespace

// Tests of booking tips into the player's Bankroll totals and taking them back. Each test that
// needs a database makes its own temporary folder, so none relies on what another left. A slot
// ending in _data supplies the rows for the slot of the same name. Qt Test runs the slots in the
// order declared, which puts the fork in failedReadIsNoAnswer before any database is opened.
// Amounts are in cents, and most tests compare both the totals and the stored bookings, since the
// two must change together or not at all.
class TestBookingStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failedReadIsNoAnswer();
    void bankrollRounding_data();
    void bankrollRounding();
    void bookingAddsCostAndWin();
    void secondBookingRefused();
    void manyInOneTransaction();
    void aFailingBookingBooksNothing();
    void unreadBookingsAreNoAnswer();
    void largeOnlyWhenLarger();
    void takeBackReversesExactly();
    void takeBackRestoresLargeItRaised();
    void takeBackKeepsTheLargestWinOfThePlayer_data();
    void takeBackKeepsTheLargestWinOfThePlayer();
    void failedTakeBackStaysUndone_data();
    void failedTakeBackStaysUndone();
    void bookingsSurviveReopening();
    void closedStoreBooksNothing();
    void upgradeFromTheFirstLayoutKeepsTheDraws();
    void upgradeToTicketBookingsKeepsTheBookings();
    void bookingNumbersAreNeverGivenAgain();
    void upgradeKeepsTheNumbersAndCountsOnAboveThem();
    void aChangeTakesBackAndBooksTheSameDrawAndTip();
    void aChangeOfABookingNotInForceMakesNothing();
    void storeFaultsAreToldApart_data();
    void storeFaultsAreToldApart();
    void damagedStoreIsNotWrittenAgain();
};

void TestBookingStore::bankrollRounding_data()
{
    // The totals as the data file holds them; after the booking in cents (-1: no booking).
    QTest::addColumn<QString>("loss");
    QTest::addColumn<QString>("win");
    QTest::addColumn<qint64>("cost");
    QTest::addColumn<qint64>("won");
    QTest::addColumn<qint64>("lossAfter");
    QTest::addColumn<qint64>("winAfter");
    QTest::addColumn<qint64>("balAfter");
    // From nothing, a cost of 120 gives a loss of 120, and the balance is win less loss: 0 - 120 =
    // -120.
    QTest::newRow("first booking") << "0" << "0" << qint64(120) << qint64(0) << qint64(120) << qint64(0)
                                   << qint64(-120);
    // "10" is 1000 cents, and 1000 + 840 = 1840 lost. "5.5" is 550 cents, and 550 + 2690 = 3240
    // won. The balance is 3240 - 1840 = 1400.
    QTest::newRow("a system tip that won")
        << "10" << "5.5" << qint64(840) << qint64(2690) << qint64(1840) << qint64(3240) << qint64(1400);
    // The Bankroll window rounds what is typed; a finer amount the file holds stays as read.
    QTest::newRow("totals finer than a cent take no booking")
        << "0.005" << "1234.567" << qint64(120) << qint64(100) << qint64(-1) << qint64(-1) << qint64(-1);
}

// Follows the path of a booking through the totals without a database: stored text to amounts,
// amounts to whole cents, the booking in cents, and the cents back into the record.
void TestBookingStore::bankrollRounding()
{
    QFETCH(QString, loss);
    QFETCH(QString, win);
    QFETCH(qint64, cost);
    QFETCH(qint64, won);
    QFETCH(qint64, lossAfter);
    QFETCH(qint64, winAfter);
    QFETCH(qint64, balAfter);
    // The stored texts use a decimal point, so they are read in the C locale. In the locale of the
    // machine, "5.5" could be read differently.
    const QLocale c = QLocale::c();
    BankrollRecord totals{.Bal = {},
                          .Win = Conversions::StoredTextToAmount(win, c),
                          .Loss = Conversions::StoredTextToAmount(loss, c),
                          .Large = Money::Amount(0),
                          .Date = {}};
    // Gives no value when a total is not a whole number of cents, as 0.005 is not. Booking on a
    // rounded total would change an amount the player has in the file.
    const std::optional<BankrollCents> before = BankrollBooking::centsOf(totals);
    // lossAfter serves as the flag too: -1 says that no conversion is expected, any other value
    // that one is.
    QCOMPARE(before.has_value(), lossAfter >= 0);
    if (!before)
        return;
    // Works on the cents alone and leaves totals as they are. The result is optional and is
    // checked before it is used.
    const std::optional<BankrollCents> after = BankrollBooking::book(*before, cost, won);
    QVERIFY(after);
    // Bal was left empty above, so the balance compared below can come from nowhere but this call.
    BankrollBooking::store(totals, *after);
    QCOMPARE(totals.Loss, Money::Amount(lossAfter));
    QCOMPARE(totals.Win, Money::Amount(winAfter));
    QCOMPARE(totals.Bal, Money::Amount(balAfter));
}

// Books one winning tip and checks both sides of it: the totals in memory and the row read back
// from the store.
void TestBookingStore::bookingAddsCostAndWin()
{
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    BankrollRecord totals{.Bal = Money::Amount(-2000), .Win = Money::Amount(1000), .Loss = Money::Amount(3000), .Large = Money::Amount(500), .Date = QStringLiteral("1/2/2026")};
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6 7"), 4, 840, 2690, Now, totals),
             BookingStore::Result::Booked);
    // 3000 + 840 = 3840 lost and 1000 + 2690 = 3690 won. Large rises from 500 to 2690 because this
    // win beats it.
    QCOMPARE(totals.Loss, Money::Amount(3840));
    QCOMPARE(totals.Win, Money::Amount(3690));
    QCOMPARE(totals.Large, Money::Amount(2690));
    // Bal must agree with the balance worked out anew from Win and Loss, here 3690 - 3840 = -150.
    QCOMPARE(totals.Bal, Money::Amount(*totals.balance()));
    // The date belongs to the player's record, and a booking leaves it alone.
    QCOMPARE(totals.Date, QStringLiteral("1/2/2026"));

    const QList<Booking> list = *bookings.bookings();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list[0].drawDate, QDate(2026, 3, 14));
    QCOMPARE(list[0].tip, QStringLiteral("1 2 3 4 5 6 7"));
    QCOMPARE(list[0].superzahl, 4);
    QCOMPARE(list[0].costCents, qint64(840));
    QCOMPARE(list[0].winCents, qint64(2690));
    QCOMPARE(list[0].bookedAt, Now);
    QCOMPARE(answer(bookings.isBooked(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6 7"))), Booked);
    // The same tip in another draw counts as not booked: the draw date is part of what identifies
    // a booking.
    QCOMPARE(answer(bookings.isBooked(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6 7"))), NotBooked);
}

// A booking without a ticket is identified by its draw date and tip. The Superzahl is stored with
// it but does not make it a different booking.
void TestBookingStore::secondBookingRefused()
{
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    BankrollRecord totals;
    const QString tip = QStringLiteral("3 7 19 22 31 40");
    QCOMPARE(bookings.book(QDate(2026, 3, 14), tip, 4, 120, 1100, Now, totals), BookingStore::Result::Booked);
    // A copy of the whole record, so that the comparison after the refusal covers every field and
    // not just the loss.
    const BankrollRecord once = totals;
    // The same draw and tip again, even with another Superzahl: refused and nothing changes.
    QCOMPARE(bookings.book(QDate(2026, 3, 14), tip, 5, 120, 1100, Now, totals),
             BookingStore::Result::AlreadyBooked);
    QCOMPARE(totals, once);
    QCOMPARE(bookings.bookings()->size(), 1);
    // Another draw, or another tip in the same draw, is a booking of its own.
    QCOMPARE(bookings.book(QDate(2026, 3, 18), tip, 4, 120, 0, Now, totals), BookingStore::Result::Booked);
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
    QCOMPARE(bookings.bookings()->size(), 3);
    // Three bookings at 120 each make 360. The refused attempt has added nothing.
    QCOMPARE(totals.Loss, Money::Amount(360));
}

void TestBookingStore::manyInOneTransaction()
{
    Store store;
    QVERIFY(store.draws.open());
    BankrollRecord totals;
    QCOMPARE(store.bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
    // The one booked before, and a tip asked for twice (a Favorites row typed again), are passed over.
    const QList<BookingRequest> requests{
        {QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0},
        {QDate(2026, 3, 14), QStringLiteral("3 7 19 22 31 40"), 4, 120, 1100},
        {QDate(2026, 3, 18), QStringLiteral("3 7 19 22 31 40"), 4, 120, 0},
        {QDate(2026, 3, 14), QStringLiteral("3 7 19 22 31 40"), 4, 120, 1100},
    };
    // Receives positions in the request list, not booking ids.
    QList<int> already;
    // Returns how many were newly booked. Of the four requests, 0 was booked before the call and 3
    // repeats request 1 within it, which leaves two. A duplicate is skipped and does not fail the
    // rest.
    QCOMPARE(store.bookings.bookAll(requests, Now, totals, &already), 2);
    QCOMPARE(already, (QList<int>{0, 3}));
    // One booking before and two now, 3 * 120 = 360. The win of 1100 counts once although it was
    // asked for twice.
    QCOMPARE(totals.Loss, Money::Amount(360));
    QCOMPARE(totals.Win, Money::Amount(1100));
    QCOMPARE(store.bookings.bookings()->size(), 3);
}

// A list of bookings is all or nothing, in the store and in the totals.
void TestBookingStore::aFailingBookingBooksNothing()
{
    Store store;
    QVERIFY(store.draws.open());
    BankrollRecord totals{.Bal = Money::Amount(-2000), .Win = Money::Amount(1000), .Loss = Money::Amount(3000), .Large = Money::Amount(500), .Date = {}};
    const BankrollRecord before = totals;
    // The second cannot be stored (no Superzahl 10): the first is rolled back with it.
    const QList<BookingRequest> requests{
        {QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 9000},
        {QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 10, 120, 0},
    };
    // -1 means failure and is kept apart from 0, which would mean that nothing new was left to
    // book.
    QCOMPARE(store.bookings.bookAll(requests, Now, totals), -1);
    QVERIFY(!store.bookings.lastError().isEmpty());
    // The first request alone would have raised Win by 9000 and Large from 500 to 9000. No trace
    // of it may remain once the second has failed.
    QCOMPARE(totals, before);
    QVERIFY(store.bookings.bookings()->isEmpty());
}

// A read that fails must be told apart from "not booked". Taken for a no, it would let a draw and
// tip be booked a second time.
void TestBookingStore::unreadBookingsAreNoAnswer()
{
    Store store;
    QVERIFY(store.draws.open());
    BankrollRecord totals{.Bal = Money::Amount(-2000), .Win = Money::Amount(1000), .Loss = Money::Amount(3000), .Large = Money::Amount(500), .Date = {}};
    QCOMPARE(store.bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
    const BankrollRecord before = totals;
    {
        // The bookings can no longer be read where the store reads them.
        QSqlQuery q(QSqlDatabase::database(store.draws.connectionName()));
        // Renaming the table through the store's own connection makes its next reads fail while
        // the database stays open. The block ends the query before the store is used again.
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE bookings RENAME TO bookings_gone")));
    }
    // Covers both ways of asking: by draw and tip, and by ticket, draw and position of the tip on
    // the ticket. The first draw was booked and the second was not, yet both must give the error
    // and no answer.
    for (const Fetched<bool>& booked :
         {store.bookings.isBooked(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6")),
          store.bookings.isBooked(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6")),
          store.bookings.isBooked(7, QDate(2026, 3, 14), 1)}) {
        QVERIFY(!booked.ok());
        QVERIFY2(booked.error().text.contains(QLatin1String("no such table")), qPrintable(booked.error().text));
    }
    // Booking meets the same missing table and reports Failed, not AlreadyBooked, with the totals
    // left as they were.
    QCOMPARE(store.bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Failed);
    QVERIFY2(store.bookings.lastError().contains(QLatin1String("no such table: bookings")),
             qPrintable(store.bookings.lastError()));
    QCOMPARE(totals, before);
}

// Tries the edge of the rule for Large with wins one cent below, equal to and one cent above the
// 5000 it holds.
void TestBookingStore::largeOnlyWhenLarger()
{
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    BankrollRecord totals{.Bal = Money::Amount(0), .Win = Money::Amount(0), .Loss = Money::Amount(0), .Large = Money::Amount(5000), .Date = {}};
    bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 4999, Now, totals);
    QCOMPARE(totals.Large, Money::Amount(5000));
    bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 5000, Now, totals);
    QCOMPARE(totals.Large, Money::Amount(5000));
    bookings.book(QDate(2026, 3, 21), QStringLiteral("1 2 3 4 5 6"), 4, 120, 5001, Now, totals);
    QCOMPARE(totals.Large, Money::Amount(5001));
}

void TestBookingStore::takeBackReversesExactly()
{
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    // Large starts above both wins, so taking them back must leave it at 10000. That keeps this
    // test to cost and win.
    BankrollRecord totals{.Bal = Money::Amount(1010 - 3000), .Win = Money::Amount(1010), .Loss = Money::Amount(3000), .Large = Money::Amount(10000), .Date = {}};
    const BankrollRecord before = totals;
    bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 1100, Now, totals);
    bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals);
    // The list has the latest booking first, so last() is the one booked first.
    const qint64 first = bookings.bookings()->last().id;
    QVERIFY(bookings.takeBack(first, totals));
    // Two costs of 120 were added and one is taken off: 3000 + 240 - 120 = 3120. Win is back at
    // 1010 because the remaining booking won nothing.
    QCOMPARE(totals.Loss, Money::Amount(3120));
    QCOMPARE(totals.Win, Money::Amount(1010));
    QCOMPARE(bookings.bookings()->size(), 1);
    QCOMPARE(bookings.bookings()->at(0).drawDate, QDate(2026, 3, 18));
    // Taken back, the draw and tip may be booked again.
    QCOMPARE(answer(bookings.isBooked(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"))), NotBooked);
    QVERIFY(bookings.takeBack(bookings.bookings()->at(0).id, totals));
    // Compares the whole record: taking both back, in the order they were booked, leaves no
    // remainder in any field.
    QCOMPARE(totals, before);
    // A booking taken back twice is not reversed twice.
    QVERIFY(!bookings.takeBack(first, totals));
    QCOMPARE(totals, before);
}

// Large is a maximum, so it cannot be undone by subtraction. Taking a win back has to work out
// what the largest would be without it.
void TestBookingStore::takeBackRestoresLargeItRaised()
{
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    BankrollRecord totals{.Bal = Money::Amount(0), .Win = Money::Amount(0), .Loss = Money::Amount(0), .Large = Money::Amount(1000), .Date = {}};
    bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 9000, Now, totals);
    bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 2000, Now, totals);
    // 9000 raised it from 1000, and the later 2000 did not.
    QCOMPARE(totals.Large, Money::Amount(9000));
    const QList<Booking> list = *bookings.bookings(); // latest first
    // The largest win taken back: Large falls to the larger of what it was and what was booked after.
    QVERIFY(bookings.takeBack(list[1].id, totals));
    // The larger of the 1000 from before and the 2000 still booked.
    QCOMPARE(totals.Large, Money::Amount(2000));
    QVERIFY(bookings.takeBack(list[0].id, totals));
    // The second booking was made while Large stood at 9000. Taking it back must lead to 1000, the
    // figure from before both, and not to the one it found.
    QCOMPARE(totals.Large, Money::Amount(1000));
}

// The player may type a Largest Win that comes from no booking. Taking a booking back must not
// overwrite such a figure.
void TestBookingStore::takeBackKeepsTheLargestWinOfThePlayer_data()
{
    QTest::addColumn<qint64>("before");  // Largest Win before the first booking
    QTest::addColumn<qint64>("handSet"); // Largest Win as the player then sets it in the Bankroll
    QTest::addColumn<qint64>("after");   // Largest Win once the 90.00 win is taken back
    // The bookings: wins of 90.00 and 20.00.
    QTest::newRow("set above every win: it stays") << qint64(0) << qint64(50000) << qint64(50000);
    // Large went from 0 to 9000 and was then set to 500. As it no longer holds the 9000 that this
    // booking gave it, it is left alone.
    QTest::newRow("set below the win taken back: it stays") << qint64(0) << qint64(500) << qint64(500);
    // -1 means the player sets nothing afterwards. Large goes from 3000 to 9000, and with that win
    // gone it is the larger of 3000 and 2000.
    QTest::newRow("set before the bookings, above the win booked after: it comes back")
        << qint64(3000) << qint64(-1) << qint64(3000);
}

void TestBookingStore::takeBackKeepsTheLargestWinOfThePlayer()
{
    QFETCH(qint64, before);
    QFETCH(qint64, handSet);
    QFETCH(qint64, after);
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    BankrollRecord totals;
    totals.Large = Money::Amount(before);
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 9000, Now, totals),
             BookingStore::Result::Booked);
    QCOMPARE(bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 2000, Now, totals),
             BookingStore::Result::Booked);
    // Changes the record directly, as an edit between the bookings and the take-back would.
    if (handSet >= 0)
        totals.Large = Money::Amount(handSet);
    // last() is the older booking, the one with the win of 9000.
    QVERIFY2(bookings.takeBack(bookings.bookings()->last().id, totals), qPrintable(bookings.lastError()));
    QCOMPARE(totals.Large, Money::Amount(after));
    // 9000 + 2000 - 9000 = 2000 in every row: what happens to Large has no bearing on Win.
    QCOMPARE(totals.Win, Money::Amount(2000));
}

void TestBookingStore::failedTakeBackStaysUndone_data()
{
    QTest::addColumn<bool>("nextStart"); // else the same run books again
    QTest::newRow("the next start: the booking is still in the Bankroll") << true;
    QTest::newRow("the next booking: the booking is still in the Bankroll beside it") << false;
}

// Taking back touches two files, the store and the data file with the totals. When the data file
// cannot be written, the booking must stay in force in both, and still be so after whatever the
// program does next.
void TestBookingStore::failedTakeBackStaysUndone()
{
    QFETCH(bool, nextStart);
    Store store;
    QVERIFY(store.draws.open());
    BankrollRecord totals;
    QCOMPARE(store.bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 9000, Now, totals),
             BookingStore::Result::Booked);
    const BankrollRecord booked = totals;
    const qint64 id = store.bookings.bookings()->front().id;
    // The data file cannot be written: nothing is taken back.
    QVERIFY(!store.bookings.takeBack(id, totals, [] { return false; }));
    QCOMPARE(totals, booked);
    // Stands for a data file that can be written again, so that whatever the failed attempt left
    // behind is completed normally.
    const auto written = [] { return true; };
    if (nextStart) {
        // A second store on the same folder plays the next start: it knows what is in the file and
        // nothing of what the first one holds in memory.
        DrawStore again(store.folder.path());
        QVERIFY(again.open());
        // settle() has to conclude that the booking was kept. Finishing the take-back here would
        // remove 9000 from the win although the player was told it had failed.
        QVERIFY(BookingStore(again).settle(totals, written));
        QCOMPARE(totals, booked);
        QCOMPARE(BookingStore(again).bookings()->size(), 1);
    } else {
        QCOMPARE(store.bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals,
                                     written),
                 BookingStore::Result::Booked);
        // The win of the first booking is still counted, and the loss is 120 + 120 = 240.
        QCOMPARE(totals.Win, Money::Amount(9000));
        QCOMPARE(totals.Loss, Money::Amount(240));
        QCOMPARE(store.bookings.bookings()->size(), 2);
    }
    // Holds on both paths: the first booking is either the single one or the older of two, and it
    // keeps its id.
    QCOMPARE(store.bookings.bookings()->last().id, id);
}

void TestBookingStore::bookingsSurviveReopening()
{
    QTemporaryDir folder;
    BankrollRecord totals;
    {
        // This store is closed at the end of the block, so what follows has to come from the file.
        DrawStore draws(folder.path());
        QVERIFY(draws.open());
        QVERIFY(draws.insert(drawOf(QDate(2026, 3, 14))));
        BookingStore bookings(draws);
        bookings.book(QDate(2026, 3, 14), QStringLiteral("3 7 19 22 31 40"), 4, 120, 0, Now, totals);
    }
    DrawStore draws(folder.path());
    QVERIFY(draws.open());
    BookingStore bookings(draws);
    QCOMPARE(bookings.bookings()->size(), 1);
    // Refused by a store object that did not make the booking itself, so the duplicate check rests
    // on the stored rows.
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("3 7 19 22 31 40"), 4, 120, 0, Now, totals),
             BookingStore::Result::AlreadyBooked);
    // Bookings share the database with the draws but do not count as draws.
    QCOMPARE(*draws.count(), 1);
}

void TestBookingStore::closedStoreBooksNothing()
{
    QTemporaryDir folder;
    // The subfolder does not exist and open() does not create it, which gives a store that could
    // not be opened.
    DrawStore draws(folder.path() + QStringLiteral("/missing"));
    QVERIFY(!draws.open());
    BookingStore bookings(draws);
    BankrollRecord totals;
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Failed);
    QVERIFY(!bookings.lastError().isEmpty());
    // A failed booking leaves the totals empty, just as they were handed in.
    QCOMPARE(totals, BankrollRecord{});
    QVERIFY(!bookings.bookings().ok()); // no answer, never "none booked"
}

// Makes the old file the other way round from storeOfLayout: it starts with a current one holding
// a draw, then removes the later tables and sets the version back.
void TestBookingStore::upgradeFromTheFirstLayoutKeepsTheDraws()
{
    QTemporaryDir folder;
    {
        DrawStore draws(folder.path());
        QVERIFY(draws.open());
        QVERIFY(draws.insert(drawOf(QDate(2026, 3, 14))));
    }
    {
        // A file as the first layout left it: the draws, no bookings, nor anything later.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("layout-1"));
        db.setDatabaseName(folder.filePath(QStringLiteral("Tippora.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("DROP TABLE ticket_tips")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE tickets")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE bookings")));
        // Without this the file would still claim the current layout, and open() would have no
        // reason to create the dropped tables again.
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("layout-1"));
    DrawStore draws(folder.path());
    QVERIFY(draws.open());
    // The draw is still there, so the upgrade added to the file and did not start it afresh.
    QCOMPARE(*draws.count(), 1);
    BookingStore bookings(draws);
    BankrollRecord totals;
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("3 7 19 22 31 40"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
}

// Starts from layout 4 with booking 7 completed and booking 9 still pending, and checks that the
// upgrade keeps their numbers, their contents and the pending state.
void TestBookingStore::upgradeToTicketBookingsKeepsTheBookings()
{
    QTemporaryDir folder;
    // A file as it was before tickets booked: a booking in the data file and one still pending.
    QVERIFY(storeOfLayout(
        folder, 4,
        QStringLiteral(
            "INSERT INTO bookings (id, draw_date, tip, superzahl, cost_cents, win_cents, large_before, "
            "raised_large, booked_at, state, step, win_after, loss_after, large_after) VALUES "
            "(7, '2026-01-03', '3 7 19 22 31 40', 4, 120, 2000, 0, 1, '2026-01-04T10:00:00', 0, 1, NULL, "
            "NULL, NULL), (9, '2026-01-07', '3 7 19 22 31 40', 4, 120, 0, 0, 0, '2026-01-08T10:00:00', "
            "1, 2, 2000, 240, 2000)")));
    DrawStore draws(folder.path());
    QVERIFY2(draws.open(), qPrintable(draws.lastError()));
    BookingStore bookings(draws);
    const QList<Booking> kept = *bookings.bookings();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept[0].id, 9);
    QCOMPARE(kept[1].id, 7);
    QCOMPARE(kept[1].winCents, 2000);
    // A booking from before tickets has no ticket, which reads as ticketId 0.
    QCOMPARE(kept[1].ticketId, 0);
    QCOMPARE(answer(bookings.isBooked(QDate(2026, 1, 3), QStringLiteral("3 7 19 22 31 40"))), Booked);
    // The pending one is still settled from the data file's totals.
    BankrollRecord totals;
    // These are the totals as they were before booking 9. Its row records what they should be
    // afterwards: win 2000, loss 240, largest 2000.
    totals.Win = Money::Amount(2000);
    totals.Loss = Money::Amount(120);
    totals.Large = Money::Amount(2000);
    const Fetched<bool> before = bookings.pending();
    QVERIFY(before.ok() && *before);
    // Works without a function to write the data file. The loss goes from 120 to the 240 of the
    // pending row, and after that nothing is pending.
    QVERIFY2(bookings.settle(totals, {}), qPrintable(bookings.lastError()));
    QCOMPARE(totals.Loss, Money::Amount(240));
    const Fetched<bool> after = bookings.pending();
    QVERIFY(after.ok() && !*after);

    // Two tickets of the same numbers book the same draw twice; the check page still once.
    const BookingRequest check{.drawDate = QDate(2026, 1, 10), .tip = QStringLiteral("3 7 19 22 31 40")};
    BookingRequest first = check;
    first.ticketId = 1;
    first.tipPosition = 1;
    // Copied from the first ticket, so both have the tip at position 1 and differ in the ticket
    // alone.
    BookingRequest second = first;
    second.ticketId = 2;
    QList<int> already;
    // Requests 0, 1 and 2 are booked: one without a ticket, one for ticket 1 and one for ticket 2.
    // Requests 3 and 4 repeat 0 and 1 and are passed over. A ticket's booking and one without a
    // ticket do not block each other, even for the same draw and tip.
    QCOMPARE(bookings.bookAll({check, first, second, check, first}, Now, totals, &already), 3);
    QCOMPARE(already, (QList<int>{3, 4}));
    QCOMPARE(answer(bookings.isBooked(2, QDate(2026, 1, 10), 1)), Booked);
    // Position 2 of the same ticket is a different tip and has not been booked.
    QCOMPARE(answer(bookings.isBooked(2, QDate(2026, 1, 10), 2)), NotBooked);
}

void TestBookingStore::bookingNumbersAreNeverGivenAgain()
{
    Store store;
    QVERIFY(store.draws.open());
    BankrollRecord totals;
    for (const QDate date : {QDate(2026, 1, 3), QDate(2026, 1, 10), QDate(2026, 1, 17)})
        QCOMPARE(store.bookings.book(date, QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
                 BookingStore::Result::Booked);
    // The latest booking comes first. Three bookings in a new store are numbered 1, 2 and 3.
    const qint64 newest = store.bookings.bookings()->front().id;
    QCOMPARE(newest, 3);
    // The newest taken back and the same draw booked again: a new number, so a Bookings list read before
    // cannot take back the new booking by the old one's number.
    QVERIFY(store.bookings.takeBack(newest, totals));
    QCOMPARE(store.bookings.book(QDate(2026, 1, 17), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
    QCOMPARE(store.bookings.bookings()->front().id, 4);
    // Number 3 now belongs to no booking. Had it been given out again, this call would have taken
    // back the new one.
    QVERIFY(!store.bookings.takeBack(newest, totals));
    QCOMPARE(store.bookings.lastError(), QStringLiteral("That booking is no longer stored."));
    QCOMPARE(store.bookings.bookings()->size(), 3);
}

void TestBookingStore::upgradeKeepsTheNumbersAndCountsOnAboveThem()
{
    QTemporaryDir folder;
    // A file of layout 7, whose highest booking, number 9, was taken back: SQLite gave 9 again.
    QVERIFY(storeOfLayout(
        folder, 7,
        QStringLiteral(
            "INSERT INTO bookings (id, draw_date, tip, superzahl, cost_cents, win_cents, large_before, "
            "raised_large, booked_at, ticket_id, tip_position, class5) VALUES "
            "(4, '2026-01-03', '3 7 19 22 31 40', 4, 120, 2000, 0, 1, '2026-01-04T10:00:00', 1, 1, 1), "
            "(8, '2026-01-10', '3 7 19 22 31 40', 4, 120, 0, 0, 0, '2026-01-11T10:00:00', NULL, NULL, 0)")));
    DrawStore draws(folder.path());
    QVERIFY2(draws.open(), qPrintable(draws.lastError()));
    BookingStore bookings(draws);
    const QList<Booking> kept = *bookings.bookings();
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept[0].id, 8);
    QCOMPARE(kept[1].id, 4);
    QCOMPARE(kept[1].ticketId, 1);
    // The class5 column becomes classes[4]: the list counts from 0, the columns from 1.
    QCOMPARE(kept[1].classes[4], 1);
    QCOMPARE(answer(bookings.isBooked(1, QDate(2026, 1, 3), 1)), Booked);
    BankrollRecord totals;
    // The totals match the two rows: one win of 2000, and 2 * 120 = 240 lost.
    totals.Win = Money::Amount(2000);
    totals.Loss = Money::Amount(240);
    totals.Large = Money::Amount(2000);
    QVERIFY(bookings.takeBack(8, totals));
    QCOMPARE(bookings.book(QDate(2026, 1, 10), QStringLiteral("3 7 19 22 31 40"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
    // With 8 taken back, the highest row left is 4, and counting on from the rows would give 5.
    // The 9 shows that the upgrade carried over the highest number in use.
    QCOMPARE(bookings.bookings()->front().id, 9);
}

// A change hands over take-backs and new bookings together. The take-backs must come first,
// because the same draw and tip would otherwise be refused as already booked.
void TestBookingStore::aChangeTakesBackAndBooksTheSameDrawAndTip()
{
    Store store;
    QVERIFY(store.draws.open());
    BankrollRecord totals;
    totals.Win = Money::Amount(1000);
    totals.Loss = Money::Amount(3000);
    totals.Large = Money::Amount(500);
    BookingRequest ofTicket{.drawDate = QDate(2026, 1, 3),
                            .tip = QStringLiteral("3 7 19 22 31 40"),
                            .superzahl = 4,
                            .costCents = 120,
                            .winCents = 2000,
                            .ticketId = 1,
                            .tipPosition = 1};
    // The same draw and tip without a ticket. It is a booking of its own, so the two stand side by
    // side.
    BookingRequest ofCheck = ofTicket;
    ofCheck.ticketId = 0;
    ofCheck.tipPosition = 0;
    QCOMPARE(store.bookings.bookAll({ofTicket, ofCheck}, Now, totals), 2);
    // Counts how often the data file would be written. The change as a whole may cost one write,
    // not one for each booking.
    int saves = 0;
    const auto save = [&] {
        ++saves;
        return true;
    };
    // A quote arrived: both are taken back and booked anew at once, the data file written once.
    const QList<Booking> old = *store.bookings.bookings();
    ofTicket.winCents = ofCheck.winCents = 3000;
    const BookingStore::Applied applied = store.bookings.apply(
        {.takeBacks = {old[0].id, old[1].id}, .bookings = {ofTicket, ofCheck}}, Now, totals, save);
    QCOMPARE(applied.outcome, BookingStore::Outcome::Made);
    QCOMPARE(applied.booked, 2);
    QVERIFY(applied.alreadyBooked.isEmpty());
    QCOMPARE(saves, 1);
    // After the first two bookings Win is 1000 + 2 * 2000 = 5000. The change takes off 4000 and
    // adds 6000, which makes 7000. Loss stays at 3000 + 2 * 120 = 3240, and Large becomes 3000.
    QCOMPARE(totals.Win, Money::Amount(7000));
    QCOMPARE(totals.Loss, Money::Amount(3240));
    QCOMPARE(totals.Large, Money::Amount(3000));
    const QList<Booking> now = *store.bookings.bookings();
    QCOMPARE(now.size(), 2);
    // old[0] is the latest of the old bookings and has the highest id. Anything above it is a new
    // number, so the rows were booked anew and not edited.
    for (const Booking& b : now) {
        QCOMPARE(b.winCents, 3000);
        QVERIFY(b.id > old[0].id);
    }
    // Taken back again, Large is what it was before the first booking.
    QVERIFY(
        store.bookings.apply({.takeBacks = {now[0].id, now[1].id}, .bookings = {}}, Now, totals).outcome ==
        BookingStore::Outcome::Made);
    // The bookings made by the change must still lead back to the player's 500 and not to the 2000
    // of the bookings they replaced.
    QCOMPARE(totals.Large, Money::Amount(500));
    QCOMPARE(totals.Win, Money::Amount(1000));
}

// One take-back that cannot be done stops the whole change, including the parts that could have
// been done.
void TestBookingStore::aChangeOfABookingNotInForceMakesNothing()
{
    Store store;
    QVERIFY(store.draws.open());
    BankrollRecord totals;
    QCOMPARE(store.bookings.book(QDate(2026, 1, 3), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
    const BankrollRecord before = totals;
    const qint64 id = store.bookings.bookings()->front().id;
    // id is in force, but id + 1 belongs to no booking. The new booking for 10 January is valid by
    // itself and must not be made either.
    const BookingStore::Applied applied =
        store.bookings.apply({.takeBacks = {id, id + 1},
                              .bookings = {{QDate(2026, 1, 10), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0}}},
                             Now, totals);
    QCOMPARE(applied.outcome, BookingStore::Outcome::NotMade);
    QCOMPARE(store.bookings.lastError(), QStringLiteral("That booking is no longer stored."));
    QCOMPARE(totals, before);
    QCOMPARE(store.bookings.bookings()->size(), 1);
    // The booking is the very same one, with its number, and was not taken back and made again.
    QCOMPARE(store.bookings.bookings()->front().id, id);
}

void TestBookingStore::storeFaultsAreToldApart_data()
{
    QTest::addColumn<int>("fault");
    QTest::newRow("held by another Tippora: busy, try again") << int(StoreFault::Busy);
    QTest::newRow("no room left for the store: full") << int(StoreFault::Full);
}

// Both faults pass, so each must be reported by its own kind, change nothing, and leave the store
// usable once the cause is gone.
void TestBookingStore::storeFaultsAreToldApart()
{
    QFETCH(int, fault);
    QTemporaryDir folder;
    DrawStore draws(folder.path(), 200);
    QVERIFY(draws.open());
    BookingStore bookings(draws);
    BankrollRecord totals;
    QCOMPARE(bookings.book(QDate(2026, 1, 3), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
    const BankrollRecord before = totals;
    // Enough rows that they cannot fit into the pages the file already has. Counting from 1 keeps
    // clear of 3 January, which is booked above.
    QList<BookingRequest> many;
    for (int i = 1; i <= 2000; ++i)
        many << BookingRequest{.drawDate = QDate(2026, 1, 3).addDays(7 * i),
                               .tip = QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13"),
                               .superzahl = 4,
                               .costCents = 206000,
                               .winCents = 0};
    // Optional, so that the lock is taken in the busy case alone and can be released in the middle
    // of the test.
    std::optional<StoreLock> other;
    // Uses the store's own connection, because SQLite applies max_page_count to the connection
    // that sets it.
    QSqlQuery q(QSqlDatabase::database(draws.connectionName()));
    if (StoreFault(fault) == StoreFault::Busy) {
        other.emplace(draws.path(), StoreLock::Kind::Writer);
        QVERIFY(other->held());
    } else {
        // As a full disk: the file may not grow beyond the pages it has.
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
        // The current size becomes the limit, so the first page the bookings need beyond it is
        // refused as on a full disk.
        const int pages = q.value(0).toInt();
        QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    }
    QCOMPARE(bookings.bookAll(many, Now, totals), -1);
    QCOMPARE(bookings.lastFailure().fault, StoreFault(fault));
    QVERIFY2(bookings.lastError().contains(StoreFault(fault) == StoreFault::Busy
                                               ? QStringLiteral("in use")
                                               : QStringLiteral("disk is full")),
             qPrintable(bookings.lastError()));
    QCOMPARE(totals, before);
    // Does nothing in the full case, where no lock was taken.
    other.reset();
    // Lifts the limit so that the file can grow again. In the busy case none was set, and this
    // changes nothing of note.
    QVERIFY(q.exec(QStringLiteral("PRAGMA max_page_count = 1073741823")));
    // Of the 2000 bookings not one was kept, including any written before the space ran out.
    QCOMPARE(bookings.bookings()->size(), 1);
    // Neither is damage: the next booking goes through.
    QCOMPARE(bookings.bookAll(many.mid(0, 3), Now, totals), 3);
}

// Once damage has been met, writing on could ruin what is still readable. The test breaks one page
// of the file and checks that every later write is refused and the file stays as it is.
void TestBookingStore::damagedStoreIsNotWrittenAgain()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tippora.db"));
    BankrollRecord totals;
    qint64 root = 0;
    qint64 pageSize = 0;
    {
        DrawStore draws(folder.path());
        QVERIFY(draws.open());
        QList<BookingRequest> many;
        // 3000 weekly draws from 1960 end in 2017, so the booking tried later in 2026 is not a
        // duplicate and cannot be refused for that reason.
        for (int i = 0; i < 3000; ++i)
            many << BookingRequest{.drawDate = QDate(1960, 1, 2).addDays(7 * i),
                                   .tip = QStringLiteral("1 2 3 4 5 6"),
                                   .superzahl = 4,
                                   .costCents = 120,
                                   .winCents = 0};
        QCOMPARE(BookingStore(draws).bookAll(many, Now, totals), 3000);
        QSqlQuery q(QSqlDatabase::database(draws.connectionName()));
        // SQLite keeps the number of each table's first page in sqlite_master. It is asked for
        // here because it depends on how the file was built.
        QVERIFY(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'bookings'")) &&
                q.next());
        root = q.value(0).toLongLong();
        QVERIFY(q.exec(QStringLiteral("PRAGMA page_size")) && q.next());
        pageSize = q.value(0).toLongLong();
    }
    // The page the bookings' table starts from, broken: every reading of them meets it.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Page 1 holds the file header and the schema. Breaking that one would spoil the opening
    // itself, so the table must start on a later page, and the whole of that page must be in the
    // bytes read.
    QVERIFY(root > 1 && bytes.size() >= root * pageSize);
    // SQLite counts pages from 1, so page 5 with 4096 bytes a page starts at 4 * 4096 = 16384. As
    // many bytes go in as come out, and the rest of the file keeps its place.
    bytes.replace((root - 1) * pageSize, pageSize, QByteArray(pageSize, '\x5A'));
    // Reading everything left the position at the end. Without going back to 0 the copy would be
    // appended and the old page would stay intact.
    QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    // Closing writes out what is still buffered, before the store opens the file.
    file.close();

    DrawStore draws(folder.path());
    // Opening still succeeds: the damage is met when the bookings are read.
    QVERIFY(draws.open());
    BookingStore bookings(draws);
    const BankrollRecord before = totals;
    QCOMPARE(bookings.book(QDate(2026, 1, 3), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Failed);
    QCOMPARE(bookings.lastFailure().fault, StoreFault::Damaged);
    QVERIFY2(bookings.lastError().contains(QLatin1String("damaged")), qPrintable(bookings.lastError()));
    QCOMPARE(totals, before);
    // Found damaged by the bookings, the store writes nothing more, not even a draw.
    Draw d = drawOf(QDate(2026, 1, 3));
    // The draws have a table of their own, which was not broken. The insert is refused because
    // both stores work on one database, and the finding holds for all of it.
    QVERIFY(!draws.insert(d));
    QCOMPARE(draws.lastFault(), StoreFault::Damaged);
    QVERIFY(!bookings.takeBack(1, totals));
    QCOMPARE(bookings.lastFailure().fault, StoreFault::Damaged);
    QFile again(path);
    QVERIFY(again.open(QIODevice::ReadOnly));
    // Compared with the bytes as broken above: the refused booking, draw and take-back have
    // changed nothing in the file.
    QCOMPARE(again.readAll(), bytes);
}

// A caller that takes a failed read for an answer is stopped, in a release build too: a busy store is
// never read as no bookings.
void TestBookingStore::failedReadIsNoAnswer()
{
    // Reading a failed Fetched ends the process, so it is done in a child and the test itself can
    // go on to look at how it ended.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child's end is no failure of the test's own: neither its messages nor its crash handler.
        qInstallMessageHandler(nullptr);
        // With the default action, abort() ends the child by the signal itself, which is what the
        // parent looks for.
        std::signal(SIGABRT, SIG_DFL);
        // A failed read of the kind a busy store gives. The next line uses it as a list without
        // asking ok() and must not get as far as _exit.
        const Fetched<QList<Booking>> read(StoreError{StoreFault::Busy, QStringLiteral("in use")});
        ::_exit(read->isEmpty() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // Had the read gone through, the child would have exited with 0 or 1. Either is a normal end
    // and fails here, whatever the list was taken to hold.
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGABRT);
}

// Runs the tests with a core application and no window system, so they also work on a machine
// without a display.
QTEST_GUILESS_MAIN(TestBookingStore)
#include "tst_BookingStore.moc"
