// SPDX-License-Identifier: MIT
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "platform/gui/WidgetKeypad.h"
#include "support/DrawMaker.h"
#include "support/FrameRig.h"
#include "support/StoreLock.h"
#include "support/TestHome.h"
#include "windows/DrawFrequencyPage.h"
#include "windows/DrawListModel.h"
#include "windows/FrequencyChart.h"
#include "windows/frmDraws.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

namespace {
// What the list shows, row by row, read through the model as the view reads it.
QList<Draw> listed(const DrawListModel& model)
{
    // A row that the model cannot give is left out, so the result gets shorter and a comparison
    // with the expected draws fails instead of crashing.
    QList<Draw> out;
    for (int row = 0; row < model.rowCount(); ++row)
        if (const std::optional<Draw> d = model.draw(row))
            out << *d;
    return out;
}
// The style that the refusals of an entry share: one OK button and the exclamation mark.
const int Refusal = MsgBox::OKOnly | MsgBox::Exclamation;

// Drives the draws window and its database. A test first sets clock, locale and stored draws, then
// calls open(), and only then uses get() and the helpers built on it, since they search in the
// window. What was stored is read through a separate store on the same folder, so a test sees the
// file and not what the window remembers.
struct Draws : FrameRig
{
    // Keeps the window for the helpers below and must be called again once the window was closed,
    // because the pointer kept here belongs to the old one.
    frmDraws* open()
    {
        frame->openWindow(WindowKind::Draws);
        window = child<frmDraws>(WindowKind::Draws);
        return window;
    }
    // The callers use the result without a test for null, so the name of a missing widget is
    // written out first to show which one it was.
    template <class T> T* get(const QString& name) const
    {
        T* widget = window->findChild<T*>(name);
        if (!widget)
            qWarning("no %s", qPrintable(name));
        return widget;
    }
    QPushButton* key(int number) const { return get<QPushButton>(QStringLiteral("cmdKey_%1").arg(number)); }
    void click(const QString& button) const { QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton); }
    // Clears the field and then sends single key presses, so the window follows the text as it
    // does when a player types. An empty text just leaves the field cleared.
    void type(const QString& edit, const QString& text) const
    {
        QLineEdit* line = get<QLineEdit>(edit);
        line->clear();
        QTest::keyClicks(line, text);
    }
    // Fills the editor: the date, the numbers typed, the Superzahl.
    void enter(QDate date, const QString& numbers, const QString& superzahl) const
    {
        get<QDateEdit>(QStringLiteral("dtpDate"))->setDate(date);
        type(QStringLiteral("txtNumbers"), numbers);
        type(QStringLiteral("txtSuperzahl"), superzahl);
    }
    QStringList boxTexts() const { return box.texts(); }
    // The temporary tables an import left on the window's connection.
    int stagedTables() const
    {
        // The false keeps the lookup from opening the connection: this must look at the connection
        // the window uses, as temporary tables are visible to their own connection alone.
        QSqlQuery q(QSqlDatabase::database(frame->drawStore().connectionName(), false));
        // A failed query gives -1, so it cannot pass for "no tables left".
        return q.exec(QStringLiteral("SELECT count(*) FROM temp.sqlite_master WHERE type = 'table'")) && q.next()
                   ? q.value(0).toInt()
                   : -1;
    }
    // What a second look at the file finds, through a store of its own.
    QList<Draw> stored() const
    {
        // A new store for each call, so draws written since the last call are seen. The draws come
        // newest first, which is the order the expected lists are written in. A store that does
        // not open gives an empty list.
        DrawStore store(folder.path());
        return store.open() ? *store.draws() : QList<Draw>();
    }
    // Meant to be called before open(), so the window finds the draws when it first reads the
    // file. A failed check here leaves this helper but not the calling test, which is marked as
    // failed and runs on.
    void storeDraws(const QList<Draw>& draws) const
    {
        DrawStore store(folder.path());
        QVERIFY(store.open());
        for (const Draw& d : draws)
            QVERIFY(store.insert(d));
    }
    // The bytes are written as given, so a test can choose encoding, line ends and NUL bytes
    // itself. The full path goes back to the caller, ready to be the answer of the file dialog.
    QString csv(const QByteArray& content) const
    {
        const QString name = path(QStringLiteral("import.csv"));
        write(QStringLiteral("import.csv"), content);
        return name;
    }
    // Another tool drops the draws' table behind the window's back.
    void dropDrawsTable() const { direct(QStringLiteral("DROP TABLE draws")); }
    void direct(const QString& statement) const
    {
        {
            // The inner block ends the life of this object before the connection is removed. Qt
            // warns that a connection is still in use if it is removed while a QSqlDatabase object
            // refers to it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
            db.setDatabaseName(path(QStringLiteral("Tippora.db")));
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(statement));
            db.close();
        }
        // Frees the name "direct", so that the helper can be called more than once in a test.
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
    }
    frmDraws* window = nullptr;
};

// The next widget that Tab reaches, past the inner parts of a compound one.
const Draw Stored = makeDraw(QDate(2025, 1, 4), {3, 11, 17, 28, 40, 49}, 5);
// Four days after the first draw, so it comes before it in lists that run newest first. Its
// Superzahl is 0, which must be told apart from having none.
const Draw Later = makeDraw(QDate(2025, 1, 8), {7, 9, 22, 31, 36, 44}, 0);

// The latest of the three dates, for a file that brings a draw the store does not hold yet.
const Draw New = makeDraw(QDate(2025, 1, 11), {1, 2, 3, 4, 5, 6}, 7);

// A draw a day from 2000 on, for imports long enough to show the bar.
QList<Draw> dailyDraws(int count)
{
    QList<Draw> many;
    // The sixth number runs from 6 to 45 and starts over: i = 39 gives 45, i = 40 gives 6. It
    // therefore stays apart from the fixed 1 to 5 and below 50, and every draw is valid however
    // many are asked for. The Superzahl runs through 0 to 9 in the same way.
    for (int i = 0; i < count; ++i)
        many.append(makeDraw(QDate(2000, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6 + i % 40}, i % 10));
    return many;
}
} // namespace

// Each test makes a rig of its own, while the home folder is a member and is shared by all of
// them. A test that changes the home has to put it back for those that follow.
class TestDraws : public QObject
{
    Q_OBJECT

    TestHome m_home;

private Q_SLOTS:
    void nothingOpenedBeforeTheWindow();
    void opensEmptyAndSaysSo();
    void listNewestFirst();
    void keypadEntry();
    void refusals_data();
    void refusals();
    void changeADraw();
    void changeKeepsADateFarFromToday_data();
    void changeKeepsADateFarFromToday();
    void changeAndDeleteWaitForAChosenDraw_data();
    void changeAndDeleteWaitForAChosenDraw();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deleteKeyInTheList();
    void germanDatesAndAmounts();
    void damagedDatabaseReportedOnceAndKept();
    void longListsFitTheScreen_data();
    void longListsFitTheScreen();
    void importAsksAboutBadLines_data();
    void importAsksAboutBadLines();
    void importQuestionHasNoProgressOverIt();
    void importReadsTheFileOrSaysWhyNot_data();
    void importReadsTheFileOrSaysWhyNot();
    void cancelDuringImportStoresNothing();
    void exportWritesTheFile();
    void fileDialogsStartInTheLastFolder_data();
    void fileDialogsStartInTheLastFolder();
    void importMeasuresAgainAfterTheQuestion();
    void storeThatCannotBeRead_data();
    void storeThatCannotBeRead();
    void busyWhenTheWindowOpens();
    void frequencies();
    void emptySuperzahl_data();
    void emptySuperzahl();
    void futureDrawAsksFirst_data();
    void futureDrawAsksFirst();
    void drawWithoutSuperzahlListedAndShown();
    void frequenciesOfDrawsWithoutSuperzahl();
    void tabOrderAndAccessKeys();
    void accessKeyReachesItsControl_data();
    void accessKeyReachesItsControl();
    void listsAreOneTabStop();
    void oneDateFormEverywhere_data();
    void oneDateFormEverywhere();
    void longHistoryReadAPageAtATime();
    void pageThatCannotBeReadIsReadOnce();
    void databaseCheckedOnRequest_data();
    void databaseCheckedOnRequest();
};

// The database is made when the draws window opens, not when the program starts: before that there
// is neither a file nor a connection. A connection left over from elsewhere would show up here
// too.
void TestDraws::nothingOpenedBeforeTheWindow()
{
    Draws rig;
    QVERIFY(!QFile::exists(rig.path(QStringLiteral("Tippora.db"))));
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    QStringList entries;
    for (QAction* action : rig.frame->findChild<QMenu*>(QStringLiteral("mnuFile"))->actions())
        entries << action->objectName();
    // Compares the first five entries only, so entries after them can change without touching this
    // test.
    QCOMPARE(entries.mid(0, 5),
             (QStringList{"mnuMainForm", "mnuBankroll", "mnuCustomize", "mnuFavorites", "mnuDraws"}));
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("mnuDraws")));
    QVERIFY(rig.child<frmDraws>(WindowKind::Draws));
    QVERIFY(QFile::exists(rig.path(QStringLiteral("Tippora.db"))));
}

void TestDraws::opensEmptyAndSaysSo()
{
    Draws rig;
    rig.open();
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tippora  - Draws"));
    QVERIFY(rig.box.shown.isEmpty());
    QLabel* empty = rig.get<QLabel>(QStringLiteral("lblEmpty"));
    QVERIFY(empty->isVisible());
    QVERIFY2(empty->text().startsWith(QLatin1String("No draws are stored yet.")), qPrintable(empty->text()));
    // The editor starts with today's date, taken from the rig's clock and not from the machine's.
    QCOMPARE(rig.get<QDateEdit>(QStringLiteral("dtpDate"))->date(), rig.clock.time.date());
    QCOMPARE(rig.menuCaptions(), (QStringList{"&File", "D&raws", "&Tippora", "&Help"}));
}

void TestDraws::listNewestFirst()
{
    Draws rig;
    // Stored oldest first, so that the order in the list must come from the window and not from
    // the order of storing.
    rig.storeDraws({Stored, Later});
    rig.open();
    const DrawListModel* model = rig.window->model();
    QCOMPARE(model->rowCount(), 2);
    QStringList first;
    for (int c = 0; c < model->columnCount(); ++c)
        first << model->index(0, c).data().toString();
    // Eight columns: the date, the six numbers and the Superzahl. The 0 at the end must be shown
    // as a number and not as an empty cell.
    QCOMPARE(first, (QStringList{"1/8/2025", "7", "9", "22", "31", "36", "44", "0"}));
    QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("1/4/2025"));
    QVERIFY(!rig.get<QLabel>(QStringLiteral("lblEmpty"))->isVisible());
}

void TestDraws::keypadEntry()
{
    Draws rig;
    rig.open();
    // Seven keys, one more than a draw has. The editor takes them and keeps the text sorted; the
    // count is judged when the draw is added.
    for (int n : {40, 3, 11, 17, 28, 49, 12})
        QTest::mouseClick(rig.key(n), Qt::LeftButton);
    QCOMPARE(rig.get<QLineEdit>(QStringLiteral("txtNumbers"))->text(), QStringLiteral("3 11 12 17 28 40 49"));
    // A second click takes a number back.
    QTest::mouseClick(rig.key(12), Qt::LeftButton);
    QCOMPARE(rig.get<QLineEdit>(QStringLiteral("txtNumbers"))->text(), QStringLiteral("3 11 17 28 40 49"));
    QVERIFY(rig.window->keypad().fontBold(17));
    QCOMPARE(rig.window->keypad().foreColor(17), Colour::Red);
    QVERIFY(!rig.window->keypad().fontBold(12));
    QCOMPARE(rig.window->keypad().foreColor(12), Colour::Black);

    rig.get<QDateEdit>(QStringLiteral("dtpDate"))->setDate(QDate(2025, 1, 4));
    rig.type(QStringLiteral("txtSuperzahl"), QStringLiteral("5"));
    rig.type(QStringLiteral("txtQuote_1"), QStringLiteral("8,765,432.10"));
    rig.type(QStringLiteral("txtQuote_9"), QStringLiteral("6"));
    rig.click(QStringLiteral("cmdAdd"));
    QCOMPARE(rig.boxTexts(), QStringList());
    // Amounts are kept as whole cents, so 8,765,432.10 becomes 876543210 and a plain 6 becomes
    // 600. The fields count from 1 and the array from 0: field 9 is quotes[8].
    Draw expected = Stored;
    expected.quotes[0] = 876543210;
    expected.quotes[8] = 600;
    QCOMPARE(rig.stored(), QList<Draw>({expected}));
    QCOMPARE(rig.window->model()->rowCount(), 1);
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("The draw of 1/4/2025 is stored."));
    // The draws live in their own file: the rows and the bankroll stay as they were.
    QCOMPARE(rig.data, AppData());
    // Typed numbers show on the keypad too.
    rig.type(QStringLiteral("txtNumbers"), QStringLiteral("1, 2;3 4"));
    QVERIFY(rig.window->keypad().fontBold(2));
    QVERIFY(!rig.window->keypad().fontBold(17));
}

// Each case has one fault and is otherwise a good entry, so the message can have only one cause.
// An empty quote is allowed and gives no message of its own.
void TestDraws::refusals_data()
{
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("superzahl");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("message");
    QTest::newRow("five numbers") << "1 2 3 4 5"
                                  << "1"
                                  << ""
                                  << "A draw has six numbers; this one has 5.";
    QTest::newRow("seven numbers") << "1 2 3 4 5 6 7"
                                   << "1"
                                   << ""
                                   << "A draw has six numbers; this one has 7.";
    QTest::newRow("a repeat") << "1 2 3 4 5 2"
                              << "1"
                              << ""
                              << "The number 2 is there twice; a draw has six different numbers.";
    QTest::newRow("number 50") << "1 2 3 4 5 50"
                               << "1"
                               << ""
                               << "The numbers of a draw are 1 to 49; 50 is not one of them.";
    // Together with the 50 this covers both sides of the range 1 to 49.
    QTest::newRow("number 0") << "0 2 3 4 5 6"
                              << "1"
                              << ""
                              << "The numbers of a draw are 1 to 49; 0 is not one of them.";
    QTest::newRow("a letter")
        << "1 2 x 4 5 6"
        << "1"
        << ""
        << "\"x\" is not a number. The numbers of a draw are whole numbers from 1 to 49.";
    QTest::newRow("Superzahl 10")
        << "1 2 3 4 5 6"
        << "10"
        << ""
        << "The Superzahl is one number from 0 to 9, or empty for a draw without one.";
    QTest::newRow("a letter for the Superzahl")
        << "1 2 3 4 5 6"
        << "x"
        << ""
        << "The Superzahl is one number from 0 to 9, or empty for a draw without one.";
    QTest::newRow("a quote that is no amount")
        << "1 2 3 4 5 6"
        << "1"
        << "12 euros"
        << "The quote of class I is not an amount. Write it as 1,234.50, or leave it empty.";
    QTest::newRow("a negative quote")
        << "1 2 3 4 5 6"
        << "1"
        << "-5"
        << "The quote of class I is not an amount. Write it as 1,234.50, or leave it "
           "empty.";
    // One cent over the limit. It is a well-formed amount, so it passes the reading of the field
    // and is refused for its size, with another message than the two cases above.
    QTest::newRow("a quote above 1,000,000,000.00")
        << "1 2 3 4 5 6"
        << "1"
        << "1,000,000,000.01"
        << "The draw cannot be stored: the quote of class I is above 1,000,000,000.00";
    QTest::newRow("a date already stored")
        << "1 2 3 4 5 6"
        << "1"
        << ""
        << "A draw of 1/4/2025 is already stored. Choose it in the list to change it.";
}

void TestDraws::refusals()
{
    QFETCH(QString, numbers);
    QFETCH(QString, superzahl);
    QFETCH(QString, quote);
    QFETCH(QString, message);
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    // The date given here is the one already stored; the cases that are not about the date are
    // moved off it below.
    rig.enter(QDate(2025, 1, 4), numbers, superzahl);
    rig.type(QStringLiteral("txtQuote_1"), quote);
    // The other messages are about numbers, Superzahl and quotes. With the date free for them, a
    // stored date cannot be the reason for the refusal. "A draw has six numbers" does not match
    // this beginning, so those cases are moved as well.
    if (!message.startsWith(QLatin1String("A draw of")))
        rig.get<QDateEdit>(QStringLiteral("dtpDate"))->setDate(QDate(2025, 1, 11));
    rig.click(QStringLiteral("cmdAdd"));
    QCOMPARE(rig.boxTexts(), QStringList{message});
    QCOMPARE(rig.box.shown.front().style, Refusal);
    QCOMPARE(rig.box.shown.front().title, QStringLiteral("Tippora "));
    // A refusal leaves the file alone, whatever its reason was.
    QCOMPARE(rig.stored(), QList<Draw>({Stored}));
}

void TestDraws::changeADraw()
{
    Draws rig;
    rig.storeDraws({Stored, Later});
    rig.open();
    // The list runs newest first, so row 1 is the earlier of the two draws.
    rig.window->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(1);
    QCOMPARE(rig.get<QLineEdit>(QStringLiteral("txtNumbers"))->text(), QStringLiteral("3 11 17 28 40 49"));
    QCOMPARE(rig.get<QDateEdit>(QStringLiteral("dtpDate"))->date(), Stored.date);
    QVERIFY(rig.window->keypad().fontBold(49));

    // The first click takes the 49 out and the second puts the 48 in, which changes one number and
    // keeps the other five.
    QTest::mouseClick(rig.key(49), Qt::LeftButton);
    QTest::mouseClick(rig.key(48), Qt::LeftButton);
    rig.type(QStringLiteral("txtQuote_3"), QStringLiteral("3,210.5"));
    rig.click(QStringLiteral("cmdChange"));
    QCOMPARE(rig.boxTexts(), QStringList());
    Draw changed = makeDraw(Stored.date, {3, 11, 17, 28, 40, 48}, 5);
    // 3,210.5 is read as 3,210.50 and kept as 321050 cents. After storing, the field shows the
    // amount with both decimals, whatever was typed.
    changed.quotes[2] = 321050;
    QCOMPARE(rig.stored(), QList<Draw>({Later, changed}));
    QCOMPARE(rig.get<QLineEdit>(QStringLiteral("txtQuote_3"))->text(), QStringLiteral("3,210.50"));

    // Onto the date of another stored draw: refused.
    rig.get<QDateEdit>(QStringLiteral("dtpDate"))->setDate(Later.date);
    rig.click(QStringLiteral("cmdChange"));
    // The box names the date in the way, and neither draw is changed by the attempt.
    QCOMPARE(rig.boxTexts(), QStringList{"A draw of 1/8/2025 is already stored."});
    QCOMPARE(rig.stored(), QList<Draw>({Later, changed}));
}

// The two ends are years 1 and 9999. Only the date after today is asked about, so the two early
// ones expect no box at all.
void TestDraws::changeKeepsADateFarFromToday_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("before the lottery began") << QDate(1800, 1, 1) << QStringList();
    QTest::newRow("the first year the store takes") << QDate(1, 1, 1) << QStringList();
    QTest::newRow("the last day the store takes")
        << QDate(9999, 12, 31) << QStringList{"The draw of 12/31/9999 lies in the future. Store it anyway?"};
}

// Any date the store holds is the one the editor shows, so Change never moves a draw to another day.
void TestDraws::changeKeepsADateFarFromToday()
{
    QFETCH(QDate, date);
    QFETCH(QStringList, asked);
    const Draw far = makeDraw(date, {4, 5, 10, 21, 26, 42}, 8);
    Draws rig;
    rig.storeDraws({far, Stored});
    rig.open();
    auto* list = rig.window->findChild<QTableView*>(QStringLiteral("grdDraws"));
    const int row = date < Stored.date ? 1 : 0; // newest first
    list->selectRow(row);
    QCOMPARE(rig.get<QDateEdit>(QStringLiteral("dtpDate"))->date(), date);
    QTest::mouseClick(rig.key(42), Qt::LeftButton);
    // The 42 is exchanged for the 43, so there is a change to store while the date must stay where
    // it is.
    QTest::mouseClick(rig.key(43), Qt::LeftButton);
    // Yes is laid ready in every case, though one alone asks. Whether a question came is seen from
    // the box texts.
    rig.box.answers = {MsgBox::Yes};
    rig.click(QStringLiteral("cmdChange"));
    QCOMPARE(rig.boxTexts(), asked);
    const QList<Draw> stored = rig.stored();
    // Still two draws: a date bent by the editor would have moved the draw or made a third.
    QCOMPARE(stored.size(), 2);
    QVERIFY(stored.contains(Stored));
    QVERIFY(std::any_of(stored.begin(), stored.end(), [&](const Draw& d) {
        return d.date == date && d.numbers == std::array<int, 6>{4, 5, 10, 21, 26, 43};
    }));
}

void TestDraws::changeAndDeleteWaitForAChosenDraw_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("Change") << "cmdChange"
                            << "mnuChange"
                            << "Choose the draw to change in the list first.";
    QTest::newRow("Delete") << "cmdDelete"
                            << "mnuDelete"
                            << "Choose the draw to delete in the list first.";
}

void TestDraws::changeAndDeleteWaitForAChosenDraw()
{
    QFETCH(QString, button);
    QFETCH(QString, entry);
    QFETCH(QString, refusal);
    Draws rig;
    rig.storeDraws({Stored, Later});
    rig.open();
    // No draw chosen: off, in the menu too, and a click does nothing.
    QVERIFY(!rig.get<QPushButton>(button)->isEnabled());
    // The menu entry is off together with the button, and triggering it reports that nothing ran.
    QVERIFY(!FrameRig::trigger(rig.window, entry));
    rig.click(button);
    QVERIFY(rig.box.shown.isEmpty());
    // Reached without them, a box says why.
    if (button == QLatin1String("cmdChange"))
        rig.window->cmdChange_Click();
    else
        rig.window->cmdDelete_Click();
    // The slots are called directly above, past the disabled button. They check for a chosen draw
    // themselves, so the refusal does not depend on the button alone.
    QCOMPARE(rig.boxTexts(), QStringList{refusal});
    auto* list = rig.get<QTableView>(QStringLiteral("grdDraws"));
    list->selectRow(1);
    QVERIFY(rig.get<QPushButton>(button)->isEnabled());
    QVERIFY(rig.window->findChild<QAction*>(entry)->isEnabled());
    // New chooses none again.
    rig.click(QStringLiteral("cmdNew"));
    QVERIFY(!rig.get<QPushButton>(button)->isEnabled());
    QVERIFY(!rig.window->findChild<QAction*>(entry)->isEnabled());
    QCOMPARE(rig.stored(), QList<Draw>({Later, Stored}));
}

// With two draws stored, No must leave 2 and Yes must leave 1, in the file and in the list alike.
void TestDraws::deleteAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left");
    QTest::newRow("No keeps it") << int(MsgBox::No) << 2;
    QTest::newRow("Yes deletes it") << int(MsgBox::Yes) << 1;
}

void TestDraws::deleteAsksFirst()
{
    QFETCH(int, answer);
    QFETCH(int, left);
    Draws rig;
    rig.storeDraws({Stored, Later});
    rig.open();
    rig.window->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(1);
    rig.box.answers = {answer};
    rig.click(QStringLiteral("cmdDelete"));
    QCOMPARE(rig.boxTexts(), QStringList{"Delete the draw of 1/4/2025?"});
    // The second button, No, is the default, so that a hasty Enter keeps the draw.
    QCOMPARE(rig.box.shown.front().style, MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2);
    QCOMPARE(rig.stored().size(), left);
    QCOMPARE(rig.window->model()->rowCount(), left);
}

void TestDraws::deleteKeyInTheList()
{
    Draws rig;
    rig.storeDraws({Stored, Later});
    rig.open();
    auto* list = rig.get<QTableView>(QStringLiteral("grdDraws"));
    list->setFocus();
    // The key goes to the widget with the focus in real use, and the focus may arrive only after
    // some events, so it is waited for.
    QTRY_VERIFY(list->hasFocus());
    // None chosen: the key does nothing.
    list->clearSelection();
    QTest::keyClick(list, Qt::Key_Delete);
    QVERIFY(rig.box.shown.isEmpty());
    QCOMPARE(rig.stored().size(), 2);
    // Row 0 is the newest draw, 8 January; the one of 4 January stays and moves up.
    list->selectRow(0);
    rig.box.answers = {MsgBox::Yes};
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(rig.boxTexts(), QStringList{"Delete the draw of 1/8/2025?"});
    QCOMPARE(rig.stored(), QList<Draw>({Stored}));
    // The next draw is chosen, ready for the next key.
    QCOMPARE(rig.window->selectedDate(), std::optional<QDate>(Stored.date));
}

void TestDraws::germanDatesAndAmounts()
{
    Draws rig;
    // Locale and date pattern are set before the window opens, and both have to match what a
    // German user has: the one rules the amounts, the other the dates.
    rig.context.state.locale = QLocale(QLocale::German, QLocale::Germany);
    rig.context.state.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    Draw withQuote = Stored;
    // The second class, 1.234.567,80 in German writing, kept as cents.
    withQuote.quotes[1] = 123456780;
    rig.storeDraws({withQuote});
    rig.open();
    QCOMPARE(rig.window->model()->index(0, 0).data().toString(), QStringLiteral("04.01.2025"));
    rig.window->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(0);
    QCOMPARE(rig.get<QLineEdit>(QStringLiteral("txtQuote_2"))->text(), QStringLiteral("1.234.567,80"));
    // The point groups and the comma starts the decimals: 3.456,7 is 3456.70, so 345670 cents are
    // stored.
    rig.type(QStringLiteral("txtQuote_5"), QStringLiteral("3.456,7"));
    rig.click(QStringLiteral("cmdChange"));
    QCOMPARE(rig.boxTexts(), QStringList());
    QCOMPARE(rig.stored().front().quotes[4], std::optional<qint64>(345670));
    // A point groups under German, also alone: "3.456" is 3.456,00.
    rig.type(QStringLiteral("txtQuote_5"), QStringLiteral("3.456"));
    rig.click(QStringLiteral("cmdChange"));
    QCOMPARE(rig.boxTexts(), QStringList());
    QCOMPARE(rig.stored().front().quotes[4], std::optional<qint64>(345600));
    // Three decimals are no amount of money.
    rig.type(QStringLiteral("txtQuote_5"), QStringLiteral("3,456"));
    rig.click(QStringLiteral("cmdChange"));
    // The example in the message follows the locale too: 1.234,50 here, where an English user
    // reads 1,234.50.
    QCOMPARE(rig.boxTexts(),
             QStringList{"The quote of class V is not an amount. Write it as 1.234,50, or leave it empty."});
}

void TestDraws::damagedDatabaseReportedOnceAndKept()
{
    Draws rig;
    // 21 characters repeated 300 times give 6300 bytes of plain text, which has no SQLite header.
    const QByteArray noise = QByteArray("This is no database. ").repeated(300);
    rig.write(QStringLiteral("Tippora.db"), noise);
    rig.open();
    QCOMPARE(rig.box.shown.size(), 1);
    const QString text = rig.box.shown.front().text;
    QVERIFY2(text.startsWith(QLatin1String("The draw database cannot be used.")), qPrintable(text));
    QVERIFY2(text.contains(rig.path(QStringLiteral("Tippora.db"))), qPrintable(text));
    QCOMPARE(rig.box.shown.front().style, int(MsgBox::OKOnly));
    QLabel* empty = rig.get<QLabel>(QStringLiteral("lblEmpty"));
    QVERIFY(empty->isVisible());
    QVERIFY2(empty->text().startsWith(QLatin1String("No draws: the draw database cannot be used.")),
             qPrintable(empty->text()));
    // What needs the database is off, so the player is not led into the same error with every
    // click.
    QVERIFY(!rig.get<QPushButton>(QStringLiteral("cmdAdd"))->isEnabled());
    QVERIFY(!rig.get<QPushButton>(QStringLiteral("cmdImport"))->isEnabled());

    // Open again: no second box; the rest of the program goes on.
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuClose")));
    QTRY_VERIFY(!rig.frame->window(WindowKind::Draws));
    rig.open();
    // The count is still 1 from the first opening: the report is made once while the program runs,
    // not once for each window.
    QCOMPARE(rig.box.shown.size(), 1);
    rig.frame->openWindow(WindowKind::Bankroll);
    QVERIFY(rig.frame->window(WindowKind::Bankroll));
    // The damaged file keeps every byte, so its owner can still try to rescue it.
    QCOMPARE(rig.read(QStringLiteral("Tippora.db")), noise);
}

// Two different sources of long lists, which must both be cut in the box and written in full to
// the log.
void TestDraws::longListsFitTheScreen_data()
{
    QTest::addColumn<bool>("damaged"); // else an import with many bad lines
    QTest::newRow("a database with damaged pages") << true;
    QTest::newRow("an import of many bad lines") << false;
}

void TestDraws::longListsFitTheScreen()
{
    QFETCH(bool, damaged);
    Draws rig;
    QStringList lines; // every line the box would list
    if (damaged) {
        {
            DrawStore store(rig.folder.path());
            QVERIFY(store.open());
            // One transaction for all 3000 draws, since a commit after each insert would make the
            // test slow.
            QVERIFY(store.transaction([&] {
                for (int i = 0; i < 3000; ++i)
                    if (!store.insert(
                            makeDraw(QDate(2000, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6 + i % 40}, i % 10)))
                        return false;
                return true;
            }));
        }
        // Every seventh page gets a run of bad cell offsets, as a failing disk would leave them.
        QFile file(rig.path(QStringLiteral("Tippora.db")));
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QByteArray header = file.read(100);
        // SQLite keeps the page size as two bytes, the high one first, at offset 16 of the file.
        // The bytes 0x10 and 0x00 thus give 4096.
        const int pageSize = (quint8(header[16]) << 8) | quint8(header[17]);
        // Counted from 0, so pages 3, 10, 17 and so on are hit. The first pages stay whole, and
        // with them the file header, so that the store can still be opened.
        for (qint64 page = 3; page < file.size() / pageSize; page += 7) {
            // The first 8 bytes of a leaf page are its header and the cell offsets follow. 40
            // bytes of 0xFF overwrite 20 offsets of two bytes each, and every one then points past
            // the end of its page.
            QVERIFY(file.seek(page * pageSize + 8));
            file.write(QByteArray(40, '\xff'));
        }
        file.close();
        // Damage shows where a page is read; the whole list comes from the check on request.
        rig.open();
        // Opening may already have met a damaged page and said so. Cleared, the one box counted
        // below is that of the check.
        rig.box.shown.clear();
        QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuCheckDatabase")));
    } else {
        rig.open();
        QByteArray csv = "Datum;Zahlen\r\n";
        for (int i = 0; i < 30; ++i) {
            // The days run from 01 to 09, and the 50 as sixth number spoils each line.
            csv += "0" + QByteArray::number(1 + i % 9) + ".01.2025;1;2;3;4;5;50;1\r\n";
            lines << QStringLiteral("line %1: number 50 is outside 1 to 49").arg(i + 2);
        }
        // One good line keeps the file importable. Without it there would be nothing to ask about.
        csv += "15.01.2025;5;12;20;29;38;41;3\r\n";
        rig.files.answers = {rig.csv(csv)};
        rig.box.answers = {MsgBox::No};
        rig.click(QStringLiteral("cmdImport"));
    }
    QCOMPARE(rig.box.shown.size(), 1);
    const QStringList shown = rig.box.shown.front().text.split(QStringLiteral("\r\n"));
    // The limit covers everything in the box, the words around the list included.
    QVERIFY2(shown.size() <= 20, qPrintable(rig.box.shown.front().text));
    const auto more = std::find_if(shown.cbegin(), shown.cend(), [](const QString& line) {
        return line.startsWith(QLatin1String("... and ")) &&
               line.endsWith(QLatin1String(" more lines; all of them are in DebugLog.TXT."));
    });
    QVERIFY2(more != shown.cend(), qPrintable(rig.box.shown.front().text));
    // The whole list is in the log, the last line too.
    const QString log = QString::fromUtf8(rig.read(QStringLiteral("DebugLog.TXT")));
    if (damaged) {
        // How many pages are hit depends on how the file is laid out, so the damaged case checks
        // for many lines and not for an exact count.
        QVERIFY(log.count(QLatin1String("On tree page")) > 10);
    } else {
        // 30 bad lines, of which 20 are left to the log: the box lists ten.
        QCOMPARE(*more, QStringLiteral("... and 20 more lines; all of them are in DebugLog.TXT."));
        // The quotation mark after the text must be found as well, so a line that runs on into
        // something else does not count as found.
        for (const QString& line : lines)
            QVERIFY2(log.contains(line + QLatin1Char('"')), qPrintable(line));
    }
}

// One draw is stored beforehand and the file has two good lines: Yes makes three, No leaves the
// one.
void TestDraws::importAsksAboutBadLines_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("stored");
    QTest::newRow("Yes imports the good lines") << int(MsgBox::Yes) << 3;
    QTest::newRow("No imports nothing") << int(MsgBox::No) << 1;
}

void TestDraws::importAsksAboutBadLines()
{
    QFETCH(int, answer);
    QFETCH(int, stored);
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    rig.files.answers = {rig.csv("Datum;Zahlen\r\n"
                                 "04.01.2025;3;11;17;28;40;48;5\r\n"
                                 "08.01.2025;7;9;22;31;36;44;0\r\n"
                                 "11.01.2025;1;2;3;4;5;50;1\r\n"
                                 "15.01.2025;5;12;20;29;38;41;3\r\n")};
    rig.box.answers = {answer};
    rig.click(QStringLiteral("cmdImport"));
    // No folder is remembered yet, so the dialog starts in the documents folder.
    QCOMPARE(rig.files.asked, QStringList{"Import Draws in " + QStandardPaths::writableLocation(
                                                                   QStandardPaths::DocumentsLocation)});
    QCOMPARE(rig.box.shown.size(), 1);
    const QString text = rig.box.shown.front().text;
    QCOMPARE(text, QStringLiteral(
                       "import.csv: 2 new or completed, 0 unchanged, 1 conflict, 1 bad line.\r\n"
                       "Where a date is stored with other numbers, the stored draw is kept.\r\n\r\n"
                       "line 4: number 50 is outside 1 to 49\r\n"
                       "line 2: conflict: 1/4/2025 differs from the stored draw (numbers: 3 11 17 28 40 "
                       "48 in the file, 3 11 17 28 40 49 stored); the stored draw is kept\r\n\r\n"
                       "Import the 2 good lines?"));
    QCOMPARE(rig.box.shown.front().style, MsgBox::YesNo | MsgBox::Question);
    QCOMPARE(rig.stored().size(), stored);
    QCOMPARE(rig.window->model()->rowCount(), stored);
    // The stored draw wins over the line that conflicts with it, also when the player agrees to
    // the import.
    QVERIFY(rig.stored().contains(Stored));
    // Stored or not, the file's table goes with the answer.
    QCOMPARE(rig.stagedTables(), 0);
}

void TestDraws::importQuestionHasNoProgressOverIt()
{
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    // Read quicker than the delay, so the bar has not come up yet when the question is asked.
    rig.window->setProgressDelay(300);
    // 200 good lines and the one stored draw make the 201 counted at the end. The bad line added
    // below them is there to bring up the question.
    const QList<Draw> many = dailyDraws(200);
    rig.files.answers = {rig.csv(DrawCsv::content(many) + "11.01.2025;1;2;3;4;5;50;1\r\n")};
    QList<bool> visible;
    // Runs while the question is open, which is the moment the bar could come up over it. A failed
    // check in here leaves this function alone, not the test.
    rig.box.onShow = [&](const FakeMessageBox::Shown&) {
        auto* dialog = rig.window->findChild<QProgressDialog*>(QStringLiteral("dlgImportProgress"));
        QVERIFY(dialog);
        // Looked at twice: as the question appears and after a wait longer than the delay of 300
        // ms. A timer still running from the reading would show the bar by the second look.
        visible << dialog->isVisible();
        // As long as a player takes to answer: the bar must not come up over the question.
        QTest::qWait(700);
        visible << dialog->isVisible();
    };
    rig.box.answers = {MsgBox::Yes};
    rig.click(QStringLiteral("cmdImport"));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(visible, QList<bool>({false, false}));
    QCOMPARE(rig.stored().size(), 201);
}

// Each case gives the bytes of a file, then either the box it brings or the status line it leaves,
// and the count of draws afterwards. One draw is stored beforehand, so 2 means the file's draw was
// taken and 1 that nothing was.
void TestDraws::importReadsTheFileOrSaysWhyNot_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // the box's, or empty for none
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("stored");
    // The %1 stays open here, because the path of the file is known only once the test has a rig.
    const QString refused = QStringLiteral("The draws cannot be imported.\r\n\r\n%1 holds no draws: ");
    // FF FE is the byte order mark of little-endian UTF-16. In that form an ASCII character is its
    // own byte followed by a NUL, which is what the loop below appends.
    QByteArray unicode("\xFF\xFE");
    for (const char c : QByteArray("Sa;11.01.2025;1;2;3;4;5;6;7\r\n"))
        unicode.append(c).append('\0');
    QTest::newRow("UTF-16 with a weekday")
        << unicode << QString() << "Imported: 1 new or completed, 0 unchanged, 0 conflicts, 0 bad lines."
        << 2;
    QTest::newRow("NUL bytes") << QByteArray("11.01.2025;1;2;3;4;5;6;7\r\n\0\0\0", 29)
                               << refused + "it is no text file "
                                            "(line 2 holds NUL "
                                            "bytes)."
                               << QString() << 1;
    QTest::newRow("no line with a date")
        << QByteArray("Datum;Zahlen\r\n")
        << refused + "no line starts with a date followed by six numbers and the "
                     "Superzahl."
        << QString() << 1;
}

void TestDraws::importReadsTheFileOrSaysWhyNot()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QString, status);
    QFETCH(int, stored);
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    const QString file = rig.csv(content);
    rig.files.answers = {file};
    rig.click(QStringLiteral("cmdImport"));
    // An empty message stands for no box at all. The path is filled in here, as the refusal names
    // the file in full.
    QCOMPARE(rig.boxTexts(), message.isEmpty() ? QStringList() : QStringList{message.arg(file)});
    if (!status.isEmpty())
        QCOMPARE(rig.get<QLabel>(QStringLiteral("lblStatus"))->text(), status);
    QCOMPARE(rig.stored().size(), stored);
}

void TestDraws::cancelDuringImportStoresNothing()
{
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    // With no delay the bar comes up at once, so there is something to cancel.
    rig.window->setProgressDelay(0);
    // Enough lines for the import to be still running when the timer below finds the bar.
    const QList<Draw> many = dailyDraws(3000);
    rig.files.answers = {rig.csv(DrawCsv::content(many))};
    bool cancelled = false;
    // Looks for the bar and, as long as it is not visible, sets a timer to look again a
    // millisecond later. It needs a name of its own to pass itself on. Later calls refer to these
    // local variables, which works because the click below returns only after the import has
    // ended.
    std::function<void()> cancelWhenShown = [&] {
        auto* dialog = rig.window->findChild<QProgressDialog*>(QStringLiteral("dlgImportProgress"));
        if (dialog && dialog->isVisible()) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
            cancelled = true;
        } else {
            QTimer::singleShot(1, cancelWhenShown);
        }
    };
    // Started before the click, because the click runs the whole import. The timer gets its turn
    // from the events handled while the import is reading.
    QTimer::singleShot(0, cancelWhenShown);
    rig.click(QStringLiteral("cmdImport"));
    // Without this the test could pass although the cancel button was not pressed.
    QVERIFY(cancelled);
    QCOMPARE(rig.box.shown.size(), 0);
    // The draws already read are dropped altogether: a cancelled import leaves no part of the file
    // behind.
    QCOMPARE(rig.stored(), QList<Draw>({Stored}));
    QCOMPARE(rig.window->model()->rowCount(), 1);
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("The import was cancelled; nothing is stored."));
}

void TestDraws::exportWritesTheFile()
{
    Draws rig;
    Draw withQuote = Later;
    withQuote.quotes[1] = 123456780;
    rig.storeDraws({Stored, withQuote});
    rig.open();
    rig.files.answers = {rig.path(QStringLiteral("out.csv"))};
    rig.click(QStringLiteral("cmdExport"));
    // The dialog is offered the documents folder and the name draws.csv, which the answer replaces
    // with out.csv.
    QCOMPARE(rig.files.asked,
             QStringList{"Export Draws as " +
                         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/draws.csv"});
    QCOMPARE(rig.box.shown.size(), 0);
    // The file holds the draws newest first, in the same bytes that DrawCsv makes of them.
    QCOMPARE(rig.read(QStringLiteral("out.csv")), DrawCsv::content({withQuote, Stored}));
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("2 draws exported to out.csv."));
    // Cancelled: nothing asked further, nothing written.
    rig.click(QStringLiteral("cmdExport"));
    QCOMPARE(rig.box.shown.size(), 0);
}

// The cases go through the three places where the dialog can start: the remembered folder, the
// documents folder and the home. Import and export share the one remembered folder, so both
// buttons appear.
void TestDraws::fileDialogsStartInTheLastFolder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("last"); // the remembered folder, under the test's folder; empty for none
    QTest::addColumn<bool>("there");   // whether it still exists
    QTest::addColumn<bool>("documents"); // whether the home has its documents folder
    QTest::newRow("import, never used") << "cmdImport"
                                        << "" << false << true;
    QTest::newRow("import, never used, no documents folder") << "cmdImport"
                                                             << "" << false << false;
    // Both better choices are missing here: the remembered folder no longer exists and neither
    // does the documents folder, so the home is left.
    QTest::newRow("import, the last folder gone, no documents folder") << "cmdImport"
                                                                       << "csv" << false << false;
    QTest::newRow("export, never used, no documents folder") << "cmdExport"
                                                             << "" << false << false;
    QTest::newRow("import, the last folder") << "cmdImport"
                                             << "csv" << true << true;
    QTest::newRow("import, the last folder gone") << "cmdImport"
                                                  << "csv" << false << true;
    QTest::newRow("export, never used") << "cmdExport"
                                        << "" << false << true;
    QTest::newRow("export, the last folder") << "cmdExport"
                                             << "csv" << true << true;
}

void TestDraws::fileDialogsStartInTheLastFolder()
{
    QFETCH(QString, button);
    QFETCH(QString, last);
    QFETCH(bool, there);
    QFETCH(bool, documents);
    // A folder that is not there would fill the chooser's name field: the home is taken instead.
    if (!documents)
        QVERIFY(QDir(m_home.documents()).removeRecursively());
    // The home is shared with the other tests, so the documents folder is made again when this one
    // ends. The guard does it also when a check fails and the function returns early.
    const auto restore = qScopeGuard([this] { QDir().mkpath(m_home.documents()); });
    // The standard path names the folder even when it does not exist. The window has to look for
    // itself whether it is there.
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_home.documents());
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    const QString folder = last.isEmpty() ? QString() : rig.path(last);
    if (there)
        QVERIFY(QDir().mkpath(folder));
    // Written whether the folder exists or not, so that the "gone" cases remember a folder that is
    // not there.
    if (!folder.isEmpty())
        rig.settings.values[QStringLiteral("lastImportFolder")] = folder;
    // The order expected of the window: the remembered folder if it exists, else the documents,
    // else the home.
    const QString start = there ? folder : documents ? m_home.documents() : m_home.path();
    const bool import = button == QLatin1String("cmdImport");
    // The file chosen is in the test's folder, which is remembered for the next time.
    rig.files.answers = {import ? rig.csv("11.01.2025;1;2;3;4;5;6;7\r\n")
                                : rig.path(QStringLiteral("out.csv"))};
    rig.click(button);
    QCOMPARE(rig.files.asked,
             QStringList{import ? "Import Draws in " + start : "Export Draws as " + start + "/draws.csv"});
    // Choosing a file replaces the remembered folder, also one that has gone, with the folder of
    // the chosen file.
    QCOMPARE(rig.settings.values.value(QStringLiteral("lastImportFolder")), rig.folder.path());
}

void TestDraws::importMeasuresAgainAfterTheQuestion()
{
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    // The file brings class II for the stored draw, and a new draw; one bad line makes it ask.
    rig.files.answers = {rig.csv("Datum;1;2;3;4;5;6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\r\n"
                                 "04.01.2025;3;11;17;28;40;49;5;;5000;;;;;;;\r\n"
                                 "08.01.2025;7;9;22;31;36;44;0;;;;;;;;;\r\n"
                                 "11.01.2025;1;2;3;4;5;50;1;;;;;;;;;\r\n")};
    // While the question is open, another Tippora stores class I of the same draw, and the new draw.
    Draw classI = Stored;
    classI.quotes[0] = 100000000;
    // Runs between the reading of the file and the player's answer. The store then holds more than
    // the figures in the question were based on.
    rig.box.onShow = [&](const FakeMessageBox::Shown&) {
        DrawStore other(rig.folder.path());
        QVERIFY(other.open());
        QVERIFY(other.update(Stored.date, classI));
        QVERIFY(other.insert(Later));
    };
    rig.box.answers = {MsgBox::Yes};
    rig.click(QStringLiteral("cmdImport"));
    // The question still says 2 new or completed, since it was worked out before the other store
    // wrote.
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown.front().text.startsWith(
                 // Without a conflict, no word on conflicts; one line is "line".
                 QLatin1String("import.csv: 2 new or completed, 0 unchanged, 0 conflicts, 1 bad line.\r\n\r\n")),
             qPrintable(rig.box.shown.front().text));
    Draw both = classI;
    both.quotes[1] = 500000;
    QCOMPARE(rig.stored(), QList<Draw>({Later, both}));
    QCOMPARE(listed(*rig.window->model()), QList<Draw>({Later, both}));
    // Measured again, one draw is completed by class II and the other, stored meanwhile with the
    // same content, is unchanged. The status line therefore differs from the question.
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("Imported: 1 new or completed, 1 unchanged, 0 conflicts, 1 bad line."));
}

// Damage and a lock lead to different words: "is damaged" names a fault of the file, "in use" asks
// the player to try again. A lock that ends soon enough gives no message at all.
void TestDraws::storeThatCannotBeRead_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("message"); // empty: it works
    QTest::newRow("export, no draws table")
        << "cmdExport"
        << "no draws table"
        << "The draws cannot be exported.\r\n\r\n%1 is damaged: no such table: draws";
    QTest::newRow("import, no draws table")
        << "cmdImport"
        << "no draws table"
        << "The draws cannot be imported.\r\n\r\n%1 is damaged: no such table: draws";
    QTest::newRow("export, held a second by another Tippora") << "cmdExport"
                                                              << "held a second"
                                                              << "";
    QTest::newRow("export, held past the wait")
        << "cmdExport"
        << "held past the wait"
        << "The draws cannot be exported.\r\n\r\nTippora.db is in use by another Tippora; try again";
    // Another import in the middle of storing: this one reads, then waits to store, and stores nothing.
    QTest::newRow("import, another import stores past the wait")
        << "cmdImport"
        << "held past the wait"
        << "The draws cannot be stored; nothing is imported.\r\n\r\nTippora.db is in use by another "
           "Tippora; try again";
}

void TestDraws::storeThatCannotBeRead()
{
    QFETCH(QString, button);
    QFETCH(QString, store);
    QFETCH(QString, message);
    Draws rig;
    rig.storeDraws({Stored, Later});
    rig.open();
    // An older export stands at the place the new one is to go to. A failed export must leave it
    // as it is, so its content is compared at the end.
    const QByteArray earlier = DrawCsv::content({Stored});
    rig.write(QStringLiteral("out.csv"), earlier);
    rig.files.answers = {button == QLatin1String("cmdExport") ? rig.path(QStringLiteral("out.csv"))
                                                              : rig.csv(DrawCsv::content({Later, New}))};
    // Optional, because the cases with a missing table need no lock, and so that reset() can let
    // go of it early.
    std::optional<StoreLock> other;
    if (store == QLatin1String("no draws table"))
        rig.dropDrawsTable();
    else
        other.emplace(rig.path(QStringLiteral("Tippora.db")),
                      button == QLatin1String("cmdImport") ? StoreLock::Kind::Writer
                                                           : StoreLock::Kind::Exclusive,
                      store == QLatin1String("held a second") ? 1000 : int(StoreLock::UntilReleased));
    // Started after the lock is in place, so the time is that of the click alone.
    QElapsedTimer waited;
    waited.start();
    rig.click(button);
    const qint64 elapsed = waited.elapsed();
    // Released before the file is read below, since the test's own store would otherwise have to
    // wait for the lock too.
    other.reset();
    if (message.isEmpty()) {
        // The lock is held for 1000 ms. It began a little before the clock did, so 900 ms are
        // enough to show that the export waited for it.
        QVERIFY2(elapsed >= 900, qPrintable(QString::number(elapsed)));
        QCOMPARE(rig.box.shown.size(), 0);
        QCOMPARE(rig.read(QStringLiteral("out.csv")), DrawCsv::content({Later, Stored}));
        return;
    }
    // Shows that the store waited its full time before it gave up. The 100 ms allow for imprecise
    // timers.
    if (store == QLatin1String("held past the wait"))
        QVERIFY2(elapsed >= DrawStore::BusyTimeoutMs - 100, qPrintable(QString::number(elapsed)));
    // The messages about damage give the full path, those about a lock just the file name, so not
    // every text has a place to fill.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(rig.path(QStringLiteral("Tippora.db")));
    QCOMPARE(rig.box.texts(), QStringList{message});
    QCOMPARE(rig.box.shown.front().style, MsgBox::OKOnly | MsgBox::Exclamation);
    // The list keeps what it showed, and the file what it held.
    QCOMPARE(listed(*rig.window->model()), QList<Draw>({Later, Stored}));
    // In the import cases too, out.csv is there and must not be touched.
    QCOMPARE(rig.read(QStringLiteral("out.csv")), earlier);
    // Without the table there are no draws in the file to compare with; in the cases with a lock
    // both must still be there.
    if (store != QLatin1String("no draws table"))
        QCOMPARE(rig.stored(), QList<Draw>({Later, Stored}));
}

void TestDraws::busyWhenTheWindowOpens()
{
    Draws rig;
    rig.storeDraws({Stored});
    std::optional<StoreLock> other;
    // No time is given, so the lock holds until it is reset below, well past the opening of the
    // window.
    other.emplace(rig.path(QStringLiteral("Tippora.db")), StoreLock::Kind::Exclusive);
    rig.open();
    // Not "damaged": in use, and the window stays ready to try again.
    QCOMPARE(rig.box.texts(), QStringList{"Tippora.db is in use by another Tippora; try again"});
    QCOMPARE(rig.box.shown.front().style, MsgBox::OKOnly | MsgBox::Exclamation);
    QVERIFY2(rig.get<QLabel>(QStringLiteral("lblEmpty"))
                 ->text()
                 .endsWith(QLatin1String("in use by another Tippora; try again")),
             qPrintable(rig.get<QLabel>(QStringLiteral("lblEmpty"))->text()));
    // A damaged database switches its buttons off; a busy one leaves them on, because the next
    // attempt may succeed.
    QVERIFY(rig.get<QPushButton>(QStringLiteral("cmdExport"))->isEnabled());
    other.reset();
    // The next time it is needed, the store is opened.
    rig.files.answers = {rig.path(QStringLiteral("out.csv"))};
    rig.click(QStringLiteral("cmdExport"));
    // Still the one box from the opening: the second attempt works without a word.
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.read(QStringLiteral("out.csv")), DrawCsv::content({Stored}));
    // The click was for an export, yet the list is filled as well, since the store could be opened
    // for the first time.
    QCOMPARE(listed(*rig.window->model()), QList<Draw>({Stored}));
    QVERIFY(!rig.get<QLabel>(QStringLiteral("lblEmpty"))->isVisible());
}

void TestDraws::frequencies()
{
    Draws rig;
    rig.storeDraws({Stored, Later, makeDraw(QDate(2024, 1, 6), {3, 9, 10, 11, 12, 13}, 5)});
    // The last year is counted back from this clock. On 1 March 2025 the draw of 6 January 2024
    // lies outside it, so the two others are left when that period is chosen.
    rig.clock.time = QDateTime(QDate(2025, 3, 1), QTime(12, 0));
    rig.open();
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuFrequencies")));
    QCOMPARE(rig.get<QTabWidget>(QStringLiteral("tabDraws"))->currentWidget(), rig.window->frequencies());
    FrequencyChart* chart = rig.window->frequencies()->chart();
    // The chart belongs to a page that has just been switched to, so its appearance is waited for.
    QTRY_VERIFY(chart->isVisible());
    QCOMPARE(chart->frequencies().draws, 3);
    // The 3 is in the draws of 4 January 2025 and 6 January 2024, and so is the 11.
    QCOMPARE(chart->frequencies().numbers[3], 2);
    QCOMPARE(chart->frequencies().numbers[11], 2);
    QCOMPARE(chart->frequencies().superzahl[5], 2);
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblPeriod"))->text(),
             QStringLiteral("3 draws from 1/6/2024 to 1/8/2025"));

    // The count is on the bar's tool tip wherever the bar is too narrow for it.
    const QList<FrequencyChart::Bar> bars = chart->bars();
    // The bars stand in one list: the numbers 1 to 49 at places 0 to 48, then the Superzahl 0 to 9
    // at places 49 to 58. The bar of the 11 is therefore bars[10], and that of Superzahl 0 is
    // bars[49].
    QCOMPARE(bars.size(), 49 + 10);
    const FrequencyChart::Bar eleven = bars[10];
    QCOMPARE(eleven.value, 11);
    // Goes back from a point to its bar, as the mouse does when it asks for a tool tip.
    QCOMPARE(chart->barAt(eleven.rect.center())->value, 11);
    QCOMPARE(chart->toolTipFor(eleven), QStringLiteral("Number 11: drawn 2 times in 3 draws"));
    QCOMPARE(chart->toolTipFor(bars[49 + 0]), QStringLiteral("Superzahl 0: drawn once in 3 draws"));

    auto* period = rig.get<QComboBox>(QStringLiteral("cboPeriod"));
    // The figures follow a change of the period at once, without a button to press.
    period->setCurrentIndex(DrawFrequencyPage::LastYear);
    QCOMPARE(chart->frequencies().draws, 2);
    period->setCurrentIndex(DrawFrequencyPage::LastDraws);
    // The last single draw is the newest, 8 January: it has a 7 and no 3.
    rig.get<QSpinBox>(QStringLiteral("txtCount"))->setValue(1);
    QCOMPARE(chart->frequencies().draws, 1);
    QCOMPARE(chart->frequencies().numbers[7], 1);
    QCOMPARE(chart->frequencies().numbers[3], 0);
    // A single draw has wording of its own, with "on" and one date in place of "from" and "to".
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblPeriod"))->text(), QStringLiteral("1 draw, on 1/8/2025"));
}

void TestDraws::emptySuperzahl_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("answer"); // 0: no question
    QTest::addColumn<bool>("stored");
    QTest::newRow("since the Superzahl, No keeps it out") << QDate(2025, 1, 11) << int(MsgBox::No) << false;
    QTest::newRow("since the Superzahl, Yes stores none") << QDate(2025, 1, 11) << int(MsgBox::Yes) << true;
    // The border is 7 December 1991: a draw of that day without a Superzahl is asked about, one of
    // 4 December is not.
    QTest::newRow("on its first day, asked") << QDate(1991, 12, 7) << int(MsgBox::No) << false;
    QTest::newRow("the day before, stored unasked") << QDate(1991, 12, 4) << 0 << true;
    QTest::newRow("a Sunday of 1955, stored unasked") << QDate(1955, 10, 9) << 0 << true;
}

void TestDraws::emptySuperzahl()
{
    QFETCH(QDate, date);
    QFETCH(int, answer);
    QFETCH(bool, stored);
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    // Typed backwards, so the stored draw also shows that the numbers are sorted.
    rig.enter(date, QStringLiteral("6 5 4 3 2 1"), QString());
    if (answer)
        rig.box.answers = {answer};
    rig.click(QStringLiteral("cmdAdd"));
    if (answer) {
        QCOMPARE(rig.boxTexts(),
                 QStringList{QStringLiteral("The draw of %1 has no Superzahl. Store it without one?")
                                 .arg(QLocale(QLocale::English, QLocale::UnitedStates)
                                          .toString(date, QStringLiteral("M/d/yyyy")))});
        // No is the default: storing a draw without its Superzahl must be meant.
        QCOMPARE(rig.box.shown.front().style, MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2);
    } else {
        QCOMPARE(rig.boxTexts(), QStringList());
    }
    const Draw none = makeDraw(date, {1, 2, 3, 4, 5, 6}, std::nullopt);
    // The stored list is newest first, and of the dates used here some lie before the draw already
    // stored and one after it.
    const QList<Draw> both = date > Stored.date ? QList<Draw>({none, Stored}) : QList<Draw>({Stored, none});
    QCOMPARE(rig.stored(), stored ? both : QList<Draw>({Stored}));
    // After No the focus goes to the field that was left empty, ready for the missing number.
    if (!stored)
        QTRY_VERIFY(rig.get<QLineEdit>(QStringLiteral("txtSuperzahl"))->hasFocus());
}

void TestDraws::futureDrawAsksFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("answer"); // 0: no question
    QTest::addColumn<bool>("stored");
    QTest::newRow("added tomorrow, No keeps it out")
        << "cmdAdd" << QDate(2026, 3, 15) << int(MsgBox::No) << false;
    QTest::newRow("added next year, Yes stores it")
        << "cmdAdd" << QDate(2027, 1, 2) << int(MsgBox::Yes) << true;
    // The rig's clock stands at 14 March 2026. A draw of that very day is not in the future, so
    // the question begins with the day after.
    QTest::newRow("added today, stored unasked") << "cmdAdd" << QDate(2026, 3, 14) << 0 << true;
    QTest::newRow("changed to tomorrow, No keeps it")
        << "cmdChange" << QDate(2026, 3, 15) << int(MsgBox::No) << false;
    QTest::newRow("changed to tomorrow, Yes moves it")
        << "cmdChange" << QDate(2026, 3, 15) << int(MsgBox::Yes) << true;
}

void TestDraws::futureDrawAsksFirst()
{
    QFETCH(QString, button);
    QFETCH(QDate, date);
    QFETCH(int, answer);
    QFETCH(bool, stored);
    Draws rig;
    rig.storeDraws({Stored});
    rig.open();
    const bool change = button == QLatin1String("cmdChange");
    if (change)
        rig.get<QTableView>(QStringLiteral("grdDraws"))->selectRow(0);
    // Given after the row is chosen, because choosing a row fills the same fields with the stored
    // draw.
    rig.enter(date, QStringLiteral("6 5 4 3 2 1"), QStringLiteral("7"));
    if (answer)
        rig.box.answers = {answer};
    rig.click(button);
    const QString day =
        QLocale(QLocale::English, QLocale::UnitedStates).toString(date, QStringLiteral("M/d/yyyy"));
    QCOMPARE(rig.boxTexts(),
             answer
                 ? QStringList{QStringLiteral("The draw of %1 lies in the future. Store it anyway?").arg(day)}
                 : QStringList());
    if (answer)
        QCOMPARE(rig.box.shown.front().style, MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2);
    const Draw entered = makeDraw(date, {1, 2, 3, 4, 5, 6}, 7);
    // Change moves the one stored draw to the new date and leaves a single draw; Add puts the new
    // one beside it, and the later date comes first.
    const QList<Draw> after = change ? QList<Draw>({entered}) : QList<Draw>({entered, Stored});
    QCOMPARE(rig.stored(), stored ? after : QList<Draw>({Stored}));
    // After No the focus is on the date, the field the question was about. An empty Superzahl
    // leads to its own field in the same way.
    if (!stored)
        QTRY_VERIFY(rig.get<QDateEdit>(QStringLiteral("dtpDate"))->hasFocus());
}

void TestDraws::drawWithoutSuperzahlListedAndShown()
{
    Draws rig;
    // Before the Superzahl began, so a draw like this is complete without one.
    const Draw early = makeDraw(QDate(1988, 10, 1), {2, 15, 19, 34, 40, 46}, std::nullopt);
    rig.storeDraws({Stored, early});
    rig.open();
    DrawListModel* model = rig.window->model();
    QCOMPARE(model->data(model->index(0, DrawListModel::SuperzahlColumn)).toString(), QStringLiteral("5"));
    // A draw without a Superzahl shows a dash in the list, so it cannot be taken for a 0. In the
    // editor the field stays empty instead.
    QCOMPARE(model->data(model->index(1, DrawListModel::SuperzahlColumn)).toString(),
             QStringLiteral("\u2013"));
    auto* list = rig.get<QTableView>(QStringLiteral("grdDraws"));
    list->selectRow(1);
    QCOMPARE(rig.get<QLineEdit>(QStringLiteral("txtNumbers"))->text(), QStringLiteral("2 15 19 34 40 46"));
    QCOMPARE(rig.get<QLineEdit>(QStringLiteral("txtSuperzahl"))->text(), QString());
    // Changed and stored again, it keeps having none; given one, it has it.
    rig.type(QStringLiteral("txtQuote_2"), QStringLiteral("1,234.5"));
    rig.click(QStringLiteral("cmdChange"));
    QCOMPARE(rig.boxTexts(), QStringList());
    Draw quoted = early;
    quoted.quotes[1] = 123450;
    QCOMPARE(rig.stored(), QList<Draw>({Stored, quoted}));
    // Chosen once more for the second change, so the editor starts from the draw as it is stored
    // now.
    list->selectRow(1);
    rig.type(QStringLiteral("txtSuperzahl"), QStringLiteral("3"));
    rig.click(QStringLiteral("cmdChange"));
    quoted.superzahl = 3;
    QCOMPARE(rig.stored(), QList<Draw>({Stored, quoted}));
    QCOMPARE(model->data(model->index(1, DrawListModel::SuperzahlColumn)).toString(), QStringLiteral("3"));
}

void TestDraws::frequenciesOfDrawsWithoutSuperzahl()
{
    Draws rig;
    // Two of the four draws have no Superzahl, and the 3 is in three of them: 1955, 1991 and 4
    // January 2025.
    rig.storeDraws({Stored, Later, makeDraw(QDate(1955, 10, 9), {3, 12, 13, 16, 23, 41}, std::nullopt),
                    makeDraw(QDate(1991, 11, 30), {3, 11, 24, 29, 37, 45}, std::nullopt)});
    rig.clock.time = QDateTime(QDate(2025, 3, 1), QTime(12, 0));
    rig.open();
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuFrequencies")));
    FrequencyChart* chart = rig.window->frequencies()->chart();
    QTRY_VERIFY(chart->isVisible());
    // Every draw counts for the numbers; only those with one for the Superzahl.
    QCOMPARE(chart->frequencies().draws, 4);
    // Counted apart from the draws as a whole, because a share of the Superzahl has to be taken of
    // the draws that had one.
    QCOMPARE(chart->frequencies().superzahlDraws, 2);
    QCOMPARE(chart->frequencies().numbers[3], 3);
    QCOMPARE(chart->frequencies().numbers[11], 2);
    QCOMPARE(chart->frequencies().superzahl[5], 1);
    QCOMPARE(chart->frequencies().superzahl[0], 1);
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblPeriod"))->text(),
             QStringLiteral("4 draws from 10/9/1955 to 1/8/2025; 2 with a Superzahl"));
    const QList<FrequencyChart::Bar> bars = chart->bars();
    QCOMPARE(chart->toolTipFor(bars[2]), QStringLiteral("Number 3: drawn 3 times in 4 draws"));
    // The Superzahl 5 came once in 2 draws, not in 4. The tip of a number, checked just above,
    // speaks of all 4.
    QCOMPARE(chart->toolTipFor(bars[49 + 5]), QStringLiteral("Superzahl 5: drawn once in 2 draws"));
    QCOMPARE(chart->superzahlTitle(), QStringLiteral("Superzahl 0 to 9 (in 2 of 4 draws)"));
    // The last year's draws all have one: nothing more to say.
    rig.get<QComboBox>(QStringLiteral("cboPeriod"))->setCurrentIndex(DrawFrequencyPage::LastYear);
    QCOMPARE(chart->frequencies().superzahlDraws, 2);
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblPeriod"))->text(),
             QStringLiteral("2 draws from 1/4/2025 to 1/8/2025"));
    QCOMPARE(chart->superzahlTitle(), QStringLiteral("Superzahl 0 to 9"));
}

void TestDraws::tabOrderAndAccessKeys()
{
    Draws rig;
    rig.open();
    QWidget* numbers = rig.get<QLineEdit>(QStringLiteral("txtNumbers"));
    // Walks the editor from the date through numbers, keypad and Superzahl to the quotes and
    // buttons. Only the joints between groups are checked, not each of the nine quotes.
    QCOMPARE(FrameRig::nextTabStop(rig.get<QDateEdit>(QStringLiteral("dtpDate"))), numbers);
    QCOMPARE(FrameRig::nextTabStop(numbers), rig.key(1));
    // The keypad is one stop.
    QCOMPARE(FrameRig::nextTabStop(rig.key(1)), rig.get<QLineEdit>(QStringLiteral("txtSuperzahl")));
    QCOMPARE(FrameRig::nextTabStop(rig.get<QLineEdit>(QStringLiteral("txtSuperzahl"))),
             rig.get<QLineEdit>(QStringLiteral("txtQuote_1")));
    QCOMPARE(FrameRig::nextTabStop(rig.get<QLineEdit>(QStringLiteral("txtQuote_9"))),
             rig.get<QPushButton>("cmdNew"));
    QCOMPARE(FrameRig::nextTabStop(rig.get<QPushButton>("cmdDelete")), rig.get<QPushButton>("cmdImport"));
    QCOMPARE(FrameRig::nextTabStop(rig.get<QPushButton>("cmdExport")), rig.get<QPushButton>("cmdCancel"));
    // Every button, caption and page has its own access key, apart from the menu bar's.
    // The Check and Tickets pages' keys are their panels' to test; only one page shows at a time.
    QWidget* checkPage = rig.window->findChild<QWidget*>(QStringLiteral("fraCheck"));
    QWidget* ticketPage = rig.window->findChild<QWidget*>(QStringLiteral("fraTickets"));
    // A page that was not found holds no widget, so its pointer is tested before it is asked.
    const auto onOwnTestedPage = [&](QWidget* w) {
        return (checkPage && checkPage->isAncestorOf(w)) || (ticketPage && ticketPage->isAncestorOf(w));
    };
    QStringList captions;
    for (QPushButton* button : rig.window->findChildren<QPushButton*>())
        if (!onOwnTestedPage(button))
            captions << button->text();
    for (QLabel* label : rig.window->findChildren<QLabel*>())
        if (!onOwnTestedPage(label))
            captions << label->text();
    auto* tabs = rig.get<QTabWidget>(QStringLiteral("tabDraws"));
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    captions << rig.menuCaptions();
    const QStringList keys = FrameRig::accessKeys(captions);
    // Seven buttons, five captions of fields, four pages and four menus. A control added to this
    // window without its own key, or one taken away, shows up in this sum.
    QCOMPARE(keys.size(), 7 + 5 + 4 + 4);
    // A set drops repeats, so equal sizes mean that no key is used twice.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

// The page is the one open when the key is pressed, because a key works for controls that are
// visible. For this reason the List page is reached from page 1 and the others from page 0.
void TestDraws::accessKeyReachesItsControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("chosen"); // a draw chosen in the list first
    QTest::addColumn<bool>("reaches");
    // A label's key moves the focus to its control; a button's key presses it; a page's key shows it.
    // Change and Delete are off until a draw is chosen, and their keys do nothing then.
    QTest::newRow("Alt+E date") << 0 << int(Qt::Key_E) << QStringLiteral("dtpDate") << false << true;
    QTest::newRow("Alt+U numbers") << 0 << int(Qt::Key_U) << QStringLiteral("txtNumbers") << false << true;
    QTest::newRow("Alt+S Superzahl") << 0 << int(Qt::Key_S) << QStringLiteral("txtSuperzahl") << false
                                     << true;
    QTest::newRow("Alt+N new") << 0 << int(Qt::Key_N) << QStringLiteral("cmdNew") << false << true;
    QTest::newRow("Alt+A add") << 0 << int(Qt::Key_A) << QStringLiteral("cmdAdd") << false << true;
    QTest::newRow("Alt+C change, none chosen")
        << 0 << int(Qt::Key_C) << QStringLiteral("cmdChange") << false << false;
    QTest::newRow("Alt+C change") << 0 << int(Qt::Key_C) << QStringLiteral("cmdChange") << true << true;
    QTest::newRow("Alt+D delete, none chosen")
        << 0 << int(Qt::Key_D) << QStringLiteral("cmdDelete") << false << false;
    QTest::newRow("Alt+D delete") << 0 << int(Qt::Key_D) << QStringLiteral("cmdDelete") << true << true;
    QTest::newRow("Alt+I import") << 0 << int(Qt::Key_I) << QStringLiteral("cmdImport") << false << true;
    QTest::newRow("Alt+X export") << 0 << int(Qt::Key_X) << QStringLiteral("cmdExport") << false << true;
    QTest::newRow("Alt+O close") << 0 << int(Qt::Key_O) << QStringLiteral("cmdCancel") << false << true;
    QTest::newRow("Alt+Q the Frequencies page")
        << 0 << int(Qt::Key_Q) << QStringLiteral("pgFrequencies") << false << true;
    QTest::newRow("Alt+K the Check page")
        << 0 << int(Qt::Key_K) << QStringLiteral("fraCheck") << false << true;
    QTest::newRow("Alt+L the List page") << 1 << int(Qt::Key_L) << QStringLiteral("fraDraw") << false << true;
    QTest::newRow("Alt+P period") << 1 << int(Qt::Key_P) << QStringLiteral("cboPeriod") << false << true;
    QTest::newRow("Alt+W draws of the period")
        << 1 << int(Qt::Key_W) << QStringLiteral("txtCount") << false << true;
}

void TestDraws::accessKeyReachesItsControl()
{
    QFETCH(int, page);
    QFETCH(int, key);
    QFETCH(QString, control);
    QFETCH(bool, chosen);
    QFETCH(bool, reaches);
    Draws rig;
    rig.storeDraws({Stored, Later});
    rig.open();
    if (chosen)
        rig.get<QTableView>(QStringLiteral("grdDraws"))->selectRow(0);
    // Shortcuts go to the active window, so key presses sent before it is active would have no
    // effect.
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    auto* tabs = rig.get<QTabWidget>(QStringLiteral("tabDraws"));
    tabs->setCurrentIndex(page);
    // The count of draws takes keys once the period asks for it.
    rig.get<QComboBox>(QStringLiteral("cboPeriod"))->setCurrentIndex(DrawFrequencyPage::LastDraws);
    auto* target = rig.window->findChild<QWidget*>(control);
    QVERIFY(target);
    rig.box.answers.clear();
    auto* button = qobject_cast<QAbstractButton*>(target);
    // A button is watched for its click. For another control there is no common signal that fits,
    // so destroyed() just fills the place, and the checks below look at focus, page or visibility
    // instead.
    QSignalSpy pressed(button ? button : static_cast<QObject*>(target),
                       button ? SIGNAL(clicked(bool)) : SIGNAL(destroyed()));
    // A focus on the page, away from the target.
    tabs->setFocus(Qt::TabFocusReason);
    QWidget* away = QApplication::focusWidget();
    // A control whose key does nothing must also be visibly off.
    QCOMPARE(target->isEnabled(), reaches);
    QTest::keyClick(away, Qt::Key(key), Qt::AltModifier);
    if (!reaches) {
        // There is no event to wait for when nothing is to happen, so the press is given 50 ms in
        // which it could still take effect.
        QTest::qWait(50);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(QApplication::focusWidget(), away);
        QVERIFY(rig.box.shown.isEmpty());
    } else if (button)
        QTRY_COMPARE(pressed.count(), 1);
    else if (tabs->indexOf(target) >= 0)
        QTRY_COMPARE(tabs->currentWidget(), target);
    else if (target->objectName() == QStringLiteral("fraDraw"))
        QTRY_VERIFY(target->isVisible());
    else
        QTRY_COMPARE(QApplication::focusWidget(), target);
}

void TestDraws::listsAreOneTabStop()
{
    Draws rig;
    rig.storeDraws({Stored, Later});
    rig.open();
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    auto* list = rig.get<QTableView>(QStringLiteral("grdDraws"));
    // Given as if by Tab, and the current row is set too, so that the arrow below has a known
    // place to start from.
    list->setFocus(Qt::TabFocusReason);
    list->setCurrentIndex(rig.window->model()->index(0, 0));
    // The arrows walk the draws; one Tab leaves the list.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rig.get<QDateEdit>(QStringLiteral("dtpDate")));
    // So do the frequencies and the check result.
    for (const char* name : {"grdFrequencies", "grdCheck"}) {
        auto* table = rig.get<QTableView>(QString::fromLatin1(name));
        // With this off, Tab leaves a table at once. With it on, Tab would walk through all its
        // cells before it came out.
        QVERIFY2(!table->tabKeyNavigation(), name);
    }
}

// Each case gives a locale, a date pattern and how 4 January 2025 must then look everywhere. The
// year has four digits in all of them.
void TestDraws::oneDateFormEverywhere_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the user's pattern") << QLocale(QLocale::English, QLocale::UnitedStates)
                                        << QStringLiteral("M/d/yyyy") << QStringLiteral("1/4/2025");
    // "yy" could mean 1925 as well as 2025, and the store holds old draws too, so the year is
    // shown in full while the rest of the pattern is kept.
    QTest::newRow("a two-digit year widened") << QLocale(QLocale::German, QLocale::Germany)
                                              << QStringLiteral("dd.MM.yy") << QStringLiteral("04.01.2025");
    QTest::newRow("no locale (LANG unset)")
        << QLocale::c() << QStringLiteral("MM/dd/yyyy") << QStringLiteral("01/04/2025");
    // With an empty pattern the short form of the locale is used, again with a full year.
    QTest::newRow("before the dump: the locale's own, widened")
        << QLocale(QLocale::English, QLocale::UnitedStates) << QString() << QStringLiteral("1/4/2025");
}

void TestDraws::oneDateFormEverywhere()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pattern);
    QFETCH(QString, shown);
    Draws rig;
    rig.context.state.locale = locale;
    rig.context.state.ShortDateFormat = pattern;
    rig.storeDraws({Stored});
    rig.open();
    // The list, the editor's date box, the frequencies' period and the status line.
    QCOMPARE(rig.window->model()->index(0, DrawListModel::DateColumn).data().toString(), shown);
    rig.window->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(0);
    // The text and not the date is read, since the form is what counts here.
    QCOMPARE(rig.get<QDateEdit>(QStringLiteral("dtpDate"))->text(), shown);
    // The frequencies are counted once their page is shown.
    auto* tabs = rig.window->findChild<QTabWidget*>(QStringLiteral("tabDraws"));
    tabs->setCurrentWidget(rig.get<QWidget>(QStringLiteral("pgFrequencies")));
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblPeriod"))->text(), QStringLiteral("1 draw, on ") + shown);
    tabs->setCurrentIndex(0);
    // Nothing was altered in the editor; the change is made so that the status line names the
    // date.
    rig.click(QStringLiteral("cmdChange"));
    QCOMPARE(rig.get<QLabel>(QStringLiteral("lblStatus"))->text(),
             QStringLiteral("The draw of %1 is changed.").arg(shown));
}

void TestDraws::longHistoryReadAPageAtATime()
{
    // More pages than the list keeps, and a last page that is not full.
    constexpr int Count = DrawListModel::PageRows * (DrawListModel::KeptPages + 2) + 5;
    // Works on the model and a store alone, without a window, so no view asks for rows in between
    // and the pages are read in the order given here.
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    const QDate first(1990, 1, 1);
    // All inserts go into one transaction: one commit instead of one for every draw.
    QVERIFY(store.transaction([&] {
        for (int i = 0; i < Count; ++i)
            if (!store.insert(makeDraw(first.addDays(i), {1, 2, 3, 4, 5, 6 + i % 40}, i % 10)))
                return false;
        return true;
    }));
    DrawListModel model(QLocale::c(), QStringLiteral("dd.MM.yyyy"));
    QVERIFY(model.load(store));
    QCOMPARE(model.rowCount(), Count);
    // The draw of row 0 is the last one stored, Count - 1 days after the first, and the draw of
    // row Count - 1 is the first itself.
    const auto dateOf = [&](int row) { return first.addDays(Count - 1 - row); };
    // Down the whole list, then jumps back and forth: every row is the draw of its place, newest first.
    for (int row = 0; row < Count; ++row) {
        const std::optional<Draw> d = model.draw(row);
        QVERIFY2(d && d->date == dateOf(row), qPrintable(QString::number(row)));
    }
    // The walk before this ended at the bottom, with the pages at the top long dropped. Jumping
    // between both ends makes the list read such pages again and find them unchanged.
    for (const int row : {0, Count - 1, DrawListModel::PageRows, Count / 2, 1, Count - 2}) {
        QCOMPARE(model.draw(row)->date, dateOf(row));
        // The way back, from a date to its row, must agree with the way there.
        QCOMPARE(model.rowOf(dateOf(row)), row);
    }
    // A date that is not stored gives -1, and a row past the end gives no draw. Neither is an
    // error.
    QCOMPARE(model.rowOf(first.addDays(-1)), -1);
    QVERIFY(!model.draw(Count));
    // A draw stored later shows once the list is loaded again.
    QVERIFY(store.insert(makeDraw(first.addDays(Count), {7, 8, 9, 10, 11, 12}, 3)));
    QVERIFY(model.load(store));
    // One row more, with the new draw on top. All others have moved down by one, so the oldest is
    // now at row Count.
    QCOMPARE(model.rowCount(), Count + 1);
    QCOMPARE(model.index(0, DrawListModel::FirstNumberColumn).data().toString(), QStringLiteral("7"));
    QCOMPARE(model.draw(Count)->date, first);
}

void TestDraws::pageThatCannotBeReadIsReadOnce()
{
    Draws rig;
    // One full page and two rows of a second. Opening reads the newest draws, so the second page
    // is still unread when the table disappears.
    rig.storeDraws(dailyDraws(DrawListModel::PageRows + 2));
    rig.open();
    DrawListModel* model = rig.window->model();
    QCOMPARE(model->rowCount(), DrawListModel::PageRows + 2);
    const QSignalSpy said(model, &DrawListModel::pageUnread);
    // Renamed and not dropped, so that the draws can be brought back further down.
    rig.direct(QStringLiteral("ALTER TABLE draws RENAME TO draws_gone"));
    const QModelIndex second = model->index(DrawListModel::PageRows, DrawListModel::DateColumn);
    // Three rounds over both rows of the page ask six times for what cannot be read. The page is
    // remembered as failed, so it is reported once and not with each cell a repaint asks for.
    for (int repaint = 0; repaint < 3; ++repaint) {
        QVERIFY(!model->data(second).isValid());
        QVERIFY(!model->data(model->index(DrawListModel::PageRows + 1, DrawListModel::DateColumn)).isValid());
    }
    // One signal for all of it, which the window turns into its status line instead of a box.
    QCOMPARE(said.size(), 1);
    QVERIFY2(rig.get<QLabel>(QStringLiteral("lblStatus"))
                 ->text()
                 .startsWith(QLatin1String("Some draws cannot be read: ")),
             qPrintable(rig.get<QLabel>(QStringLiteral("lblStatus"))->text()));
    // Readable again, the failed page is not read again at a repaint: only when the list is loaded anew.
    rig.direct(QStringLiteral("ALTER TABLE draws_gone RENAME TO draws"));
    QVERIFY(!model->data(second).isValid());
    QCOMPARE(said.size(), 1);
    // A store of the test's own, opened after the table is back; loading from it makes the list
    // forget the failed page.
    DrawStore store(rig.folder.path());
    QVERIFY(store.open());
    QVERIFY(model->load(store));
    QVERIFY(model->data(second).isValid());
    QCOMPARE(said.size(), 1);
}

void TestDraws::databaseCheckedOnRequest_data()
{
    QTest::addColumn<bool>("broken");
    QTest::newRow("a sound file") << false;
    QTest::newRow("a page in the middle broken") << true;
}

void TestDraws::databaseCheckedOnRequest()
{
    QFETCH(bool, broken);
    Draws rig;
    {
        DrawStore store(rig.folder.path());
        QVERIFY(store.open());
        QVERIFY(store.transaction([&] {
            for (int i = 0; i < 2000; ++i)
                if (!store.insert(
                        makeDraw(QDate(2000, 1, 1).addDays(i), {1, 2, 3, 4, 5, 6 + i % 40}, i % 10)))
                    return false;
            return true;
        }));
    }
    // Kept for the end of the test, where the file must still have these bytes: the check reads
    // the database and changes nothing in it.
    QByteArray bytes = rig.read(QStringLiteral("Tippora.db"));
    if (broken) {
        // Dividing by 4096 and multiplying again rounds the middle of the file down to the start
        // of a page, so one whole page is overwritten and its neighbours stay intact. For 100000
        // bytes the middle is 50000, and the page starts at 49152.
        bytes.replace(bytes.size() / 2 / 4096 * 4096, 4096, QByteArray(4096, '\x5A'));
        rig.write(QStringLiteral("Tippora.db"), bytes);
    }
    rig.open();
    // Opening counts the draws and reads the newest: a broken page may be met there already, or not.
    const qsizetype before = rig.box.shown.size();
    // A sound file must open without a box. For the broken one the number is left open and just
    // taken as the starting point.
    if (!broken)
        QCOMPARE(before, 0);
    QVERIFY(FrameRig::trigger(rig.window, QStringLiteral("mnuCheckDatabase")));
    // The check answers with exactly one box whatever it finds, so a player who asked also hears
    // that all is well.
    QCOMPARE(rig.box.shown.size(), before + 1);
    // The last box, because opening a broken file may have put others before it.
    const QString text = rig.box.shown.back().text;
    if (broken)
        QVERIFY2(text.contains(QLatin1String("is damaged")), qPrintable(text));
    else
        QCOMPARE(text, QStringLiteral("Tippora.db was read through and is sound."));
    QCOMPARE(rig.read(QStringLiteral("Tippora.db")), bytes);
}

QTEST_MAIN(TestDraws)
#include "tst_frmDraws.moc"
