// SPDX-License-Identifier: MIT
#include "windows/Look.h"

#include "platform/core/Units.h"
#include "platform/gui/Contrast.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QScrollArea>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

namespace Look {

QFont designFont(int points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // In pixels, as the layout is: a point is 20 twips, so no font resolution setting of the desktop
    // can make the text outgrow its controls.
    font.setPixelSize(Twips::pxRound(points * 20.0));
    // Where the named face is not installed, the hint makes Qt look for another one without
    // serifs.
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    return font;
}

void useDesignFont(QWidget* window)
{
    window->setFont(designFont(8));
}

namespace {
// The text size at which the design shows as drawn: the toolkit's own default.
constexpr double DefaultDesktopPoints = 9.0;
// The frame around a window, in lines of the desktop's font: title bars, menu, tool and status bars.
constexpr int FrameLinesAcross = 4;
constexpr int FrameLinesDown = 12;

int scaled(int value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

// Each edge scaled on its own, so that controls that met still meet.
QRect scaled(const QRect& r, double factor)
{
    const int left = scaled(r.left(), factor);
    const int top = scaled(r.top(), factor);
    return {left, top, scaled(r.left() + r.width(), factor) - left, scaled(r.top() + r.height(), factor) - top};
}

void scaleFixedSize(QWidget* w, double factor)
{
    if (w->minimumWidth() == w->maximumWidth())
        w->setFixedWidth(scaled(w->minimumWidth(), factor));
    if (w->minimumHeight() == w->maximumHeight())
        w->setFixedHeight(scaled(w->minimumHeight(), factor));
}

void scaleHeader(QHeaderView* header, double factor)
{
    const int sections = header->count();
    QList<int> sizes;
    for (int i = 0; i < sections; ++i)
        sizes << header->sectionSize(i);
    header->setMinimumSectionSize(scaled(header->minimumSectionSize(), factor));
    header->setDefaultSectionSize(scaled(header->defaultSectionSize(), factor));
    for (int i = 0; i < sections; ++i)
        header->resizeSection(i, scaled(sizes[i], factor));
    scaleFixedSize(header, factor);
}

// Controls placed by the design, not by a layout or by the widget that holds them (a table's
// viewport, a spin box's line).
void scalePlaced(QWidget* parent, double factor)
{
    for (QObject* object : parent->children()) {
        auto* w = qobject_cast<QWidget*>(object);
        if (!w || w->isWindow())
            continue;
        scaleFixedSize(w, factor);
        if (!parent->layout())
            w->setGeometry(scaled(w->geometry(), factor));
        if (auto* table = qobject_cast<QTableView*>(w)) {
            scaleHeader(table->horizontalHeader(), factor);
            scaleHeader(table->verticalHeader(), factor);
        }
        const bool container = w->metaObject() == &QWidget::staticMetaObject ||
                               w->metaObject() == &QFrame::staticMetaObject ||
                               w->metaObject() == &QGroupBox::staticMetaObject;
        if (container)
            scalePlaced(w, factor);
    }
}
} // namespace

double designScale(const QFont& desktop, QSize designed, QSize room)
{
    const double wanted = QFontInfo(desktop).pointSizeF() / DefaultDesktopPoints;
    if (wanted <= 1.0 || designed.isEmpty())
        return 1.0;
    const int line = QFontMetrics(desktop).height();
    const QSize inside = room - QSize(FrameLinesAcross * line, FrameLinesDown * line);
    const double fits = std::min(static_cast<double>(inside.width()) / designed.width(),
                                 static_cast<double>(inside.height()) / designed.height());
    return std::max(1.0, std::min(wanted, fits));
}

void scaleDesign(QWidget* window, double factor)
{
    if (factor == 1.0)
        return;
    // The places first, while the fonts that size a table's rows are still as built.
    scaleFixedSize(window, factor);
    window->resize(scaled(window->width(), factor), scaled(window->height(), factor));
    scalePlaced(window, factor);
    // Every font set on the way (the window's, a keypad's, a title's), each from its own size, before
    // any of them changes what the others inherit.
    QList<QPair<QWidget*, QFont>> fonts;
    const QList<QWidget*> all = QList<QWidget*>{window} + window->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w == window || w->testAttribute(Qt::WA_SetFont))
            fonts.append({w, w->font()});
    }
    for (auto& [w, font] : fonts) {
        if (font.pixelSize() > 0)
            font.setPixelSize(scaled(font.pixelSize(), factor));
        else
            font.setPointSizeF(font.pointSizeF() * factor);
        w->setFont(font);
    }
    // A desktop theme may give headings a font of their own, which would stay as small as designed.
    for (QTableView* table : window->findChildren<QTableView*>()) {
        table->horizontalHeader()->setFont(table->font());
        table->verticalHeader()->setFont(table->font());
    }
}

void followDesktopFont(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableGeometry().size() : QSize();
    scaleDesign(window, designScale(QApplication::font(), window->size(), room));
}

QColor readable(const QColor& colour, const QWidget* on)
{
    // The background is looked up by the widget's own role, since a list and a label in one window
    // can stand on different colours.
    return Contrast::readable(colour, on->palette().color(on->backgroundRole()));
}

namespace {
class ReadableMarks : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const QVariant mark = index.data(Qt::ForegroundRole);
        if (!mark.canConvert<QBrush>())
            return;
        const QColor colour = mark.value<QBrush>().color();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            option->palette.setColor(group, QPalette::Text,
                                     Contrast::readable(colour, option->palette.color(group, QPalette::Base)));
            option->palette.setColor(group, QPalette::HighlightedText,
                                     Contrast::readable(colour, option->palette.color(group, QPalette::Highlight)));
        }
    }
};
} // namespace

void readableMarks(QAbstractItemView* view)
{
    view->setItemDelegate(new ReadableMarks(view));
}

QTableWidget* listTable(QWidget* parent, const QString& name, const QStringList& headers)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    // Tab then leaves the table for the next control instead of walking through its cells.
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

namespace {
// Reports the sizes of the widget inside as its own, so that the layout around it gives it the
// width the widget needs and takes away height alone.
class DownScroll : public QScrollArea
{
public:
    explicit DownScroll(QWidget* parent) : QScrollArea(parent) { verticalScrollBar()->installEventFilter(this); }

    QSize sizeHint() const override
    {
        // The hint is raised to the minimum, which can be wider by the scroll bar.
        return widget() ? widget()->sizeHint().expandedTo(minimumSizeHint()) : QScrollArea::sizeHint();
    }
    // As narrow as the widget, and its scroll bar while that shows; as low as a few lines.
    QSize minimumSizeHint() const override
    {
        if (!widget())
            return QScrollArea::minimumSizeHint();
        const QSize least = widget()->minimumSizeHint();
        // Asked relative to this area, so the answer holds while the window itself is still
        // hidden.
        const int bar = verticalScrollBar()->isVisibleTo(this)
                            ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
                            : 0;
        return {least.width() + bar, std::min(least.height(), fontMetrics().height() * 4)};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The minimum width changes as the bar comes and goes. Without this call the layout would
        // keep the old width and the bar would cover part of the widget.
        if (watched == verticalScrollBar() && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};
} // namespace

QWidget* scrolledDown(QWidget* widget, QWidget* parent)
{
    auto* area = new DownScroll(parent);
    area->setObjectName(widget->objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    // The area only shows the widget: its controls take the focus, it takes no Tab stop of its own.
    area->setFocusPolicy(Qt::NoFocus);
    area->setAccessibleName(widget->accessibleName());
    area->verticalScrollBar()->setAccessibleName(widget->accessibleName());
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(widget);
    area->setSizePolicy(widget->sizePolicy());
    return area;
}
} // namespace Look
