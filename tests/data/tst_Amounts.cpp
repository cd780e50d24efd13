// SPDX-License-Identifier: MIT
#include "data/AppData.h"
#include "data/BookingStore.h"
#include "data/Conversions.h"
#include "data/DrawStore.h"
#include "data/cTipporaLite.h"

#include "support/AmountText.h"
#include "support/TestFolder.h"

#include <QtTest>

#include <limits>

namespace {
Draw drawWithQuote(qint64 cents)
{
    Draw d;
    d.date = QDate(2026, 3, 14);
    d.numbers = {3, 7, 19, 22, 31, 40};
    d.superzahl = 4;
    d.quotes[0] = cents;
    return d;
}

// As the data file's reader takes it.
Money::Amount read(const QString& text)
{
    return Conversions::StoredTextToAmount(text, QLocale::c());
}

// The largest finite double with its full 17 significant digits. Cut to fifteen it becomes
// 1.79769313486232E+308, which no double can hold.
const QString Largest = QStringLiteral("1.7976931348623157E+308");
} // namespace

// Follows amounts of money across the limits of 64-bit cents and of a double, through three
// places: the draw database, the data file in both directions, and a booking added to the
// Bankroll. Each data row gets a fresh folder, so nothing stored by one row is seen by the next.
// Rows sit on both sides of a limit, so moving a bound by a single cent fails one of them.
class TestAmounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quoteBound_data();
    void quoteBound();
    void balanceAtTheEdgeWhenRead_data();
    void balanceAtTheEdgeWhenRead();
    void beyondCentsToldNotLost_data();
    void beyondCentsToldNotLost();
    void writtenAmountsReadBack_data();
    void writtenAmountsReadBack();
    void bookingBeyondCentsIsRefused_data();
    void bookingBeyondCentsIsRefused();
};

void TestAmounts::quoteBound_data()
{
    QTest::addColumn<qint64>("quote");
    QTest::addColumn<QString>("refusal"); // what the Draws window shows after "The draw cannot be stored: "
    // The bound is inclusive: 100000000000 cents pass and one cent more does not. An empty
    // `refusal` stands for "stored" throughout the test.
    QTest::newRow("1,000,000,000.00 is stored") << qint64(100000000000) << QString();
    QTest::newRow("1,000,000,000.01 is refused")
        << qint64(100000000001) << QStringLiteral("the quote of class I is above 1,000,000,000.00");
    QTest::newRow("the largest cents are refused")
        << Money::MaxCents << QStringLiteral("the quote of class I is above 1,000,000,000.00");
}

void TestAmounts::quoteBound()
{
    QFETCH(qint64, quote);
    QFETCH(QString, refusal);
    // The rule is asked directly first, then through the store, so the test shows both that the
    // rule finds the fault and that `insert` obeys it.
    QCOMPARE(DrawRules::fault(drawWithQuote(quote)), refusal);
    QTemporaryDir folder;
    DrawStore store(folder.path());
    QVERIFY(store.open());
    QCOMPARE(store.insert(drawWithQuote(quote)), refusal.isEmpty());
    // The store may put its own words around the reason, so the error only has to contain it.
    if (!refusal.isEmpty())
        QVERIFY2(store.lastError().contains(refusal), qPrintable(store.lastError()));
    // A refused draw must leave no row behind, not just make `insert` return false.
    QCOMPARE(*store.count(), refusal.isEmpty() ? 1 : 0);
}

void TestAmounts::balanceAtTheEdgeWhenRead_data()
{
    QTest::addColumn<QByteArray>("bankroll"); // the lines of [Win/Loss]; the Bal line is not a number
    QTest::addColumn<QList<int>>("errors");   // the error numbers reported, in order
    QTest::addColumn<Money::Amount>("balance");
    // Amounts beyond 64-bit cents are kept as read and reported; the balance is their difference, and
    // where even that is beyond a double, overflow is reported and the balance kept.
    QTest::newRow("the largest win and the largest loss: each reported, the balance their difference")
        << QByteArray("Win:1.7976931348623157E+308\r\nLoss:1.7976931348623157E+308\r\nBal:x\r\n")
        << QList<int>{6, 6, 13} << Money::Amount(0);
    QTest::newRow("the largest win against a negative stake: overflow reported, the balance kept")
        << QByteArray("Win:1.7976931348623157E+308\r\nLoss:-1.7976931348623157E+308\r\nBal:x\r\n")
        << QList<int>{6, 6, 13, 6} << Money::Amount(0);
    // Near 1E+17 doubles lie 16 apart, so 1E+17 - 12345.75 lands on 99999999999987648, which is
    // 9.99999999999876E+16 to fifteen digits. The exact difference, 99999999999987654.25, would
    // have rounded to ...877E+16. Only the win is beyond cents, hence a single 6 before the 13 of
    // the Bal line.
    QTest::newRow("a win beyond cents against a stake of cents")
        << QByteArray("Win:1E+17\r\nLoss:12345.75\r\nBal:x\r\n") << QList<int>{6, 13}
        << Money::Amount::asRead(QStringLiteral("9.99999999999876E+16"));
}

void TestAmounts::balanceAtTheEdgeWhenRead()
{
    QFETCH(QByteArray, bankroll);
    QFETCH(QList<int>, errors);
    TestRig rig;
    rig.write(QStringLiteral("Tippora.txt"), "[Win/Loss]\r\n" + bankroll);
    rig.box.defaultAnswer = MsgBox::Ignore;
    AppData data;
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    // Comparing the counts first also keeps the index into `shown` within range in the loop below.
    QCOMPARE(rig.box.shown.size(), errors.size());
    // The line break after the number is part of the match, so an expected 1 could not pass for a
    // 13.
    for (qsizetype i = 0; i < errors.size(); ++i)
        QVERIFY2(rig.box.shown[i].text.startsWith(QStringLiteral("An error has occured: %1\r\n").arg(errors[i])),
                 qPrintable(rig.box.shown[i].text));
    QTEST(data.BankrollTotals.Bal, "balance");
    // Cuts the text of the win out of the first line: for "Win:1E+17" the line ends at position 9,
    // so five characters are taken from position 4. This needs Win to be the first line of every
    // row.
    QCOMPARE(data.BankrollTotals.Win, Conversions::StoredTextToAmount(
                                          QString::fromLatin1(bankroll.mid(4, bankroll.indexOf('\r') - 4)), QLocale::c()));
}

// An amount beyond cents is told as the file is read (error 6); whatever the answer, the reading goes
// on, so the rest of the Bankroll is not lost when the file is written back.
void TestAmounts::beyondCentsToldNotLost_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Abort") << int(MsgBox::Abort);
    QTest::newRow("Ignore") << int(MsgBox::Ignore);
}

void TestAmounts::beyondCentsToldNotLost()
{
    QFETCH(int, answer);
    TestRig rig;
    // 92233720368547758.08 is 9223372036854775808 cents, one more than a signed 64-bit number
    // holds. The lines after it are ordinary, so they show whether the reading went on.
    rig.write(QStringLiteral("Tippora.txt"),
              "[Win/Loss]\r\nWin:92233720368547758.08\r\nLoss:1.2\r\nBal:-1.2\r\nLarge:3\r\nDate:1/2/2025\r\n");
    // A single answer is enough, because only the Win line may raise a message.
    rig.box.answers = {answer};
    AppData data;
    cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QCOMPARE(rig.box.texts(), QStringList{"An error has occured: 6\r\nOverflow\r\nReadLottoFile"});
    QCOMPARE(data.BankrollTotals.Win, Money::Amount::asRead(QStringLiteral("92233720368547758.08")));
    QCOMPARE(data.BankrollTotals.Loss, Money::Amount(120));
    QCOMPARE(data.BankrollTotals.Large, Money::Amount(300));
    QCOMPARE(data.BankrollTotals.Date, QStringLiteral("1/2/2025"));
    // Writes the same `data` that was just read, as the program would on saving. The amount must
    // come out digit for digit and the lines after it must still be there.
    QVERIFY(cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile());
    const QByteArray written = rig.read(QStringLiteral("Tippora.txt"));
    QVERIFY2(written.contains("\r\nWin:92233720368547758.08\r\nLoss:1.2\r\n"), written.constData());
    QVERIFY2(written.contains("\r\nLarge:3\r\nDate:1/2/2025\r\n"), written.constData());
}

void TestAmounts::writtenAmountsReadBack_data()
{
    QTest::addColumn<QString>("amount"); // as the reader takes it
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("beyondCents"); // reported as it is read back (error 6), and kept
    QTest::newRow("an amount is written as ever") << "1250.5" << QByteArray("Win:1250.5") << false;
    // 1E+16 is 1E+18 cents, still below the limit of about 9.22E+18, so reading it back reports
    // nothing.
    QTest::newRow("1E+16 is written as ever") << "1E+16" << QByteArray("Win:1E+16") << false;
    // Fifteen digits would end at 11051040000000.0 and lose the cent.
    QTest::newRow("sixteen digits keep every cent")
        << "11051040000000.01" << QByteArray("Win:11051040000000.01") << false;
    QTest::newRow("1E+300 is written as ever") << "1E+300" << QByteArray("Win:1E+300") << true;
    // Fifteen digits would round beyond the largest double, which the reader refuses with error 6.
    QTest::newRow("the largest double is written with every digit")
        << Largest << QByteArray("Win:1.7976931348623157E+308") << true;
    QTest::newRow("its negative too") << "-" + Largest << QByteArray("Win:-1.7976931348623157E+308") << true;
}

void TestAmounts::writtenAmountsReadBack()
{
    QFETCH(QString, amount);
    QFETCH(QByteArray, line);
    TestRig rig;
    AppData data;
    data.BankrollTotals.Win = read(amount);
    QVERIFY(cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile());
    // The line breaks on both sides make this a match of the whole line, so extra digits after the
    // expected ones fail it.
    QVERIFY(rig.read(QStringLiteral("Tippora.txt")).contains("\r\n" + line + "\r\n"));
    // A second, empty `AppData` makes sure that the amount compared at the end came from the file
    // and not from memory.
    AppData back;
    rig.box.defaultAnswer = MsgBox::Ignore;
    cTipporaLite(back, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
    QFETCH(bool, beyondCents);
    QCOMPARE(rig.box.texts(), beyondCents ? QStringList{"An error has occured: 6\r\nOverflow\r\nReadLottoFile"}
                                          : QStringList());
    QCOMPARE(back.BankrollTotals.Win, data.BankrollTotals.Win);
}

void TestAmounts::bookingBeyondCentsIsRefused_data()
{
    QTest::addColumn<QString>("win"); // as the data file holds it
    QTest::addColumn<qint64>("wonCents");
    QTest::addColumn<bool>("booked"); // what the player is told: booked, or that nothing was
    const qint64 max = std::numeric_limits<qint64>::max();
    // The cost is 0 in every row, so the win alone decides. Here 0 plus the largest 64-bit number
    // is exactly the limit, and in the next row 0.01 already there takes the sum one cent past it.
    QTest::newRow("a win that reaches the largest balance is booked") << "0" << max << true;
    QTest::newRow("a win a cent beyond it is refused, the Bankroll as it was") << "0.01" << max << false;
    // 1E+17 is 1E+19 cents, so the total is already out of range before the win of 1.00 is added.
    // In the row below, half a cent cannot be told in whole cents at all.
    QTest::newRow("a Bankroll beyond 64-bit cents takes no booking") << "1E+17" << qint64(100) << false;
    QTest::newRow("a Bankroll finer than a cent takes no booking") << "0.005" << qint64(100) << false;
}

void TestAmounts::bookingBeyondCentsIsRefused()
{
    QFETCH(QString, win);
    QFETCH(qint64, wonCents);
    QFETCH(bool, booked);
    QTemporaryDir folder;
    DrawStore draws(folder.path());
    QVERIFY(draws.open());
    BookingStore bookings(draws);
    // Balance and win start equal because the loss is zero, which keeps the balance at win minus
    // loss.
    BankrollRecord totals{.Bal = read(win), .Win = read(win), .Loss = {}, .Large = {}, .Date = {}};
    const BankrollRecord before = totals;
    const auto result = bookings.book(QDate(2026, 3, 14), QStringLiteral("1 2 3 4 5 6"), 4, 0, wonCents,
                                      QDateTime(QDate(2026, 3, 14), QTime(20, 0)), totals);
    QCOMPARE(result == BookingStore::Result::Booked, booked);
    QCOMPARE(bookings.bookings()->size(), booked ? 1 : 0);
    // A refusal has to be complete: no booking in the database (checked above), every total as
    // before, and a reason to show the player.
    if (!booked) {
        QCOMPARE(totals, before);
        QVERIFY(!bookings.lastError().isEmpty());
    } else {
        QCOMPARE(totals.Win, Money::Amount(wonCents));
    }
}

QTEST_GUILESS_MAIN(TestAmounts)
#include "tst_Amounts.moc"
