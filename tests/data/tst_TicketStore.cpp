// SPDX-License-Identifier: MIT
#include "data/DrawSchema.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"

#include "support/DrawMaker.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Tests storing tickets and their tips in the same database as the draws. Most tests build a fresh
// Store, add one or both sample tickets and compare what is read back, counting the rows of
// ticket_tips directly to catch tips left behind. Refused calls are checked twice over: by the
// return value with its error text and, where something could have changed, by the stored data.
// The last tests cover a dropped table, a store that was never opened and a file with an older
// layout.
StoredTicket saturdays()
{
    // The id of 0 is only a placeholder, as add() returns the number given. The two tips make two
    // rows in ticket_tips, the first date is a Saturday to suit the days, and the null end date
    // belongs to a ticket of fixed length.
    return StoredTicket{.id = 0,
                        .tips = {"3 7 19 22 31 40", "1 2 3 4 5 6 7 8 9 10"},
                        .superzahl = 4,
                        .days = "sat",
                        .first = QDate(2026, 1, 3),
                        .weeks = 4,
                        .ended = {},
                        .stakeCents = 120};
}

StoredTicket openOnBothDays()
{
    // Zero weeks means an open ticket, which runs until end() gives it a date. The single tip
    // makes one row, so both samples together have three.
    return StoredTicket{.id = 0,
                        .tips = {"1 2 3 4 5 6"},
                        .superzahl = 0,
                        .days = "both",
                        .first = QDate(2025, 12, 31),
                        .weeks = 0,
                        .ended = {},
                        .stakeCents = 100};
}

// A draw database of its own in a temporary folder, with the tickets beside the draws.
struct Store
{
    // QVERIFY here returns from the constructor only: a failed open marks the test as failed, but
    // its body still runs.
    Store() { QVERIFY(draws.open()); }
    // Counts the tips of all tickets past the store's own methods. A failed query gives -1, so it
    // cannot pass for an empty table.
    int tipRows() const
    {
        QSqlQuery q(QSqlDatabase::database(draws.connectionName(), false));
        return q.exec(QStringLiteral("SELECT count(*) FROM ticket_tips")) && q.next() ? q.value(0).toInt()
                                                                                      : -1;
    }
    // The order matters: draws needs the folder's path and tickets needs draws. Destruction runs
    // in reverse, so the database is released before its folder is deleted.
    QTemporaryDir folder;
    DrawStore draws{folder.path()};
    TicketStore tickets{draws};
};
} // namespace

class TestTicketStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip();
    void survivesReopening();
    void updateReplacesTheTips();
    void endAnOpenTicket();
    void endRefused_data();
    void endRefused();
    void removeTakesTheTips();
    void refusedByTheTableStoresNothing_data();
    void refusedByTheTableStoresNothing();
    void tableGoneSaysWhich_data();
    void tableGoneSaysWhich();
    void closedStoreDoesNothing();
    void upgradeKeepsDrawsAndBookings();
};

void TestTicketStore::roundTrip()
{
    Store store;
    QCOMPARE(*store.tickets.tickets(), QList<StoredTicket>{});
    const qint64 first = store.tickets.add(saturdays());
    const qint64 second = store.tickets.add(openOnBothDays());
    QCOMPARE(store.tickets.lastError(), QString());
    QCOMPARE(first, qint64(1));
    QCOMPARE(second, qint64(2));
    StoredTicket a = saturdays();
    a.id = first;
    StoredTicket b = openOnBothDays();
    b.id = second;
    QCOMPARE(*store.tickets.tickets(), (QList<StoredTicket>{a, b}));
    // The star unwraps the answer of the query and leaves an optional, which is empty when there
    // is no ticket with that number, as for 3 below.
    QCOMPARE(*store.tickets.ticket(second), std::optional<StoredTicket>(b));
    QCOMPARE(*store.tickets.ticket(3), std::nullopt);
    QCOMPARE(store.tipRows(), 3);
}

void TestTicketStore::survivesReopening()
{
    QTemporaryDir folder;
    {
        DrawStore draws(folder.path());
        QVERIFY(draws.open());
        // The block ends the first store before the second opens the same file, so the ticket read
        // below can only come from disk.
        QVERIFY(TicketStore(draws).add(saturdays()) != 0);
    }
    DrawStore draws(folder.path());
    QVERIFY(draws.open());
    StoredTicket expected = saturdays();
    expected.id = 1;
    QCOMPARE(*TicketStore(draws).tickets(), QList<StoredTicket>{expected});
}

void TestTicketStore::updateReplacesTheTips()
{
    Store store;
    StoredTicket t = saturdays();
    t.id = store.tickets.add(t);
    // A second ticket shows that an update leaves the tips of others alone.
    store.tickets.add(openOnBothDays());
    t.tips = {"10 20 30 40 41 42 43"};
    t.days = "wed";
    t.first = QDate(2026, 1, 7);
    t.stakeCents = 150;
    QVERIFY2(store.tickets.update(t), qPrintable(store.tickets.lastError()));
    QCOMPARE(*store.tickets.ticket(t.id), std::optional<StoredTicket>(t));
    // One new tip in place of the two old ones, plus the other ticket's one. Had the old tips
    // stayed, there would be four.
    QCOMPARE(store.tipRows(), 2);
    StoredTicket missing = t;
    missing.id = 9;
    QVERIFY(!store.tickets.update(missing));
    QCOMPARE(store.tickets.lastError(), QStringLiteral("Ticket 9 is not stored."));
}

void TestTicketStore::endAnOpenTicket()
{
    Store store;
    const qint64 id = store.tickets.add(openOnBothDays());
    QVERIFY2(store.tickets.end(id, QDate(2026, 2, 7)), qPrintable(store.tickets.lastError()));
    // The first star unwraps the query's answer, the arrow the optional ticket inside it.
    QCOMPARE((*store.tickets.ticket(id))->ended, QDate(2026, 2, 7));
    QCOMPARE((*store.tickets.ticket(id))->tips, openOnBothDays().tips);
}

// The two refusals have different causes: ticket 1 exists but has a fixed length, while number 5
// was not given to any ticket.
void TestTicketStore::endRefused_data()
{
    QTest::addColumn<bool>("fixedLength");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a ticket of four weeks")
        << true << qint64(1) << "Ticket 1 runs for 4 weeks; only an open ticket is ended.";
    QTest::newRow("no such ticket") << false << qint64(5) << "Ticket 5 is not stored.";
}

void TestTicketStore::endRefused()
{
    QFETCH(bool, fixedLength);
    QFETCH(qint64, id);
    QFETCH(QString, reason);
    Store store;
    const StoredTicket t = fixedLength ? saturdays() : openOnBothDays();
    store.tickets.add(t);
    QVERIFY(!store.tickets.end(id, QDate(2026, 1, 10)));
    QCOMPARE(store.tickets.lastError(), reason);
    // In both rows ticket 1 is the only one stored, and the refused call must not have set its end
    // date.
    QCOMPARE((*store.tickets.ticket(1))->ended, QDate());
}

void TestTicketStore::removeTakesTheTips()
{
    Store store;
    const qint64 a = store.tickets.add(saturdays());
    const qint64 b = store.tickets.add(openOnBothDays());
    QVERIFY(store.tickets.remove(a));
    QCOMPARE(store.tickets.tickets()->size(), 1);
    QCOMPARE(store.tickets.tickets()->first().id, b);
    // Of three tip rows the two of the removed ticket are gone and the other ticket's one remains.
    QCOMPARE(store.tipRows(), 1);
    QVERIFY(!store.tickets.remove(a));
    QCOMPARE(store.tickets.lastError(), QStringLiteral("Ticket 1 is not stored."));
    // A number is never given twice, not even after a removal.
    QCOMPARE(store.tickets.add(saturdays()), qint64(3));
}

void TestTicketStore::refusedByTheTableStoresNothing_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("days unknown") << "days";
    QTest::newRow("Superzahl ten") << "superzahl";
    QTest::newRow("fifty-three weeks") << "weeks";
    QTest::newRow("an end on a ticket of four weeks") << "ended";
    QTest::newRow("a thirteenth tip") << "tips";
    QTest::newRow("a tip far too short") << "short";
}

// Starts from a ticket the table accepts and spoils one field, so the failed constraint can only
// come from that field.
void TestTicketStore::refusedByTheTableStoresNothing()
{
    QFETCH(QString, field);
    Store store;
    StoredTicket t = saturdays();
    if (field == QLatin1String("days"))
        t.days = "mon";
    else if (field == QLatin1String("superzahl"))
        t.superzahl = 10;
    else if (field == QLatin1String("weeks"))
        t.weeks = 53;
    else if (field == QLatin1String("ended"))
        t.ended = QDate(2026, 1, 10);
    else if (field == QLatin1String("tips"))
        t.tips = QStringList(13, QStringLiteral("1 2 3 4 5 6"));
    else
        t.tips << QStringLiteral("1 2");
    // Zero is the sign of failure, as stored tickets are numbered from 1. In the row with the
    // short tip, the two good tips come before the bad one, so an add that did not undo its work
    // could leave rows behind.
    QCOMPARE(store.tickets.add(t), qint64(0));
    QVERIFY(store.tickets.lastError().contains(QLatin1String("CHECK constraint failed")));
    // The ticket's row goes back with its tips.
    QCOMPARE(*store.tickets.tickets(), QList<StoredTicket>{});
    QCOMPARE(store.tipRows(), 0);
}

void TestTicketStore::tableGoneSaysWhich_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("add") << "add";
    QTest::newRow("update") << "update";
    QTest::newRow("list") << "list";
}

void TestTicketStore::tableGoneSaysWhich()
{
    QFETCH(QString, action);
    Store store;
    StoredTicket t = saturdays();
    t.id = store.tickets.add(t);
    // The ticket must be stored first, or the update could be refused for its unknown number
    // instead of the lost table.
    QVERIFY(t.id > 0);
    // Another tool drops the tips' table behind the store's back: each use names it.
    QVERIFY(QSqlQuery(QSqlDatabase::database(store.draws.connectionName(), false))
                .exec(QStringLiteral("DROP TABLE ticket_tips")));
    if (action == QLatin1String("add"))
        QCOMPARE(store.tickets.add(t), qint64(0));
    else if (action == QLatin1String("update"))
        QVERIFY(!store.tickets.update(t));
    else
        QVERIFY(!store.tickets.tickets().ok()); // no answer, never "no tickets"
    QVERIFY2(store.tickets.lastError().contains(QLatin1String("no such table: ticket_tips")),
             qPrintable(store.tickets.lastError()));
}

void TestTicketStore::closedStoreDoesNothing()
{
    QTemporaryDir folder;
    DrawStore draws(folder.path());
    // The draw store is deliberately not opened, so each call below has to notice that by itself.
    TicketStore tickets(draws);
    QCOMPARE(tickets.add(saturdays()), qint64(0));
    QCOMPARE(tickets.lastError(), QStringLiteral("The draw database is not open."));
    QVERIFY(!tickets.tickets().ok());
    QVERIFY(!tickets.end(1, QDate(2026, 1, 10)));
    QVERIFY(!tickets.remove(1));
    // The refused calls must not create the database file as a side effect.
    QVERIFY(!QFile::exists(draws.path()));
}

// Makes a file in the current layout, takes it back to layout 3 by hand and opens it again. The
// upgrade has to add the ticket tables without losing the draw or the booking.
void TestTicketStore::upgradeKeepsDrawsAndBookings()
{
    QTemporaryDir folder;
    {
        DrawStore draws(folder.path());
        QVERIFY(draws.open());
        QVERIFY(draws.insert(makeDraw(QDate(2026, 1, 3), {3, 7, 19, 22, 31, 40}, 4)));
    }
    {
        // A file from before the tickets (layout 3): draws and a booking.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("before"));
        db.setDatabaseName(folder.filePath(QStringLiteral("Tippora.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("DROP TABLE ticket_tips")));
        QVERIFY(q.exec(QStringLiteral("DROP TABLE tickets")));
        QVERIFY(
            q.exec(QStringLiteral("INSERT INTO bookings (draw_date, tip, superzahl, cost_cents, win_cents, "
                                  "large_before, raised_large, booked_at) VALUES ('2026-01-03', "
                                  "'3 7 19 22 31 40', 4, 120, 0, 0, 0, '2026-01-04T10:00:00')")));
        // The version number has to go back along with the tables, as it is what marks the file as
        // having the older layout.
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 3")));
        q.finish();
        db.close();
    }
    // Qt wants no query or database object in use when a connection is removed, so this comes
    // after the block in which q and db live.
    QSqlDatabase::removeDatabase(QStringLiteral("before"));
    DrawStore draws(folder.path());
    QVERIFY2(draws.open(), qPrintable(draws.lastError()));
    QCOMPARE(*draws.count(), 1);
    QSqlQuery q(QSqlDatabase::database(draws.connectionName(), false));
    QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM bookings")) && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    TicketStore tickets(draws);
    // Shows that the upgrade made working ticket tables again: the first ticket added gets number
    // 1.
    QCOMPARE(tickets.add(saturdays()), qint64(1));
}

QTEST_GUILESS_MAIN(TestTicketStore)
#include "tst_TicketStore.moc"
