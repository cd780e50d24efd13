// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gui/LiveText.h"
#include "platform/gui/TableGrid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionGroupBox>

// What the layout tests measure in a window: the texts that do not fit their controls, and where the
// named controls are.
namespace Clipped {
inline QString plain(QString text)
{
    return text.remove(QLatin1Char('&'));
}

// Every text of a window that does not fit its control, as "name: text".
inline QStringList clipped(const QWidget* window)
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
        // A caption of a control shows its access key underlined, not as "&".
        const QString shown = label->buddy() ? plain(label->text()) : label->text();
        const QRect needed = fm.boundingRect(
            room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), shown);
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
        if (box->title().isEmpty() || !box->isVisibleTo(window))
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
        // A spin box's own line has no frame; the spin box takes its height from Qt's measure.
        if (qobject_cast<const QAbstractSpinBox*>(edit->parentWidget()) || !edit->isVisibleTo(window))
            continue;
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
inline QMap<QString, QRect> layout(const QWidget* window)
{
    QMap<QString, QRect> out;
    out.insert(QStringLiteral("(window)"), QRect(QPoint(), window->size()));
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            out.insert(w->objectName(), w->geometry());
    }
    return out;
}
} // namespace Clipped
