// SPDX-License-Identifier: MIT
#include "platform/gui/LiveText.h"
#include "platform/gui/TableGrid.h"
#include "support/FrameRig.h"
#include "windows/Artwork.h"
#include "windows/frmAbout.h"
#include "windows/frmURL.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QtTest>

namespace {
QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every text of a window that does not fit its control, as "name: text".
QStringList clipped(const QWidget* window)
{
    QStringList out;
    const auto report = [&](const QWidget* w, const QString& text) {
        out << w->objectName() + QStringLiteral(": ") + text;
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (qobject_cast<const LiveText*>(label) || label->text().isEmpty() || !label->isVisibleTo(window))
            continue;
        const QFontMetrics fm(label->font());
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        const QRect needed = fm.boundingRect(
            room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
        if (needed.width() > room.width() || needed.height() > room.height())
            report(label, label->text());
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const QFontMetrics fm(button->font());
        int extra = 8; // the button's frame and margins
        if (qobject_cast<const QRadioButton*>(button))
            extra = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                    button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2;
        if (fm.horizontalAdvance(plain(button->text())) + extra > button->width() ||
            fm.height() > button->height())
            report(button, button->text());
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->title().isEmpty())
            continue;
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = box->alignment();
        const QRect title =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        if (QFontMetrics(box->font()).horizontalAdvance(box->title()) > title.width() ||
            title.right() > box->width())
            report(box, box->title());
        // Nothing inside stands over the title.
        for (const QWidget* inside : box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (inside->isVisibleTo(box) && inside->geometry().intersects(title))
                report(inside, QStringLiteral("over the title ") + box->title());
        }
    }
    for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (QFontMetrics(edit->font()).height() > edit->contentsRect().height() - 2)
            report(edit, edit->text());
    }
    for (const TableGrid* grid : window->findChildren<TableGrid*>()) {
        const QFontMetrics fm(grid->horizontalHeader()->font());
        for (int c = 1; c < grid->Cols(); ++c) {
            if (fm.horizontalAdvance(grid->TextMatrix(0, c)) + 6 > grid->columnWidth(c - 1))
                report(grid, grid->TextMatrix(0, c));
        }
        const QFontMetrics rows(grid->verticalHeader()->font());
        for (int r = 1; r < grid->Rows(); ++r) {
            if (rows.horizontalAdvance(grid->TextMatrix(r, 0)) + 6 > grid->verticalHeader()->width())
                report(grid, grid->TextMatrix(r, 0));
        }
        // Every row in view whole, above the scroll bar.
        if (grid->verticalHeader()->length() > grid->viewport()->height())
            report(grid, QStringLiteral("rows cut: %1 of %2 pixels")
                             .arg(grid->viewport()->height())
                             .arg(grid->verticalHeader()->length()));
    }
    return out;
}

// The places of a window's named controls.
QMap<QString, QRect> layout(const QWidget* window)
{
    QMap<QString, QRect> out;
    out.insert(QStringLiteral("(window)"), QRect(QPoint(), window->size()));
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            out.insert(w->objectName(), w->geometry());
    }
    return out;
}

enum class Shown { Main, Customize6, Favorites, Bankroll, About, URL };

// Opens the window in a frame of its own and hands it to look.
void withWindow(Shown shown, const std::function<void(QWidget*)>& look)
{
    FrameRig rig;
    rig.data.CustomizeRows[10] = QStringLiteral("1;2;3;4;5;6;7;8;9;10;") + QString(39, QLatin1Char(';'));
    rig.data.FavoriteRows[10] = QStringLiteral("11;22;33;44;45;49;");
    rig.data.BankrollTotals.Win = -123456789.5;
    rig.shell.programsOnPath = {QStringLiteral("/usr/bin/gnome-calculator")}; // so "Calculator" shows
    if (shown == Shown::About || shown == Shown::URL) {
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
    const WindowKind kinds[] = {WindowKind::Main, WindowKind::Customize6, WindowKind::Favorites,
                                WindowKind::Bankroll};
    const WindowKind kind = kinds[int(shown)];
    rig.frame->openWindow(kind);
    QApplication::processEvents();
    look(rig.frame->window(kind));
}
} // namespace

Q_DECLARE_METATYPE(Shown)

class TestLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void designedLayoutHolds_data();
    void designedLayoutHolds();
    void menusAndBoxesFollowTheDesktop();
    void frameReturnsToItsSize();
    void balanceReadsOnLightAndDark_data();
    void balanceReadsOnLightAndDark();
    void toolBarPicturesStandOnTheirOwn();
};

void TestLayout::designedLayoutHolds_data()
{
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
    QMap<QString, QRect> asDesigned;
    QStringList atDefault;
    withWindow(shown, [&](QWidget* window) {
        asDesigned = layout(window);
        atDefault = clipped(window);
        if (shown == Shown::Bankroll)
            QVERIFY(window->findChild<QPushButton*>(QStringLiteral("cmdCalc"))->isVisibleTo(window));
    });
    QCOMPARE(atDefault, QStringList());

    // A player's large desktop font changes nothing in the window.
    QFont large(QStringLiteral("DejaVu Sans"), 15);
    QApplication::setFont(large);
    QMap<QString, QRect> withLarge;
    QStringList atLarge;
    withWindow(shown, [&](QWidget* window) {
        withLarge = layout(window);
        atLarge = clipped(window);
    });
    QApplication::setFont(desktop);
    QCOMPARE(atLarge, QStringList());
    QCOMPARE(withLarge, asDesigned);
}

void TestLayout::menusAndBoxesFollowTheDesktop()
{
    const QFont desktop = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 15));
    FrameRig rig;
    rig.frame->openWindow(WindowKind::Customize6);
    ChildWindow* window = rig.frame->window(WindowKind::Customize6);
    const int menuSize = window->menus().first()->font().pointSize();
    const int frameMenuSize = rig.frame->findChild<QMenu*>(QStringLiteral("mnuFile"))->font().pointSize();
    const int windowSize = window->font().pixelSize();
    QApplication::setFont(desktop);
    QCOMPARE(menuSize, 15);
    QCOMPARE(frameMenuSize, 15);
    QCOMPARE(windowSize, 11); // 8 points of 20 twips
}

void TestLayout::frameReturnsToItsSize()
{
    FrameRig rig;
    QVERIFY(QTest::qWaitForWindowExposed(rig.frame.get()));
    const QSize own = rig.frame->size();
    rig.frame->openWindow(WindowKind::Main);
    QCOMPARE(rig.frame->size(), own);              // it fits
    rig.frame->openWindow(WindowKind::Customize6); // taller than the inside
    QApplication::processEvents();
    const QSize grown = rig.frame->size();
    QVERIFY2(grown.height() > own.height(), "the frame did not grow for a taller window");
    auto* sub = qobject_cast<QMdiSubWindow*>(rig.frame->window(WindowKind::Customize6)->parentWidget());
    QVERIFY(rig.frame->mdiArea()->viewport()->rect().contains(QRect(QPoint(), sub->size())));
    rig.frame->window(WindowKind::Customize6)->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Customize6));
    QTRY_COMPARE(rig.frame->size(), own);

    // A frame the player resized keeps the player's size.
    rig.frame->openWindow(WindowKind::Customize6);
    QApplication::processEvents();
    const QSize players = rig.frame->size() + QSize(40, 30);
    rig.frame->resize(players);
    QApplication::processEvents();
    rig.frame->window(WindowKind::Customize6)->closeWindow();
    QTRY_VERIFY(!rig.frame->window(WindowKind::Customize6));
    QApplication::processEvents();
    QCOMPARE(rig.frame->size(), players);
}

namespace {
// The contrast of two colours as the web's accessibility guidelines measure it (1 to 21).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    QPalette dark;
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
    QTest::addColumn<double>("win");
    QTest::newRow("light, positive") << false << 10.0;
    QTest::newRow("light, negative") << false << -10.0;
    QTest::newRow("dark, positive") << true << 10.0;
    QTest::newRow("dark, negative") << true << -10.0;
}

void TestLayout::balanceReadsOnLightAndDark()
{
    QFETCH(bool, dark);
    QFETCH(double, win);
    const QPalette desktop = QApplication::palette();
    if (dark)
        QApplication::setPalette(darkPalette());
    FrameRig rig;
    rig.data.BankrollTotals.Win = win;
    rig.frame->openWindow(WindowKind::Bankroll);
    auto* balance = rig.frame->window(WindowKind::Bankroll)->findChild<QLabel*>(QStringLiteral("lblBalance"));
    const QColor text = balance->palette().color(QPalette::WindowText);
    const QColor background = balance->parentWidget()->palette().color(QPalette::Window);
    QApplication::setPalette(desktop);
    QVERIFY2(contrast(text, background) >= 3.0, qPrintable(QStringLiteral("%1 on %2: %3")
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
    for (int y = 3; y < 29; ++y) {
        for (int x = 3; x < 29; ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            QCOMPARE(pixel.alpha(), 255);
            if (pixel.lightness() < 80)
                ++darkOnPlate;
        }
    }
    QVERIFY(darkOnPlate > 0);
}

QTEST_MAIN(TestLayout)
#include "tst_Layout.moc"
