// SPDX-License-Identifier: MIT
#include "engine/CheckMoney.h"
#include "engine/DrawCheck.h"
#include "engine/TipChecker.h"
#include "platform/core/Money.h"
#include "platform/core/RuntimeError.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {
NumberSet setOf(std::initializer_list<int> numbers)
{
    return TipChecker::setOf(QList<int>(numbers));
}

// One draw of 1 2 3 4 5 6 with Superzahl 0 and the same quote in every class.
CheckDraw drawWithQuotes(QDate date, std::optional<qint64> quote)
{
    CheckDraw d{.date = date, .numbers = setOf({1, 2, 3, 4, 5, 6}), .superzahl = 0, .quotes = {}};
    // The same quote in all classes lets the win depend on the number of winning rows alone;
    // nullopt would leave each class unpriced.
    d.quotes.fill(quote);
    return d;
}
} // namespace

// Pins where money arithmetic in whole cents stops: qint64 is the range, and a result beyond it
// must be reported as missing or as overflow, never wrapped. The tests climb from Money (rounding,
// sum, difference, product) through DrawCheck, which sets rows against stake and quote and adds up
// draws, to CheckTotals fed by hand.
class TestCheckMoney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rounding_data();
    void rounding();
    void sumsAtTheEdge_data();
    void sumsAtTheEdge();
    void totalsAtTheEdge_data();
    void totalsAtTheEdge();
    void costAtTheEdge_data();
    void costAtTheEdge();
    void aClassCountThatDoesNotFitIsNoSum();
};

void TestCheckMoney::rounding_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("half a cent rounds up") << 0.005 << true << qint64(1);
    // The double nearest to 1.005 lies just below it, and times 100 gives 100.49999999999999;
    // plain rounding would make that 100 cents, not the 101 expected.
    QTest::newRow("1.005 as a box shows it: 1.01") << 1.005 << true << qint64(101);
    QTest::newRow("2.675 as a box shows it: 2.68") << 2.675 << true << qint64(268);
    QTest::newRow("below half a cent is none") << 0.0049 << true << qint64(0);
    QTest::newRow("a negative half cent away from zero") << -0.005 << true << qint64(-1);
    QTest::newRow("1.5E-07 is no cent") << 1.5e-7 << true << qint64(0);
    QTest::newRow("the largest quote") << 1e9 << true << qint64(100000000000);
    QTest::newRow("1E+16") << 1e16 << true << qint64(1000000000000000000);
    // In cents this is 9.2E+18, just below the qint64 limit of about 9.223E+18; 9.3E+16 in the
    // next row is past it.
    QTest::newRow("9.2E+16 still fits") << 9.2e16 << true << qint64(9200000000000000000);
    QTest::newRow("9.3E+16 does not fit") << 9.3e16 << false << qint64(0);
    QTest::newRow("99999999999999999 does not fit") << 99999999999999999.0 << false << qint64(0);
    QTest::newRow("1E+300 does not fit") << 1e300 << false << qint64(0);
    QTest::newRow("infinity is no amount") << std::numeric_limits<double>::infinity() << false << qint64(0);
    QTest::newRow("NaN is no amount") << std::numeric_limits<double>::quiet_NaN() << false << qint64(0);
}

void TestCheckMoney::rounding()
{
    QFETCH(double, amount);
    QFETCH(bool, fits);
    const std::optional<qint64> cents = Money::cents(amount);
    QCOMPARE(cents.has_value(), fits);
    // Rows that do not fit have no value to compare, so their cents column goes unread.
    if (fits)
        QTEST(*cents, "cents");
}

void TestCheckMoney::sumsAtTheEdge_data()
{
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<bool>("sumFits");
    QTest::addColumn<bool>("differenceFits");
    QTest::addColumn<bool>("productFits");
    const qint64 max = Money::MaxCents;
    const qint64 min = std::numeric_limits<qint64>::min();
    QTest::newRow("the largest plus nothing") << max << qint64(0) << true << true << true;
    QTest::newRow("the largest plus a cent") << max << qint64(1) << false << true << true;
    // The smallest value has no positive counterpart, so its product with -1 is one beyond the
    // largest; subtracting -1 just moves it up by one.
    QTest::newRow("the smallest plus a negative cent") << min << qint64(-1) << false << true << false;
    QTest::newRow("half of the largest twice") << max / 2 << qint64(2) << true << true << true;
    QTest::newRow("half of the largest three times") << max / 2 << qint64(3) << true << true << false;
}

void TestCheckMoney::sumsAtTheEdge()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QTEST(Money::sum(a, b).has_value(), "sumFits");
    QTEST(Money::difference(a, b).has_value(), "differenceFits");
    QTEST(Money::product(a, b).has_value(), "productFits");
    // add is the throwing form of sum: where sum comes back empty, add must raise a RuntimeError.
    if (!Money::sum(a, b)) {
        QVERIFY_THROWS_EXCEPTION(RuntimeError, Money::add(a, b));
    }
}

void TestCheckMoney::totalsAtTheEdge_data()
{
    QTest::addColumn<QList<qint64>>("quotes"); // in cents, one draw each, the quote in every class
    QTest::addColumn<QString>("total");
    const qint64 largest = 100000000000;
    // A system tip of 49 numbers has every row of the draw: 2,111,774 of its 13,983,816 rows win.
    QTest::newRow("one draw at the largest quote adds up")
        << QList<qint64>{largest} << QStringLiteral("total cost=1678057.92 win=2111774000000000.00");
    // 43 times 2,111,774 rows at 1E+11 cents make about 9.08E+18 cents, which fits; the 44th draw
    // brings about 9.29E+18 and passes the limit.
    QTest::newRow("43 draws at the largest quote still add up")
        << QList<qint64>(43, largest) << QStringLiteral("total cost=72156490.56 win=90806282000000000.00");
    QTest::newRow("44 draws at the largest quote: overflow reported, not wrapped")
        << QList<qint64>(44, largest)
        << QStringLiteral("total overflow: the cost or the win is beyond 92233720368547758.07");
    QTest::newRow("a quote of the largest cents: overflow reported, not a negative win")
        << QList<qint64>{Money::MaxCents}
        << QStringLiteral("total overflow: the cost or the win is beyond 92233720368547758.07");
    QTest::newRow("a quote of half the largest cents and one: overflow reported")
        << QList<qint64>{Money::MaxCents / 2 + 1}
        << QStringLiteral("total overflow: the cost or the win is beyond 92233720368547758.07");
}

void TestCheckMoney::totalsAtTheEdge()
{
    QFETCH(QList<qint64>, quotes);
    QList<int> all;
    for (int n = 1; n <= 49; ++n)
        all << n;
    // The ticket's Superzahl 0 matches the one drawWithQuotes sets, so the 1,851,150 rows with two
    // hits win as class IX; without the match the win totals would be far smaller. The stake is 12
    // cents: 13,983,816 rows cost 1678057.92 a draw.
    DrawCheck check({CheckTip{.label = QStringLiteral("tip 1"), .numbers = TipChecker::setOf(all)}}, 0, 12);
    QDate date(2026, 1, 3);
    for (const qint64 quote : quotes) {
        check.add(drawWithQuotes(date, quote));
        date = date.addDays(7);
    }
    QTEST(check.lines().last(), "total");
    // The report line, the overflow flag and the net amount must agree: an overflow shows in all
    // three at once.
    QCOMPARE(check.totals().overflow(), !check.lines().last().startsWith(QLatin1String("total cost")));
    QCOMPARE(check.totals().netCents().has_value(), !check.totals().overflow());
}

void TestCheckMoney::costAtTheEdge_data()
{
    QTest::addColumn<QList<int>>("tip");
    QTest::addColumn<qint64>("stakeCents");
    QTest::addColumn<bool>("overflow");
    // A tip that wins nothing adds its cost alone; one that wins adds its classes too: both stop at the edge.
    const QList<int> none{10, 11, 12, 13, 14, 15};
    const QList<int> three{1, 2, 3, 13, 14, 15};
    for (const auto& [name, tip] : {std::pair{"no hit", none}, std::pair{"three hits", three}}) {
        // MaxCents is odd, so half of it and one, taken twice, is exactly one cent too many; a
        // third taken twice leaves ample room.
        QTest::addRow("%s, half the largest cents twice: overflow", name) << tip << Money::MaxCents / 2 + 1 << true;
        QTest::addRow("%s, a third of the largest cents twice: adds up", name) << tip << Money::MaxCents / 3 << false;
    }
    // The tip has 230,230 rows. At MaxCents / 200000 a row, one draw costs about 1.15 times the
    // largest amount, so rows times stake overflows on its own, before any draws are summed.
    QTest::addRow("a system tip of 26 whose rows cost more than there are cents")
        << QList<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                      14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26}
        << Money::MaxCents / 200000 << true;
}

void TestCheckMoney::costAtTheEdge()
{
    QFETCH(QList<int>, tip);
    QFETCH(qint64, stakeCents);
    DrawCheck check({CheckTip{.label = QStringLiteral("tip 1"), .numbers = TipChecker::setOf(tip)}}, 0, stakeCents);
    check.add(drawWithQuotes(QDate(2026, 1, 3), 500));
    check.add(drawWithQuotes(QDate(2026, 1, 7), 500));
    QTEST(check.totals().overflow(), "overflow");
    // The tips that get here are a single row each, so two draws cost twice the stake.
    if (!check.totals().overflow())
        QCOMPARE(check.totals().costCents(), 2 * stakeCents);
}

// Rows won at no stake: the count, not the money, is what no longer fits.
void TestCheckMoney::aClassCountThatDoesNotFitIsNoSum()
{
    CheckTotals totals;
    TipCheck check;
    check.classes[8] = std::numeric_limits<qint64>::max();
    totals.add(check, TipMoney{});
    QVERIFY(!totals.overflow());
    check.classes[8] = 1;
    totals.add(check, TipMoney{});
    QVERIFY(totals.overflow());
    // The count stays at the last value that fitted instead of wrapping to a negative one, and the
    // net amount is withheld although no money overflowed.
    QCOMPARE(totals.classes()[8], std::numeric_limits<qint64>::max());
    QCOMPARE(totals.netCents(), std::nullopt);
}

QTEST_GUILESS_MAIN(TestCheckMoney)
#include "tst_CheckMoney.moc"
