// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "platform/gui/LiveText.h"
#include "platform/gui/TableGrid.h"
#include "support/AmountText.h"
#include "support/Clipped.h"
#include "support/DrawMaker.h"
#include "support/FrameRig.h"
#include "windows/Artwork.h"
#include "windows/CheckModel.h"
#include "windows/CheckPanel.h"
#include "windows/DrawFrequencyPage.h"
#include "windows/FrequencyChart.h"
#include "windows/Look.h"
#include "windows/frmAbout.h"
#include "windows/frmCustomize6.h"
#include "windows/frmDraws.h"
#include "windows/frmFavorites.h"
#include "windows/frmMain.h"
#include "windows/frmURL.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using Clipped::clipped;
using Clipped::layout;

namespace {
// Checks how the program's windows look on different desktops: that nothing is clipped at the
// normal and at a large font, that menus and frame sizes follow their rules, and that coloured
// text keeps enough contrast on light and dark palettes. The tests work on a FrameRig they build
// after changing the application's font or palette, so its windows start out under that setting.
// They copy what they measure into plain values, put the desktop's setting back, and only then
// compare, because a failed check leaves the test function at once. withWindow serves the layout
// test, while contrast, the two dark palettes and everyMark serve the colour tests.
enum class Shown { Main, Customize6, Favorites, Bankroll, About, URL };

// Opens the window in a frame of its own and hands it to look.
void withWindow(Shown shown, const std::function<void(QWidget*)>& look)
{
    // The rig lives only for this call, so look must copy what it needs and keep no pointer to the
    // window. A failed QVERIFY in here returns from this helper alone: the failure is recorded,
    // but the calling test runs on.
    FrameRig rig;
    // Ten numbers, each with its semicolon, plus 39 bare semicolons make 49 fields, of which the
    // last 39 are empty.
    rig.data.CustomizeRows[10] = QStringLiteral("1;2;3;4;5;6;7;8;9;10;") + QString(39, QLatin1Char(';'));
    rig.data.FavoriteRows[10] = QStringLiteral("11;22;33;44;45;49;");
    // The amount is in cents, so this is a loss of 123,456,789.50, a long text to fit into its
    // label.
    rig.data.BankrollTotals.Win = Money::Amount(-12345678950);
    rig.shell.programsOnPath = {QStringLiteral("/usr/bin/gnome-calculator")}; // so "Calculator" shows
    if (shown == Shown::About || shown == Shown::URL) {
        // The dialog has the frame as its Qt parent and is also held by the unique_ptr. It is
        // destroyed when this block ends, before the rig, and takes itself off the frame's list of
        // children, so it is not deleted twice.
        std::unique_ptr<QDialog> dialog;
        if (shown == Shown::About)
            dialog = std::make_unique<frmAbout>(rig.context, rig.frame.get());
        else
            dialog = std::make_unique<frmURL>(rig.context, rig.frame.get());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        look(dialog.get());
        return;
    }
    // The order must match the first four values of Shown, since the value itself is the index:
    // Favorites is 2 and picks the third entry. About and URL would be 4 and 5, past the end, and
    // have returned above. A new window kind must go in at the same place in both lists.
    const WindowKind kinds[] = {WindowKind::Main, WindowKind::Customize6, WindowKind::Favorites,
                                WindowKind::Bankroll};
    const WindowKind kind = kinds[int(shown)];
    rig.frame->openWindow(kind);
    // Lets queued events, such as layout requests, run before the window is measured.
    QApplication::processEvents();
    look(rig.frame->window(kind));
}
} // namespace

// Lets a QVariant, and so a column of test data, carry a Shown. The macro specialises a Qt
// template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Shown)

class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once for
    // each row it added. The names must keep matching in this way, or the test finds no data.
    void designedLayoutHolds_data();
    void designedLayoutHolds();
    void menusAndBoxesFollowTheDesktop();
    void frameReturnsToItsSize();
    void balanceReadsOnLightAndDark_data();
    void balanceReadsOnLightAndDark();
    void toolBarPicturesStandOnTheirOwn();
    void marksReadOnLightAndDark_data();
    void marksReadOnLightAndDark();
    void drawsFollowTheDesktopFont_data();
    void drawsFollowTheDesktopFont();
};

void TestLayout::designedLayoutHolds_data()
{
    // The column's name and type must be those QFETCH asks for in the test.
    QTest::addColumn<Shown>("shown");
    QTest::newRow("6 From 49") << Shown::Main;
    QTest::newRow("Customize 6") << Shown::Customize6;
    QTest::newRow("Favorites") << Shown::Favorites;
    QTest::newRow("Bankroll") << Shown::Bankroll;
    QTest::newRow("About") << Shown::About;
    QTest::newRow("Website") << Shown::URL;
}

void TestLayout::designedLayoutHolds()
{
    QFETCH(Shown, shown);
    const QFont desktop = QApplication::font();
    // Rectangles by control name, with the window itself under "(window)". The first run fills
    // this map, and the second run is compared with it.
    QMap<QString, QRect> asDesigned;
    QStringList atDefault;
    withWindow(shown, [&](QWidget* window) {
        asDesigned = layout(window);
        atDefault = clipped(window);
        // The button is there only because the rig lists a calculator among the programs on the
        // path. The check makes sure that it took part in the clipping test. If it fails, it
        // leaves only this lambda.
        if (shown == Shown::Bankroll)
            QVERIFY(window->findChild<QPushButton*>(QStringLiteral("cmdCalc"))->isVisibleTo(window));
    });
    QCOMPARE(atDefault, QStringList());

    // A player's large desktop font draws the designed working windows larger, every place, size and
    // font by one factor, as far as the screen holds them; the small dialogs stay as designed.
    QFont large(QStringLiteral("DejaVu Sans"), 15);
    // Set before withWindow builds its new rig, so that the windows are created under the large
    // font and not changed afterwards.
    QApplication::setFont(large);
    QMap<QString, QRect> withLarge;
    QStringList atLarge;
    withWindow(shown, [&](QWidget* window) {
        withLarge = layout(window);
        atLarge = clipped(window);
    });
    // Put back before the first comparison: a failing QCOMPARE returns at once and would leave 15
    // points set for the tests that follow.
    QApplication::setFont(desktop);
    QCOMPARE(atLarge, QStringList());
    if (shown == Shown::About || shown == Shown::URL) {
        QCOMPARE(withLarge, asDesigned);
        return;
    }
    // The expected factor is worked out from the size measured at the default font and the room on
    // the screen, so a smaller screen lowers the expectation along with it.
    const QSize designed = asDesigned.value(QStringLiteral("(window)")).size();
    const double factor =
        Look::designScale(large, designed, QGuiApplication::primaryScreen()->availableGeometry().size());
    // With a factor of 1 the loop below would accept a window that had not grown at all, so the
    // test insists on real enlargement first.
    QVERIFY2(factor > 1.0, qPrintable(QString::number(factor)));
    for (auto it = asDesigned.cbegin(); it != asDesigned.cend(); ++it) {
        // The menus are windows of their own and follow the desktop.
        if (it.key().startsWith(QStringLiteral("mnu")))
            continue;
        const QRect was = it.value();
        // A control missing from the second run gives an empty rectangle here, so its width of 0
        // fails the comparison unless the designed width was next to nothing.
        const QRect is = withLarge.value(it.key());
        // Each edge within the rounding of its own and its frame's edges.
        const auto near = [factor](int value, int designedValue) { return std::abs(value - designedValue * factor) <= 3; };
        // With a factor of 1.5, a designed width of 100 should become 150, and anything from 147
        // to 153 passes.
        QVERIFY2(near(is.x(), was.x()) && near(is.y(), was.y()) && near(is.width(), was.width()) &&
                     near(is.height(), was.height()),
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5 from %6,%7 %8x%9 by %10")
                                .arg(it.key())
                                .arg(is.x()).arg(is.y()).arg(is.width()).arg(is.height())
                                .arg(was.x()).arg(was.y()).arg(was.width()).arg(was.height())
                                .arg(factor)));
    }
}

void TestLayout::menusAndBoxesFollowTheDesktop()
{
    const QFont desktop = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 15));
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Customize6);
    ChildWindow* window = rig.frame->window(WindowKind::Customize6);
    // A font set in pixels reports a point size of -1, and one set in points a pixel size of -1.
    // Comparing with 15 and 11 below thus also proves which unit each font was set in.
    const int menuSize = window->menus().first()->font().pointSize();
    const int frameMenuSize = rig.frame->findChild<QMenu*>(QStringLiteral("mnuFile"))->font().pointSize();
    const int windowSize = window->font().pixelSize();
    QApplication::setFont(desktop);
    QCOMPARE(menuSize, 15);
    QCOMPARE(frameMenuSize, 15);
    // At 96 pixels to the inch, 8 points are 8 * 96 / 72 = 10.67 pixels, rounded to 11. The
    // window's own font does not take up the desktop's 15 points.
    QCOMPARE(windowSize, 11); // 8 points of 20 twips
}

void TestLayout::frameReturnsToItsSize()
{
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
    // Read only once the frame is exposed, since the window system may still change its size until
    // then.
    const QSize own = rig.frame->size();
    rig.frame->openWindow(WindowKind::Main);
    QCOMPARE(rig.frame->size(), own);              // it fits
    rig.frame->openWindow(WindowKind::Customize6); // taller than the inside
    QApplication::processEvents();
    const QSize grown = rig.frame->size();
    QVERIFY2(grown.height() > own.height(), "the frame did not grow for a taller window");
    auto* sub = qobject_cast<QMdiSubWindow*>(rig.frame->window(WindowKind::Customize6)->parentWidget());
    // The rectangle starts at the origin whatever the window's real position, so this asks whether
    // the inside has room for the window, not where it was placed.
    QVERIFY(rig.frame->mdiArea()->viewport()->rect().contains(QRect(QPoint(), sub->size())));
    rig.frame->window(WindowKind::Customize6)->closeWindow();
    // Closing may finish only in a later turn of the event loop, so both checks poll until they
    // hold or time out.
    QTRY_VERIFY(!rig.frame->window(WindowKind::Customize6));
    QTRY_COMPARE(rig.frame->size(), own);

    // A frame the player resized keeps the player's size.
    rig.frame->openWindow(WindowKind::Customize6);
    QApplication::processEvents();
    // Taken from the frame's size with the tall window open and made larger still, so it differs
    // from the size the frame would go back to by itself.
    const QSize players = rig.frame->size() + QSize(40, 30);
    rig.frame->resize(players);
    QApplication::processEvents();
    rig.frame->window(WindowKind::Customize6)->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Customize6));
    // Gives a queued resize the chance to run before the comparison. Polling would be of no use
    // here, since the size is right from the start and the point is that it stays so.
    QApplication::processEvents();
    QCOMPARE(rig.frame->size(), players);
}

namespace {
// The contrast of two colours as the web's accessibility guidelines measure it (1 to 21).
double contrast(const QColor& a, const QColor& b)
{
    // Relative luminance, from 0 for black to 1 for white: each channel is turned from its sRGB
    // value into linear light and then weighted by how bright the eye finds it. The three weights
    // add up to 1. Alpha is ignored, so the colours must be opaque.
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger value first makes the order of the arguments irrelevant. White and black
    // give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark;
    // Without a colour group, setColor sets the active, inactive and disabled colours alike.
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::Button, QColor(55, 55, 55));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    return dark;
}
} // namespace

void TestLayout::balanceReadsOnLightAndDark_data()
{
    QTest::addColumn<bool>("dark");
    // The type must be exactly the qint64 that QFETCH names, hence the casts in the rows. 1000
    // stands for 10.00.
    QTest::addColumn<qint64>("win"); // in cents
    QTest::newRow("light, positive") << false << qint64(1000);
    QTest::newRow("light, negative") << false << qint64(-1000);
    QTest::newRow("dark, positive") << true << qint64(1000);
    QTest::newRow("dark, negative") << true << qint64(-1000);
}

void TestLayout::balanceReadsOnLightAndDark()
{
    QFETCH(bool, dark);
    QFETCH(qint64, win);
    const QPalette desktop = QApplication::palette();
    // Set before the rig exists, so the Bankroll window picks its balance colour with the dark
    // palette in force.
    if (dark)
        QApplication::setPalette(darkPalette());
    FrameRig rig;
    rig.data.BankrollTotals.Win = Money::Amount(win);
    rig.frame->openWindow(WindowKind::Bankroll);
    auto* balance = rig.frame->window(WindowKind::Bankroll)->findChild<QLabel*>(QStringLiteral("lblBalance"));
    // The label's text colour is measured against the window colour of its parent. Both are copied
    // out before the desktop's palette returns, as that may change what the widgets report.
    const QColor text = balance->palette().color(QPalette::WindowText);
    const QColor background = balance->parentWidget()->palette().color(QPalette::Window);
    QApplication::setPalette(desktop);
    // 4.5 to 1 is the least contrast the web guidelines ask of text in normal size.
    QVERIFY2(contrast(text, background) >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3")
                                                               .arg(text.name(), background.name())
                                                               .arg(contrast(text, background))));
    // Still blue for a gain and red for a loss.
    if (win >= 0)
        QVERIFY(text.blue() > text.red());
    else
        QVERIFY(text.red() > text.blue());
}

void TestLayout::toolBarPicturesStandOnTheirOwn()
{
    // The keypad picture has its own light plate, so its dark squares read on a dark tool bar too.
    const QImage picture = Artwork::toolIcon(QStringLiteral("customizesix")).pixmap(32, 32).toImage();
    int darkOnPlate = 0;
    // Leaves out a border of 3 pixels on each side, where the plate's edge may be see-through, and
    // looks at the 26 by 26 pixels within.
    for (int y = 3; y < 29; ++y) {
        for (int x = 3; x < 29; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            // A pixel that is not fully opaque would let the tool bar's colour through, and the
            // picture would then depend on the desktop.
            QCOMPARE(pixel.alpha(), 255);
            if (pixel.lightness() < 80)
                ++darkOnPlate;
        }
    }
    // Without this, a blank plate with no squares on it would pass as well.
    QVERIFY(darkOnPlate > 0);
}

namespace {
// A dark desktop as a player's theme tool makes it ("darker"): grey window, lighter grey boxes.
QPalette darkerPalette()
{
    // The constructor derives a full palette from the button and window colours. The loop then
    // replaces the active and inactive colours, while the disabled group keeps the derived ones.
    QPalette dark(QColor(0x3D, 0x3D, 0x3D), QColor(0x3D, 0x3D, 0x3D));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x3D, 0x3D, 0x3D));
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::Base, QColor(0x53, 0x53, 0x55));
        dark.setColor(group, QPalette::AlternateBase, QColor(0x4A, 0x4A, 0x4C));
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Button, QColor(0x3D, 0x3D, 0x3D));
        dark.setColor(group, QPalette::ButtonText, Qt::white);
        dark.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return dark;
}

// A foreground and the ground it stands on, with a label for the failure message. For a chart bar,
// text holds the bar's fill.
struct Mark
{
    QString what;
    QColor text, background;
};

// The colours a key shows, as it paints itself: its text on its own background.
Mark keyMark(const QString& what, const QWidget* key)
{
    // Asks the widget which palette roles it paints with instead of assuming WindowText on Window,
    // so keys that use other roles are measured correctly. The object name tells in a failure
    // which key it was.
    return {what + QLatin1Char(' ') + key->objectName(), key->palette().color(key->foregroundRole()),
            key->palette().color(key->backgroundRole())};
}

// Every coloured mark and text of the program, each window opened with its marks set.
QList<Mark> everyMark()
{
    // Set the palette to be tested before calling: the rig and its windows are built in here. The
    // marks hold copies of the colours and outlive the rig.
    QList<Mark> out;
    FrameRig rig;
    DrawStore& store = rig.frame->drawStore();
    [[maybe_unused]] const bool opened = store.open();
    // The values are used again below: the date lies inside the checked January, 3 is a drawn
    // number whose bar is sampled, and 4 returns in the Superzahl box and in the chart.
    Draw draw = makeDraw(QDate(2026, 1, 3), {3, 7, 19, 22, 31, 40}, 4);
    draw.quotes = {std::nullopt, std::nullopt, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
    [[maybe_unused]] const bool stored = store.insert(draw);
    // Shares 3, 7, 19, 22 and 31 with the draw. Its 1 was not drawn, and the drawn 40 is not in
    // it, which fits the three kinds of hit label read further down.
    rig.data.FavoriteRows[1] = QStringLiteral("3;7;19;22;31;1;");
    rig.data.BankrollTotals.Win = Money::Amount(-500);
    rig.random.values = {0.1f, 0.3f, 0.5f, 0.7f, 0.8f, 0.95f};
    // The chart can be visible, and so be sampled at the end, only if the frame around it is
    // shown.
    rig.frame->show();

    // Gives keys 1 to 3 one state each and then reads their colours, adding three marks per
    // keypad.
    const auto marked = [&](const QString& what, const WidgetKeypad& keypad) {
        // Red as the engine marks a drawn number, bold as a pick, black as normal.
        auto& keys = const_cast<WidgetKeypad&>(keypad);
        keys.setForeColor(1, Colour::Red);
        keys.setFontBold(2, true);
        keys.setForeColor(3, Colour::Black);
        for (qint16 k = 1; k <= 3; ++k)
            out << keyMark(what, keys.widget(k));
    };
    rig.frame->openWindow(WindowKind::Main);
    marked(QStringLiteral("6 From 49"), rig.child<frmMain>(WindowKind::Main)->keypad());
    rig.frame->openWindow(WindowKind::Customize6);
    marked(QStringLiteral("Customize 6 keypad"), rig.child<frmCustomize6>(WindowKind::Customize6)->keypad());
    marked(QStringLiteral("Customize 6 panel"),
           rig.child<frmCustomize6>(WindowKind::Customize6)->numberPanel());
    rig.frame->openWindow(WindowKind::Favorites);
    marked(QStringLiteral("Favorites"), rig.child<frmFavorites>(WindowKind::Favorites)->keypad());

    rig.frame->openWindow(WindowKind::Bankroll);
    const auto* balance =
        rig.frame->window(WindowKind::Bankroll)->findChild<QLabel*>(QStringLiteral("lblBalance"));
    out << Mark{QStringLiteral("balance, a loss"), balance->palette().color(QPalette::WindowText),
                balance->palette().color(balance->backgroundRole())};

    rig.frame->openWindow(WindowKind::Draws);
    auto* draws = rig.child<frmDraws>(WindowKind::Draws);
    // Key 1 is among these numbers and key 4 is not, so the two marks below show a picked and an
    // unpicked key.
    draws->findChild<QLineEdit*>(QStringLiteral("txtNumbers"))->setText(QStringLiteral("1 2 3"));
    out << keyMark(QStringLiteral("Draws editor, picked"), draws->keypad().widget(1));
    out << keyMark(QStringLiteral("Draws editor"), draws->keypad().widget(4));

    CheckPanel* panel = draws->checkPanel();
    // The Superzahl and both dates must be set before the click, because the check is started by
    // the button.
    panel->findChild<QSpinBox*>(QStringLiteral("spnSuperzahl"))->setValue(4);
    panel->findChild<QDateEdit*>(QStringLiteral("dtpFrom"))->setDate(QDate(2026, 1, 1));
    panel->findChild<QDateEdit*>(QStringLiteral("dtpTo"))->setDate(QDate(2026, 1, 31));
    QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmdCheckPeriod")), Qt::LeftButton);
    const auto* table = panel->findChild<QTableView*>(QStringLiteral("grdCheck"));
    const QModelIndex won = panel->model().index(0, CheckModel::Hits);
    // If the model gave no brush, the default one would be black, at about 2.7 to 1 on the dark
    // palette's table ground, and the test would report it.
    out << Mark{QStringLiteral("winning row"),
                panel->model().data(won, Qt::ForegroundRole).value<QBrush>().color(),
                table->palette().color(QPalette::Base)};
    for (int n : {3, 1, 40}) // a hit, a number of the tip, a drawn number the tip missed
        out << keyMark(QStringLiteral("hits"), panel->findChild<QLabel*>(QStringLiteral("lblHit_%1").arg(n)));

    // The chart as painted: a bar's colour on the chart's ground.
    draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"))->setCurrentWidget(draws->frequencies());
    FrequencyChart* chart = draws->frequencies()->chart();
    // Lets the newly chosen page be laid out and painted before its size and bars are read.
    QApplication::processEvents();
    // A chart that is hidden or too narrow cannot be sampled. This single mark replaces the whole
    // list, so the caller's count check fails instead of the chart being passed over quietly.
    if (!chart->isVisible() || chart->width() < 200)
        return {Mark{QStringLiteral("chart not shown"), Qt::black, Qt::black}};
    // The grabbed image is in device pixels while the bars are in logical ones, so positions are
    // multiplied by the ratio. At a ratio of 2, a point at (50, 197) is read at (100, 394).
    const QImage painted = chart->grab().toImage();
    const qreal ratio = painted.devicePixelRatio();
    for (const FrequencyChart::Bar& bar : chart->bars()) {
        // Takes the bars for number 3 and Superzahl 4, which the stored draw is there to fill. A
        // bar with no count has no height, and a point in it would show only the ground.
        if (bar.count == 0 || (bar.superzahl ? bar.value != 4 : bar.value != 3))
            continue;
        // Samples the middle of the bar, 3 logical pixels above its foot, so that even a short bar
        // is hit.
        const QPoint inBar = (QPointF(bar.rect.center().x(), bar.rect.bottom() - 3) * ratio).toPoint();
        out << Mark{bar.superzahl ? QStringLiteral("chart, Superzahl bar")
                                  : QStringLiteral("chart, number bar"),
                    painted.pixelColor(inBar), painted.pixelColor(QPoint(2, 2) * ratio)};
    }
    return out;
}
} // namespace

void TestLayout::marksReadOnLightAndDark_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light desktop") << false;
    QTest::newRow("dark desktop") << true;
}

void TestLayout::marksReadOnLightAndDark()
{
    QFETCH(bool, dark);
    const QPalette desktop = QApplication::palette();
    // Both rows set a palette of their own. The light one is the style's standard palette, so it
    // does not depend on how the machine running the test is set up.
    QApplication::setPalette(dark ? darkerPalette() : QApplication::style()->standardPalette());
    const QList<Mark> marks = everyMark();
    QApplication::setPalette(desktop);
    // Guards against a list that passes because it is nearly empty. The four keypads give 12
    // marks, the balance 1, the editor 2, the winning row 1 and the hits 3. That makes 19, so at
    // least one chart bar must have been sampled too.
    QVERIFY(marks.size() >= 20);
    // Gathers the marks that fall short before failing, so one run names them all with their
    // colours and ratios.
    QStringList poor;
    for (const Mark& mark : marks) {
        if (contrast(mark.text, mark.background) < 4.5)
            poor << QStringLiteral("%1: %2 on %3, %4:1")
                        .arg(mark.what, mark.text.name(), mark.background.name())
                        .arg(contrast(mark.text, mark.background), 0, 'f', 2);
    }
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QLatin1Char('\n'))));
}

void TestLayout::drawsFollowTheDesktopFont_data()
{
    // The number is the tab's index in tabDraws, so reordering the tabs means changing these rows
    // as well.
    QTest::addColumn<int>("page");
    QTest::newRow("list and editor") << 0;
    QTest::newRow("frequencies") << 1;
    QTest::newRow("check") << 2;
    QTest::newRow("my tickets") << 3;
}

void TestLayout::drawsFollowTheDesktopFont()
{
    QFETCH(int, page);
    const QFont desktop = QApplication::font();
    // Everything down to the line that restores the font is measured under 15 points. The checks
    // come after it, so a failure cannot pass the large font on to another test.
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 15));
    FrameRig rig;
    rig.frame->show();
    rig.frame->openWindow(WindowKind::Draws);
    auto* window = rig.child<frmDraws>(WindowKind::Draws);
    window->findChild<QTabWidget*>(QStringLiteral("tabDraws"))->setCurrentIndex(page);
    QApplication::processEvents();
    const int points = window->font().pointSize();
    const QStringList atLarge = clipped(window);
    // No table of the page is wider than its room.
    QStringList sideways;
    // Tables on the other tabs are hidden and are skipped, as each page has its own row. A table
    // is too wide when its columns together exceed the viewport, which is the room left inside its
    // frame, headers and scroll bar.
    for (const QTableView* table : window->findChildren<QTableView*>())
        if (table->isVisible() && table->horizontalHeader()->length() > table->viewport()->width())
            sideways << QStringLiteral("%1: %2 px of columns in %3")
                            .arg(table->objectName())
                            .arg(table->horizontalHeader()->length())
                            .arg(table->viewport()->width());
    const QSize size = window->size();
    const QSize needed = window->minimumSizeHint();
    // Where the frame can hold what the window needs, nothing scrolls sideways.
    const bool fits = needed.width() <= rig.frame->mdiArea()->contentsRect().width();
    // Read together with fits: a scroll bar counts against the window only where the frame had
    // room for its least width. In a narrower frame it is allowed.
    const bool scrolls = rig.frame->mdiArea()->horizontalScrollBar()->isVisible();
    const auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    QApplication::setFont(desktop);
    // No designed size: the player may give it the whole inside.
    QVERIFY(sub && sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(points, 15);
    QVERIFY2(atLarge.isEmpty(), qPrintable(atLarge.join(QLatin1Char('\n'))));
    QVERIFY2(sideways.isEmpty(), qPrintable(sideways.join(QLatin1Char('\n'))));
    // The layouts give every control its room, and what the window needs fits a screen 1024 wide
    // beside the frame's borders.
    QVERIFY2(size.width() >= needed.width() && size.height() >= needed.height(),
             qPrintable(QStringLiteral("%1x%2 < %3x%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(needed.width())
                            .arg(needed.height())));
    QVERIFY2(needed.width() <= 1024 - 40, qPrintable(QStringLiteral("needs %1 px").arg(needed.width())));
    // And as low as it may be made, it stays within the inside of a frame on a screen 768 high, below
    // the menu and tool bars (about 646 px at this font), its buttons in view.
    QVERIFY2(needed.height() <= 600, qPrintable(QStringLiteral("needs %1 px high").arg(needed.height())));
    QVERIFY(!fits || !scrolls);
}

// Supplies main with an application object and runs the slots of TestLayout. The .moc file must be
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLayout)
#include "tst_Layout.moc"
