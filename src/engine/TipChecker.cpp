// SPDX-License-Identifier: MIT
#include "engine/TipChecker.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringList>

#include <bit>

namespace {
// Turns numbers into bit sets and back, says why a list is no tip, and counts how many rows of a
// tip fall in each prize class. Binomials is filled at compile time, so it is ready when the
// constructor of Classes calls systemClasses() at program start. From then on check() and
// PreparedTip only look up the sizes the table covers, and systemClasses() works out the rest.
constexpr int TableSize = TipChecker::HighestNumber + 1;

struct BinomialTable
{
    qint64 values[TableSize][TableSize] = {};
    constexpr BinomialTable()
    {
        // Pascal's triangle: C(7, 6) = C(6, 5) + C(6, 6) = 6 + 1 = 7. For n = 0 the inner loop
        // does not run, so row n - 1 is never read before the table. The largest entry, C(49, 24),
        // is about 6.3e13 and fits in 64 bits.
        for (int n = 0; n < TableSize; ++n) {
            values[n][0] = 1;
            for (int k = 1; k <= n; ++k)
                values[n][k] = values[n - 1][k - 1] + (k < n ? values[n - 1][k] : 0);
        }
    }
};
constexpr BinomialTable Binomials;

// What a tip of n numbers wins with k of them drawn, without and with the Superzahl: the same in every
// draw, so worked out once for every tip size.
struct ClassTable
{
    ClassCounts of[TipChecker::MaxNumbers + 1][TipChecker::MinNumbers + 1][2];
    PreparedTip::SizeClasses bySize[TipChecker::MaxNumbers + 1];
    ClassTable()
    {
        // Sizes below six and k above n get a place too, so a look-up needs no lower bound:
        // binomial() gives 0 there and all their classes stay 0.
        for (int n = 0; n <= TipChecker::MaxNumbers; ++n)
            for (int k = 0; k <= TipChecker::MinNumbers; ++k)
                for (const bool superzahl : {false, true}) {
                    const ClassCounts classes = TipChecker::systemClasses(n, k, superzahl);
                    of[n][k][superzahl ? 1 : 0] = classes;
                    bySize[n].of[k][superzahl ? 1 : 0] = classes;
                    bySize[n].won[k][superzahl ? 1 : 0] =
                        std::any_of(classes.begin(), classes.end(), [](qint64 c) { return c != 0; });
                }
    }
};
const ClassTable Classes;
} // namespace

NumberSet TipChecker::setOf(const QList<int>& numbers)
{
    return setOf(std::span<const int>(numbers.constData(), std::size_t(numbers.size())));
}

// Numbers outside 1 to 49 are skipped and repeated ones fall on the same bit, so the set can hold
// fewer numbers than the list. Use whyNoTip() first where that matters. The 1 is shifted as a
// NumberSet because an int has no bit 49.
NumberSet TipChecker::setOf(std::span<const int> numbers)
{
    NumberSet set = 0;
    for (int n : numbers)
        if (n >= 1 && n <= HighestNumber)
            set |= NumberSet{1} << n;
    return set;
}

QList<int> TipChecker::numbersOf(NumberSet set)
{
    QList<int> numbers;
    for (int n = 1; n <= HighestNumber; ++n)
        if (set & (NumberSet{1} << n))
            numbers << n;
    return numbers;
}

int TipChecker::count(NumberSet set)
{
    return std::popcount(set);
}

QString TipChecker::text(NumberSet set)
{
    QStringList parts;
    for (int n : numbersOf(set))
        parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

// Reports the first bad number in list order and the size last, so "7 7" is refused for the
// repeat, not for being too short. The range test has to come before the shift, which is undefined
// for a negative n or one of 64 and more.
QString TipChecker::whyNoTip(const QList<int>& numbers)
{
    NumberSet seen = 0;
    for (int n : numbers) {
        if (n < 1 || n > HighestNumber)
            return QStringLiteral("%1 is not a number from 1 to 49.").arg(n);
        if (seen & (NumberSet{1} << n))
            return QStringLiteral("%1 is given twice.").arg(n);
        seen |= NumberSet{1} << n;
    }
    if (numbers.size() < MinNumbers || numbers.size() > MaxNumbers)
        return QStringLiteral("A tip has 6 to 26 different numbers; this one has %1.").arg(numbers.size());
    return {};
}

// On false, numbers is not empty: it keeps what was read before the bad word, or the whole list
// when whyNoTip() refuses it. On true, why is empty.
bool TipChecker::parseTip(const QString& text, QList<int>& numbers, QString& why)
{
    static const QRegularExpression Separators(QStringLiteral("[\\s,;]+"));
    numbers.clear();
    for (const QString& part : text.split(Separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = part.toInt(&ok);
        if (!ok) {
            why = QStringLiteral("\"%1\" is not a number.").arg(part);
            return false;
        }
        numbers << n;
    }
    why = whyNoTip(numbers);
    return why.isEmpty();
}

// "3; x;;7" gives 3, -1, 7. The -1 lies outside 1 to 49, so whyNoTip() refuses such a row, while
// setOf() would drop it.
QList<int> TipChecker::rowNumbers(const QString& rowString)
{
    QList<int> numbers;
    for (const QString& cell : rowString.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = cell.trimmed().toInt(&ok);
        numbers << (ok ? n : -1);
    }
    return numbers;
}

// The 0 outside the table is relied on: systemClasses() asks for more hits than k, or more misses
// than n - k, and those terms must vanish.
qint64 TipChecker::binomial(int n, int k)
{
    if (n < 0 || k < 0 || k > n || n >= TableSize)
        return 0;
    return Binomials.values[n][k];
}

// For n = 7 and k = 4 without the Superzahl, j = 3 gives C(4, 3) * C(3, 3) = 4 rows in class VIII
// and j = 4 gives C(4, 4) * C(3, 2) = 3 rows in class VI, together the 7 rows of the tip.
ClassCounts TipChecker::systemClasses(int n, int k, bool superzahl)
{
    ClassCounts classes{};
    for (int j = 2; j <= 6; ++j) {
        const int prizeClass = PrizeClasses::classFor(j, superzahl);
        if (prizeClass != 0)
            classes[static_cast<std::size_t>(prizeClass - 1)] += binomial(k, j) * binomial(n - k, 6 - j);
    }
    return classes;
}

TipCheck TipChecker::check(NumberSet tip, NumberSet drawn, bool superzahl)
{
    TipCheck result;
    const int n = count(tip);
    result.hitNumbers = tip & drawn;
    result.hits = count(result.hitNumbers);
    result.superzahl = superzahl;
    result.rows = binomial(n, 6);
    // A draw holds six numbers, so a tip of the sizes there are never hits more.
    result.classes = n <= MaxNumbers && result.hits <= MinNumbers
                         ? Classes.of[n][result.hits][superzahl ? 1 : 0]
                         : systemClasses(n, result.hits, superzahl);
    return result;
}

TipCheck TipChecker::check(NumberSet tip, NumberSet drawn, std::optional<int> drawSuperzahl,
                           int ticketSuperzahl)
{
    // An empty optional equals no int, so a draw without a Superzahl counts as not matched.
    // superzahlDrawn is set afterwards because the other overload leaves it at true.
    TipCheck result = check(tip, drawn, drawSuperzahl == ticketSuperzahl);
    result.superzahlDrawn = drawSuperzahl.has_value();
    return result;
}

// m_size is declared before m_rows and m_classes and so is set before they use it. With more than
// 26 numbers m_classes is null, and check() works the classes out each time.
PreparedTip::PreparedTip(NumberSet tip)
    : m_tip(tip), m_size(TipChecker::count(tip)), m_rows(TipChecker::binomial(m_size, TipChecker::MinNumbers)),
      m_classes(m_size <= TipChecker::MaxNumbers ? &Classes.bySize[m_size] : nullptr)
{}
