// SPDX-License-Identifier: MIT
#include "app/frmSplash.h"

#include "app/SplashLabels.h"
#include "support/TestFolder.h"
#include "support/Timers.h"
#include "windows/Artwork.h"

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtTest>

// Drives the splash window from outside: through its child labels, its timer and the callback
// given to its constructor. A test builds a TestRig and a frmSplash held in a QPointer, which
// turns null once the window has deleted itself. The drawing tests compare pixels with Artwork or
// with an ordinary QLabel, while the timing tests count calls of the callback. The frame opens
// after startupFinished() has been called and the timer has fired or a key was pressed, so the
// order of show(), startupFinished() and the tick decides the outcome.
class TestSplash : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void looksAsDesigned();
    void labelsLookAsQtDrawsThem();
    void firstPaintShowsEveryControl();
    void frameOpensAfterTheIntervalNotBefore();
    void earlyTickWaitsForStartUp();
    void keyPressOpensTheFrameAtOnce();
};

void TestSplash::looksAsDesigned()
{
    TestRig rig;
    QPointer<frmSplash> splash = new frmSplash(rig.context, {});
    splash->show();
    QCOMPARE(splash->size(), QSize(440, 215));
    QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+$"))
                .match(splash->findChild<QLabel*>(QStringLiteral("lblVersion"))->text())
                .hasMatch());
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblProductName_0"))->text(),
             QStringLiteral("Tippora "));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblProductName_1"))->text(),
             QStringLiteral("Tippora "));
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("lblKestrow_1"))->geometry(), QRect(66, -1, 217, 51));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred by half of 440 x 215, then raised by 100. On a 1920 x 1080 screen x is 960 - 220 =
    // 740, and y is 540 - 107.5 = 432.5, cut to 432 before the 100 comes off, so 332.
    QCOMPARE(splash->x(), static_cast<int>(screen.width() / 2.0f - 220.0f));
    QCOMPARE(splash->y(), static_cast<int>(screen.height() / 2.0f - 107.5f) - 100);
    // No third constructor argument was given, so this is the default interval in milliseconds.
    QCOMPARE(splash->timer()->interval(), 3500);
    // The pictures built into the program are the artwork, pixel for pixel.
    const QPixmap background = splash->findChild<QLabel*>(QStringLiteral("img1"))->pixmap();
    QCOMPARE(background.toImage(),
             Artwork::splashBackground(Artwork::SplashSize, Artwork::SplashVisible).toImage());
    QCOMPARE(splash->findChild<QLabel*>(QStringLiteral("imgLogo"))->pixmap().toImage(),
             Artwork::logo(32, 0).toImage());
    // The frame is not opened here, so the window does not delete itself and the test has to.
    delete splash;
}

namespace {
// The empty render flags leave out the window background and the children, so the image holds what
// the label itself paints and can be compared between a label on the splash and one without a
// parent.
QImage rendered(QLabel& label)
{
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels; without the fill two equal labels could compare as
    // different.
    image.fill(Qt::transparent);
    label.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The reference picture: a fresh label with the same look and text, painted by Qt. Images of
// different size are unequal, so a wrong label size fails the comparison too.
QImage drawnByQt(const SplashLabels::Label& look, const QString& text)
{
    QLabel label;
    SplashLabels::style(label, look);
    label.setText(text);
    return rendered(label);
}
} // namespace

void TestSplash::labelsLookAsQtDrawsThem()
{
    TestRig rig;
    QPointer<frmSplash> splash = new frmSplash(rig.context, {});
    splash->show();
    // The pictures drawn at build time, pixel for pixel what the fonts would draw here.
    for (const SplashLabels::Label& look : SplashLabels::All) {
        auto* label = splash->findChild<QLabel*>(QLatin1String(look.name));
        // Stops before the pointer is used, and names the label that is missing.
        QVERIFY2(label, look.name);
        QCOMPARE(label->text(), SplashLabels::loadedText(look, rig.context.state.AppTitle));
        QVERIFY2(rendered(*label) == drawnByQt(look, label->text()), look.name);
    }
    // A label showing another text than its picture draws that text.
    auto* version = splash->findChild<QLabel*>(QStringLiteral("lblVersion"));
    version->setText(QStringLiteral("Version 9.9"));
    // Index 4 has to be the look of lblVersion; reordering SplashLabels::All breaks this line.
    QVERIFY(rendered(*version) == drawnByQt(SplashLabels::All[4], QStringLiteral("Version 9.9")));
    delete splash;
}

void TestSplash::firstPaintShowsEveryControl()
{
    // The controls and the label texts come once the window is asked to map: never after its first paint.
    TestRig rig;
    QPointer<frmSplash> splash = new frmSplash(rig.context, {});
    QStringList atFirstPaint;
    // Set before show(), so the first paint cannot be missed. A control is noted as name, then +
    // if visible or - if not, then its text.
    splash->setOnFirstPaint([&] {
        for (const QLabel* control : splash->findChildren<QLabel*>())
            atFirstPaint << control->objectName() + QLatin1Char(control->isVisible() ? '+' : '-') +
                                control->text();
    });
    splash->show();
    QTRY_VERIFY(!atFirstPaint.isEmpty());
    // A QLabel holding a pixmap has no text, so these entries end at the sign. The comparison is
    // by order as well: the two pictures come first, then the labels in the order of
    // SplashLabels::All.
    QStringList expected{QStringLiteral("img1+"), QStringLiteral("imgLogo+")};
    for (const SplashLabels::Label& look : SplashLabels::All)
        expected << QLatin1String(look.name) + QLatin1Char('+') +
                        SplashLabels::loadedText(look, rig.context.state.AppTitle);
    QCOMPARE(atFirstPaint, expected);
    delete splash;
}

void TestSplash::frameOpensAfterTheIntervalNotBefore()
{
    TestRig rig;
    int opened = 0;
    QPointer<frmSplash> splash = new frmSplash(
        rig.context, [&] { ++opened; }, 300);
    splash->show();
    splash->startupFinished();
    QTimer* timer = splash->timer();
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 300);
    // One pass of the event loop, well inside the 300 ms, must not open the frame.
    QCoreApplication::processEvents();
    QCOMPARE(opened, 0);
    QVERIFY(splash);
    // The callback has to have run by the time fire() returns; the window goes later, from the
    // event loop, hence the waiting check below.
    QVERIFY(fire(timer));
    QCOMPARE(opened, 1);
    QVERIFY(!timer->isActive());
    QTRY_VERIFY(!splash);
    // Counted again after the event loop has run, so a second opening during the clean-up would
    // show.
    QCOMPARE(opened, 1);
}

void TestSplash::earlyTickWaitsForStartUp()
{
    TestRig rig;
    int opened = 0;
    QPointer<frmSplash> splash = new frmSplash(rig.context, [&] { ++opened; });
    splash->show();
    // A modal box during start-up lets the event loop run past the interval.
    QVERIFY(fire(splash->timer()));
    // The tick is remembered, not lost: startupFinished() below opens the frame itself, without a
    // second tick.
    QCOMPARE(opened, 0);
    QVERIFY(splash->isVisible());
    splash->startupFinished();
    QCOMPARE(opened, 1);
    QTRY_VERIFY(!splash);
}

void TestSplash::keyPressOpensTheFrameAtOnce()
{
    TestRig rig;
    int opened = 0;
    QPointer<frmSplash> splash = new frmSplash(rig.context, [&] { ++opened; });
    splash->show();
    splash->startupFinished();
    // The default interval is still running here, so the count of 1 right after the click comes
    // from the key.
    QTest::keyClick(splash, Qt::Key_Space);
    QCOMPARE(opened, 1);
    QTRY_VERIFY(!splash);
}

QTEST_MAIN(TestSplash)
#include "tst_frmSplash.moc"
