// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "play/DrawImportSession.h"
#include "support/DrawMaker.h"
#include "support/TestFolder.h"

#include <QtTest>

namespace {
// The bar and the boxes as a list of what was shown and asked; the answer, the cancel and the end as
// scripted.
struct ScriptedView : DrawImportView
{
    void setLabel(const QString& text) override { calls << QStringLiteral("label ") + text; }
    void setProgress(int permille) override
    {
        // Progress is kept out of calls, so a row's expected list does not depend on how many
        // reports arrive. With cancelAt at -1 nothing is cancelled; otherwise the first report at
        // or above it cancels, and later reports cannot undo that.
        last = permille;
        if (cancelAt >= 0 && permille >= cancelAt)
            cancelled = true;
    }
    // Turns false for a cancel and for an end alike, while ending() is true for an end only.
    bool going() const override { return !cancelled && !ended; }
    bool ending() const override { return ended; }
    void hideProgress() override { calls << QStringLiteral("hide"); }
    void showProgress() override { calls << QStringLiteral("show"); }
    void closeProgress() override { calls << QStringLiteral("close"); }
    void tell(const QString& text) override { calls << QStringLiteral("tell ") + text; }
    bool ask(const QString& text) override
    {
        calls << QStringLiteral("ask ") + text;
        // Set before the answer is returned, so a row can give Yes and have the program end during
        // the same question.
        ended = endWhenAsked;
        return yes;
    }

    QStringList calls;
    int last = -1;
    int cancelAt = -1;
    bool cancelled = false;
    bool ended = false;
    bool yes = true;
    bool endWhenAsked = false;
};

// The draw each test stores before importing, so an import line for this date is either unchanged
// or a conflict.
const Draw Stored = makeDraw(QDate(2025, 1, 4), {3, 11, 17, 28, 40, 49}, 5);
const QString Asked = QStringLiteral(
    "ask import.csv: 1 new or completed, 0 unchanged, 1 conflict, 1 bad line.\r\n"
    "Where a date is stored with other numbers, the stored draw is kept.\r\n\r\n"
    "line 3: number 50 is outside 1 to 49\r\n"
    "line 2: conflict: 1/4/2025 differs from the stored draw (numbers: 3 11 17 28 40 48 in the file, 3 11 "
    "17 28 40 49 stored); the stored draw is kept\r\n\r\nImport the 1 good line?");
} // namespace

// Two routes are tested: run(), which talks to a view from reading to storing, and the separate
// read() and store() calls without one. Each test or row builds its own rig and store, so no draw
// carries over to the next.
class TestDrawImportSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowSpeaksThePlayersForms();
    void run_data();
    void run();
    void commandLineSteps();
};

void TestDrawImportSession::run_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("endWhenAsked");
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("storedDraws");

    // Both dates are new, so with the draw already there the store ends at three.
    const QByteArray clean = "11.01.2025;1;2;3;4;5;6;1\r\n15.01.2025;5;12;20;29;38;41;3\r\n";
    const QByteArray mixed = "04.01.2025;3;11;17;28;40;48;5\r\n11.01.2025;1;2;3;4;5;50;1\r\n"
                             "15.01.2025;5;12;20;29;38;41;3\r\n";
    const QString storing = QStringLiteral("label Storing 2 draws ...");
    QTest::newRow("a clean file is stored without a question")
        << clean << true << false << -1 << QStringList{storing, QStringLiteral("close")}
        << "Imported: 2 new or completed, 0 unchanged, 0 conflicts, 0 bad lines." << 3;
    // The progress bar is hidden while the question is up and shown again only after a Yes. One
    // good line is added to the stored draw, giving two; the conflict changes nothing.
    QTest::newRow("lines left out, and Yes stores the good one")
        << QByteArray("Datum;Zahlen\r\n" + mixed) << true << false << -1
        << QStringList{QStringLiteral("hide"), Asked, QStringLiteral("show"),
                       QStringLiteral("label Storing 1 draw ..."), QStringLiteral("close")}
        << "Imported: 1 new or completed, 0 unchanged, 1 conflict, 1 bad line." << 2;
    // After a No the bar is not shown again, so neither "show" nor "close" follows the question.
    QTest::newRow("lines left out, and No keeps nothing")
        << QByteArray("Datum;Zahlen\r\n" + mixed) << false << false << -1
        << QStringList{QStringLiteral("hide"), Asked} << "Nothing is imported." << 1;
    // The answer is Yes, but the view is ending by then, and that wins: the status speaks of a
    // cancel and the count stays at one.
    QTest::newRow("ended while asked: nothing, whatever the answer")
        << QByteArray("Datum;Zahlen\r\n" + mixed) << true << true << -1
        << QStringList{QStringLiteral("hide"), Asked} << "The import was cancelled; nothing is stored." << 1;
    QTest::newRow("nothing good to import")
        << QByteArray("04.01.2025;3;11;17;28;40;49;5\r\n11.01.2025;1;2;3;4;5;50;1\r\n") << true << false << -1
        << QStringList{QStringLiteral("hide"),
                       QStringLiteral(
                           "tell import.csv: 0 new or completed, 1 unchanged, 0 conflicts, 1 bad line."
                           "\r\n\r\nline 2: number 50 is outside 1 to 49\r\n\r\nThere is nothing to "
                           "import.")}
        << "Nothing is imported." << 1;
    // Reports up to 500 pass and the next one from 501 on cancels. The storing label is already
    // set by then, and the count of one shows that neither of the two draws stays behind.
    QTest::newRow("cancelled while storing")
        << clean << true << false << 501 << QStringList{storing, QStringLiteral("close")}
        << "The import was cancelled; nothing is stored." << 1;
    // A file that cannot be read as draws closes the bar before the message and leaves the status
    // empty.
    QTest::newRow("a file of no draws")
        << QByteArray("Datum;Zahlen\r\n") << true << false << -1
        << QStringList{QStringLiteral("close"),
                       QStringLiteral(
                           "tell The draws cannot be imported.\r\n\r\n<folder>/import.csv holds no draws: no "
                           "line starts with a date followed by six numbers "
                           "and the Superzahl.")}
        << QString() << 1;
}

void TestDrawImportSession::run()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, yes);
    QFETCH(bool, endWhenAsked);
    QFETCH(int, cancelAt);
    QFETCH(QStringList, calls);
    QFETCH(QString, status);
    QFETCH(int, storedDraws);
    TestRig rig;
    DrawStore store(rig.folder.path());
    QVERIFY(store.open());
    QVERIFY(store.insert(Stored));
    rig.write(QStringLiteral("import.csv"), content);
    ScriptedView view;
    view.yes = yes;
    view.endWhenAsked = endWhenAsked;
    view.cancelAt = cancelAt;
    DrawImportSession::Outcome outcome;
    {
        // The session ends with this block, before the store is counted; outcome is declared
        // outside to outlive it.
        DrawImportSession session(store, rig.context.state.locale);
        outcome = session.run(rig.context, rig.path(QStringLiteral("import.csv")), view);
    }
    // The folder's path depends on the run, so it is replaced by the fixed marker the rows use.
    for (QString& call : view.calls)
        call.replace(rig.folder.path(), QStringLiteral("<folder>"));
    QCOMPARE(view.calls, calls);
    QCOMPARE(outcome.status, status);
    // One draw is there from the start, so a count of two or three means that something was
    // stored.
    QCOMPARE(outcome.stored, storedDraws > 1);
    const Fetched<int> count = store.count();
    QVERIFY(count.ok());
    QCOMPARE(*count, storedDraws);
    // Everything said to the player must go through the view; the rig's own box stays unused.
    QVERIFY(rig.box.shown.isEmpty());
}

// The window's question speaks the player's forms: a German desktop's date and amount; the command line
// keeps its own (below).
void TestDrawImportSession::windowSpeaksThePlayersForms()
{
    TestRig rig;
    rig.context.state.locale = QLocale(QLocale::German, QLocale::Germany);
    // The date pattern is set apart from the locale, and the question has to follow it:
    // 04.01.2025, not 1/4/2025 as in the other rows.
    rig.context.state.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    DrawStore store(rig.folder.path());
    QVERIFY(store.open());
    Draw quoted = Stored;
    // Index 8 is class IX, and amounts are held in hundredths: 600 reads as 6,00 against the 6,50
    // of the file.
    quoted.quotes[8] = 600;
    QVERIFY(store.insert(quoted));
    rig.write(QStringLiteral("import.csv"), "Datum;Z1;Z2;Z3;Z4;Z5;Z6;SZ;I;II;III;IV;V;VI;VII;VIII;IX\r\n"
                                            "04.01.2025;3;11;17;28;40;49;5;;;;;;;;;6,50\r\n");
    ScriptedView view;
    // Only the wording of the question matters here, so the answer is No.
    view.yes = false;
    DrawImportSession session(store, rig.context.state.locale);
    session.run(rig.context, rig.path(QStringLiteral("import.csv")), view);
    const QString said = view.calls.join(QLatin1Char('|'));
    QVERIFY2(said.contains(QStringLiteral("04.01.2025 differs from the stored draw (quote of class IX: 6,50 in "
                                          "the file, 6,00 stored)")),
             qPrintable(said));
}

// The command line's two steps: read without measuring, then store, measured under the write lock.
void TestDrawImportSession::commandLineSteps()
{
    TestRig rig;
    DrawStore store(rig.folder.path());
    QVERIFY(store.open());
    QVERIFY(store.insert(Stored));
    rig.write(QStringLiteral("import.csv"), "04.01.2025;3;11;17;28;40;48;5\r\n11.01.2025;1;2;3;4;5;50;1\r\n"
                                            "15.01.2025;5;12;20;29;38;41;3\r\n");
    DrawImportSession session(store, QLocale::c());
    QVERIFY(session.read(rig.path(QStringLiteral("import.csv")), {}, false));
    // The number 50 is found bad by reading alone. What is new or in conflict needs a comparison
    // with the store, so imported() is still 0 although one line is good.
    QCOMPARE(session.file().bad.size(), 1);
    QCOMPARE(session.file().imported(), 0);
    // Now the lines are compared: 15.01.2025 is inserted, and 04.01.2025 conflicts because it has
    // 48 in place of the stored 49.
    const DrawImportResult result = session.store();
    QCOMPARE(result.outcome, DrawImportResult::Outcome::Stored);
    QCOMPARE(result.inserted, 1);
    QCOMPARE(result.conflicts.size(), 1);
    // The same session is used for a second read; a missing file makes it return false and leave
    // an error text.
    QVERIFY(!session.read(rig.path(QStringLiteral("missing.csv"))));
    QVERIFY(!session.error().isEmpty());
}

// No widget is made, as the view is a plain struct, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestDrawImportSession)
#include "tst_DrawImportSession.moc"
