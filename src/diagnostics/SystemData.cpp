// SPDX-License-Identifier: MIT
#include "diagnostics/SystemData.h"

#include "diagnostics/DebugLog.h"
#include "diagnostics/Procedure.h"
#include "diagnostics/cLocalSettings.h"

#include <functional>

// Logs a snapshot of the locale's settings, one labelled record after another, and then hands the
// short date pattern to the caller. The work runs as steps of one Procedure, so a failure goes to
// the reporter and its answer decides whether the rest still runs. The values come from a
// cLocalSettings built here from locale, and the records, the closing lines and the final
// assignment share its state and the Procedure's abort flag.
void WriteSystemData(const QLocale& locale, QString& shortDateFormat, DebugLog& log, ErrorReporter& reporter)
{
    Procedure p(QStringLiteral("MainCode_Kestrow.WriteSystemData"), reporter);
    cLocalSettings settings(locale);
    // Held in a named variable so that it lasts until the function returns and spans the writes
    // below, also when an Abort skips some of them.
    const DebugLog::Batch batch(log);
    using Property = std::function<QString()>;
    // The table holds calls, not values: a property is read when its record is written, so a
    // failing read happens inside a step and not while the table is built. The order here is the
    // order in the log.
    const std::pair<const char*, Property> records[] = {
        {"Computer Name: ", [&] { return settings.prpComputerName(); }},
        {"Computer UserName: ", [&] { return settings.prpComputerUserName(); }},
        {"Country Name: ", [&] { return settings.prpAbbrevCountryName(); }},
        {"CountryCode: ", [&] { return settings.prpCountryCode(); }},
        {"Date Seperator: ", [&] { return settings.prpDateSeperator(); }},
        {"Decimal Seperator: ", [&] { return settings.prpDecimalSeperator(); }},
        {"Default Code Page: ", [&] { return settings.prpDefaultCodePage(); }},
        {"Default Country Code: ", [&] { return settings.prpDefaultCountryCode(); }},
        {"Default Language Id: ", [&] { return settings.prpDefaultLanguageId(); }},
        {"English Name of Country: ", [&] { return settings.prpEnglishNameOfCountry(); }},
        {"Intl. Monetary Symbol: ", [&] { return settings.prpIntlMonetarySymbol(); }},
        {"Language Id: ", [&] { return settings.prpLanguageId(); }},
        {"Leading Zeros: ", [&] { return settings.prpLeadingZeros(); }},
        {"ListItem Seperator: ", [&] { return settings.prpListItemSeperator(); }},
        {"Local Country: ", [&] { return settings.prpLocalCountry(); }},
        {"Local Currency: ", [&] { return settings.prpLocalCurrency(); }},
        {"Local Currency Symbol: ", [&] { return settings.prpLocalCurrencySymbol(); }},
        {"Localized Name of Country: ", [&] { return settings.prpLocalizedNameOfCountry(); }},
        {"Local Language English Name: ", [&] { return settings.prpLocalLanguageEnglishName(); }},
        {"Local Language Name: ", [&] { return settings.prpLocalLanguageName(); }},
        {"Local Monetary Digits: ", [&] { return settings.prpLocalMonetaryDigits(); }},
        {"Long Date Format: ", [&] { return settings.prpLongDateFormat(); }},
        {"Long Date Format Ordering: ", [&] { return settings.prpLongDateFormatOrdering(); }},
        {"Metrics: ", [&] { return settings.prpMetrics(); }},
        {"Monetary Decimal Seperator: ", [&] { return settings.prpMonetaryDecimalSeperator(); }},
        {"Native Ascii: ", [&] { return settings.prpNativeAscii(); }},
        {"Native Name of Country: ", [&] { return settings.prpNativeNameOfCountry(); }},
        {"Native Name of Language: ", [&] { return settings.prpNativeNameOfLanguage(); }},
        {"Native Currence Mode: ", [&] { return settings.prpNegativeCurrencyMode(); }},
        {"Positive Monetary Mode: ", [&] { return settings.prpPositiveMonetaryMode(); }},
        {"Short Date Format: ", [&] { return settings.prpShortDateFormat(); }},
        {"Short Date Format Ordering: ", [&] { return settings.prpShortDateFormatOrdering(); }},
        {"Thousand Seperator: ", [&] { return settings.prpThousandSeperator(); }},
        {"Time Format: ", [&] { return settings.prpTimeFormat(); }},
        {"Time Format Specifier: ", [&] { return settings.prpTimeFormatSpecifier(); }},
        {"Time Seperator: ", [&] { return settings.prpTimeSeperator(); }},
    };
    // Reading and writing share one step, so Retry reads the property again and Ignore loses just
    // this record. After an Abort at the third record the first two stay in the log, and the loop
    // runs on with step returning false at once.
    for (const auto& record : records)
        p.step(
            [&] { log.WriteDebugLog(-1, QString::fromLatin1(record.first), record.second(), QDateTime()); });
    // An empty value and a null QDateTime go with the closing label, as no property belongs to it.
    p.step([&] {
        log.WriteDebugLog(-1, QStringLiteral("End of Debug Info Gathering "), QString(), QDateTime());
    });
    p.step([&] { log.WriteDebugLog(-1, QString(), QString(), QDateTime()); });
    // Comes last, so an Abort at an earlier record leaves the caller's shortDateFormat as it was.
    // The same holds when this read itself fails, since the assignment follows the read.
    p.step([&] { shortDateFormat = settings.prpShortDateFormat(); });
}
