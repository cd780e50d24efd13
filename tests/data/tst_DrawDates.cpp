// SPDX-License-Identifier: MIT
#include "data/Draw.h"

#include <QtTest>

// The fixed date forms must be exactly what QDate gives, only cheaper.
class TestDrawDates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest takes a slot ending in _data as the table for the slot of the same name, which then
    // runs once for each row.
    void writtenAsQDateWritesThem_data();
    void writtenAsQDateWritesThem();
    void readAsQDateReadsThem_data();
    void readAsQDateReadsThem();
    void everyDayOfFiveCenturies();
};

void TestDrawDates::writtenAsQDateWritesThem_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("a draw of this year") << QDate(2026, 3, 14);
    QTest::newRow("the first of January") << QDate(2000, 1, 1);
    QTest::newRow("the last day of a year") << QDate(1999, 12, 31);
    QTest::newRow("a leap day") << QDate(2024, 2, 29);
    QTest::newRow("the leap day of a fourth century") << QDate(2000, 2, 29);
    QTest::newRow("the first day of year one") << QDate(1, 1, 1);
    // QDate knows no year zero, so the day before 1 January of year 1 is 31 December of year -1.
    QTest::newRow("the day before year one") << QDate(-1, 12, 31);
    QTest::newRow("no date") << QDate();
    QTest::newRow("a year of three digits") << QDate(987, 6, 5);
    QTest::newRow("the last year of four digits") << QDate(9999, 12, 31);
    QTest::newRow("a year of five digits") << QDate(10000, 1, 1);
}

void TestDrawDates::writtenAsQDateWritesThem()
{
    QFETCH(QDate, date);
    QCOMPARE(DrawDates::iso(date), date.toString(Qt::ISODate));
    // Room for the ten characters of dd.MM.yyyy and no closing zero, which is why the length goes
    // along when the buffer is turned into a string.
    char dotted[10];
    // Both answers are checked: a written date must match QDate's, and a refusal passes only for
    // an invalid date or a year outside 1 to 9999. So 9999-12-31 has to be written, while
    // 10000-01-01 would take eleven characters and has to be refused.
    if (DrawDates::writeDotted(date, dotted))
        QCOMPARE(QString::fromLatin1(dotted, 10), date.toString(QStringLiteral("dd.MM.yyyy")));
    else
        QVERIFY(!date.isValid() || date.year() < 1 || date.year() > 9999);
}

void TestDrawDates::readAsQDateReadsThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a stored date") << "2026-03-14";
    QTest::newRow("a leap day") << "2024-02-29";
    QTest::newRow("no such day") << "2026-02-30";
    QTest::newRow("no leap day in a century") << "1900-02-29";
    QTest::newRow("the leap day of a fourth century") << "2000-02-29";
    QTest::newRow("day zero") << "2026-01-00";
    QTest::newRow("month zero") << "2026-00-01";
    QTest::newRow("the last day of April") << "2026-04-30";
    QTest::newRow("April's 31st") << "2026-04-31";
    QTest::newRow("year zero") << "0000-01-01";
    QTest::newRow("year one") << "0001-01-01";
    QTest::newRow("the last day of four digits") << "9999-12-31";
    QTest::newRow("month thirteen") << "2026-13-01";
    // Ten characters long like a proper date, so a check of the length alone does not catch it.
    QTest::newRow("one-digit month") << "2026-3-145";
    QTest::newRow("letters") << "abcd-ef-gh";
    QTest::newRow("dots") << "2026.03.14";
    QTest::newRow("empty") << "";
}

void TestDrawDates::readAsQDateReadsThem()
{
    QFETCH(QString, text);
    // Text that is no date needs no expected value in the table: QDate answers it with an invalid
    // date, and fromIso must answer the same.
    QCOMPARE(DrawDates::fromIso(text), QDate::fromString(text, Qt::ISODate));
}

// Both ways, every day from 1600 to 2100: the calendar's every kind of month and leap year.
void TestDrawDates::everyDayOfFiveCenturies()
{
    for (QDate date(1600, 1, 1); date.year() <= 2100; date = date.addDays(1)) {
        const QString text = date.toString(Qt::ISODate);
        // Stops at the first day that differs in either direction and names it.
        if (DrawDates::iso(date) != text || DrawDates::fromIso(text) != date)
            QFAIL(qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestDrawDates)
#include "tst_DrawDates.moc"
