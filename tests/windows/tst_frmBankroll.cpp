// SPDX-License-Identifier: MIT
#include "data/Conversions.h"
#include "data/cTipporaLite.h"
#include "platform/gui/Contrast.h"
#include "support/AmountText.h"
#include "support/FrameRig.h"
#include "windows/frmBankroll.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

namespace {
// A frame rig with the bankroll window on top. Amounts go into data before open(), since the
// window takes them up as it opens; txt, balance and what builds on them need open() to have run.
struct Bankroll : FrameRig
{
    // The date format follows the language alone: German gets its own, and every other locale,
    // French included, the American one.
    explicit Bankroll(const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
    {
        context.state.locale = locale;
        context.state.ShortDateFormat =
            locale.language() == QLocale::German ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("M/d/yyyy");
    }
    // Called again after the window was closed, it points window at the new one. Tests first wait
    // until the frame no longer has the old window.
    frmBankroll* open()
    {
        frame->openWindow(WindowKind::Bankroll);
        window = child<frmBankroll>(WindowKind::Bankroll);
        return window;
    }
    // Index 0 is the start date, 1 the winnings, 2 the total of bets (Loss in the data) and 3 the
    // largest win.
    QLineEdit* txt(int index) const
    {
        return window->findChild<QLineEdit*>(QStringLiteral("txtWin_%1").arg(index));
    }
    QLabel* balance() const { return window->findChild<QLabel*>(QStringLiteral("lblBalance")); }
    QColor balanceColour() const { return balance()->palette().color(QPalette::WindowText); }
    // The designed colour in the shade that reads on the balance's background.
    QColor shown(const QColor& designed) const
    {
        // Goes through the same background as the label itself, so the colour tests don't depend
        // on the palette in use.
        return Contrast::readable(designed, balance()->palette().color(balance()->backgroundRole()));
    }
    // Types into a box as the player would and leaves it by Tab.
    void enter(int index, const QString& text)
    {
        QLineEdit* edit = txt(index);
        typeInto(edit, text);
        // Clearing the focus stands in for the Tab key: it sets off the check, the storing and the
        // new balance. Without it the box would just hold the typed text.
        edit->clearFocus();
        QApplication::processEvents();
    }
    QStringList messages() const { return box.texts(); }
    // Set by open() and of use only until that window is closed.
    frmBankroll* window = nullptr;
};
// Follows Qt's circular focus chain and passes over widgets that Tab doesn't reach, such as
// labels. It steps before it tests, so it doesn't stop at the widget it starts from.
QWidget* nextTabStop(QWidget* w)
{
    do
        w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus));
    return w;
}
// The designed colours of a balance. Compare them with the label only through shown(), which may
// change the shade.
const QColor Blue(0, 0, 255);
const QColor Red(255, 0, 0);
} // namespace

// Each test builds its own rig, so none depends on what another stored or on the order they run
// in.
class TestBankroll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstUse();
    void amountIsFormattedAndStored_data();
    void amountIsFormattedAndStored();
    void balanceColour();
    void lettersAreRefused();
    void anotherBoxLeavesTheTypingAlone();
    void aMenuLeavesTheTypingAlone();
    void emptiedBoxChangesNothing();
    void startDate();
    void storedDateSurvivesOpening_data();
    void storedDateSurvivesOpening();
    void typedDate_data();
    void typedDate();
    void amountsShownAndKept_data();
    void amountsShownAndKept();
    void openingStoresWhatItShows_data();
    void openingStoresWhatItShows();
    void blankGroupedAmount_data();
    void blankGroupedAmount();
    void germanMessages();
    void balanceBeyondADouble();
    void refusedAmountShowsTheStoredOne_data();
    void refusedAmountShowsTheStoredOne();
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
    QCOMPARE(rig.balanceColour(), rig.shown(Blue));
    // With no date stored the box opens empty; today's date comes only when it gets the focus, as
    // checked further down.
    QCOMPARE(rig.txt(0)->text(), QString());
    QCOMPARE(rig.window->findChild<QLabel*>(QStringLiteral("lblWin_1"))->text(),
             QStringLiteral("Winnings  "));
    // A screen reader reads the caption without its blanks.
    QCOMPARE(QAccessible::queryAccessibleInterface(rig.window->findChild<QLabel*>(QStringLiteral("lblWin_1")))
                 ->text(QAccessible::Name),
             QStringLiteral("Winnings"));
    QCOMPARE(rig.txt(2)->toolTip(), QStringLiteral("Total Amount Played"));
    rig.txt(0)->setFocus(Qt::TabFocusReason);
    // The rig's today is March 14, 2026. Text and selection are waited for, since they may come
    // only after the focus event was handled.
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
    // Chosen for a round balance: 1234.57 minus 34.57 is 1200.00. That holds only if the winnings
    // are rounded before they are subtracted.
    rig.data.BankrollTotals.Loss = Money::Amount(3457);
    rig.open();
    rig.enter(1, typed);
    QTEST(rig.txt(1)->text(), "shown");
    QCOMPARE(rig.data.BankrollTotals.Win, Money::Amount(123457));
    QCOMPARE(rig.data.BankrollTotals.Bal, Money::Amount(120000));
    QCOMPARE(rig.balance()->text(),
             locale.language() == QLocale::German ? QStringLiteral("1.200,00") : QStringLiteral("1,200.00"));
    // A screen reader reads the balance as the label's text.
    QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(rig.balance())->textInterface();
    QVERIFY(read);
    QCOMPARE(read->text(0, read->characterCount()), rig.balance()->text());
}

void TestBankroll::balanceColour()
{
    Bankroll rig;
    rig.data.BankrollTotals.Win = Money::Amount(5000);
    rig.open();
    // 50.00 won minus 80.00 played gives -30.00, in red. With 50.00 played the balance is zero,
    // which counts as not negative and turns blue again.
    rig.enter(2, QStringLiteral("80"));
    QCOMPARE(rig.balance()->text(), QStringLiteral("-30.00"));
    QCOMPARE(rig.balanceColour(), rig.shown(Red));
    rig.enter(2, QStringLiteral("50"));
    QCOMPARE(rig.balance()->text(), QStringLiteral("0.00"));
    QCOMPARE(rig.balanceColour(), rig.shown(Blue));
    // The largest win is not part of the balance.
    rig.enter(3, QStringLiteral("5000"));
    QCOMPARE(rig.balance()->text(), QStringLiteral("0.00"));
    QCOMPARE(rig.data.BankrollTotals.Large, Money::Amount(500000));
}

void TestBankroll::lettersAreRefused()
{
    Bankroll rig;
    rig.data.BankrollTotals.Win = Money::Amount(1000);
    rig.open();
    rig.enter(1, QStringLiteral("ten"));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, QStringLiteral("Please enter only a Numeric value"));
    QCOMPARE(rig.box.shown[0].style, MsgBox::OKOnly | MsgBox::Information);
    // Refused letters leave the box empty and take the focus back to it, while the stored 10.00
    // and the balance stay. An overflow is handled differently: there the box shows the stored
    // amount again.
    QCOMPARE(rig.txt(1)->text(), QString());
    QTRY_VERIFY(rig.txt(1)->hasFocus());
    QCOMPARE(rig.data.BankrollTotals.Win, Money::Amount(1000));
    QCOMPARE(rig.balance()->text(), QStringLiteral("10.00"));
}

// A box that takes the focus for a moment is not the player leaving the amount: nothing is checked.
void TestBankroll::anotherBoxLeavesTheTypingAlone()
{
    Bankroll rig;
    rig.open();
    // Has the message box take the focus while it is up, so the amount box loses it without the
    // player moving on.
    rig.box.stealsFocus = true;
    QLineEdit* edit = rig.txt(1);
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("ten"));
    // Answering No keeps the program running, so the typing can be looked at afterwards.
    rig.box.answers = {MsgBox::No};
    QVERIFY(FrameRig::trigger(rig.frame.get(), QStringLiteral("mnuExit")));
    // One message means that only the question about exiting came up; a check of "ten" would have
    // added a second.
    QCOMPARE(rig.messages().size(), 1);
    QVERIFY(rig.messages()[0].startsWith(QLatin1String("Exiting ")));
    QCOMPARE(edit->text(), QStringLiteral("ten"));
    QTRY_VERIFY(edit->hasFocus());
}

// A menu opened and left with Escape: the typing is neither checked nor reformatted.
void TestBankroll::aMenuLeavesTheTypingAlone()
{
    Bankroll rig;
    rig.open();
    QLineEdit* edit = rig.txt(1);
    edit->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(edit->hasFocus());
    // Selected first, so that the keys replace the "0.00" in the box and don't add to it.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("ten"));
    auto* menu = rig.window->findChild<QMenu*>();
    QVERIFY(menu);
    // popup returns at once, where exec would wait for the menu to close and the test could not
    // send Escape.
    menu->popup(edit->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(edit->text(), QStringLiteral("ten"));
    QVERIFY(rig.box.shown.isEmpty());
}

// An emptied box is neither an error nor a zero: the 7.00 stay stored, the balance stays at -7.00,
// and the next opening shows the amount again.
void TestBankroll::emptiedBoxChangesNothing()
{
    Bankroll rig;
    rig.data.BankrollTotals.Loss = Money::Amount(700);
    rig.open();
    rig.enter(2, QString());
    QCOMPARE(rig.txt(2)->text(), QString());
    QCOMPARE(rig.data.BankrollTotals.Loss, Money::Amount(700));
    QCOMPARE(rig.balance()->text(), QStringLiteral("-7.00"));
    QVERIFY(rig.box.shown.isEmpty());
    rig.window->closeWindow();
    // Waits until the frame has let go of the window, so that open() makes a new one that fills
    // its boxes from the data.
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
    // Unlike a refused amount, a refused date is replaced: today's goes into the box and into the
    // data, over the 12/24/2025 stored just before.
    rig.enter(0, QStringLiteral("someday"));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, QStringLiteral("Please enter a date"));
    QCOMPARE(rig.txt(0)->text(), QStringLiteral("3/14/2026"));
    QCOMPARE(rig.data.BankrollTotals.Date, QStringLiteral("3/14/2026"));
}

// The stored date is plain text and may come from another locale or be no date at all; none of
// these rows would be left alone if opening reformatted or checked it.
void TestBankroll::storedDateSurvivesOpening_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("stored");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("de_DE date under en_US") << en << "31.12.1999";
    QTest::newRow("en_US date under de_DE") << de << "12/31/1999";
    QTest::newRow("two-digit year under en_US") << en << "12/31/99";
    QTest::newRow("no date at all") << en << "start of play";
}

void TestBankroll::storedDateSurvivesOpening()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, stored);
    Bankroll rig(locale);
    rig.data.BankrollTotals.Date = stored;
    rig.open();
    QCOMPARE(rig.txt(0)->text(), stored);
    // Passing through the box without typing keeps it too.
    rig.txt(0)->setFocus(Qt::TabFocusReason);
    // Events are handled after each change of focus, so what the box does on entering and on
    // leaving has run before the data is looked at.
    QApplication::processEvents();
    rig.txt(2)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QVERIFY(rig.box.shown.isEmpty());
    QCOMPARE(rig.data.BankrollTotals.Date, stored);
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));
    QCOMPARE(rig.data.BankrollTotals.Date, stored);
}

void TestBankroll::typedDate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("en_US abbreviated month") << en << "Jan 2, 2003" << true;
    QTest::newRow("en_US day first") << en << "2 Jan 2003" << true;
    // A date without a year is accepted and kept just as typed; no year is added to the text.
    QTest::newRow("en_US day and month, this year") << en << "12/24" << true;
    QTest::newRow("de_DE month name") << de << QString::fromUtf8("1. Januar 2003") << true;
    // Without a year the rig's current one counts. 2026 has no February 29, so this row relies on
    // the year of the rig's clock.
    QTest::newRow("de_DE February 29 in a common year") << de << "29.2." << false;
    QTest::newRow("en_US no date") << en << "someday" << false;
}

void TestBankroll::typedDate()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    Bankroll rig(locale);
    rig.open();
    rig.enter(0, typed);
    // What a refused date is replaced by, in the short date format of the rig's locale.
    const QString today =
        locale.language() == QLocale::German ? QStringLiteral("14.03.2026") : QStringLiteral("3/14/2026");
    QCOMPARE(rig.box.shown.size(), accepted ? 0 : 1);
    // An accepted date is kept letter for letter: "Jan 2, 2003" is not turned into 1/2/2003.
    QCOMPARE(rig.data.BankrollTotals.Date, accepted ? typed : today);
    QCOMPARE(rig.txt(0)->text(), accepted ? typed : today);
}

void TestBankroll::amountsShownAndKept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read"); // the same amount as the data file holds it
    QTest::addColumn<QString>("shown");
    QTest::addColumn<qint64>("stored"); // in cents; -1: beyond 64-bit cents, error 6
    // A one followed by 300 zeros in groups of three, hence 100 groups, and the two decimals.
    const QString e300 = QStringLiteral("1") + QStringLiteral(",000").repeated(100) + QStringLiteral(".00");
    QTest::newRow("0.005") << "0.005" << "0.005" << "0.01" << qint64(1);
    // A half cent goes up by its decimal digits. The nearest double to 2.675 lies slightly below
    // it, so rounding the double would give 2.67.
    QTest::newRow("2.675") << "2.675" << "2.675" << "2.68" << qint64(268);
    // The last row that fits: 9e16 is 9.0e18 cents, and 64 bits reach about 9.22e18. The next row
    // needs 9.3e18 and overflows.
    QTest::newRow("9e16") << "9e16" << "9E+16" << "90,000,000,000,000,000.00" << qint64(9000000000000000000);
    QTest::newRow("9.3e16") << "9.3e16" << "9.3E+16" << "93,000,000,000,000,000.00" << qint64(-1);
    QTest::newRow("1e17") << "1e17" << "1E+17" << "100,000,000,000,000,000.00" << qint64(-1);
    QTest::newRow("-1e17") << "-1e17" << "-1E+17" << "-100,000,000,000,000,000.00" << qint64(-1);
    QTest::newRow("1e300") << "1e300" << "1E+300" << e300 << qint64(-1);
}

void TestBankroll::amountsShownAndKept()
{
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QFETCH(qint64, stored);
    // Typed into a box: rounded to cents, or beyond them an overflow that keeps the amounts.
    Bankroll rig;
    // Answers the overflow message that the rows with -1 bring up.
    rig.box.defaultAnswer = MsgBox::Ignore;
    rig.open();
    rig.enter(1, typed);
    if (stored >= 0) {
        QTEST(rig.txt(1)->text(), "shown");
        QCOMPARE(rig.data.BankrollTotals.Win, Money::Amount(stored));
        // Nothing was played, so the balance equals the winnings.
        QCOMPARE(rig.data.BankrollTotals.Bal, Money::Amount(stored));
        QVERIFY(rig.box.shown.isEmpty());
    } else {
        QCOMPARE(rig.box.texts(),
                 QStringList{"An error has occured: 6\r\nOverflow\r\nfrmBankroll.txtWin_LostFocus"});
        // The whole record is compared: an overflow must leave every field as it was, not only the
        // winnings.
        QCOMPARE(rig.data.BankrollTotals, BankrollRecord{});
    }
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));
    // Read from the data file: opening stores what the boxes show, to the cent, and the balance made
    // of them; passing through the boxes and closing change nothing more. An amount beyond cents stays
    // as read, and so does the balance made of it.
    rig.box.shown.clear();
    rig.data.BankrollTotals = {};
    // A start date, which the date box would otherwise take from today as it gets the focus.
    rig.data.BankrollTotals.Date = QStringLiteral("1/2/2025");
    rig.data.BankrollTotals.Large = Conversions::StoredTextToAmount(read, rig.context.state.locale);
    // The same amount as stake, with no winnings, makes the balance its negative.
    rig.data.BankrollTotals.Loss = rig.data.BankrollTotals.Large;
    const BankrollRecord before = rig.data.BankrollTotals;
    rig.open();
    QTEST(rig.txt(3)->text(), "shown");
    QTEST(rig.txt(2)->text(), "shown");
    // Amounts that fit are rounded by the opening, so 0.005 becomes one cent; those beyond cents
    // must equal what was read.
    const Money::Amount opened = stored >= 0 ? Money::Amount(stored) : before.Large;
    // The sign is turned in the text, as these amounts have no cents to negate: "1E+17" becomes
    // "-1E+17", and "-1E+17" becomes "1E+17".
    const QString negated = read.startsWith(QLatin1Char('-')) ? read.mid(1) : QLatin1Char('-') + read;
    const Money::Amount balance = stored >= 0 ? Money::Amount(-stored) : Money::Amount::asRead(negated);
    const auto storedAsShown = [&] {
        QCOMPARE(rig.data.BankrollTotals.Large, opened);
        QCOMPARE(rig.data.BankrollTotals.Loss, opened);
        QCOMPARE(rig.data.BankrollTotals.Bal, balance);
    };
    // Checked after opening, after passing through the boxes and after closing, which tells at
    // which of the three an amount changed.
    storedAsShown();
    for (const int i : {2, 1, 3}) {
        rig.txt(i)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    storedAsShown();
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));
    storedAsShown();
    QVERIFY(rig.box.shown.isEmpty());
}

// A data file read, the window opened, passed through and closed without typing, written again: the
// amounts the window showed, and the balance it showed.
void TestBankroll::openingStoresWhatItShows_data()
{
    QTest::addColumn<QByteArray>("bankroll");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("reported"); // error 6 boxes as the file is read
    const QByteArray cents("Win:1250.5\r\nLoss:2000\r\nBal:-749.5\r\nLarge:99.75\r\n");
    QTest::newRow("amounts of cents stay byte for byte") << cents << cents << 0;
    // The balance in the file is not relied on: 1250.5 minus 2000 gives -749.5, which replaces the
    // 999.
    QTest::newRow("a balance that disagrees is made anew")
        << QByteArray("Win:1250.5\r\nLoss:2000\r\nBal:999\r\nLarge:0\r\n")
        << QByteArray("Win:1250.5\r\nLoss:2000\r\nBal:-749.5\r\nLarge:0\r\n") << 0;
    // Each amount is rounded first and the balance made from the results: 1250.505 becomes
    // 1250.51, 1.5E-07 becomes 0, and the difference is 1250.51.
    QTest::newRow("amounts finer than a cent are stored rounded")
        << QByteArray("Win:1250.505\r\nLoss:1.5E-07\r\nBal:0.005\r\nLarge:99.755\r\n")
        << QByteArray("Win:1250.51\r\nLoss:0\r\nBal:1250.51\r\nLarge:99.76\r\n") << 0;
    // Win and Large are reported once each, hence 2. Taking 2000 from 1E+300 changes nothing,
    // being far below the precision of a double, so the balance is 1E+300.
    QTest::newRow("amounts beyond cents are reported and kept, the balance made of them")
        << QByteArray("Win:1E+300\r\nLoss:2000\r\nBal:0\r\nLarge:1.7976931348623157E+308\r\n")
        << QByteArray("Win:1E+300\r\nLoss:2000\r\nBal:1E+300\r\nLarge:1.7976931348623157E+308\r\n") << 2;
}

void TestBankroll::openingStoresWhatItShows()
{
    QFETCH(QByteArray, bankroll);
    QFETCH(QByteArray, stored);
    QFETCH(int, reported);
    Bankroll rig;
    rig.box.defaultAnswer = MsgBox::Ignore;
    // The date line keeps the date box from filling in today's date when the loop below gives it
    // the focus.
    rig.write(QStringLiteral("Tippora.txt"), "[Win/Loss]\r\n" + bankroll + "Date:1/2/2025\r\n");
    cTipporaLite(rig.data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    // The list holds the same message as many times as the row reports, so zero stands for an
    // empty list.
    QCOMPARE(rig.box.texts(), QStringList(reported, QStringLiteral("An error has occured: 6\r\nOverflow\r\nReadLottoFile")));
    // Cleared so that the check after closing sees only messages from the window.
    rig.box.shown.clear();
    rig.open();
    for (const int i : {0, 2, 1, 3}) {
        rig.txt(i)->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));
    QVERIFY(rig.box.shown.isEmpty());
    QVERIFY(cTipporaLite(rig.data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile());
    const QByteArray written = rig.read(QStringLiteral("Tippora.txt"));
    // Looks for the four lines as one block, with a line break before and the date right after, so
    // their order and line ends count as well as the amounts.
    QVERIFY2(written.contains("\r\n" + stored + "Date:1/2/2025\r\n"), written.constData());
}

void TestBankroll::blankGroupedAmount_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // However the thousands were typed, the box shows them with the narrow no-break space of the
    // French locale and with two decimals.
    const QString shown = QStringLiteral("1\u202f234,50");
    QTest::newRow("blank") << "1 234,5" << shown;
    QTest::newRow("no-break space") << "1\u00a0234,5" << shown;
    QTest::newRow("narrow no-break space") << "1\u202f234,5" << shown;
    QTest::newRow("as shown") << shown << shown;
    QTest::newRow("millions") << "1 234 567,891"
                              << "1\u202f234\u202f567,89";
}

void TestBankroll::blankGroupedAmount()
{
    QFETCH(QString, typed);
    Bankroll rig(QLocale(QLocale::French, QLocale::France));
    rig.open();
    rig.enter(1, typed);
    QVERIFY(rig.box.shown.isEmpty());
    QTEST(rig.txt(1)->text(), "shown");
    // The row of millions is told by its text: 1 234 567,891 rounds to 123456789 cents. All the
    // other rows are 1234.50.
    QCOMPARE(rig.data.BankrollTotals.Win,
             Money::Amount(typed.startsWith(QLatin1String("1 234 567")) ? 123456789 : 123450));
}

void TestBankroll::balanceBeyondADouble()
{
    // A stake kept as read (beyond 64-bit cents) makes a balance kept as read: Win minus Loss, shown and
    // stored; a typed win is taken and the balance follows it.
    Bankroll rig;
    // Read with the C locale, so the point in the text is a decimal point whatever the rig's
    // locale is.
    const auto asRead = [](const char* text) {
        return Conversions::StoredTextToAmount(QString::fromLatin1(text), QLocale::c());
    };
    rig.data.BankrollTotals.Win = Money::Amount(100);
    rig.data.BankrollTotals.Loss = asRead("-1.7E+308");
    rig.data.BankrollTotals.Bal = Money::Amount(0);
    rig.open();
    QVERIFY(rig.box.shown.isEmpty());
    // 1.00 minus -1.7E+308 is 1.7E+308 in a double, as the 1.00 is lost in its precision. It
    // replaces the stored zero on opening. Winnings of 5.00 later change it just as little.
    QCOMPARE(rig.data.BankrollTotals.Bal, asRead("1.7E+308"));
    QVERIFY(rig.balance()->text().startsWith(QLatin1String("170,000,000")));
    rig.enter(1, QStringLiteral("5"));
    QVERIFY(rig.box.shown.isEmpty());
    QCOMPARE(rig.data.BankrollTotals.Win, Money::Amount(500));
    QCOMPARE(rig.data.BankrollTotals.Bal, asRead("1.7E+308"));
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));

    // Where even their difference is beyond a double there is no balance: error 6, nothing shown as
    // one, and the data kept as it was.
    rig.data.BankrollTotals.Win = asRead("1.7E+308");
    const BankrollRecord before = rig.data.BankrollTotals;
    rig.box.answers = {MsgBox::Ignore};
    rig.open();
    QCOMPARE(rig.box.texts(), QStringList{"An error has occured: 6\r\nOverflow\r\nfrmBankroll.SetFormProperties"});
    // The label stays empty, as a number there would be taken for a balance.
    QCOMPARE(rig.balance()->text(), QString());
    QCOMPARE(rig.data.BankrollTotals, before);
}

// A typed amount that would make a balance beyond 64-bit cents is error 6: whatever the answer, the
// box shows the amount stored again, never the one refused.
void TestBankroll::refusedAmountShowsTheStoredOne_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Abort") << int(MsgBox::Abort);
    QTest::newRow("Ignore") << int(MsgBox::Ignore);
}

void TestBankroll::refusedAmountShowsTheStoredOne()
{
    QFETCH(int, answer);
    Bankroll rig;
    // The largest amount that 64-bit cents hold. A stake of -1 would raise the balance by 100
    // cents beyond it, though the stake itself fits.
    rig.data.BankrollTotals.Win = Money::Amount(Money::MaxCents);
    rig.data.BankrollTotals.Bal = Money::Amount(Money::MaxCents);
    // The record is compared as a whole, so the date is filled in here, before the date box could
    // take today's.
    rig.data.BankrollTotals.Date = QStringLiteral("1/2/2025");
    const BankrollRecord before = rig.data.BankrollTotals;
    rig.open();
    rig.box.answers = {answer};
    rig.enter(2, QStringLiteral("-1"));
    QCOMPARE(rig.box.texts(), QStringList{"An error has occured: 6\r\nOverflow\r\nfrmBankroll.txtWin_LostFocus"});
    // The 0.00 is the stored stake; the typed -1 must not stay in sight as if it had been taken.
    QCOMPARE(rig.txt(2)->text(), QStringLiteral("0.00"));
    QCOMPARE(rig.data.BankrollTotals, before);
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));
    // Closing the window must not store the refused stake either.
    QCOMPARE(rig.data.BankrollTotals, before);
}

void TestBankroll::germanMessages()
{
    Bankroll rig;
    // The language of the messages is a setting apart from the locale, which stays en_US here. The
    // amount box is left first, so its message is the first of the two.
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
    // With no calculator found the button is hidden.
    QVERIFY(rig.window->findChild<QPushButton*>(QStringLiteral("cmdCalc"))->isHidden());
    rig.window->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Bankroll));

    // Set while the window is closed, so that the next opening finds the programs and shows the
    // button.
    rig.shell.programsOnPath = {QStringLiteral("/opt/test/bin/galculator"), QStringLiteral("/usr/bin/xcalc")};
    rig.open();
    // Looked up again, since the button belongs to the window just opened.
    auto* calc = rig.window->findChild<QPushButton*>(QStringLiteral("cmdCalc"));
    QVERIFY(!calc->isHidden());
    QTest::mouseClick(calc, Qt::LeftButton);
    // Of the two programs found only galculator is started, and by its full path.
    QCOMPARE(rig.shell.started, QStringList{"/opt/test/bin/galculator"});
}

QTEST_MAIN(TestBankroll)
#include "tst_frmBankroll.moc"
