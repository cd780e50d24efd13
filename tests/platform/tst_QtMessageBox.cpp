// SPDX-License-Identifier: MIT
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// Takes the mnemonic marker out, so that "&Retry" compares equal to "Retry"; only the returned
// copy changes, not the button. A null button gives an empty string, which is how answers()
// records a box that has no default button.
QString caption(const QAbstractButton* button)
{
    return button ? button->text().remove(QLatin1Char('&')) : QString();
}

// Compares whole captions as caption() gives them, upper and lower case apart, and returns the
// first that matches. Without a match the result is null, so the caller has to test it before
// clicking.
QAbstractButton* buttonCaptioned(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* button : box->buttons())
        if (caption(button) == text)
            return button;
    return nullptr;
}

// Runs `act` on the next message box once it is up.
void onNextBox(std::function<void(QMessageBox*)> act)
{
    // The timer fires only when events are processed, so this is called before show(), whose modal
    // loop then runs the lambda. The lambda holds its own copy of `act`, because this function has
    // returned by then.
    QTimer::singleShot(0, [act] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The cast gives null both when no modal widget is up and when it is no message box.
        // Queuing another try, rather than looping here, gives control back to the event loop,
        // which has to run for the box to appear.
        if (!box || !box->isVisible()) {
            onNextBox(act);
            return;
        }
        // Runs while show() is still waiting in the test, so `act` has to end the box for the test
        // to go on.
        act(box);
    });
}
} // namespace

// The real box, driven by keys and clicks: what it shows and which answer each way out gives.
class TestQtMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTextTitleAndIcon();
    void answers_data();
    void answers();
};

void TestQtMessageBox::showsTextTitleAndIcon()
{
    // Filled by reference while the box is up and compared only after show() has returned, so no
    // check reaches into a box that is already closed.
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    onNextBox([&](QMessageBox* box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        for (const QAbstractButton* button : box->buttons())
            buttons << caption(button);
        // Ends the box without choosing a button; the answer this gives is left to answers().
        box->reject();
    });
    QtMessageBox box;
    box.show(QStringLiteral("An error has occured: 13\r\nType mismatch\r\nSub Main"),
             MsgBox::AbortRetryIgnore | MsgBox::Critical, QStringLiteral("Tippora "));
    // Each "\r\n" handed in is expected as a single "\n" in the box, while the trailing space of
    // the title has to survive.
    QCOMPARE(text, QStringLiteral("An error has occured: 13\nType mismatch\nSub Main"));
    QCOMPARE(title, QStringLiteral("Tippora "));
    QCOMPARE(icon, QMessageBox::Critical);
    // Sorted, so that the check holds whatever order the buttons come in.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Abort", "Ignore", "Retry"}));
}

void TestQtMessageBox::answers_data()
{
    // QTest looks columns up by name and type: the int() casts below give a lone constant the type
    // of its column.
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("expectedDefault");
    QTest::addColumn<QString>("action"); // "Return", "Escape", "Close" (the window), or a caption
    QTest::addColumn<bool>("closes");    // whether the action alone ends the box
    QTest::addColumn<int>("expected");

    const int yesNo = MsgBox::YesNo | MsgBox::Question;
    const int ari = MsgBox::AbortRetryIgnore | MsgBox::Critical;
    QTest::newRow("OK: Return") << int(MsgBox::OKOnly) << "OK"
                                << "Return" << true << int(MsgBox::OK);
    // With OK as the one button, Escape answers OK, not Cancel.
    QTest::newRow("OK: Escape") << int(MsgBox::OKOnly) << "OK"
                                << "Escape" << true << int(MsgBox::OK);
    QTest::newRow("OK/Cancel: Return on the first") << int(MsgBox::OKCancel) << "OK"
                                                    << "Return" << true << int(MsgBox::OK);
    QTest::newRow("OK/Cancel: Escape") << int(MsgBox::OKCancel) << "OK"
                                       << "Escape" << true << int(MsgBox::Cancel);
    QTest::newRow("OK/Cancel, second default: Return")
        << (MsgBox::OKCancel | MsgBox::DefaultButton2) << "Cancel"
        << "Return" << true << int(MsgBox::Cancel);
    QTest::newRow("Yes/No: Return on the first") << yesNo << "Yes"
                                                 << "Return" << true << int(MsgBox::Yes);
    QTest::newRow("Yes/No, second default: Return") << (yesNo | MsgBox::DefaultButton2) << "No"
                                                    << "Return" << true << int(MsgBox::No);
    // Escape must leave the box open here. The expected Yes comes from the click on the default
    // button that answers() makes afterwards, not from the key.
    QTest::newRow("Yes/No: Escape does nothing") << yesNo << "Yes"
                                                 << "Escape" << false << int(MsgBox::Yes);
    // No button here is Cancel, yet the window can be closed: that answers No, though Escape is
    // ignored for the same style.
    QTest::newRow("Yes/No: closing the window answers No") << yesNo << "Yes"
                                                           << "Close" << true << int(MsgBox::No);
    QTest::newRow("Yes/No/Cancel: the window's close") << int(MsgBox::YesNoCancel) << "Yes"
                                                       << "Close" << true << int(MsgBox::Cancel);
    QTest::newRow("Yes/No: No") << yesNo << "Yes"
                                << "No" << true << int(MsgBox::No);
    QTest::newRow("Yes/No/Cancel: Escape") << int(MsgBox::YesNoCancel) << "Yes"
                                           << "Escape" << true << int(MsgBox::Cancel);
    QTest::newRow("Yes/No/Cancel, third default: Return")
        << (MsgBox::YesNoCancel | MsgBox::DefaultButton3) << "Cancel"
        << "Return" << true << int(MsgBox::Cancel);
    QTest::newRow("Abort/Retry/Ignore: Return on the first") << ari << "Abort"
                                                             << "Return" << true << int(MsgBox::Abort);
    QTest::newRow("Abort/Retry/Ignore: Escape does nothing") << ari << "Abort"
                                                             << "Escape" << false << int(MsgBox::Abort);
    QTest::newRow("Abort/Retry/Ignore: closing the window answers Abort")
        << ari << "Abort"
        << "Close" << true << int(MsgBox::Abort);
    QTest::newRow("Abort/Retry/Ignore: Retry") << ari << "Abort"
                                               << "Retry" << true << int(MsgBox::Retry);
    QTest::newRow("Abort/Retry/Ignore: Ignore") << ari << "Abort"
                                                << "Ignore" << true << int(MsgBox::Ignore);
    QTest::newRow("Abort/Retry/Ignore, second default: Return") << (ari | MsgBox::DefaultButton2) << "Retry"
                                                                << "Return" << true << int(MsgBox::Retry);
    QTest::newRow("Retry/Cancel: Retry") << int(MsgBox::RetryCancel) << "Retry"
                                         << "Retry" << true << int(MsgBox::Retry);
    QTest::newRow("Retry/Cancel: Escape") << int(MsgBox::RetryCancel) << "Retry"
                                          << "Escape" << true << int(MsgBox::Cancel);
    // The third button is made the default where there is only one, so no default is expected. The
    // row clicks OK itself, because the fallback in answers() needs a default button to click.
    QTest::newRow("a default past the buttons: none") << (int(MsgBox::OKOnly) | MsgBox::DefaultButton3) << ""
                                                      << "OK" << true << int(MsgBox::OK);
}

void TestQtMessageBox::answers()
{
    QFETCH(int, style);
    QFETCH(QString, action);
    QFETCH(bool, closes);

    QString shownDefault;
    bool closedByAction = false;
    onNextBox([&](QMessageBox* box) {
        shownDefault = caption(box->defaultButton());
        if (action == QLatin1String("Close")) {
            // Goes through the window's close event, a different way out from the Escape key, and
            // the table expects different answers from the two.
            box->close();
        } else if (action == QLatin1String("Return") || action == QLatin1String("Escape")) {
            // The key goes to the box as a whole, so Return has to find the default button by
            // itself.
            QTest::keyClick(box, action == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
        } else {
            QAbstractButton* button = buttonCaptioned(box, action);
            QVERIFY2(button, qPrintable(action));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        // Lets whatever the action has queued be handled before the box is asked whether it is
        // still visible.
        QApplication::processEvents();
        closedByAction = !box->isVisible();
        // Still open: the player takes the default.
        if (!closedByAction)
            box->defaultButton()->click();
    });
    QtMessageBox box;
    const int answer = box.show(QStringLiteral("Question?"), style, QStringLiteral("Tippora "));
    QTEST(shownDefault, "expectedDefault");
    // Tells an answer given by the action from the same answer given by the fallback click: for
    // Yes/No, both Return and an ignored Escape end in Yes.
    QCOMPARE(closedByAction, closes);
    QTEST(answer, "expected");
}

// The box is a widget and needs the application object that this macro creates.
QTEST_MAIN(TestQtMessageBox)
#include "tst_QtMessageBox.moc"
