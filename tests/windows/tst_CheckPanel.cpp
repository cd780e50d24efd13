// SPDX-License-Identifier: MIT
#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "data/cTipporaLite.h"
#include "platform/gui/Contrast.h"
#include "play/Summary.h"
#include "support/AmountText.h"
#include "support/DrawMaker.h"
#include "support/FrameRig.h"
#include "windows/CheckModel.h"
#include "windows/CheckPanel.h"
#include "windows/DrawListModel.h"
#include "windows/frmBankroll.h"
#include "windows/BookingListModel.h"
#include "windows/frmBookings.h"
#include "windows/frmDraws.h"
#include "windows/frmMain.h"

#include <QAccessible>
#include <QPointer>
#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace {
// The frame with three January draws stored and three Favorites rows, one of them too short for a tip.
struct Check : FrameRig
{
    Check()
    {
        data.FavoriteRows[1] = QStringLiteral("3;7;19;22;31;1;");
        data.FavoriteRows[2] = QStringLiteral("1;2;3;;;;");
        data.FavoriteRows[3] = QStringLiteral("10;20;30;2;4;6;");
        DrawStore& store = frame->drawStore();
        [[maybe_unused]] const bool opened = store.open();
        Draw first = makeDraw(QDate(2026, 1, 3), {3, 7, 19, 22, 31, 40}, 4);
        first.quotes = {std::nullopt, std::nullopt, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
        Draw third = makeDraw(QDate(2026, 1, 10), {10, 20, 30, 40, 45, 49}, 9);
        third.quotes = {800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
        for (const Draw& d : {first, makeDraw(QDate(2026, 1, 7), {1, 2, 3, 4, 5, 6}, 0), third})
            [[maybe_unused]] const bool stored = store.insert(d);
    }
    CheckPanel* open()
    {
        frame->openWindow(WindowKind::Draws);
        draws = child<frmDraws>(WindowKind::Draws);
        panel = draws->checkPanel();
        return panel;
    }
    template <class T> T* find(const char* name) const
    {
        return panel->findChild<T*>(QString::fromLatin1(name));
    }
    void click(const char* name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void addTip(const QString& numbers) const
    {
        find<QLineEdit>("txtTip")->setText(numbers);
        click("cmdAddTip");
    }
    // Superzahl 4, the typed 7-number tip, the whole of January.
    void checkJanuary() const
    {
        find<QSpinBox>("spnSuperzahl")->setValue(4);
        addTip(QStringLiteral("40 31 22 19 7 3 1"));
        find<QDateEdit>("dtpFrom")->setDate(QDate(2026, 1, 1));
        find<QDateEdit>("dtpTo")->setDate(QDate(2026, 1, 31));
        click("cmdCheckPeriod");
    }
    QString cell(int row, int column) const
    {
        return panel->model().data(panel->model().index(row, column), Qt::DisplayRole).toString();
    }
    void selectRow(int row) const
    {
        auto* grid = find<QTableView>("grdCheck");
        grid->setCurrentIndex(panel->model().index(row, 0));
        grid->selectRow(row);
    }
    // Chooses these rows of the result, and no other.
    void selectRows(const QList<int>& rows) const
    {
        selectRow(rows.front());
        for (int row : rows)
            find<QTableView>("grdCheck")
                ->selectionModel()
                ->select(panel->model().index(row, 0),
                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Opens the Bookings list and takes back its latest booking, answering Yes; the list stays open.
    frmBookings* takeBackLatest()
    {
        click("cmdBookings");
        auto* list = panel->findChild<frmBookings*>();
        if (!list)
            return nullptr;
        list->findChild<QTableView*>(QStringLiteral("grdBookings"))->selectRow(0);
        box.answers = {MsgBox::Yes};
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdTakeBack")), Qt::LeftButton);
        return list;
    }
    // The window's status line, under every page.
    QString status() const { return draws->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(); }
    frmDraws* draws = nullptr;
    CheckPanel* panel = nullptr;
};
} // namespace

class TestCheckPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void periodPerDrawAndTip();
    void bookingsThatCannotBeReadAreSaid();
    void hitsOnTheKeypadAsTextAndColour();
    void selectedDraw();
    void actionsFollowWhatThereIsToActOn();
    void emptyResultSaysWhatToDo();
    void resultColumnsFitTheDefaultSize_data();
    void resultColumnsFitTheDefaultSize();
    void drawWithoutSuperzahl();
    void superzahlEnteredOnceAndRemembered();
    void stakeInTheLocaleForm();
    void tipOfSixFromFortyNine();
    void refusals_data();
    void refusals();
    void bookingWithTheBankrollOpen();
    void bookingSaysWhatItBooked_data();
    void bookingSaysWhatItBooked();
    void bookingsOnWhileThereAreAny();
    void bookingReachesTheDataFile();
    void bookingIsInTheDataFileAtOnce();
    void bookingACrashLeftIsInTheDataFileAtTheNextStart();
    void signalDuringTheBookingsSaveBox_data();
    void signalDuringTheBookingsSaveBox();
    void takeBackFromTheList();
    void bookingsListReadsAPageAtATime();
    void takeBackWhoseSaveFails();
    void printout_data();
    void printout();
    void accessKeysOfTheCheckPage();
    void accessKeyReachesItsControl_data();
    void accessKeyReachesItsControl();
    void accessKeyOfTheBookingsList_data();
    void accessKeyOfTheBookingsList();
};

void TestCheckPanel::bookingsThatCannotBeReadAreSaid()
{
    Check rig;
    rig.open();
    {
        // Runs on the frame's own connection after the window has opened, so the failure is met
        // when the check looks up what is booked. The braces end the query before the check uses
        // that connection.
        QSqlQuery q(QSqlDatabase::database(rig.frame->drawStore().connectionName()));
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE bookings RENAME TO bookings_gone")));
    }
    rig.checkJanuary();
    // The check stands; what is booked is said to be unknown, not shown as nothing booked.
    QCOMPARE(rig.panel->model().rowCount(), 9);
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown[0].text.startsWith(QLatin1String("The bookings cannot be read.\r\n")),
             qPrintable(rig.box.shown[0].text));
}

void TestCheckPanel::periodPerDrawAndTip()
{
    Check rig;
    rig.open();
    rig.checkJanuary();
    QVERIFY(rig.box.shown.isEmpty());
    // Three draws, each with favorite 1, favorite 3 and the typed tip; newest first.
    QCOMPARE(rig.panel->model().rowCount(), 9);
    QCOMPARE(rig.cell(6, CheckModel::Tip), QStringLiteral("favorite 1"));
    // Favorite 1 is 1 3 7 19 22 31 and the draw 3 7 19 22 31 40: five numbers in common, and the
    // Superzahl 4 matches too. That is class III, one row at 10,000.00.
    QCOMPARE(rig.cell(6, CheckModel::Hits), QStringLiteral("5 hits: 3 7 19 22 31 and the Superzahl"));
    QCOMPARE(rig.cell(6, CheckModel::Classes), QStringLiteral("III 1"));
    QCOMPARE(rig.cell(6, CheckModel::Win), QStringLiteral("10,000.00"));
    QCOMPARE(rig.cell(8, CheckModel::Tip), QStringLiteral("tip 1"));
    QCOMPARE(rig.cell(8, CheckModel::Numbers), QStringLiteral("1 3 7 19 22 31 40"));
    QCOMPARE(rig.cell(8, CheckModel::Classes), QStringLiteral("I 1, III 6 (no quote: I)"));
    QCOMPARE(rig.cell(8, CheckModel::Cost), QStringLiteral("8.40"));
    QCOMPARE(rig.cell(8, CheckModel::Win), QStringLiteral("60,000.00"));
    // Favorite 3 is 2 4 6 10 20 30, and the draw of 7 January 1 to 6. Three hits without the
    // Superzahl are class VIII, which has no quote in this draw.
    QCOMPARE(rig.cell(4, CheckModel::Hits), QStringLiteral("3 hits: 2 4 6"));
    QCOMPARE(rig.cell(2, CheckModel::Hits), QStringLiteral("1 hit: 40"));
    // Colour marks a win as well as the words.
    const QModelIndex won = rig.panel->model().index(6, CheckModel::Hits);
    auto* table = rig.find<QTableView>("grdCheck");
    // The model passes its red through Contrast::readable with the table's base colour, so the
    // test has to do the same: plain red could differ from the shade under some palettes.
    QCOMPARE(rig.panel->model().data(won, Qt::ForegroundRole).value<QBrush>().color(),
             Contrast::readable(QColor(255, 0, 0), table->palette().color(QPalette::Base)));
    // Row 7 is favorite 3 in the draw of 3 January, which has none of its numbers. No colour is
    // set there at all, so the view uses its normal one.
    QVERIFY(!rig.panel->model()
                 .data(rig.panel->model().index(7, CheckModel::Hits), Qt::ForegroundRole)
                 .isValid());

    const QString totals = rig.find<QLabel>("lblTotals")->text();
    // Class III counts one row of favorite 1 and six of the typed tip. Class VIII counts favorite
    // 3 twice, in the draws of 7 and 10 January.
    QVERIFY2(totals.contains(
                 QStringLiteral("Rows per class: I 1, II 0, III 7, IV 0, V 0, VI 0, VII 0, VIII 2, IX 0")),
             qPrintable(totals));
    // A draw costs 1.20 + 1.20 + 8.40 = 10.80, three draws 32.40. The wins are 10,000.00 +
    // 60,000.00 + 11.00 = 70,011.00, and the net is the difference.
    QVERIFY2(totals.contains(QStringLiteral("Total cost: 32.40   Total win: 70,011.00   Net: 69,978.60")),
             qPrintable(totals));
    // Class VIII was won twice but has a quote only on 10 January. So it adds 11.00 to the total
    // and is still named among the wins that are not in it.
    QVERIFY2(totals.contains(QStringLiteral("not in the total win: class I, VIII")), qPrintable(totals));
    // A screen reader reads the totals as the label's text, not only as its description.
    QAccessibleTextInterface* read =
        QAccessible::queryAccessibleInterface(rig.find<QLabel>("lblTotals"))->textInterface();
    QVERIFY(read);
    QCOMPARE(read->text(0, read->characterCount()), totals);
}

void TestCheckPanel::hitsOnTheKeypadAsTextAndColour()
{
    Check rig;
    rig.open();
    rig.checkJanuary();
    rig.selectRow(6); // favorite 1 in the draw of 3 January
    const auto key = [&](int n) { return rig.panel->findChild<QLabel*>(QStringLiteral("lblHit_%1").arg(n)); };
    QCOMPARE(key(3)->text(), QStringLiteral("[3]"));
    // The designed red and blue, in the shade that reads on the key's background.
    const QColor background = key(3)->palette().color(key(3)->backgroundRole());
    QCOMPARE(key(3)->palette().color(QPalette::WindowText),
             Contrast::readable(QColor(255, 0, 0), background));
    // Read as check boxes: checked is in the tip, the name tells a draw's mark.
    const auto said = [&](int n) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(key(n));
        return QStringLiteral("%1 %2 %3")
            .arg(face->text(QAccessible::Name), face->role() == QAccessible::CheckBox ? "box" : "other",
                 face->state().checked ? "checked" : "unchecked");
    };
    QCOMPARE(said(3), QStringLiteral("3, hit box checked"));
    QCOMPARE(said(40), QStringLiteral("40, drawn box unchecked"));
    QCOMPARE(said(1), QStringLiteral("1 box checked"));
    QCOMPARE(said(2), QStringLiteral("2 box unchecked"));
    QCOMPARE(key(40)->text(), QStringLiteral("(40)"));
    const auto fill = [&](int n) { return key(n)->palette().color(key(n)->backgroundRole()); };
    QCOMPARE(key(40)->palette().color(QPalette::WindowText), Contrast::readable(QColor(0, 0, 255), fill(40)));
    // A number of the tip is filled as well as bold, drawn or not: a second cue beside the face.
    QCOMPARE(fill(1), fill(3));
    QVERIFY(fill(1) != fill(2));
    QVERIFY(key(1)->autoFillBackground());
    QCOMPARE(fill(40), fill(2));
    QCOMPARE(key(1)->text(), QStringLiteral("1"));
    QVERIFY(key(1)->font().bold());
    QCOMPARE(key(2)->text(), QStringLiteral("2"));
    QVERIFY(!key(2)->font().bold());
    QVERIFY(rig.find<QLabel>("lblHits")->text().contains(
        QStringLiteral("5 hits: 3 7 19 22 31 and the Superzahl")));
    // Another row shows its own marks only.
    rig.selectRow(4); // favorite 3 in the draw of 7 January
    QCOMPARE(key(3)->text(), QStringLiteral("(3)"));
    QCOMPARE(key(2)->text(), QStringLiteral("[2]"));
}

void TestCheckPanel::selectedDraw()
{
    Check rig;
    rig.open();
    // The draw of 7 January has the Superzahl 0, so favorite 1 with its hits 1 and 3 wins class
    // IX. No tip is typed in this test, so the result has just the two Favorites.
    rig.find<QSpinBox>("spnSuperzahl")->setValue(0);
    // Nothing selected in the list: Check Draw is off, and a click does nothing.
    auto* checkDraw = rig.find<QPushButton>("cmdCheckDraw");
    QVERIFY(!checkDraw->isEnabled());
    rig.click("cmdCheckDraw");
    QVERIFY(rig.box.shown.isEmpty());
    QCOMPARE(rig.panel->model().rowCount(), 0);
    // Reached without the button, a box still says so.
    rig.panel->checkSelectedDraw();
    QCOMPARE(rig.box.texts(), QStringList{"Please select a draw in the list first."});
    auto* list = rig.draws->findChild<QTableView*>(QStringLiteral("grdDraws"));
    list->selectRow(1); // newest first: 7 January
    QVERIFY(checkDraw->isEnabled());
    rig.click("cmdCheckDraw");
    QCOMPARE(rig.panel->model().rowCount(), 2);
    QCOMPARE(rig.cell(0, CheckModel::Hits), QStringLiteral("2 hits: 1 3 and the Superzahl"));
    QCOMPARE(rig.cell(0, CheckModel::Classes), QStringLiteral("IX 1 (no quote: IX)"));
    // New on the List page chooses no draw; a draw deleted there leaves the next one chosen.
    QTest::mouseClick(rig.draws->findChild<QPushButton*>(QStringLiteral("cmdNew")), Qt::LeftButton);
    QVERIFY(!checkDraw->isEnabled());
    list->selectRow(0);
    // The delete is asked about first, so Yes must be in the queue before the click. The draw of
    // 10 January goes, two are left, and one of them is chosen without another click.
    rig.box.answers = {MsgBox::Yes};
    QTest::mouseClick(rig.draws->findChild<QPushButton*>(QStringLiteral("cmdDelete")), Qt::LeftButton);
    QCOMPARE(rig.draws->model()->rowCount(), 2);
    QVERIFY(checkDraw->isEnabled());
}

void TestCheckPanel::actionsFollowWhatThereIsToActOn()
{
    Check rig;
    rig.open();
    // Collects the names of the buttons that are on, in the order of this list, so that one
    // comparison shows the state of all five.
    const auto enabled = [&] {
        QStringList on;
        for (const char* name : {"cmdCheckDraw", "cmdCheckPeriod", "cmdBook", "cmdBookings", "cmdPrintCheck"})
            if (rig.find<QPushButton>(name)->isEnabled())
                on << QString::fromLatin1(name);
        return on;
    };
    // Nothing is booked yet: there are no bookings to list.
    QCOMPARE(enabled(), QStringList({"cmdCheckPeriod"}));
    rig.checkJanuary();
    // The first row is chosen: it can be booked, and the result printed.
    QCOMPARE(enabled(), QStringList({"cmdCheckPeriod", "cmdBook", "cmdPrintCheck"}));
    // The result itself stays, so it can still be printed; booking needs a chosen row as well.
    rig.find<QTableView>("grdCheck")->clearSelection();
    QCOMPARE(enabled(), QStringList({"cmdCheckPeriod", "cmdPrintCheck"}));
    // Reached without the button, a box still says there is nothing chosen.
    rig.panel->bookSelected();
    QCOMPARE(rig.box.texts(),
             QStringList{"Please check the draws first and select in the table the draws and tips to book."});
    // Row 2 is the typed tip in the draw of 10 January, with one hit and no win. A tip that won
    // nothing can be booked too, for its stake.
    rig.selectRow(2);
    QVERIFY(rig.find<QPushButton>("cmdBook")->isEnabled());
    // Once booked, the row is nothing more to book; with one not booked beside it there is again.
    rig.click("cmdBook");
    QCOMPARE(enabled(), QStringList({"cmdCheckPeriod", "cmdBookings", "cmdPrintCheck"}));
    rig.selectRows({1, 2});
    QCOMPARE(enabled(), QStringList({"cmdCheckPeriod", "cmdBook", "cmdBookings", "cmdPrintCheck"}));
    rig.selectRows({2});
    QCOMPARE(enabled(), QStringList({"cmdCheckPeriod", "cmdBookings", "cmdPrintCheck"}));
    // Booking the other one leaves nothing to book.
    rig.selectRows({1});
    rig.click("cmdBook");
    QCOMPARE(enabled(), QStringList({"cmdCheckPeriod", "cmdBookings", "cmdPrintCheck"}));
    // Reached without the button, a box still says that nothing new was booked.
    rig.box.shown.clear();
    rig.panel->bookSelected();
    QCOMPARE(rig.box.shown.size(), 1);
    // A period without draws has no result to book or print.
    rig.find<QDateEdit>("dtpFrom")->setDate(QDate(2025, 1, 1));
    rig.find<QDateEdit>("dtpTo")->setDate(QDate(2025, 1, 31));
    rig.click("cmdCheckPeriod");
    QCOMPARE(rig.panel->model().rowCount(), 0);
    // Bookings follows what is stored and not the result in the table: the two bookings made above
    // keep it on while Book and Print go off.
    QCOMPARE(enabled(), QStringList({"cmdCheckPeriod", "cmdBookings"}));
}

void TestCheckPanel::emptyResultSaysWhatToDo()
{
    Check rig;
    rig.open();
    // isVisible() is true only when all parents are shown too, so the Check page has to be the
    // current one before the hint can be judged.
    rig.draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"))->setCurrentWidget(rig.panel);
    auto* table = rig.find<QTableView>("grdCheck");
    auto* hint = rig.find<QLabel>("lblCheckHint");
    const QString what =
        QStringLiteral("Choose a draw in the list and press Check Draw, or a period and press Check Period.");
    QTRY_VERIFY(hint->isVisible());
    QCOMPARE(hint->text(), what);
    // contains() wants the whole label inside the viewport, so a hint that is cut off at an edge
    // fails here.
    QVERIFY(table->viewport()->rect().contains(hint->geometry()));
    // A screen reader finds it on the table itself.
    QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Description), what);
    rig.checkJanuary();
    QVERIFY(!hint->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Description), QString());
    // January 2025 has no draws: the check runs and leaves an empty table, and the hint that the
    // earlier result had hidden comes back.
    rig.find<QDateEdit>("dtpFrom")->setDate(QDate(2025, 1, 1));
    rig.find<QDateEdit>("dtpTo")->setDate(QDate(2025, 1, 31));
    rig.click("cmdCheckPeriod");
    QVERIFY(hint->isVisible());
}

void TestCheckPanel::resultColumnsFitTheDefaultSize_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("empty") << false;
    QTest::newRow("a seven-number tip checked") << true;
}

void TestCheckPanel::resultColumnsFitTheDefaultSize()
{
    QFETCH(bool, checked);
    Check rig;
    rig.open();
    // The page is made current and the events are run, so the table has its real width in the
    // default window before the columns are measured.
    rig.draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"))->setCurrentWidget(rig.panel);
    QApplication::processEvents();
    if (checked)
        rig.checkJanuary();
    // The new rows can change the layout, so the events are run once more before measuring.
    QApplication::processEvents();
    auto* table = rig.find<QTableView>("grdCheck");
    QHeaderView* header = table->horizontalHeader();
    // All eight in view at once, none scrolled out and none shrunk below its heading.
    QStringList narrow;
    // sectionSizeHint() is the width a heading needs. The columns that fail are collected first,
    // so a failing run names them all at once.
    for (int c = 0; c < CheckModel::Columns; ++c)
        if (header->isSectionHidden(c) || header->sectionSize(c) < header->sectionSizeHint(c))
            narrow << rig.panel->model().headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QVERIFY2(narrow.isEmpty(), qPrintable(narrow.join(QLatin1Char(' '))));
    // length() is the sum of all columns; more than the viewport's width would push the last ones
    // out of view.
    QVERIFY2(header->length() <= table->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(table->viewport()->width())));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    // A squeezed text is whole in its tool tip.
    if (checked)
        QCOMPARE(rig.panel->model().data(rig.panel->model().index(8, CheckModel::Classes), Qt::ToolTipRole),
                 QVariant(QStringLiteral("I 1, III 6 (no quote: I)")));
}

void TestCheckPanel::drawWithoutSuperzahl()
{
    Check rig;
    // The numbers are exactly those of favorite 1, and nullopt stands for a draw without a
    // Superzahl. Class II is index 1 of the quotes, so 150000000 cents are the 1,500,000.00
    // expected below.
    Draw early = makeDraw(QDate(1988, 10, 1), {1, 3, 7, 19, 22, 31}, std::nullopt);
    early.quotes[1] = 150000000;
    QVERIFY(rig.frame->drawStore().insert(early));
    rig.open();
    rig.find<QSpinBox>("spnSuperzahl")->setValue(4);
    // The list has four draws here, newest first, so the one of 1988 is row 3.
    rig.draws->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(3); // the oldest
    rig.click("cmdCheckDraw");
    QVERIFY(rig.box.shown.isEmpty());
    QCOMPARE(rig.panel->model().rowCount(), 2);
    // Six hits without a Superzahl to match are class II, not I.
    QCOMPARE(rig.cell(0, CheckModel::Hits), QStringLiteral("6 hits: 1 3 7 19 22 31, no Superzahl drawn"));
    QCOMPARE(rig.cell(0, CheckModel::Classes), QStringLiteral("II 1"));
    QCOMPARE(rig.cell(0, CheckModel::Win), QStringLiteral("1,500,000.00"));
    // Favorite 3 shares no number with this draw. The text has to say that no Superzahl was drawn,
    // not that it was missed.
    QCOMPARE(rig.cell(1, CheckModel::Hits), QStringLiteral("no hit, no Superzahl drawn"));
    rig.selectRow(0);
    QVERIFY2(rig.find<QLabel>("lblHits")->text().contains(QStringLiteral("no Superzahl drawn")),
             qPrintable(rig.find<QLabel>("lblHits")->text()));
}

void TestCheckPanel::superzahlEnteredOnceAndRemembered()
{
    Check rig;
    rig.open();
    auto* superzahl = rig.find<QSpinBox>("spnSuperzahl");
    QCOMPARE(superzahl->value(), -1); // never entered: blank
    superzahl->setValue(7);
    // The setting is written as soon as the value changes, without the window being closed.
    QCOMPARE(rig.settings.values.value(QStringLiteral("superzahl")), QStringLiteral("7"));
    rig.draws->closeWindow();
    rig.open();
    // Looked up anew, because the pointer taken at the start belongs to the window that was
    // closed. The new box gets its 7 from the settings.
    QCOMPARE(rig.find<QSpinBox>("spnSuperzahl")->value(), 7);
}

void TestCheckPanel::stakeInTheLocaleForm()
{
    Check rig;
    // Set before the window opens, so the stake is shown with a decimal comma from the start.
    rig.context.state.locale = QLocale(QLocale::German, QLocale::Germany);
    rig.open();
    auto* stake = rig.find<QLineEdit>("txtStake");
    QCOMPARE(stake->text(), QStringLiteral("1,20"));
    stake->setText(QStringLiteral("1,5"));
    // setText() does not emit editingFinished, so the signal is sent by hand, as if the player had
    // left the box. The entry is read and tidied only then.
    Q_EMIT stake->editingFinished();
    QCOMPARE(stake->text(), QStringLiteral("1,50"));
    // The setting is kept with a decimal point even under a German locale: "1,5" becomes "1,50" in
    // the box and "1.50" in the settings.
    QCOMPARE(rig.settings.values.value(QStringLiteral("stake")), QStringLiteral("1.50"));
    stake->setText(QStringLiteral("abc"));
    Q_EMIT stake->editingFinished();
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, QStringLiteral("Please enter only a Numeric value"));
    // A refused entry is replaced by the last good stake, and the setting is not touched.
    QCOMPARE(stake->text(), QStringLiteral("1,50"));
    QCOMPARE(rig.settings.values.value(QStringLiteral("stake")), QStringLiteral("1.50"));
}

void TestCheckPanel::tipOfSixFromFortyNine()
{
    Check rig;
    // "10 From 49" draws 1 to 10.
    rig.random.values.clear();
    // (n - 0.5) / 49 is the middle of the n-th of 49 equal parts between 0 and 1: about 0.010 for
    // 1 and 0.194 for 10. In the middle a rounding error of a float cannot reach the part of a
    // neighbouring number.
    for (int n = 1; n <= 10; ++n)
        rig.random.values.push_back((static_cast<float>(n) - 0.5f) / 49.0f);
    rig.settings.values[QStringLiteral("system")] = QStringLiteral("4");
    rig.frame->openWindow(WindowKind::Main);
    auto* lotto = rig.child<frmMain>(WindowKind::Main);
    // This click draws the ten numbers. The Check page takes them over as the tip named "6 From
    // 49" without any typing.
    QTest::mouseClick(lotto->findChild<QPushButton*>(QStringLiteral("cmdJackpot")), Qt::LeftButton);
    rig.open();
    // With the Favorites off, the drawn numbers are the only tip, so one draw gives one row.
    rig.find<QCheckBox>("chkFavorites")->setChecked(false);
    // The draw of 7 January has the Superzahl 0, so 1 does not match and the wins fall in the
    // classes without it: II, IV, VI and VIII.
    rig.find<QSpinBox>("spnSuperzahl")->setValue(1);
    rig.find<QDateEdit>("dtpFrom")->setDate(QDate(2026, 1, 7));
    rig.find<QDateEdit>("dtpTo")->setDate(QDate(2026, 1, 7));
    rig.click("cmdCheckPeriod");
    QCOMPARE(rig.panel->model().rowCount(), 1);
    QCOMPARE(rig.cell(0, CheckModel::Tip), QStringLiteral("6 From 49"));
    QCOMPARE(rig.cell(0, CheckModel::Numbers), QStringLiteral("1 2 3 4 5 6 7 8 9 10"));
    // 10 numbers, all six drawn: one row of six, 24 of five, 90 of four, 80 of three.
    QCOMPARE(rig.cell(0, CheckModel::Classes).left(QStringLiteral("II 1, IV 24, VI 90, VIII 80").size()),
             QStringLiteral("II 1, IV 24, VI 90, VIII 80"));
    // Ten numbers hold 210 rows of six, and 210 x 1.20 is 252.00. The counts above come from the
    // same 210: 6 x 4 = 24 with five hits, 15 x 6 = 90 with four, 20 x 4 = 80 with three. The 15
    // rows left have two hits and win nothing.
    QCOMPARE(rig.cell(0, CheckModel::Cost), QStringLiteral("252.00"));
}

void TestCheckPanel::refusals_data()
{
    QTest::addColumn<int>("superzahl");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("favorites");
    QTest::addColumn<QString>("message");
    // -1 is the blank box of a Superzahl that was never entered. This row and the last one are
    // refused when the period is checked, the two bad tips already when they are added.
    QTest::newRow("no Superzahl") << -1 << "" << true
                                  << "Please enter the Superzahl of your ticket (0 to 9).";
    QTest::newRow("a tip of five") << 4 << "1 2 3 4 5" << true
                                   << "A tip has 6 to 26 different numbers; this one has 5.";
    QTest::newRow("a tip with a letter") << 4 << "1 2 3 x 5 6" << true << "\"x\" is not a number.";
    QTest::newRow("nothing to check") << 4 << "" << false << "There is no tip to check.";
}

void TestCheckPanel::refusals()
{
    QFETCH(int, superzahl);
    QFETCH(QString, tip);
    QFETCH(bool, favorites);
    QFETCH(QString, message);
    Check rig;
    rig.open();
    rig.find<QSpinBox>("spnSuperzahl")->setValue(superzahl);
    rig.find<QCheckBox>("chkFavorites")->setChecked(favorites);
    if (!tip.isEmpty())
        rig.addTip(tip);
    // A bad tip has shown its box by now. Pressing Check Period as well would go on with the
    // Favorites, so it is pressed only when nothing was refused yet.
    if (rig.box.shown.isEmpty())
        rig.click("cmdCheckPeriod");
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown[0].text.startsWith(message), qPrintable(rig.box.shown[0].text));
    QCOMPARE(rig.box.shown[0].title, QStringLiteral("Tippora "));
    // Holds for all rows: a refused tip is not put in the list, and the others add none.
    QCOMPARE(rig.find<QListWidget>("lstTips")->count(), 0);
}

void TestCheckPanel::bookingWithTheBankrollOpen()
{
    Check rig;
    // Amounts are in cents: a win of 10.00, a loss of 30.00, the balance of -20.00 and a largest
    // win of 5.00. The booking has to add to these and not replace them.
    rig.data.BankrollTotals = {
        .Bal = Money::Amount(-2000), .Win = Money::Amount(1000), .Loss = Money::Amount(3000), .Large = Money::Amount(500), .Date = QStringLiteral("1/2/2026")};
    rig.frame->openWindow(WindowKind::Bankroll);
    auto* bankroll = rig.child<frmBankroll>(WindowKind::Bankroll);
    rig.open();
    rig.checkJanuary();
    // The draw of 3 January: favorite 1 and the typed tip.
    rig.selectRow(6);
    // Adds row 8 to the selection instead of replacing it. Row 7, favorite 3 in the same draw,
    // stays out, so the two chosen rows are not neighbours.
    rig.find<QTableView>("grdCheck")
        ->selectionModel()
        ->select(rig.panel->model().index(8, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    rig.click("cmdBook");
    QVERIFY(rig.box.shown.isEmpty());
    // A reference, so the comparisons see the totals as they change; the copy taken further down
    // keeps one state to compare with.
    const BankrollRecord& totals = rig.data.BankrollTotals;
    QCOMPARE(totals.Loss, Money::Amount(3960));   // 30 + 1.20 + 8.40
    QCOMPARE(totals.Win, Money::Amount(7001000)); // 10 + 10,000 + 60,000
    // Large is the largest win of a single booking and not the sum: the 60,000.00 of the typed tip
    // beats the 10,000.00 of favorite 1 and the old 5.00.
    QCOMPARE(totals.Large, Money::Amount(6000000));
    QCOMPARE(totals.Bal, Money::Amount(*totals.balance()));
    // The open Bankroll window shows them at once.
    QCOMPARE(bankroll->findChild<QLineEdit*>(QStringLiteral("txtWin_2"))->text(), QStringLiteral("39.60"));
    QCOMPARE(bankroll->findChild<QLineEdit*>(QStringLiteral("txtWin_1"))->text(),
             QStringLiteral("70,010.00"));
    QCOMPARE(bankroll->findChild<QLineEdit*>(QStringLiteral("txtWin_3"))->text(),
             QStringLiteral("60,000.00"));
    // 70,010.00 won less 39.60 lost.
    QCOMPARE(bankroll->findChild<QLabel*>(QStringLiteral("lblBalance"))->text(), QStringLiteral("69,970.40"));
    QCOMPARE(rig.cell(6, CheckModel::Booked), QStringLiteral("booked"));
    QCOMPARE(rig.cell(7, CheckModel::Booked), QString());

    // The same draw and tip again: nothing to book, so the button is off; reached without it, refused
    // with a message, and nothing changes.
    const BankrollRecord once = totals;
    // Booking has moved no row, so row 6 is still favorite 1 in the draw of 3 January.
    rig.selectRow(6);
    QVERIFY(!rig.find<QPushButton>("cmdBook")->isEnabled());
    rig.panel->bookSelected();
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown[0].text.contains(
                 QStringLiteral("The draw of 1/3/2026 with the tip 1 3 7 19 22 31 is already booked.")),
             qPrintable(rig.box.shown[0].text));
    QCOMPARE(totals, once);
}

void TestCheckPanel::bookingSaysWhatItBooked_data()
{
    QTest::addColumn<bool>("german");
    QTest::addColumn<QList<int>>("before"); // booked first
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("unstorable");
    // The amounts cover only what is newly booked. Rows 6 and 8 give 1.20 + 8.40 = 9.60 and
    // 10,000.00 + 60,000.00. With row 6 booked before, rows 1 and 6 count row 1 alone: 1.20 and
    // 11.00.
    QTest::addColumn<QString>("said");
    // Newest first: rows 0 to 2 are the draw of 10 January, 6 to 8 that of 3 January (favorite 1,
    // favorite 3, the typed tip).
    QTest::newRow("a tip of a draw") << false << QList<int>() << QList<int>{1} << false
                                     << "Booked 1 (the draw of 1/10/2026): staked 1.20, won 11.00.";
    QTest::newRow("two tips of a draw") << false << QList<int>() << QList<int>{6, 8} << false
                                        << "Booked 2 (the draw of 1/3/2026): staked 9.60, won 70,000.00.";
    QTest::newRow("tips of a period")
        << false << QList<int>() << QList<int>{1, 6} << false
        << "Booked 2 (the draws from 1/3/2026 to 1/10/2026): staked 2.40, won 10,011.00.";
    QTest::newRow("one of them booked already")
        << false << QList<int>{6} << QList<int>{1, 6} << false
        << "Booked 1 (the draw of 1/10/2026): staked 1.20, won 11.00. 1 booked already.";
    QTest::newRow("German dates and amounts")
        << true << QList<int>() << QList<int>{6, 8} << false
        << "Booked 2 (the draw of 03.01.2026): staked 9,60, won 70.000,00.";
    QTest::newRow("the bookings cannot be stored") << false << QList<int>() << QList<int>{1} << true
                                                   << "Nothing was booked: the bookings could not be stored.";
}

void TestCheckPanel::bookingSaysWhatItBooked()
{
    QFETCH(bool, german);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, rows);
    QFETCH(bool, unstorable);
    QFETCH(QString, said);
    Check rig;
    if (german) {
        rig.context.state.locale = QLocale(QLocale::German, QLocale::Germany);
        rig.context.state.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    }
    rig.open();
    rig.checkJanuary();
    if (!before.isEmpty()) {
        rig.selectRows(before);
        rig.click("cmdBook");
    }
    if (unstorable) {
        QSqlQuery q(QSqlDatabase::database(rig.frame->drawStore().connectionName()));
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE bookings RENAME TO bookings_gone")));
    }
    rig.box.shown.clear();
    // What the status line says while a box about the booking is open.
    QStringList whileAsked;
    rig.box.onShow = [&](const FakeMessageBox::Shown&) { whileAsked << rig.status(); };
    rig.selectRows(rows);
    rig.click("cmdBook");
    QCOMPARE(rig.status(), said);
    // A box comes only with what went wrong, and the status line says it before.
    const bool asked = unstorable || !before.isEmpty();
    QCOMPARE(rig.box.shown.isEmpty(), !asked);
    if (asked)
        QCOMPARE(whileAsked.front(), said);
    // The box says why, and what became of the booking.
    if (unstorable)
        QVERIFY2(rig.box.shown.front().text.endsWith(
                     QLatin1String("no such table: bookings\r\nNothing was booked.")),
                 qPrintable(rig.box.shown.front().text));
}

void TestCheckPanel::bookingsOnWhileThereAreAny()
{
    Check rig;
    rig.open();
    auto* tabs = rig.draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"));
    tabs->setCurrentWidget(rig.panel);
    auto* bookings = rig.find<QPushButton>("cmdBookings");
    // Nothing booked: off, and a click opens nothing.
    QVERIFY(!bookings->isEnabled());
    rig.click("cmdBookings");
    QVERIFY(!rig.panel->findChild<frmBookings*>());
    rig.checkJanuary();
    rig.selectRow(1);
    rig.click("cmdBook");
    QVERIFY(bookings->isEnabled());
    // The last one taken back: off again.
    frmBookings* list = rig.takeBackLatest();
    QVERIFY(list);
    QVERIFY(!bookings->isEnabled());
    // takeBackLatest() leaves the list open. It is closed here so that the list looked for at the
    // end is a new one.
    list->close();
    // A booking made elsewhere (the Tickets page books too) shows once the page is shown again.
    tabs->setCurrentIndex(0);
    {
        // Books through a BookingStore of the test's own, so the panel is not told. The totals are
        // a copy, and the rig's Bankroll stays as it was.
        BookingStore store(rig.frame->drawStore());
        BankrollRecord totals = rig.data.BankrollTotals;
        QCOMPARE(
            store.book(QDate(2026, 1, 10), QStringLiteral("1 2 3 4 5 6"), 9, 120, 0, rig.clock.now(), totals),
            BookingStore::Result::Booked);
    }
    tabs->setCurrentWidget(rig.panel);
    QVERIFY(bookings->isEnabled());
    // Unread is not "none": Bookings stays on, and the list says it cannot read them.
    {
        QSqlQuery q(QSqlDatabase::database(rig.frame->drawStore().connectionName()));
        // The table is emptied before it is renamed, so no booking is left that could keep the
        // button on. If a failed read were taken for "none", the button would go off.
        QVERIFY(q.exec(QStringLiteral("DELETE FROM bookings")));
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE bookings RENAME TO bookings_gone")));
    }
    // Leaving the page and coming back makes it look at the bookings again.
    tabs->setCurrentIndex(0);
    tabs->setCurrentWidget(rig.panel);
    QVERIFY(bookings->isEnabled());
    rig.box.shown.clear();
    rig.click("cmdBookings");
    QVERIFY(rig.panel->findChild<frmBookings*>());
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown[0].text.startsWith(QLatin1String("The bookings cannot be read.\r\n")),
             qPrintable(rig.box.shown[0].text));
}

void TestCheckPanel::bookingReachesTheDataFile()
{
    Check rig;
    rig.open();
    rig.checkJanuary();
    rig.selectRow(1); // favorite 3 in the draw of 10 January: class VIII, 11.00
    rig.click("cmdBook");
    rig.frame->EndApp();
    AppData reread;
    cTipporaLite(reread, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QCOMPARE(reread.BankrollTotals.Loss, Money::Amount(120));
    QCOMPARE(reread.BankrollTotals.Win, Money::Amount(1100));
    QCOMPARE(reread.BankrollTotals.Large, Money::Amount(1100));
    QCOMPARE(reread.BankrollTotals.Bal, Money::Amount(980));
    // The booking keeps the class it won, for the year's summary.
    DrawStore store(rig.context.state.dataFolder);
    QVERIFY(store.open());
    const Fetched<QList<BookingTotals>> years = Summary::years(store);
    QVERIFY(years.ok());
    QCOMPARE(years->size(), 1);
    QCOMPARE(Summary::classes(years->front()), QStringLiteral("VIII=1"));
}

void TestCheckPanel::bookingIsInTheDataFileAtOnce()
{
    Check rig;
    // Starts with older totals, so the file has to show sums and not just the booking: 10.00 won,
    // 2,000.00 lost, a balance of -1,990.00 and a largest win of 5.00.
    rig.data.BankrollTotals = {
        .Bal = Money::Amount(-199000), .Win = Money::Amount(1000), .Loss = Money::Amount(200000), .Large = Money::Amount(500), .Date = QStringLiteral("1/2/2025")};
    rig.open();
    rig.checkJanuary();
    rig.selectRow(1); // favorite 3 in the draw of 10 January: class VIII, 11.00
    rig.click("cmdBook");
    // Without the close-down, as after a crash: the file holds what the draw database holds.
    const auto bankrollLines = [&] {
        // The split is at the line feed only, so each line keeps its carriage return, which is why
        // the expected bytes have it. The Bankroll is the four lines from index 28. A missing or
        // short file gives empty bytes, and the comparison then fails.
        const QList<QByteArray> lines = rig.read(QStringLiteral("Tippora.txt")).split('\n');
        return lines.size() < 33 ? QByteArray() : QList<QByteArray>(lines.mid(28, 4)).join(' ');
    };
    // The file has whole units without trailing zeros: 1000 + 1100 cents are 21, 200000 + 120 are
    // 2001.2, and the balance is -1980.2. Large rises from 5 to 11.
    QCOMPARE(bankrollLines(), QByteArray("Win:21\r Loss:2001.2\r Bal:-1980.2\r Large:11\r"));
    QVERIFY(rig.box.shown.isEmpty());

    frmBookings* list = rig.takeBackLatest();
    QVERIFY(list);
    // Taking the booking back restores all four lines. Large returns to the 5 from before the
    // booking and does not drop to zero.
    QCOMPARE(bankrollLines(), QByteArray("Win:10\r Loss:2000\r Bal:-1990\r Large:5\r"));
    list->close();
    // No close-down has run up to here, so the file was written by the booking and by the taking
    // back themselves.
    QCOMPARE(rig.processEnded, 0);
}

void TestCheckPanel::bookingACrashLeftIsInTheDataFileAtTheNextStart()
{
    Check rig;
    rig.data.BankrollTotals = {
        .Bal = Money::Amount(-199000), .Win = Money::Amount(1000), .Loss = Money::Amount(200000), .Large = Money::Amount(500), .Date = QStringLiteral("1/2/2025")};
    // Puts the older totals in the data file, as an earlier run would have left them, so the next
    // start has a file that lacks only the booking.
    QVERIFY(cTipporaLite(rig.data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile());
    {
        // Ended the moment the database held the booking, before the data file did.
        BookingStore bookings(rig.frame->drawStore());
        // The callback is called between the steps of a booking. Throwing from it leaves book() at
        // that point, so the steps after it do not run.
        bookings.setBetweenSteps([](BookingStore::Step) { throw std::runtime_error("ended here"); });
        // A copy, dropped with this block, as what is in memory is lost when a process ends.
        BankrollRecord inMemory = rig.data.BankrollTotals;
        // This is favorite 3 in the draw of 10 January, its numbers in the order of the Favorites
        // row, with a stake of 120 and a win of 1100 cents.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                 bookings.book(QDate(2026, 1, 10), QStringLiteral("10 20 30 2 4 6"), 9, 120,
                                               1100, rig.clock.now(), inMemory, [] { return true; }));
    }
    // The next start: once the frame is up the data file holds the booking, once.
    AppData next;
    // The file read here still has the old win of 1000 cents; the booking is so far in the
    // database alone.
    cTipporaLite(next, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    MDIForm1 frame(rig.context, next, [] {});
    // The frame may bring the totals up to date only once the event loop runs, so the comparison
    // waits for it. 1000 + 1100 gives 2100; a booking added twice would give 3200.
    QTRY_COMPARE(next.BankrollTotals.Win, Money::Amount(2100));
    QCOMPARE(next.BankrollTotals.Loss, Money::Amount(200120));
    QCOMPARE(next.BankrollTotals.Large, Money::Amount(1100));
    const QList<QByteArray> lines = rig.read(QStringLiteral("Tippora.txt")).split('\n');
    QCOMPARE(QList<QByteArray>(lines.mid(28, 4)).join(' '),
             QByteArray("Win:21\r Loss:2001.2\r Bal:-1980.2\r Large:11\r"));
    QVERIFY(rig.box.shown.isEmpty());
}

void TestCheckPanel::signalDuringTheBookingsSaveBox_data()
{
    FrameRig::failedSaveRows();
}

void TestCheckPanel::signalDuringTheBookingsSaveBox()
{
    QFETCH(bool, freed);
    Check rig;
    // Called before the booking: from here on a folder has the data file's name, so the save that
    // follows the booking fails and opens the box in which the end is asked for.
    rig.endWhenASaveFails(freed);
    rig.open();
    rig.checkJanuary();
    rig.selectRow(1);
    rig.click("cmdBook");
    // The end was counted while the box was still open, so it did not wait for the player's
    // answer.
    QCOMPARE(rig.endedWhileAsked, 1);
    QCOMPARE(rig.box.shown.size(), 1); // the booking's save error, once: the close-down asks nothing
    // The windows may close only after the box has returned and events have run, hence the waiting
    // form of the check.
    QTRY_VERIFY(rig.frame->openWindows().isEmpty());
    QVERIFY(!rig.frame->isVisible());
    // The booking's own save fails in both rows. The close-down saves again: with the folder gone
    // that works and one entry stays, otherwise it fails too and logs the second.
    QCOMPARE(rig.loggedSaveFailures(), freed ? 1 : 2);
    // isFile() is false for a folder, and while the cause is not gone the folder still has the
    // name.
    QCOMPARE(QFileInfo(rig.path(QStringLiteral("Tippora.txt"))).isFile(), freed);
    if (freed) {
        AppData reread;
        cTipporaLite(reread, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
        // The file written at the close-down has the booking's amounts, although the save right
        // after the booking had failed.
        QCOMPARE(reread.BankrollTotals.Loss, Money::Amount(120));
        QCOMPARE(reread.BankrollTotals.Win, Money::Amount(1100));
    }
}

// A Take Back whose data file cannot be written (a folder stands in its place): the player is told it
// was not made, and the Bankroll and the booking stay as they were.
void TestCheckPanel::takeBackWhoseSaveFails()
{
    Check rig;
    rig.open();
    rig.checkJanuary();
    rig.selectRow(1);
    rig.click("cmdBook");
    QVERIFY(rig.box.shown.isEmpty());
    const BankrollRecord booked = rig.data.BankrollTotals;
    QVERIFY(QFile::remove(rig.path(QStringLiteral("Tippora.txt"))));
    QVERIFY(QDir().mkdir(rig.path(QStringLiteral("Tippora.txt"))));
    rig.box.defaultAnswer = MsgBox::Abort; // the save's error box
    frmBookings* list = rig.takeBackLatest();
    QVERIFY(list);
    QVERIFY2(!rig.box.shown.isEmpty() && rig.box.shown.last().text.startsWith(
                                             QLatin1String("The booking could not be taken back.\r\n")),
             qPrintable(rig.box.texts().join(QLatin1Char('|'))));
    QVERIFY2(rig.box.shown.last().text.endsWith(QLatin1String("\r\nNothing was taken back.")),
             qPrintable(rig.box.shown.last().text));
    QCOMPARE(rig.data.BankrollTotals, booked);
    QCOMPARE(list->findChild<QTableView*>(QStringLiteral("grdBookings"))->model()->rowCount(), 1);
}

void TestCheckPanel::bookingsListReadsAPageAtATime()
{
    Check rig;
    // Many more bookings than a page: a tip for each pair of last two numbers.
    QList<BookingRequest> many;
    for (int a = 5; a < 49 && many.size() < 600; ++a)
        for (int b = a + 1; b <= 49 && many.size() < 600; ++b)
            many << BookingRequest{.drawDate = QDate(2026, 1, 3),
                                   .tip = QStringLiteral("1 2 3 4 %1 %2").arg(a).arg(b),
                                   .superzahl = 4,
                                   .costCents = 120,
                                   .winCents = 0};
    BookingStore store(rig.frame->drawStore());
    QCOMPARE(store.bookAll(many, QDateTime(QDate(2026, 1, 4), QTime(9, 0)), rig.data.BankrollTotals), 600);
    const Money::Amount loss = rig.data.BankrollTotals.Loss;
    rig.open();
    rig.click("cmdBookings");
    auto* list = rig.panel->findChild<frmBookings*>();
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowExposed(list));
    auto* grid = list->findChild<QTableView*>(QStringLiteral("grdBookings"));
    auto* model = qobject_cast<BookingListModel*>(grid->model());
    QVERIFY(model);
    QCOMPARE(model->rowCount(), 600);
    // Shown, it has read the first page only.
    QCOMPARE(model->pagesRead(), 1);
    QCOMPARE(model->index(0, BookingListModel::TipColumn).data().toString(), many.last().tip);
    // A row on a later page, reached by scrolling: Take Back takes that one back, and only it.
    const int row = 450;
    grid->scrollTo(model->index(row, 0));
    grid->setCurrentIndex(model->index(row, 0));
    QCOMPARE(model->index(row, BookingListModel::TipColumn).data().toString(), many[599 - row].tip);
    QVERIFY(model->pagesRead() < 600 / BookingListModel::PageRows + 2);
    rig.box.answers = {MsgBox::Yes};
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdTakeBack")), Qt::LeftButton);
    QCOMPARE(rig.data.BankrollTotals.Loss.cents(), std::optional<qint64>(*loss.cents() - 120));
    QCOMPARE(*store.isBooked(QDate(2026, 1, 3), many[599 - row].tip), false);
    QCOMPARE(*store.isBooked(QDate(2026, 1, 3), many[598 - row].tip), true);
    QCOMPARE(model->rowCount(), 599);
}

void TestCheckPanel::takeBackFromTheList()
{
    Check rig;
    rig.frame->openWindow(WindowKind::Bankroll);
    auto* bankroll = rig.child<frmBankroll>(WindowKind::Bankroll);
    rig.open();
    rig.checkJanuary();
    rig.selectRow(6);
    rig.click("cmdBook");
    rig.selectRow(1);
    rig.click("cmdBook");
    QCOMPARE(rig.data.BankrollTotals.Loss, Money::Amount(240));

    rig.click("cmdBookings");
    auto* list = rig.panel->findChild<frmBookings*>();
    QVERIFY(list);
    auto* grid = list->findChild<QTableView*>(QStringLiteral("grdBookings"));
    QCOMPARE(grid->model()->rowCount(), 2);
    // Take Back is off until a booking is chosen; reached without the button, a box says so.
    auto* takeBack = list->findChild<QPushButton*>(QStringLiteral("cmdTakeBack"));
    grid->setCurrentIndex({});
    QVERIFY(!takeBack->isEnabled());
    list->cmdTakeBack_Click();
    QCOMPARE(rig.box.texts(), QStringList{"Please select the booking to take back."});
    rig.box.shown.clear();
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("1/10/2026")); // the latest first
    // When it was booked: the same date form, then the time.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4} \\d"))
                 .match(grid->model()->index(0, 5).data().toString())
                 .hasMatch(),
             qPrintable(grid->model()->index(0, 5).data().toString()));
    QCOMPARE(grid->model()->index(1, 1).data().toString(), QStringLiteral("1 3 7 19 22 31"));
    // Answered No: nothing is taken back, and the status line still tells the last booking.
    const QString booked = rig.status();
    grid->setCurrentIndex(grid->model()->index(1, 0));
    rig.box.answers = {MsgBox::No};
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdTakeBack")), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 2);
    QCOMPARE(rig.data.BankrollTotals.Loss, Money::Amount(240));
    QCOMPARE(rig.status(), booked);
    // Yes: exactly its amounts leave the Bankroll, and the open window shows it.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    rig.box.answers = {MsgBox::Yes};
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdTakeBack")), Qt::LeftButton);
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(rig.data.BankrollTotals.Loss, Money::Amount(120));
    QCOMPARE(rig.data.BankrollTotals.Win, Money::Amount(1100));
    QCOMPARE(rig.data.BankrollTotals.Large, Money::Amount(1100));
    QCOMPARE(rig.status(),
             QStringLiteral(
                 "Taken back 1 (the draw of 1/3/2026, tip 1 3 7 19 22 31): staked 1.20, won 10,000.00."));
    QCOMPARE(bankroll->findChild<QLineEdit*>(QStringLiteral("txtWin_1"))->text(), QStringLiteral("11.00"));
    QCOMPARE(rig.cell(6, CheckModel::Booked), QString());
    QCOMPARE(rig.cell(1, CheckModel::Booked), QStringLiteral("booked"));
    list->close();
}

void TestCheckPanel::printout_data()
{
    QTest::addColumn<bool>("noPrinter");
    QTest::addColumn<QString>("told");
    QTest::newRow("no printer") << true << "No printer is set up. The page was saved as %1";
    QTest::newRow("a default printer") << false << "The check was sent to the default printer.";
}

void TestCheckPanel::printout()
{
    QFETCH(bool, noPrinter);
    QFETCH(QString, told);
    Check rig;
    // Set before the page is printed, since it decides whether the fake sends the page to the
    // fallback file.
    rig.printing.noPrinter = noPrinter;
    rig.open();
    // Nothing checked: Print is off; reached without the button, a box says why.
    QVERIFY(!rig.find<QPushButton>("cmdPrintCheck")->isEnabled());
    rig.click("cmdPrintCheck");
    QVERIFY(rig.box.shown.isEmpty());
    rig.panel->printCheck();
    QCOMPARE(rig.box.texts(), QStringList{"Please check the draws first."});
    QVERIFY(rig.printing.transcript.isEmpty());
    rig.box.shown.clear();
    rig.checkJanuary();
    rig.click("cmdPrintCheck");
    const QString pdf = rig.path(QStringLiteral("Check.pdf"));
    // The path for the fallback file is handed over with the job even when there is a printer, so
    // it is the same in both rows.
    QCOMPARE(rig.printing.fallback, pdf);
    const QStringList& page = rig.printing.transcript;
    QVERIFY(page.contains(QStringLiteral("line 4 |Tippora  - Check|")));
    QVERIFY(page.contains(QStringLiteral("line 4 |Draws from 1/1/2026 to 1/31/2026|")));
    QVERIFY2(page.contains(
                 QStringLiteral("line 4 |1/3/2026  tip 1 (1 3 7 19 22 31 40): 6 hits: 3 7 19 22 31 40 and "
                                "the Superzahl; I 1, III 6; cost 8.40, win 60,000.00; won but no quote: I|")),
             qPrintable(page.join(QLatin1Char('\n'))));
    QVERIFY(
        page.contains(QStringLiteral("line 4 |Total cost: 32.40   Total win: 70,011.00   Net: 69,978.60|")));
    // "end" as the last entry shows that the page was finished and that nothing was printed after
    // it.
    QCOMPARE(page.last(), QStringLiteral("end"));
    QCOMPARE(rig.box.shown.size(), 1);
    // arg() is used only where the text has a %1, since Qt warns about an argument that has no
    // place to go.
    QCOMPARE(rig.box.shown[0].text, told.contains(QStringLiteral("%1")) ? told.arg(pdf) : told);
}

void TestCheckPanel::accessKeysOfTheCheckPage()
{
    Check rig;
    rig.open();
    // The page's own captions with what stays in reach beside it: the buttons under the pages, the
    // page tabs and the menu bar.
    QStringList captions;
    // Takes the buttons inside the Check page and those placed directly on the window. Buttons of
    // the other pages are left out: their keys do not work while their page is hidden, so they may
    // repeat these.
    for (QAbstractButton* button : rig.draws->findChildren<QAbstractButton*>())
        if (rig.panel->isAncestorOf(button) || button->parentWidget() == rig.draws)
            captions << button->text();
    // Labels without an "&" go in as well; accessKeys() skips them.
    for (QLabel* label : rig.panel->findChildren<QLabel*>())
        captions << label->text();
    auto* tabs = rig.draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"));
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    captions << rig.menuCaptions();
    const QStringList keys = FrameRig::accessKeys(captions);
    // Fourteen on the page, three buttons under it, four tabs, four menus.
    QCOMPARE(keys.size(), 14 + 3 + 4 + 4);
    // A set drops doubles, so the sizes agree only when no key is used twice. In Qt a key shared
    // by two visible controls is ambiguous and does not press its button.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

void TestCheckPanel::accessKeyReachesItsControl_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("ready");   // a draw chosen and January checked first: something to act on
    QTest::addColumn<bool>("reaches"); // an action with nothing to act on is off, and its key does nothing
    QTest::addColumn<bool>("booked");  // ready, and the first row booked: there are bookings to list
    // A label's key moves the focus to its control; a button's key presses it.
    QTest::newRow("Alt+S Superzahl") << int(Qt::Key_S) << QStringLiteral("spnSuperzahl") << false << true
                                     << false;
    QTest::newRow("Alt+W stake per row")
        << int(Qt::Key_W) << QStringLiteral("txtStake") << false << true << false;
    QTest::newRow("Alt+P tip") << int(Qt::Key_P) << QStringLiteral("txtTip") << false << true << false;
    QTest::newRow("Alt+M from") << int(Qt::Key_M) << QStringLiteral("dtpFrom") << false << true << false;
    QTest::newRow("Alt+N until") << int(Qt::Key_N) << QStringLiteral("dtpTo") << false << true << false;
    QTest::newRow("Alt+A Favorites") << int(Qt::Key_A) << QStringLiteral("chkFavorites") << false << true
                                     << false;
    QTest::newRow("Alt+6 the tip in 6 From 49")
        << int(Qt::Key_6) << QStringLiteral("chkLotto") << false << true << false;
    QTest::newRow("Alt+D add tip") << int(Qt::Key_D) << QStringLiteral("cmdAddTip") << false << true << false;
    QTest::newRow("Alt+V remove tip")
        << int(Qt::Key_V) << QStringLiteral("cmdRemoveTip") << false << true << false;
    QTest::newRow("Alt+C check draw, none chosen")
        << int(Qt::Key_C) << QStringLiteral("cmdCheckDraw") << false << false << false;
    QTest::newRow("Alt+C check draw")
        << int(Qt::Key_C) << QStringLiteral("cmdCheckDraw") << true << true << false;
    QTest::newRow("Alt+E check period")
        << int(Qt::Key_E) << QStringLiteral("cmdCheckPeriod") << false << true << false;
    QTest::newRow("Alt+B book, nothing checked")
        << int(Qt::Key_B) << QStringLiteral("cmdBook") << false << false << false;
    QTest::newRow("Alt+B book") << int(Qt::Key_B) << QStringLiteral("cmdBook") << true << true << false;
    QTest::newRow("Alt+G bookings, none booked")
        << int(Qt::Key_G) << QStringLiteral("cmdBookings") << false << false << false;
    QTest::newRow("Alt+G bookings") << int(Qt::Key_G) << QStringLiteral("cmdBookings") << true << true
                                    << true;
    QTest::newRow("Alt+U print result, nothing checked")
        << int(Qt::Key_U) << QStringLiteral("cmdPrintCheck") << false << false << false;
    QTest::newRow("Alt+U print result")
        << int(Qt::Key_U) << QStringLiteral("cmdPrintCheck") << true << true << false;
}

void TestCheckPanel::accessKeyReachesItsControl()
{
    QFETCH(int, key);
    QFETCH(QString, control);
    QFETCH(bool, ready);
    QFETCH(bool, reaches);
    QFETCH(bool, booked);
    Check rig;
    rig.open();
    auto* tabs = rig.draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"));
    if (ready) {
        // The chosen draw turns Check Draw on. The check that follows gives a result with its
        // first row chosen, which turns Book and Print on.
        rig.draws->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(0);
        rig.checkJanuary();
    }
    if (booked)
        rig.click("cmdBook");
    // Access keys work only for controls that are visible in the active window, so the page comes
    // to the front and the window has to be active before a key is sent.
    tabs->setCurrentWidget(rig.panel);
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    auto* target = rig.panel->findChild<QWidget*>(control);
    QVERIFY(target);
    // Whatever the press opens (a box, the bookings list) is answered by the fakes or closed here.
    rig.box.answers.clear();
    auto* button = qobject_cast<QAbstractButton*>(target);
    // A spy needs a signal that its object has. A button is watched for clicked; for other
    // controls destroyed only fills the place, since their result is read from the focus.
    QSignalSpy pressed(button ? button : static_cast<QObject*>(target),
                       button ? SIGNAL(clicked(bool)) : SIGNAL(destroyed()));
    // A focus inside the page, away from the target.
    rig.find<QListWidget>("lstTips")->setFocus(Qt::TabFocusReason);
    QCOMPARE(target->isEnabled(), reaches);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    if (!reaches) {
        // There is no signal to wait for when nothing should happen, so a short wait gives a wrong
        // press time to arrive before the count, the focus and the boxes are checked.
        QTest::qWait(50);
        QCOMPARE(pressed.count(), 0);
        QCOMPARE(QApplication::focusWidget(), rig.find<QListWidget>("lstTips"));
        QVERIFY(rig.box.shown.isEmpty());
    } else if (button) {
        QTRY_COMPARE(pressed.count(), 1);
    } else {
        QTRY_COMPARE(QApplication::focusWidget(), target);
    }
}

void TestCheckPanel::accessKeyOfTheBookingsList_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("chosen"); // a booking chosen in the list
    QTest::addColumn<bool>("reaches");
    QTest::newRow("Alt+T take back, none chosen")
        << int(Qt::Key_T) << QStringLiteral("cmdTakeBack") << false << false;
    QTest::newRow("Alt+T take back") << int(Qt::Key_T) << QStringLiteral("cmdTakeBack") << true << true;
    QTest::newRow("Alt+C close") << int(Qt::Key_C) << QStringLiteral("cmdClose") << false << true;
}

void TestCheckPanel::accessKeyOfTheBookingsList()
{
    QFETCH(int, key);
    QFETCH(QString, control);
    QFETCH(bool, chosen);
    QFETCH(bool, reaches);
    Check rig;
    rig.open();
    rig.checkJanuary();
    rig.selectRow(1);
    rig.click("cmdBook");
    rig.click("cmdBookings");
    // Closed, the list deletes itself.
    const QPointer<frmBookings> list = rig.panel->findChild<frmBookings*>();
    QVERIFY(list);
    QVERIFY(QTest::qWaitForWindowActive(list));
    auto* grid = list->findChild<QTableView*>(QStringLiteral("grdBookings"));
    grid->setCurrentIndex(chosen ? grid->model()->index(0, 0) : QModelIndex());
    auto* target = list->findChild<QPushButton*>(control);
    QVERIFY(target);
    QCOMPARE(target->isEnabled(), reaches);
    // The Take Back is answered No: the press is what counts here.
    rig.box.answers = {MsgBox::No};
    QSignalSpy pressed(target, &QPushButton::clicked);
    // A focus in the list, away from the target.
    QWidget* away = control == QLatin1String("cmdClose")
                        ? static_cast<QWidget*>(grid)
                        : list->findChild<QPushButton*>(QStringLiteral("cmdClose"));
    away->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), away);
    QTest::keyClick(away, Qt::Key(key), Qt::AltModifier);
    if (!reaches) {
        QTest::qWait(50);
        QCOMPARE(pressed.count(), 0);
        QVERIFY(rig.box.shown.isEmpty());
    } else {
        QTRY_COMPARE(pressed.count(), 1);
    }
    if (control == QLatin1String("cmdTakeBack") && reaches)
        QCOMPARE(rig.box.shown.size(), 1); // asked first
    if (control == QLatin1String("cmdClose"))
        QTRY_VERIFY(!list || !list->isVisible());
}

QTEST_MAIN(TestCheckPanel)
#include "tst_CheckPanel.moc"
