// SPDX-License-Identifier: MIT
#include "data/Conversions.h"

#include "platform/core/RuntimeError.h"

#include <QtTest>

#include <limits>

namespace {
// Pins down how Conversions turns numbers, money and dates into text and back under several
// locales. A slot ending in _data fills a table with one row per case, and the slot of the same
// name without it runs once per row and fetches the columns by name, so a column name has to match
// in both. Stored text, typed text and formatting have their own tables, and several tests read
// formatted text back to show that no cent is lost. Refusals show as a RuntimeError number, an
// empty optional or an amount kept as read.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
// Groups with a narrow no-break space, U+202F, which has to be read back along with the blanks
// people type instead.
const QLocale French(QLocale::French, QLocale::France);
const QLocale Brazilian(QLocale::Portuguese, QLocale::Brazil);
// No amount in cents: refused, or kept as read.
constexpr qint64 None = std::numeric_limits<qint64>::min();
} // namespace

// Qt Test calls the private slots as tests in the order declared and pairs each with its _data
// slot by name; renaming one of a pair leaves the test without its rows.
class TestConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedSwissGrouping_data();
    void typedSwissGrouping();
    void doubleToText_data();
    void doubleToText();
    void textToDouble_data();
    void textToDouble();
    void textToDoubleFails_data();
    void textToDoubleFails();
    void storedTextToDouble_data();
    void storedTextToDouble();
    void storedTextToDoubleFails_data();
    void storedTextToDoubleFails();
    void formatAmount_data();
    void formatAmount();
    void typedAmount_data();
    void typedAmount();
    void typedAmountReadsWhatTheBoxShows_data();
    void typedAmountReadsWhatTheBoxShows();
    void amountOfTheFile_data();
    void amountOfTheFile();
    void centsAsWritten_data();
    void centsAsWritten();
    void isDate_data();
    void isDate();
    void formatPattern_data();
    void formatPattern();
};

void TestConversions::doubleToText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << English << "0";
    // Minus zero compares equal to zero, but its sign bit would print as -0 if it were not
    // dropped.
    QTest::newRow("negative zero") << -0.0 << English << "0";
    QTest::newRow("fraction") << 1250.5 << English << "1250.5";
    QTest::newRow("fraction, decimal comma") << 1250.5 << German << "1250,5";
    QTest::newRow("negative") << -749.5 << English << "-749.5";
    QTest::newRow("no grouping in large") << 999999999999999.0 << English << "999999999999999";
    QTest::newRow("exponent large") << 1e16 << English << "1E+16";
    QTest::newRow("exponent small") << 1.5e-7 << German << "1,5E-07";
    QTest::newRow("small fixed") << 0.0001 << English << "0.0001";
    // The sum is 0.30000000000000004 as a double; rounded to 15 significant digits it is 0.3.
    QTest::newRow("15 significant digits") << 0.1 + 0.2 << English << "0.3";
    QTest::newRow("rounded long fraction") << 1234.567 << English << "1234.567";
}

void TestConversions::doubleToText()
{
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QTEST(Conversions::DoubleToText(value, locale), "expected");
}

void TestConversions::textToDouble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("expected");
    QTest::newRow("plain") << "1250.5" << English << 1250.5;
    QTest::newRow("blanks and sign") << "  -749.5 " << English << -749.5;
    QTest::newRow("plus sign") << "+3" << English << 3.0;
    QTest::newRow("grouping") << "1,234.57" << English << 1234.57;
    // The comma is skipped as a grouping sign without a check that three digits follow, so 1250,5
    // becomes 12505. StoredTextToDouble reads the same text as 1250.5.
    QTest::newRow("decimal comma read as grouping") << "1250,5" << English << 12505.0;
    // U+202F, U+00A0 and the plain blank all group under French, and they may be mixed in one
    // number, as the millions row does with two of them.
    QTest::newRow("fr_FR grouped with a narrow no-break space") << "1\u202f234,5" << French << 1234.5;
    QTest::newRow("fr_FR grouped with a no-break space") << "1\u00a0234,5" << French << 1234.5;
    QTest::newRow("fr_FR grouped with a blank") << "1 234,5" << French << 1234.5;
    QTest::newRow("fr_FR millions with mixed blanks") << "1 234\u00a0567,5" << French << 1234567.5;
    QTest::newRow("decimal comma") << "1250,5" << German << 1250.5;
    QTest::newRow("German grouping") << "1.234,57" << German << 1234.57;
    QTest::newRow("exponent") << "1E+16" << English << 1e16;
    QTest::newRow("small exponent") << "1,5E-07" << German << 1.5e-7;
    QTest::newRow("leading separator") << ".5" << English << 0.5;
}

void TestConversions::textToDouble()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(double, expected);
    QCOMPARE(Conversions::TextToDouble(text, locale), expected);
    // IsNumeric has to agree with TextToDouble: it accepts each text of this table and refuses
    // those of the failing one.
    QVERIFY(Conversions::IsNumeric(text, locale));
}

void TestConversions::textToDoubleFails_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    // Error 13 stands for text that is no number, blank text included; empty input does not count
    // as zero.
    QTest::newRow("empty") << "" << 13;
    QTest::newRow("blanks") << "   " << 13;
    QTest::newRow("letters") << "abc" << 13;
    QTest::newRow("trailing letters") << "12a" << 13;
    QTest::newRow("sign alone") << "-" << 13;
    QTest::newRow("exponent without digits") << "1E" << 13;
    QTest::newRow("two points") << "1.2.3" << 13;
    // Well-formed but beyond the largest double, about 1.8E+308, so the number is 6 instead of 13,
    // whatever the sign.
    QTest::newRow("too large") << "1E+999" << 6;
    QTest::newRow("too large below zero") << "-1E+999" << 6;
}

void TestConversions::textToDoubleFails()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    // What TextToDouble refuses, IsNumeric calls not numeric, an overflow included.
    QVERIFY(!Conversions::IsNumeric(text, English));
    try {
        // QFAIL is reached only if the call returns, and the handler below takes RuntimeError
        // alone, so another exception type is not mistaken for the refusal.
        Conversions::TextToDouble(text, English);
        QFAIL("no error raised");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), error);
    }
}

void TestConversions::storedTextToDouble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("expected");
    // A lone comma or point is taken as the decimal separator whatever the locale, since the text
    // may have been written under another one.
    QTest::newRow("de_DE amount under en_US") << "99,75" << English << 99.75;
    QTest::newRow("de_DE fraction under en_US") << "1250,5" << English << 1250.5;
    QTest::newRow("de_DE negative under en_US") << "-749,5" << English << -749.5;
    QTest::newRow("de_DE exponent under en_US") << "1,5E-07" << English << 1.5e-7;
    QTest::newRow("en_US fraction under de_DE") << "1250.5" << German << 1250.5;
    // Three digits after a lone point look like a German group, yet the text is read as 1.234 and
    // not as 1234.
    QTest::newRow("en_US three decimals under de_DE") << "1.234" << German << 1.234;
    QTest::newRow("en_US exponent under de_DE") << "1.5E-07" << German << 1.5e-7;
    QTest::newRow("en_US fraction under fr_FR") << "1250.5" << French << 1250.5;
    QTest::newRow("own separator, en_US") << "1250.5" << English << 1250.5;
    QTest::newRow("own separator, de_DE") << "1250,5" << German << 1250.5;
    QTest::newRow("no separator") << "1E+17" << German << 1e17;
    // With both separators present the text can no longer be a bare decimal, so the locale's own
    // rules decide: the comma groups and the point is decimal.
    QTest::newRow("two separators keep en_US rules") << "1,234.5" << English << 1234.5;
    QTest::newRow("two separators keep de_DE rules") << "1.234,5" << German << 1234.5;
    QTest::newRow("two commas are en_US grouping") << "1,234,567" << English << 1234567.0;
    QTest::newRow("two points are de_DE grouping") << "1.234.567" << German << 1234567.0;
}

void TestConversions::storedTextToDouble()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QTEST(Conversions::StoredTextToDouble(text, locale), "expected");
}

void TestConversions::storedTextToDoubleFails_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("error");
    QTest::newRow("a point after a comma under de_DE") << "1,234.5" << German << 13;
    QTest::newRow("a comma after a point under en_US") << "1.234,5" << English << 13;
    QTest::newRow("a lone comma and letters") << "12,5x" << English << 13;
    QTest::newRow("empty") << "" << English << 13;
    QTest::newRow("too large") << "1,5E+999" << English << 6;
}

void TestConversions::storedTextToDoubleFails()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(int, error);
    try {
        Conversions::StoredTextToDouble(text, locale);
        QFAIL("no error raised");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.number(), error);
    }
}

void TestConversions::formatAmount_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0.0 << English << "0.00";
    QTest::newRow("grouping and rounding") << 1234.567 << English << "1,234.57";
    QTest::newRow("German separators") << 1234.567 << German << "1.234,57";
    // 2.675 is stored as slightly less, 2.67499..., and rounding the binary value would give 2.67.
    // Rounding its short decimal digits gives 2.68.
    QTest::newRow("half away from zero on the decimal digits") << 2.675 << English << "2.68";
    QTest::newRow("negative") << -1234.5 << English << "-1,234.50";
    QTest::newRow("tiny negative shows no minus") << -0.004 << English << "0.00";
    QTest::newRow("below one") << 0.005 << English << "0.01";
    QTest::newRow("millions") << 1234567.0 << English << "1,234,567.00";
    QTest::newRow("large") << 1e15 << English << "1,000,000,000,000,000.00";
    QTest::newRow("9e16") << 9e16 << English << "90,000,000,000,000,000.00";
    // 9.3e16 is 9.3e18 cents, above the 64-bit limit of about 9.22e18, so this amount cannot be
    // formatted by way of qint64 cents.
    QTest::newRow("9.3e16, past 64-bit cents") << 9.3e16 << English << "93,000,000,000,000,000.00";
    QTest::newRow("1e17") << 1e17 << English << "100,000,000,000,000,000.00";
    QTest::newRow("-1e17") << -1e17 << English << "-100,000,000,000,000,000.00";
    QTest::newRow("1e17 German") << 1e17 << German << "100.000.000.000.000.000,00";
    QTest::newRow("1e19 fr_FR") << 1e19 << French
                                << "10\u202f000\u202f000\u202f000\u202f000\u202f000\u202f000,00";
    // A one and 300 zeros: 100 groups of three, all written out. The double's exact value has
    // other digits further down, which must not show.
    QTest::newRow("1e300") << 1e300 << English
                           << QString(QStringLiteral("1") + QStringLiteral(",000").repeated(100) +
                                      QStringLiteral(".00"));
    QTest::newRow("rounding carries into a new digit") << 999.995 << English << "1,000.00";
}

void TestConversions::formatAmount()
{
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QTEST(Conversions::FormatAmount(value, locale), "expected");
    // What is shown reads back as the amount, so showing it loses nothing.
    QFETCH(QString, expected);
    // Smaller amounts are left out because two decimals can drop part of them: 1234.567 is shown
    // as 1,234.57. From 1e15 up the rows hold whole numbers, which two decimals cannot shorten.
    if (std::abs(value) >= 1e15)
        QCOMPARE(Conversions::TextToDouble(expected, locale), value);
}

void TestConversions::isDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shortDate");
    // The year a date without one is taken to lie in, which decides whether February 29 exists.
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<bool>("expected");
    const struct
    {
        const char* name;
        const char* text;
        QLocale locale;
        bool expected;
    } rows[] = {
        {"en_US short, four-digit year", "3/14/2026", English, true},
        {"en_US leading zeros, two-digit year", "03/04/26", English, true},
        {"en_US abbreviated month", "Jan 2, 2003", English, true},
        {"en_US month name", "January 2, 2003", English, true},
        {"en_US day before the abbreviation", "2 Jan 2003", English, true},
        {"en_US long with weekday", "Thursday, January 2, 2003", English, true},
        {"en_US short weekday and month", "Thu, Jan 2, 2003", English, true},
        {"en_US month name in capitals", "JANUARY 2 2003", English, true},
        {"en_US month name and two-digit year", "Jan 2, 03", English, true},
        {"en_US month name and year", "January 2003", English, true},
        {"en_US blanks as separators", "1 2 2003", English, true},
        {"en_US day and month without year", "1/2", English, true},
        {"en_US month name and day without year", "Jan 2", English, true},
        {"ISO order", "2026-03-14", English, true},
        {"en_US no such day", "2/30/2026", English, false},
        {"en_US no such month", "13/1/2003", English, false},
        {"en_US February 29 without year, leap year", "2/29", English, true},
        {"en_US letters", "soon", English, false},
        {"de_DE date under en_US", "14.03.2026", English, false},
        {"French month under en_US", "2 janvier 2003", English, false},
        {"en_US two month names", "Jan Feb 2003", English, false},
        {"en_US four numbers", "1/2/3/4", English, false},
        {"en_US three-digit year", "1/2/203", English, false},
        {"en_US five digits", "12003", English, false},
        {"en_US time is no date", "10:30", English, false},
        {"de_DE short", "14.03.2026", German, true},
        {"de_DE without leading zeros", "4.3.26", German, true},
        {"de_DE long", "Samstag, 14. M\u00e4rz 2026", German, true},
        {"de_DE month name", "1. Januar 2003", German, true},
        {"de_DE abbreviation with point", "2. Jan. 2003", German, true},
        {"de_DE day and month without year", "2.1.", German, true},
        {"de_DE stored start date", "31.12.1999", German, true},
        {"English month under de_DE", "1. January 2003", German, false},
        {"en_US order under de_DE", "12/31/1999", German, false},
        {"fr_FR short", "02/01/2003", French, true},
        {"fr_FR month name", "2 janvier 2003", French, true},
        {"fr_FR long with weekday", "jeudi 2 janvier 2003", French, true},
        {"fr_FR abbreviation", "2 janv. 2003", French, true},
        {"fr_FR no such month", "13/13/2003", French, false},
        {"pt_BR words of the long form", "2 de janeiro de 2003", Brazilian, true},
        {"pt_BR a word the long form lacks", "2 em janeiro de 2003", Brazilian, false},
    };
    // 2028 is a leap year, which is why 2/29 without a year counts as a date in the array; the
    // rows after the loop repeat it with 2026, which has no such day. The texts go through
    // fromUtf8 because some hold letters beyond ASCII.
    for (const auto& row : rows)
        QTest::newRow(row.name) << QString::fromUtf8(row.text) << row.locale << QString() << 2028
                                << row.expected;
    QTest::newRow("en_US February 29 without year, common year")
        << "2/29" << English << QString() << 2026 << false;
    QTest::newRow("de_DE February 29 without year, common year")
        << "29.2." << German << QString() << 2026 << false;
    QTest::newRow("de_DE February 29 without year, leap year")
        << "29.2." << German << QString() << 2028 << true;
    // The order is the user's short date pattern's, which the C locale gives as MM/dd/yyyy.
    QTest::newRow("C in its short date pattern")
        << "12/18/2026" << QLocale::c() << "MM/dd/yyyy" << 2026 << true;
    // The pattern puts the month first, and 18 is no month; the text is refused instead of being
    // tried day first.
    QTest::newRow("C, day first") << "18/12/2026" << QLocale::c() << "MM/dd/yyyy" << 2026 << false;
}

void TestConversions::isDate()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(QString, shortDate);
    QFETCH(int, currentYear);
    // The current year is passed in by the row, so the February 29 cases can cover a leap year and
    // a common year side by side.
    QTEST(Conversions::IsDate(text, locale, shortDate, currentYear), "expected");
}

void TestConversions::formatPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    const QDateTime t(QDate(2026, 3, 4), QTime(15, 9, 6));
    QTest::newRow("US short") << "M/d/yyyy" << English << "3/4/2026";
    QTest::newRow("German short") << "dd.MM.yy" << German << "04.03.26";
    // h counts to twelve, so hour 15 becomes 3; tt writes the whole marker, and a single t just
    // its first letter.
    QTest::newRow("12-hour time") << "h:mm:ss tt" << English << "3:09:06 PM";
    QTest::newRow("24-hour time") << "HH:mm:ss" << German << "15:09:06";
    // The quotes mark um as literal text and are dropped, and the day and month names come from
    // the locale passed in.
    QTest::newRow("names and quotes") << "dddd, d. MMMM yyyy 'um'" << German << "Mittwoch, 4. März 2026 um";
    // h alone is enough for the twelve-hour clock. QDateTime's own format needs an AP marker for
    // that and would give 15:09.
    QTest::newRow("12-hour clock without a marker") << "h:mm" << German << "3:09";
    QTest::newRow("one-digit year") << "d/M/y" << English << "4/3/26";
    QTest::newRow("the marker's first letter") << "hh t" << English << "03 P";
    QTest::newRow("a longer run takes the longest field") << "ddddd yyy" << English << "Wednesday 2026";
    // The g yields nothing but still parts the two M, which print 3 and 3. Joined into MM they
    // would give 03.
    QTest::newRow("fields apart after a dropped era") << "MgM" << English << "33";
    QTest::newRow("letters without a field stay") << "d x" << English << "4 x";
    // Egyptian Arabic has digits of its own, which the locale would use for numbers; the date
    // fields are written in ASCII all the same.
    QTest::newRow("digits stay ASCII where the locale has its own")
        << "dd.MM.yyyy" << QLocale(QLocale::Arabic, QLocale::Egypt) << "04.03.2026";
}

void TestConversions::formatPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QLocale, locale);
    // Day 4, month 3, minute 9 and second 6 have one digit each and hour 15 lies past noon, so
    // padding and the twelve-hour clock both show.
    const QDateTime t(QDate(2026, 3, 4), QTime(15, 9, 6));
    QTEST(Conversions::FormatPattern(t, pattern, locale), "expected");
}

void TestConversions::typedAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    // True selects TypedForm::AnyNumber, which takes an exponent; false selects Cents, which
    // refuses one.
    QTest::addColumn<bool>("anyNumber");
    QTest::addColumn<qint64>("expected"); // in cents; None: no amount
    // Tells an amount beyond 64-bit cents from text that is no amount; both give an empty result.
    QTest::addColumn<bool>("tooLarge");
    const qint64 none = None;
    const QLocale swiss(QLocale::German, QLocale::Switzerland);
    const QLocale indian(QLocale::English, QLocale::India);
    // A lone comma followed by two digits is decimal even under English, where it normally groups.
    QTest::newRow("blanks around and a plus") << " +12,50 " << English << false << qint64(1250) << false;
    QTest::newRow("a trailing decimal") << "3000," << English << false << qint64(300000) << false;
    QTest::newRow("no whole part") << ",5" << English << false << qint64(50) << false;
    QTest::newRow("only a separator") << "," << English << false << none << false;
    QTest::newRow("empty") << "" << English << false << none << false;
    QTest::newRow("two separators in a row") << "1,,5" << English << false << none << false;
    QTest::newRow("a blank and a point group alike") << "1 234.567,5" << German << false << none << false;
    // Group sizes are checked here, unlike in TextToDouble: English wants three digits behind each
    // grouping sign. The Indian row below takes groups of two before the last three.
    QTest::newRow("a group of two") << "1,23,456.00" << English << false << none << false;
    QTest::newRow("a group of four") << "1.2345,00" << German << false << none << false;
    QTest::newRow("a first group of four") << "1234.567,00" << German << false << none << false;
    QTest::newRow("the locale's own grouping sign")
        << QStringLiteral("1\u2019234.50") << swiss << false << qint64(123450) << false;
    QTest::newRow("the locale's own group sizes")
        << "12,34,567.00" << indian << true << qint64(123456700) << false;
    QTest::newRow("a minus") << "-1,5" << English << true << qint64(-150) << false;
    QTest::newRow("a minus zero") << "-0,00" << English << true << qint64(0) << false;
    QTest::newRow("a minus alone") << "-" << English << true << none << false;
    // Refused for its form, not for its size: 9e16 is 9e18 cents and would fit, so tooLarge stays
    // false.
    QTest::newRow("an exponent where cents are asked") << "9e16" << English << false << none << false;
    // 9.2e16 times 100 is 9.2e18, just under the limit of 9223372036854775807; 9.3e16 below goes
    // past it and sets tooLarge.
    QTest::newRow("an exponent") << "9.2e16" << English << true << qint64(9200000000000000000) << false;
    QTest::newRow("an exponent, decimal comma")
        << "9,2E+16" << German << true << qint64(9200000000000000000) << false;
    QTest::newRow("an exponent beyond 64-bit cents") << "9.3e16" << English << true << none << true;
    QTest::newRow("an exponent without digits") << "9e" << English << true << none << false;
    QTest::newRow("too large") << "1e400" << English << true << none << true;
    QTest::newRow("three decimals, the locale's, rounded once")
        << "1234.567" << English << true << qint64(123457) << false;
    // The double for 1.005 lies slightly below it, so binary rounding would give 100 cents; the
    // decimal digits give 101.
    QTest::newRow("1.005 rounded as the box shows it") << "1.005" << English << true << qint64(101) << false;
    // Three digits behind a comma are no decimals under English, and as a group they would follow
    // a first group of four, so neither reading holds.
    QTest::newRow("three decimals, the other form") << "1234,567" << English << true << none << false;
    // Doubles of this size are 16 apart, so the cents survive only if the digits are not passed
    // through one.
    QTest::newRow("the largest cents, digit by digit")
        << "92233720368547758.07" << English << false << Money::MaxCents << false;
    QTest::newRow("a cent beyond them") << "92233720368547758.08" << English << false << none << true;
    QTest::newRow("a currency sign") << QStringLiteral("12,50 \u20AC") << German << false << none << false;
    QTest::newRow("a digit of another script") << QStringLiteral("\u0661") << English << false << none << false;
}

void TestConversions::typedAmount()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(bool, anyNumber);
    QFETCH(qint64, expected);
    bool tooLarge = false;
    const std::optional<qint64> value = Conversions::TypedCents(
        text, locale, anyNumber ? Conversions::TypedForm::AnyNumber : Conversions::TypedForm::Cents, &tooLarge);
    // Compared first, so that the value is read only where there is one and a refusal is told
    // apart from an amount of zero.
    QCOMPARE(value.has_value(), expected != None);
    if (value)
        QCOMPARE(*value, expected);
    QTEST(tooLarge, "tooLarge");
}

void TestConversions::typedAmountReadsWhatTheBoxShows_data()
{
    QTest::addColumn<QLocale>("locale");
    for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "de_CH", "en_IN", "sv_SE"})
        QTest::newRow(name) << (QByteArray(name) == "C" ? QLocale::c() : QLocale(QString::fromLatin1(name)));
}

// A box that is left again reads its own formatted text back: the same amount, in both forms.
void TestConversions::typedAmountReadsWhatTheBoxShows()
{
    QFETCH(QLocale, locale);
    // The negated maximum is the lowest amount here. The minimum of qint64 stands for None in this
    // file, and negating it, as the size check below does with each amount, would overflow.
    for (const qint64 cents : {qint64(0), qint64(50), qint64(1250), qint64(-74925), qint64(123456),
                               qint64(123456789), qint64(9000000000000000000), Money::MaxCents, -Money::MaxCents}) {
        // A double holds every whole number only up to 2^53, and Money::MaxCents would become
        // 2^63, so the comparison with FormatAmount leaves the large amounts out.
        const QString shown = Conversions::FormatCents(cents, locale);
        // Below 2^53 cents the same text as for the amount itself.
        if (cents < (qint64(1) << 53) && -cents < (qint64(1) << 53))
            QCOMPARE(shown, Conversions::FormatAmount(static_cast<double>(cents) / 100, locale));
        // Cents refuses exponents, so even 9e18 cents have to be shown written out in digits to be
        // read in both forms.
        for (const auto form : {Conversions::TypedForm::Cents, Conversions::TypedForm::AnyNumber}) {
            const std::optional<qint64> read = Conversions::TypedCents(shown, locale, form);
            QVERIFY2(read.has_value(), qPrintable(shown));
            QCOMPARE(*read, cents);
        }
    }
}

void TestConversions::amountOfTheFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("cents"); // None: kept as read
    QTest::addColumn<QString>("written");
    const qint64 asRead = None;
    QTest::newRow("an amount of cents") << "1250.5" << English << qint64(125050) << "1250.5";
    QTest::newRow("a negative one") << "-749.5" << English << qint64(-74950) << "-749.5";
    QTest::newRow("written under another locale") << "99,75" << English << qint64(9975) << "99.75";
    QTest::newRow("written back with the locale's comma") << "1250.5" << German << qint64(125050) << "1250,5";
    QTest::newRow("zero") << "-0" << English << qint64(0) << "0";
    QTest::newRow("a cent") << "0.01" << English << qint64(1) << "0.01";
    QTest::newRow("five cents under German") << "0,05" << German << qint64(5) << "0,05";
    QTest::newRow("half of one") << "0.5" << English << qint64(50) << "0.5";
    QTest::newRow("a negative cent") << "-0.01" << English << qint64(-1) << "-0.01";
    QTest::newRow("a cent as an exponent") << "1E-02" << English << qint64(1) << "0.01";
    // Rounded to 15 significant digits this is 0.3, exactly 30 cents; without that the last digit
    // would leave a fraction of a cent.
    QTest::newRow("more digits than are written") << "0.30000000000000004" << English << qint64(30) << "0.3";
    QTest::newRow("1E+16 in cents") << "1E+16" << English << qint64(1000000000000000000) << "1E+16";
    // Sixteen digits as read, one significant digit as written: the text changes but the amount
    // does not.
    QTest::newRow("1E+15 in cents") << "1000000000000000" << English << qint64(100000000000000000) << "1E+15";
    QTest::newRow("fifteen digits in cents")
        << "9999999999999.99" << English << qint64(999999999999999) << "9999999999999.99";
    QTest::newRow("1E+300 kept as read") << "1E+300" << English << asRead << "1E+300";
    QTest::newRow("1.5E-07 kept as read") << "1.5E-07" << English << asRead << "1.5E-07";
    // Not a whole number of cents, and rounding would change the stored amount to 0.01, so it is
    // kept as it is.
    QTest::newRow("half a cent kept as read") << "0.005" << English << asRead << "0.005";
    QTest::newRow("half a cent under German") << "0,005" << German << asRead << "0,005";
    QTest::newRow("the largest double kept as read")
        << "1.7976931348623157E+308" << English << asRead << "1.7976931348623157E+308";
    QTest::newRow("the largest cents, every digit kept")
        << "92233720368547758.07" << English << Money::MaxCents << "92233720368547758.07";
    // One cent past the largest. The digits are kept although no double could hold them.
    QTest::newRow("beyond 64-bit cents kept as it stands, every digit")
        << "92233720368547758.08" << English << asRead << "92233720368547758.08";
    QTest::newRow("and under German") << "92233720368547758,08" << German << asRead << "92233720368547758,08";
    QTest::newRow("sixteen digits under French, every cent kept")
        << "-12345678901234,56" << QLocale(QLocale::French, QLocale::France) << qint64(-1234567890123456)
        << "-12345678901234,56";
}

void TestConversions::amountOfTheFile()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(qint64, cents);
    const Money::Amount amount = Conversions::StoredTextToAmount(text, locale);
    // An amount either is in cents or is kept as read; cents() is dereferenced only in the first
    // case.
    QCOMPARE(amount.inCents(), cents != None);
    if (cents != None)
        QCOMPARE(*amount.cents(), cents);
    QTEST(Conversions::AmountToText(amount, locale), "written");
    // What is written reads back as the same amount.
    QCOMPARE(Conversions::StoredTextToAmount(Conversions::AmountToText(amount, locale), locale), amount);
    // AsWritten gives the amount as a write and a read would leave it. For these texts that is no
    // change.
    QCOMPARE(Conversions::AsWritten(amount), amount);
}

void TestConversions::centsAsWritten_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("written");
    QTest::addColumn<qint64>("back"); // None: kept as read
    QTest::newRow("fifteen digits stand") << qint64(999999999999999) << "9999999999999.99" << qint64(999999999999999);
    // With 15 significant digits the last 5 cents would be lost; the sixteenth digit is written to
    // keep them.
    QTest::newRow("sixteen are written all") << qint64(1000000000000005) << "10000000000000.05" << qint64(1000000000000005);
    // Cut to 15 digits this would round up to 100000000000000, five cents too much.
    QTest::newRow("with no digit carried into more")
        << qint64(9999999999999995) << "99999999999999.95" << qint64(9999999999999995);
    QTest::newRow("a negative one") << qint64(-1000000000000005) << "-10000000000000.05" << qint64(-1000000000000005);
    // This is 11051040000000001.00. The cents are zero, so no point is written, but 15 digits
    // would lose the final 1, so all 17 stand.
    QTest::newRow("whole amounts of more digits without a point")
        << qint64(1105104000000000100) << "11051040000000001" << qint64(1105104000000000100);
    QTest::newRow("the largest cents") << Money::MaxCents << "92233720368547758.07" << Money::MaxCents;
    // A large amount alone does not ask for plain form: 1E+16 has one significant digit, so the
    // short form is exact.
    QTest::newRow("fewer significant digits keep the exponent form")
        << qint64(1000000000000000000) << "1E+16" << qint64(1000000000000000000);
}

void TestConversions::centsAsWritten()
{
    QFETCH(qint64, cents);
    QFETCH(qint64, back);
    const Money::Amount amount(cents);
    QTEST(Conversions::AmountToText(amount, QLocale::c()), "written");
    const Money::Amount written = Conversions::AsWritten(amount);
    QCOMPARE(written.inCents(), back != None);
    if (back != None)
        QCOMPARE(*written.cents(), back);
}

// de_CH groups with a typographic apostrophe, which most keyboards cannot type: the keyboard's own
// apostrophe groups as well.
void TestConversions::typedSwissGrouping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("cents"); // None: refused
    QTest::newRow("the keyboard's apostrophe") << "1'234.5" << qint64(123450);
    QTest::newRow("the shown one") << QStringLiteral("1\u2019234.5") << qint64(123450);
    // The two apostrophes count as the same grouping sign and may be mixed, unlike the blank and
    // the point in typedAmount.
    QTest::newRow("both apostrophes in one amount") << QStringLiteral("1'234\u2019567.01") << qint64(123456701);
    QTest::newRow("millions") << "1'234'567.01" << qint64(123456701);
    // The typed apostrophe is held to the same group sizes: one with two digits behind it is
    // refused.
    QTest::newRow("groups out of place") << "12'34.5" << None;
}

void TestConversions::typedSwissGrouping()
{
    QFETCH(QString, typed);
    QFETCH(qint64, cents);
    const std::optional<qint64> read =
        Conversions::TypedCents(typed, QLocale(QLocale::German, QLocale::Switzerland), Conversions::TypedForm::AnyNumber);
    // value_or folds a refusal into None, so one comparison covers both outcomes; None lies below
    // -Money::MaxCents and is no amount a row could expect.
    QCOMPARE(read.value_or(None), cents);
}

// Runs on QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestConversions)
#include "tst_Conversions.moc"
