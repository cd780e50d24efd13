// SPDX-License-Identifier: MIT
#include "support/FrameRig.h"
#include "windows/frmBankroll.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {
struct Bankroll : FrameRig
{
    explicit Bankroll(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
    {
        context.state.locale = locale;
        context.state.ShortDateFormat =
            locale.language() == QLocale::German ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("M/d/yyyy");
    }
    frmBankroll* open()
    {
        frame->openWindow(WindowKind::Bankroll);
        window = child<frmBankroll>(WindowKind::Bankroll);
        return window;
    }
    QLineEdit* txt(int index) const
    {
        return window->findChild<QLineEdit*>(QStringLiteral("txtWin_%1").arg(index));
    }
    QLabel* balance() const { return window->findChild<QLabel*>(QStringLiteral("lblBalance")); }
    QColor balanceColour() const { return balance()->palette().color(QPalette::WindowText); }
    // Types into a box as the player would and leaves it by Tab.
    void enter(int index, const QString& text)
    {
        QLineEdit* edit = txt(index);
        edit->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        edit->clearFocus();
        QApplication::processEvents();
    }
    frmBankroll* window = nullptr;
};
QWidget* nextTabStop(QWidget* w)
{
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
} // namespace

class TestBankroll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstUse();
    void amountIsFormattedAndStored_data();
    void amountIsFormattedAndStored();
    void balanceColour();
    void lettersAreRefused();
    void emptiedBoxChangesNothing();
    void startDate();
    void germanMessages();
    void calculator();
};

void TestBankroll::firstUse()
{
    Bankroll rig;
    rig.open();
    QCOMPARE(rig.window->windowTitle(), QStringLiteral("Tippora  - Bankroll"));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(rig.txt(i)->text(), QStringLiteral("0.00"));
    QCOMPARE(rig.balance()->text(), QStringLiteral("0.00"));
    QCOMPARE(rig.balanceColour(), Blue);
    QCOMPARE(rig.txt(0)->text(), QString());
    QCOMPARE(rig.window->findChild<QLabel*>(QStringLiteral("lblWin_1"))->text(),
             QStringLiteral("Winnings  "));
    QCOMPARE(rig.txt(2)->toolTip(), QStringLiteral("Total Amount Played"));
    rig.txt(0)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(rig.txt(0)->text(), QStringLiteral("3/14/2026"));
    QTRY_COMPARE(rig.txt(0)->selectedText(), QStringLiteral("3/14/2026"));
    // Tab goes Date Started, Total Amount of Bets, Winnings, Largest Win.
    QCOMPARE(nextTabStop(rig.txt(0)), rig.txt(2));
    QCOMPARE(nextTabStop(rig.txt(2)), rig.txt(1));
    QCOMPARE(nextTabStop(rig.txt(1)), rig.txt(3));
    QCOMPARE(nextTabStop(rig.txt(3)), rig.window->findChild<QPushButton*>(QStringLiteral("cmdCancel")));
    QVERIFY(rig.box.shown.isEmpty());
}

void TestBankroll::amountIsFormattedAndStored_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1234.567"
                           << "1,234.57";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "1234,567"
                           << "1.234,57";
}

void TestBankroll::amountIsFormattedAndStored()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    Bankroll rig(locale);
    rig.data.BankrollTotals.Loss = 34.57;
    rig.open();
    rig.enter(1, typed);
    QTEST(rig.txt(1)->text(), "shown");
    QCOMPARE(rig.data.BankrollTotals.Win, 1234.57);
    QCOMPARE(rig.data.BankrollTotals.Bal, 1200.0);
    QCOMPARE(rig.balance()->text(),
             locale.language() == QLocale::German ? QStringLiteral("1.200,00") : QStringLiteral("1,200.00"));
}

void TestBankroll::balanceColour()
{
    Bankroll rig;
    rig.data.BankrollTotals.Win = 50;
    rig.open();
    rig.enter(2, QStringLiteral("80"));
    QCOMPARE(rig.balance()->text(), QStringLiteral("-30.00"));
    QCOMPARE(rig.balanceColour(), Red);
    rig.enter(2, QStringLiteral("50"));
    QCOMPARE(rig.balance()->text(), QStringLiteral("0.00"));
    QCOMPARE(rig.balanceColour(), Blue);
    // The largest win is not part of the balance.
    rig.enter(3, QStringLiteral("5000"));
    QCOMPARE(rig.balance()->text(), QStringLiteral("0.00"));
    QCOMPARE(rig.data.BankrollTotals.Large, 5000.0);
}

void TestBankroll::lettersAreRefused()
{
    Bankroll rig;
    rig.data.BankrollTotals.Win = 10;
    rig.open();
    rig.enter(1, QStringLiteral("ten"));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, QStringLiteral("Please enter only a Numeric value"));
    QCOMPARE(rig.box.shown[0].style, MsgBox::OKOnly | MsgBox::Information);
    QCOMPARE(rig.txt(1)->text(), QString());
    QTRY_VERIFY(rig.txt(1)->hasFocus());
    QCOMPARE(rig.data.BankrollTotals.Win, 10.0);
    QCOMPARE(rig.balance()->text(), QStringLiteral("10.00"));
}

void TestBankroll::emptiedBoxChangesNothing()
{
    Bankroll rig;
    rig.data.BankrollTotals.Loss = 7;
    rig.open();
    rig.enter(2, QString());
    QCOMPARE(rig.txt(2)->text(), QString());
    QCOMPARE(rig.data.BankrollTotals.Loss, 7.0);
    QCOMPARE(rig.balance()->text(), QStringLiteral("-7.00"));
    QVERIFY(rig.box.shown.isEmpty());
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));
    rig.open();
    QCOMPARE(rig.txt(2)->text(), QStringLiteral("7.00"));
}

void TestBankroll::startDate()
{
    Bankroll rig;
    rig.data.BankrollTotals.Date = QStringLiteral("1/2/2025");
    rig.open();
    QCOMPARE(rig.txt(0)->text(), QStringLiteral("1/2/2025"));
    rig.enter(0, QStringLiteral("12/24/2025"));
    QCOMPARE(rig.data.BankrollTotals.Date, QStringLiteral("12/24/2025"));
    QVERIFY(rig.box.shown.isEmpty());
    rig.enter(0, QStringLiteral("someday"));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, QStringLiteral("Please enter a date"));
    QCOMPARE(rig.txt(0)->text(), QStringLiteral("3/14/2026"));
    QCOMPARE(rig.data.BankrollTotals.Date, QStringLiteral("3/14/2026"));
}

void TestBankroll::germanMessages()
{
    Bankroll rig;
    rig.context.state.MessageLanguage = 2;
    rig.open();
    rig.enter(1, QStringLiteral("x"));
    rig.enter(0, QStringLiteral("x"));
    QCOMPARE(rig.box.shown.size(), 2);
    QCOMPARE(rig.box.shown[0].text, QStringLiteral("Bitte ein Numeric wert eingaben"));
    QCOMPARE(rig.box.shown[1].text, QStringLiteral("Bitte geben Sie eine Datum ein"));
}

void TestBankroll::calculator()
{
    Bankroll rig;
    rig.open();
    QVERIFY(rig.window->findChild<QPushButton*>(QStringLiteral("cmdCalc"))->isHidden());
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));

    rig.shell.programsOnPath = {QStringLiteral("/opt/test/bin/galculator"), QStringLiteral("/usr/bin/xcalc")};
    rig.open();
    auto* calc = rig.window->findChild<QPushButton*>(QStringLiteral("cmdCalc"));
    QVERIFY(!calc->isHidden());
    QTest::mouseClick(calc, Qt::LeftButton);
    QCOMPARE(rig.shell.started, QStringList{"/opt/test/bin/galculator"});
}

QTEST_MAIN(TestBankroll)
#include "tst_frmBankroll.moc"
