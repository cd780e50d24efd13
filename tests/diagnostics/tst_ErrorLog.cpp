// SPDX-License-Identifier: MIT
#include "diagnostics/DebugLog.h"
#include "diagnostics/Procedure.h"

#include "Version.h"
#include "support/FileMode.h"
#include "support/TestFolder.h"

#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// Checks the bytes that DebugLog leaves in DebugLog.TXT and how the error reporters and Procedure
// make use of that log. A slot ending in _data fills a table, and Qt Test runs the slot of the
// same name once for every row. Apart from the pure format test, the tests build a fresh TestRig,
// write through a DebugLog or a reporter into its folder and read the file back. The state that
// matters is whether a DebugLog has written its first record yet: that one replaces an older log
// and carries the version line, later ones are appended.
class TestErrorLog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void record_data();
    void record();
    void firstRecordReplacesOldLogAndCarriesVersion();
    void unwritableFolderIsSilent();
    void theLogIsTheUsersAlone_data();
    void theLogIsTheUsersAlone();
    void recordThatDoesNotFitLeavesLogWhole_data();
    void recordThatDoesNotFitLeavesLogWhole();
    void loggingReporterAsksNothing();
    void firstRecordReplacesWhatIsNoPlainLog_data();
    void firstRecordReplacesWhatIsNoPlainLog();
    void batchWritesItsRecordsTogether();
    void errorInBatchIsOnDiskBeforeTheBox();
    void reportErrorLogsAndAsks();
    void procedureAnswers_data();
    void procedureAnswers();
};

void TestErrorLog::record_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QDateTime>("stamp");
    QTest::addColumn<QByteArray>("expected");
    // A full record has its parts in a fixed order: heading, number, description, stamp between #
    // signs, then an empty line. The heading, number and description lines are quoted, and lines
    // end in CR LF.
    QTest::newRow("error record")
        << 13 << "Type mismatch"
        << "ReadLottoFile" << QDateTime(QDate(2026, 1, 5), QTime(9, 3, 7))
        << QByteArray("\"Type mismatch\"\r\n\"Number: 13\"\r\n\"Description: ReadLottoFile\"\r\n"
                      "#2026-01-05 09:03:07#\r\n\r\n");
    QTest::newRow("midnight writes the date alone")
        << 6 << "Overflow"
        << "x" << QDateTime(QDate(2026, 12, 31), QTime(0, 0))
        << QByteArray("\"Overflow\"\r\n\"Number: 6\"\r\n\"Description: x\"\r\n#2026-12-31#\r\n\r\n");
    // Number -1 and a null QDateTime each drop their own line, so only the heading and the
    // description remain before the empty line.
    QTest::newRow("negative number, zero stamp")
        << -1 << "Metrics: "
        << "Metric" << QDateTime() << QByteArray("\"Metrics: \"\r\n\"Description: Metric\"\r\n\r\n");
    QTest::newRow("number 0, empty description")
        << 0 << "End of Debug Info Gathering "
        << "" << QDateTime() << QByteArray("\"End of Debug Info Gathering \"\r\n\r\n");
    // An empty heading still gets its pair of quotes, unlike an empty description, and quotes
    // inside the text are neither doubled nor escaped.
    QTest::newRow("empty heading, quotes kept as they are")
        << -1 << ""
        << "say \"hi\"" << QDateTime() << QByteArray("\"\"\r\n\"Description: say \"hi\"\"\r\n\r\n");
}

void TestErrorLog::record()
{
    QFETCH(int, number);
    QFETCH(QString, heading);
    QFETCH(QString, description);
    QFETCH(QDateTime, stamp);
    QFETCH(QByteArray, expected);
    QCOMPARE(DebugLog::formatRecord(number, heading, description, stamp, false), expected);
}

void TestErrorLog::firstRecordReplacesOldLogAndCarriesVersion()
{
    TestRig rig;
    rig.write(QStringLiteral("DebugLog.TXT"), "from an earlier run\r\n");
    DebugLog log(rig.folder.path());
    log.WriteDebugLog(-1, QStringLiteral("Computer Name: "), QStringLiteral("box"), QDateTime());
    log.WriteDebugLog(-1, QStringLiteral("CountryCode: "), QStringLiteral("49"), QDateTime());
    // The version line is built from the Version values, so a new release needs no change here. It
    // stands directly below the first record's heading, before the description, and the second
    // record has none.
    const QByteArray version = QStringLiteral("\"Version %1.%2.%3\"\r\n")
                                   .arg(Version::Major)
                                   .arg(Version::Minor)
                                   .arg(Version::Revision)
                                   .toLatin1();
    QCOMPARE(rig.read(QStringLiteral("DebugLog.TXT")),
             "\"Computer Name: \"\r\n" + version +
                 "\"Description: box\"\r\n\r\n\"CountryCode: \"\r\n\"Description: 49\"\r\n\r\n");
}

void TestErrorLog::unwritableFolderIsSilent()
{
    TestRig rig;
    // A folder below a plain file cannot be written, even by root.
    rig.write(QStringLiteral("plain"), "x");
    // A second context shares the rig's fake services but takes the plain file as its folder, so
    // opening the log below it must fail while the box still works.
    AppContext context(
        Services{rig.box, rig.settings, rig.clock, rig.random, rig.shell, rig.help, rig.printing},
        rig.path(QStringLiteral("plain")));
    rig.box.answers = {MsgBox::Ignore};
    QCOMPARE(
        context.reporter.ReportError(75, QStringLiteral("Path/File access error"), QStringLiteral("here")),
        qint16(MsgBox::Ignore));
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY(!QFile::exists(context.log.path()));
}

void TestErrorLog::theLogIsTheUsersAlone_data()
{
    QTest::addColumn<int>("records"); // written by this run before the log is opened up to every user
    QTest::newRow("the first record, over an earlier run's log") << 0;
    QTest::newRow("a later record, appended") << 1;
}

// The log names the machine, the user's settings and every error: no other user reads it.
void TestErrorLog::theLogIsTheUsersAlone()
{
    QFETCH(int, records);
    const PermissiveUmask umask;
    TestRig rig;
    rig.write(QStringLiteral("DebugLog.TXT"), "from an earlier run\r\n");
    DebugLog log(rig.folder.path());
    for (int i = 0; i < records; ++i)
        log.WriteDebugLog(-1, QStringLiteral("Computer Name: "), QStringLiteral("box"), QDateTime());
    // Loosening the mode by hand means that the 0600 below can only come from the next write. With
    // 0 records the file is still the earlier run's and gets replaced; with 1 it is this run's own
    // log and gets appended to.
    QCOMPARE(::chmod(QFile::encodeName(log.path()).constData(), 0644), 0);
    log.WriteDebugLog(75, QStringLiteral("here"), QStringLiteral("Path/File access error"), QDateTime());
    QCOMPARE(modeOf(log.path()), 0600);
    QVERIFY(
        rig.read(QStringLiteral("DebugLog.TXT")).endsWith("\"Description: Path/File access error\"\r\n\r\n"));
}

void TestErrorLog::recordThatDoesNotFitLeavesLogWhole_data()
{
    QTest::addColumn<bool>("first"); // the run's first record, which replaces the earlier run's log
    QTest::addColumn<int>("room");   // bytes the file may still grow by
    QTest::newRow("first record, no room") << true << 0;
    QTest::newRow("first record, room for part of it") << true << 40;
    QTest::newRow("later record, no room") << false << 0;
    QTest::newRow("later record, room for part of it") << false << 40;
}

void TestErrorLog::recordThatDoesNotFitLeavesLogWhole()
{
    // A file size limit refuses writes past a size as a full disk does, and needs no root.
    QFETCH(bool, first);
    QFETCH(int, room);
    TestRig rig;
    rig.write(QStringLiteral("DebugLog.TXT"), QByteArray(300, '.') + "\r\n\r\n");
    DebugLog log(rig.folder.path());
    // One record up front uses up the first-record state, so that the record under test is an
    // appended one.
    if (!first)
        log.WriteDebugLog(-1, QStringLiteral("start"), QString(), QDateTime());
    const QByteArray before = rig.read(QStringLiteral("DebugLog.TXT"));
    ::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG; the signal's default action
    // would end the whole test program.
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlim_t unlimited = limit.rlim_cur;
    // QCOMPARE returns from the function when it fails, so a scope guard is needed to lift the
    // limit on every way out. Without it the tests that follow would run under the limit as well.
    // Only the soft limit is changed, which a process may raise again up to the hard one without
    // privileges.
    const auto lift = qScopeGuard([&] {
        limit.rlim_cur = unlimited;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    // The limit is an absolute file size. A first record goes into a log that starts from nothing,
    // so the room alone is the limit; a later one adds to what is there. For a later record, 40
    // bytes take the heading line (26) and the number line (14), but not the description.
    limit.rlim_cur = static_cast<rlim_t>(first ? room : before.size() + room);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    log.WriteDebugLog(75, QStringLiteral("Path/File access error"), QStringLiteral("WriteLottoFile"),
                      rig.clock.now());
    QCOMPARE(rig.read(QStringLiteral("DebugLog.TXT")), before);
    QCOMPARE(QDir(rig.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"DebugLog.TXT"});

    // Once there is room again, records are whole; a first record still replaces the old log.
    limit.rlim_cur = unlimited;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    log.WriteDebugLog(6, QStringLiteral("Overflow"), QStringLiteral("ReadLottoFile"), rig.clock.now());
    const QByteArray after = rig.read(QStringLiteral("DebugLog.TXT"));
    QVERIFY(
        after.endsWith("\"Number: 6\"\r\n\"Description: ReadLottoFile\"\r\n#2026-03-14 15:09:26#\r\n\r\n"));
    // A record that failed must not count as the run's first: if it did, the next one would be
    // appended to the earlier run's log and lack the version line.
    QCOMPARE(after.startsWith("\"Overflow\"\r\n\"Version "), first);
    QCOMPARE(after.startsWith(before), !first);
}

void TestErrorLog::loggingReporterAsksNothing()
{
    TestRig rig;
    QCOMPARE(
        rig.context.logOnly.ReportError(61, QStringLiteral("Disk full"), QStringLiteral("WriteLottoFile")),
        qint16(MsgBox::Abort));
    QVERIFY(rig.box.shown.isEmpty());
    QVERIFY(
        rig.read(QStringLiteral("DebugLog.TXT"))
            .endsWith("\"Number: 61\"\r\n\"Description: WriteLottoFile\"\r\n#2026-03-14 15:09:26#\r\n\r\n"));
}

void TestErrorLog::firstRecordReplacesWhatIsNoPlainLog_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a link to a file elsewhere") << "link";
    QTest::newRow("a FIFO") << "fifo";
}

void TestErrorLog::firstRecordReplacesWhatIsNoPlainLog()
{
    QFETCH(QString, kind);
    TestRig rig;
    const QString name = rig.path(QStringLiteral("DebugLog.TXT"));
    rig.write(QStringLiteral("elsewhere"), "not the log's");
    // Writing through a link would change a file elsewhere, and opening a FIFO for writing
    // normally blocks until someone reads, so a log that simply opened the name would hang the
    // test.
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(rig.path(QStringLiteral("elsewhere")), name));
    else
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    DebugLog log(rig.folder.path());
    log.WriteDebugLog(-1, QStringLiteral("start"), QString(), QDateTime());
    QVERIFY(QFileInfo(name).isFile() && !QFileInfo(name).isSymLink());
    QVERIFY(rig.read(QStringLiteral("DebugLog.TXT")).startsWith("\"start\"\r\n\"Version "));
    QCOMPARE(rig.read(QStringLiteral("elsewhere")), QByteArray("not the log's"));
}

void TestErrorLog::batchWritesItsRecordsTogether()
{
    TestRig rig;
    rig.write(QStringLiteral("DebugLog.TXT"), "from an earlier run\r\n");
    const auto writeThree = [](DebugLog& log) {
        log.WriteDebugLog(-1, QStringLiteral("Computer Name: "), QStringLiteral("box"), QDateTime());
        log.WriteDebugLog(-1, QStringLiteral("CountryCode: "), QStringLiteral("49"), QDateTime());
        log.WriteDebugLog(-1, QString(), QString(), QDateTime());
    };
    QTemporaryDir unbatched;
    DebugLog single(unbatched.path());
    writeThree(single);
    DebugLog log(rig.folder.path());
    {
        // The batches nest on one log: the inner one ends first and must leave the records
        // pending, the outer one writes them when its scope closes.
        const DebugLog::Batch outer(log);
        {
            const DebugLog::Batch inner(log);
            writeThree(log);
        }
        // Only the last batch to end writes; the earlier run's log is still there meanwhile.
        QCOMPARE(rig.read(QStringLiteral("DebugLog.TXT")), QByteArray("from an earlier run\r\n"));
    }
    QFile expected(single.path());
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QCOMPARE(rig.read(QStringLiteral("DebugLog.TXT")), expected.readAll());
    // A record after the batch is appended at once, without a second version line.
    log.WriteDebugLog(-1, QStringLiteral("Metrics: "), QStringLiteral("Metric"), QDateTime());
    const QByteArray all = rig.read(QStringLiteral("DebugLog.TXT"));
    QVERIFY(all.endsWith("\r\n\r\n\"Metrics: \"\r\n\"Description: Metric\"\r\n\r\n"));
    QCOMPARE(all.count("\"Version "), 1);
}

void TestErrorLog::errorInBatchIsOnDiskBeforeTheBox()
{
    TestRig rig;
    QByteArray atTheBox;
    // The hook reads the log at the moment the box is shown, which tells an error already on disk
    // from one that is written when the batch ends.
    rig.box.onShow = [&](const FakeMessageBox::Shown&) {
        atTheBox = rig.read(QStringLiteral("DebugLog.TXT"));
    };
    {
        const DebugLog::Batch batch(rig.context.log);
        rig.context.log.WriteDebugLog(-1, QStringLiteral("Computer Name: "), QStringLiteral("box"),
                                      QDateTime());
        rig.context.reporter.ReportError(5, QStringLiteral("Invalid procedure call"), QStringLiteral("here"));
        rig.context.log.WriteDebugLog(-1, QStringLiteral("CountryCode: "), QStringLiteral("49"), QDateTime());
    }
    // The pending record goes to disk ahead of the error, with its version line, so the order of
    // calls is kept.
    QVERIFY(atTheBox.startsWith("\"Computer Name: \"\r\n\"Version "));
    QVERIFY(atTheBox.endsWith("\"Number: 5\"\r\n\"Description: here\"\r\n#2026-03-14 15:09:26#\r\n\r\n"));
    const QByteArray all = rig.read(QStringLiteral("DebugLog.TXT"));
    // What the error forced out is not written again when the batch ends: only the record added
    // afterwards follows.
    QCOMPARE(all, atTheBox + "\"CountryCode: \"\r\n\"Description: 49\"\r\n\r\n");
}

void TestErrorLog::reportErrorLogsAndAsks()
{
    TestRig rig;
    rig.box.answers = {MsgBox::Retry};
    QCOMPARE(rig.context.reporter.ReportError(53, QStringLiteral("File not found"),
                                              QStringLiteral("frmMain.Load")),
             qint16(MsgBox::Retry));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text,
             QStringLiteral("An error has occured: 53\r\nFile not found\r\nfrmMain.Load"));
    QCOMPARE(rig.box.shown[0].title, QStringLiteral("Tippora "));
    QCOMPARE(rig.box.shown[0].style, MsgBox::AbortRetryIgnore | MsgBox::Critical);
    const QByteArray log = rig.read(QStringLiteral("DebugLog.TXT"));
    QVERIFY(log.startsWith("\"File not found\"\r\n\"Version "));
    QVERIFY(log.endsWith("\"Number: 53\"\r\n\"Description: frmMain.Load\"\r\n#2026-03-14 15:09:26#\r\n\r\n"));
}

void TestErrorLog::procedureAnswers_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("expectedTrace");
    QTest::addColumn<bool>("aborted");
    QTest::addColumn<int>("records");
    QTest::newRow("retry runs the step again until it works")
        << QList<int>{MsgBox::Retry, MsgBox::Retry} << QStringList{"a", "b!", "b!", "b", "c"} << false << 2;
    QTest::newRow("ignore goes on with the next step")
        << QList<int>{MsgBox::Ignore} << QStringList{"a", "b!", "c"} << false << 1;
    QTest::newRow("abort leaves the procedure")
        << QList<int>{MsgBox::Abort} << QStringList{"a", "b!"} << true << 1;
    QTest::newRow("any other answer counts as abort")
        << QList<int>{MsgBox::OK} << QStringList{"a", "b!"} << true << 1;
}

void TestErrorLog::procedureAnswers()
{
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, expectedTrace);
    QFETCH(bool, aborted);
    QFETCH(int, records);
    TestRig rig;
    for (int a : answers)
        rig.box.answers.append(a);
    QStringList trace;
    // The second step throws while the counter is above 0: the tries see 2, 1 and 0, so with two
    // Retry answers the third one succeeds. With Ignore or Abort it is tried once.
    int failuresLeft = 2;
    Procedure p(QStringLiteral("frmTest.Run"), rig.context.reporter);
    p.step([&] { trace << QStringLiteral("a"); });
    p.step([&] {
        if (failuresLeft-- > 0) {
            trace << QStringLiteral("b!");
            throw RuntimeError(Err::TypeMismatch);
        }
        trace << QStringLiteral("b");
    });
    // After an abort this step must be skipped by Procedure itself, as the test calls step()
    // regardless.
    p.step([&] { trace << QStringLiteral("c"); });
    QCOMPARE(trace, expectedTrace);
    QCOMPARE(p.aborted(), aborted);
    QCOMPARE(rig.box.shown.size(), records);
    QCOMPARE(rig.read(QStringLiteral("DebugLog.TXT")).count("\"Description: frmTest.Run\""), records);
}

// The program needs no GUI, so a core application object is enough. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestErrorLog)
#include "tst_ErrorLog.moc"
