// SPDX-License-Identifier: MIT
#include "data/DrawSchema.h"
#include "data/DrawStore.h"

#include "support/DrawMaker.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Runs SQL on a file directly, as another program would.
QVariant sqlOn(const QString& path, const QString& statement)
{
    QVariant value;
    {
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

const Draw First = makeDraw(QDate(2025, 1, 4), {3, 11, 17, 28, 40, 49}, 5);
const Draw Second = makeDraw(QDate(2025, 1, 8), {7, 9, 22, 31, 36, 44}, 0);
} // namespace

class TestDrawStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nothingHappensBeforeOpen();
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
    void twoStoresAtOnce();
};

void TestDrawStore::nothingHappensBeforeOpen()
{
    QTemporaryDir folder;
    {
        DrawStore store(folder.path());
        QVERIFY(!store.isOpen());
        QVERIFY(store.draws().isEmpty());
        QVERIFY(!store.insert(First));
    }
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
    d.quotes[0] = 12345678.9;
    d.quotes[2] = 10000.5;
    d.quotes[8] = 6;
    QVERIFY2(store.insert(d), qPrintable(store.lastError()));

    const std::optional<Draw> back = store.draw(QDate(2024, 12, 28));
    QVERIFY(back);
    QCOMPARE(back->date, QDate(2024, 12, 28));
    const std::array<int, 6> ascending{1, 2, 17, 33, 48, 49};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(back->numbers[i], ascending[i]);
    QCOMPARE(back->superzahl, 9);
    const std::array<std::optional<double>, 9> quotes{12345678.9,   std::nullopt, 10000.5,
                                                      std::nullopt, std::nullopt, std::nullopt,
                                                      std::nullopt, std::nullopt, 6.0};
    for (int c = 0; c < 9; ++c)
        QCOMPARE(back->quotes[c], quotes[c]);
    QVERIFY(!store.draw(QDate(2024, 12, 29)));
    QCOMPARE(store.count(), 1);
}

void TestDrawStore::listsNewestFirstAndByPeriod()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    for (int day = 1; day <= 5; ++day)
        QVERIFY(store.insert(makeDraw(QDate(2025, 3, day), {1, 2, 3, 4, 5, 5 + day}, day)));
    const auto dates = [](const QList<Draw>& list) {
        QList<int> out;
        for (const Draw& d : list)
            out << d.date.day();
        return out;
    };
    QCOMPARE(dates(store.draws()), QList<int>({5, 4, 3, 2, 1}));
    QCOMPARE(dates(store.draws(QDate(2025, 3, 2), QDate(2025, 3, 4))), QList<int>({4, 3, 2}));
    QCOMPARE(dates(store.draws(QDate(2025, 3, 4), QDate())), QList<int>({5, 4}));
    QCOMPARE(dates(store.latest(2)), QList<int>({5, 4}));
}

void TestDrawStore::visitsOldestFirstOneAtATime()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    const auto visited = [&](QDate from, QDate to, int stopAfter) {
        QList<int> out;
        const bool ok = store.forEach(from, to, [&](const Draw& d) {
            out << d.date.day();
            return out.size() < stopAfter;
        });
        return ok ? out : QList<int>{-1};
    };
    QCOMPARE(visited({}, {}, 10), QList<int>{-1});
    QCOMPARE(store.lastError(), QStringLiteral("The draw database is not open."));
    QVERIFY(store.open());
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
    QCOMPARE(again.draws(), QList<Draw>({Second, First}));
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

    Draw corrected = First;
    corrected.date = QDate(2025, 1, 5);
    corrected.numbers = {4, 11, 17, 28, 40, 49};
    corrected.quotes[3] = 4321.1;
    QVERIFY2(store.update(First.date, corrected), qPrintable(store.lastError()));
    QVERIFY(!store.draw(First.date));
    QCOMPARE(store.draw(corrected.date), corrected);

    // Moving onto a stored date, or changing a date not stored, changes nothing.
    Draw onto = corrected;
    onto.date = Second.date;
    QVERIFY(!store.update(corrected.date, onto));
    QVERIFY(!store.update(QDate(2020, 1, 1), corrected));
    QCOMPARE(store.draws(), QList<Draw>({Second, corrected}));

    QVERIFY(store.remove(Second.date));
    QVERIFY(!store.remove(Second.date));
    QCOMPARE(store.draws(), QList<Draw>({corrected}));
}

void TestDrawStore::refusals_data()
{
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<QString>("reason");
    QTest::newRow("number 0") << makeDraw(QDate(2025, 2, 1), {0, 2, 3, 4, 5, 6}, 1)
                              << QStringLiteral("number 0 is outside 1 to 49");
    QTest::newRow("number 50") << makeDraw(QDate(2025, 2, 1), {1, 2, 3, 4, 5, 50}, 1)
                               << QStringLiteral("number 50 is outside 1 to 49");
    QTest::newRow("a repeat") << makeDraw(QDate(2025, 2, 1), {7, 2, 3, 7, 5, 6}, 1)
                              << QStringLiteral("number 7 is there twice");
    QTest::newRow("Superzahl 10") << makeDraw(QDate(2025, 2, 1), {1, 2, 3, 4, 5, 6}, 10)
                                  << QStringLiteral("Superzahl 10 is outside 0 to 9");
    QTest::newRow("Superzahl -1") << makeDraw(QDate(2025, 2, 1), {1, 2, 3, 4, 5, 6}, -1)
                                  << QStringLiteral("Superzahl -1 is outside 0 to 9");
    QTest::newRow("no date") << makeDraw(QDate(), {1, 2, 3, 4, 5, 6}, 1)
                             << QStringLiteral("the date is not a valid date");
    Draw negativeQuote = makeDraw(QDate(2025, 2, 1), {1, 2, 3, 4, 5, 6}, 1);
    negativeQuote.quotes[4] = -3;
    QTest::newRow("negative quote") << negativeQuote
                                    << QStringLiteral("the quote of class V is not an amount");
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
    QCOMPARE(store.draws(), QList<Draw>({First}));
}

void TestDrawStore::transactionRollsBackEveryChange()
{
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QVERIFY(store.insert(First));
    QVERIFY(!store.transaction([&] { return store.insert(Second) && store.remove(First.date) && false; }));
    QCOMPARE(store.draws(), QList<Draw>({First}));
    QVERIFY(store.transaction([&] { return store.insert(Second) && store.remove(First.date); }));
    QCOMPARE(store.draws(), QList<Draw>({Second}));
}

void TestDrawStore::damagedFileReportedAndKept_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("noise") << QStringLiteral("noise");
    QTest::newRow("a text file by that name") << QStringLiteral("text");
    QTest::newRow("a database with a broken page") << QStringLiteral("broken page");
    QTest::newRow("a database cut short") << QStringLiteral("cut short");
}

void TestDrawStore::damagedFileReportedAndKept()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Tippora.db");
    if (kind == QLatin1String("noise")) {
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
        QVERIFY(bytes.size() > 8 * 4096);
        if (kind == QLatin1String("broken page"))
            bytes.replace(2 * 4096, 4096, QByteArray(4096, '\x5A'));
        else
            bytes.truncate(bytes.size() / 2);
        writeBytes(path, bytes);
    }
    const QByteArray before = bytesOf(path);

    DrawStore store(folder.path());
    QVERIFY(!store.open());
    QVERIFY2(store.lastError().contains(path), qPrintable(store.lastError()));
    QVERIFY2(store.lastError().contains(QLatin1String("damaged")), qPrintable(store.lastError()));
    QVERIFY(!store.open()); // the same answer, without touching the file again
    QVERIFY(store.draws().isEmpty());
    QVERIFY(!store.insert(First));
    QCOMPARE(bytesOf(path), before);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList({QStringLiteral("Tippora.db")}));
}

void TestDrawStore::newerLayoutRefusedAndKept()
{
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/Tippora.db");
    sqlOn(path, QStringLiteral("PRAGMA user_version = 99"));
    const QByteArray before = bytesOf(path);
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
    QCOMPARE(sqlOn(path, QStringLiteral("PRAGMA user_version")).toInt(), 0);
    QCOMPARE(sqlOn(path, QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt(), 0);
    {
        DrawStore store(folder.path());
        QVERIFY2(store.open(), qPrintable(store.lastError()));
        QVERIFY(store.insert(First));
    }
    QCOMPARE(sqlOn(path, QStringLiteral("PRAGMA user_version")).toInt(), DrawSchema::currentVersion());
    QCOMPARE(sqlOn(path, QStringLiteral("SELECT n6 FROM draws WHERE date = '2025-01-04'")).toInt(), 49);

    // A zero-byte file is an empty database too.
    QTemporaryDir other;
    writeBytes(other.path() + QStringLiteral("/Tippora.db"), QByteArray());
    DrawStore store(other.path());
    QVERIFY2(store.open(), qPrintable(store.lastError()));
    QVERIFY(store.insert(Second));
}

void TestDrawStore::twoStoresAtOnce()
{
    QTemporaryDir folder;
    DrawStore a(folder.path());
    DrawStore b(folder.path());
    QVERIFY(a.connectionName() != b.connectionName());
    QVERIFY(a.open());
    QVERIFY(b.open());
    QVERIFY(a.insert(First));
    QCOMPARE(b.draws(), QList<Draw>({First}));
}

QTEST_GUILESS_MAIN(TestDrawStore)
#include "tst_DrawStore.moc"
