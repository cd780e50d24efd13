// SPDX-License-Identifier: MIT
#include "diagnostics/SystemData.h"
#include "diagnostics/cLocalSettings.h"

#include "support/TestFolder.h"

#include <QtTest>

namespace {
// The value of one dump record: the line after its heading (and after the version line).
QString recordValue(const QByteArray& log, const QString& label)
{
    // A heading must match a whole line with both quotes, so "Language Id: " is not found inside
    // "Default Language Id: ". The first match decides the result.
    const QStringList lines = QString::fromUtf8(log).split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i] == QLatin1Char('"') + label + QLatin1Char('"')) {
            // The search stops at the blank line that ends the record, so a record without a
            // description cannot pick up the one of the next record. The prefix with its opening
            // quote is 14 characters and the closing quote is chopped off: "Description: 49" in
            // its quotes gives 49.
            for (qsizetype j = i + 1; j < lines.size() && !lines[j].isEmpty(); ++j)
                if (lines[j].startsWith(QLatin1String("\"Description: ")))
                    return lines[j].mid(14).chopped(1);
            // Empty means that the heading is there but has no description line, or an empty one.
            // A missing heading gives the marker below, so callers can tell the two apart.
            return {};
        }
    }
    return QStringLiteral("<missing>");
}

// The order matters, because dumpOrderAndEnd walks the log with this list. The spellings and the
// trailing spaces are part of the headings and are compared as they stand, so a change to a
// heading in the dump has to be made here as well.
const QStringList Labels{"Computer Name: ",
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
} // namespace

// Runs the system dump into a fresh log for different locales and looks up single records by their
// headings. One test compares values, one makes sure that no listed record is missing or empty,
// and one checks the order and the ending. The pattern tests call the conversion of time and date
// formats directly, without a dump.
class TestSystemData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dumpByLocale_data();
    void dumpByLocale();
    void noEmptyRecord_data();
    void noEmptyRecord();
    void dumpOrderAndEnd();
    void windowsPatterns_data();
    void windowsPatterns();
};

// Each locale lists only the records that matter for it, so a value not given here is not checked
// by this test. In these rows the short dates have a four-digit year and language ids are four
// lower-case hexadecimal digits, as in 040c. The orderings listed are 0 where the pattern shown
// starts with the month and 1 where it starts with the day.
void TestSystemData::dumpByLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    const struct
    {
        const char* name;
        QLocale locale;
        std::initializer_list<std::pair<const char*, const char*>> records;
    } locales[] = {
        {"en_US",
         QLocale(QLocale::English, QLocale::UnitedStates),
         {{"CountryCode: ", "1"},
          {"Language Id: ", "0409"},
          {"Default Language Id: ", "0409"},
          {"Metrics: ", "US"},
          {"Decimal Seperator: ", "."},
          {"Intl. Monetary Symbol: ", "USD"},
          {"Default Code Page: ", "437"},
          {"Short Date Format: ", "M/d/yyyy"},
          {"Short Date Format Ordering: ", "0"},
          {"Long Date Format: ", "dddd, MMMM d, yyyy"},
          {"Long Date Format Ordering: ", "0"},
          {"Native Currence Mode: ", "0"},
          {"Positive Monetary Mode: ", "0"},
          {"Native Name of Language: ", "English"},
          {"Local Language Name: ", "English (United States)"},
          {"Local Language English Name: ", "English"}}},
        {"de_DE",
         QLocale(QLocale::German, QLocale::Germany),
         {{"CountryCode: ", "49"},
          {"Language Id: ", "0407"},
          {"Default Language Id: ", "0407"},
          {"Metrics: ", "Metric"},
          {"Decimal Seperator: ", ","},
          {"Intl. Monetary Symbol: ", "EUR"},
          {"Default Code Page: ", "850"},
          {"Short Date Format: ", "dd.MM.yyyy"},
          {"Short Date Format Ordering: ", "1"},
          {"Long Date Format: ", "dddd, d. MMMM yyyy"},
          {"Long Date Format Ordering: ", "1"},
          {"Native Currence Mode: ", "8"},
          {"Positive Monetary Mode: ", "3"},
          {"Native Name of Language: ", "Deutsch"},
          {"Local Language Name: ", "Deutsch (Deutschland)"},
          {"Local Language English Name: ", "German"}}},
        {"fr_FR",
         QLocale(QLocale::French, QLocale::France),
         {{"CountryCode: ", "33"},
          {"Language Id: ", "040c"},
          {"Decimal Seperator: ", ","},
          {"Thousand Seperator: ", " "},
          {"Default Code Page: ", "850"},
          {"Short Date Format: ", "dd/MM/yyyy"},
          {"Long Date Format: ", "dddd d MMMM yyyy"},
          {"Long Date Format Ordering: ", "1"},
          {"Native Currence Mode: ", "8"},
          {"Native Name of Language: ", "fran\u00e7ais"},
          {"Local Language Name: ", "fran\u00e7ais (France)"}}},
        {"en_GB",
         QLocale(QLocale::English, QLocale::UnitedKingdom),
         {{"Default Code Page: ", "850"},
          {"Short Date Format: ", "dd/MM/yyyy"},
          {"Native Currence Mode: ", "1"},
          {"Native Name of Language: ", "English"},
          {"Local Language Name: ", "English (United Kingdom)"}}},
        {"nl_NL, minus after the symbol",
         QLocale(QLocale::Dutch, QLocale::Netherlands),
         {{"Native Currence Mode: ", "12"}}},
        {"de_AT, the language without its variant",
         QLocale(QLocale::German, QLocale::Austria),
         {{"Native Name of Language: ", "Deutsch"}, {"Short Date Format: ", "dd.MM.yyyy"}}},
        {"C, the invariant forms",
         QLocale::c(),
         {{"Country Name: ", "IVC"},
          {"English Name of Country: ", "Invariant Country"},
          {"Native Name of Language: ", "Invariant Language"},
          {"Local Language Name: ", "Invariant Language (Invariant Country)"},
          {"Language Id: ", "007f"},
          {"Default Code Page: ", "437"},
          {"Intl. Monetary Symbol: ", "XDR"},
          {"Local Currency Symbol: ", "\u00a4"},
          {"Short Date Format: ", "MM/dd/yyyy"},
          {"Date Seperator: ", "/"},
          {"Long Date Format Ordering: ", "1"}}},
    };
    for (const auto& entry : locales)
        for (const auto& [label, value] : entry.records)
            QTest::addRow("%s: %s", entry.name, label)
                << entry.locale << QString::fromLatin1(label) << QString::fromUtf8(value);
}

void TestSystemData::dumpByLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, label);
    TestRig rig;
    rig.context.state.locale = locale;
    // Cleared first, so that the comparison below can only succeed if the dump itself fills the
    // format in.
    rig.context.state.ShortDateFormat.clear();
    // The short date format is both a result of the dump and one of its records. It is handed in
    // from the state and must afterwards equal what the log says.
    WriteSystemData(rig.context.state.locale, rig.context.state.ShortDateFormat, rig.context.log,
                    rig.context.reporter);
    const QByteArray log = rig.read(QStringLiteral("DebugLog.TXT"));
    QTEST(recordValue(log, label), "value");
    QCOMPARE(rig.context.state.ShortDateFormat, recordValue(log, QStringLiteral("Short Date Format: ")));
    // An empty list of boxes shows that no step of the dump reported an error to the user along
    // the way.
    QVERIFY(rig.box.shown.isEmpty());
}

// The C and POSIX locales are included because they belong to no real country or language, which
// makes them likely to yield empty names. The dump needs a substitute there, such as "Invariant
// Country".
void TestSystemData::noEmptyRecord_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX"));
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan);
}

void TestSystemData::noEmptyRecord()
{
    QFETCH(QLocale, locale);
    TestRig rig;
    rig.context.state.locale = locale;
    WriteSystemData(rig.context.state.locale, rig.context.state.ShortDateFormat, rig.context.log,
                    rig.context.reporter);
    const QByteArray log = rig.read(QStringLiteral("DebugLog.TXT"));
    for (const QString& label : Labels) {
        const QString value = recordValue(log, label);
        // Both failures are caught: an empty value means a record without text, the marker a
        // heading that was not found. The label is printed, since the loop would otherwise not say
        // which record failed.
        QVERIFY2(!value.isEmpty() && value != QLatin1String("<missing>"), qPrintable(label));
    }
}

void TestSystemData::dumpOrderAndEnd()
{
    TestRig rig;
    WriteSystemData(rig.context.state.locale, rig.context.state.ShortDateFormat, rig.context.log,
                    rig.context.reporter);
    const QByteArray log = rig.read(QStringLiteral("DebugLog.TXT"));
    QVERIFY(log.startsWith("\"Computer Name: \"\r\n\"Version "));
    // The dump closes with its end heading and then a record that is empty throughout, which
    // leaves just a pair of quotes and a blank line.
    QVERIFY(log.endsWith("\"End of Debug Info Gathering \"\r\n\r\n\"\"\r\n\r\n"));
    // Position of the last heading found. The search for the next one starts here, so a heading
    // that comes too early in the log is not found and the test fails.
    qsizetype at = 0;
    for (const QString& label : Labels) {
        const qsizetype next = log.indexOf("\r\n\"" + label.toUtf8() + "\"\r\n", at);
        // The first heading opens the file and has no line break before it, so indexOf gives -1
        // and the start of the log is checked instead. Later headings cannot pass that way, as the
        // log does not start with them.
        QVERIFY2(next >= at || (at == 0 && log.startsWith("\"" + label.toUtf8())), qPrintable(label));
        // The maximum keeps the position at 0 after the -1 of the first heading; a negative start
        // would make indexOf count from the end.
        at = std::max(at, next);
    }
    // The locale is left as the rig sets it, so these values rest on that default being the United
    // States.
    QCOMPARE(recordValue(log, QStringLiteral("English Name of Country: ")), QStringLiteral("United States"));
    QCOMPARE(recordValue(log, QStringLiteral("Time Format Specifier: ")), QStringLiteral("0"));
    QCOMPARE(recordValue(log, QStringLiteral("Date Seperator: ")), QStringLiteral("/"));
    QCOMPARE(recordValue(log, QStringLiteral("Native Currence Mode: ")), QStringLiteral("0"));
}

// Qt and Windows write time patterns differently. Here the AM/PM marker becomes tt in either case,
// while hours, minutes, seconds and quoted text stay as they are.
void TestSystemData::windowsPatterns_data()
{
    QTest::addColumn<QString>("qt");
    QTest::addColumn<QString>("windows");
    // Qt's t stands for the time zone and is dropped together with the space before it, so the
    // result has no trailing blank.
    QTest::newRow("12-hour with zone") << "h:mm:ss AP t"
                                       << "h:mm:ss tt";
    QTest::newRow("24-hour") << "HH:mm:ss"
                             << "HH:mm:ss";
    QTest::newRow("quoted text kept") << "d 'de' MMMM 'de' yyyy"
                                      << "d 'de' MMMM 'de' yyyy";
    // Only the zzz is removed. The dot before it stays, which gives "h:mm:ss. tt", and the
    // expected text fixes exactly that.
    QTest::newRow("lower-case marker, milliseconds left out") << "h:mm:ss.zzz ap"
                                                              << "h:mm:ss. tt";
}

void TestSystemData::windowsPatterns()
{
    QFETCH(QString, qt);
    QTEST(cLocalSettings::toWindowsPattern(qt), "windows");
}

QTEST_GUILESS_MAIN(TestSystemData)
#include "tst_SystemData.moc"
