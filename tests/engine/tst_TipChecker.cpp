// SPDX-License-Identifier: MIT
#include "engine/CheckLine.h"
#include "engine/CheckMoney.h"
#include "engine/DrawCheck.h"
#include "engine/TipChecker.h"

#include <QtTest>

#include <algorithm>

#include <functional>

namespace {
// The single class a row of six won, as "I" to "IX", or "none".
QString wonClass(const TipCheck& check)
{
    QString name = QStringLiteral("none");
    for (std::size_t c = 0; c < check.classes.size(); ++c) {
        // The first class with a count of 1 gives the name. A second class, or any count other
        // than 0 and 1, returns "broken", since one row of six wins at most one class.
        if (check.classes[c] == 1 && name == QStringLiteral("none"))
            name = PrizeClasses::roman(static_cast<int>(c) + 1);
        else if (check.classes[c] != 0)
            return QStringLiteral("broken");
    }
    return name;
}

// Every row of six of the tip, listed one by one; the hits counted by looking each number up.
ClassCounts expanded(const QList<int>& tip, const QList<int>& drawn, bool superzahl)
{
    std::array<bool, 50> isDrawn{};
    for (int n : drawn)
        isDrawn[static_cast<std::size_t>(n)] = true;
    ClassCounts counts{};
    // The lambda calls itself and therefore needs a std::function to refer to. It walks the tip in
    // order, so each row turns up once; this slow count takes nothing from the library but
    // classFor.
    std::function<void(qsizetype, int, int)> choose = [&](qsizetype from, int chosen, int hits) {
        if (chosen == 6) {
            const int prizeClass = PrizeClasses::classFor(hits, superzahl);
            if (prizeClass != 0)
                ++counts[static_cast<std::size_t>(prizeClass - 1)];
            return;
        }
        // Stops where too few numbers are left to fill the row: with 7 numbers and none chosen,
        // only i = 0 and 1 are tried.
        for (qsizetype i = from; i <= tip.size() - (6 - chosen); ++i)
            choose(i + 1, chosen + 1, hits + (isDrawn[static_cast<std::size_t>(tip[i])] ? 1 : 0));
    };
    choose(0, 0, 0);
    return counts;
}

// A braced list cannot stand on the right of <<, so the data rows need this function to make a
// QList<int> from it.
QList<int> list(std::initializer_list<int> numbers)
{
    return QList<int>(numbers);
}
} // namespace

namespace QTest {
// QCOMPARE finds this in namespace QTest and prints the counts when a comparison fails, such as "1
// 0 6 0 0 0 1 1 0". It must stand before the first such comparison, and qstrdup is needed because
// Qt Test frees the text with delete[].
template <> char* toString(const ClassCounts& counts)
{
    QStringList parts;
    for (qint64 c : counts)
        parts << QString::number(c);
    return qstrdup(parts.join(QLatin1Char(' ')).toLatin1().constData());
}
} // namespace QTest

// Checks the counting of prize rows from a single row up to several draws. TipChecker turns hits
// and the Superzahl match into counts per class, CheckMoney prices them, CheckLine prints them,
// and DrawCheck covers several tips and draws. System tip counts are held against the brute-force
// listing in expanded(), amounts and text against fixed expected values. Classes are numbered 1 to
// 9 in the text, but their array slots run from 0 to 8.
class TestTipChecker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void classOfARowOfSix_data();
    void classOfARowOfSix();
    void systemTipAgainstExpansion_data();
    void systemTipAgainstExpansion();
    void rowsOfASystemTip_data();
    void rowsOfASystemTip();
    void parseTip_data();
    void parseTip();
    void money_data();
    void money();
    void plainAmounts_data();
    void plainAmounts();
    void commandLineLine_data();
    void commandLineLine();
    void periodTotals();
    void drawWithoutSuperzahl_data();
    void drawWithoutSuperzahl();
};

void TestTipChecker::classOfARowOfSix_data()
{
    QTest::addColumn<QList<int>>("tip");
    QTest::addColumn<QList<int>>("draw");
    QTest::addColumn<int>("ticketSuperzahl");
    QTest::addColumn<int>("drawSuperzahl");
    QTest::addColumn<int>("hits");
    QTest::addColumn<QString>("prizeClass");

    // All rows but the last share this draw. With three or more hits the Superzahl decides between
    // an odd class and the even one after it; with two hits it decides between IX and nothing.
    const QList<int> draw = list({4, 11, 19, 27, 38, 45});
    QTest::newRow("six and the Superzahl is I")
        << list({45, 4, 38, 11, 27, 19}) << draw << 7 << 7 << 6 << "I";
    QTest::newRow("six without the Superzahl is II")
        << list({4, 11, 19, 27, 38, 45}) << draw << 7 << 8 << 6 << "II";
    QTest::newRow("five and the Superzahl is III")
        << list({4, 11, 19, 27, 38, 1}) << draw << 0 << 0 << 5 << "III";
    QTest::newRow("five without is IV") << list({4, 11, 19, 27, 38, 1}) << draw << 0 << 9 << 5 << "IV";
    QTest::newRow("four and the Superzahl is V") << list({4, 11, 19, 27, 2, 1}) << draw << 3 << 3 << 4 << "V";
    QTest::newRow("four without is VI") << list({4, 11, 19, 27, 2, 1}) << draw << 3 << 4 << 4 << "VI";
    QTest::newRow("three and the Superzahl is VII")
        << list({4, 11, 19, 3, 2, 1}) << draw << 5 << 5 << 3 << "VII";
    QTest::newRow("three without is VIII") << list({4, 11, 19, 3, 2, 1}) << draw << 5 << 6 << 3 << "VIII";
    QTest::newRow("two and the Superzahl is IX") << list({4, 11, 5, 3, 2, 1}) << draw << 9 << 9 << 2 << "IX";
    QTest::newRow("two without the Superzahl is none")
        << list({4, 11, 5, 3, 2, 1}) << draw << 9 << 0 << 2 << "none";
    QTest::newRow("one and the Superzahl is none")
        << list({4, 12, 5, 3, 2, 1}) << draw << 1 << 1 << 1 << "none";
    QTest::newRow("nothing and the Superzahl is none")
        << list({6, 12, 5, 3, 2, 1}) << draw << 1 << 1 << 0 << "none";
    QTest::newRow("nothing at all is none") << list({6, 12, 5, 3, 2, 1}) << draw << 1 << 2 << 0 << "none";
    // The near misses: a class away in hits or Superzahl each.
    QTest::newRow("five and the Superzahl is not II")
        << list({4, 11, 19, 27, 38, 49}) << draw << 2 << 2 << 5 << "III";
    // 0 is a Superzahl like any other, so two zeros are a match and not two missing values.
    QTest::newRow("Superzahl zero matches zero")
        << list({4, 11, 19, 27, 38, 45}) << draw << 0 << 0 << 6 << "I";
    // 1 and 49 are the ends of the range a NumberSet has to hold. Five numbers agree, 47 and 46 do
    // not, and 4 against 5 leaves class IV.
    QTest::newRow("highest and lowest numbers")
        << list({1, 49, 2, 48, 3, 47}) << list({1, 49, 2, 48, 3, 46}) << 4 << 5 << 5 << "IV";
}

void TestTipChecker::classOfARowOfSix()
{
    QFETCH(QList<int>, tip);
    QFETCH(QList<int>, draw);
    QFETCH(int, ticketSuperzahl);
    QFETCH(int, drawSuperzahl);
    QFETCH(int, hits);
    QFETCH(QString, prizeClass);

    const TipCheck check =
        TipChecker::check(TipChecker::setOf(tip), TipChecker::setOf(draw), ticketSuperzahl == drawSuperzahl);
    QCOMPARE(check.rows, qint64(1));
    QCOMPARE(check.hits, hits);
    QCOMPARE(check.superzahl, ticketSuperzahl == drawSuperzahl);
    QCOMPARE(wonClass(check), prizeClass);
    QCOMPARE(TipChecker::count(check.hitNumbers), hits);
    QCOMPARE(check.hitNumbers & ~TipChecker::setOf(draw), NumberSet{0});
}

void TestTipChecker::systemTipAgainstExpansion_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("superzahl");
    for (int n : {6, 7, 8, 9, 10, 11, 12, 13, 22, 26})
        for (int k = 0; k <= 6; ++k)
            for (bool superzahl : {false, true})
                QTest::addRow("n=%d k=%d sz=%s", n, k, superzahl ? "yes" : "no") << n << k << superzahl;
}

void TestTipChecker::systemTipAgainstExpansion()
{
    QFETCH(int, n);
    QFETCH(int, k);
    QFETCH(bool, superzahl);

    // The tip spread over the keypad; the draw takes k of its numbers and 6 - k from outside it.
    QList<int> tip;
    // Integer steps from 1 to 49: n = 7 gives 1, 9, 17, 25, 33, 41, 49. Even at n = 26 the step is
    // more than 1, so no number repeats.
    for (int i = 0; i < n; ++i)
        tip << 1 + (i * 48) / (n - 1);
    QList<int> drawn;
    // The stride n / 6 keeps the index inside the tip, at most 5 * (26 / 6) = 20 for 26 numbers.
    for (int i = 0; i < k; ++i)
        drawn << tip[i * (n / 6)];
    // Fills up to six from the lowest numbers not in the tip, so they can add no hit. For n = 7
    // and k = 2 the draw is 1, 9, 2, 3, 4, 5.
    for (int candidate = 1; drawn.size() < 6; ++candidate)
        if (!tip.contains(candidate))
            drawn << candidate;
    QCOMPARE(TipChecker::whyNoTip(tip), QString());
    QCOMPARE(TipChecker::count(TipChecker::setOf(drawn)), 6);
    QCOMPARE(TipChecker::count(TipChecker::setOf(drawn) & TipChecker::setOf(tip)), k);

    const TipCheck check = TipChecker::check(TipChecker::setOf(tip), TipChecker::setOf(drawn), superzahl);
    QCOMPARE(check.hits, k);
    QCOMPARE(check.rows, TipChecker::binomial(n, 6));
    QCOMPARE(check.classes, expanded(tip, drawn, superzahl));

    // Made ready once for a long check, the tip checks the same, and says whether it won a class.
    const PreparedTip prepared(TipChecker::setOf(tip));
    QCOMPARE(prepared.rows(), check.rows);
    bool won = false;
    // Here the two Superzahl values are passed as numbers instead of a finished match: 4 and 4
    // agree, 5 and 4 do not. Both are present, so superzahlDrawn holds in either case.
    const TipCheck same = prepared.check(TipChecker::setOf(drawn), superzahl ? 4 : 5, 4, won);
    QCOMPARE(same.hits, check.hits);
    QCOMPARE(same.hitNumbers, check.hitNumbers);
    QCOMPARE(same.superzahl, superzahl);
    QVERIFY(same.superzahlDrawn);
    QCOMPARE(same.rows, check.rows);
    QCOMPARE(same.classes, check.classes);
    QCOMPARE(won, std::any_of(check.classes.begin(), check.classes.end(), [](qint64 c) { return c != 0; }));
}

void TestTipChecker::rowsOfASystemTip_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<qint64>("rows");
    QTest::newRow("normal tip") << 6 << qint64(1);
    QTest::newRow("7 From 49") << 7 << qint64(7);
    QTest::newRow("10 From 49") << 10 << qint64(210);
    QTest::newRow("13 From 49") << 13 << qint64(1716);
    QTest::newRow("22 From 49") << 22 << qint64(74613);
    QTest::newRow("26 From 49") << 26 << qint64(230230);
}

void TestTipChecker::rowsOfASystemTip()
{
    QFETCH(int, n);
    QFETCH(qint64, rows);
    QCOMPARE(TipChecker::binomial(n, 6), rows);
    // A system tip with all six drawn holds the jackpot row once.
    const ClassCounts counts = TipChecker::systemClasses(n, 6, true);
    QCOMPARE(counts[0], qint64(1));
    // Class III takes five of the six drawn numbers and one of the n - 6 others: 6 * 20 = 120 rows
    // for 26 numbers, and 0 for a normal tip.
    QCOMPARE(counts[2], qint64(6) * (n - 6));
}

void TestTipChecker::parseTip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("why");
    QTest::newRow("six blank-separated") << "3 7 19 22 31 40" << list({3, 7, 19, 22, 31, 40}) << "";
    QTest::newRow("commas and semicolons") << "3,7;19 , 22;31,40" << list({3, 7, 19, 22, 31, 40}) << "";
    QTest::newRow("twenty-six") << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26"
                                << list({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                         14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
                                << "";
    QTest::newRow("five are too few")
        << "1 2 3 4 5" << list({1, 2, 3, 4, 5}) << "A tip has 6 to 26 different numbers; this one has 5.";
    QTest::newRow("twenty-seven are too many")
        << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27"
        << list({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
        << "A tip has 6 to 26 different numbers; this one has 27.";
    // The numbers read are handed back even when the tip is refused, here with the repeated 3
    // among them.
    QTest::newRow("a repeat") << "1 2 3 4 5 3" << list({1, 2, 3, 4, 5, 3}) << "3 is given twice.";
    QTest::newRow("fifty") << "1 2 3 4 5 50" << list({1, 2, 3, 4, 5, 50})
                           << "50 is not a number from 1 to 49.";
    QTest::newRow("zero") << "0 2 3 4 5 6" << list({0, 2, 3, 4, 5, 6}) << "0 is not a number from 1 to 49.";
    // Reading stops at the first word that is no number: 1 and 2 are kept, while 4, 5 and 6 never
    // arrive.
    QTest::newRow("a letter") << "1 2 x 4 5 6" << list({1, 2}) << "\"x\" is not a number.";
    QTest::newRow("empty") << "" << QList<int>{} << "A tip has 6 to 26 different numbers; this one has 0.";
}

void TestTipChecker::parseTip()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, why);
    QList<int> parsed;
    QString reason;
    QCOMPARE(TipChecker::parseTip(text, parsed, reason), why.isEmpty());
    QCOMPARE(reason, why);
    QCOMPARE(parsed, numbers);
}

void TestTipChecker::money_data()
{
    QTest::addColumn<QList<int>>("tip");
    QTest::addColumn<bool>("superzahl");
    QTest::addColumn<QList<qint64>>("quotes"); // in cents; negative: no quote for that class
    QTest::addColumn<qint64>("cost");
    QTest::addColumn<qint64>("win");
    QTest::addColumn<QList<int>>("unpriced");

    const QList<qint64> all{800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
    const QList<qint64> none{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("a normal tip with three right")
        << list({1, 2, 3, 10, 11, 12}) << false << all << qint64(120) << qint64(1100) << QList<int>{};
    QTest::newRow("a normal tip that won nothing")
        << list({10, 11, 12, 13, 14, 15}) << true << all << qint64(120) << qint64(0) << QList<int>{};
    // Seven numbers, three drawn: 4 rows of three (VII with the Superzahl), 3 rows of two (IX).
    QTest::newRow("7 From 49 with the Superzahl")
        << list({1, 2, 3, 10, 11, 12, 13}) << true << all << qint64(840) << qint64(4 * 2190 + 3 * 500)
        << QList<int>{};
    // The three rows of two hits stay won, but without a quote they add nothing to the win, and
    // class 9 is flagged so that the sum can be seen to be incomplete.
    QTest::newRow("a class without a quote is won but unpriced")
        << list({1, 2, 3, 10, 11, 12, 13}) << true
        << QList<qint64>{800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1100, -1} << qint64(840)
        << qint64(4 * 2190) << QList<int>{9};
    // Only a class that was won is flagged: four hits make this VI, and the other eight missing
    // quotes do not matter.
    QTest::newRow("a draw without quotes")
        << list({1, 2, 3, 4, 10, 11}) << false << none << qint64(120) << qint64(0) << QList<int>{6};
    // The rows are 1 of II, 6 * 20 of IV, 15 * 190 of VI and 20 * 1140 of VIII. The quote of VI is
    // 45.30, so its 30 cents are added in a term of their own outside the factor 100.
    QTest::newRow("26 From 49, all six drawn")
        << list({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26})
        << false << all << qint64(230230 * 120)
        << qint64(100) * (500000 * 1 + 4000 * 6 * 20 + 45 * 15 * 190 + 11 * 20 * 1140) + qint64(30) * 15 * 190
        << QList<int>{};
}

void TestTipChecker::money()
{
    QFETCH(QList<int>, tip);
    QFETCH(bool, superzahl);
    QFETCH(QList<qint64>, quotes);
    QFETCH(qint64, cost);
    QFETCH(qint64, win);
    QFETCH(QList<int>, unpriced);

    // Starts with no quote in any class; a negative table entry leaves it that way, which is not
    // the same as a quote of 0.
    ClassQuotes classQuotes{};
    for (int c = 0; c < PrizeClasses::Count; ++c)
        if (quotes[c] >= 0)
            classQuotes[static_cast<std::size_t>(c)] = quotes[c];
    const TipCheck check =
        TipChecker::check(TipChecker::setOf(tip), TipChecker::setOf({1, 2, 3, 4, 5, 6}), superzahl);
    const TipMoney money = CheckMoney::price(check, CheckMoney::DefaultStake, classQuotes);
    QCOMPARE(money.costCents, cost);
    QCOMPARE(money.winCents, win);
    QList<int> flagged;
    for (int c = 0; c < PrizeClasses::Count; ++c)
        if (money.unpriced[static_cast<std::size_t>(c)])
            flagged << c + 1;
    QCOMPARE(flagged, unpriced);
    QCOMPARE(money.anyUnpriced(), !unpriced.isEmpty());
}

void TestTipChecker::plainAmounts_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0.00";
    QTest::newRow("one stake") << qint64(120) << "1.20";
    QTest::newRow("below one") << qint64(5) << "0.05";
    QTest::newRow("no grouping") << qint64(27627600) << "276276.00";
    // -40 / 100 is 0 in integer division, so the sign would be lost if it came from the whole
    // part.
    QTest::newRow("negative below one") << qint64(-40) << "-0.40";
    QTest::newRow("negative") << qint64(-123456) << "-1234.56";
}

void TestTipChecker::plainAmounts()
{
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(CheckMoney::plain(cents), text);
}

void TestTipChecker::commandLineLine_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QList<int>>("tip");
    QTest::addColumn<bool>("superzahl");
    QTest::addColumn<QString>("line");
    QTest::newRow("a favorite with nothing") << "favorite 2" << list({40, 31, 22, 19, 7, 8}) << false
                                             << "2026-03-14\tfavorite 2\t7 8 19 22 31 40\thits=0 sz=no\t-";
    QTest::newRow("a favorite with class IX")
        << "favorite 10" << list({1, 2, 31, 22, 19, 7}) << true
        << "2026-03-14\tfavorite 10\t1 2 7 19 22 31\thits=2 sz=yes\tIX=1";
    // Eight numbers with five hits: 3 rows keep all five, 5 * 3 = 15 keep four and 10 keep three,
    // which makes 28, all rows of the tip. Classes with no rows are left out.
    QTest::newRow("a system tip in class order")
        << "tip 1" << list({1, 2, 3, 4, 5, 10, 11, 12}) << false
        << "2026-03-14\ttip 1\t1 2 3 4 5 10 11 12\thits=5 sz=no\tIV=3 VI=15 VIII=10";
}

void TestTipChecker::commandLineLine()
{
    QFETCH(QString, label);
    QFETCH(QList<int>, tip);
    QFETCH(bool, superzahl);
    QFETCH(QString, line);
    const NumberSet numbers = TipChecker::setOf(tip);
    const TipCheck check = TipChecker::check(numbers, TipChecker::setOf({1, 2, 3, 4, 5, 6}), superzahl);
    QCOMPARE(CheckLine::format(QDate(2026, 3, 14), label, numbers, check), line);
}

void TestTipChecker::periodTotals()
{
    const ClassQuotes priced{std::nullopt, 50000000, 1000000, 400000, 19000, 4500, 2000, 1100, 500};
    DrawCheck run({{QStringLiteral("favorite 1"), TipChecker::setOf({1, 2, 3, 10, 11, 12})},
                   {QStringLiteral("tip 1"), TipChecker::setOf({1, 2, 3, 4, 5, 6, 7})}},
                  4, CheckMoney::DefaultStake);
    run.add({.date = QDate(2026, 1, 3),
             .numbers = TipChecker::setOf({1, 2, 3, 4, 5, 6}),
             .superzahl = 4,
             .quotes = priced});
    // This time 5 does not match 4 and there are no quotes: the favorite's 10, 11, 12 win VIII
    // unpriced, the other tip has no hit.
    run.add({.date = QDate(2026, 1, 7),
             .numbers = TipChecker::setOf({10, 11, 12, 30, 40, 49}),
             .superzahl = 5,
             .quotes = {}});

    QCOMPARE(run.entries().size(), 4);
    // 7 From 49 with all six and the Superzahl: class I once (no quote), III six times.
    const CheckTotals& totals = run.totals();
    QCOMPARE(totals.classes(), (ClassCounts{1, 0, 6, 0, 0, 0, 1, 1, 0}));
    // One row and seven rows at 120 cents, twice, make 1920 cents. The cost counts for both draws,
    // whether or not quotes are known.
    QCOMPARE(totals.costCents(), qint64(2 * (120 + 840)));
    QCOMPARE(totals.winCents(), qint64(2000 + 6 * 1000000));
    QCOMPARE(totals.netCents(), totals.winCents() - totals.costCents());
    QVERIFY(totals.unpriced()[0]); // class I without a quote
    QVERIFY(totals.unpriced()[7]); // the second draw has no quotes at all
    QVERIFY(!totals.unpriced()[2]);
    // Lines come draw by draw, with the tips in the order given, and the total last. The total
    // line does not mention the classes without a quote.
    QCOMPARE(run.lines(), (QStringList{
                              "2026-01-03\tfavorite 1\t1 2 3 10 11 12\thits=3 sz=yes\tVII=1",
                              "2026-01-03\ttip 1\t1 2 3 4 5 6 7\thits=6 sz=yes\tI=1 III=6",
                              "2026-01-07\tfavorite 1\t1 2 3 10 11 12\thits=3 sz=no\tVIII=1",
                              "2026-01-07\ttip 1\t1 2 3 4 5 6 7\thits=0 sz=no\t-",
                              "total cost=19.20 win=60020.00",
                          }));
}

void TestTipChecker::drawWithoutSuperzahl_data()
{
    QTest::addColumn<QList<int>>("tip");
    QTest::addColumn<int>("ticketSuperzahl");
    QTest::addColumn<QString>("line");
    // Drawn: 1 2 3 4 5 6, no Superzahl. Only II, IV, VI and VIII can be won, whatever the ticket's is.
    QTest::newRow("six hits are II, not I")
        << list({1, 2, 3, 4, 5, 6}) << 0 << "1988-10-01\ttip 1\t1 2 3 4 5 6\thits=6 sz=none\tII=1";
    QTest::newRow("five hits are IV, not III")
        << list({1, 2, 3, 4, 5, 40}) << 9 << "1988-10-01\ttip 1\t1 2 3 4 5 40\thits=5 sz=none\tIV=1";
    QTest::newRow("four hits are VI, not V")
        << list({1, 2, 3, 4, 39, 40}) << 5 << "1988-10-01\ttip 1\t1 2 3 4 39 40\thits=4 sz=none\tVI=1";
    QTest::newRow("three hits are VIII, not VII")
        << list({1, 2, 3, 38, 39, 40}) << 5 << "1988-10-01\ttip 1\t1 2 3 38 39 40\thits=3 sz=none\tVIII=1";
    QTest::newRow("two hits win nothing, not IX")
        << list({1, 2, 37, 38, 39, 40}) << 5 << "1988-10-01\ttip 1\t1 2 37 38 39 40\thits=2 sz=none\t-";
    QTest::newRow("a system 7 with six hits: II and IV")
        << list({1, 2, 3, 4, 5, 6, 40}) << 3
        << "1988-10-01\ttip 1\t1 2 3 4 5 6 40\thits=6 sz=none\tII=1 IV=6";
    // Of the 210 rows, 15 have four hits (any two of the six others) and 4 * 20 = 80 have three;
    // the 90 with two win nothing without a Superzahl.
    QTest::newRow("a system 10 with four hits: VI and VIII")
        << list({1, 2, 3, 4, 30, 31, 32, 33, 34, 35}) << 3
        << "1988-10-01\ttip 1\t1 2 3 4 30 31 32 33 34 35\thits=4 sz=none\tVI=15 VIII=80";
}

void TestTipChecker::drawWithoutSuperzahl()
{
    QFETCH(QList<int>, tip);
    QFETCH(int, ticketSuperzahl);
    QFETCH(QString, line);
    // Quotes as a draw of then might have them: none for the classes that need the Superzahl.
    const ClassQuotes quotes{std::nullopt, 100000000, std::nullopt, 500000, std::nullopt,
                             6000,         std::nullopt, 450,       std::nullopt};
    DrawCheck run({{QStringLiteral("tip 1"), TipChecker::setOf(tip)}}, ticketSuperzahl,
                  CheckMoney::DefaultStake);
    // No Superzahl is not the same as 0: in the first data row the ticket has 0, and taking the
    // missing one for 0 would turn II into I.
    run.add({.date = QDate(1988, 10, 1),
             .numbers = TipChecker::setOf({1, 2, 3, 4, 5, 6}),
             .superzahl = std::nullopt,
             .quotes = quotes});
    const TipCheck& check = run.entries().front().check;
    // Two flags keep "did not match" (sz=no) apart from "none was drawn" (sz=none); here both are
    // false.
    QVERIFY(!check.superzahl);
    QVERIFY(!check.superzahlDrawn);
    QCOMPARE(check.classes, expanded(tip, {1, 2, 3, 4, 5, 6}, false));
    QCOMPARE(run.lines().front(), line);
    // Every class won has its quote: nothing is left unpriced.
    QVERIFY(!run.totals().anyUnpriced());
}

QTEST_GUILESS_MAIN(TestTipChecker)
#include "tst_TipChecker.moc"
