// SPDX-License-Identifier: MIT
#include "windows/Look.h"

#include "platform/core/Units.h"
#include "platform/gui/Contrast.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QWidget>

namespace Look {

QFont designFont(int points, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // In pixels, as the layout is: a point is 20 twips, so no font resolution setting of the desktop
    // can make the text outgrow its controls.
    font.setPixelSize(Twips::pxRound(points * 20.0));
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
    table->setTabKeyNavigation(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace Look
