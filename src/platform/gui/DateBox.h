// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QDateEdit>

// A date box that is one Tab stop and takes what is typed as a text box does: the whole date, in the
// form it shows (a leading zero may be left out). It is read when the typing ends (Enter, leaving the
// box, any other key); a text that is no date in its range gives the date back as it was, with a beep.
// Without typing it steps as a date box does: the arrows move between and change its parts.
class DateBox : public QDateEdit
{
    Q_OBJECT

public:
    explicit DateBox(QWidget* parent = nullptr);
    DateBox(QDate date, QWidget* parent = nullptr);

    bool typing() const { return m_typing; }

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void startTyping();
    // Reads the typed text (or, not read, gives the date back as it was); true when it was a date.
    bool endTyping(bool read = true);
    QDate typedDate(const QString& text) const;

    bool m_typing = false;
    QDate m_before;
};
