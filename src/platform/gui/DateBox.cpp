// SPDX-License-Identifier: MIT
#include "platform/gui/DateBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// The form with its two-digit day and month also taken as one digit.
QString withoutLeadingZeros(const QString& format)
{
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == format[i])
            ++run;
        const bool number = (format[i] == QLatin1Char('d') || format[i] == QLatin1Char('M')) && run == 2;
        out += QString(number ? 1 : run, format[i]);
        i += run;
    }
    return out;
}

bool editsText(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete)
        return !(key.modifiers() & ~Qt::KeypadModifier);
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
} // namespace

namespace {
// A date as the number a screen reader can read as the box's value: 20270104 for 4 January 2027.
int dateNumber(QDate date)
{
    return date.isValid() ? date.year() * 10000 + date.month() * 100 + date.day() : 0;
}
} // namespace

DateBox::DateBox(QWidget* parent) : DateBox(QDate(2000, 1, 1), parent) {}

DateBox::DateBox(QDate date, QWidget* parent) : QDateEdit(date, parent)
{
    // A date box's value for a screen reader is its date, not the toolkit's nothing (0 of 0 to 0).
    const auto showValue = [this] {
        setProperty("value", dateNumber(this->date()));
        setProperty("minimum", dateNumber(minimumDate()));
        setProperty("maximum", dateNumber(maximumDate()));
    };
    showValue();
    connect(this, &QDateEdit::dateChanged, this, showValue);
}

QValidator::State DateBox::validate(QString& input, int& pos) const
{
    if (!m_typing)
        return QDateEdit::validate(input, pos);
    // While typing: digits and the form's separators, checked as a date once the typing ends.
    for (const QChar c : input) {
        if (!c.isDigit() && (c.isLetter() || !displayFormat().contains(c)))
            return QValidator::Invalid;
    }
    return QValidator::Intermediate;
}

void DateBox::startTyping()
{
    if (m_typing)
        return;
    m_typing = true;
    m_before = date();
    // The box moves the cursor to the parts of a date and reads them as it goes; typing is text until
    // it ends.
    disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this,
               SLOT(_q_editorCursorPositionChanged(int, int)));
}

QDate DateBox::typedDate(const QString& text) const
{
    for (const QString& format : {displayFormat(), withoutLeadingZeros(displayFormat())}) {
        const QDate typed = locale().toDate(text.trimmed(), format);
        if (typed.isValid())
            return typed >= minimumDate() && typed <= maximumDate() ? typed : QDate();
    }
    return {};
}

bool DateBox::endTyping(bool read)
{
    if (!m_typing)
        return true;
    const QDate typed = read ? typedDate(lineEdit()->text()) : m_before;
    m_typing = false;
    connect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this,
            SLOT(_q_editorCursorPositionChanged(int, int)));
    if (!typed.isValid())
        QApplication::beep();
    // Set even when unchanged, so the box shows the date in its form again.
    setDate(typed.isValid() ? typed : m_before);
    return typed.isValid();
}

void DateBox::keyPressEvent(QKeyEvent* event)
{
    if (editsText(*event)) {
        startTyping();
        QCoreApplication::sendEvent(lineEdit(), event);
        return;
    }
    if (m_typing && event->key() == Qt::Key_Escape) {
        endTyping(false);
        event->accept();
        return;
    }
    endTyping();
    QDateEdit::keyPressEvent(event);
}

void DateBox::mousePressEvent(QMouseEvent* event)
{
    // The calendar's button: what was typed counts first.
    endTyping();
    QDateEdit::mousePressEvent(event);
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    // Reached by the keyboard, the whole date is chosen, so what is typed replaces it.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason ||
        event->reason() == Qt::ShortcutFocusReason)
        selectAll();
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    endTyping();
    QDateEdit::focusOutEvent(event);
}

bool DateBox::focusNextPrevChild(bool next)
{
    // Tab leaves the box; the date box would step through its parts first.
    return QWidget::focusNextPrevChild(next);
}
