// SPDX-License-Identifier: MIT
// Number and amount conversions; every parse goes through QLocale or from_chars, never the C locale.
#include "data/Conversions.h"

#include "diagnostics/cLocalSettings.h"
#include "platform/core/NumberText.h"
#include "platform/core/RuntimeError.h"

#include <algorithm>
#include <cmath>

namespace Conversions {

QString DoubleToText(double value, const QLocale& locale)
{
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::fromLatin1(NumberText::general(value, 15));
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

namespace {
// Fold the three blanks a locale may group with (blank, no-break space, narrow no-break space).
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

// A locale that groups with a typographic apostrophe (de_CH) takes the keyboard's one too.
bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// The length of the grouping separator at i, or 0. A locale that groups with a blank takes any of
// the three, since only one of them can be typed on most keyboards.
qsizetype groupAt(const QString& s, qsizetype i, const QString& group)
{
    if (group.isEmpty() || i >= s.size())
        return 0;
    if (group.size() == 1 && isBlank(group[0]))
        return isBlank(s[i]) ? 1 : 0;
    if (group.size() == 1 && isApostrophe(group[0]))
        return isApostrophe(s[i]) ? 1 : 0;
    return s.mid(i, group.size()) == group ? group.size() : 0;
}

// The text as a plain decimal of ASCII digits, a point and an exponent ("-1234.5e3"); none where it is
// no number in that form.
std::optional<QByteArray> normalized(const QString& input, const QString& decimal, const QString& group)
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
        return std::nullopt;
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
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    return plain;
}

bool parse(const QString& input, const QString& decimal, const QString& group, double* result)
{
    const std::optional<QByteArray> plain = normalized(input, decimal, group);
    if (!plain)
        return false;
    bool ok = false;
    *result = plain->toDouble(&ok);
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

namespace {
// The separators a stored amount is read with. No grouping is ever written, so a lone point or comma
// that is not the locale's decimal separator is another locale's decimal separator.
std::pair<QString, QString> storedSeparators(const QString& text, const QLocale& locale)
{
    const qsizetype points = text.count(QLatin1Char('.'));
    const qsizetype commas = text.count(QLatin1Char(','));
    const QString separator = points == 1 ? QStringLiteral(".") : QStringLiteral(",");
    if (points + commas != 1 || separator == locale.decimalPoint())
        return {locale.decimalPoint(), locale.groupSeparator()};
    return {separator, QString()};
}
} // namespace

double StoredTextToDouble(const QString& text, const QLocale& locale)
{
    const auto [decimal, group] = storedSeparators(text, locale);
    double value = 0;
    const bool parsed = parse(text, decimal, group, &value);
    return checked(parsed, value);
}

namespace {
// Whether the digit groups of a whole part stand as a locale writes them: by threes, or as the
// locale's own grouping does (twos after the first three in some).
bool wellGrouped(const QList<QString>& groups, const QLocale& locale)
{
    if (groups.size() == 1)
        return true;
    const auto sizes = [](const QStringList& parts) {
        QList<qsizetype> out;
        for (const QString& part : parts)
            out << part.size();
        return out;
    };
    const QList<qsizetype> typed = sizes(groups);
    if (typed.front() >= 1 && typed.front() <= 3 &&
        std::all_of(typed.cbegin() + 1, typed.cend(), [](qsizetype n) { return n == 3; }))
        return true;
    const QString group = locale.groupSeparator();
    if (group.isEmpty())
        return false;
    return sizes(groupWhole(groups.join(QString()).toLatin1(), locale).split(group)) == typed;
}
} // namespace

namespace {

// The plain form of a value read: fifteen significant digits, except where they round beyond the
// largest double (the reader would refuse that as an overflow): then seventeen, which give it exactly.
QString plainOf(double value)
{
    if (NumberText::toDouble(NumberText::general(value, 15)))
        return DoubleToText(value, QLocale::c());
    return QString::fromLatin1(NumberText::general(value, 17));
}

// The cents of a plain form, exactly; none where it has a digit below a cent or does not fit.
std::optional<qint64> centsOfPlain(const QString& plain)
{
    QString s = plain;
    const bool negative = s.startsWith(QLatin1Char('-'));
    if (negative || s.startsWith(QLatin1Char('+')))
        s.remove(0, 1);
    int exponent = 0;
    if (const qsizetype e = s.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive); e >= 0) {
        bool ok = false;
        exponent = s.mid(e + 1).toInt(&ok);
        // Beyond any amount in cents, either way.
        if (!ok || exponent > 40 || exponent < -400)
            return std::nullopt;
        s.truncate(e);
    }
    const qsizetype point = s.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        exponent -= int(s.size() - point - 1);
        s.remove(point, 1);
    }
    // s times ten to the exponent; in cents, two more.
    exponent += 2;
    while (s.size() > 1 && s[0] == QLatin1Char('0'))
        s.remove(0, 1);
    if (exponent < 0) {
        const qsizetype below = std::min<qsizetype>(-qsizetype(exponent), s.size());
        if (s.right(below).count(QLatin1Char('0')) != below)
            return std::nullopt;
        s.chop(below);
    } else if (s != QLatin1String("0")) {
        if (s.size() + exponent > 19)
            return std::nullopt;
        s += QString(exponent, QLatin1Char('0'));
    }
    // s is the cents' digits: the last two are the cents ("1" is 0.01, not 0.10).
    s = s.rightJustified(2, QLatin1Char('0'));
    const std::optional<qint64> cents = Money::centsOf(QStringView(s).chopped(2), QStringView(s).last(2));
    if (!cents)
        return std::nullopt;
    return negative ? -*cents : *cents;
}

// Cents as the data file writes their amount. Up to fifteen significant digits as %.15G writes them
// (1250.5, 1E+16); more are written all, as a plain decimal, so that no cent is lost on the way.
QString plainOfCents(qint64 cents)
{
    if (cents == 0)
        return QStringLiteral("0");
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    QByteArray digits = QByteArray::number(magnitude);
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    if (qsizetype significant = digits.size(); significant > 15) {
        while (significant > 0 && digits[significant - 1] == '0')
            --significant;
        if (significant > 15) {
            QByteArray fraction = digits.right(2);
            while (fraction.endsWith('0'))
                fraction.chop(1);
            const QByteArray whole = digits.chopped(2);
            return sign + QString::fromLatin1(fraction.isEmpty() ? whole : whole + '.' + fraction);
        }
    }
    // The first digit stands for ten to this power.
    int exponent = int(digits.size()) - 3;
    constexpr qsizetype Significant = 15;
    if (digits.size() > Significant) {
        const bool up = digits[Significant] >= '5';
        digits.truncate(Significant);
        if (up) {
            increment(digits);
            if (digits.size() > Significant) {
                digits.chop(1);
                ++exponent;
            }
        }
    }
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    QByteArray text;
    if (exponent >= Significant) {
        text = digits.left(1);
        if (digits.size() > 1)
            text += '.' + digits.mid(1);
        text += QByteArray("E+") + QByteArray::number(exponent).rightJustified(2, '0');
    } else if (exponent < 0) {
        text = "0." + QByteArray(-exponent - 1, '0') + digits;
    } else if (digits.size() > exponent + 1) {
        text = digits.left(exponent + 1) + '.' + digits.mid(exponent + 1);
    } else {
        text = digits + QByteArray(exponent + 1 - digits.size(), '0');
    }
    return sign + QString::fromLatin1(text);
}

Money::Amount amountOfPlain(const QString& plain)
{
    if (const std::optional<qint64> cents = centsOfPlain(plain))
        return Money::Amount(*cents);
    return Money::Amount::asRead(plain);
}

QString plainOf(const Money::Amount& amount)
{
    const std::optional<qint64> cents = amount.cents();
    return cents ? plainOfCents(*cents) : amount.asReadText();
}
} // namespace

Money::Amount StoredTextToAmount(const QString& text, const QLocale& locale)
{
    const double value = StoredTextToDouble(text, locale);
    // The digits themselves first: an amount of more than fifteen digits keeps every cent.
    const auto [decimal, group] = storedSeparators(text, locale);
    const std::optional<QByteArray> plain = normalized(text, decimal, group);
    if (plain)
        if (const std::optional<qint64> cents = centsOfPlain(QString::fromLatin1(*plain)))
            return Money::Amount(*cents);
    const Money::Amount amount = amountOfPlain(plainOf(value));
    // One beyond cents is kept as it stands, every digit, not as the fifteen a double holds.
    if (plain && BeyondCents(amount))
        return Money::Amount::asRead(QString::fromLatin1(plain->toUpper()));
    return amount;
}

QString AmountToText(const Money::Amount& amount, const QLocale& locale)
{
    return plainOf(amount).replace(QLatin1Char('.'), locale.decimalPoint());
}

Money::Amount AsWritten(const Money::Amount& amount)
{
    return amount.inCents() ? amountOfPlain(plainOf(amount)) : amount;
}

std::optional<Money::Amount> AmountOfValue(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return amountOfPlain(plainOf(value));
}

bool BeyondCents(const Money::Amount& amount)
{
    return !amount.inCents() && std::abs(ValueOf(amount)) >= double(Money::MaxCents) / 100;
}

double ValueOf(const Money::Amount& amount)
{
    if (const std::optional<qint64> cents = amount.cents())
        return double(*cents) / 100;
    return NumberText::toDouble(amount.asReadText().toLatin1()).value_or(0);
}

std::optional<qint64> TypedCents(const QString& text, const QLocale& locale, TypedForm form, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s[0] == QLatin1Char('-');
        s.remove(0, 1);
    } else if (const QString minus = locale.negativeSign(); !minus.isEmpty() && s.startsWith(minus)) {
        negative = true;
        s.remove(0, minus.size());
    }
    QString exponent;
    if (const qsizetype e = s.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive); e >= 0) {
        exponent = s.mid(e + 1);
        s.truncate(e);
        const qsizetype sign = exponent.startsWith(QLatin1Char('+')) || exponent.startsWith(QLatin1Char('-'));
        if (form != TypedForm::AnyNumber || exponent.size() == sign ||
            !std::all_of(exponent.cbegin() + sign, exponent.cend(),
                         [](QChar c) { return c.unicode() < 128 && c.isDigit(); }))
            return std::nullopt;
    }
    // Digit runs and the one character between each two of them.
    const QString localeGroup = locale.groupSeparator();
    QStringList runs{QString()};
    QString separators;
    for (const QChar c : std::as_const(s)) {
        if (c.unicode() < 128 && c.isDigit()) {
            runs.last() += c;
            continue;
        }
        const bool apostrophe = localeGroup.size() == 1 && isApostrophe(localeGroup[0]) && isApostrophe(c);
        const bool separator = c == QLatin1Char('.') || c == QLatin1Char(',') || isBlank(c) || apostrophe ||
                               (localeGroup.size() == 1 && c == localeGroup[0]);
        if (!separator || (runs.last().isEmpty() && runs.size() > 1))
            return std::nullopt; // a sign, a letter, or two separators in a row
        separators += isBlank(c) ? QLatin1Char(' ') : apostrophe ? localeGroup[0] : c;
        runs << QString();
    }
    QString decimals;
    if (!separators.isEmpty()) {
        const QChar last = separators.back();
        const bool mark = last == QLatin1Char('.') || last == QLatin1Char(',');
        // A point or comma that stands once is the decimal, unless it is the locale's own grouping
        // before a group of three ("1,234" under en_US, "1.234" under de_DE); given more than once it
        // can only group.
        const bool groupsThree = localeGroup.size() == 1 && last == localeGroup[0] && runs.last().size() == 3;
        if (mark && separators.count(last) == 1 && !groupsThree) {
            decimals = runs.takeLast();
            separators.chop(1);
            const bool localeDecimal = locale.decimalPoint() == QString(last);
            if (decimals.size() > 2 && (form == TypedForm::Cents || !localeDecimal))
                return std::nullopt;
        }
    }
    // What is left before the decimal is one group separator throughout, between runs of digits.
    if (!separators.isEmpty()) {
        if (separators.count(separators[0]) != separators.size() ||
            std::any_of(runs.cbegin(), runs.cend(), [](const QString& r) { return r.isEmpty(); }) ||
            !wellGrouped(runs, locale))
            return std::nullopt;
    }
    const QString whole = runs.join(QString());
    if (whole.isEmpty() && decimals.isEmpty())
        return std::nullopt;
    std::optional<qint64> cents;
    if (exponent.isEmpty() && decimals.size() <= 2) {
        cents = Money::centsOf(whole, decimals);
    } else {
        // More decimals or an exponent: the one rounding of an amount to cents.
        QString plain = (negative ? QStringLiteral("-") : QString()) + (whole.isEmpty() ? QStringLiteral("0") : whole) +
                        QLatin1Char('.') + decimals;
        if (!exponent.isEmpty())
            plain += QLatin1Char('e') + exponent;
        bool ok = false;
        const double value = plain.toLatin1().toDouble(&ok);
        // The form is sound: what toDouble refuses is beyond a double.
        cents = ok ? Money::cents(value) : std::nullopt;
        // The sign went into the text that was read, so these cents carry it already.
        negative = false;
    }
    if (!cents) {
        if (tooLarge)
            *tooLarge = true;
        return std::nullopt;
    }
    return negative ? -*cents : *cents;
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
    const QByteArray scientific = NumberText::scientific(std::abs(value), 14);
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

QString FormatCents(qint64 cents, const QLocale& locale)
{
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    const QString part = QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    QString text = groupWhole(QByteArray::number(magnitude / 100), locale) + locale.decimalPoint() + part;
    if (cents < 0)
        text.prepend(locale.negativeSign());
    return text;
}

QString FormatAmount(const Money::Amount& amount, const QLocale& locale)
{
    if (const std::optional<qint64> cents = amount.cents())
        return FormatCents(*cents, locale);
    // Shown, never computed with: the value the file's text stands for.
    return FormatAmount(ValueOf(amount), locale);
}

QString FormatPattern(const QDateTime& value, const QString& pattern, const QLocale& locale)
{
    if (pattern.isEmpty())
        return locale.toString(value.date(), QLocale::ShortFormat);
    const QTime time = value.time();
    // Digits are always ASCII, whatever digits the locale writes.
    const QLocale digits = QLocale::c();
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
        i += run;
        const auto letter =
            std::find_if(std::begin(PatternLetters), std::end(PatternLetters), [&](const PatternLetter& l) {
                return l.windows[0] == c &&
                       (l.windows.size() == run || (l.orLonger && l.windows.size() < run));
            });
        if (c == QLatin1Char('h')) {
            // Always the 12-hour clock: Qt's h counts to twelve only beside its marker.
            const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
            out += QStringLiteral("%1").arg(hour12, run == 1 ? 1 : 2, 10, QLatin1Char('0'));
        } else if (c == QLatin1Char('y') && run == 1) {
            out += QString::number(value.date().year() % 100);
        } else if (c == QLatin1Char('t') && run == 1) {
            out += (time.hour() < 12 ? locale.amText() : locale.pmText()).left(1);
        } else if (c == QLatin1Char('g')) {
            // era: not used by Western calendars
        } else if (letter != std::end(PatternLetters)) {
            out += (letter->named ? locale : digits).toString(value, QString(letter->qt));
        } else {
            out += QString(run, c);
        }
    }
    return out;
}

} // namespace Conversions
