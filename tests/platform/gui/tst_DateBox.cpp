// SPDX-License-Identifier: MIT
#include "platform/gui/DateBox.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Types dates into a DateBox with real key and mouse events, because the way the focus arrives
// decides what typing does: after Tab it replaces the whole date, after a click it edits at the
// cursor. Arrival names the ways in, and Rig carries them out on a box with a line edit on either
// side, so that focus has somewhere to come from and to go. The tests then compare the box's date,
// its text and whether it is still typing. Each Rig starts at March 14, 2026, the date that
// refused typing must give back.
enum class Arrival { Tab, Backtab, ClickAtEnd, ClickAtStart, ClickInTheMiddle };

// A box between two line edits, shown and active.
struct Rig
{
    // The layout makes the three widgets children of the window, which deletes them with the Rig.
    explicit Rig(const QString& format = QStringLiteral("MM/dd/yyyy"))
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(box);
        layout->addWidget(after);
        box->setDisplayFormat(format);
        box->setCalendarPopup(true);
        box->setDate(QDate(2026, 3, 14));
        window.show();
        // Qt gives the keyboard focus only within an active window, so arrive() depends on this
        // wait.
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(&window);
    }
    // The line edit inside the box, which shows the text and gets the clicks.
    QLineEdit* text() const { return box->findChild<QLineEdit*>(); }
    // For the keys the neighbour gets the focus first and then the key, so that the box is entered
    // through the tab order as by a user. The clicks go to the inner line edit at half its height,
    // and only their distance from the left differs.
    void arrive(Arrival how) const
    {
        QLineEdit* edit = text();
        const int y = edit->height() / 2;
        switch (how) {
        case Arrival::Tab:
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
            break;
        case Arrival::Backtab:
            after->setFocus();
            QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case Arrival::ClickAtEnd:
            // Close to the right edge, beyond the text, which puts the cursor behind the last
            // character.
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, y));
            break;
        case Arrival::ClickAtStart:
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(2, y));
            break;
        case Arrival::ClickInTheMiddle:
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 3, y));
            break;
        }
    }
    QWidget window;
    QLineEdit* before = new QLineEdit;
    DateBox* box = new DateBox;
    QLineEdit* after = new QLineEdit;
};
} // namespace

// Lets the enum be a column of the test table, whose values are kept as QVariant.
Q_DECLARE_METATYPE(Arrival)

class TestDateBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedDateIsTakenWhole_data();
    void typedDateIsTakenWhole();
    void oneTabStop();
    void arrowsStillStep();
};

void TestDateBox::typedDateIsTakenWhole_data()
{
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("typed"); // "<" is Backspace
    QTest::addColumn<int>("end");       // the key that ends the typing
    QTest::addColumn<QDate>("expected");
    // The Rig's starting date, expected in the rows whose typing is refused or given up.
    const QDate before(2026, 3, 14);
    const QDate third(2026, 1, 3);
    const int tab = Qt::Key_Tab;
    QTest::newRow("Tab in, typed") << Arrival::Tab << "MM/dd/yyyy" << "01/03/2026" << tab << third;
    QTest::newRow("Shift+Tab in, typed") << Arrival::Backtab << "MM/dd/yyyy" << "01/03/2026" << tab << third;
    // The form has two digits for month and day, but one is enough when typing.
    QTest::newRow("without leading zeros") << Arrival::Tab << "MM/dd/yyyy" << "1/3/2026" << tab << third;
    // The column holds int, and Qt Test refuses a value of another type, so the key is converted.
    QTest::newRow("ended by Enter") << Arrival::Tab << "MM/dd/yyyy" << "01/03/2026" << int(Qt::Key_Return)
                                    << third;
    QTest::newRow("German form") << Arrival::Tab << "dd.MM.yyyy" << "03.01.2026" << tab << third;
    // Clicked, the box is a text box: the cursor stands where the click put it.
    QTest::newRow("clicked at the end, the year typed again")
        << Arrival::ClickAtEnd << "MM/dd/yyyy" << "<<<<2027" << tab << QDate(2027, 3, 14);
    // Ten Backspaces remove the whole of 03/14/2026. The four in the row above remove only the
    // year, and 2027 completes the 03/14/ that is left.
    QTest::newRow("clicked at the end, all typed again")
        << Arrival::ClickAtEnd << "MM/dd/yyyy" << "<<<<<<<<<<01/03/2026" << tab << third;
    // What is no date in the form gives back the date as it was, never another one.
    QTest::newRow("clicked at the start, typed before the date")
        << Arrival::ClickAtStart << "MM/dd/yyyy" << "01/03/2026" << tab << before;
    // The old digits stay around the new ones, so the text is too long for a date, as in the row
    // above, where it becomes 01/03/202603/14/2026.
    QTest::newRow("clicked in the middle, typed into it")
        << Arrival::ClickInTheMiddle << "MM/dd/yyyy" << "01/03/2026" << tab << before;
    // Fits the form digit by digit, but February has no 30th. It must not become a day in March.
    QTest::newRow("no such day") << Arrival::Tab << "MM/dd/yyyy" << "02/30/2026" << tab << before;
    QTest::newRow("a two-digit year is not the form") << Arrival::Tab << "MM/dd/yyyy" << "01/03/26" << tab
                                                      << before;
    // The x is dropped as it is typed, which leaves 01/03/2026.
    QTest::newRow("letters are not taken") << Arrival::Tab << "MM/dd/yyyy" << "01/0x3/2026" << tab << third;
    QTest::newRow("Escape gives it back") << Arrival::Tab << "MM/dd/yyyy" << "01/03/2026"
                                          << int(Qt::Key_Escape) << before;
}

void TestDateBox::typedDateIsTakenWhole()
{
    QFETCH(Arrival, arrival);
    QFETCH(QString, format);
    QFETCH(QString, typed);
    QFETCH(int, end);
    QFETCH(QDate, expected);
    Rig rig(format);
    rig.arrive(arrival);
    // The click lands on the inner line edit, yet the box itself must hold the focus, since the
    // keys below are sent to it.
    QCOMPARE(QApplication::focusWidget(), rig.box);
    for (const QChar c : typed) {
        if (c == QLatin1Char('<'))
            QTest::keyClick(rig.box, Qt::Key_Backspace);
        else
            QTest::keyClick(rig.box, c.toLatin1());
    }
    QVERIFY(rig.box->typing());
    // Nothing is taken before the typing ends.
    QCOMPARE(rig.box->date(), QDate(2026, 3, 14));
    // Tab leaves the box while Enter and Escape are handled in it. Each of them must end the
    // typing.
    QTest::keyClick(rig.box, Qt::Key(end));
    QCOMPARE(rig.box->date(), expected);
    QVERIFY(!rig.box->typing());
    // The text is written anew in the form: 1/3/2026 typed reads 01/03/2026 afterwards.
    QCOMPARE(rig.text()->text(), expected.toString(format));
}

void TestDateBox::oneTabStop()
{
    Rig rig;
    rig.arrive(Arrival::Tab);
    QCOMPARE(QApplication::focusWidget(), rig.box);
    // The whole date is selected on arrival, so the first key typed replaces it.
    QCOMPARE(rig.text()->selectedText(), QStringLiteral("03/14/2026"));
    // Qt's own date edit goes from month to day to year on Tab. Here one Tab must leave the box,
    // and so must one Shift+Tab below.
    QTest::keyClick(rig.box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), rig.after);
    QTest::keyClick(rig.after, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), rig.box);
    QTest::keyClick(rig.box, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), rig.before);
}

void TestDateBox::arrowsStillStep()
{
    Rig rig;
    // The cursor stands in the month, so Up goes from March 14 to April 14.
    rig.arrive(Arrival::ClickAtStart);
    QTest::keyClick(rig.box, Qt::Key_Up);
    QCOMPARE(rig.box->date(), QDate(2026, 4, 14));
    // End moves the cursor to the year, and Down goes from 2026 to 2025 with month and day kept.
    QTest::keyClick(rig.box, Qt::Key_End);
    QTest::keyClick(rig.box, Qt::Key_Down);
    QCOMPARE(rig.box->date(), QDate(2025, 4, 14));
    // Typing, then an arrow: the typed date first, then the step (of its first part).
    rig.arrive(Arrival::Tab);
    QTest::keyClicks(rig.box, QStringLiteral("01/03/2026"));
    // 01/03/2026 is taken first, then its month goes up by one, which gives February 3. A step
    // from the old date would give April 14.
    QTest::keyClick(rig.box, Qt::Key_Up);
    QVERIFY(!rig.box->typing());
    QCOMPARE(rig.box->date(), QDate(2026, 2, 3));
}

QTEST_MAIN(TestDateBox)
#include "tst_DateBox.moc"
