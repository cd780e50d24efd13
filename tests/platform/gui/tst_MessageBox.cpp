// SPDX-License-Identifier: MIT
#include "platform/gui/QtMessageBox.h"
#include "platform/gui/StrayAltKeys.h"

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
    // Queued before show() is called and fired by the event loop that runs while the box is up,
    // since show() gives control back only with the answer. act is captured by copy, but what it
    // refers to in the calling test stays alive because showReal has not returned yet.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A failed check here returns from this lambda only; the test that called showReal carries
        // on with whatever answer show() gives.
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        act(box);
        // An access key presses its button with a short animation before it answers.
        [[maybe_unused]] const bool answered = QTest::qWaitFor([box] { return !box->isVisible(); }, 2000);
        // Reached when act sent nothing that closed the box within 2000 ms. A test that only reads
        // the box calls done(0) itself, so the wait above ends at once.
        if (box->isVisible())
            box->done(0);
    });
    // The text holds a CR LF pair and the title ends in a space on purpose: textAndTitle checks
    // what becomes of both.
    QtMessageBox real;
    return real.show(QStringLiteral("Line one\r\nLine two"), style, QStringLiteral("Tippora "));
}

// The captions from left to right.
QStringList captions(const QMessageBox* box)
{
    // findChildren searches the whole tree below the box and lists buttons in child order, which
    // says nothing about their place on screen. Sorting by x() gives the visual order, but only
    // once the box is laid out, so call this from act while the box is shown.
    QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    QStringList out;
    for (const QPushButton* button : buttons)
        out << button->text();
    return out;
}

// "&Yes" becomes "Yes"; text() returns a copy, so the button keeps its access key. A null button
// gives an empty string, which lets defaultButton report a box without a default as a plain
// mismatch.
QString withoutAccessKey(const QAbstractButton* button)
{
    return button ? button->text().remove(QLatin1Char('&')) : QString();
}

// Compares captions without their access keys, so a row can say "Abort" for a button labelled
// "&Abort". Returns nullptr when no button matches, and the caller must check for that before
// clicking.
QAbstractButton* captioned(const QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* button : box->buttons())
        if (withoutAccessKey(button) == caption)
            return button;
    return nullptr;
}

// One key stroke of a row. Empty braces for the modifiers mean the key is pressed alone.
struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
} // namespace

// QtTest runs each slot once for every row of its _data partner. A row gives a style, showReal
// puts up the box for it, and the lambda passed in either answers the box or copies a property out
// of it. Comparisons with the expected value wait until showReal has returned.
class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // As the program runs: an Alt+letter that no access key answers is dropped before a control.
    void initTestCase() { StrayAltKeys::install(this); }
    void accessKeysAnswer_data();
    void accessKeysAnswer();
    void buttonsInTheirOrder_data();
    void buttonsInTheirOrder();
    void textAndTitle();
    void defaultButton_data();
    void defaultButton();
    void clickAnswers_data();
    void clickAnswers();
    void windowClose_data();
    void windowClose();
    void icons_data();
    void icons();
};

void TestMessageBox::accessKeysAnswer_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<int>("answer");
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // No default flag is set here, so the first button is the default and Enter answers Abort,
    // while Escape answers Ignore. The two keys therefore cannot be mistaken for each other in
    // these rows.
    const int ari = MsgBox::AbortRetryIgnore | MsgBox::Critical;
    QTest::newRow("Alt+A aborts") << ari << QList<Key>{{Qt::Key_A, alt}} << int(MsgBox::Abort);
    QTest::newRow("Alt+R retries") << ari << QList<Key>{{Qt::Key_R, alt}} << int(MsgBox::Retry);
    QTest::newRow("Alt+I ignores") << ari << QList<Key>{{Qt::Key_I, alt}} << int(MsgBox::Ignore);
    // A letter has to answer without Alt too, as the box holds no control that could take it as
    // text.
    QTest::newRow("I alone ignores too") << ari << QList<Key>{{Qt::Key_I, {}}} << int(MsgBox::Ignore);
    QTest::newRow("Escape ignores") << ari << QList<Key>{{Qt::Key_Escape, {}}} << int(MsgBox::Ignore);
    // Moving the default to Retry must not move Escape: its answer depends on the set of buttons,
    // not on the default.
    QTest::newRow("Escape ignores, Retry the default")
        << (ari | MsgBox::DefaultButton2) << QList<Key>{{Qt::Key_Escape, {}}} << int(MsgBox::Ignore);
    QTest::newRow("Enter takes the first button")
        << ari << QList<Key>{{Qt::Key_Return, {}}} << int(MsgBox::Abort);
    const int yesNo = MsgBox::YesNo | MsgBox::Question;
    QTest::newRow("Yes/No Alt+Y") << yesNo << QList<Key>{{Qt::Key_Y, alt}} << int(MsgBox::Yes);
    QTest::newRow("Yes/No Alt+N") << yesNo << QList<Key>{{Qt::Key_N, alt}} << int(MsgBox::No);
    QTest::newRow("Yes/No Escape answers No") << yesNo << QList<Key>{{Qt::Key_Escape, {}}} << int(MsgBox::No);
    QTest::newRow("Yes/No with No the default: Escape answers No")
        << (yesNo | MsgBox::DefaultButton2) << QList<Key>{{Qt::Key_Escape, {}}} << int(MsgBox::No);
    // With the second button as default, Alt+Y gives Yes, Enter gives No and Escape gives Cancel,
    // so each of these keys has an answer of its own.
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
    // The single button answers Escape as well as Enter. Since an unanswered box gives Cancel, an
    // OK here shows that the key itself was taken.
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
        // Keys go to the box, not to a particular button, so the box has to find the button
        // itself. An earlier key of the list may already have closed it; the remaining ones are
        // then left out.
        for (const Key& key : keys) {
            if (box->isVisible())
                QTest::keyClick(box, key.key, key.modifiers);
        }
    });
    QCOMPARE(got, answer);
}

void TestMessageBox::buttonsInTheirOrder_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("expected");
    // The captions are compared with their ampersands, so these rows fix the access keys as well
    // as the order. Cancel and OK carry none.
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
    // The returned answer is ignored; the captions must be copied before done(0), as the buttons
    // are reachable only while the box is up.
    showReal(style, [&](QMessageBox* box) {
        shown = captions(box);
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
    // The CR LF passed by showReal arrives as a single LF.
    QCOMPARE(text, QStringLiteral("Line one\nLine two"));
    // The trailing space is kept, so nothing on the way may trim the title.
    QCOMPARE(title, QStringLiteral("Tippora "));
}

void TestMessageBox::defaultButton_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expected");
    QTest::newRow("OK") << int(MsgBox::OKOnly) << "OK";
    QTest::newRow("OK/Cancel") << int(MsgBox::OKCancel) << "OK";
    // Default flags count buttons from the left: the second of OK/Cancel is Cancel, the third of
    // Yes/No/Cancel is Cancel too. A style with no such flag takes the first.
    QTest::newRow("OK/Cancel, second") << (MsgBox::OKCancel | MsgBox::DefaultButton2) << "Cancel";
    QTest::newRow("Yes/No, second") << (MsgBox::YesNo | MsgBox::DefaultButton2) << "No";
    QTest::newRow("Yes/No/Cancel, third") << (MsgBox::YesNoCancel | MsgBox::DefaultButton3) << "Cancel";
    QTest::newRow("Abort/Retry/Ignore, second")
        << (MsgBox::AbortRetryIgnore | MsgBox::DefaultButton2) << "Retry";
    // DefaultButton3 asks for a third button where only one exists, so the choice falls back to OK
    // instead of leaving the box without a default.
    QTest::newRow("a default past the buttons: the first")
        << (MsgBox::OKOnly | MsgBox::DefaultButton3) << "OK";
}

void TestMessageBox::defaultButton()
{
    QFETCH(int, style);
    QString shown;
    showReal(style, [&](QMessageBox* box) {
        shown = withoutAccessKey(box->defaultButton());
        box->done(0);
    });
    // QTEST fetches the "expected" column of the current row by itself, which is why no QFETCH
    // names it.
    QTEST(shown, "expected");
}

void TestMessageBox::clickAnswers_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("answer");
    const int ari = MsgBox::AbortRetryIgnore;
    QTest::newRow("Abort") << ari << "Abort" << int(MsgBox::Abort);
    QTest::newRow("Retry") << ari << "Retry" << int(MsgBox::Retry);
    QTest::newRow("Ignore") << ari << "Ignore" << int(MsgBox::Ignore);
    QTest::newRow("Yes") << int(MsgBox::YesNo) << "Yes" << int(MsgBox::Yes);
    QTest::newRow("No") << int(MsgBox::YesNo) << "No" << int(MsgBox::No);
    QTest::newRow("Yes/No/Cancel: Cancel") << int(MsgBox::YesNoCancel) << "Cancel" << int(MsgBox::Cancel);
    QTest::newRow("OK/Cancel: OK") << int(MsgBox::OKCancel) << "OK" << int(MsgBox::OK);
    QTest::newRow("OK/Cancel: Cancel") << int(MsgBox::OKCancel) << "Cancel" << int(MsgBox::Cancel);
    QTest::newRow("Retry/Cancel: Retry") << int(MsgBox::RetryCancel) << "Retry" << int(MsgBox::Retry);
}

void TestMessageBox::clickAnswers()
{
    QFETCH(int, style);
    QFETCH(QString, caption);
    const int got = showReal(style, [&](QMessageBox* box) {
        QAbstractButton* button = captioned(box, caption);
        // A missing caption fails the row and leaves only this lambda; showReal then waits out its
        // time and closes the box.
        QVERIFY2(button, qPrintable(caption));
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QTEST(got, "answer");
}

// Every box offers its window's close, and a close is Escape's answer.
void TestMessageBox::windowClose_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("answer");
    // Values must have exactly the column's type. A lone enumerator is therefore cast to int,
    // while two joined with | are an int already.
    QTest::newRow("OK") << int(MsgBox::OKOnly) << int(MsgBox::OK);
    QTest::newRow("OK/Cancel") << int(MsgBox::OKCancel) << int(MsgBox::Cancel);
    QTest::newRow("Yes/No/Cancel") << int(MsgBox::YesNoCancel) << int(MsgBox::Cancel);
    QTest::newRow("Yes/No") << int(MsgBox::YesNo) << int(MsgBox::No);
    QTest::newRow("Yes/No, No the default") << (MsgBox::YesNo | MsgBox::DefaultButton2) << int(MsgBox::No);
    QTest::newRow("Retry/Cancel") << int(MsgBox::RetryCancel) << int(MsgBox::Cancel);
    // With no Cancel among the buttons, closing answers Ignore, the same as Escape in
    // accessKeysAnswer_data.
    QTest::newRow("Abort/Retry/Ignore") << int(MsgBox::AbortRetryIgnore) << int(MsgBox::Ignore);
    QTest::newRow("Abort/Retry/Ignore, Abort the default")
        << (MsgBox::AbortRetryIgnore | MsgBox::Critical) << int(MsgBox::Ignore);
}

void TestMessageBox::windowClose()
{
    QFETCH(int, style);
    bool closed = false;
    bool closeButton = false;
    const int got = showReal(style, [&](QMessageBox* box) {
        // A window has its close button if the hint is set, or if CustomizeWindowHint is absent
        // and the platform's default frame applies.
        closeButton = box->windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                      !box->windowFlags().testFlag(Qt::CustomizeWindowHint);
        box->close();
        QApplication::processEvents();
        // Recorded before the lambda ends, because showReal would close a box that refused the
        // close. QMessageBox ignores a close when it knows no escape button, and that case must
        // show up as false here.
        closed = !box->isVisible();
    });
    QVERIFY(closeButton);
    QVERIFY(closed);
    QTEST(got, "answer");
}

void TestMessageBox::icons_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::newRow("none") << int(MsgBox::OKOnly) << QMessageBox::NoIcon;
    QTest::newRow("Critical") << (MsgBox::AbortRetryIgnore | MsgBox::Critical) << QMessageBox::Critical;
    QTest::newRow("Question") << (MsgBox::YesNo | MsgBox::Question) << QMessageBox::Question;
    // Exclamation is the one style whose Qt icon has another name: it maps to Warning.
    QTest::newRow("Exclamation") << (MsgBox::OKOnly | MsgBox::Exclamation) << QMessageBox::Warning;
    QTest::newRow("Information") << (MsgBox::OKOnly | MsgBox::Information) << QMessageBox::Information;
}

void TestMessageBox::icons()
{
    QFETCH(int, style);
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    showReal(style, [&](QMessageBox* box) {
        shown = box->icon();
        box->done(0);
    });
    QTEST(shown, "icon");
}

// Supplies the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestMessageBox)
#include "tst_MessageBox.moc"
