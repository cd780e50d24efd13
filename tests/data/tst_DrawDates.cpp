// SPDX-License-Identifier: MIT
#include "data/Draw.h"

#include <QtTest>

// The fixed date forms must be exactly what QDate gives, only cheaper.
class TestDrawDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenAsQDateWritesThem_data();
    void writtenAsQDateWritesThem();
    void readAsQDateReadsThem_data();
    void readAsQDateReadsThem();
};

void TestDrawDates::writtenAsQDateWritesThem_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("a draw of this year") << QDate(2026, 3, 14);
    QTest::newRow("the first of January") << QDate(2000, 1, 1);
    QTest::newRow("the last day of a year") << QDate(1999, 12, 31);
    QTest::newRow("a leap day") << QDate(2024, 2, 29);
    // ISO text pads the year to four digits, so this row expects 0987-06-05.
    QTest::newRow("a year of three digits") << QDate(987, 6, 5);
    QTest::newRow("the last year of four digits") << QDate(9999, 12, 31);
    QTest::newRow("a year of five digits") << QDate(10000, 1, 1);
}

void TestDrawDates::writtenAsQDateWritesThem()
{
    QFETCH(QDate, date);
    QCOMPARE(DrawDates::iso(date), date.toString(Qt::ISODate));
    // Just the ten characters of dd.MM.yyyy with no terminating null, which is why the length is
    // passed to fromLatin1.
    char dotted[10];
    // Refusing is allowed only past the year 9999: 01.01.10000 needs eleven characters and would
    // not fit the buffer.
    if (DrawDates::writeDotted(date, dotted))
        QCOMPARE(QString::fromLatin1(dotted, 10), date.toString(QStringLiteral("dd.MM.yyyy")));
    else
        QVERIFY(date.year() > 9999);
}

void TestDrawDates::readAsQDateReadsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a stored date") << "2026-03-14";
    QTest::newRow("a leap day") << "2024-02-29";
    QTest::newRow("no such day") << "2026-02-30";
    QTest::newRow("month thirteen") << "2026-13-01";
    // Ten characters, as many as a good date has, so a check of the length alone would let it
    // through.
    QTest::newRow("one-digit month") << "2026-3-145";
    QTest::newRow("letters") << "abcd-ef-gh";
    QTest::newRow("dots") << "2026.03.14";
    QTest::newRow("empty") << "";
}

void TestDrawDates::readAsQDateReadsThem()
{
    QFETCH(QString, text);
    // Two invalid dates compare equal, so for text that is no date the row passes only when both
    // readers refuse it.
    QCOMPARE(DrawDates::fromIso(text), QDate::fromString(text, Qt::ISODate));
}

QTEST_GUILESS_MAIN(TestDrawDates)
#include "tst_DrawDates.moc"
