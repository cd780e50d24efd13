// SPDX-License-Identifier: MIT
#include "windows/DrawListView.h"

#include "play/DateForm.h"
#include "windows/DrawListModel.h"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace DrawListView {

// Builds the table view for the draws, with row height and column widths worked out once from the
// font, and returns it as a child of parent, which must not be null because its style is asked for
// the scroll bar's width.
QTableView* make(DrawListModel* model, const AppState& state, QWidget* parent)
{
    auto* list = new QTableView(parent);
    list->setObjectName(QStringLiteral("grdDraws"));
    list->setAccessibleName(QStringLiteral("Draws"));
    // Has to come before the columns are sized: the header has no sections until the model
    // supplies them.
    list->setModel(model);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One Tab stop: the arrows walk the draws, Tab leaves the list.
    list->setTabKeyNavigation(false);
    list->setAlternatingRowColors(true);
    list->setWordWrap(false);
    // Fixed sizes: nothing measures the rows, so thousands of draws load and scroll at once.
    const QFontMetrics metrics = list->fontMetrics();
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    QHeaderView* columns = list->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Fixed);
    columns->setHighlightSections(false);
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("49")) + 14;
    // A sample date with two-digit day and month and wide figures stands in for the longest text
    // in the user's pattern, so no draw is read to find the width.
    const QString widestDate = DateForm::text(QDate(2088, 12, 28), state);
    columns->resizeSection(DrawListModel::DateColumn, metrics.horizontalAdvance(widestDate) + 16);
    for (int c = DrawListModel::FirstNumberColumn; c <= DrawListModel::SuperzahlColumn; ++c)
        columns->resizeSection(c, numberWidth);
    // length() adds up the section widths, so this follows the sizing. With the frame and a
    // vertical scroll bar allowed for, all columns stay in view without scrolling sideways.
    list->setMinimumWidth(columns->length() + list->frameWidth() * 2 +
                          parent->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    return list;
}

} // namespace DrawListView
