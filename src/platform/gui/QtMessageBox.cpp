// SPDX-License-Identifier: MIT
#include "platform/gui/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {
struct ButtonChoice
{
    const char* caption;
    int answer;
};

// The captions carry the usual access keys (Alt+A, Alt+R, Alt+I, Alt+Y, Alt+N).
QList<ButtonChoice> buttonsFor(int set)
{
    switch (set) {
    case MsgBox::OKCancel:
        return {{QT_TRANSLATE_NOOP("QtMessageBox", "OK"), MsgBox::OK},
                {QT_TRANSLATE_NOOP("QtMessageBox", "Cancel"), MsgBox::Cancel}};
    case MsgBox::AbortRetryIgnore:
        return {{QT_TRANSLATE_NOOP("QtMessageBox", "&Abort"), MsgBox::Abort},
                {QT_TRANSLATE_NOOP("QtMessageBox", "&Retry"), MsgBox::Retry},
                {QT_TRANSLATE_NOOP("QtMessageBox", "&Ignore"), MsgBox::Ignore}};
    case MsgBox::YesNoCancel:
        return {{QT_TRANSLATE_NOOP("QtMessageBox", "&Yes"), MsgBox::Yes},
                {QT_TRANSLATE_NOOP("QtMessageBox", "&No"), MsgBox::No},
                {QT_TRANSLATE_NOOP("QtMessageBox", "Cancel"), MsgBox::Cancel}};
    case MsgBox::YesNo:
        return {{QT_TRANSLATE_NOOP("QtMessageBox", "&Yes"), MsgBox::Yes},
                {QT_TRANSLATE_NOOP("QtMessageBox", "&No"), MsgBox::No}};
    case MsgBox::RetryCancel:
        return {{QT_TRANSLATE_NOOP("QtMessageBox", "&Retry"), MsgBox::Retry},
                {QT_TRANSLATE_NOOP("QtMessageBox", "Cancel"), MsgBox::Cancel}};
    default:
        return {{QT_TRANSLATE_NOOP("QtMessageBox", "OK"), MsgBox::OK}};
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
// The active window, or the nearest shown window above it: a box over a window being hidden would
// go wherever the window manager puts it.
QWidget* ownerWindow()
{
    QWidget* owner = QApplication::activeWindow();
    while (owner && !owner->isVisible())
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    return owner;
}
} // namespace

int QtMessageBox::show(const QString& text, int style, const QString& title)
{
    const QList<ButtonChoice> choices = buttonsFor(style & 0x0F);
    QMessageBox box(iconFor(style & 0x70), title,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), QMessageBox::NoButton,
                    ownerWindow());
    box.setObjectName(QStringLiteral("msgBox"));
    // One role for all keeps the buttons in the order given whatever the desktop's button layout;
    // with no reject role among them, only an explicit escape button answers Escape.
    QList<QPushButton*> buttons;
    for (const ButtonChoice& choice : choices) {
        QPushButton* button = box.addButton(QCoreApplication::translate("QtMessageBox", choice.caption),
                                            QMessageBox::ActionRole);
        button->setObjectName(QStringLiteral("msgBox_%1").arg(choice.answer));
        buttons << button;
    }
    const int defaultIndex = (style & 0xF00) >> 8;
    box.setDefaultButton(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]);
    // Escape and the window's close button mean Cancel where there is one, No in a Yes/No question,
    // Ignore in Abort/Retry/Ignore (a close lets the program go on without the step, as Ignore does;
    // it neither repeats the step nor gives up the action), or the only button. Window managers draw
    // the close button whatever a box asks, so every box gives it an answer.
    for (qsizetype i = 0; i < choices.size(); ++i) {
        const int answer = choices[i].answer;
        if (answer == MsgBox::Cancel || answer == MsgBox::Ignore ||
            (answer == MsgBox::No && (style & 0x0F) == MsgBox::YesNo) || choices.size() == 1)
            box.setEscapeButton(buttons[i]);
    }
    // Once open it is raised and takes the focus, so that its access keys reach it.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (buttons[i] == clicked)
            return choices[i].answer;
    }
    return choices.size() == 1 ? choices.front().answer : MsgBox::Cancel;
}
