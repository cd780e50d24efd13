// SPDX-License-Identifier: MIT
#include "context/modKestrowMsg.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RuntimeError.h"
#include "support/TestFolder.h"

#include <QtTest>

#include <functional>

using Show = std::function<void(AppContext&)>;
// QTest keeps table values in QVariant, so the function type must be known to the meta-type system
// before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Show)

class TestModKestrowMsg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textIconAndButtons_data();
    void textIconAndButtons();
    void deleteGridRowIsTrueOnlyForYes_data();
    void deleteGridRowIsTrueOnlyForYes();
    void failureIsLoggedUnderTheMessagesName();
};

// A row carries the call itself along with the text and style expected from it, so one test body
// serves the whole table. Messages that take extra arguments are wrapped in a lambda that supplies
// them.
void TestModKestrowMsg::textIconAndButtons_data()
{
    QTest::addColumn<Show>("show");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    const int ok = MsgBox::OKOnly;
    // The values must be streamed in the order of the columns above. The text passes through
    // fromUtf8, so a row may hold characters outside ASCII.
    const auto row = [](const char* name, Show show, int language, const char* text, int style) {
        QTest::newRow(name) << show << language << QString::fromUtf8(text) << style;
    };
    // The lambda drops the returned bool, which deleteGridRowIsTrueOnlyForYes checks.
    // DefaultButton2 makes No the preselected button of Yes, No and Cancel, so pressing Enter
    // without reading deletes nothing.
    row(
        "delete grid row", [](AppContext& c) { modKestrowMsg::msgDeleteGridRow(c); }, 1,
        "Do you want to delete this row from the grid?",
        MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton2);
    row("no empty row", modKestrowMsg::msgNoEmptyRow, 1,
        "The row you have selected is invalid. Please choose one with data in it.", ok | MsgBox::Information);
    row("no delete row", modKestrowMsg::msgNoDeleteRow, 1,
        "You have either not selected a row to delete or there is no data in the row you have selected.\r\n"
        "Please select a data filled row to delete before continuing",
        ok | MsgBox::Exclamation);
    row("max base numbers", modKestrowMsg::msgMaxStammNumbers, 1,
        "You have reached the limit for your Customized numbers.\r\nTo add a new row you must first delete "
        "one of your old Customized numbers",
        ok | MsgBox::Exclamation);
    row("not enough base numbers", modKestrowMsg::msgNotEnoughStammNumbers, 1,
        "You have not selected enough numbers to file-to-grid.\r\nPlease pick at least seven numbers and try "
        "again",
        ok | MsgBox::Exclamation);
    // The title and its trailing blank, then the words: two blanks before "limits".
    row("only six numbers", modKestrowMsg::msgOnlySixNumbers, 1,
        "You allready have 6 favorite numbers.\r\nTippora  limits you to 6 numbers.\r\nTo continue, either "
        "deselect a number or start a new favorite numbers listing.",
        ok | MsgBox::Exclamation);
    row("max favorite numbers", modKestrowMsg::msgMaxFavoriteNumbers, 1,
        "You have reached the limit for your Favorite numbers.\r\nTo add a new row you must first delete one "
        "of your other listings",
        ok | MsgBox::Exclamation);
    row("more numbers required", modKestrowMsg::msgMoreNumbersRequired, 1,
        "You must have at least 2 Favorite numbers before filing to grid", ok | MsgBox::Exclamation);
    row("enter numeric, English", modKestrowMsg::msgEnterNumeric, 1, "Please enter only a Numeric value",
        ok | MsgBox::Information);
    // Same function as the row before; MessageLanguage alone selects the text, 1 for English and 2
    // for German.
    row("enter numeric, German", modKestrowMsg::msgEnterNumeric, 2, "Bitte ein Numeric wert eingaben",
        ok | MsgBox::Information);
    row("enter date, English", modKestrowMsg::msgEnterDate, 1, "Please enter a date",
        ok | MsgBox::Information);
    row("enter date, German", modKestrowMsg::msgEnterDate, 2, "Bitte geben Sie eine Datum ein",
        ok | MsgBox::Information);
    // Language 2 is set but the English text is expected: a message without a translation falls
    // back to English and does not come up empty.
    row("row too short, German has no text of its own", modKestrowMsg::msgRowTooShort, 2,
        "This row holds fewer than six different numbers.\r\nA row needs at least six numbers for a tip.",
        ok | MsgBox::Exclamation);
    // The path holds a %1 of its own. It must reach the box unchanged, which a second arg()
    // applied to the finished text would spoil.
    row(
        "no printer",
        [](AppContext& c) { modKestrowMsg::msgNoPrinter(c, QStringLiteral("/data/100%1.pdf")); }, 1,
        "No printer is set up. The page was saved as /data/100%1.pdf", ok | MsgBox::Information);
    // One text each, whichever page shows it; the store's words follow.
    row(
        "no draw store",
        [](AppContext& c) { modKestrowMsg::msgNoDrawStore(c, QStringLiteral("Tippora.db is busy")); }, 1,
        "The draws cannot be read.\r\nTippora.db is busy", ok | MsgBox::Exclamation);
    row(
        "booking failed",
        [](AppContext& c) { modKestrowMsg::msgBookingFailed(c, QStringLiteral("disk is full")); }, 1,
        "The bookings could not be stored.\r\ndisk is full", ok | MsgBox::Exclamation);
    row(
        "bookings unread",
        [](AppContext& c) { modKestrowMsg::msgBookingsUnread(c, QStringLiteral("no such table")); }, 1,
        "The bookings cannot be read.\r\nno such table", ok | MsgBox::Exclamation);
}

// Runs one row against the fake message box, which records what would have been shown. Title and
// language are set before the call because the messages read them from the context's state.
void TestModKestrowMsg::textIconAndButtons()
{
    QFETCH(Show, show);
    QFETCH(int, language);
    QFETCH(QString, text);
    QFETCH(int, style);
    TestRig rig;
    // The trailing blank is part of the title. It also appears inside the text of the "only six
    // numbers" row, so changing it here breaks that row as well.
    rig.context.state.AppTitle = QStringLiteral("Tippora ");
    rig.context.state.MessageLanguage = language;
    show(rig.context);
    // Checked first, since shown[0] is out of range when no box came up; it also catches a message
    // shown twice.
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, text);
    QCOMPARE(rig.box.shown[0].style, style);
    QCOMPARE(rig.box.shown[0].title, QStringLiteral("Tippora "));
}

// Cancel is listed beside No so that a test for "not No" in the message function would fail:
// closing the question without a choice must keep the row.
void TestModKestrowMsg::deleteGridRowIsTrueOnlyForYes_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deletes");
    QTest::newRow("yes") << int(MsgBox::Yes) << true;
    QTest::newRow("no") << int(MsgBox::No) << false;
    QTest::newRow("cancel") << int(MsgBox::Cancel) << false;
}

void TestModKestrowMsg::deleteGridRowIsTrueOnlyForYes()
{
    QFETCH(int, answer);
    QFETCH(bool, deletes);
    TestRig rig;
    // The fake box returns this answer in place of a click by the user.
    rig.box.answers = {answer};
    QCOMPARE(modKestrowMsg::msgDeleteGridRow(rig.context), deletes);
}

// Makes the message box throw and then looks for the trace in the log. The error must be handled
// inside msgEnterDate: if it escaped, the call below would end the test.
void TestModKestrowMsg::failureIsLoggedUnderTheMessagesName()
{
    TestRig rig;
    // The box itself fails once; the error routine's own box then answers Ignore.
    bool failed = false;
    // The flag lets the throw happen once. The error routine reports through the same fake box, so
    // throwing each time would make the report fail as well.
    rig.box.onShow = [&failed](const FakeMessageBox::Shown&) {
        if (!failed) {
            failed = true;
            throw RuntimeError(5, QStringLiteral("Invalid procedure call or argument"));
        }
    };
    rig.box.answers = {MsgBox::Ignore};
    modKestrowMsg::msgEnterDate(rig.context);
    // The entry names module and function, joined by a dot, so the log tells which message failed.
    QVERIFY(rig.read(QStringLiteral("DebugLog.TXT")).contains("modKestrowMsg.msgEnterDate"));
}

QTEST_MAIN(TestModKestrowMsg)
#include "tst_modKestrowMsg.moc"
