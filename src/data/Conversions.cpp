#include "data/Conversions.h"

#include "platform/RuntimeError.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Conversions {

QString DoubleToText(double value, const QLocale& locale)
{
    if (value == 0)
        return QStringLiteral("0");
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    QString text = QString::fromLatin1(buffer);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

namespace {
// Fold the three blanks a locale may group with (blank, no-break space, narrow no-break space).
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The length of the grouping separator at i, or 0. A locale that groups with a blank takes any of
// the three, since only one of them can be typed on most keyboards.
qsizetype groupAt(const QString& s, qsizetype i, const QString& group)
{
    if (group.isEmpty() || i >= s.size())
        return 0;
    if (group.size() == 1 && isBlank(group[0]))
        return isBlank(s[i]) ? 1 : 0;
    return s.mid(i, group.size()) == group ? group.size() : 0;
}

bool parse(const QString& input, const QString& decimal, const QString& group, double* result)
{
    const QString s = input.trimmed();
    QByteArray plain;
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        plain += s[i++].toLatin1();
    int digits = 0;
    while (i < n) {
        if (s[i].isDigit() && s[i].unicode() < 128) {
            plain += s[i++].toLatin1();
            ++digits;
        } else if (const qsizetype g = digits > 0 ? groupAt(s, i, group) : 0) {
            i += g;
        } else {
            break;
        }
    }
    if (!decimal.isEmpty() && s.mid(i, decimal.size()) == decimal) {
        i += decimal.size();
        plain += '.';
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            plain += s[i++].toLatin1();
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == QLatin1Char('E') || s[i] == QLatin1Char('e'))) {
        plain += 'e';
        ++i;
        if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
            plain += s[i++].toLatin1();
        int expDigits = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            plain += s[i++].toLatin1();
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    bool ok = false;
    *result = plain.toDouble(&ok);
    // toDouble reports an overflow as failure; the digits themselves were fine.
    if (!ok || std::isinf(*result))
        *result = HUGE_VAL;
    return true;
}

double checked(bool parsed, double value)
{
    if (!parsed)
        throw RuntimeError(Err::TypeMismatch);
    if (std::isinf(value))
        throw RuntimeError(Err::Overflow);
    return value == 0 ? 0.0 : value;
}

// A string of decimal digits plus one, carrying to the front.
void increment(QByteArray& digits)
{
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.prepend('1');
}

// The whole part grouped as the locale groups: beyond what a 64-bit integer holds, with the group
// sizes the locale shows for a large number.
QString groupWhole(const QByteArray& whole, const QLocale& locale)
{
    if (whole.size() <= 18)
        return locale.toString(whole.toLongLong());
    const QString group = locale.groupSeparator();
    const QStringList sample = locale.toString(Q_INT64_C(1000000000000000000)).split(group);
    const qsizetype first = sample.size() > 1 ? sample.last().size() : 0;
    const qsizetype next = sample.size() > 2 ? sample[sample.size() - 2].size() : first;
    const QString zero = locale.zeroDigit();
    QString out;
    qsizetype sinceGroup = 0;
    qsizetype size = first;
    for (qsizetype i = whole.size() - 1; i >= 0; --i) {
        if (size > 0 && sinceGroup == size) {
            out.prepend(group);
            sinceGroup = 0;
            size = next;
        }
        const int digit = whole[i] - '0';
        out.prepend(zero.size() == 1 ? QChar(zero[0].unicode() + digit) : QChar(u'0' + digit));
        ++sinceGroup;
    }
    return out;
}
} // namespace

double TextToDouble(const QString& text, const QLocale& locale)
{
    double value = 0;
    const bool parsed = parse(text, locale.decimalPoint(), locale.groupSeparator(), &value);
    return checked(parsed, value);
}

double StoredTextToDouble(const QString& text, const QLocale& locale)
{
    const qsizetype points = text.count(QLatin1Char('.'));
    const qsizetype commas = text.count(QLatin1Char(','));
    const QString separator = points == 1 ? QStringLiteral(".") : QStringLiteral(",");
    if (points + commas != 1 || separator == locale.decimalPoint())
        return TextToDouble(text, locale);
    // No grouping is ever written, so a lone point or comma is another locale's decimal separator.
    double value = 0;
    const bool parsed = parse(text, separator, QString(), &value);
    return checked(parsed, value);
}

bool IsNumeric(const QString& text, const QLocale& locale)
{
    double value = 0;
    return parse(text, locale.decimalPoint(), locale.groupSeparator(), &value) && !std::isinf(value);
}

QString FormatAmount(double value, const QLocale& locale)
{
    if (!std::isfinite(value))
        return locale.toString(value);
    // The value's 15 significant digits as a plain decimal, then rounded at the second decimal.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::abs(value));
    const QByteArray scientific(buffer);
    const qsizetype e = scientific.indexOf('e');
    QByteArray digits = scientific.left(e);
    digits.remove(1, 1); // the point after the first digit
    const int exponent = scientific.mid(e + 1).toInt();
    // digits d0 d1 ... stand for d0.d1d2... x 10^exponent; keep those down to 10^-2, as a digit
    // string, since the cents of a large amount pass any integer type.
    const int keep = exponent + 3;
    QByteArray cents;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && digits[0] >= '5';
    } else if (keep >= digits.size()) {
        cents = digits + QByteArray(keep - digits.size(), '0');
    } else {
        cents = digits.left(keep);
        roundUp = digits[keep] >= '5';
    }
    if (roundUp)
        increment(cents);
    if (cents.size() < 3)
        cents.prepend(QByteArray(3 - cents.size(), '0'));
    QByteArray whole = cents.chopped(2);
    while (whole.size() > 1 && whole[0] == '0')
        whole.remove(0, 1);
    QString text = groupWhole(whole, locale) + locale.decimalPoint() + QString::fromLatin1(cents.right(2));
    if (value < 0 && cents.count('0') != cents.size())
        text.prepend(locale.negativeSign());
    return text;
}

namespace {
struct DateWords
{
    QList<QStringList> months; // index 0 for January
    QList<QStringList> weekdays;
    QStringList fillers; // words the locale's own date forms carry ("de", "г")
};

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
    for (const QChar c : pattern + QLatin1Char(' ')) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (c.isLetter() && (quoted || c.unicode() >= 128)) {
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
            const bool isYear = numbers[0].length >= 3;
            day = isYear ? 1 : numbers[0].value;
            year = isYear ? yearOf(numbers[0]) : currentYear;
        } else if (numbers.size() == 2) {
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
        const bool dayFirst = order.indexOf(QLatin1Char('D')) < order.indexOf(QLatin1Char('M'));
        day = numbers[dayFirst ? 0 : 1].value;
        month = numbers[dayFirst ? 1 : 0].value;
        year = currentYear;
    } else {
        return false;
    }
    return year > 0 && QDate(year, month, day).isValid();
}

QString FormatPattern(const QDateTime& value, const QString& pattern, const QLocale& locale)
{
    if (pattern.isEmpty())
        return locale.toString(value.date(), QLocale::ShortFormat);
    const QDate date = value.date();
    const QTime time = value.time();
    QString out;
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\'')) {
            const qsizetype end = pattern.indexOf(QLatin1Char('\''), i + 1);
            out += pattern.mid(i + 1, (end < 0 ? n : end) - i - 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && pattern[i + run] == c)
            ++run;
        const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
        switch (c.unicode()) {
        case 'd':
            out += run == 1   ? QString::number(date.day())
                   : run == 2 ? two(date.day())
                   : run == 3 ? locale.dayName(date.dayOfWeek(), QLocale::ShortFormat)
                              : locale.dayName(date.dayOfWeek(), QLocale::LongFormat);
            break;
        case 'M':
            out += run == 1   ? QString::number(date.month())
                   : run == 2 ? two(date.month())
                   : run == 3 ? locale.monthName(date.month(), QLocale::ShortFormat)
                              : locale.monthName(date.month(), QLocale::LongFormat);
            break;
        case 'y':
            out += run == 1   ? QString::number(date.year() % 100)
                   : run == 2 ? two(date.year() % 100)
                              : QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            break;
        case 'h':
            out += run == 1 ? QString::number(hour12) : two(hour12);
            break;
        case 'H':
            out += run == 1 ? QString::number(time.hour()) : two(time.hour());
            break;
        case 'm':
            out += run == 1 ? QString::number(time.minute()) : two(time.minute());
            break;
        case 's':
            out += run == 1 ? QString::number(time.second()) : two(time.second());
            break;
        case 't': {
            const QString marker = time.hour() < 12 ? locale.amText() : locale.pmText();
            out += run == 1 ? marker.left(1) : marker;
            break;
        }
        case 'g':
            break; // era: not used by Western calendars
        default:
            out += QString(run, c);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace Conversions
