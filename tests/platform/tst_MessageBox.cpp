// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {
// Runs while the real box is up: waits for it to be active, hands it to act, and closes it should act
// leave it open, so a failing row cannot hang the run (an unanswered box answers Cancel).
int showReal(int style, const std::function<void(QMessageBox*)>& act)
{
    // show blocks until the box is answered, so the work on the box is queued first and runs from
    // the box's event loop.
    QTimer::singleShot(0, [act] {
        // show hands out no pointer to its box, so it is found as the application's active modal
        // widget.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        act(box);
        // An access key presses its button with a short animation before it answers.
        [[maybe_unused]] const bool answered = QTest::qWaitFor([box] { return !box->isVisible(); }, 2000);
        // An answered box is hidden by now; one still up after 2000 ms is closed here so that show
        // returns.
        if (box->isVisible())
            box->done(0);
    });
    QtMessageBox real;
    return real.show(QStringLiteral("Line one\r\nLine two"), style, QStringLiteral("Tippora "));
}

// The captions from left to right.
QStringList captions(const QMessageBox* box)
{
    // The order of findChildren is that of the object tree, so the buttons are sorted by their x
    // position to get what the user sees.
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    QStringList out;
    for (const QPushButton* button : buttons)
        out << button->text();
    return out;
}

// A single key press with its modifiers, kept as data so that a row can list several in order.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
} // namespace

// Both row-driven tests and textAndTitle go through showReal: the callback acts on the open box or
// copies values out of it, and the slot compares once the box has closed. A slot ending in _data
// supplies the rows for its namesake.
class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accessKeysAnswer_data();
    void accessKeysAnswer();
    void buttonsInTheirOrder_data();
    void buttonsInTheirOrder();
    void textAndTitle();
};

void TestMessageBox::accessKeysAnswer_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<int>("answer");
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // The icon flag is joined to the button set, so these rows also show that the buttons are
    // picked out of a combined style.
    const int ari = MsgBox::AbortRetryIgnore | MsgBox::Critical;
    QTest::newRow("Alt+A aborts") << ari << QList<Key>{{Qt::Key_A, alt}} << int(MsgBox::Abort);
    QTest::newRow("Alt+R retries") << ari << QList<Key>{{Qt::Key_R, alt}} << int(MsgBox::Retry);
    QTest::newRow("Alt+I ignores") << ari << QList<Key>{{Qt::Key_I, alt}} << int(MsgBox::Ignore);
    QTest::newRow("I alone ignores too") << ari << QList<Key>{{Qt::Key_I, {}}} << int(MsgBox::Ignore);
    // Escape must be ignored here. The box then stays open for Alt+R, and only the answer Retry
    // passes.
    QTest::newRow("Escape does not end Abort/Retry/Ignore")
        << ari << QList<Key>{{Qt::Key_Escape, {}}, {Qt::Key_R, alt}} << int(MsgBox::Retry);
    QTest::newRow("Enter takes the first button")
        << ari << QList<Key>{{Qt::Key_Return, {}}} << int(MsgBox::Abort);
    const int yesNo = MsgBox::YesNo | MsgBox::Question;
    QTest::newRow("Yes/No Alt+Y") << yesNo << QList<Key>{{Qt::Key_Y, alt}} << int(MsgBox::Yes);
    QTest::newRow("Yes/No Alt+N") << yesNo << QList<Key>{{Qt::Key_N, alt}} << int(MsgBox::No);
    // Yes/No has no Cancel button, and Escape must leave it open; the No comes from the Alt+N that
    // follows.
    QTest::newRow("Escape does not end Yes/No")
        << yesNo << QList<Key>{{Qt::Key_Escape, {}}, {Qt::Key_N, alt}} << int(MsgBox::No);
    // The second button is the default, so Enter gives No, while Escape still gives Cancel.
    const int yesNoCancel = MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton2;
    QTest::newRow("Yes/No/Cancel Alt+Y") << yesNoCancel << QList<Key>{{Qt::Key_Y, alt}} << int(MsgBox::Yes);
    QTest::newRow("Yes/No/Cancel Alt+N") << yesNoCancel << QList<Key>{{Qt::Key_N, alt}} << int(MsgBox::No);
    QTest::newRow("Yes/No/Cancel Escape cancels")
        << yesNoCancel << QList<Key>{{Qt::Key_Escape, {}}} << int(MsgBox::Cancel);
    QTest::newRow("Yes/No/Cancel Enter takes No, the default")
        << yesNoCancel << QList<Key>{{Qt::Key_Return, {}}} << int(MsgBox::No);
    const int retryCancel = MsgBox::RetryCancel | MsgBox::Exclamation;
    QTest::newRow("Retry/Cancel Alt+R") << retryCancel << QList<Key>{{Qt::Key_R, alt}} << int(MsgBox::Retry);
    QTest::newRow("Retry/Cancel Escape")
        << retryCancel << QList<Key>{{Qt::Key_Escape, {}}} << int(MsgBox::Cancel);
    // With OK as the only button, Enter and Escape both answer OK.
    const int ok = MsgBox::OKOnly | MsgBox::Exclamation;
    QTest::newRow("OK Enter") << ok << QList<Key>{{Qt::Key_Return, {}}} << int(MsgBox::OK);
    QTest::newRow("OK Escape") << ok << QList<Key>{{Qt::Key_Escape, {}}} << int(MsgBox::OK);
}

void TestMessageBox::accessKeysAnswer()
{
    QFETCH(int, style);
    QFETCH(QList<Key>, keys);
    QFETCH(int, answer);
    const int got = showReal(style, [&](QMessageBox* box) {
        for (const Key& key : keys) {
            // Stops sending once a key has closed the box.
            if (box->isVisible())
                QTest::keyClick(box, key.key, key.modifiers);
        }
    });
    // got is what show returned, so the row checks the answer a caller would see, not just which
    // button was pressed.
    QCOMPARE(got, answer);
}

// Ampersands are part of the expected captions: "&Yes" also checks that Y is the access key.
void TestMessageBox::buttonsInTheirOrder_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("Abort/Retry/Ignore")
        << int(MsgBox::AbortRetryIgnore) << QStringList{"&Abort", "&Retry", "&Ignore"};
    QTest::newRow("Yes/No") << int(MsgBox::YesNo) << QStringList{"&Yes", "&No"};
    QTest::newRow("Yes/No/Cancel") << int(MsgBox::YesNoCancel) << QStringList{"&Yes", "&No", "Cancel"};
    QTest::newRow("OK") << int(MsgBox::OKOnly) << QStringList{"OK"};
}

void TestMessageBox::buttonsInTheirOrder()
{
    QFETCH(int, style);
    QFETCH(QStringList, expected);
    QStringList shown;
    showReal(style, [&](QMessageBox* box) {
        // Taken before the box closes, while its buttons are laid out.
        shown = captions(box);
        // Ends the box at once instead of after the 2000 ms wait; the return value of showReal is
        // ignored.
        box->done(0);
    });
    QCOMPARE(shown, expected);
}

void TestMessageBox::textAndTitle()
{
    QString text, title;
    showReal(MsgBox::OKOnly, [&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        box->done(0);
    });
    // The carriage return and line feed passed in by showReal must come out as a single line feed,
    // and the title below must keep its trailing space.
    QCOMPARE(text, QStringLiteral("Line one\nLine two"));
    QCOMPARE(title, QStringLiteral("Tippora "));
}

// Makes the main function, with the QApplication the boxes need; the moc include that follows
// belongs to the Q_OBJECT class above.
QTEST_MAIN(TestMessageBox)
#include "tst_MessageBox.moc"
