// SPDX-License-Identifier: MIT
#include "data/DrawSchema.h"
#include "data/DrawStore.h"
#include "data/SqliteLibrary.h"

#include "support/DrawMaker.h"
#include "support/FileMode.h"
#include "support/StoreLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <dlfcn.h>
#include <stdexcept>

namespace {
// A file that cannot be opened gives empty bytes, the same as an empty file, so a test comparing
// before and after should know that the file has content.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. A failed check in here leaves only this helper: QtTest records the
// failure, but the calling test runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs SQL on a file directly, as another program would.
QVariant sqlOn(const QString& path, const QString& statement)
{
    // Stays invalid when the file does not open, the statement fails or it yields no row;
    // otherwise it becomes the first column of the first row. Tests use this to see whether an
    // INSERT with RETURNING was accepted.
    QVariant value;
    {
        // The connection and its query live in this inner block because Qt wants no object to use
        // a connection any more when removeDatabase is called. Opening a path that does not exist
        // lets SQLite create the file, which some tests rely on.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(statement) && q.next())
                value = q.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    return value;
}

// The three draws are in rising order of date. Since the store lists the newest first, expected
// lists name them the other way round: Third, Second, First.
const Draw First = makeDraw(QDate(2025, 1, 4), {3, 11, 17, 28, 40, 49}, 5);
const Draw Second = makeDraw(QDate(2025, 1, 8), {7, 9, 22, 31, 36, 44}, 0);
const Draw Third = makeDraw(QDate(2025, 1, 11), {1, 2, 3, 4, 5, 6}, 7);

// A unit store waits this long for another Tippora (the program waits DrawStore::BusyTimeoutMs).
constexpr int ShortWaitMs = 600;

// Works on its own copy, so the shared draws stay as they are and calls can be nested to set
// several classes. The index is one below the class: 0 is class I, 8 is class IX.
Draw withQuote(Draw d, int klass, qint64 quote) // in cents
{
    d.quotes[klass] = quote;
    return d;
}

// An import file's draws as the reader gives them, one line each.
DrawImport importOf(const QList<Draw>& draws)
{
    DrawImport out;
    for (qsizetype i = 0; i < draws.size(); ++i)
        out.lines.append({int(i) + 2, draws[i], {}});
    return out;
}

// Reads through a store of its own, so it sees what has been committed to the file and not what
// another store still has pending. A store that cannot be opened or read gives an empty list as
// well.
QList<Draw> storedIn(const QString& folder)
{
    DrawStore store(folder);
    if (!store.open())
        return {};
    Fetched<QList<Draw>> draws = store.draws();
    return draws.ok() ? draws.take() : QList<Draw>();
}

// Runs one kind of work on the store; nullopt when it worked, else why it did not.
std::optional<StoreError> attempt(DrawStore& store, const QString& operation)
{
    // A read carries its own error inside the Fetched it returns.
    const auto read = [&](const auto& fetched) {
        return fetched.ok() ? std::nullopt : std::optional<StoreError>(fetched.error());
    };
    // A write returns only yes or no, so the reason is taken from the store right after the call,
    // before other work on it can replace it.
    const auto wrote = [&](bool ok) {
        return ok ? std::nullopt : std::optional<StoreError>(store.lastFailure());
    };
    if (operation == QLatin1String("open"))
        return wrote(store.open());
    if (operation == QLatin1String("draws"))
        return read(store.draws());
    if (operation == QLatin1String("draws of a period"))
        return read(store.draws(QDate(2025, 1, 1), QDate(2025, 1, 31)));
    if (operation == QLatin1String("latest"))
        return read(store.latest(3));
    if (operation == QLatin1String("draw"))
        return read(store.draw(First.date));
    if (operation == QLatin1String("count"))
        return read(store.count());
    // Insert, update and import assume a store that holds First and not Second, which is how the
    // busy test sets it up.
    if (operation == QLatin1String("insert"))
        return wrote(store.insert(Second));
    if (operation == QLatin1String("update"))
        return wrote(store.update(First.date, withQuote(First, 0, 500)));
    // One draw is new and the other adds a class II quote to a stored one, so the import has both
    // to insert and to update. Any outcome other than Stored counts as failed.
    if (operation == QLatin1String("import"))
        return wrote(store.importDraws(importOf({Second, withQuote(First, 1, 700)})).outcome ==
                     DrawImportResult::Outcome::Stored);
    // A misspelt name in a data table ends the test program here instead of passing as work done.
    qFatal("no operation %s", qPrintable(operation));
}
} // namespace

class TestDrawStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: it needs a process where no store has been opened yet.
    void sqliteComesWithTheFirstStore();
    void nothingHappensBeforeOpen();
    void upgradeToCentsKeepsTheAmounts();
    void transactionRolledBackOnEveryWayOut_data();
    void transactionRolledBackOnEveryWayOut();
    void drawReadBackFieldByField();
    void listsNewestFirstAndByPeriod();
    void visitsOldestFirstOneAtATime();
    void changesSurviveANewStore();
    void updateAndRemove();
    void refusals_data();
    void refusals();
    void transactionRollsBackEveryChange();
    void damagedFileReportedAndKept_data();
    void damagedFileReportedAndKept();
    void newerLayoutRefusedAndKept();
    void upgradeFromEmptySchema();
    void drawWithoutSuperzahlReadBack();
    void upgradeKeepsDrawsBookingsAndTickets();
    void twoStoresAtOnce();
    void busyStoreWaitsThenSaysInUse_data();
    void busyStoreWaitsThenSaysInUse();
    void busyStoreWaitsTheFullTimeout();
    void missingDrawsTableIsDamage_data();
    void missingDrawsTableIsDamage();
    void theStoreIsTheUsersAlone_data();
    void theStoreIsTheUsersAlone();
    void twoImportsAtOnce_data();
    void twoImportsAtOnce();
    void importAddsOnlyTheQuotesTheFileBrings();
};

// A start does not load SQLite: the store's direct calls use the copy Qt SQL's driver loads with the
// first connection.
void TestDrawStore::sqliteComesWithTheFirstStore()
{
    QVERIFY(!SqliteLibrary::loaded());
    QTemporaryDir folder;
    DrawStore store(folder.path());
    // Constructing a store must not load the library either; only open may.
    QVERIFY(!SqliteLibrary::loaded());
    QVERIFY2(store.open(), qPrintable(store.lastError()));
    const SqliteLibrary* sqlite = SqliteLibrary::loaded();
    QVERIFY(sqlite);
    // dladdr names the shared object that holds an address. Asked about the step function in use,
    // it must name libsqlite3, so a copy of SQLite built into the driver plugin or the program
    // would fail here.
    Dl_info from{};
    QVERIFY(dladdr(reinterpret_cast<void*>(sqlite->step), &from) != 0);
    QVERIFY2(QByteArray(from.dli_fname).contains("libsqlite3"), from.dli_fname);
    QVERIFY(store.insert(First));
    const auto read = store.draws();
    QVERIFY(read.ok());
    QCOMPARE((*read).size(), 1);
}

// Reads and writes on a store that was not opened are refused, and no file comes into being
// through them.
void TestDrawStore::nothingHappensBeforeOpen()
{
    QTemporaryDir folder;
    {
        DrawStore store(folder.path());
        QVERIFY(!store.isOpen());
        QVERIFY(!store.draws().ok());
        QVERIFY(!store.insert(First));
    }
    // Looked at after the store is gone, so its destructor is covered as well as the refused
    // calls.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

void TestDrawStore::drawReadBackFieldByField()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY2(store.open(), qPrintable(store.lastError()));
    QCOMPARE(store.path(), folder.path() + QStringLiteral("/Tippora.db"));

    Draw d;
    d.date = QDate(2024, 12, 28);
    d.numbers = {49, 1, 17, 33, 2, 48}; // as drawn, not sorted
    d.superzahl = 9;
    // Amounts are in cents: this one is 12345678.90. Classes without a quote are left unset on
    // purpose.
    d.quotes[0] = 1234567890;
    d.quotes[2] = 1000050;
    d.quotes[8] = 600;
    QVERIFY2(store.insert(d), qPrintable(store.lastError()));

    // The star opens the Fetched, and the optional inside tells whether the date is stored. A date
    // without a draw is therefore a read that worked and found nothing, as 29 December shows
    // below.
    const std::optional<Draw> back = *store.draw(QDate(2024, 12, 28));
    QVERIFY(back);
    QCOMPARE(back->date, QDate(2024, 12, 28));
    // The store gives the numbers back in ascending order: 49 1 17 33 2 48 went in, 1 2 17 33 48
    // 49 comes out.
    const std::array<int, 6> ascending{1, 2, 17, 33, 48, 49};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(back->numbers[i], ascending[i]);
    QCOMPARE(back->superzahl, 9);
    // A class without a quote must come back unset and not as 0, which is an amount of its own.
    const std::array<std::optional<qint64>, 9> quotes{1234567890,   std::nullopt, 1000050,
                                                      std::nullopt, std::nullopt, std::nullopt,
                                                      std::nullopt, std::nullopt, 600};
    for (int c = 0; c < 9; ++c)
        QCOMPARE(back->quotes[c], quotes[c]);
    QVERIFY(!*store.draw(QDate(2024, 12, 29)));
    QCOMPARE(*store.count(), 1);
}

void TestDrawStore::listsNewestFirstAndByPeriod()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    // The sixth number runs from 6 to 10, so it never repeats one of the first five, and the day
    // serves as a valid Superzahl from 1 to 5.
    for (int day = 1; day <= 5; ++day)
        QVERIFY(store.insert(makeDraw(QDate(2025, 3, day), {1, 2, 3, 4, 5, 5 + day}, day)));
    const auto dates = [](const QList<Draw>& list) {
        QList<int> out;
        for (const Draw& d : list)
            out << d.date.day();
        return out;
    };
    QCOMPARE(dates(*store.draws()), QList<int>({5, 4, 3, 2, 1}));
    // Both ends of a period belong to it.
    QCOMPARE(dates(*store.draws(QDate(2025, 3, 2), QDate(2025, 3, 4))), QList<int>({4, 3, 2}));
    // An invalid date leaves that end of the period open.
    QCOMPARE(dates(*store.draws(QDate(2025, 3, 4), QDate())), QList<int>({5, 4}));
    QCOMPARE(dates(*store.latest(2)), QList<int>({5, 4}));
}

void TestDrawStore::visitsOldestFirstOneAtATime()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    // Collects the days in the order they are visited. A failed visit gives the single value -1,
    // which no day of a month can be, so it cannot be mistaken for an empty period.
    const auto visited = [&](QDate from, QDate to, int stopAfter) {
        QList<int> out;
        const bool ok = store.forEach(from, to, [&](const Draw& d) {
            out << d.date.day();
            // The visitor's answer says whether to go on. With a limit of 2 it is true after the
            // first draw and false after the second; a limit of 10 is never reached by five draws.
            return out.size() < stopAfter;
        });
        return ok ? out : QList<int>{-1};
    };
    // Before open the visit has to fail and say why, not report an empty store.
    QCOMPARE(visited({}, {}, 10), QList<int>{-1});
    QCOMPARE(store.lastError(), QStringLiteral("The draw database is not open."));
    QVERIFY(store.open());
    // Inserted from day 5 down to day 1, so a visit in order of insertion would not pass for one
    // in order of date.
    for (int day = 5; day >= 1; --day)
        QVERIFY(store.insert(makeDraw(QDate(2025, 3, day), {1, 2, 3, 4, 5, 5 + day}, day)));
    QCOMPARE(visited({}, {}, 10), QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(visited(QDate(2025, 3, 2), QDate(2025, 3, 4), 10), QList<int>({2, 3, 4}));
    QCOMPARE(visited(QDate(2025, 3, 4), {}, 10), QList<int>({4, 5}));
    QCOMPARE(visited({}, QDate(2025, 3, 2), 10), QList<int>({1, 2}));
    // Stopping is no failure.
    QCOMPARE(visited({}, {}, 2), QList<int>({1, 2}));
}

void TestDrawStore::changesSurviveANewStore()
{
    QTemporaryDir folder;
    {
        DrawStore store(folder.path());
        QVERIFY(store.open());
        QVERIFY(store.insert(First));
        QVERIFY(store.insert(Second));
    }
    DrawStore again(folder.path());
    QVERIFY(again.open());
    // The first store was closed by the end of its block, so these draws can only have come from
    // the file.
    QCOMPARE(*again.draws(), QList<Draw>({Second, First}));
    // Asked over a connection apart from the store's, which shows that the layout number is in the
    // file itself.
    QCOMPARE(sqlOn(again.path(), QStringLiteral("PRAGMA user_version")).toInt(),
             DrawSchema::currentVersion());
}

void TestDrawStore::updateAndRemove()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QVERIFY(store.insert(First));
    QVERIFY(store.insert(Second));

    // The correction changes the date too. The update finds the draw by its old date, so
    // afterwards the old date must be empty and the new one must hold the whole draw.
    Draw corrected = First;
    corrected.date = QDate(2025, 1, 5);
    corrected.numbers = {4, 11, 17, 28, 40, 49};
    corrected.quotes[3] = 432110;
    QVERIFY2(store.update(First.date, corrected), qPrintable(store.lastError()));
    QVERIFY(!*store.draw(First.date));
    QCOMPARE(*store.draw(corrected.date), corrected);

    // Moving onto a stored date, or changing a date not stored, changes nothing.
    Draw onto = corrected;
    // Second already has this date, and a date can hold one draw only.
    onto.date = Second.date;
    QVERIFY(!store.update(corrected.date, onto));
    QVERIFY(!store.update(QDate(2020, 1, 1), corrected));
    QCOMPARE(*store.draws(), QList<Draw>({Second, corrected}));

    QVERIFY(store.remove(Second.date));
    // Removing a date that is no longer stored is reported as a failure, not passed over.
    QVERIFY(!store.remove(Second.date));
    QCOMPARE(*store.draws(), QList<Draw>({corrected}));
}

// Each row breaks one rule, and the reason must match word for word because the test compares the
// whole text.
void TestDrawStore::refusals_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("reason");
    QTest::newRow("number 0") << makeDraw(QDate(2025, 2, 1), {0, 2, 3, 4, 5, 6}, 1)
                              << QStringLiteral("number 0 is outside 1 to 49");
    QTest::newRow("number 50") << makeDraw(QDate(2025, 2, 1), {1, 2, 3, 4, 5, 50}, 1)
                               << QStringLiteral("number 50 is outside 1 to 49");
    // The two sevens are apart, at the first and the fourth place, so comparing neighbours as
    // drawn would miss them.
    QTest::newRow("a repeat") << makeDraw(QDate(2025, 2, 1), {7, 2, 3, 7, 5, 6}, 1)
                              << QStringLiteral("number 7 is there twice");
    QTest::newRow("Superzahl 10") << makeDraw(QDate(2025, 2, 1), {1, 2, 3, 4, 5, 6}, 10)
                                  << QStringLiteral("Superzahl 10 is outside 0 to 9");
    // A missing Superzahl is an unset optional; -1 is not another way to write it.
    QTest::newRow("Superzahl -1") << makeDraw(QDate(2025, 2, 1), {1, 2, 3, 4, 5, 6}, -1)
                                  << QStringLiteral("Superzahl -1 is outside 0 to 9");
    QTest::newRow("no date") << makeDraw(QDate(), {1, 2, 3, 4, 5, 6}, 1)
                             << QStringLiteral("the date is not a valid date");
    Draw negativeQuote = makeDraw(QDate(2025, 2, 1), {1, 2, 3, 4, 5, 6}, 1);
    // Index 4 is class V, the name the message has to use.
    negativeQuote.quotes[4] = -300;
    QTest::newRow("negative quote") << negativeQuote
                                    << QStringLiteral("the quote of class V is not an amount");
    // A valid draw in itself, with other numbers than First. Only its date, already taken, makes
    // the store refuse it.
    Draw stored = First;
    stored.numbers = {1, 2, 3, 4, 5, 6};
    QTest::newRow("date already stored")
        << stored << QStringLiteral("A draw of 2025-01-04 is already stored.");
}

void TestDrawStore::refusals()
{
    QFETCH(Draw, draw);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QVERIFY(store.insert(First));
    QVERIFY(!store.insert(draw));
    QCOMPARE(store.lastError(), reason);
    // Changing the stored draw into the refused one is refused alike (a draw may keep its own date).
    if (draw.date != First.date)
        QVERIFY(!store.update(First.date, draw));
    // First must be whole after both the refused insert and the refused update, with nothing added
    // next to it.
    QCOMPARE(*store.draws(), QList<Draw>({First}));
}

void TestDrawStore::transactionRollsBackEveryChange()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QVERIFY(store.insert(First));
    // Both changes succeed and only the final false asks for the rollback. The inserted draw must
    // vanish and the removed one come back, so the undoing is tested in both directions.
    QVERIFY(!store.transaction([&] { return store.insert(Second) && store.remove(First.date) && false; }));
    QCOMPARE(*store.draws(), QList<Draw>({First}));
    // The same two changes, this time answered with true, are both kept.
    QVERIFY(store.transaction([&] { return store.insert(Second) && store.remove(First.date); }));
    QCOMPARE(*store.draws(), QList<Draw>({Second}));
}

void TestDrawStore::damagedFileReportedAndKept_data()
{
    QTest::addColumn<QString>("kind");
    // Opening reads only the first page: a broken page further in is found where it is read.
    QTest::addColumn<bool>("atOpen");
    QTest::newRow("noise") << QStringLiteral("noise") << true;
    QTest::newRow("a text file by that name") << QStringLiteral("text") << true;
    QTest::newRow("a database with a broken page") << QStringLiteral("broken page") << false;
    // Found at opening although the first page is sound: that page records how many pages the
    // database has, and SQLite sees that the file is shorter.
    QTest::newRow("a database cut short") << QStringLiteral("cut short") << true;
}

void TestDrawStore::damagedFileReportedAndKept()
{
    QFETCH(QString, kind);
    QFETCH(bool, atOpen);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Tippora.db");
    if (kind == QLatin1String("noise")) {
        // A fixed formula gives the same bytes on each run. The first is 13, while an SQLite file
        // begins with the letter S, so the header is already wrong.
        QByteArray noise(40000, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        writeBytes(path, noise);
    } else if (kind == QLatin1String("text")) {
        writeBytes(path, "Datum;Zahl 1;Zahl 2\r\n04.01.2025;3;11\r\n");
    } else {
        {
            DrawStore store(folder.path());
            QVERIFY(store.open());
            // One transaction around all 2000 draws means one commit instead of 2000. The draws
            // stay valid throughout: each has its own day, the sixth number runs from 6 to 45 and
            // the Superzahl from 0 to 9.
            QVERIFY(store.transaction([&] {
                for (int i = 0; i < 2000; ++i) {
                    if (!store.insert(
                            makeDraw(QDate(2000, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6 + i % 40}, i % 10)))
                        return false;
                }
                return true;
            }));
        }
        QByteArray bytes = bytesOf(path);
        // More than eight pages of 4096 bytes, so the middle of the file, where the damage goes,
        // lies well behind the first page.
        QVERIFY(bytes.size() > 8 * 4096);
        // Dividing and multiplying by 4096 rounds the middle down to the start of a page, so
        // exactly one page is overwritten. In a file of 102400 bytes the middle is 51200, which
        // gives 12 whole pages and an offset of 49152.
        if (kind == QLatin1String("broken page"))
            bytes.replace(bytes.size() / 2 / 4096 * 4096, 4096, QByteArray(4096, '\x5A'));
        else
            bytes.truncate(bytes.size() / 2);
        writeBytes(path, bytes);
    }
    // Taken after the damage was done: it is the damaged file that the store has to leave as it
    // is.
    const QByteArray before = bytesOf(path);

    DrawStore store(folder.path());
    // The message must name the file by its full path, and the fault must be Damaged so that
    // callers can tell it from a busy store.
    const auto saysDamaged = [&] {
        QVERIFY2(store.lastError().contains(path), qPrintable(store.lastError()));
        QVERIFY2(store.lastError().contains(QLatin1String("damaged")), qPrintable(store.lastError()));
        QCOMPARE(store.lastFault(), StoreFault::Damaged);
    };
    if (atOpen) {
        QVERIFY(!store.open());
        saysDamaged();
        QVERIFY(!store.open()); // tried again: the same answer, and the file still untouched
    } else {
        QVERIFY(store.open());
        // The check reads beyond the first page and so meets the broken one. The read after it
        // must give the same answer.
        QVERIFY(!store.quickCheck());
        saysDamaged();
        QVERIFY(!store.draws().ok());
        saysDamaged();
    }
    // However the damage was found, the store now refuses both reading and writing.
    QVERIFY(!store.draws().ok());
    QVERIFY(!store.insert(First));
    QCOMPARE(bytesOf(path), before);
    // Neither a journal nor a copy may be left beside the damaged file.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("Tippora.db")}));
}

void TestDrawStore::newerLayoutRefusedAndKept()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Tippora.db");
    // Creates the file as well, since writing the number makes SQLite store its first page. 99
    // stands for a layout above the current one.
    sqlOn(path, QStringLiteral("PRAGMA user_version = 99"));
    const QByteArray before = bytesOf(path);
    // Makes sure there is a file to protect; otherwise two empty results would compare as equal
    // further down.
    QVERIFY(!before.isEmpty());
    DrawStore store(folder.path());
    QVERIFY(!store.open());
    QVERIFY2(store.lastError().contains(QLatin1String("newer version")), qPrintable(store.lastError()));
    QCOMPARE(bytesOf(path), before);
}

void TestDrawStore::upgradeFromEmptySchema()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Tippora.db");
    // A database file with no tables at layout 0, as an empty file or another tool leaves it.
    sqlOn(path, QStringLiteral("PRAGMA page_size = 4096"));
    sqlOn(path, QStringLiteral("VACUUM"));
    // Layout 0 and no tables are confirmed first, so what is found after open was made by the
    // upgrade steps.
    QCOMPARE(sqlOn(path, QStringLiteral("PRAGMA user_version")).toInt(), 0);
    QCOMPARE(sqlOn(path, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt(), 0);
    {
        DrawStore store(folder.path());
        QVERIFY2(store.open(), qPrintable(store.lastError()));
        QVERIFY(store.insert(First));
    }
    QCOMPARE(sqlOn(path, QStringLiteral("PRAGMA user_version")).toInt(), DrawSchema::currentVersion());
    // The sixth column holds the highest number, 49 for First, and is read here without the
    // store's own code.
    QCOMPARE(sqlOn(path, QStringLiteral("SELECT n6 FROM draws WHERE date = '2025-01-04'")).toInt(), 49);

    // A zero-byte file is an empty database too.
    QTemporaryDir other;
    // Opening must treat this file as new and not as damaged, unlike the text file in the damage
    // test.
    writeBytes(other.path() + QStringLiteral("/Tippora.db"), QByteArray());
    DrawStore store(other.path());
    QVERIFY2(store.open(), qPrintable(store.lastError()));
    QVERIFY(store.insert(Second));
}

void TestDrawStore::drawWithoutSuperzahlReadBack()
{
    QTemporaryDir folder;
    const Draw early = makeDraw(QDate(1955, 10, 9), {3, 12, 13, 16, 23, 41}, std::nullopt);
    {
        DrawStore store(folder.path());
        QVERIFY2(store.open(), qPrintable(store.lastError()));
        QVERIFY2(store.insert(early), qPrintable(store.lastError()));
        QVERIFY(store.insert(First));
    }
    const QString path = folder.path() + QStringLiteral("/Tippora.db");
    // The column must hold NULL. A 0 would be wrong, because 0 is a Superzahl that can be drawn.
    QCOMPARE(
        sqlOn(path, QStringLiteral("SELECT superzahl IS NULL FROM draws WHERE date = '1955-10-09'")).toInt(),
        1);
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QCOMPARE(*store.draws(), QList<Draw>({First, early}));
    QCOMPARE((*store.draw(early.date))->superzahl, std::nullopt);
    // A Superzahl given later, and taken away again.
    QVERIFY(store.update(early.date, makeDraw(early.date, early.numbers, 4)));
    QCOMPARE((*store.draw(early.date))->superzahl, std::optional<int>(4));
    // The opposite change: First had a 5, and the update must clear it instead of keeping the old
    // value.
    QVERIFY(store.update(First.date, makeDraw(First.date, First.numbers, std::nullopt)));
    QCOMPARE((*store.draw(First.date))->superzahl, std::nullopt);
}

void TestDrawStore::upgradeKeepsDrawsBookingsAndTickets()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Tippora.db");
    {
        // A file of the layout before draws could lack the Superzahl (4), with a draw, a booking, a
        // ticket and its tip, as the last release wrote it.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("before"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Step v leads from layout v to v + 1, so steps 0 to 3 build layout 4. The program's own
        // steps are used, which means that changing an old step changes this starting file too.
        for (int v = 0; v < 4; ++v)
            for (const QString& statement : DrawSchema::steps()[v])
                QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
        // The values go by position: the date, six numbers, the Superzahl, then nine quotes. Only
        // the second and the ninth quote are set, to 12345.6 and 6.
        QVERIFY(q.exec(QStringLiteral("INSERT INTO draws VALUES ('2025-01-04', 3, 11, 17, 28, 40, 49, 5, "
                                      "NULL, 12345.6, NULL, NULL, NULL, NULL, NULL, NULL, 6)")));
        QVERIFY(
            q.exec(QStringLiteral("INSERT INTO bookings (draw_date, tip, superzahl, cost_cents, win_cents, "
                                  "large_before, raised_large, booked_at, state, step) VALUES "
                                  "('2025-01-04', '3 11 17 28 40 49', 5, 120, 600, 0, 1, "
                                  "'2025-01-05T10:00:00', 1, 1)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO tickets (id, superzahl, days, first_date, weeks, "
                                      "stake_cents) VALUES (1, 5, 'sat', '2025-01-04', 4, 120)")));
        QVERIFY(q.exec(QStringLiteral("INSERT INTO ticket_tips VALUES (1, 1, '3 11 17 28 40 49')")));
        // The steps are run here by hand, so the layout number has to be set by hand as well.
        // Without it the store would take the file for layout 0 and begin with the first step.
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 4")));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("before"));
    {
        DrawStore store(folder.path());
        QVERIFY2(store.open(), qPrintable(store.lastError()));
        // Amounts in this layout are not yet cents, so 12345.6 must come back as 1234560 and 6 as
        // 600. The other seven classes stay unset.
        Draw kept = First;
        kept.quotes[1] = 1234560;
        kept.quotes[8] = 600;
        QCOMPARE(*store.draws(), QList<Draw>{kept});
        // The upgraded table takes a draw without a Superzahl.
        const Draw early = makeDraw(QDate(1985, 1, 5), Second.numbers, std::nullopt);
        QVERIFY2(store.insert(early), qPrintable(store.lastError()));
        QCOMPARE(*store.draw(early.date), std::optional<Draw>(early));
    }
    QCOMPARE(sqlOn(path, QStringLiteral("PRAGMA user_version")).toInt(), DrawSchema::currentVersion());
    QCOMPARE(sqlOn(path, QStringLiteral("SELECT count(*) FROM draws")).toInt(), 2);
    // Three columns joined into one text. In SQL a NULL in any of them would make the whole result
    // NULL, so this also shows that none was lost.
    QCOMPARE(sqlOn(path, QStringLiteral("SELECT tip || ' ' || win_cents || ' ' || state FROM bookings"))
                 .toString(),
             QStringLiteral("3 11 17 28 40 49 600 1"));
    QCOMPARE(sqlOn(path, QStringLiteral("SELECT days || ' ' || weeks FROM tickets WHERE id = 1")).toString(),
             QStringLiteral("sat 4"));
    QCOMPARE(sqlOn(path, QStringLiteral("SELECT numbers FROM ticket_tips WHERE ticket_id = 1")).toString(),
             QStringLiteral("3 11 17 28 40 49"));
    // No table of this name may remain once the upgrade is done.
    QCOMPARE(
        sqlOn(path, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'draws_next'")).toInt(),
        0);
    // The table's own checks came along: another program cannot store a Superzahl 10 or numbers out of
    // order either.
    QVERIFY(!sqlOn(path, QStringLiteral("INSERT INTO draws (date, n1, n2, n3, n4, n5, n6, superzahl) VALUES "
                                        "('2025-02-01', 1, 2, 3, 4, 5, 6, 10) RETURNING date"))
                 .isValid());
    // RETURNING yields a row only for an insert that went through, so an invalid value means the
    // table refused it. Here n1 is 2 and n2 is 1.
    QVERIFY(!sqlOn(path, QStringLiteral("INSERT INTO draws (date, n1, n2, n3, n4, n5, n6) VALUES "
                                        "('2025-02-01', 2, 1, 3, 4, 5, 6) RETURNING date"))
                 .isValid());
    // The same statement with its numbers in order is accepted, which shows that the refusals
    // above came from the checks and not from a mistake in the SQL.
    QCOMPARE(sqlOn(path, QStringLiteral("INSERT INTO draws (date, n1, n2, n3, n4, n5, n6) VALUES "
                                        "('2025-02-01', 1, 2, 3, 4, 5, 6) RETURNING date"))
                 .toString(),
             QStringLiteral("2025-02-01"));
}

void TestDrawStore::twoStoresAtOnce()
{
    QTemporaryDir folder;
    DrawStore a(folder.path());
    DrawStore b(folder.path());
    // Qt keeps connections by name, and adding one under a name in use replaces the first. Two
    // stores on one folder therefore need different names.
    QVERIFY(a.connectionName() != b.connectionName());
    QVERIFY(a.open());
    QVERIFY(b.open());
    QVERIFY(a.insert(First));
    // The second store was opened before the insert and must still see it, so it reads from the
    // file and not from what it found at opening.
    QCOMPARE(*b.draws(), QList<Draw>({First}));
}

void TestDrawStore::busyStoreWaitsThenSaysInUse_data()
{
    QTest::addColumn<QString>("operation");
    // How long the other side keeps the lock. 150 ms lies well within the 600 ms the store waits,
    // while UntilReleased outlasts it.
    QTest::addColumn<int>("holdMs");
    // Nine kinds of work with two rows each make 18 runs. The names must be spelt as attempt knows
    // them.
    const QStringList operations = {
        QStringLiteral("open"),   QStringLiteral("draws"),  QStringLiteral("draws of a period"),
        QStringLiteral("latest"), QStringLiteral("draw"),   QStringLiteral("count"),
        QStringLiteral("insert"), QStringLiteral("update"), QStringLiteral("import")};
    for (const QString& operation : operations) {
        QTest::addRow("%s: held a moment, waits and works", qPrintable(operation)) << operation << 150;
        QTest::addRow("%s: held past the wait, in use", qPrintable(operation))
            << operation << int(StoreLock::UntilReleased);
    }
}

void TestDrawStore::busyStoreWaitsThenSaysInUse()
{
    QFETCH(QString, operation);
    QFETCH(int, holdMs);
    QTemporaryDir folder;
    {
        DrawStore setup(folder.path());
        QVERIFY(setup.open());
        QVERIFY(setup.insert(First));
    }
    DrawStore store(folder.path(), ShortWaitMs);
    // For "open" the opening is the very work to be timed, so the store stays closed until attempt
    // opens it.
    if (operation != QLatin1String("open"))
        QVERIFY(store.open());
    // A writer keeps other writers waiting; readers wait only for one that is committing.
    const bool writes = operation == QLatin1String("insert") || operation == QLatin1String("update") ||
                        operation == QLatin1String("import");
    // Held in an optional so that the lock can be released in the middle of the test.
    std::optional<StoreLock> other;
    other.emplace(store.path(), writes ? StoreLock::Kind::Writer : StoreLock::Kind::Exclusive, holdMs);
    QVERIFY(other->held());
    // Started only when the lock is held, so the time taken to get the lock does not count as
    // waiting.
    QElapsedTimer waited;
    waited.start();
    const std::optional<StoreError> failure = attempt(store, operation);
    if (holdMs != StoreLock::UntilReleased) {
        QVERIFY2(!failure, qPrintable(failure ? failure->text : QString()));
        // Shows that the store really waited. The limit is 100 and not 150 because part of the
        // hold may be over before the timer starts.
        QVERIFY2(waited.elapsed() >= 100, qPrintable(QString::number(waited.elapsed())));
        return;
    }
    QVERIFY(failure);
    QCOMPARE(failure->fault, StoreFault::Busy);
    QCOMPARE(failure->text, QStringLiteral("Tippora.db is in use by another Tippora; try again"));
    // The store has to use up its wait before it gives up; 50 ms are allowed for timing, so at
    // least 550 of the 600.
    QVERIFY2(waited.elapsed() >= ShortWaitMs - 50, qPrintable(QString::number(waited.elapsed())));
    // Must come before the reading below, which would otherwise run into the same lock when it is
    // an exclusive one.
    other.reset();
    // Nothing was changed; once the other lets go, the same work is done (an open is tried again too).
    QCOMPARE(storedIn(folder.path()), QList<Draw>({First}));
    // Uses the same store object again, so a refusal for being busy must not stay with it as
    // damage does.
    const std::optional<StoreError> again = attempt(store, operation);
    QVERIFY2(!again, qPrintable(again ? again->text : QString()));
}

void TestDrawStore::busyStoreWaitsTheFullTimeout()
{
    QTemporaryDir folder;
    QString path;
    {
        DrawStore setup(folder.path());
        QVERIFY(setup.open());
        path = setup.path();
    }
    // No time is given, so the lock lasts until the end of the test, beyond the refused opening
    // and the closing of the store.
    const StoreLock other(path, StoreLock::Kind::Exclusive);
    QElapsedTimer waited;
    waited.start();
    {
        // Built without a wait of its own, so the store falls back on BusyTimeoutMs. The block
        // ends its life before the time is measured again.
        DrawStore store(folder.path());
        QVERIFY(!store.open());
        QVERIFY2(waited.elapsed() >= DrawStore::BusyTimeoutMs - 100,
                 qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(store.lastFault(), StoreFault::Busy);
        QCOMPARE(store.lastError(), DrawStore::inUseText());
    }
    // Closing the refused store waits no second time: a command ends after one timeout.
    QVERIFY2(waited.elapsed() < DrawStore::BusyTimeoutMs * 3 / 2, qPrintable(QString::number(waited.elapsed())));
}

void TestDrawStore::missingDrawsTableIsDamage_data()
{
    QTest::addColumn<QString>("operation");
    // The kinds of work that read the draws and are expected to name the missing table. Opening is
    // not among them, because it succeeds on such a file.
    for (const char* operation : {"draws", "draws of a period", "latest", "draw", "count", "import"})
        QTest::newRow(operation) << QString::fromLatin1(operation);
}

void TestDrawStore::missingDrawsTableIsDamage()
{
    QFETCH(QString, operation);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Tippora.db");
    // The layout number of today's file, but the draws' table gone (dropped by another tool).
    sqlOn(path, QStringLiteral("CREATE TABLE bookings (id INTEGER PRIMARY KEY)"));
    // With the current number there is no upgrade left to run, so open does not create the missing
    // table.
    sqlOn(path, QStringLiteral("PRAGMA user_version = %1").arg(DrawSchema::currentVersion()));
    DrawStore store(folder.path());
    // Opening does not look for the tables, so the damage shows only when the draws are first
    // used.
    QVERIFY2(store.open(), qPrintable(store.lastError()));
    const std::optional<StoreError> failure = attempt(store, operation);
    QVERIFY(failure);
    QCOMPARE(failure->fault, StoreFault::Damaged);
    // The path and the word "damaged" come first, then SQLite's own message naming the table.
    QCOMPARE(failure->text, path + QStringLiteral(" is damaged: no such table: draws"));
    // A file found damaged is not written again.
    QVERIFY(!store.insert(First));
    QCOMPARE(store.lastFault(), StoreFault::Damaged);
}

void TestDrawStore::theStoreIsTheUsersAlone_data()
{
    QTest::addColumn<bool>("earlier"); // a store an earlier version left readable by every user
    QTest::newRow("a new store") << false;
    QTest::newRow("an earlier version's store") << true;
}

// The draws, the tickets and the bookings are the player's alone, and so is the journal of a change.
void TestDrawStore::theStoreIsTheUsersAlone()
{
    QFETCH(bool, earlier);
    // Declared first so that it is in force while the folder, the store and the journal below are
    // created.
    const PermissiveUmask umask;
    QTemporaryDir folder;
    const QString path = folder.filePath(QLatin1String(DrawStore::FileName));
    if (earlier) {
        {
            DrawStore made(folder.path());
            QVERIFY(made.open());
            QVERIFY(made.insert(First));
        }
        // 0644 lets other users read the file. Opening the store has to narrow it to 0600, not
        // merely create new files that way.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0644), 0);
    }
    DrawStore store(folder.path());
    QVERIFY2(store.open(), qPrintable(store.lastError()));
    QCOMPARE(modeOf(path), 0600);
    // Begins as a number that is no file mode, so the check below cannot pass if the changes were
    // never run.
    int journal = -2;
    QVERIFY(store.transaction([&] {
        const bool stored = store.insert(Second);
        // The mode is read inside the transaction, after its first change: the journal exists only
        // while a change is under way.
        journal = modeOf(path + QStringLiteral("-journal"));
        return stored;
    }));
    QCOMPARE(journal, 0600);
    // The earlier store already held First; the new one has only the draw just inserted.
    QCOMPARE(*store.count(), earlier ? 2 : 1);
}

void TestDrawStore::twoImportsAtOnce_data()
{
    QTest::addColumn<bool>("classIFirst");
    QTest::newRow("class I stores first, class II waits") << true;
    QTest::newRow("class II stores first, class I waits") << false;
}

void TestDrawStore::twoImportsAtOnce()
{
    QFETCH(bool, classIFirst);
    QTemporaryDir folder;
    DrawStore one(folder.path(), ShortWaitMs);
    DrawStore two(folder.path(), ShortWaitMs);
    QVERIFY(one.open());
    QVERIFY(two.open());
    QVERIFY(one.insert(First));
    QVERIFY(one.insert(Second));
    // Both files were read (and their questions asked) before either stored.
    const DrawImport classI = importOf({withQuote(First, 0, 100000000), withQuote(Second, 0, 200000000)});
    // The two files fill different classes of the same draws, so they do not contradict each
    // other. Only this one also brings Third.
    const DrawImport classII = importOf({withQuote(First, 1, 500000), withQuote(Second, 1, 600000), Third});
    const DrawImport& first = classIFirst ? classI : classII;
    const DrawImport& second = classIFirst ? classII : classI;

    // The outer transaction keeps the write lock after the import inside it has finished, so the
    // second store meets a held lock. It waits its 600 ms in the same thread and then gives up.
    QVERIFY(one.transaction([&] {
        if (one.importDraws(first).outcome != DrawImportResult::Outcome::Stored)
            return false;
        // While the first holds the write lock, the second is refused and stores nothing.
        const DrawImportResult refused = two.importDraws(second);
        return refused.outcome == DrawImportResult::Outcome::Failed && two.lastFault() == StoreFault::Busy &&
               two.lastError() == DrawStore::inUseText();
    }));
    QCOMPARE(storedIn(folder.path()).size(), classIFirst ? 2 : 3);
    // Tried again, it measures its file against what the first stored: every quote of both is kept.
    const DrawImportResult result = two.importDraws(second);
    QCOMPARE(result.outcome, DrawImportResult::Outcome::Stored);
    // A quote for a class that is still empty is an addition, not a conflict, although the draw
    // has changed since the file was read.
    QCOMPARE(result.conflicts, QList<DrawCsvNote>());
    // The result is the same in whichever order the two files were stored.
    Draw both = withQuote(withQuote(First, 0, 100000000), 1, 500000);
    Draw bothSecond = withQuote(withQuote(Second, 0, 200000000), 1, 600000);
    QCOMPARE(storedIn(folder.path()), QList<Draw>({Third, bothSecond, both}));
}

void TestDrawStore::importAddsOnlyTheQuotesTheFileBrings()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QVERIFY(store.insert(withQuote(withQuote(First, 0, 100000000), 8, 600)));
    // Class I is left empty by the file, class IX repeats the stored quote, class V is new; a line that
    // differs from the stored draw is a conflict and changes nothing.
    Draw other = Second;
    QVERIFY(store.insert(Second));
    // Keeps the date of Second but changes the numbers, so this line contradicts the stored draw.
    other.numbers = {1, 2, 3, 4, 5, 6};
    const DrawImportResult result =
        store.importDraws(importOf({withQuote(withQuote(First, 8, 600), 4, 4450), withQuote(other, 0, 900)}));
    QCOMPARE(result.outcome, DrawImportResult::Outcome::Stored);
    // Only the line for First counts as an update. The conflicting line is neither updated nor
    // inserted, and it does not keep the import from being stored.
    QCOMPARE(result.updated, 1);
    QCOMPARE(result.inserted, 0);
    QCOMPARE(result.conflicts,
             QList<DrawCsvNote>(
                 {{3, QStringLiteral("2025-01-08 differs from the stored draw (numbers: 1 2 3 4 5 6 "
                                     "in the file, 7 9 22 31 36 44 stored); the stored draw is kept")}}));
    QCOMPARE(storedIn(folder.path()),
             QList<Draw>({Second, withQuote(withQuote(withQuote(First, 0, 100000000), 8, 600), 4, 4450)}));
}

// A store of the layout before amounts were cents (6): quotes and Large before a booking as REAL.
void TestDrawStore::upgradeToCentsKeepsTheAmounts()
{
    QTemporaryDir folder;
    const int before = 6;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("real-amounts"));
        db.setDatabaseName(folder.filePath(QStringLiteral("Tippora.db")));
        QVERIFY(db.open());
        QSqlQuery q(db);
        // Runs steps 0 to 5, which leaves a file of layout 6 with its amounts still stored as
        // REAL.
        for (int v = 0; v < before; ++v)
            for (const QString& statement : DrawSchema::steps()[v])
                QVERIFY2(q.exec(statement), qPrintable(statement));
        q.prepare(QStringLiteral("INSERT INTO draws (date, n1, n2, n3, n4, n5, n6, superzahl, q1, q2, q3, q4, "
                                 "q5, q6, q7, q8, q9) VALUES ('2026-01-03', 3, 7, 19, 22, 31, 40, 4, ?, ?, ?, ?, "
                                 "?, ?, ?, ?, ?)"));
        // 0.1 + 0.2 is 0.30000000000000004 as a double; 1.005 is a little below, as a box would show it.
        const QVariantList reals{1234.5, 0.1 + 0.2, 1000000000.0, 1.005, 0.0, QVariant(), 45.3, 0.004, 0.005};
        // The sixth quote is bound as NULL and not as 0, so the upgrade must tell a missing quote
        // from the amount 0.0 just before it.
        for (int i = 0; i < reals.size(); ++i)
            q.bindValue(i, reals[i].isNull() ? QVariant(QMetaType::fromType<double>()) : reals[i]);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        // The booking's 2690.1 is converted along with the quotes and must end up as 269010 cents.
        QVERIFY(q.exec(QStringLiteral(
            "INSERT INTO bookings (id, draw_date, tip, superzahl, cost_cents, win_cents, large_before, raised_large,"
            " booked_at) VALUES (7, '2026-01-03', '3 7 19 22 31 40', 4, 120, 2000, 2690.1, 0, '2026-01-04T10:00:00')")));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(before)));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("real-amounts"));
    {
        DrawStore store(folder.path());
        QVERIFY2(store.open(), qPrintable(store.lastError()));
        const std::optional<Draw> d = *store.draw(QDate(2026, 1, 3));
        QVERIFY(d);
        // Each amount times 100, rounded to whole cents. 0.1 + 0.2 gives 30 and 1000000000.0 gives
        // 100000000000, too big for 32 bits. 1.005 must give 101, although times 100 as a double
        // it falls just short of 100.5 and plain rounding would give 100. 0.004 gives 0, 0.005
        // gives 1, and the missing quote stays missing.
        const std::array<std::optional<qint64>, Draw::Classes> cents{
            123450, 30, 100000000000, 101, 0, std::nullopt, 4530, 0, 1};
        QCOMPARE(d->quotes, cents);
    }
    // Stored as integers now, and Large before the booking in cents.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("cents"));
    db.setDatabaseName(folder.filePath(QStringLiteral("Tippora.db")));
    QVERIFY(db.open());
    {
        QSqlQuery q(db);
        // typeof tells how SQLite stored each value, which reading through the store would not
        // show: a REAL 30.0 could be read as the number 30 too. q6 is the missing quote.
        QVERIFY(q.exec(QStringLiteral("SELECT typeof(q1), typeof(q2), typeof(q6), (SELECT typeof(large_before) || "
                                      "' ' || large_before FROM bookings) FROM draws")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("integer"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("integer"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("null"));
        QCOMPARE(q.value(3).toString(), QStringLiteral("integer 269010"));
        QVERIFY(q.exec(QStringLiteral("PRAGMA user_version")) && q.next());
        QCOMPARE(q.value(0).toInt(), DrawSchema::currentVersion());
    }
    db.close();
    // This handle lives outside the inner block, so it is emptied by hand before the connection is
    // removed. The query has already gone with its block.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("cents"));
}

void TestDrawStore::transactionRolledBackOnEveryWayOut_data()
{
    QTest::addColumn<bool>("throws"); // else the changes say they failed
    QTest::newRow("its changes fail: nothing of them is kept") << false;
    QTest::newRow("its changes throw: nothing of them is kept, and the store is free again") << true;
}

void TestDrawStore::transactionRolledBackOnEveryWayOut()
{
    QFETCH(bool, throws);
    QTemporaryDir folder;
    // A short wait of 200 ms, so that a lock left behind would show quickly.
    DrawStore store(folder.path(), 200);
    QVERIFY(store.open());
    bool threw = false;
    try {
        const bool committed = store.transaction([&] {
            // The insert has to succeed first, since otherwise there would be nothing to roll
            // back.
            if (!store.insert(First))
                return false;
            if (throws)
                throw std::runtime_error("the work failed");
            return false;
        });
        QVERIFY(!committed);
    } catch (const std::runtime_error&) {
        // The exception must come through transaction to the caller. The check below wants it in
        // the throwing row and only there.
        threw = true;
    }
    QCOMPARE(threw, throws);
    // Read through a second store, so the draw must be gone from the file and not just from the
    // view of the first store.
    QCOMPARE(storedIn(folder.path()), QList<Draw>());
    // No transaction is left open: another Tippora can write, and so can this one, on its own.
    {
        // Getting the writer's lock proves that the store let go of its own. The block gives it
        // back before the insert, which would otherwise be refused as busy.
        StoreLock other(store.path(), StoreLock::Kind::Writer);
        QVERIFY(other.held());
    }
    QVERIFY(store.insert(Second));
    // If the old transaction were still open, this insert would be part of it and another store
    // would not see the draw yet.
    QCOMPARE(storedIn(folder.path()), QList<Draw>({Second}));
}

QTEST_GUILESS_MAIN(TestDrawStore)
#include "tst_DrawStore.moc"
