// SPDX-License-Identifier: MIT
#include "platform/gui/Contrast.h"

#include <QtTest>

// Checks the contrast ratio against known values, then checks that readable() reaches the needed
// ratio while changing a colour only where it must.
class TestContrast : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ratioAsTheGuidelinesMeasureIt_data();
    void ratioAsTheGuidelinesMeasureIt();
    void readableShade_data();
    void readableShade();
};

void TestContrast::ratioAsTheGuidelinesMeasureIt_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: 1.05 / 0.05 = 21, the
    // highest there is.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("the same colour") << QColor(0x53, 0x53, 0x55) << QColor(0x53, 0x53, 0x55) << 1.0;
    // Red has a luminance of 0.2126, so 1.05 / 0.2626 gives about 3.998, which is why the check
    // allows a difference of 0.01.
    QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.0;
    QTest::newRow("pure blue on a dark box") << QColor(0, 0, 255) << QColor(0x53, 0x53, 0x55) << 1.12;
}

void TestContrast::ratioAsTheGuidelinesMeasureIt()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(Contrast::ratio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(Contrast::ratio(a, b))));
    // Either colour may be the lighter one, so the order of the arguments must not matter.
    QCOMPARE(Contrast::ratio(a, b), Contrast::ratio(b, a));
}

void TestContrast::readableShade_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("kept");
    QTest::newRow("blue on white reads as it is") << QColor(0, 0, 255) << QColor(Qt::white) << true;
    QTest::newRow("black on white reads as it is") << QColor(Qt::black) << QColor(Qt::white) << true;
    // Pure red reaches only about 4.0 on white, which is below Readable, so it can't be kept.
    QTest::newRow("red on white: darker") << QColor(255, 0, 0) << QColor(Qt::white) << false;
    QTest::newRow("red on a light window") << QColor(255, 0, 0) << QColor(0xEF, 0xEF, 0xEF) << false;
    // Going darker can't help here: even black reaches only about 1.9 on this grey, so the shade
    // has to become lighter.
    QTest::newRow("red on a dark window") << QColor(255, 0, 0) << QColor(0x3D, 0x3D, 0x3D) << false;
    QTest::newRow("blue on a dark box") << QColor(0, 0, 255) << QColor(0x53, 0x53, 0x55) << false;
    QTest::newRow("black on a dark button") << QColor(Qt::black) << QColor(0x42, 0x42, 0x45) << false;
    // The hardest background: white reaches about 4.5 on this grey and black about 4.6, so there
    // is little room on either side.
    QTest::newRow("red on the middle grey") << QColor(255, 0, 0) << QColor(0x76, 0x76, 0x76) << false;
}

void TestContrast::readableShade()
{
    QFETCH(QColor, colour);
    QFETCH(QColor, background);
    QFETCH(bool, kept);
    const QColor shown = Contrast::readable(colour, background);
    QVERIFY2(Contrast::ratio(shown, background) >= Contrast::Readable,
             qPrintable(QStringLiteral("%1 on %2").arg(shown.name(), background.name())));
    // Both directions count: a colour that already reads well must come back unchanged, and one
    // that doesn't must differ.
    QCOMPARE(shown == colour, kept);
    // A shade of the same colour: the strongest channel stays the strongest, where there is one.
    if (colour.red() != colour.blue())
        QCOMPARE(shown.red() > shown.blue(), colour.red() > colour.blue());
}

QTEST_MAIN(TestContrast)
#include "tst_Contrast.moc"
