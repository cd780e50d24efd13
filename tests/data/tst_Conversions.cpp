// SPDX-License-Identifier: MIT
#include "data/Conversions.h"

#include "platform/RuntimeError.h"

#include <QtTest>

namespace {
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);
} // namespace

class TestConversions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void doubleToText_data();
    void doubleToText();
    void textToDouble_data();
    void textToDouble();
    void textToDoubleFails_data();
    void textToDoubleFails();
    void formatAmount_data();
    void formatAmount();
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
    QTest::newRow("negative zero") << -0.0 << English << "0";
    QTest::newRow("fraction") << 1250.5 << English << "1250.5";
    QTest::newRow("fraction, decimal comma") << 1250.5 << German << "1250,5";
    QTest::newRow("negative") << -749.5 << English << "-749.5";
    QTest::newRow("no grouping in large") << 999999999999999.0 << English << "999999999999999";
    QTest::newRow("exponent large") << 1e16 << English << "1E+16";
    QTest::newRow("exponent small") << 1.5e-7 << German << "1,5E-07";
    QTest::newRow("small fixed") << 0.0001 << English << "0.0001";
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
    QTest::newRow("decimal comma read as grouping") << "1250,5" << English << 12505.0;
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
    QVERIFY(Conversions::IsNumeric(text, locale));
}

void TestConversions::textToDoubleFails_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("error");
    QTest::newRow("empty") << "" << 13;
    QTest::newRow("blanks") << "   " << 13;
    QTest::newRow("letters") << "abc" << 13;
    QTest::newRow("trailing letters") << "12a" << 13;
    QTest::newRow("sign alone") << "-" << 13;
    QTest::newRow("exponent without digits") << "1E" << 13;
    QTest::newRow("two points") << "1.2.3" << 13;
    QTest::newRow("too large") << "1E+999" << 6;
}

void TestConversions::textToDoubleFails()
{
    QFETCH(QString, text);
    QFETCH(int, error);
    QVERIFY(!Conversions::IsNumeric(text, English) || error == 6);
    try {
        Conversions::TextToDouble(text, English);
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
    QTest::newRow("half away from zero on the decimal digits") << 2.675 << English << "2.68";
    QTest::newRow("negative") << -1234.5 << English << "-1,234.50";
    QTest::newRow("tiny negative shows no minus") << -0.004 << English << "0.00";
    QTest::newRow("below one") << 0.005 << English << "0.01";
    QTest::newRow("millions") << 1234567.0 << English << "1,234,567.00";
    QTest::newRow("large") << 1e15 << English << "1,000,000,000,000,000.00";
}

void TestConversions::formatAmount()
{
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QTEST(Conversions::FormatAmount(value, locale), "expected");
}

void TestConversions::isDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("expected");
    QTest::newRow("US short, four-digit year") << "3/14/2026" << English << true;
    QTest::newRow("US with leading zeros, two-digit year") << "03/04/26" << English << true;
    QTest::newRow("German short") << "14.03.2026" << German << true;
    QTest::newRow("German without leading zeros") << "4.3.26" << German << true;
    QTest::newRow("German long") << "Samstag, 14. M\u00e4rz 2026" << German << true;
    QTest::newRow("ISO") << "2026-03-14" << English << true;
    QTest::newRow("no such day") << "2/30/2026" << English << false;
    QTest::newRow("letters") << "soon" << English << false;
    QTest::newRow("German date under US") << "14.03.2026" << English << false;
}

void TestConversions::isDate()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QTEST(Conversions::IsDate(text, locale), "expected");
}

void TestConversions::formatPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");
    const QDateTime t(QDate(2026, 3, 4), QTime(15, 9, 6));
    QTest::newRow("US short") << "M/d/yyyy" << English << "3/4/2026";
    QTest::newRow("German short") << "dd.MM.yy" << German << "04.03.26";
    QTest::newRow("12-hour time") << "h:mm:ss tt" << English << "3:09:06 PM";
    QTest::newRow("24-hour time") << "HH:mm:ss" << German << "15:09:06";
    QTest::newRow("names and quotes") << "dddd, d. MMMM yyyy 'um'" << German << "Mittwoch, 4. März 2026 um";
}

void TestConversions::formatPattern()
{
    QFETCH(QString, pattern);
    QFETCH(QLocale, locale);
    const QDateTime t(QDate(2026, 3, 4), QTime(15, 9, 6));
    QTEST(Conversions::FormatPattern(t, pattern, locale), "expected");
}

QTEST_GUILESS_MAIN(TestConversions)
#include "tst_Conversions.moc"
