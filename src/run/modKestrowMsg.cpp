// SPDX-License-Identifier: MIT
#include "run/modKestrowMsg.h"

#include "diagnostics/Procedure.h"
#include "platform/core/MessageBox.h"
#include "run/AppContext.h"

#include <QDir>

namespace modKestrowMsg {

namespace {
// Shows the program's message boxes, each with its fixed text, buttons and icon. Every message
// function passes its own name to show, which runs the box as a step of a Procedure under that
// name and takes the title from the shared state. The answer starts at 0 and keeps that value
// unless the box returns one, so callers that compare with a button treat 0 as not chosen. The
// functions only tell or ask; acting on the answer is left to the caller.
int show(AppContext& context, const QString& name, const QString& text, int style)
{
    int answer = 0;
    Procedure p(QStringLiteral("modKestrowMsg.") + name, context.reporter);
    p.step([&] { answer = context.svc.box.show(text, style, context.state.AppTitle); });
    return answer;
}
} // namespace

// Only Yes returns true, so No, Cancel and an answer of 0 all keep the row. The second button, No,
// is the default, so pressing Enter at once deletes nothing.
bool msgDeleteGridRow(AppContext& context)
{
    return show(context, QStringLiteral("msgDeleteGridRow"),
                QStringLiteral("Do you want to delete this row from the grid?"),
                MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton2) == MsgBox::Yes;
}

void msgNoEmptyRow(AppContext& context)
{
    show(context, QStringLiteral("msgNoEmptyRow"),
         QStringLiteral("The row you have selected is invalid. Please choose one with data in it."),
         MsgBox::OKOnly | MsgBox::Information);
}

// One text serves two cases, no row selected and a selected row without data, so a caller need not
// tell them apart.
void msgNoDeleteRow(AppContext& context)
{
    show(
        context, QStringLiteral("msgNoDeleteRow"),
        QStringLiteral("You have either not selected a row to delete or there is no data in the row you have "
                       "selected.\r\nPlease select a data filled row to delete before continuing"),
        MsgBox::OKOnly | MsgBox::Exclamation);
}

void msgMaxStammNumbers(AppContext& context)
{
    show(context, QStringLiteral("msgMaxStammNumbers"),
         QStringLiteral(
             "You have reached the limit for your Customized numbers.\r\nTo add a new row you must first "
             "delete one of your old Customized numbers"),
         MsgBox::OKOnly | MsgBox::Exclamation);
}

// The seven is part of the text and nothing here checks it, so a changed minimum has to be changed
// in this sentence too.
void msgNotEnoughStammNumbers(AppContext& context)
{
    show(context, QStringLiteral("msgNotEnoughStammNumbers"),
         QStringLiteral("You have not selected enough numbers to file-to-grid.\r\nPlease pick at least seven "
                        "numbers and try again"),
         MsgBox::OKOnly | MsgBox::Exclamation);
}

void msgOnlySixNumbers(AppContext& context)
{
    // The title is joined in as the subject of the second sentence, so the literal after it must
    // begin with a space.
    show(context, QStringLiteral("msgOnlySixNumbers"),
         QStringLiteral("You allready have 6 favorite numbers.\r\n") + context.state.AppTitle +
             QStringLiteral(
                 " limits you to 6 numbers.\r\nTo continue, either deselect a number or start a new "
                 "favorite numbers listing."),
         MsgBox::OKOnly | MsgBox::Exclamation);
}

void msgMaxFavoriteNumbers(AppContext& context)
{
    show(context, QStringLiteral("msgMaxFavoriteNumbers"),
         QStringLiteral(
             "You have reached the limit for your Favorite numbers.\r\nTo add a new row you must first "
             "delete one of your other listings"),
         MsgBox::OKOnly | MsgBox::Exclamation);
}

// The minimum of 2 appears only in the wording; the count is not tested here.
void msgMoreNumbersRequired(AppContext& context)
{
    show(context, QStringLiteral("msgMoreNumbersRequired"),
         QStringLiteral("You must have at least 2 Favorite numbers before filing to grid"),
         MsgBox::OKOnly | MsgBox::Exclamation);
}

// Language 2 selects the German text and every other value falls back to English. msgEnterDate
// follows the same rule.
void msgEnterNumeric(AppContext& context)
{
    show(context, QStringLiteral("msgEnterNumeric"),
         context.state.MessageLanguage == 2 ? QStringLiteral("Bitte ein Numeric wert eingaben")
                                            : QStringLiteral("Please enter only a Numeric value"),
         MsgBox::OKOnly | MsgBox::Information);
}

void msgEnterDate(AppContext& context)
{
    show(context, QStringLiteral("msgEnterDate"),
         context.state.MessageLanguage == 2 ? QStringLiteral("Bitte geben Sie eine Datum ein")
                                            : QStringLiteral("Please enter a date"),
         MsgBox::OKOnly | MsgBox::Information);
}

void msgRowTooShort(AppContext& context)
{
    // The text speaks of different numbers because repeats do not count: 5, 5, 12, 18, 30, 41
    // fills six places but holds only five.
    show(
        context, QStringLiteral("msgRowTooShort"),
        QStringLiteral("This row holds fewer than six different numbers.\r\nA row needs at least six numbers "
                       "for a tip."),
        MsgBox::OKOnly | MsgBox::Exclamation);
}

// Gives callers outside this file access to show with their own name, text and style. They get the
// raw button value, which can be 0.
int msgCheck(AppContext& context, const QString& name, const QString& text, int style)
{
    return show(context, name, text, style);
}

// savedAs is converted only for display, so the path appears with the separators of the platform.
void msgNoPrinter(AppContext& context, const QString& savedAs)
{
    show(context, QStringLiteral("msgNoPrinter"),
         QStringLiteral("No printer is set up. The page was saved as ") + QDir::toNativeSeparators(savedAs),
         MsgBox::OKOnly | MsgBox::Information);
}

} // namespace modKestrowMsg
