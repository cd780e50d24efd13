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
// Turns one QLocale into the texts of the locale items. Date and time patterns pass from Qt
// through toWindowsPattern, and the separators, field orders and clock type are then read out of
// the finished pattern, so a change to the conversion moves them too. Currency forms are found by
// formatting a sample amount and looking at the result, while dialling codes, negative currency
// forms and language names come from two tables generated at build time. The getters work from the
// locale fixed at construction and compute their answer anew on each call, so they need no order;
// the user and machine names are also stored in members.
struct DiallingCode
{
    const char* region;
    int code;
};
// Searched from the front by prpCountryCode, so the order of the generated rows does not matter
// here.
constexpr DiallingCode DiallingCodes[] = {
#include "DiallingCodes.inc"
};

// Per locale, keyed language_Script_REGION (or language_Script), sorted by key.
struct LocaleItem
{
    const char* key;
    // An index from 0 to 15 into the sixteen forms listed in prpNegativeCurrencyMode; the
    // generator leaves out locales whose form fits none of them.
    int negativeCurrencyMode;
    // UTF-8 bytes, which is why the reader converts them with fromUtf8 and not fromLatin1.
    const char* nativeLanguage;
};
// The rows must stay in strcmp order, because findLocaleItem searches by halving. The generator
// gets this order from its std::map keyed by std::string.
constexpr LocaleItem LocaleItems[] = {
#include "LocaleItems.inc"
};

// Binary search that returns a pointer into the static table, or null when the key is missing.
const LocaleItem* findLocaleItem(const QByteArray& key)
{
    const auto* end = std::end(LocaleItems);
    const auto* at =
        std::lower_bound(std::begin(LocaleItems), end, key, [](const LocaleItem& item, const QByteArray& k) {
            return std::strcmp(item.key, k.constData()) < 0;
        });
    // lower_bound gives the first row not less than the key, which may be a different key or the
    // end, so both are checked before the row is used.
    return at != end && key == at->key ? at : nullptr;
}

// The locale's own entry, else its language in its script.
const LocaleItem* localeItem(const QLocale& locale)
{
    // German in Germany is looked up as de_Latn_DE and then as de_Latn. The script has to be part
    // of the key, as the generator writes it into its keys.
    const QByteArray languageScript = QLocale::languageToCode(locale.language()).toLatin1() + '_' +
                                      QLocale::scriptToCode(locale.script()).toLatin1();
    const LocaleItem* item =
        findLocaleItem(languageScript + '_' + QLocale::territoryToCode(locale.territory()).toLatin1());
    return item ? item : findLocaleItem(languageScript);
}

// Which of day, month and year comes first: 0 M-D-Y, 1 D-M-Y, 2 Y-M-D. A weekday (ddd, dddd) and
// quoted text are no field.
QString ordering(const QString& pattern)
{
    // Each position stays at -1 until its field is first seen; later runs of the same letter do
    // not move it. In "dddd, d. MMMM yyyy" the weekday run of four is passed over, so d is 6, m is
    // 9 and y is 14, which gives "1".
    qsizetype d = -1;
    qsizetype m = -1;
    qsizetype y = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('d') && run <= 2 && d < 0)
            d = i;
        else if (!quoted && c == QLatin1Char('M') && m < 0)
            m = i;
        else if (!quoted && c == QLatin1Char('y') && y < 0)
            y = i;
        // Quotes advance one at a time so that a doubled quote flips the state twice and leaves it
        // unchanged. Other characters are skipped as a whole run, or the tail of "dddd" would be
        // taken for a day.
        i += c == QLatin1Char('\'') ? 1 : run;
    }
    // A missing day or month does not stop the year from counting as first. Patterns that fit
    // neither this test nor the next one end as "0", also when fields are missing.
    if (y >= 0 && (m < 0 || y < m) && (d < 0 || y < d))
        return QStringLiteral("2");
    if (d >= 0 && m >= 0 && d < m)
        return QStringLiteral("1");
    return QStringLiteral("0");
}

// Every unquoted run of year letters as four digits.
QString withFourDigitYear(const QString& pattern)
{
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        // Quoted text and the quote marks pass through unchanged, so a y inside a literal is not
        // widened.
        if (quoted || c != QLatin1Char('y')) {
            out += c;
            continue;
        }
        // Consumes the rest of the run so that it is written once: "dd.MM.yy" becomes
        // "dd.MM.yyyy", and "yyyy" stays as it is.
        while (i + 1 < pattern.size() && pattern[i + 1] == QLatin1Char('y'))
            ++i;
        out += QLatin1String("yyyy");
    }
    return out;
}

// The first character of a pattern that is neither a pattern letter nor quoted.
QString separatorIn(const QString& pattern, const QString& letters)
{
    // Blanks are passed over as well, so "dd.MM.yyyy" gives "." and a pattern with nothing but
    // letters and blanks gives an empty text.
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !letters.contains(c) && !c.isSpace())
            return QString(c);
    }
    return {};
}

const QString InvariantCountry = QStringLiteral("Invariant Country");
const QString InvariantLanguage = QStringLiteral("Invariant Language");

// Replaces the no-break space and the narrow no-break space one for one with a plain blank. The
// currency comparisons depend on this, since their forms are written with plain blanks.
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
    // getpwuid returns storage that a later call may overwrite, so the name is copied at once and
    // the pointer not kept. It is null when the user has no entry, and the USER variable answers
    // instead.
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
    for (qsizetype i = 0; i < qtPattern.size();) {
        const QChar c = qtPattern[i];
        if (c == QLatin1Char('\'') || quoted) {
            // Flips at a quote mark and keeps its value at other characters, so literal text is
            // copied letter by letter and never read as a pattern.
            quoted = quoted != (c == QLatin1Char('\''));
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        // The AM/PM marker is A or AP in either case, so its length depends on a following P and
        // not on a repeated letter as for the other fields.
        if (c == QLatin1Char('A') || c == QLatin1Char('a'))
            run = i + 1 < qtPattern.size() && qtPattern[i + 1].toUpper() == QLatin1Char('P') ? 2 : 1;
        else
            while (i + run < qtPattern.size() && qtPattern[i + run] == c)
                ++run;
        const QStringView token = QStringView(qtPattern).mid(i, run);
        // The token must equal a table entry in full; orLonger is not consulted here. A run longer
        // than the table knows, such as five d, falls through and is copied as it stands.
        const auto letter = std::find_if(std::begin(PatternLetters), std::end(PatternLetters),
                                         [&](const PatternLetter& l) { return l.qt == token; });
        if (letter != std::end(PatternLetters))
            out += letter->windows;
        else if (c.toUpper() == QLatin1Char('A'))
            out += QLatin1String("tt"); // Qt's marker in any of its cases
        else if (c != QLatin1Char('t') && c != QLatin1Char('z'))
            out += token; // time zone (t) and milliseconds (z) have no letter in the log's patterns
        i += run;
    }
    // Trimming removes the blank a dropped field leaves behind: "HH:mm:ss t" loses its t, becomes
    // "HH:mm:ss " and ends as "HH:mm:ss".
    return collapseBlanks(out).trimmed();
}

// Answers "1" for a four-digit year. prpShortDateFormat has already widened shorter years, so a
// pattern such as "dd.MM.yy" counts as four digits too.
QString cLocalSettings::prpCenturyFormatSpecificer() const
{
    return prpShortDateFormat().contains(QLatin1String("yyyy")) ? QStringLiteral("1") : QStringLiteral("0");
}

// A capital H is the 24-hour clock and gives "1"; "h:mm:ss tt" has none and gives "0".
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
    if (isInvariant())
        return QStringLiteral("HH:mm:ss");
    return toWindowsPattern(m_locale.timeFormat(QLocale::LongFormat));
}

QString cLocalSettings::prpLongDateFormat() const
{
    if (isInvariant())
        return QStringLiteral("dddd, dd MMMM yyyy");
    return toWindowsPattern(m_locale.dateFormat(QLocale::LongFormat));
}

QString cLocalSettings::prpShortDateFormat() const
{
    // The user's short date carries the century, as the C library's own date form does.
    if (isInvariant())
        return QStringLiteral("MM/dd/yyyy");
    return withFourDigitYear(toWindowsPattern(m_locale.dateFormat(QLocale::ShortFormat)));
}

QString cLocalSettings::prpTimeSeperator() const
{
    // The letters include t so that the marker tt is not taken for a separator; "h:mm:ss tt" gives
    // ":".
    return separatorIn(prpTimeFormat(), QStringLiteral("hHmst"));
}

QString cLocalSettings::prpDateSeperator() const
{
    // The era letter g counts as a pattern letter here, next to day, month and year.
    return separatorIn(prpShortDateFormat(), QStringLiteral("dMyg"));
}

QString cLocalSettings::prpNegativeCurrencyMode() const
{
    if (isInvariant())
        return QStringLiteral("0");
    // The U.S. keep the bracketed form ($1.1) in this item, which CLDR's standard form has dropped.
    if (m_locale.language() == QLocale::English && m_locale.territory() == QLocale::UnitedStates)
        return QStringLiteral("0");
    if (const LocaleItem* item = localeItem(m_locale))
        return QString::number(item->negativeCurrencyMode);
    // A locale ICU does not list: its standard form as Qt writes it, where brackets are the
    // accounting form and stand for a leading minus.
    static const char* const forms[] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                        "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    const QString symbol = m_locale.currencySymbol(QLocale::CurrencySymbol);
    const QString number = m_locale.toString(1.5, 'f', 2);
    const QString minus = m_locale.negativeSign();
    QString actual = collapseBlanks(m_locale.toCurrencyString(-1.5, symbol));
    // Brackets are rewritten as a leading minus before the comparison: "($1.50)" becomes "-$1.50"
    // and is found as mode 1, not 0.
    if (actual.startsWith(QLatin1Char('(')) && actual.endsWith(QLatin1Char(')')))
        actual = minus + actual.mid(1).chopped(1);
    // The position in forms is the answer, so the list must keep the order of the one in the
    // generator, whose numbers fill the table. With the symbol € and the number 1,50, form 8 "-1
    // $" turns into "-1,50 €" and matches that text.
    for (int mode = 0; mode < 16; ++mode) {
        QString form = QString::fromLatin1(forms[mode]);
        // The minus is filled in first, so a hyphen brought in by the symbol is not replaced, and
        // the number last, so its own digits are not scanned again.
        form.replace(QLatin1Char('-'), minus)
            .replace(QLatin1Char('$'), symbol)
            .replace(QLatin1Char('1'), number);
        if (form == actual)
            return QString::number(mode);
    }
    // With no matching form the answer is the plain leading minus, "-$1".
    return QStringLiteral("1");
}

// Formats 1.5 and compares it with the symbol and number joined in each way: "$1.50" is 0, "1.50$"
// is 1, "$ 1.50" is 2. The last answer, 3, stands for "1.50 $" and also takes whatever matched
// none of the others.
QString cLocalSettings::prpPositiveMonetaryMode() const
{
    if (isInvariant())
        return QStringLiteral("0");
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
    // Starts two places after the one, past the digit and a one-character separator, and counts
    // the locale's own zeros. "$1.00" has the one at 1, so counting runs from 3 and gives 2; "¥1"
    // has nothing there and gives 0. A text without the one also gives 0.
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
    if (isInvariant())
        return QStringLiteral("XDR");
    return m_locale.currencySymbol(QLocale::CurrencyIsoCode);
}

QString cLocalSettings::prpLocalCurrencySymbol() const
{
    if (isInvariant())
        return QStringLiteral("\u00A4");
    return m_locale.currencySymbol(QLocale::CurrencySymbol);
}

// Collects the locale's digits from zero to nine in order, so a locale with Western digits gives
// "0123456789".
QString cLocalSettings::prpNativeAscii() const
{
    QString digits;
    for (int d = 0; d <= 9; ++d)
        digits += m_locale.toString(d);
    return digits;
}

// "1" means a fraction is written with its zero, as in "0.5"; "0" means it starts with the decimal
// point, as in ".5".
QString cLocalSettings::prpLeadingZeros() const
{
    return m_locale.toString(0.5).startsWith(m_locale.decimalPoint()) ? QStringLiteral("0")
                                                                      : QStringLiteral("1");
}

QString cLocalSettings::prpFractionalDigits() const
{
    return QStringLiteral("2");
}

// The same for each locale, and prpMonetaryGrouping passes it on.
QString cLocalSettings::prpDigitGrouping() const
{
    return QStringLiteral("3;0");
}

QString cLocalSettings::prpThousandSeperator() const
{
    // A locale that groups with a no-break space gets a plain blank here.
    return collapseBlanks(m_locale.groupSeparator());
}

QString cLocalSettings::prpDecimalSeperator() const
{
    return m_locale.decimalPoint();
}

QString cLocalSettings::prpMetrics() const
{
    // The item knows only metric (0) and U.S. (1); the British system counts as metric.
    return m_locale.measurementSystem() == QLocale::ImperialUSSystem ? QStringLiteral("US")
                                                                     : QStringLiteral("Metric");
}

QString cLocalSettings::prpListItemSeperator() const
{
    // A decimal comma rules out the comma as list separator, since "1,5,2,5" could not be split
    // again; such locales get ";".
    return m_locale.decimalPoint() == QLatin1String(",") ? QStringLiteral(";") : QStringLiteral(",");
}

QString cLocalSettings::prpDefaultCodePage() const
{
    // The OEM (console) code page by language; no library maps a locale to one. English outside
    // the U.S. and a few other countries uses the Western European page.
    static const std::pair<const char*, int> pages[] = {
        {"cs", 852},  {"hu", 852}, {"pl", 852}, {"ro", 852}, {"sk", 852}, {"sl", 852}, {"hr", 852},
        {"sq", 852},  {"bs", 852}, {"ru", 866}, {"uk", 866}, {"be", 866}, {"bg", 866}, {"mk", 866},
        {"kk", 866},  {"ky", 866}, {"tt", 866}, {"el", 737}, {"tr", 857}, {"az", 857}, {"uz", 857},
        {"he", 862},  {"ar", 720}, {"fa", 720}, {"ur", 720}, {"et", 775}, {"lv", 775}, {"lt", 775},
        {"vi", 1258}, {"th", 874}, {"ja", 932}, {"ko", 949}, {"sw", 437},
    };
    static const char* const englishOn437[] = {"US", "ZA", "PH", "IN", "MY", "SG", "ZW", "HK"};
    if (isInvariant())
        return QStringLiteral("437");
    const QString language = QLocale::languageToCode(m_locale.language());
    const QString territory = QLocale::territoryToCode(m_locale.territory());
    if (language == QLatin1String("en")) {
        // For English the territory decides: US gives 437, GB is not in the list and gives 850.
        const bool on437 = std::any_of(std::begin(englishOn437), std::end(englishOn437),
                                       [&](const char* code) { return territory == QLatin1String(code); });
        return on437 ? QStringLiteral("437") : QStringLiteral("850");
    }
    // Chinese and Serbian are settled before the table because their page depends on the script,
    // which the table does not hold.
    if (language == QLatin1String("zh"))
        return m_locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("950")
                                                                      : QStringLiteral("936");
    if (language == QLatin1String("sr"))
        return m_locale.script() == QLocale::CyrillicScript ? QStringLiteral("855") : QStringLiteral("852");
    // The table comes before the script rule, so Polish gets 852 although it is written in Latin
    // script. German is not listed and falls through to 850; Hindi is neither listed nor Latin and
    // gets "1".
    for (const auto& [code, page] : pages) {
        if (language == QLatin1String(code))
            return QString::number(page);
    }
    // Other Latin-script languages use the Western European page; the rest have none (1).
    return m_locale.script() == QLocale::LatinScript ? QStringLiteral("850") : QStringLiteral("1");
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
    if (isInvariant())
        return InvariantCountry;
    return m_locale.nativeTerritoryName();
}

QString cLocalSettings::prpAbbrevCountryName() const
{
    if (isInvariant())
        return QStringLiteral("IVC");
    // Yields the three-letter code, DEU for de_DE. The invariant locale is answered above because
    // its name, C, carries no country to look up.
    return QString::fromLatin1(uloc_getISO3Country(icuId().constData()));
}

QString cLocalSettings::prpEnglishNameOfCountry() const
{
    if (isInvariant())
        return InvariantCountry;
    return QLocale::territoryToString(m_locale.territory());
}

QString cLocalSettings::prpLocalizedNameOfCountry() const
{
    return prpNativeNameOfCountry();
}

// Looks the locale's two-letter region up in the generated table, so GB gives "44". A region the
// table lacks gives "1".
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
    // The language's own name without the regional variant ("English", not "American English").
    if (isInvariant())
        return InvariantLanguage;
    if (const LocaleItem* item = localeItem(m_locale))
        return QString::fromUtf8(item->nativeLanguage);
    // Reached when neither the full key nor the language with its script is in the table; Qt's
    // name may then include the regional variant.
    return m_locale.nativeLanguageName();
}

QString cLocalSettings::prpAbbreviatedLanguageName() const
{
    if (isInvariant())
        return QStringLiteral("IVL");
    return QString::fromLatin1(uloc_getISO3Language(icuId().constData())).toUpper();
}

QString cLocalSettings::prpLanguageId() const
{
    if (isInvariant())
        return QStringLiteral("007f");
    const uint32_t lcid = uloc_getLCID(icuId().constData());
    // Lowercase hexadecimal, padded to four digits: 0x407 becomes "0407". ICU returns 0 for a
    // locale without an id, and U.S. English, "0409", then stands in.
    return QStringLiteral("%1").arg(lcid == 0 ? 0x409u : lcid, 4, 16, QLatin1Char('0'));
}

// German in Germany gives "Deutsch (Deutschland)". The invariant locale needs no test here, as
// both parts already supply their fixed names.
QString cLocalSettings::prpLocalLanguageName() const
{
    return prpNativeNameOfLanguage() + QStringLiteral(" (") + prpNativeNameOfCountry() + QLatin1Char(')');
}

QString cLocalSettings::prpLocalLanguageEnglishName() const
{
    if (isInvariant())
        return InvariantLanguage;
    return QLocale::languageToString(m_locale.language());
}
