// SPDX-License-Identifier: MIT
#include "data/Conversions.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

// Date recognition, apart from the number conversions.
namespace Conversions {

namespace {
// Splits a text into digit runs and words, matches the words against the locale's month and
// weekday names, and gives the digit runs the roles of day, month and year in the order a short
// date pattern sets. IsDate drives this: dateWords supplies the case-folded vocabulary, fieldOrder
// reduces the pattern to three letters, and yearOf widens short years. QDate then checks the
// assembled day, so 31 February fails although its form is right. The vocabulary is built anew on
// each call from the locale given.
struct DateWords
{
    QList<QStringList> months; // index 0 for January
    QList<QStringList> weekdays;
    QStringList fillers; // words the locale's own date forms carry ("de", "г")
};

// Both sides of a comparison go through here: the locale's "Jan." and a typed "JAN" both become
// "jan".
QString folded(QString word)
{
    word.remove(QLatin1Char('.'));
    return word.toCaseFolded();
}

// The letter runs of the quoted text and of the non-ASCII letters that a Qt pattern holds as text.
void addFillers(const QString& pattern, QStringList& fillers)
{
    bool quoted = false;
    QString word;
    // The blank added at the end closes a word that runs up to the pattern's last character.
    for (const QChar c : pattern + QLatin1Char(' ')) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (c.isLetter() && (quoted || c.unicode() >= 128)) {
            // Unquoted ASCII letters do not get here, since in a Qt pattern they stand for fields
            // such as d or M.
            word += c;
            continue;
        }
        if (!word.isEmpty())
            fillers << folded(word);
        word.clear();
    }
}

DateWords dateWords(const QLocale& locale)
{
    DateWords words;
    for (int m = 1; m <= 12; ++m) {
        // Some languages inflect a month's name beside a day, so the standalone and the in-date
        // forms both count, long and short.
        QStringList names;
        for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat})
            names << folded(locale.monthName(m, format)) << folded(locale.standaloneMonthName(m, format));
        words.months << names;
    }
    for (int d = 1; d <= 7; ++d) {
        QStringList names;
        for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat})
            names << folded(locale.dayName(d, format)) << folded(locale.standaloneDayName(d, format));
        words.weekdays << names;
    }
    addFillers(locale.dateFormat(QLocale::ShortFormat), words.fillers);
    addFillers(locale.dateFormat(QLocale::LongFormat), words.fillers);
    return words;
}

// The order of day, month and year in a short date pattern, as "MDY", "DMY" or "YMD".
QString fieldOrder(const QString& pattern)
{
    static constexpr std::pair<char, char> letters[] = {{'d', 'D'}, {'M', 'M'}, {'y', 'Y'}};
    QList<std::pair<qsizetype, QChar>> fields;
    for (const auto& [letter, field] : letters) {
        const qsizetype at = pattern.indexOf(QLatin1Char(letter));
        // A letter the pattern lacks is placed behind its end and so sorts last: "dd.MM" gives
        // DMY, "M/d/yy" gives MDY.
        fields.append({at < 0 ? pattern.size() : at, QLatin1Char(field)});
    }
    std::sort(fields.begin(), fields.end());
    QString order;
    for (const auto& field : fields)
        order += field.second;
    return order;
}

struct Number
{
    int value;
    qsizetype length;
};

// Two-digit years fall into 1930 to 2029.
int yearOf(const Number& n)
{
    if (n.length <= 2)
        return n.value < 30 ? 2000 + n.value : 1900 + n.value;
    // A three-digit year becomes -1, which IsDate's last check refuses.
    return n.length == 4 ? n.value : -1;
}
} // namespace

bool IsDate(const QString& text, const QLocale& locale, const QString& shortDate, int currentYear)
{
    const QString pattern = shortDate.isEmpty() ? locale.dateFormat(QLocale::ShortFormat) : shortDate;
    const QString s = text.trimmed();
    if (s.isEmpty())
        return false;
    static const QString Separators = QStringLiteral("/-.,");
    static const QRegularExpression fieldLetters(QStringLiteral("[dMy]"));
    // What is left of the pattern without its field letters, such as the dots and blanks of "d. M.
    // yyyy", is accepted between fields too.
    const QString ownSeparator = QString(pattern).remove(fieldLetters);
    const DateWords words = dateWords(locale);
    QList<Number> numbers;
    int month = 0;
    int weekdays = 0;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c.isDigit()) {
            Number n{0, 0};
            for (; i < s.size() && s[i].isDigit(); ++i, ++n.length)
                n.value = n.value * 10 + s[i].digitValue();
            if (n.length > 4)
                return false;
            numbers << n;
        } else if (c.isLetter()) {
            qsizetype end = i;
            // Combining marks belong to the word, else a name written with them would break in
            // two.
            while (end < s.size() && (s[end].isLetter() || s[end].isMark()))
                ++end;
            const QString word = folded(s.mid(i, end - i));
            i = end;
            int found = 0;
            for (int m = 0; m < 12 && !found; ++m)
                found = words.months[m].contains(word) ? m + 1 : 0;
            if (found) {
                if (month)
                    return false;
                // Kept as 1 to 12; 0 means no month name was seen, and a second name is refused
                // above.
                month = found;
            } else if (std::any_of(words.weekdays.begin(), words.weekdays.end(),
                                   [&](const QStringList& names) { return names.contains(word); })) {
                if (++weekdays > 1)
                    return false;
            } else if (!words.fillers.contains(word)) {
                return false;
            }
        } else if (c.isSpace() || Separators.contains(c) || ownSeparator.contains(c)) {
            ++i;
        } else {
            return false;
        }
    }
    const QString order = fieldOrder(pattern);
    int day = 0;
    int year = 0;
    if (month) {
        // A month name with a day, a year or both.
        if (numbers.size() == 1) {
            // Three or more digits can only be a year: "March 2026" is tested as its first day,
            // "14 March" in currentYear.
            const bool isYear = numbers[0].length >= 3;
            day = isYear ? 1 : numbers[0].value;
            year = isYear ? yearOf(numbers[0]) : currentYear;
        } else if (numbers.size() == 2) {
            // "2026 March 14" starts with the year by its length; "26 March 14" does so only under
            // a pattern that begins with the year, else it is 26 March 2014.
            const bool yearFirst =
                numbers[0].length >= 3 || (numbers[1].length <= 2 && order.startsWith(QLatin1Char('Y')));
            day = numbers[yearFirst ? 1 : 0].value;
            year = yearOf(numbers[yearFirst ? 0 : 1]);
        } else {
            return false;
        }
    } else if (numbers.size() == 3) {
        const QString fields = numbers[0].length >= 3 ? QStringLiteral("YMD") : order;
        for (int k = 0; k < 3; ++k) {
            const Number& n = numbers[k];
            if (fields[k] == QLatin1Char('Y'))
                year = yearOf(n);
            else if (n.length > 2)
                return false;
            else if (fields[k] == QLatin1Char('M'))
                month = n.value;
            else
                day = n.value;
        }
    } else if (numbers.size() == 2) {
        // Day and month in the locale's order: the current year.
        if (numbers[0].length > 2 || numbers[1].length > 2)
            return false;
        // "3/14" is 14 March under MDY, but under DMY it asks for month 14 and fails below.
        const bool dayFirst = order.indexOf(QLatin1Char('D')) < order.indexOf(QLatin1Char('M'));
        day = numbers[dayFirst ? 0 : 1].value;
        month = numbers[dayFirst ? 1 : 0].value;
        year = currentYear;
    } else {
        return false;
    }
    // The current year matters here: "29.2." is a date only when currentYear is a leap year.
    return year > 0 && QDate(year, month, day).isValid();
}

} // namespace Conversions
