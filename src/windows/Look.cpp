// SPDX-License-Identifier: MIT
#include "windows/Look.h"

#include "platform/core/Units.h"
#include "platform/gui/Contrast.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QScrollArea>
#include <QStyle>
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

QColor readable(const QColor& colour, const QWidget* on)
{
    // The background is looked up by the widget's own role, since a list and a label in one window
    // can stand on different colours.
    return Contrast::readable(colour, on->palette().color(on->backgroundRole()));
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

// The area becomes the widget's parent, so the caller puts the area into its layout, not the
// widget. The widget needs its object name before the call, as the area's name is made from it.
QWidget* scrolledDown(QWidget* widget, QWidget* parent)
{
    auto* area = new DownScroll(parent);
    area->setObjectName(widget->objectName() + QStringLiteral("_scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(widget);
    area->setSizePolicy(widget->sizePolicy());
    return area;
}
} // namespace Look
