// SPDX-License-Identifier: MIT
#include "data/Conversions.h"

#include "platform/RuntimeError.h"

#include <QRegularExpression>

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
bool parse(const QString& input, const QLocale& locale, double* result)
{
    const QString s = input.trimmed();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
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
        } else if (digits > 0 && !group.isEmpty() && s.mid(i, group.size()) == group) {
            i += group.size();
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
} // namespace

double TextToDouble(const QString& text, const QLocale& locale)
{
    double value = 0;
    if (!parse(text, locale, &value))
        throw RuntimeError(Err::TypeMismatch);
    if (std::isinf(value))
        throw RuntimeError(Err::Overflow);
    return value == 0 ? 0.0 : value;
}

bool IsNumeric(const QString& text, const QLocale& locale)
{
    double value = 0;
    return parse(text, locale, &value) && !std::isinf(value);
}

QString FormatAmount(double value, const QLocale& locale)
{
    // The value's 15 significant digits as a plain decimal, then rounded at the second decimal.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::abs(value));
    const QByteArray scientific(buffer);
    const qsizetype e = scientific.indexOf('e');
    QByteArray digits = scientific.left(e);
    digits.remove(1, 1); // the point after the first digit
    const int exponent = scientific.mid(e + 1).toInt();
    // digits d0 d1 ... stand for d0.d1d2... x 10^exponent; keep those down to 10^-2.
    const int keep = exponent + 3;
    QByteArray kept;
    bool roundUp = false;
    if (keep <= 0) {
        roundUp = keep == 0 && digits[0] >= '5';
    } else if (keep >= digits.size()) {
        kept = digits + QByteArray(keep - digits.size(), '0');
    } else {
        kept = digits.left(keep);
        roundUp = digits[keep] >= '5';
    }
    qint64 cents = kept.isEmpty() ? 0 : kept.toLongLong();
    if (roundUp)
        ++cents;
    const qint64 whole = cents / 100;
    const int fraction = static_cast<int>(cents % 100);
    QString text = locale.toString(whole) + locale.decimalPoint() +
                   QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    if (value < 0 && cents != 0)
        text.prepend(locale.negativeSign());
    return text;
}

bool IsDate(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    QStringList formats;
    for (const QString& base : {locale.dateFormat(QLocale::ShortFormat),
                                locale.dateFormat(QLocale::LongFormat), QStringLiteral("yyyy-MM-dd")}) {
        // "d" and "M" read one or two digits; try the year with two and with four.
        static const QRegularExpression twoDigitDay(QStringLiteral("(?<!d)dd(?!d)"));
        static const QRegularExpression twoDigitMonth(QStringLiteral("(?<!M)MM(?!M)"));
        static const QRegularExpression year(QStringLiteral("y+"));
        QString loose = base;
        loose.replace(twoDigitDay, QStringLiteral("d")).replace(twoDigitMonth, QStringLiteral("M"));
        QString twoDigits = loose;
        twoDigits.replace(year, QStringLiteral("yy"));
        QString fourDigits = loose;
        fourDigits.replace(year, QStringLiteral("yyyy"));
        formats << base << loose << twoDigits << fourDigits;
    }
    for (const QString& format : formats) {
        if (locale.toDate(trimmed, format).isValid())
            return true;
    }
    return false;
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
