// SPDX-License-Identifier: MIT
#include "data/BankrollBooking.h"
#include "data/BookingStore.h"
#include "data/Conversions.h"
#include "data/DrawSchema.h"
#include "data/DrawStore.h"
#include "support/AmountText.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A fixed booking time, so the stored bookedAt can be compared exactly.
const QDateTime Now(QDate(2026, 3, 14), QTime(20, 15));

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
    return booked.ok() ? std::optional<bool>(*booked) : std::nullopt;
}
// Typed as optionals because QCOMPARE wants the same type on both sides. A failed read is nullopt
// and equals neither of the two, so it cannot pass for "not booked".
const std::optional<bool> Booked = true;
const std::optional<bool> NotBooked = false;

// A draw database of its own in a temporary folder, with the bookings beside the draws.
struct Store
{
    // The order matters: the store opens in the folder and the bookings refer to the store.
    // Destruction runs backwards, so the database is closed before the folder is removed.
    QTemporaryDir folder;
    DrawStore draws{folder.path()};
    BookingStore bookings{draws};
};
} // namespace

// Covers booking and taking back through a real SQLite file: the arithmetic on the totals, the
// refusal of duplicates, rollback, unreadable tables and the upgrade of older files. The tests
// pass the totals in by reference and then check both them and the stored rows, since the two must
// change together or not at all.
class TestBookingStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
    void bookingsSurviveReopening();
    void closedStoreBooksNothing();
    void upgradeFromTheFirstLayoutKeepsTheDraws();
    void upgradeToTicketBookingsKeepsTheBookings();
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
    QTest::newRow("first booking") << "0" << "0" << qint64(120) << qint64(0) << qint64(120) << qint64(0)
                                   << qint64(-120);
    // In cents: Loss 1000 + 840 = 1840, Win 550 + 2690 = 3240, and Bal 3240 - 1840 = 1400.
    QTest::newRow("a system tip that won")
        << "10" << "5.5" << qint64(840) << qint64(2690) << qint64(1840) << qint64(3240) << qint64(1400);
    // The Bankroll window rounds what is typed; a finer amount the file holds stays as read.
    QTest::newRow("totals finer than a cent take no booking")
        << "0.005" << "1234.567" << qint64(120) << qint64(100) << qint64(-1) << qint64(-1) << qint64(-1);
}

// Tests the arithmetic alone, without a database, in three steps: centsOf() turns the totals into
// cents, book() adds cost and win, store() writes the result back.
void TestBookingStore::bankrollRounding()
{
    QFETCH(QString, loss);
    QFETCH(QString, win);
    QFETCH(qint64, cost);
    QFETCH(qint64, won);
    QFETCH(qint64, lossAfter);
    QFETCH(qint64, winAfter);
    QFETCH(qint64, balAfter);
    const QLocale c = QLocale::c();
    // Bal is left empty because store() fills it in from the other amounts.
    BankrollRecord totals{.Bal = {},
                          .Win = Conversions::StoredTextToAmount(win, c),
                          .Loss = Conversions::StoredTextToAmount(loss, c),
                          .Large = Money::Amount(0),
                          .Date = {}};
    const std::optional<BankrollCents> before = BankrollBooking::centsOf(totals);
    // The data rows mark "takes no booking" with -1, so a negative lossAfter means that centsOf()
    // must give no value. The test ends there for such a row, as there is nothing to book on.
    QCOMPARE(before.has_value(), lossAfter >= 0);
    if (!before)
        return;
    const std::optional<BankrollCents> after = BankrollBooking::book(*before, cost, won);
    QVERIFY(after);
    BankrollBooking::store(totals, *after);
    QCOMPARE(totals.Loss, Money::Amount(lossAfter));
    QCOMPARE(totals.Win, Money::Amount(winAfter));
    QCOMPARE(totals.Bal, Money::Amount(balAfter));
}

// Follows one booking through totals and database: Loss 3000 + 840 = 3840, Win 1000 + 2690 = 3690,
// Large from 500 up to 2690, and Bal 3690 - 3840 = -150.
void TestBookingStore::bookingAddsCostAndWin()
{
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    BankrollRecord totals{.Bal = Money::Amount(-2000), .Win = Money::Amount(1000), .Loss = Money::Amount(3000), .Large = Money::Amount(500), .Date = QStringLiteral("1/2/2026")};
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6 7"), 4, 840, 2690, Now, totals),
             BookingStore::Result::Booked);
    QCOMPARE(totals.Loss, Money::Amount(3840));
    QCOMPARE(totals.Win, Money::Amount(3690));
    QCOMPARE(totals.Large, Money::Amount(2690));
    QCOMPARE(totals.Bal, Money::Amount(*totals.balance()));
    // Booking leaves the date of the totals alone, even though a booking time is passed in.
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
    // The same tip for another draw date does not count as booked.
    QCOMPARE(answer(bookings.isBooked(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6 7"))), NotBooked);
}

void TestBookingStore::secondBookingRefused()
{
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    // Default totals count as zero, as the final Loss of 360 shows.
    BankrollRecord totals;
    const QString tip = QStringLiteral("3 7 19 22 31 40");
    QCOMPARE(bookings.book(QDate(2026, 3, 14), tip, 4, 120, 1100, Now, totals), BookingStore::Result::Booked);
    // Kept to prove that the refused second booking changes no amount.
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
    // Three bookings of 120 each; the refused one has added nothing.
    QCOMPARE(totals.Loss, Money::Amount(360));
}

// bookAll() returns the number of new bookings and reports the indexes of those it passed over. A
// duplicate is skipped and is not a failure, so the rest of the list still goes through.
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
    QList<int> already;
    QCOMPARE(store.bookings.bookAll(requests, Now, totals, &already), 2);
    // Index 0 was in the database beforehand. Index 3 repeats index 1 of the same call, so the
    // check must also see rows added earlier in the same transaction. The extra parentheses keep
    // the macro from splitting the list at its comma.
    QCOMPARE(already, (QList<int>{0, 3}));
    // 120 from the booking made beforehand and 240 from the two new ones.
    QCOMPARE(totals.Loss, Money::Amount(360));
    QCOMPARE(totals.Win, Money::Amount(1100));
    QCOMPARE(store.bookings.bookings()->size(), 3);
}

// One bad request in the list must undo the good ones before it, in the database and in the totals
// alike.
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
    // -1 means failure; it is kept apart from 0, which would mean that nothing new was booked.
    QCOMPARE(store.bookings.bookAll(requests, Now, totals), -1);
    QVERIFY(!store.bookings.lastError().isEmpty());
    // The first request alone would have raised Large from 500 to 9000, so a total changed too
    // early shows up here.
    QCOMPARE(totals, before);
    QVERIFY(store.bookings.bookings()->isEmpty());
}

// A read error must come back as an error, not as "not booked", because that answer would invite a
// second booking. Renaming the table makes the reads fail while the database stays open.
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
        // Runs on the store's own connection, found by name. The braces end the query before the
        // store goes on using that connection.
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE bookings RENAME TO bookings_gone")));
    }
    // One draw that is booked, one that is not, and the form that takes a ticket, a draw date and
    // a tip position: each has to report the error.
    for (const Fetched<bool>& booked :
         {store.bookings.isBooked(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6")),
          store.bookings.isBooked(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6")),
          store.bookings.isBooked(7, QDate(2026, 3, 14), 1)}) {
        QVERIFY(!booked.ok());
        QVERIFY2(booked.error().text.contains(QLatin1String("no such table")), qPrintable(booked.error().text));
    }
    // Without being able to read the bookings the store cannot rule out a duplicate, so it refuses
    // to book.
    QCOMPARE(store.bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Failed);
    QVERIFY2(store.bookings.lastError().contains(QLatin1String("no such table: bookings")),
             qPrintable(store.bookings.lastError()));
    QCOMPARE(totals, before);
}

// Goes up to the edge and past it with wins of 4999, 5000 and 5001 against a Large of 5000: less
// or equal leaves it, one cent more replaces it.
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
    // Bal is written as Win minus Loss, -1990, so that the comparison with the starting record at
    // the end can hold exactly.
    BankrollRecord totals{.Bal = Money::Amount(1010 - 3000), .Win = Money::Amount(1010), .Loss = Money::Amount(3000), .Large = Money::Amount(10000), .Date = {}};
    const BankrollRecord before = totals;
    bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 1100, Now, totals);
    bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals);
    // The list has the latest draw first, so last() is the booking of 14 March.
    const qint64 first = bookings.bookings()->last().id;
    QVERIFY(bookings.takeBack(first, totals));
    // 3000 + 120 + 120 - 120: the second booking stays in the totals, and its cost with it.
    QCOMPARE(totals.Loss, Money::Amount(3120));
    QCOMPARE(totals.Win, Money::Amount(1010));
    QCOMPARE(bookings.bookings()->size(), 1);
    QCOMPARE(bookings.bookings()->at(0).drawDate, QDate(2026, 3, 18));
    // Taken back, the draw and tip may be booked again.
    QCOMPARE(answer(bookings.isBooked(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"))), NotBooked);
    QVERIFY(bookings.takeBack(bookings.bookings()->at(0).id, totals));
    QCOMPARE(totals, before);
    // A booking taken back twice is not reversed twice.
    QVERIFY(!bookings.takeBack(first, totals));
    QCOMPARE(totals, before);
}

// The second booking did not raise Large when it was made, because 9000 already stood there. Once
// the 9000 is taken back, its 2000 becomes the largest, so restoring the value from before the
// first booking, 1000, would be wrong at that point.
void TestBookingStore::takeBackRestoresLargeItRaised()
{
    Store store;
    QVERIFY(store.draws.open());
    BookingStore& bookings = store.bookings;
    BankrollRecord totals{.Bal = Money::Amount(0), .Win = Money::Amount(0), .Loss = Money::Amount(0), .Large = Money::Amount(1000), .Date = {}};
    bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 9000, Now, totals);
    bookings.book(QDate(2026, 3, 18), QStringLiteral("1 2 3 4 5 6"), 4, 120, 2000, Now, totals);
    QCOMPARE(totals.Large, Money::Amount(9000));
    const QList<Booking> list = *bookings.bookings(); // latest first
    // The largest win taken back: Large falls to the larger of what it was and what was booked after.
    QVERIFY(bookings.takeBack(list[1].id, totals));
    QCOMPARE(totals.Large, Money::Amount(2000));
    // With no booking left, Large is back at its starting 1000.
    QVERIFY(bookings.takeBack(list[0].id, totals));
    QCOMPARE(totals.Large, Money::Amount(1000));
}

// Closes the first store by leaving its scope and opens a second one on the same folder, so what
// it finds has been read from the file.
void TestBookingStore::bookingsSurviveReopening()
{
    QTemporaryDir folder;
    BankrollRecord totals;
    {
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
    // The refusal of duplicates has to work from stored rows, not from anything remembered while
    // the program ran.
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("3 7 19 22 31 40"), 4, 120, 0, Now, totals),
             BookingStore::Result::AlreadyBooked);
    // The draw inserted before is still there beside the bookings.
    QCOMPARE(*draws.count(), 1);
}

void TestBookingStore::closedStoreBooksNothing()
{
    QTemporaryDir folder;
    // SQLite creates a missing file but not a missing folder, so opening fails.
    DrawStore draws(folder.path() + QStringLiteral("/missing"));
    QVERIFY(!draws.open());
    BookingStore bookings(draws);
    BankrollRecord totals;
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 120, 0, Now, totals),
             BookingStore::Result::Failed);
    QVERIFY(!bookings.lastError().isEmpty());
    // The failed booking must not have touched the totals.
    QCOMPARE(totals, BankrollRecord{});
    QVERIFY(!bookings.bookings().ok()); // no answer, never "none booked"
}

// Makes a current file, strips it down to what the first layout had and lets the store upgrade it
// on opening. The draw must survive, and a booking must then succeed, which shows that the
// bookings table is back.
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
        // SQLite keeps this number in the file; the store reads from it which upgrade steps are
        // still to be done. Left at the newest value, the dropped tables would stay missing.
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 1")));
        // The query is finished and the connection closed before removeDatabase() below; the
        // braces also end both objects, as Qt warns when a connection is removed while still in
        // use.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("layout-1"));
    DrawStore draws(folder.path());
    QVERIFY(draws.open());
    QCOMPARE(*draws.count(), 1);
    BookingStore bookings(draws);
    BankrollRecord totals;
    QCOMPARE(bookings.book(QDate(2026, 3, 14), QStringLiteral("3 7 19 22 31 40"), 4, 120, 0, Now, totals),
             BookingStore::Result::Booked);
}

// Builds a file at layout 4 with two bookings, upgrades it by opening, settles the pending booking
// and then books tickets, which the older layout could not tell apart.
void TestBookingStore::upgradeToTicketBookingsKeepsTheBookings()
{
    QTemporaryDir folder;
    {
        // A file as it was before tickets booked: the first four steps, a booking in the data file and
        // one still pending.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("layout-4"));
        db.setDatabaseName(folder.filePath(QStringLiteral("Tippora.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Runs the first four schema steps, indexes 0 to 3, which matches the user_version of 4
        // set below.
        for (int v = 0; v < 4; ++v)
            for (const QString& statement : DrawSchema::steps()[v])
                QVERIFY2(q.exec(statement), qPrintable(statement));
        // Booking 7 is finished and has no after-values. Booking 9 is pending and carries the
        // totals the data file should show once it is included: Win 2000, Loss 240, Large 2000.
        QVERIFY(q.exec(QStringLiteral(
            "INSERT INTO bookings (id, draw_date, tip, superzahl, cost_cents, win_cents, large_before, "
            "raised_large, booked_at, state, step, win_after, loss_after, large_after) VALUES "
            "(7, '2026-01-03', '3 7 19 22 31 40', 4, 120, 2000, 0, 1, '2026-01-04T10:00:00', 0, 1, NULL, "
            "NULL, "
            "NULL), (9, '2026-01-07', '3 7 19 22 31 40', 4, 120, 0, 0, 0, '2026-01-08T10:00:00', 1, 2, 2000, "
            "240, 2000)")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 4")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("layout-4"));
    DrawStore draws(folder.path());
    QVERIFY2(draws.open(), qPrintable(draws.lastError()));
    BookingStore bookings(draws);
    const QList<Booking> kept = *bookings.bookings();
    QCOMPARE(kept.size(), 2);
    // Latest draw first: 7 January comes before 3 January.
    QCOMPARE(kept[0].id, 9);
    QCOMPARE(kept[1].id, 7);
    QCOMPARE(kept[1].winCents, 2000);
    // A booking made before tickets existed gets ticket 0, the value that stands for none.
    QCOMPARE(kept[1].ticketId, 0);
    QCOMPARE(answer(bookings.isBooked(QDate(2026, 1, 3), QStringLiteral("3 7 19 22 31 40"))), Booked);
    // The pending one is still settled from the data file's totals.
    BankrollRecord totals;
    // The totals as a data file without booking 9 would hold them: Loss is 120, from booking 7
    // alone.
    totals.Win = Money::Amount(2000);
    totals.Loss = Money::Amount(120);
    totals.Large = Money::Amount(2000);
    // The empty function means that no data file is written. Loss goes from 120 to 240 because the
    // totals do not yet match the after-values of booking 9.
    QVERIFY2(bookings.settle(totals, {}), qPrintable(bookings.lastError()));
    QCOMPARE(totals.Loss, Money::Amount(240));

    // Two tickets of the same numbers book the same draw twice; the check page still once.
    const BookingRequest check{.drawDate = QDate(2026, 1, 10), .tip = QStringLiteral("3 7 19 22 31 40")};
    // Draw and tip are the same as in the check request; the ticket and the position on it make
    // this a separate booking.
    BookingRequest first = check;
    first.ticketId = 1;
    first.tipPosition = 1;
    BookingRequest second = first;
    second.ticketId = 2;
    QList<int> already;
    // Five requests give three bookings: without a ticket, on ticket 1 and on ticket 2. The last
    // two repeat indexes 0 and 1 and are reported as already booked.
    QCOMPARE(bookings.bookAll({check, first, second, check, first}, Now, totals, &already), 3);
    QCOMPARE(already, (QList<int>{3, 4}));
    QCOMPARE(answer(bookings.isBooked(2, QDate(2026, 1, 10), 1)), Booked);
    // Ticket 2 has a booking at position 1 but none at position 2, so the position is part of what
    // identifies a booking.
    QCOMPARE(answer(bookings.isBooked(2, QDate(2026, 1, 10), 2)), NotBooked);
}

QTEST_GUILESS_MAIN(TestBookingStore)
#include "tst_BookingStore.moc"
