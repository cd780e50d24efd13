// SPDX-License-Identifier: MIT
#include "platform/gui/Accessible.h"

#include <QAccessible>
#include <QSpinBox>
#include <QtTest>

class TestAccessible : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anEmptySpinBoxReadsNone_data();
    void anEmptySpinBoxReadsNone();
};

void TestAccessible::anEmptySpinBoxReadsNone_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("askedBefore"); // Qt made its own interface before the mark
    QTest::addColumn<QString>("read");
    QTest::addColumn<QVariant>("current");
    QTest::newRow("never entered") << -1 << false << "none" << QVariant();
    QTest::newRow("never entered, asked before") << -1 << true << "none" << QVariant();
    QTest::newRow("0") << 0 << false << "0" << QVariant(0);
    QTest::newRow("7, asked before") << 7 << true << "7" << QVariant(7);
}

void TestAccessible::anEmptySpinBoxReadsNone()
{
    QFETCH(int, value);
    QFETCH(bool, askedBefore);
    QFETCH(QString, read);
    QFETCH(QVariant, current);
    QSpinBox box;
    box.setRange(-1, 9);
    box.setSpecialValueText(QStringLiteral(" "));
    box.setValue(value);
    if (askedBefore)
        QVERIFY(QAccessible::queryAccessibleInterface(&box));
    Accessible::markEmptySpin(&box);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(reader);
    QCOMPARE(reader->role(), QAccessible::SpinBox);
    QCOMPARE(reader->text(QAccessible::Value), read);
    QVERIFY(reader->textInterface());
    QCOMPARE(reader->textInterface()->text(0, reader->textInterface()->characterCount()), read);
    QAccessibleValueInterface* values = reader->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue(), current);
    QCOMPARE(values->minimumValue(), QVariant(0));
    QCOMPARE(values->maximumValue(), QVariant(9));
    // Set through the interface, the box takes the value and reads it.
    values->setCurrentValue(4);
    QCOMPARE(box.value(), 4);
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("4"));
    // Emptied again, it reads none again.
    box.setValue(-1);
    QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("none"));
    QCOMPARE(values->currentValue(), QVariant());
}

QTEST_MAIN(TestAccessible)
#include "tst_Accessible.moc"
