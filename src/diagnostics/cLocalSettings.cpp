// SPDX-License-Identifier: MIT
#include "diagnostics/cLocalSettings.h"

#include <QSysInfo>

#include <unicode/uloc.h>

#include <algorithm>
#include <cstring>
#include <pwd.h>
#include <unistd.h>
#include <utility>

namespace {
struct DiallingCode
{
    const char* region;
    int code;
};
constexpr DiallingCode DiallingCodes[] = {
#include "DiallingCodes.inc"
};

// Which of day, month and year comes first: 0 M-D-Y, 1 D-M-Y, 2 Y-M-D.
QString ordering(const QString& pattern)
{
    const qsizetype d = pattern.indexOf(QLatin1Char('d'));
    const qsizetype m = pattern.indexOf(QLatin1Char('M'));
    const qsizetype y = pattern.indexOf(QLatin1Char('y'));
    if (y >= 0 && (m < 0 || y < m) && (d < 0 || y < d))
        return QStringLiteral("2");
    if (d >= 0 && m >= 0 && d < m)
        return QStringLiteral("1");
    return QStringLiteral("0");
}

// The first character of a pattern that is neither a pattern letter nor quoted.
QString separatorIn(const QString& pattern, const QString& letters)
{
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !letters.contains(c) && !c.isSpace())
            return QString(c);
    }
    return {};
}

QString collapseBlanks(QString text)
{
    text.replace(QChar(0x00A0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    return text;
}
} // namespace

cLocalSettings::cLocalSettings(QLocale locale) : m_locale(std::move(locale)) {}

QByteArray cLocalSettings::icuId() const
{
    return m_locale.name().toLatin1();
}

QString cLocalSettings::prpComputerUserName()
{
    const passwd* entry = ::getpwuid(::geteuid());
    m_userName = entry ? QString::fromLocal8Bit(entry->pw_name) : qEnvironmentVariable("USER");
    return m_userName;
}

QString cLocalSettings::prpComputerName()
{
    m_computerName = QSysInfo::machineHostName();
    return m_computerName;
}

QString cLocalSettings::toWindowsPattern(const QString& qtPattern)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < qtPattern.size(); ++i) {
        const QChar c = qtPattern[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out += c;
        } else if (quoted) {
            out += c;
        } else if (c == QLatin1Char('A') || c == QLatin1Char('a')) {
            if (i + 1 < qtPattern.size() &&
                (qtPattern[i + 1] == QLatin1Char('P') || qtPattern[i + 1] == QLatin1Char('p')))
                ++i;
            out += QLatin1String("tt");
        } else if (c == QLatin1Char('t') || c == QLatin1Char('z')) {
            // Time zone and milliseconds have no letter there.
        } else {
            out += c;
        }
    }
    return collapseBlanks(out).trimmed();
}

QString cLocalSettings::prpCenturyFormatSpecificer() const
{
    return prpShortDateFormat().contains(QLatin1String("yyyy")) ? QStringLiteral("1") : QStringLiteral("0");
}

QString cLocalSettings::prpTimeFormatSpecifier() const
{
    return prpTimeFormat().contains(QLatin1Char('H')) ? QStringLiteral("1") : QStringLiteral("0");
}

QString cLocalSettings::prpLongDateFormatOrdering() const
{
    return ordering(prpLongDateFormat());
}

QString cLocalSettings::prpShortDateFormatOrdering() const
{
    return ordering(prpShortDateFormat());
}

QString cLocalSettings::prpTimeFormat() const
{
    return toWindowsPattern(m_locale.timeFormat(QLocale::LongFormat));
}

QString cLocalSettings::prpLongDateFormat() const
{
    return toWindowsPattern(m_locale.dateFormat(QLocale::LongFormat));
}

QString cLocalSettings::prpShortDateFormat() const
{
    return toWindowsPattern(m_locale.dateFormat(QLocale::ShortFormat));
}

QString cLocalSettings::prpTimeSeperator() const
{
    return separatorIn(prpTimeFormat(), QStringLiteral("hHmst"));
}

QString cLocalSettings::prpDateSeperator() const
{
    return separatorIn(prpShortDateFormat(), QStringLiteral("dMyg"));
}

QString cLocalSettings::prpNegativeCurrencyMode() const
{
    // The sixteen negative forms of the old platform, tried against the locale's own.
    static const char* const forms[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                        "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    const QString symbol = m_locale.currencySymbol(QLocale::CurrencySymbol);
    const QString number = m_locale.toString(1.5, 'f', 2);
    const QString actual = collapseBlanks(m_locale.toCurrencyString(-1.5, symbol));
    const QString minus = m_locale.negativeSign();
    for (int mode = 0; mode < 16; ++mode) {
        QString form = QString::fromLatin1(forms[mode]);
        form.replace(QLatin1Char('-'), minus)
            .replace(QLatin1Char('$'), symbol)
            .replace(QLatin1Char('1'), number);
        if (form == actual)
            return QString::number(mode);
    }
    return QStringLiteral("1");
}

QString cLocalSettings::prpPositiveMonetaryMode() const
{
    const QString symbol = m_locale.currencySymbol(QLocale::CurrencySymbol);
    const QString number = m_locale.toString(1.5, 'f', 2);
    const QString actual = collapseBlanks(m_locale.toCurrencyString(1.5, symbol));
    if (actual == symbol + number)
        return QStringLiteral("0");
    if (actual == number + symbol)
        return QStringLiteral("1");
    if (actual == symbol + QLatin1Char(' ') + number)
        return QStringLiteral("2");
    return QStringLiteral("3");
}

QString cLocalSettings::prpIntlMonetaryDigits() const
{
    return prpLocalMonetaryDigits();
}

QString cLocalSettings::prpLocalMonetaryDigits() const
{
    // The digits the locale's own currency form shows after its separator.
    const QString text = m_locale.toCurrencyString(1.0);
    const qsizetype one = text.indexOf(m_locale.toString(1));
    int digits = 0;
    for (qsizetype i = one + 2; one >= 0 && i < text.size() && text[i] == m_locale.zeroDigit()[0]; ++i)
        ++digits;
    return QString::number(digits);
}

QString cLocalSettings::prpMonetaryGrouping() const
{
    return prpDigitGrouping();
}

QString cLocalSettings::prpMonetaryThousandSeperator() const
{
    return prpThousandSeperator();
}

QString cLocalSettings::prpMonetaryDecimalSeperator() const
{
    // The character between the units and the cents of the locale's currency form.
    const QString text = m_locale.toCurrencyString(1.5, QStringLiteral("$"), 1);
    const qsizetype one = text.indexOf(m_locale.toString(1));
    return one >= 0 && one + 1 < text.size() ? QString(text[one + 1]) : prpDecimalSeperator();
}

QString cLocalSettings::prpIntlMonetarySymbol() const
{
    return m_locale.currencySymbol(QLocale::CurrencyIsoCode);
}

QString cLocalSettings::prpLocalCurrencySymbol() const
{
    return m_locale.currencySymbol(QLocale::CurrencySymbol);
}

QString cLocalSettings::prpNativeAscii() const
{
    QString digits;
    for (int d = 0; d <= 9; ++d)
        digits += m_locale.toString(d);
    return digits;
}

QString cLocalSettings::prpLeadingZeros() const
{
    return m_locale.toString(0.5).startsWith(m_locale.decimalPoint()) ? QStringLiteral("0")
                                                                      : QStringLiteral("1");
}

QString cLocalSettings::prpFractionalDigits() const
{
    return QStringLiteral("2");
}

QString cLocalSettings::prpDigitGrouping() const
{
    return QStringLiteral("3;0");
}

QString cLocalSettings::prpThousandSeperator() const
{
    return collapseBlanks(m_locale.groupSeparator());
}

QString cLocalSettings::prpDecimalSeperator() const
{
    return m_locale.decimalPoint();
}

QString cLocalSettings::prpMetrics() const
{
    // The old platform knows only metric (0) and U.S. (1); the British system counts as metric there.
    return m_locale.measurementSystem() == QLocale::ImperialUSSystem ? QStringLiteral("US")
                                                                     : QStringLiteral("Metric");
}

QString cLocalSettings::prpListItemSeperator() const
{
    return m_locale.decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
}

QString cLocalSettings::prpDefaultCodePage() const
{
    // The ANSI code page of the old platform by language; no library maps a locale to one.
    static const std::pair<const char*, int> pages[] = {
        {"cs", 1250}, {"hu", 1250}, {"pl", 1250}, {"ro", 1250}, {"sk", 1250}, {"sl", 1250},
        {"hr", 1250}, {"sq", 1250}, {"bs", 1250}, {"ru", 1251}, {"uk", 1251}, {"be", 1251},
        {"bg", 1251}, {"sr", 1251}, {"mk", 1251}, {"kk", 1251}, {"el", 1253}, {"tr", 1254},
        {"az", 1254}, {"he", 1255}, {"ar", 1256}, {"fa", 1256}, {"ur", 1256}, {"et", 1257},
        {"lv", 1257}, {"lt", 1257}, {"vi", 1258}, {"th", 874},  {"ja", 932},  {"ko", 949},
    };
    const QString language = QLocale::languageToCode(m_locale.language());
    if (language == QLatin1String("zh"))
        return m_locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("950")
                                                                      : QStringLiteral("936");
    for (const auto& [code, page] : pages) {
        if (language == QLatin1String(code))
            return QString::number(page);
    }
    return QStringLiteral("1252");
}

QString cLocalSettings::prpDefaultCountryCode() const
{
    return prpCountryCode();
}

QString cLocalSettings::prpDefaultLanguageId() const
{
    return prpLanguageId();
}

QString cLocalSettings::prpNativeNameOfCountry() const
{
    return m_locale.nativeTerritoryName();
}

QString cLocalSettings::prpAbbrevCountryName() const
{
    return QString::fromLatin1(uloc_getISO3Country(icuId().constData()));
}

QString cLocalSettings::prpEnglishNameOfCountry() const
{
    return QLocale::territoryToString(m_locale.territory());
}

QString cLocalSettings::prpLocalizedNameOfCountry() const
{
    return prpNativeNameOfCountry();
}

QString cLocalSettings::prpCountryCode() const
{
    const QByteArray region = QLocale::territoryToCode(m_locale.territory()).toLatin1();
    for (const DiallingCode& entry : DiallingCodes) {
        if (region == entry.region)
            return QString::number(entry.code);
    }
    return QStringLiteral("1");
}

QString cLocalSettings::prpNativeNameOfLanguage() const
{
    return m_locale.nativeLanguageName();
}

QString cLocalSettings::prpAbbreviatedLanguageName() const
{
    return QString::fromLatin1(uloc_getISO3Language(icuId().constData())).toUpper();
}

QString cLocalSettings::prpLanguageId() const
{
    const uint32_t lcid = uloc_getLCID(icuId().constData());
    return QStringLiteral("%1").arg(lcid == 0 ? 0x409u : lcid, 4, 16, QLatin1Char('0'));
}

QString cLocalSettings::prpLocalLanguageName() const
{
    return m_locale.nativeLanguageName() + QStringLiteral(" (") + m_locale.nativeTerritoryName() +
           QLatin1Char(')');
}

QString cLocalSettings::prpLocalLanguageEnglishName() const
{
    return QLocale::languageToString(m_locale.language());
}
