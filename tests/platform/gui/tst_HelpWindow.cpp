// SPDX-License-Identifier: MIT
#include "platform/gui/HelpWindow.h"
#include "platform/gui/HtmlHelpViewer.h"

#include "platform/core/SettingsStore.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {
// Each heading of the contents as "text #anchor", a section's headings indented under it.
QStringList outline(const QTreeWidget* tree)
{
    // Goes two levels deep, as sections and their headings are the only levels. A heading without
    // an anchor ends in a bare #.
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        out << item->text(0) + QStringLiteral(" #") + item->data(0, Qt::UserRole).toString();
        for (int c = 0; c < item->childCount(); ++c)
            out << QStringLiteral("  ") + item->child(c)->text(0) + QStringLiteral(" #") +
                       item->child(c)->data(0, Qt::UserRole).toString();
    }
    return out;
}
} // namespace

// Loads help pages into a HelpWindow, directly or through HtmlHelpViewer, and looks at its two
// halves: the contents tree, where each heading carries its anchor, and the page's text. The
// shipped English and German pages are checked as they are, small pages written on the spot check
// the rules for headings, and special files check that a bad one ends in a message. The last tests
// give the window the folders of a run and look for them in the page. The widgets are found by
// their object names, helpContents and helpPage.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void contentsOfTheShippedHelp();
    void contentsOfTheGermanHelp();
    void contentsRules_data();
    void contentsRules();
    void aHeadingClickedScrollsThePage();
    void aMissingFileSaysSo();
    void aSpecialFileIsNoHelp_data();
    void aSpecialFileIsNoHelp();
    void aReadThatFailsIsNoHelp();
    void theViewerKeepsOneWindow();
    void aTopicOpensAtItsSection_data();
    void aTopicOpensAtItsSection();
    void theFilesOfThisRun_data();
    void theFilesOfThisRun();
    void theViewerShowsItsFolders();
};

void TestHelpWindow::contentsOfTheShippedHelp()
{
    // The window is never shown here: load() alone must fill the tree.
    HelpWindow window;
    window.load(QStringLiteral(TIPPORA_HELP_FILE));
    // The full list in order, so a section added, renamed or moved in the help file has to be
    // changed here too. Two leading blanks mark a heading under a section.
    QCOMPARE(outline(window.findChild<QTreeWidget*>(QStringLiteral("helpContents"))),
             (QStringList{"Starting and ending #start",
                          "6 From 49 #lotto",
                          "Customize 6 #customize",
                          "  Rearranging rows #rows",
                          "Favorites #favorites",
                          "Bankroll #bankroll",
                          "Draws #draws",
                          "  The List page #list",
                          "  Importing draws #import",
                          "  Frequencies #frequencies",
                          "Checking your tips #check",
                          "  The Bookings window #bookings",
                          "Tickets #tickets",
                          "  Booking tickets #booking",
                          "  The year's summary #summary",
                          "About and the website #about",
                          "This help #help",
                          "Using the keyboard #keyboard",
                          "Files #files",
                          "When something goes wrong #errors"}));
    QCOMPARE(window.windowTitle(), QStringLiteral("Tippora Help"));
}

// The German page has the English page's sections under the same anchors, which the windows' topics
// (F1) name, in the same order and at the same levels.
void TestHelpWindow::contentsOfTheGermanHelp()
{
    HelpWindow english;
    english.load(QStringLiteral(TIPPORA_HELP_FILE));
    HelpWindow german;
    german.load(QStringLiteral(TIPPORA_HELP_FILE_DE));
    const QStringList germanOutline = outline(german.findChild<QTreeWidget*>(QStringLiteral("helpContents")));
    // Compared in full first, so that a changed German heading shows by its text. The comparison
    // with the English page below looks at anchors and levels only.
    QCOMPARE(germanOutline,
             (QStringList{"Starten und beenden #start",
                          "6 aus 49 #lotto",
                          "Eigene 6 #customize",
                          "  Zeilen umstellen #rows",
                          "Favoriten #favorites",
                          "Spielkasse #bankroll",
                          "Ziehungen #draws",
                          "  Die Seite Liste #list",
                          "  Ziehungen importieren #import",
                          "  Häufigkeiten #frequencies",
                          "Tipps prüfen #check",
                          "  Das Fenster Buchungen #bookings",
                          "Spielscheine #tickets",
                          "  Spielscheine buchen #booking",
                          "  Die Jahresübersicht #summary",
                          "Über Tippora und die Website #about",
                          "Diese Hilfe #help",
                          "Bedienung mit der Tastatur #keyboard",
                          "Dateien #files",
                          "Wenn etwas schiefgeht #errors"}));
    // Cuts each line down to its level and its anchor, so that two languages can be compared: "
    // Die Seite Liste #list" and "  The List page #list" both become "  list". It takes the text
    // after the last #, and works on its own copy of the list.
    const auto anchors = [](QStringList lines) {
        for (QString& line : lines)
            line = (line.startsWith(QLatin1Char(' ')) ? QStringLiteral("  ") : QString()) +
                   line.section(QLatin1Char('#'), -1);
        return lines;
    };
    QCOMPARE(anchors(germanOutline),
             anchors(outline(english.findChild<QTreeWidget*>(QStringLiteral("helpContents")))));
}

void TestHelpWindow::contentsRules_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QStringList>("expected");
    // An h3 goes under the h2 before it. A2 has no anchor but is still listed, with an empty one.
    QTest::newRow("sections and their headings")
        << QByteArray("<h2><a name='a'>A</a></h2><p>x</p><h3><a name='a1'>A1</a></h3><h3>A2</h3>"
                      "<h2><a name='b'>B</a></h2>")
        << QStringList{"A #a", "  A1 #a1", "  A2 #", "B #b"};
    // With no section to go under, the h3 becomes a top entry, and the h2 after it does not take
    // it in.
    QTest::newRow("a heading before any section stands alone")
        << QByteArray("<h3><a name='early'>Early</a></h3><h2><a name='s'>S</a></h2>")
        << QStringList{"Early #early", "S #s"};
    // Only h2 and h3 make contents. An h2 of blanks is dropped as well, since it would be an entry
    // with nothing to read or click.
    QTest::newRow("titles, small headings and blank ones are left out")
        << QByteArray("<h1>Title</h1><h2> </h2><h4>Small</h4><h2><a name='s'>S</a></h2>")
        << QStringList{"S #s"};
    QTest::newRow("no headings, no contents") << QByteArray("<p>Only text</p>") << QStringList{};
}

void TestHelpWindow::contentsRules()
{
    QFETCH(QByteArray, html);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("help.hlp"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(html);
    // Closed before the window loads it, so that the bytes are in the file and not still in the
    // buffer.
    out.close();
    HelpWindow window;
    window.load(file);
    // Compares with the row's "expected" column directly, without a QFETCH of it.
    QTEST(outline(window.findChild<QTreeWidget*>(QStringLiteral("helpContents"))), "expected");
}

void TestHelpWindow::aHeadingClickedScrollsThePage()
{
    HelpWindow window;
    // Small on purpose: the page must be longer than the view, or there would be nothing to
    // scroll.
    window.resize(600, 300);
    window.load(QStringLiteral(TIPPORA_HELP_FILE));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* tree = window.findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    auto* page = window.findChild<QTextBrowser*>(QStringLiteral("helpPage"));
    // The start is checked so that a value above 0 later can only come from the click.
    QCOMPARE(page->verticalScrollBar()->value(), 0);
    // The last section lies furthest down, so reaching it must move the page.
    const QTreeWidgetItem* last = tree->topLevelItem(tree->topLevelItemCount() - 1);
    // visualItemRect() counts from the viewport's corner, so the click has to go to the viewport
    // and not to the tree.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(last).center());
    // Tries again for a while, as the page may scroll only after further events are handled.
    QTRY_VERIFY(page->verticalScrollBar()->value() > 0);
}

void TestHelpWindow::aMissingFileSaysSo()
{
    HelpWindow window;
    // A good page comes first, so that the failing load has contents and text to clear away.
    window.load(QStringLiteral(TIPPORA_HELP_FILE));
    window.load(QStringLiteral("/nonexistent/tipporalite.hlp"));
    QVERIFY2(window.pageText().startsWith(QLatin1String("Help is not available")),
             qPrintable(window.pageText()));
    // The message must name the file, so that a user can see where it was looked for.
    QVERIFY(window.pageText().contains(QLatin1String("/nonexistent/tipporalite.hlp")));
    QCOMPARE(window.findChild<QTreeWidget*>(QStringLiteral("helpContents"))->topLevelItemCount(), 0);
}

void TestHelpWindow::aSpecialFileIsNoHelp_data()
{
    QTest::addColumn<QString>("kind");
    // Each kind is put under the name of a real help file, so that only what it is can give it
    // away, not its name.
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a device") << "device";
    QTest::newRow("a folder") << "folder";
}

// Read as a missing file at once: a FIFO would hold the window until some writer came.
void TestHelpWindow::aSpecialFileIsNoHelp()
{
    QFETCH(QString, kind);
    const QTemporaryDir folder;
    const QString help = folder.filePath(QStringLiteral("tipporalite.hlp"));
    // mkfifo() gives 0 when the pipe was made. /dev/zero below can be opened and never comes to an
    // end, so reading it whole would never finish. A folder exists but has no text.
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(help).constData(), 0600), 0);
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), help));
    else
        QVERIFY(QDir().mkdir(help));
    HelpWindow window;
    window.load(help);
    QVERIFY2(window.pageText().startsWith(QLatin1String("Help is not available")),
             qPrintable(window.pageText()));
}

// A file the system fails to read, as a failing disk's: half a page would pass for the whole help.
void TestHelpWindow::aReadThatFailsIsNoHelp()
{
    const QTemporaryDir folder;
    const QString help = folder.filePath(QStringLiteral("tipporalite.hlp"));
    // A regular file to look at, whose every read fails with an input/output error.
    QVERIFY(QFile::link(QStringLiteral("/proc/self/mem"), help));
    HelpWindow window;
    // As with a missing file, the good page loaded first must not stay behind, neither in the text
    // nor in the tree.
    window.load(QStringLiteral(TIPPORA_HELP_FILE));
    window.load(help);
    // Leaves out the first line, the heading of the message, and compares the rest whole. The
    // reason is the system's own text for EIO, in the language and encoding of the run, so it is
    // asked for here rather than written out.
    QCOMPARE(window.pageText().section(QLatin1Char('\n'), 1),
             QStringLiteral("The help file %1 could not be read: %2")
                 .arg(help, QString::fromLocal8Bit(std::strerror(EIO))));
    QCOMPARE(window.findChild<QTreeWidget*>(QStringLiteral("helpContents"))->topLevelItemCount(), 0);
}

void TestHelpWindow::theViewerKeepsOneWindow()
{
    HtmlHelpViewer viewer;
    viewer.show(QStringLiteral(TIPPORA_HELP_FILE), HelpViewer::HelpFinder, 0, nullptr);
    HelpWindow* first = viewer.window();
    QVERIFY(first && first->isVisible());
    // Closing must only hide the window. If it were deleted, first would point to nothing and the
    // second show() would have to make another one.
    first->close();
    viewer.show(QStringLiteral(TIPPORA_HELP_FILE), HelpViewer::HelpFinder, 0, nullptr);
    // The same pointer shows that the help asked for twice does not leave two windows.
    QCOMPARE(viewer.window(), first);
    QVERIFY(first->isVisible());
}

void TestHelpWindow::aTopicOpensAtItsSection_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("heading"); // at the top of the page as shown; empty: the page's start
    QTest::newRow("a window's section") << "bankroll" << "Bankroll";
    QTest::newRow("a page's section") << "frequencies" << "Frequencies";
    // A topic without a section is no error: the help opens at its beginning.
    QTest::newRow("an anchor the file lacks") << "nowhere" << "";
}

void TestHelpWindow::aTopicOpensAtItsSection()
{
    QFETCH(QString, topic);
    QFETCH(QString, heading);
    HtmlHelpViewer viewer;
    viewer.showTopic(QStringLiteral(TIPPORA_HELP_FILE), topic, nullptr);
    HelpWindow* window = viewer.window();
    QVERIFY(window && window->isVisible());
    // The page has no settled layout before it is shown, and the place of a section depends on it.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto* page = window->findChild<QTextBrowser*>(QStringLiteral("helpPage"));
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    // With an unknown anchor only the position is checked, as no heading is expected at the top or
    // in the tree.
    if (heading.isEmpty()) {
        QCOMPARE(page->verticalScrollBar()->value(), 0);
        return;
    }
    // The text block just inside the upper left corner of the view is the one scrolled to the top.
    // Tried again until the scrolling is done.
    QTRY_COMPARE(page->cursorForPosition(QPoint(8, 8)).block().text(), heading);
    // The contents must follow the page: the entry of the shown section is the current one.
    // Checked first, since the next line reads from it.
    QVERIFY(tree->currentItem());
    QCOMPARE(tree->currentItem()->text(0), heading);
}

void TestHelpWindow::theFilesOfThisRun_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("given");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("notShown");
    // The sentence the shipped page has for a run that is not known. It must be gone once the
    // folders are given and stay when they are not, so it stands among the lines not to show in
    // some rows and among those to show in others.
    const QString general = QStringLiteral("Where your files are depends on how Tippora runs.");
    // A line for each folder set in the test, after one that tells the kind of copy. Lists are
    // used so that a row can ask for several lines at once.
    const QStringList installed{"This copy of Tippora is installed: your files are in your own data folder.",
                                "Your files (the data folder): /home/ann/.local/share/tippora",
                                "This help: /usr/share/tippora", "The printing module: /usr/lib/tippora",
                                "The settings: /home/ann/.config/Kestrow/Kestrow.ini"};
    const QString english = QStringLiteral(TIPPORA_HELP_FILE);
    QTest::newRow("installed") << english << true << true << installed
                               << QStringList{general, "This copy of Tippora is portable"};
    // Only the flag differs from the row above. The folder lines stay, but the sentence about the
    // kind of copy must change to the other one.
    QTest::newRow("portable")
        << english << true << false
        << QStringList{"This copy of Tippora is portable: it keeps your files in its own "
                       "folder.",
                       "Your files (the data folder): /home/ann/.local/share/tippora"}
        << QStringList{general, "This copy of Tippora is installed"};
    // Both layouts in words, where the run is not known.
    QTest::newRow("no folders given") << english << false << false
                                      << QStringList{general, "~/.local/share/tippora"}
                                      << QStringList{"This copy of Tippora"};
    // The German page gives way to the run's folders alike.
    const QString german = QStringLiteral(TIPPORA_HELP_FILE_DE);
    // The German page's counterpart of the general sentence, which must give way in the same
    // manner.
    const QString allgemein = QStringLiteral("Wo Ihre Dateien liegen, hängt davon ab, wie Tippora läuft.");
    QTest::newRow("German, installed")
        << german << true << true << QStringList{"/home/ann/.local/share/tippora", "/usr/share/tippora"}
        << QStringList{allgemein};
    // No folders are given, so neither the page's own words nor its general paths may be replaced.
    QTest::newRow("German, no folders given")
        << german << false << false << QStringList{allgemein, "~/.local/share/tippora"}
        << QStringList{"This copy of Tippora"};
}

// The Files section of the shipped help names the folders of the run, and every file of the data folder.
void TestHelpWindow::theFilesOfThisRun()
{
    QFETCH(QString, page);
    QFETCH(bool, given);
    QFETCH(bool, installed);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, notShown);
    HelpWindow window;
    // Given before load(), so that the page is loaded with the folders known. Without them the
    // window keeps the state it was made with.
    if (given)
        window.setFolders({.installed = installed,
                           .data = QStringLiteral("/home/ann/.local/share/tippora"),
                           .help = QStringLiteral("/usr/share/tippora"),
                           .modules = QStringLiteral("/usr/lib/tippora"),
                           .settings = QStringLiteral("/home/ann/.config/Kestrow/Kestrow.ini")});
    window.load(page);
    // The section from its heading to the next one's, in the page's own words.
    const QTreeWidget* tree = window.findChild<QTreeWidget*>(QStringLiteral("helpContents"));
    // Looks for the section by its anchor, which is the same in both languages. The loop stops one
    // short of the end, because the heading after the section is needed too: of the 13 top entries
    // "files" is at 11 and the one after it at 12.
    int at = 0;
    while (at + 1 < tree->topLevelItemCount() &&
           tree->topLevelItem(at)->data(0, Qt::UserRole).toString() != QLatin1String("files"))
        ++at;
    // Fails when the anchor was not found or is the last entry, and for an empty tree, before
    // either entry is read.
    QVERIFY(at + 1 < tree->topLevelItemCount());
    const QString text = window.pageText();
    // The line breaks around the heading make it match only where it stands alone on its line, and
    // not where the word occurs in a sentence.
    const qsizetype files =
        text.indexOf(QLatin1Char('\n') + tree->topLevelItem(at)->text(0) + QLatin1Char('\n'));
    QVERIFY(files > 0);
    // From the heading up to the next one, looked for from there on, so that a line found
    // elsewhere on the page does not count.
    const QString section = text.mid(files, text.indexOf(tree->topLevelItem(at + 1)->text(0), files) - files);
    // The message carries the whole section, as the missing line alone would not tell what the
    // page had in its place.
    for (const QString& line : shown)
        QVERIFY2(section.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + section));
    for (const QString& line : notShown)
        QVERIFY2(!section.contains(line), qPrintable(line + QStringLiteral(" in:\n") + section));
    // Names of files are not translated, so they are looked for in each row, German ones included.
    for (const char* file : {"Tippora.txt", "Tippora.db", "DebugLog.TXT", "Favorites.pdf", "Check.pdf",
                             "Summary.pdf", "Tippora.lock"})
        QVERIFY2(section.contains(QLatin1String(file)), file);
}

void TestHelpWindow::theViewerShowsItsFolders()
{
    HtmlHelpViewer viewer;
    // Set on the viewer before it has shown anything: it has to hand the folders on to the window
    // it opens.
    viewer.setFolders({.installed = false,
                       .data = QStringLiteral("/media/stick/tippora"),
                       .help = QStringLiteral("/media/stick/tippora"),
                       .modules = {},
                       .settings = {}});
    // Shown in the usual way, through the viewer, and not loaded into a window made by the test.
    viewer.show(QStringLiteral(TIPPORA_HELP_FILE), HelpViewer::HelpFinder, 0, nullptr);
    const QString text = viewer.window()->pageText();
    QVERIFY2(text.contains(QLatin1String("Your files (the data folder): /media/stick/tippora")),
             qPrintable(text));
    // Not given, the settings file is the settings store's own.
    QVERIFY2(text.contains(QStringLiteral("The settings: ") + QtSettingsStore::defaultFile()),
             qPrintable(text));
    // No module folder was given, so its line must be left out rather than stand there with
    // nothing behind it.
    QVERIFY(!text.contains(QLatin1String("The printing module")));
}

// Makes a QApplication, which these widgets need, and runs the slots in the order of their
// declaration.
QTEST_MAIN(TestHelpWindow)
#include "tst_HelpWindow.moc"
