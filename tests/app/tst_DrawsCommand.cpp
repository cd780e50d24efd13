// SPDX-License-Identifier: MIT
#include "app/DrawsCommand.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Result
{
    int code = -1;
    QString out;
    QString err;
};

// The real program, copied into a folder of its own (so that folder is its data folder), with no display.
struct Program
{
    Program() { QVERIFY(QFile::copy(QStringLiteral(TIPPORA_EXECUTABLE), path())); }
    QString path() const { return folder.filePath(QStringLiteral("tippora")); }
    Result run(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.start(path(), arguments);
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {};
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QTemporaryDir folder;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestDrawsCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importAndExportEndToEnd();
    void badLinesAndConflicts();
    void fileShapes_data();
    void fileShapes();
    void failures_data();
    void failures();
    void missingFileNameIsAUsageError();
};

void TestDrawsCommand::importAndExportEndToEnd()
{
    Program program;
    const QString fixture = QFINDTESTDATA("../data/fixtures/made-up-draws.csv");
    Result r = program.run({QStringLiteral("--import-draws"), fixture});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QStringLiteral("imported 10, unchanged 0, conflicts 0, bad 0\n"));
    QCOMPARE(r.code, 0);
    QVERIFY(!QFile::exists(program.folder.filePath(QStringLiteral("Tippora.txt"))));

    // Again: nothing new.
    r = program.run({QStringLiteral("--import-draws"), fixture});
    QCOMPARE(r.out, QStringLiteral("imported 0, unchanged 10, conflicts 0, bad 0\n"));
    QCOMPARE(r.code, 0);

    const QString exported = program.folder.filePath(QStringLiteral("export.csv"));
    r = program.run({QStringLiteral("--export-draws"), exported});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.out, QString());
    QCOMPARE(r.code, 0);
    DrawStore store(program.folder.path());
    QVERIFY(store.open());
    QCOMPARE(store.count(), 10);
    QCOMPARE(bytesOf(exported), DrawCsv::content(store.draws()));

    // The export read back into a fresh folder gives the same file.
    Program other;
    r = other.run({QStringLiteral("--import-draws=") + exported});
    QCOMPARE(r.out, QStringLiteral("imported 10, unchanged 0, conflicts 0, bad 0\n"));
    const QString again = other.folder.filePath(QStringLiteral("again.csv"));
    QCOMPARE(other.run({QStringLiteral("--export-draws"), again}).code, 0);
    QCOMPARE(bytesOf(again), bytesOf(exported));
}

void TestDrawsCommand::badLinesAndConflicts()
{
    Program program;
    QCOMPARE(
        program.run({QStringLiteral("--import-draws"), QFINDTESTDATA("../data/fixtures/made-up-draws.csv")})
            .code,
        0);
    const QString file = program.folder.filePath(QStringLiteral("more.csv"));
    QFile csv(file);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n"
              "08.02.2025;1;2;3;4;5;6;7\r\n"
              "04.01.2025;3;11;17;28;40;48;5\r\n"
              "12.02.2025;1;2;3;4;5;50;7\r\n"
              "15.02.2025;1;2;3;4;5;6\r\n"
              "2025-02-19;9;8;7;6;5;4;3\r\n");
    csv.close();
    const Result r = program.run({QStringLiteral("--import-draws"), file});
    QCOMPARE(r.out, QStringLiteral("imported 2, unchanged 0, conflicts 1, bad 2\n"));
    QCOMPARE(r.err, QStringLiteral(
                        "line 3: conflict: 2025-01-04 differs from the stored draw (numbers: 3 11 17 28 40 "
                        "48 in the file, 3 11 17 28 40 49 stored); the stored draw is kept\n"
                        "line 4: number 50 is outside 1 to 49\n"
                        "line 5: the Superzahl is missing\n"));
    QCOMPARE(r.code, 1);
    DrawStore store(program.folder.path());
    QVERIFY(store.open());
    QCOMPARE(store.count(), 12);
    QCOMPARE(store.draw(QDate(2025, 1, 4))->numbers[5], 49);
}

void TestDrawsCommand::fileShapes_data()
{
    QTest::addColumn<QString>("fixture"); // or, where empty, the content
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // "%1" for the file's path
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("stored");
    QTest::newRow("a weekday export with quotes")
        << "weekday-export-with-quotes.csv" << QByteArray() << "imported 4, unchanged 0, conflicts 0, bad 0\n"
        << QString() << 0 << 4;
    QTest::newRow("UTF-16 LE with its byte order mark")
        << "utf16le-with-bom-two-draws.csv" << QByteArray() << "imported 2, unchanged 0, conflicts 0, bad 0\n"
        << QString() << 0 << 2;
    QTest::newRow("Windows-1252") << "windows-1252-euro-signs-and-umlauts.csv" << QByteArray()
                                  << "imported 2, unchanged 0, conflicts 0, bad 0\n"
                                  << QString() << 0 << 2;
    QTest::newRow("broken lines between draws")
        << QString()
        << QByteArray("Datum;Zahlen\r\n08.01.2025;7;9;22;31;36;44;0\r\nhello world\r\n"
                      "Sa;xx.yy.2020;1;2;3;4;5;6;7\r\n08.01.2025;7;9;22;31;36;44;1\r\nSa;11.01.2025;1;2;3;4;"
                      "5;6;7\r\n")
        << "imported 2, unchanged 0, conflicts 1, bad 2\n"
        << "line 3: \"hello world\" is not a date\nline 4: \"xx.yy.2020\" is not a date\n"
           "line 5: conflict: 2025-01-08 differs from line 2 (Superzahl: 1 here, 0 in line 2); line 2 is "
           "taken\n"
        << 1 << 2;
    QTest::newRow("NUL bytes") << QString()
                               << QByteArray("08.01.2025;7;9;22;31;36;44;0\r\nPK\x03\x04", 34) +
                                      QByteArray(8, '\0')
                               << QString()
                               << "tippora: %1 holds no draws: it is no text file (line 2 holds NUL bytes).\n"
                               << 2 << 0;
    QTest::newRow("no line with a date")
        << QString() << QByteArray("Datum;Zahl 1\r\n20250108;7;9;22;31;36;44;0\r\n") << QString()
        << "tippora: %1 holds no draws: no line starts with a date followed by six numbers and the "
           "Superzahl.\n"
        << 2 << 0;
}

void TestDrawsCommand::fileShapes()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, content);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, code);
    QFETCH(int, stored);
    Program program;
    QString file = program.folder.filePath(QStringLiteral("draws.csv"));
    if (fixture.isEmpty()) {
        QFile csv(file);
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write(content);
    } else {
        file = QFINDTESTDATA("../data/fixtures/" + fixture);
    }
    const Result r = program.run({QStringLiteral("--import-draws"), file});
    QCOMPARE(r.out, out);
    QCOMPARE(r.err, QString(err).replace(QLatin1String("%1"), file));
    QCOMPARE(r.code, code);
    DrawStore store(program.folder.path());
    QVERIFY(store.open());
    QCOMPARE(store.count(), stored);
}

void TestDrawsCommand::failures_data()
{
    QTest::addColumn<bool>("import");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such file") << true << "missing.csv"
                                  << "missing.csv does not exist.";
    QTest::newRow("a folder") << true << "."
                              << "is not a regular file.";
    QTest::newRow("a damaged database, import") << true << "import.csv"
                                                << "is damaged";
    QTest::newRow("a damaged database, export") << false << "out.csv"
                                                << "is damaged";
}

void TestDrawsCommand::failures()
{
    QFETCH(bool, import);
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QByteArray noise = QByteArray("no database here ").repeated(100);
    const bool damaged = message == QLatin1String("is damaged");
    if (damaged) {
        QFile db(folder.filePath(QStringLiteral("Tippora.db")));
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.write(noise);
    }
    QFile csv(folder.filePath(QStringLiteral("import.csv")));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("04.01.2025;3;11;17;28;40;49;5\r\n");
    csv.close();
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const QString path = QDir(folder.path()).filePath(file);
    const int code = import ? DrawsCommand::importDraws(path, folder.path(), outStream, errStream)
                            : DrawsCommand::exportDraws(path, folder.path(), errStream);
    QCOMPARE(code, DrawsCommand::Failed);
    QVERIFY2(err.startsWith(QLatin1String("tippora: ")) && err.contains(message), qPrintable(err));
    QCOMPARE(out, QString());
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("out.csv"))));
    if (damaged)
        QCOMPARE(bytesOf(folder.filePath(QStringLiteral("Tippora.db"))), noise);
}

void TestDrawsCommand::missingFileNameIsAUsageError()
{
    Program program;
    const Result r = program.run({QStringLiteral("--import-draws")});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(QLatin1String("import-draws")), qPrintable(r.err));
    QVERIFY(!QFile::exists(program.folder.filePath(QStringLiteral("Tippora.db"))));
    QVERIFY(program.run({QStringLiteral("--help")}).out.contains(QLatin1String("--import-draws <FILE>")));
}

QTEST_GUILESS_MAIN(TestDrawsCommand)
#include "tst_DrawsCommand.moc"
