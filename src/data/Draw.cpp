// SPDX-License-Identifier: MIT
// What makes a draw valid, and its dates of the week.
#include "data/Draw.h"

#include <algorithm>
#include <cstdint>

namespace DrawRules {

// The tests run in a fixed order and the first that fails gives the text, so a draw with several
// faults reports just one of them.
QString fault(const Draw& draw)
{
    if (!draw.date.isValid())
        return QStringLiteral("the date is not a valid date");
    for (const int n : draw.numbers) {
        if (n < LowestNumber || n > HighestNumber)
            return QStringLiteral("number %1 is outside %2 to %3")
                .arg(n)
                .arg(LowestNumber)
                .arg(HighestNumber);
    }
    // The draw is const and its numbers may come in any order, so a copy is sorted: equal numbers
    // then stand side by side, and with several repeats the lowest is named.
    std::array<int, Draw::Numbers> sorted = draw.numbers;
    std::sort(sorted.begin(), sorted.end());
    const auto repeat = std::adjacent_find(sorted.begin(), sorted.end());
    if (repeat != sorted.end())
        return QStringLiteral("number %1 is there twice").arg(*repeat);
    // An absent Superzahl passes here whatever the draw's date.
    if (draw.superzahl && (*draw.superzahl < LowestSuperzahl || *draw.superzahl > HighestSuperzahl))
        return QStringLiteral("Superzahl %1 is outside %2 to %3")
            .arg(*draw.superzahl)
            .arg(LowestSuperzahl)
            .arg(HighestSuperzahl);
    for (int c = 0; c < Draw::Classes; ++c) {
        if (!draw.quotes[c])
            continue;
        if (*draw.quotes[c] < 0)
            return QStringLiteral("the quote of class %1 is not an amount").arg(className(c));
        // The bound itself still passes. A stored quote that is neither an integer nor null is
        // read by DrawColumns as the largest 64-bit value, so it ends here too.
        if (*draw.quotes[c] > MaxQuoteCents)
            return QStringLiteral("the quote of class %1 is above 1,000,000,000.00").arg(className(c));
    }
    return {};
}

// Draw's operator== compares the numbers place by place, so the same six in another order count as
// a different draw until they are sorted.
void sortNumbers(Draw& draw)
{
    std::sort(draw.numbers.begin(), draw.numbers.end());
}

QString superzahlText(const std::optional<int>& superzahl)
{
    // Asks whether there is a value, not what it is: a Superzahl of 0 gives "0", not the dash.
    return superzahl ? QString::number(*superzahl) : QStringLiteral("\u2013");
}

QString className(int index)
{
    static const char* const names[Draw::Classes] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    return index >= 0 && index < Draw::Classes ? QString::fromLatin1(names[index]) : QString();
}

} // namespace DrawRules

namespace DrawDates {
namespace {
// The Gregorian calendar on day numbers (days from 1970-01-01), as QDate counts it for years 1 to
// 9999, without its general calendar code: a check writes and reads a date for every draw.
constexpr qint64 JulianDayOf1970 = 2440588;

// Counts in years that begin on 1 March, which puts the leap day last. For 1970-01-01, shiftedDay
// is 719468, era 4, dayOfEra 135080, yearOfEra 369, dayOfYear 306 and shifted 10, hence day 1,
// month 1, year 369 + 1600 + 1. On false, y, m and d are left as they were.
bool parts(QDate date, int& y, int& m, int& d)
{
    if (!date.isValid())
        return false;
    const qint64 shiftedDay = date.toJulianDay() - JulianDayOf1970 + 719468; // from 0000-03-01
    // Years 1 to 9999 only (0001-01-01 to 9999-12-31), so the arithmetic fits 32 bits unsigned, which
    // divides cheaper.
    if (shiftedDay < 306 || shiftedDay > 3652364)
        return false;
    const auto z = std::uint32_t(shiftedDay);
    const std::uint32_t era = z / 146097;
    const std::uint32_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters on one day only:
    // without it, day 146096 of an era would give year 400 instead of 399.
    const std::uint32_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::uint32_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::uint32_t shifted = (5 * dayOfYear + 2) / 153; // months from March
    d = int(dayOfYear - (153 * shifted + 2) / 5 + 1);
    m = int(shifted < 10 ? shifted + 3 : shifted - 9);
    // January and February end a year counted from March, so they belong to the next calendar
    // year.
    y = int(yearOfEra + era * 400 + (m <= 2 ? 1 : 0));
    return true;
}

// Year 1 to 9999 only (QDate has no year 0); an invalid date for a day the month does not have.
QDate dateOf(int y, int m, int d)
{
    static constexpr int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return {};
    const bool leap = y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
    // Tested before the arithmetic, which would otherwise carry 30 February over into March.
    if (d > Lengths[m - 1] + (m == 2 && leap ? 1 : 0))
        return {};
    const qint64 year = y - (m <= 2 ? 1 : 0);
    const qint64 era = year / 400;
    const qint64 yearOfEra = year - era * 400;
    // The reverse of the month step in parts: 29 February has 11 months before it, so (153 * 11 +
    // 2) / 5 + 28 = 365, the last day of a leap year.
    const qint64 dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return QDate::fromJulianDay(era * 146097 + dayOfEra - 719468 + JulianDayOf1970);
}

// Needs a value from 0 to 99 and writes no terminator.
void twoDigits(int value, char* out)
{
    out[0] = char('0' + value / 10);
    out[1] = char('0' + value % 10);
}

// Gives -1 at the first character that is not an ASCII digit, a sign or blank included. The caller
// must have checked the length.
int digitsAt(QStringView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}
} // namespace

// out is touched only once parts has succeeded. The year goes out as two pairs, so 33 becomes
// "0033".
bool writeIso(QDate date, char* out)
{
    int y = 0;
    int m = 0;
    int d = 0;
    if (!parts(date, y, m, d))
        return false;
    twoDigits(y / 100, out);
    twoDigits(y % 100, out + 2);
    out[4] = '-';
    twoDigits(m, out + 5);
    out[7] = '-';
    twoDigits(d, out + 8);
    return true;
}

bool writeDotted(QDate date, char* out)
{
    int y = 0;
    int m = 0;
    int d = 0;
    if (!parts(date, y, m, d))
        return false;
    twoDigits(d, out);
    out[2] = '.';
    twoDigits(m, out + 3);
    out[5] = '.';
    twoDigits(y / 100, out + 6);
    twoDigits(y % 100, out + 8);
    return true;
}

QString iso(QDate date)
{
    char text[10];
    if (!writeIso(date, text))
        return date.toString(Qt::ISODate);
    return QString::fromLatin1(text, 10);
}

QDate fromIso(QStringView text)
{
    // With this shape and all digits, dateOf has the last word: "2025-02-30" is invalid at once.
    // Other texts go to QDate's own parser.
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const int y = digitsAt(text, 0, 4);
        const int m = digitsAt(text, 5, 2);
        const int d = digitsAt(text, 8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return dateOf(y, m, d);
    }
    return QDate::fromString(text.toString(), Qt::ISODate);
}

QDate fromDotted(QStringView text)
{
    // The size is tested first, so the indexes after it stay inside the text.
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.')
        return {};
    const int y = digitsAt(text, 6, 4);
    const int m = digitsAt(text, 3, 2);
    const int d = digitsAt(text, 0, 2);
    return y >= 0 && m >= 0 && d >= 0 ? dateOf(y, m, d) : QDate();
}

} // namespace DrawDates
