// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
// Shows a message box described by one style number and returns the answer code of the button
// pressed. show splits the style into bit fields: buttonsFor turns the lowest four bits into a
// list of buttons with their answers, iconFor turns the next field into an icon, and a third field
// picks the default button. The same list later translates the clicked button back into its
// answer.
struct ButtonChoice
{
    QMessageBox::StandardButton button;
    int answer;
};

// The order of each list matters, because the default button is chosen by its position here, not
// by its place on the screen. An unknown set gets OK alone.
QList<ButtonChoice> buttonsFor(int set)
{
    switch (set) {
    case MsgBox::OKCancel:
        return {{QMessageBox::Ok, MsgBox::OK}, {QMessageBox::Cancel, MsgBox::Cancel}};
    case MsgBox::AbortRetryIgnore:
        return {{QMessageBox::Abort, MsgBox::Abort},
                {QMessageBox::Retry, MsgBox::Retry},
                {QMessageBox::Ignore, MsgBox::Ignore}};
    case MsgBox::YesNoCancel:
        return {{QMessageBox::Yes, MsgBox::Yes},
                {QMessageBox::No, MsgBox::No},
                {QMessageBox::Cancel, MsgBox::Cancel}};
    case MsgBox::YesNo:
        return {{QMessageBox::Yes, MsgBox::Yes}, {QMessageBox::No, MsgBox::No}};
    case MsgBox::RetryCancel:
        return {{QMessageBox::Retry, MsgBox::Retry}, {QMessageBox::Cancel, MsgBox::Cancel}};
    default:
        return {{QMessageBox::Ok, MsgBox::OK}};
    }
}

QMessageBox::Icon iconFor(int icon)
{
    switch (icon) {
    case MsgBox::Critical:
        return QMessageBox::Critical;
    case MsgBox::Question:
        return QMessageBox::Question;
    case MsgBox::Exclamation:
        return QMessageBox::Warning;
    case MsgBox::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}
} // namespace

int QtMessageBox::show(const QString& text, int style, const QString& title)
{
    const QList<ButtonChoice> choices = buttonsFor(style & 0x0F);
    QMessageBox box(iconFor(style & 0x70), title,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const ButtonChoice& choice : choices)
        box.addButton(choice.button);
    // Counts from 0: 0x100 gives 1, the second button. With two buttons 0x200 gives 2, which is
    // outside the list, and no default is set here.
    const int defaultIndex = (style & 0xF00) >> 8;
    if (defaultIndex < choices.size())
        box.setDefaultButton(choices[defaultIndex].button);
    // Escape means Cancel where there is one; in Abort/Retry/Ignore and Yes/No it does nothing, as there.
    for (const ButtonChoice& choice : choices) {
        if (choice.answer == MsgBox::Cancel || choices.size() == 1)
            box.setEscapeButton(choice.button);
    }
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const ButtonChoice& choice : choices) {
        if (box.button(choice.button) == clicked)
            return choice.answer;
    }
    // Reached when the box closed without one of the listed buttons. A lone button gives its own
    // answer; a larger set reports Cancel, even if it has no such button.
    return choices.size() == 1 ? choices.front().answer : MsgBox::Cancel;
}
