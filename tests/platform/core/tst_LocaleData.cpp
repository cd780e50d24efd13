// SPDX-License-Identifier: MIT
#include "platform/core/Money.h"
#include "platform/core/NumberText.h"

#include "support/RealLocale.h"

#include <QtTest>

#include <cstdio>

// The tests that speak of a locale run under its real C library data: this one fails loudly where the
// data is not there, and shows the program's own number forms unmoved by it.
class TestLocaleData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dataIsLive_data();
    void dataIsLive();
};

void TestLocaleData::dataIsLive_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("thousands");
    QTest::newRow("de_DE: a comma, points group") << "de_DE" << "," << ".";
    QTest::newRow("de_CH: a point, apostrophes group") << "de_CH" << "." << QStringLiteral("\u2019");
    QTest::newRow("fr_FR: a comma, narrow no-break spaces group") << "fr_FR" << "," << QStringLiteral("\u202F");
    QTest::newRow("en_GB") << "en_GB" << "." << ",";
    QTest::newRow("en_US") << "en_US" << "." << ",";
}

void TestLocaleData::dataIsLive()
{
    QFETCH(QString, locale);
    const RealLocale real(locale);
    QVERIFY2(real.live(), real.missing().constData());
    QTEST(RealLocale::decimalPoint(), "decimal");
    QTEST(RealLocale::thousandsSeparator(), "thousands");
    // printf follows it, which is why the program never lets a number of its own through printf.
    QFETCH(QString, decimal);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.1f", 1250.5);
    QCOMPARE(QString::fromLatin1(buffer), QStringLiteral("1250") + decimal + QLatin1Char('5'));
    QCOMPARE(NumberText::general(-1250.5, 15), QByteArray("-1250.5"));
    QCOMPARE(NumberText::general(1e16, 15), QByteArray("1E+16"));
    QCOMPARE(NumberText::scientific(1250.5, 14), QByteArray("1.25050000000000e+03"));
    QCOMPARE(NumberText::toDouble("1250.5"), std::optional<double>(1250.5));
    QCOMPARE(NumberText::toDouble("1250,5"), std::nullopt);
    QCOMPARE(Money::cents(1250.505), std::optional<qint64>(125051));
    QCOMPARE(Money::cents(-12345.75), std::optional<qint64>(-1234575));
}

QTEST_GUILESS_MAIN(TestLocaleData)
#include "tst_LocaleData.moc"
