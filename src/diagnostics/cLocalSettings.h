// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>

// A field of a date or time pattern in the locale items' letters and Qt's letters for it, longest first
// per letter; orLonger takes a longer run of the letter too. Named fields are the locale's words (day and
// month names, the AM/PM marker), the others digits. Quoted text, the era (g) and what Qt has no letter
// for (a one-digit year, the marker's first letter, a 12-hour clock without a marker) stand apart.
struct PatternLetter
{
    QLatin1StringView windows;
    QLatin1StringView qt;
    bool orLonger = false;
    bool named = false;
};
inline constexpr PatternLetter PatternLetters[] = {
    {QLatin1StringView("dddd"), QLatin1StringView("dddd"), true, true},
    {QLatin1StringView("ddd"), QLatin1StringView("ddd"), false, true},
    {QLatin1StringView("dd"), QLatin1StringView("dd")},
    {QLatin1StringView("d"), QLatin1StringView("d")},
    {QLatin1StringView("MMMM"), QLatin1StringView("MMMM"), true, true},
    {QLatin1StringView("MMM"), QLatin1StringView("MMM"), false, true},
    {QLatin1StringView("MM"), QLatin1StringView("MM")},
    {QLatin1StringView("M"), QLatin1StringView("M")},
    {QLatin1StringView("yyyy"), QLatin1StringView("yyyy"), true},
    {QLatin1StringView("yyy"), QLatin1StringView("yyyy")},
    {QLatin1StringView("yy"), QLatin1StringView("yy")},
    {QLatin1StringView("hh"), QLatin1StringView("hh"), true},
    {QLatin1StringView("h"), QLatin1StringView("h")},
    {QLatin1StringView("HH"), QLatin1StringView("HH"), true},
    {QLatin1StringView("H"), QLatin1StringView("H")},
    {QLatin1StringView("mm"), QLatin1StringView("mm"), true},
    {QLatin1StringView("m"), QLatin1StringView("m")},
    {QLatin1StringView("ss"), QLatin1StringView("ss"), true},
    {QLatin1StringView("s"), QLatin1StringView("s")},
    {QLatin1StringView("tt"), QLatin1StringView("Ap"), true, true},
};

// The user's regional settings and machine names, each in the form the named locale item gives it
// (language id 0407, dialling code 49, date patterns in d/M/y letters, ...). Names, currency and
// measurement come from Qt's copy of the locale data, already in memory; what only ICU's data has
// (the negative currency form, the language's plain name) is taken from it at build time; ICU is
// asked at run time only for what needs no data load (the language id, the ISO 3 codes). The C and
// POSIX locales give the invariant forms ("Invariant Language", "MM/dd/yyyy", ...).
class cLocalSettings
{
public:
    explicit cLocalSettings(QLocale locale = QLocale::system());

    QString prpComputerUserName();
    void setPrpComputerUserName(const QString& name) { m_userName = name; }
    QString prpComputerName();
    void setPrpComputerName(const QString& name) { m_computerName = name; }

    QString prpCenturyFormatSpecificer() const;
    QString prpTimeFormatSpecifier() const;
    QString prpLongDateFormatOrdering() const;
    QString prpShortDateFormatOrdering() const;
    QString prpTimeFormat() const;
    QString prpLongDateFormat() const;
    QString prpShortDateFormat() const;
    QString prpTimeSeperator() const;
    QString prpDateSeperator() const;
    QString prpNegativeCurrencyMode() const;
    QString prpPositiveMonetaryMode() const;
    QString prpIntlMonetaryDigits() const;
    QString prpLocalMonetaryDigits() const;
    QString prpMonetaryGrouping() const;
    QString prpMonetaryThousandSeperator() const;
    QString prpMonetaryDecimalSeperator() const;
    QString prpIntlMonetarySymbol() const;
    QString prpLocalCurrencySymbol() const;
    QString prpNativeAscii() const;
    QString prpLeadingZeros() const;
    QString prpFractionalDigits() const;
    QString prpDigitGrouping() const;
    QString prpThousandSeperator() const;
    QString prpDecimalSeperator() const;
    QString prpMetrics() const;
    QString prpListItemSeperator() const;
    QString prpDefaultCodePage() const;
    QString prpDefaultCountryCode() const;
    QString prpDefaultLanguageId() const;
    QString prpNativeNameOfCountry() const;
    QString prpAbbrevCountryName() const;
    QString prpEnglishNameOfCountry() const;
    QString prpLocalizedNameOfCountry() const;
    QString prpCountryCode() const;
    QString prpNativeNameOfLanguage() const;
    QString prpAbbreviatedLanguageName() const;
    QString prpLanguageId() const;
    QString prpLocalLanguageName() const;
    QString prpLocalLanguageEnglishName() const;
    QString prpLocalCurrency() const { return prpLocalCurrencySymbol(); }
    QString prpLocalCountry() const { return prpEnglishNameOfCountry(); }
    // Both stay empty: the log records no system folders.
    QString prpWinDirectory() const { return {}; }
    QString prpWinSysDirectory() const { return {}; }

    // A Qt date or time pattern in the locale items' letters (AP becomes tt, time zones go).
    static QString toWindowsPattern(const QString& qtPattern);

private:
    QByteArray icuId() const;
    bool isInvariant() const { return m_locale.language() == QLocale::C; }

    QLocale m_locale;
    QString m_userName;
    QString m_computerName;
};
