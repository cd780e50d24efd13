// SPDX-License-Identifier: MIT
#include "diagnostics/SystemData.h"
#include "diagnostics/cLocalSettings.h"

#include "support/TestFolder.h"

#include <QtTest>

namespace {
// The value of one dump record: the line after its heading (and after the version line).
QString recordValue(const QByteArray& log, const QString& label)
{
    const QStringList lines = QString::fromUtf8(log).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == QLatin1Char('"') + label + QLatin1Char('"')) {
            for (qsizetype j = i + 1; j < lines.size() && !lines[j].isEmpty(); ++j)
                if (lines[j].startsWith(QLatin1String("\"Description: ")))
                    return lines[j].mid(14).chopped(1);
            return {};
        }
    }
    return QStringLiteral("<missing>");
}
} // namespace

class TestSystemData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dumpByLocale_data();
    void dumpByLocale();
    void dumpOrderAndEnd();
    void windowsPatterns_data();
    void windowsPatterns();
};

void TestSystemData::dumpByLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("countryCode");
    QTest::addColumn<QString>("languageId");
    QTest::addColumn<QString>("metrics");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("shortDate");
    QTest::addColumn<QString>("currency");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "49"
                           << "0407"
                           << "Metric"
                           << ","
                           << "dd.MM.yy"
                           << "EUR";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "1"
                           << "0409"
                           << "US"
                           << "."
                           << "M/d/yy"
                           << "USD";
}

void TestSystemData::dumpByLocale()
{
    QFETCH(QLocale, locale);
    TestRig rig;
    rig.context.state.locale = locale;
    rig.context.state.ShortDateFormat.clear();
    WriteSystemData(rig.context.state, rig.context.log, rig.context.reporter);
    const QByteArray log = rig.read(QStringLiteral("DebugLog.TXT"));
    QTEST(recordValue(log, QStringLiteral("CountryCode: ")), "countryCode");
    QTEST(recordValue(log, QStringLiteral("Language Id: ")), "languageId");
    QTEST(recordValue(log, QStringLiteral("Default Language Id: ")), "languageId");
    QTEST(recordValue(log, QStringLiteral("Metrics: ")), "metrics");
    QTEST(recordValue(log, QStringLiteral("Decimal Seperator: ")), "decimal");
    QTEST(recordValue(log, QStringLiteral("Short Date Format: ")), "shortDate");
    QTEST(recordValue(log, QStringLiteral("Intl. Monetary Symbol: ")), "currency");
    QCOMPARE(rig.context.state.ShortDateFormat, recordValue(log, QStringLiteral("Short Date Format: ")));
    QVERIFY(rig.box.shown.isEmpty());
}

void TestSystemData::dumpOrderAndEnd()
{
    TestRig rig;
    WriteSystemData(rig.context.state, rig.context.log, rig.context.reporter);
    const QByteArray log = rig.read(QStringLiteral("DebugLog.TXT"));
    QVERIFY(log.startsWith("\"Computer Name: \"\r\n\"Version "));
    QVERIFY(log.endsWith("\"End of Debug Info Gathering \"\r\n\r\n\"\"\r\n\r\n"));
    const QStringList labels{"Computer Name: ",
                             "Computer UserName: ",
                             "Country Name: ",
                             "CountryCode: ",
                             "Date Seperator: ",
                             "Decimal Seperator: ",
                             "Default Code Page: ",
                             "Default Country Code: ",
                             "Default Language Id: ",
                             "English Name of Country: ",
                             "Intl. Monetary Symbol: ",
                             "Language Id: ",
                             "Leading Zeros: ",
                             "ListItem Seperator: ",
                             "Local Country: ",
                             "Local Currency: ",
                             "Local Currency Symbol: ",
                             "Localized Name of Country: ",
                             "Local Language English Name: ",
                             "Local Language Name: ",
                             "Local Monetary Digits: ",
                             "Long Date Format: ",
                             "Long Date Format Ordering: ",
                             "Metrics: ",
                             "Monetary Decimal Seperator: ",
                             "Native Ascii: ",
                             "Native Name of Country: ",
                             "Native Name of Language: ",
                             "Native Currence Mode: ",
                             "Positive Monetary Mode: ",
                             "Short Date Format: ",
                             "Short Date Format Ordering: ",
                             "Thousand Seperator: ",
                             "Time Format: ",
                             "Time Format Specifier: ",
                             "Time Seperator: "};
    qsizetype at = 0;
    for (const QString& label : labels) {
        const qsizetype next = log.indexOf("\r\n\"" + label.toUtf8() + "\"\r\n", at);
        QVERIFY2(next >= at || (at == 0 && log.startsWith("\"" + label.toUtf8())), qPrintable(label));
        at = std::max(at, next);
    }
    QCOMPARE(recordValue(log, QStringLiteral("English Name of Country: ")), QStringLiteral("United States"));
    QCOMPARE(recordValue(log, QStringLiteral("Time Format Specifier: ")), QStringLiteral("0"));
    QCOMPARE(recordValue(log, QStringLiteral("Date Seperator: ")), QStringLiteral("/"));
    QCOMPARE(recordValue(log, QStringLiteral("Native Currence Mode: ")), QStringLiteral("0"));
}

void TestSystemData::windowsPatterns_data()
{
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("windows");
    QTest::newRow("12-hour with zone") << "h:mm:ss AP t"
                                       << "h:mm:ss tt";
    QTest::newRow("24-hour") << "HH:mm:ss"
                             << "HH:mm:ss";
    QTest::newRow("quoted text kept") << "d 'de' MMMM 'de' yyyy"
                                      << "d 'de' MMMM 'de' yyyy";
}

void TestSystemData::windowsPatterns()
{
    QFETCH(QString, qt);
    QTEST(cLocalSettings::toWindowsPattern(qt), "windows");
}

QTEST_GUILESS_MAIN(TestSystemData)
#include "tst_SystemData.moc"
