// SPDX-License-Identifier: MIT
#include "platform/gui/SystemPrinting.h"
#include "platform/gui/TableGrid.h"
#include "support/GridWindowRig.h"
#include "windows/frmFavorites.h"

#include "Version.h"

#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {
// Drives the favorites window through a test rig and checks what it shows, stores and prints. The
// rig supplies the frame, the row data, a message box with scripted answers and a recording
// printing service. Tests fill the row data before opening the window, then act through keys,
// buttons and menu actions, and compare grid cells, stored strings and messages. Closing the
// window writes the grid back into the same row data, so the order of filling, opening and closing
// matters. The constant is the stored form of an empty row: six empty fields, each ended by its
// own semicolon.
const QString Six = QStringLiteral(";;;;;;");

using Favorites = GridWindowRig<frmFavorites, WindowKind::Favorites, frmFavorites::Columns>;

// Words of a PDF with their boxes, read back with poppler's pdftotext.
struct Word
{
    QString text;
    // Top and bottom edges of the word's box, in points measured down from the top of the page.
    double yMin;
    double yMax;
};

// Runs pdftotext with its output sent to standard output and collects one entry per word element,
// in the order the tool writes them. If the tool fails or times out, nothing matches and the list
// is empty, so callers have to check the content before they index into it.
QList<Word> wordsOf(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    process.waitForFinished(20000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // Captures 2 and 4 are the vertical edges and capture 5 is the text; the horizontal edges are
    // matched but not kept. The text is taken as it stands in the markup, so an escaped character
    // would stay escaped.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        out.append({match.captured(5), match.captured(2).toDouble(), match.captured(4).toDouble()});
    }
    return out;
}
} // namespace

// Qt Test runs the private slots in the order they are declared, except that rowStrings_data only
// feeds rowStrings, which runs once per data row. Each test builds its own rig, so no window or
// row data carries over. A failing QCOMPARE or QVERIFY returns from the slot, which is why a size
// check can stand guard before an indexed access.
class TestFavorites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutAndTexts();
    void seventhPickRefused();
    void filingSortsAndStores();
    void filingRefusals();
    void freeRowKeepsLaterCells();
    void rowStrings_data();
    void rowStrings();
    void rowEditing();
    void otherWindowsFromTheFileMenu();
    void printoutTranscript();
    void printerRefusalIsReported();
    void withoutPrinterThePlayerLearnsWhereThePageWent();
    void printedPageReadsBack();
    void gridFaultsReportedUnderTheWindowsProcedures();
};

void TestFavorites::layoutAndTexts()
{
    Favorites rig;
    rig.open();
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tippora  - Favorites"));
    QCOMPARE(rig.grid->TextMatrix(0, 0), QStringLiteral("Favorites"));
    QCOMPARE(rig.grid->TextMatrix(0, 6), QStringLiteral("# 6"));
    QCOMPARE(rig.grid->TextMatrix(10, 0), QStringLiteral("10."));
    QCOMPARE(rig.grid->Cols(), 7);
    QCOMPARE(rig.grid->toolTip(), QStringLiteral("Double click to delete a row"));
    QCOMPARE(rig.grid->ColWidth(1), TableGrid::DefaultColWidth / 2);
    // The width is made up of the label column, six equally wide number columns and a fixed 150 on
    // top, so changing one column width has to change the whole grid with it.
    QCOMPARE(rig.grid->Width(), 6 * rig.grid->ColWidth(1) + rig.grid->ColWidth(0) + 150);
    QCOMPARE(rig.window->findChild<QPushButton*>(QStringLiteral("cmdKey_1"))->size(), QSize(34, 21));
    QVERIFY(rig.window->findChild<QAction*>(QStringLiteral("mnnuFileToGrid")));
}

// Clicks seven numbers in turn: the first six become picked, the seventh stays unpicked and brings
// up the message. Clicking a picked number again releases it, which frees a place for another.
void TestFavorites::seventhPickRefused()
{
    Favorites rig;
    rig.open();
    rig.clickKeys({1, 2, 3, 4, 5, 6, 7});
    QCOMPARE(rig.bold(), (QList<int>{1, 2, 3, 4, 5, 6}));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text,
             QStringLiteral(
                 "You allready have 6 favorite numbers.\r\nTippora  limits you to 6 numbers.\r\nTo continue, "
                 "either deselect a number or start a new favorite numbers listing."));
    QCOMPARE(rig.box.shown[0].style, MsgBox::OKOnly | MsgBox::Exclamation);
    rig.clickKeys({3});
    QCOMPARE(rig.bold(), (QList<int>{1, 2, 4, 5, 6}));
    // Picked is shown twice: bold and filled.
    QCOMPARE(rig.filled(), rig.bold());
    // Releasing 3 left five picks, so 9 is accepted as the sixth and no second message appears.
    rig.clickKeys({9});
    QCOMPARE(rig.bold(), (QList<int>{1, 2, 4, 5, 6, 9}));
    QCOMPARE(rig.box.shown.size(), 1);
}

void TestFavorites::filingSortsAndStores()
{
    Favorites rig;
    rig.open();
    rig.clickKeys({12, 3, 40});
    rig.click(QStringLiteral("cmdCopy"));
    // The order is numeric, not the order of the clicks (12, 3, 40) nor that of text, which would
    // put 12 before 3.
    QCOMPARE(rig.cells(1), (QStringList{"3", "12", "40", "", "", ""}));
    QCOMPARE(rig.bold(), QList<int>{});
    // Three numbers with their separators, then three empty fields. The row data is already up to
    // date after filing, without the window being closed.
    QCOMPARE(rig.data.FavoriteRows[1], QStringLiteral("3;12;40;;;;"));
    for (int r = 2; r <= 10; ++r)
        QCOMPARE(rig.data.FavoriteRows[r], Six);

    rig.data.FavoriteRows[5] = Six;
    rig.clickKeys({1, 2});
    // The menu entry files just as the button does. Row 1 is taken by now, so the pair goes into
    // row 2.
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnnuFileToGrid")));
    QCOMPARE(rig.cells(2), (QStringList{"1", "2", "", "", "", ""}));
    QVERIFY(rig.box.shown.isEmpty());
}

// Covers both reasons for not filing: too few picks, and no free row.
void TestFavorites::filingRefusals()
{
    Favorites rig;
    rig.open();
    rig.clickKeys({7});
    rig.click(QStringLiteral("cmdCopy"));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text,
             QStringLiteral("You must have at least 2 Favorite numbers before filing to grid"));
    // A refused filing leaves the pick in place, so the player can add a second number and try
    // again.
    QCOMPARE(rig.bold(), QList<int>{7});
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Favorites));

    // The rows are filled only once the old window is gone, because closing stores its grid and
    // would overwrite them.
    for (int r = 1; r <= 10; ++r)
        rig.data.FavoriteRows[r] = QStringLiteral("1;2;;;;;");
    rig.open();
    // Nothing is picked here, yet the message is about the full grid: the search for a free row
    // comes before the count of picks. The earlier message is still in the list, hence the size of
    // 2.
    rig.click(QStringLiteral("cmdCopy"));
    QCOMPARE(rig.box.shown.size(), 2);
    QCOMPARE(rig.box.shown[1].text,
             QStringLiteral("You have reached the limit for your Favorite numbers.\r\nTo add a new "
                            "row you must first delete one of your other listings"));
}

// Row 2 counts as free although its fourth cell holds a text. Filing two numbers writes just the
// first two cells, so the x survives both in the grid and in the stored string.
void TestFavorites::freeRowKeepsLaterCells()
{
    Favorites rig;
    rig.data.FavoriteRows[1] = QStringLiteral("5;6;;;;;");
    rig.data.FavoriteRows[2] = QStringLiteral(";;;x;;;");
    rig.open();
    rig.clickKeys({20, 10});
    rig.click(QStringLiteral("cmdCopy"));
    QCOMPARE(rig.cells(2), (QStringList{"10", "20", "", "x", "", ""}));
    QCOMPARE(rig.data.FavoriteRows[2], QStringLiteral("10;20;;x;;;"));
}

// Each data row gives a stored string, the cells it loads into and the string written back on
// closing. Whatever the input, the result has exactly six fields, each followed by a semicolon.
void TestFavorites::rowStrings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("loaded");
    QTest::addColumn<QString>("storedAgain");
    QTest::newRow("six fields") << "1;2;3;4;5;6;" << QStringList{"1", "2", "3", "4", "5", "6"}
                                << "1;2;3;4;5;6;";
    QTest::newRow("two fields") << "4;8;" << QStringList{"4", "8", "", "", "", ""} << "4;8;;;;;";
    // A field counts only when a separator ends it, so the 8 is dropped on loading and is lost for
    // good once the window stores the row.
    QTest::newRow("no last separator") << "4;8" << QStringList{"4", "", "", "", "", ""} << "4;;;;;;";
    // Fields beyond the sixth have no column and disappear in the same way.
    QTest::newRow("eight fields") << "1;2;3;4;5;6;7;8;" << QStringList{"1", "2", "3", "4", "5", "6"}
                                  << "1;2;3;4;5;6;";
    QTest::newRow("empty") << "" << QStringList{"", "", "", "", "", ""} << ";;;;;;";
    QTest::newRow("fields as they stand") << "a b;;" << QStringList{"a b", "", "", "", "", ""} << "a b;;;;;;";
}

void TestFavorites::rowStrings()
{
    QFETCH(QString, stored);
    Favorites rig;
    rig.data.FavoriteRows[4] = stored;
    rig.open();
    QTEST(rig.cells(4), "loaded");
    rig.window->closeWindow();
    // Read straight after the close call, without waiting: the rows are stored by the time it
    // returns.
    QTEST(rig.data.FavoriteRows[4], "storedAgain");
    QCOMPARE(rig.data.FavoriteRows[9], Six);
}

void TestFavorites::rowEditing()
{
    Favorites rig;
    rig.data.FavoriteRows[1] = QStringLiteral("1;2;;;;;");
    rig.data.FavoriteRows[2] = QStringLiteral("3;4;5;;;;");
    rig.data.FavoriteRows[3] = QStringLiteral("6;7;;;;;");
    rig.open();
    // A double click switches row shifting off before it asks.
    rig.grid->setFocus();
    QTest::keyClick(rig.grid, Qt::Key_Control);
    QVERIFY(rig.window->rowEditor().ShiftModeOn());
    rig.box.answers = {MsgBox::No};
    rig.doubleClickRow(2);
    QVERIFY(!rig.window->rowEditor().ShiftModeOn());
    QCOMPARE(rig.box.shown.size(), 1); // the click picked row 2 as the first row, then the question came
    QCOMPARE(rig.grid->Row(), 1);
    QCOMPARE(rig.cells(2)[0], QStringLiteral("3"));

    // A two-number row is deleted like any other; the current row is 0 afterwards.
    rig.box.shown.clear();
    rig.box.answers = {MsgBox::Yes};
    // Confirming removes row 1 and moves the later rows up: 3;4;5 lands in row 1 and 6;7 in row 2,
    // which leaves row 3 empty. The stored strings follow at once.
    rig.doubleClickRow(1);
    QCOMPARE(rig.cells(1)[0], QStringLiteral("3"));
    QCOMPARE(rig.cells(2)[0], QStringLiteral("6"));
    QCOMPARE(rig.data.FavoriteRows[1], QStringLiteral("3;4;5;;;;"));
    QCOMPARE(rig.data.FavoriteRows[3], Six);
    QCOMPARE(rig.grid->Row(), 0);

    // An empty row cannot be deleted; the current row goes to 0.
    rig.box.shown.clear();
    rig.doubleClickRow(6);
    // One message means that the refusal came straight away, with no question before it.
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY(rig.box.shown[0].text.startsWith(QLatin1String("You have either not selected a row to delete")));
    QCOMPARE(rig.grid->Row(), 0);
}

void TestFavorites::otherWindowsFromTheFileMenu()
{
    Favorites rig;
    rig.open();
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuBankroll")));
    QVERIFY(rig.frame->window(WindowKind::Bankroll));
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuClose")));
    QTRY_VERIFY(!rig.frame->window(WindowKind::Favorites));
}

// The printing service records each drawing step as a line of text, so the test pins down the
// order of fonts, colours, positions and lines. A filed row is printed as its label followed by
// the stored string, separators included.
void TestFavorites::printoutTranscript()
{
    Favorites rig;
    rig.context.state.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    rig.data.FavoriteRows[1] = QStringLiteral("3;12;40;;;;");
    rig.open();
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuPrint")));
    QStringList expected{
        "line 0 | |",
        "font 18 bold italic",
        "colour 16711680",
        "y 500",
        QStringLiteral("line 4 |Tippora \u00ae Version %1.%2|").arg(Version::Major).arg(Version::Minor),
        "font 8 bold italic",
        "colour 0",
        "y 1150",
        "line 0 ||",
        "line 4 |14.03.2026|",
        "font 10 italic",
        "y 3300",
        "line 0 ||",
        "line 0 ||",
        "line 4 |1. 3;12;40;;;;|"};
    for (int r = 2; r <= 10; ++r)
        expected << QStringLiteral("line 4 |%1. |").arg(r); // never filed: the label alone
    expected << "end";
    QCOMPARE(rig.printing.transcript, expected);
    // The name of the file to fall back on is handed over on every printout, even when a printer
    // takes the page.
    QCOMPARE(rig.printing.fallback, rig.path(QStringLiteral("Favorites.pdf")));
    QVERIFY(rig.box.shown.isEmpty());
}

void TestFavorites::printerRefusalIsReported()
{
    Favorites rig;
    rig.open();
    rig.printing.refuses = true;
    rig.box.answers = {MsgBox::Abort};
    rig.window->PrintFavoriteNumbers();
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(
        rig.box.shown[0].text,
        QStringLiteral("An error has occured: 482\r\nPrinter error\r\nfrmFavorites.PrintFavoriteNumbers"));
    // The refusal breaks the printout off before the page is ended.
    QVERIFY(!rig.printing.transcript.contains(QStringLiteral("end")));
}

void TestFavorites::withoutPrinterThePlayerLearnsWhereThePageWent()
{
    Favorites rig;
    rig.open();
    rig.printing.noPrinter = true;
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuPrint")));
    // Without a printer the page is still drawn to its end; the message about the file comes on
    // top of that.
    QVERIFY(rig.printing.transcript.contains(QStringLiteral("end")));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, QStringLiteral("No printer is set up. The page was saved as ") +
                                        rig.path(QStringLiteral("Favorites.pdf")));
    QCOMPARE(rig.box.shown[0].style, MsgBox::OKOnly | MsgBox::Information);
    QCOMPARE(rig.box.shown[0].title, QStringLiteral("Tippora "));

    // A page that could not be finished was saved nowhere, and says so only through the error box.
    rig.box.shown.clear();
    // The missing printer is still set from above, so both conditions hold at once, and the error
    // must keep the saved-page message from appearing.
    rig.printing.refuses = true;
    rig.box.answers = {MsgBox::Ignore, MsgBox::Abort};
    rig.window->PrintFavoriteNumbers();
    for (const auto& shown : rig.box.shown)
        QVERIFY(!shown.text.startsWith(QLatin1String("No printer")));

    // A page device over a plain PDF writer tells no file: only the printing's own PDF printer does
    // (tst_PrintingModule).
    QPdfWriter writer(rig.path(QStringLiteral("writer.pdf")));
    QCOMPARE(PainterPageDevice(&writer).savedAs(), QString());
}

// Prints the same rows into two real PDF files and reads the words back, checking texts, positions
// and sizes, and that both printouts agree.
void TestFavorites::printedPageReadsBack()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    Favorites rig;
    rig.data.FavoriteRows[1] = QStringLiteral("3;12;40;;;;");
    rig.open();
    // The page drawn as the printer would get it, twice, each into a PDF.
    struct PdfPrinting : Printing
    {
        // The returned page device draws on the writer through a plain pointer, so the writer is
        // kept as a member here and outlives the device.
        std::unique_ptr<PageDevice> openDefaultPrinter(const QString&) override
        {
            writer = std::make_unique<QPdfWriter>(path);
            writer->setResolution(1200);
            writer->setPageMargins(QMarginsF(0, 0, 0, 0)); // the printable area is the page
            return std::make_unique<PainterPageDevice>(writer.get());
        }
        QString path;
        std::unique_ptr<QPdfWriter> writer;
    };
    QList<QList<Word>> pages;
    for (const char* name : {"first.pdf", "second.pdf"}) {
        PdfPrinting pdf;
        pdf.path = rig.path(QString::fromLatin1(name));
        // A context of its own, sharing the rig's services except for printing, which goes to the
        // PDF. The PDF service is declared first and so outlives both the context and the window
        // that use it.
        AppContext context(Services{rig.box, rig.settings, rig.clock, rig.random, rig.shell, rig.help, pdf},
                           rig.folder.path());
        context.state.ShortDateFormat = QStringLiteral("M/d/yyyy");
        frmFavorites window(WindowEnv{context, rig.data, *rig.frame});
        window.PrintFavoriteNumbers();
        // The writer is destroyed before the file is read, so that the PDF is complete and closed
        // by then.
        pdf.writer.reset();
        pages << wordsOf(pdf.path);
    }
    const QList<Word>& words = pages[0];
    QStringList texts;
    for (const Word& w : words)
        texts << w.text;
    QCOMPARE(texts.mid(0, 5),
             (QStringList{"Tippora", "\u00ae", "Version",
                          QStringLiteral("%1.%2").arg(Version::Major).arg(Version::Minor), "3/14/2026"}));
    QCOMPARE(texts.mid(5, 2), (QStringList{"1.", "3;12;40;;;;"}));
    QCOMPARE(texts.last(), QStringLiteral("10."));
    // Five heading words, two for the filed row, and one label for each of the nine empty rows: 16
    // in all. So index 4 is the date, 5 the label of row 1 and 7 the label of row 2.
    QCOMPARE(texts.size(), 5 + 2 + 9);
    // Points from the top: the title near 500 twips (25 pt), the date below 1150 twips, the rows below 3300.
    const double title = words[0].yMin;
    const double date = words[4].yMin;
    const double row1 = words[5].yMin;
    const double row2 = words[7].yMin;
    QVERIFY2(title > 20 && title < 32, qPrintable(QString::number(title)));
    // 1150 twips are 57.5 points. One blank line of the 8 point font comes before the date, so its
    // top must lie between 65.5 and 79.5.
    QVERIFY2(date > 57.5 + 8 && date < 57.5 + 8 + 14, qPrintable(QString::number(date)));
    // 3300 twips are 165 points. Two blank lines of the 10 point font follow, each taken as 10 to
    // 14 points high, plus some slack: between 185 and 199.
    QVERIFY2(row1 > 165 + 2 * 10 && row1 < 165 + 2 * 14 + 6, qPrintable(QString::number(row1)));
    // Neighbouring rows lie one line of the 10 point font apart.
    QVERIFY2(row2 - row1 > 10 && row2 - row1 < 14, qPrintable(QString::number(row2 - row1)));
    // Sizes: 18 point title, 8 point date, 10 point rows.
    QVERIFY(words[0].yMax - words[0].yMin > 2 * (words[4].yMax - words[4].yMin));
    QVERIFY(words[5].yMax - words[5].yMin > words[4].yMax - words[4].yMin);
    // A second printout looks the same.
    QCOMPARE(pages[1].size(), pages[0].size());
    // The sizes were compared just before, so the index is valid for both pages.
    for (qsizetype i = 0; i < words.size(); ++i) {
        QCOMPARE(pages[1][i].text, words[i].text);
        QCOMPARE(pages[1][i].yMin, words[i].yMin);
    }
}

void TestFavorites::gridFaultsReportedUnderTheWindowsProcedures()
{
    // A grid that lost its rows: filing and storing fail, each under the window's own procedure.
    Favorites rig;
    rig.open();
    rig.clickKeys({8, 9});
    // Only the heading row is left, so there is no row to file into or to store from.
    rig.grid->setRows(1);
    // One answer for the error on filing, one for the error on storing when the window closes.
    rig.box.answers = {MsgBox::Abort, MsgBox::Abort};
    rig.click(QStringLiteral("cmdCopy"));
    // The failed filing keeps the picks; they are cleared only after the numbers have reached the
    // grid.
    QCOMPARE(rig.bold(), (QList<int>{8, 9}));
    rig.window->closeWindow();
    // The failed storing does not hold the window open.
    QTRY_VERIFY(!rig.frame->window(WindowKind::Favorites));
    QCOMPARE(rig.errorLocations(),
             (QStringList{"frmFavorites.SetFavoritesToGrid", "frmFavorites.SetFavoriteUDTs"}));
}

QTEST_MAIN(TestFavorites)
#include "tst_frmFavorites.moc"
