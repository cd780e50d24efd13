// SPDX-License-Identifier: MIT
#include "windows/Artwork.h"

#include <QtTest>

// Checks that the program's icon and its SVG show the same logo. Each icon size is compared pixel
// by pixel with what Artwork::logo draws, and the SVG text is searched for the circle, the two
// colours and the number.
class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appIconIsTheLogoAtEverySize_data();
    void appIconIsTheLogoAtEverySize();
    void logoSvgIsTheSameBall();
};

void TestArtwork::appIconIsTheLogoAtEverySize_data()
{
    QTest::addColumn<int>("side");
    for (int side : Artwork::AppIconSizes)
        QTest::addRow("%d pixels", side) << side;
    QTest::newRow("a size the theme has no picture for") << 40;
}

void TestArtwork::appIconIsTheLogoAtEverySize()
{
    QFETCH(int, side);
    const QIcon icon = Artwork::appIcon();
    // 40 is the row for a size outside AppIconSizes: it need not be listed as available, but the
    // icon must still draw it exactly like the logo.
    if (side != 40)
        QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    const QPixmap drawn = icon.pixmap(QSize(side, side));
    QCOMPARE(drawn.size(), QSize(side, side));
    QCOMPARE(drawn.toImage(), Artwork::logo(side, 0).toImage());
}

void TestArtwork::logoSvgIsTheSameBall()
{
    const QByteArray svg = Artwork::logoSvg();
    QVERIFY(svg.startsWith("<?xml"));
    QVERIFY(svg.contains(R"x(<circle cx="128" cy="128" r="127" fill="url(#shade)")x"));
    QVERIFY(svg.contains(R"(stop-color="#ff7878")")); // the logo's QColor(255, 120, 120)
    QVERIFY(svg.contains(R"(stop-color="#aa0000")")); // and QColor(170, 0, 0)
    QVERIFY(svg.contains(">49</text>"));
    QVERIFY(svg.trimmed().endsWith("</svg>"));
}

QTEST_MAIN(TestArtwork)
#include "tst_Artwork.moc"
