#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
struct ButtonSpec
{
    QMessageBox::StandardButton button;
    int answer;
};

QList<ButtonSpec> buttonsFor(int set)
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
    const QList<ButtonSpec> specs = buttonsFor(style & 0x0F);
    QMessageBox box(iconFor(style & 0x70), title,
                    QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")), QMessageBox::NoButton,
                    QApplication::activeWindow());
    for (const ButtonSpec& spec : specs)
        box.addButton(spec.button);
    const int defaultIndex = (style & 0xF00) >> 8;
    if (defaultIndex < specs.size())
        box.setDefaultButton(specs[defaultIndex].button);
    // Escape means Cancel where there is one; in Abort/Retry/Ignore and Yes/No it does nothing, as there.
    for (const ButtonSpec& spec : specs) {
        if (spec.answer == MsgBox::Cancel || specs.size() == 1)
            box.setEscapeButton(spec.button);
    }
    box.exec();
    const QAbstractButton* clicked = box.clickedButton();
    for (const ButtonSpec& spec : specs) {
        if (box.button(spec.button) == clicked)
            return spec.answer;
    }
    return specs.size() == 1 ? specs.front().answer : MsgBox::Cancel;
}
