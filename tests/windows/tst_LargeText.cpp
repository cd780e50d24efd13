// SPDX-License-Identifier: MIT
#include "support/FrameRig.h"
#include "windows/Look.h"

#include <QHeaderView>
#include <QTableView>
#include <QtTest>

#include <cmath>

namespace {
// Checks how windows grow with the desktop font: Look::designScale picks a factor from the font,
// the designed size and the room available, and Look::scaleDesign applies a factor to a window
// already built. The growth test records the named controls before and after scaling, keyed by
// object name, and compares the two within small rounding allowances. Controls inside a scroll
// area are excused from the position check but not from the font check.
struct Placed
{
    // In the window's coordinates, not the parent's, so nested controls compare on the same
    // footing.
    QRect geometry;
    int pixels;
    bool inTable; // placed by its table, not by the design
};

bool inTable(const QWidget* w, const QWidget* window)
{
    // Starts at the parent, so a table itself does not count as inside one and its own place is
    // still checked. Any scroll area on the way up to the window counts.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    }
    return false;
}

// Every named control's place in the window and its font's size.
QHash<QString, Placed> design(QWidget* window)
{
    QHash<QString, Placed> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Unnamed controls cannot be matched between two snapshots. Where names repeat, the last
        // one found replaces the others.
        if (!w->objectName().isEmpty() && !w->isWindow())
            out.insert(w->objectName(), {QRect(w->mapTo(window, QPoint()), w->size()), QFontInfo(w->font()).pixelSize(),
                                         inTable(w, window)});
    }
    return out;
}

QString rect(const QRect& r)
{
    // For failure messages: x 10, y 20, width 30 and height 40 read "10,20 30x40".
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool near(int value, double expected, double slack)
{
    // The slack is inclusive: with 150 expected and a slack of 1, 151 passes and 152 fails.
    return std::abs(value - expected) <= slack;
}
} // namespace

class TestLargeText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void scaleFollowsTheDesktopFont_data();
    void scaleFollowsTheDesktopFont();
    void designGrowsInProportion_data();
    void designGrowsInProportion();
    void defaultFontKeepsTheDesign();
};

void TestLargeText::scaleFollowsTheDesktopFont_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QSize>("room");
    // Both bounds are inclusive, so equal ones demand that exact factor.
    QTest::addColumn<double>("least");
    QTest::addColumn<double>("most");
    const QSize large(4000, 3000);
    QTest::newRow("the default 9 points: as designed") << 9.0 << large << 1.0 << 1.0;
    QTest::newRow("a smaller font: never smaller") << 7.0 << large << 1.0 << 1.0;
    // 15 / 9 is about 1.667, so 1.657 to 1.677 passes.
    QTest::newRow("15 points: 15 to 9") << 15.0 << large << 15.0 / 9 - 0.01 << 15.0 / 9 + 0.01;
    QTest::newRow("12 points: 12 to 9") << 12.0 << large << 12.0 / 9 - 0.01 << 12.0 / 9 + 0.01;
    // At 1.667 the design's height of 492 would need 820 of the 768 pixels, so the factor has to
    // drop, here to 1.3 at most.
    QTest::newRow("a small screen: what fits") << 15.0 << QSize(1024, 768) << 1.0 << 1.3;
    // The room is smaller than the 476 by 492 design itself, yet the factor must not fall below 1.
    QTest::newRow("no room at all: as designed") << 15.0 << QSize(300, 200) << 1.0 << 1.0;
}

void TestLargeText::scaleFollowsTheDesktopFont()
{
    QFETCH(double, points);
    QFETCH(QSize, room);
    QFETCH(double, least);
    QFETCH(double, most);
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSizeF(points);
    const double factor = Look::designScale(desktop, QSize(476, 492), room);
    QVERIFY2(factor >= least && factor <= most, qPrintable(QString::number(factor)));
}

void TestLargeText::designGrowsInProportion_data()
{
    QTest::addColumn<WindowKind>("kind");
    QTest::newRow("6 From 49") << WindowKind::Main;
    QTest::newRow("Customize 6") << WindowKind::Customize6;
    QTest::newRow("Favorites") << WindowKind::Favorites;
    QTest::newRow("Bankroll") << WindowKind::Bankroll;
}

void TestLargeText::designGrowsInProportion()
{
    QFETCH(WindowKind, kind);
    FrameRig rig;
    rig.frame->openWindow(kind);
    auto* window = rig.child<ChildWindow>(kind);
    QVERIFY(window);
    // Everything is recorded first because scaleDesign changes the window in place.
    const QHash<QString, Placed> before = design(window);
    const QSize size = window->size();
    QHash<QString, QList<int>> columns;
    for (auto* table : window->findChildren<QTableView*>()) {
        for (int c = 0; c < table->horizontalHeader()->count(); ++c)
            columns[table->objectName()] << table->columnWidth(c);
        // The first row's height goes last, after the column widths: three columns give four
        // numbers.
        columns[table->objectName()] << table->rowHeight(0);
    }

    const double factor = 1.5;
    Look::scaleDesign(window, factor);
    QVERIFY(near(window->width(), size.width() * factor, 1));
    QVERIFY(near(window->height(), size.height() * factor, 1));
    const QHash<QString, Placed> after = design(window);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const Placed& was = it.value();
        // A control gone after scaling yields an empty Placed with 0 pixels, which the font check
        // below reports.
        const Placed& is = after[it.key()];
        const QString what = it.key() + QStringLiteral(": %1 %2 from %3 %4")
                                            .arg(rect(is.geometry), QString::number(is.pixels), rect(was.geometry),
                                                 QString::number(was.pixels));
        // Within a pixel's rounding of each edge (a nested control's edges add theirs).
        QVERIFY2(was.inTable || (near(is.geometry.x(), was.geometry.x() * factor, 3) &&
                     near(is.geometry.y(), was.geometry.y() * factor, 3) &&
                     near(is.geometry.width(), was.geometry.width() * factor, 3) &&
                     near(is.geometry.height(), was.geometry.height() * factor, 3)),
                 qPrintable(what));
        // Applies to controls in tables too. A 12 pixel font must become 18, give or take 1.
        QVERIFY2(near(is.pixels, was.pixels * factor, 1), qPrintable(what));
    }
    for (auto* table : window->findChildren<QTableView*>()) {
        const QList<int>& was = columns[table->objectName()];
        for (int c = 0; c < table->horizontalHeader()->count(); ++c)
            QVERIFY2(near(table->columnWidth(c), was[c] * factor, 1), qPrintable(table->objectName()));
        // last() is the row height stored behind the widths.
        QVERIFY(near(table->rowHeight(0), was.last() * factor, 1));
        // The headings grow with the cells.
        QCOMPARE(QFontInfo(table->horizontalHeader()->font()).pixelSize(), QFontInfo(table->font()).pixelSize());
    }
}

void TestLargeText::defaultFontKeepsTheDesign()
{
    // At the toolkit's default font the windows keep their designed size, whatever the screen.
    const QFont was = QApplication::font();
    QFont desktop = was;
    desktop.setPointSizeF(9);
    QCOMPARE(Look::designScale(desktop, QSize(476, 492), QSize(4000, 3000)), 1.0);
    // Set before the rig is created, so the window is built under this font.
    QApplication::setFont(desktop);
    {
        // The inner block destroys the rig and its windows before the old font returns.
        FrameRig rig;
        rig.frame->openWindow(WindowKind::Bankroll);
        // The divisions are exact and give 409 by 207.
        QCOMPARE(rig.child<ChildWindow>(WindowKind::Bankroll)->size(), QSize(6135 / 15, 3105 / 15));
    }
    // The application font is shared by the whole process, hence the return to the earlier one.
    QApplication::setFont(was);
}

QTEST_MAIN(TestLargeText)
#include "tst_LargeText.moc"
