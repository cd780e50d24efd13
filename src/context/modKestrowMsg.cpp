// SPDX-License-Identifier: MIT
#include "context/modKestrowMsg.h"

#include "context/AppContext.h"
#include "diagnostics/Procedure.h"
#include "platform/core/MessageBox.h"

#include <QCoreApplication>
#include <QDir>

namespace modKestrowMsg {

namespace {
// One box: the procedure it is named after in the error location, its text (German where the player
// chose German and the box has a German text; %1 is filled in by the caller), buttons and icon.
struct Message
{
    // Goes into the error location only, never into the box.
    const char* name;
    // Only marked for translation here, since a constant cannot call the translator; textOf looks
    // it up when the box is shown.
    const char* english;
    // Null where the box has no German text; textOf then takes the English one through the
    // translator.
    const char* german;
    // Buttons, icon and, where given, the default button, joined with | into one number that
    // reaches the box service unchanged.
    int style;
};

// clang-format off
constexpr Message DeleteGridRow{"msgDeleteGridRow",
    QT_TRANSLATE_NOOP("modKestrowMsg", "Do you want to delete this row from the grid?"), nullptr,
    MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton2};
constexpr Message NoEmptyRow{"msgNoEmptyRow",
    QT_TRANSLATE_NOOP("modKestrowMsg", "The row you have selected is invalid. Please choose one with data in it."), nullptr,
    MsgBox::OKOnly | MsgBox::Information};
constexpr Message NoDeleteRow{"msgNoDeleteRow",
    QT_TRANSLATE_NOOP("modKestrowMsg", "You have either not selected a row to delete or there is no data in the row you have selected.\r\n"
    "Please select a data filled row to delete before continuing"), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
constexpr Message MaxStammNumbers{"msgMaxStammNumbers",
    QT_TRANSLATE_NOOP("modKestrowMsg", "You have reached the limit for your Customized numbers.\r\nTo add a new row you must first delete "
    "one of your old Customized numbers"), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
constexpr Message NotEnoughStammNumbers{"msgNotEnoughStammNumbers",
    QT_TRANSLATE_NOOP("modKestrowMsg", "You have not selected enough numbers to file-to-grid.\r\nPlease pick at least seven numbers and try "
    "again"), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
// %1: the application title.
constexpr Message OnlySixNumbers{"msgOnlySixNumbers",
    QT_TRANSLATE_NOOP("modKestrowMsg", "You allready have 6 favorite numbers.\r\n%1 limits you to 6 numbers.\r\nTo continue, either "
    "deselect a number or start a new favorite numbers listing."), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
constexpr Message MaxFavoriteNumbers{"msgMaxFavoriteNumbers",
    QT_TRANSLATE_NOOP("modKestrowMsg", "You have reached the limit for your Favorite numbers.\r\nTo add a new row you must first delete one "
    "of your other listings"), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
constexpr Message MoreNumbersRequired{"msgMoreNumbersRequired",
    QT_TRANSLATE_NOOP("modKestrowMsg", "You must have at least 2 Favorite numbers before filing to grid"), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
// With MessageLanguage 2 the German text here is shown as it stands and the translator is not
// asked.
constexpr Message EnterNumeric{"msgEnterNumeric",
    QT_TRANSLATE_NOOP("modKestrowMsg", "Please enter only a Numeric value"), "Bitte ein Numeric wert eingaben",
    MsgBox::OKOnly | MsgBox::Information};
constexpr Message EnterDate{"msgEnterDate",
    QT_TRANSLATE_NOOP("modKestrowMsg", "Please enter a date"), "Bitte geben Sie eine Datum ein",
    MsgBox::OKOnly | MsgBox::Information};
constexpr Message RowTooShort{"msgRowTooShort",
    QT_TRANSLATE_NOOP("modKestrowMsg", "This row holds fewer than six different numbers.\r\nA row needs at least six numbers for a tip."), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
// %1: the file the page went to.
constexpr Message NoPrinter{"msgNoPrinter",
    QT_TRANSLATE_NOOP("modKestrowMsg", "No printer is set up. The page was saved as %1"), nullptr,
    MsgBox::OKOnly | MsgBox::Information};
// %1: why, in the store's words.
constexpr Message NoDrawStore{"msgNoDrawStore",
    QT_TRANSLATE_NOOP("modKestrowMsg", "The draws cannot be read.\r\n%1"), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
// %1: why, as the caller of msgBookingFailed gives it.
constexpr Message BookingFailed{"msgBookingFailed",
    QT_TRANSLATE_NOOP("modKestrowMsg", "The bookings could not be stored.\r\n%1"), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
// %1: why, as the caller of msgBookingsUnread gives it.
constexpr Message BookingsUnread{"msgBookingsUnread",
    QT_TRANSLATE_NOOP("modKestrowMsg", "The bookings cannot be read.\r\n%1"), nullptr,
    MsgBox::OKOnly | MsgBox::Exclamation};
// clang-format on

constexpr int German = 2;

// Each message of this namespace ends here, so the title and the error location are set in one
// place. The result is the button the box service reports.
int show(AppContext& context, const QString& name, const QString& text, int style)
{
    // Stays 0 if the step ends without an answer from the box.
    int answer = 0;
    // For msgEnterDate the location reads "modKestrowMsg.msgEnterDate".
    Procedure p(QStringLiteral("modKestrowMsg.") + name, context.reporter);
    p.step([&] { answer = context.svc.box.show(text, style, context.state.AppTitle); });
    return answer;
}

// Gives the text with any %1 still in it; filling it is left to the show that takes a filling.
QString textOf(const AppContext& context, const Message& m)
{
    // Both conditions are needed: with MessageLanguage 2 a message whose german is null still goes
    // through the translator.
    const bool german = m.german && context.state.MessageLanguage == German;
    // The context name must stay the one in the QT_TRANSLATE_NOOP marks, or the lookup finds no
    // translation. Where none is found, translate gives back the English text.
    return german ? QString::fromUtf8(m.german) : QCoreApplication::translate("modKestrowMsg", m.english);
}

// For messages without a placeholder; a %1 in the text would be shown to the player as it stands.
int show(AppContext& context, const Message& m)
{
    return show(context, QString::fromLatin1(m.name), textOf(context, m), m.style);
}

// For messages with a %1. A translation has to keep the %1, because the filling goes in after the
// lookup.
int show(AppContext& context, const Message& m, const QString& filling)
{
    // The filling goes in with a single arg call, so a %1 inside a path or a reason is shown as it
    // is and not replaced again.
    return show(context, QString::fromLatin1(m.name), textOf(context, m).arg(filling), m.style);
}
} // namespace

bool msgDeleteGridRow(AppContext& context)
{
    // No and Cancel both come back as false, so the caller cannot tell them apart.
    return show(context, DeleteGridRow) == MsgBox::Yes;
}

void msgNoEmptyRow(AppContext& context)
{
    show(context, NoEmptyRow);
}

void msgNoDeleteRow(AppContext& context)
{
    show(context, NoDeleteRow);
}

void msgMaxStammNumbers(AppContext& context)
{
    show(context, MaxStammNumbers);
}

void msgNotEnoughStammNumbers(AppContext& context)
{
    show(context, NotEnoughStammNumbers);
}

void msgOnlySixNumbers(AppContext& context)
{
    // The application title serves twice: as the filling of %1 and, in show, as the title of the
    // box.
    show(context, OnlySixNumbers, context.state.AppTitle);
}

void msgMaxFavoriteNumbers(AppContext& context)
{
    show(context, MaxFavoriteNumbers);
}

void msgMoreNumbersRequired(AppContext& context)
{
    show(context, MoreNumbersRequired);
}

void msgEnterNumeric(AppContext& context)
{
    show(context, EnterNumeric);
}

void msgEnterDate(AppContext& context)
{
    show(context, EnterDate);
}

void msgRowTooShort(AppContext& context)
{
    show(context, RowTooShort);
}

void msgNoDrawStore(AppContext& context, const QString& why)
{
    // The reason lands on a line of its own, after the CR LF in the message.
    show(context, NoDrawStore, why);
}

void msgBookingFailed(AppContext& context, const QString& why)
{
    show(context, BookingFailed, why);
}

void msgBookingsUnread(AppContext& context, const QString& why)
{
    show(context, BookingsUnread, why);
}

// Has no Message entry: the text is neither translated nor filled here, so the caller hands it
// over finished and in the right language. The box's answer is passed back as it is, to be
// compared with the MsgBox values.
int msgCheck(AppContext& context, const QString& name, const QString& text, int style)
{
    return show(context, name, text, style);
}

void msgNoPrinter(AppContext& context, const QString& savedAs)
{
    // On Windows this turns C:/data/page.txt into C:\data\page.txt, the form the player knows.
    show(context, NoPrinter, QDir::toNativeSeparators(savedAs));
}

} // namespace modKestrowMsg
