// SPDX-License-Identifier: MIT
#pragma once

#include "platform/gui/Contrast.h"
#include "platform/gui/TableGrid.h"
#include "support/FrameRig.h"
#include "windows/GridWindow.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

// One of the two grid windows open in the real frame, driven as the player would.
// cells() reads columns 1 to ShownCells unless told otherwise.
template <class Window, WindowKind Kind, int ShownCells> struct GridWindowRig : FrameRig
{
    Window* open()
    {
        frame->openWindow(Kind);
        window = child<Window>(Kind);
        grid = window->grid();
        return window;
    }
    void clickKeys(const QList<int>& keys)
    {
        for (int k : keys)
            QTest::mouseClick(window->template findChild<QPushButton*>(QStringLiteral("cmdKey_%1").arg(k)),
                              Qt::LeftButton);
    }
    void click(const QString& name)
    {
        QTest::mouseClick(window->template findChild<QPushButton*>(name), Qt::LeftButton);
    }
    QPoint cellCentre(int row)
    {
        // An empty row has no cell item yet; make one so the row can be clicked.
        if (!grid->item(row - 1, 0))
            grid->setTextMatrix(row, 1, QString());
        return grid->visualItemRect(grid->item(row - 1, 0)).center();
    }
    void clickRow(int row)
    {
        grid->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(row));
    }
    void doubleClickRow(int row)
    {
        clickRow(row);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(row));
    }
    QStringList cells(int row, int last = ShownCells) const
    {
        QStringList out;
        for (int c = 1; c <= last; ++c)
            out << grid->TextMatrix(row, c);
        return out;
    }
    static QList<int> keysWhere(const std::function<bool(qint16)>& pred)
    {
        QList<int> out;
        for (qint16 k = 1; k <= 49; ++k)
            if (pred(k))
                out << k;
        return out;
    }
    // The keys filled in the selection colour, whose text reads on the fill.
    QList<int> filled() const
    {
        return keysWhere([&](qint16 k) {
            const QPalette shown = window->keypad().widget(k)->palette();
            return shown.color(QPalette::Button) == window->palette().color(QPalette::Highlight) &&
                   Contrast::ratio(shown.color(QPalette::ButtonText), shown.color(QPalette::Button)) >=
                       Contrast::Readable;
        });
    }
    QList<int> bold() const
    {
        const WidgetKeypad& pad = window->keypad();
        return keysWhere([&](qint16 k) { return pad.fontBold(k); });
    }
    QString panel() const
    {
        return window->template findChild<QLabel*>(QStringLiteral("statBar1_panel1"))->text();
    }
    QStringList messages() const { return box.texts(); }
    // Where each error box shown so far says the error happened.
    QStringList errorLocations() const
    {
        QStringList out;
        for (const QString& text : box.texts())
            out << text.section(QStringLiteral("\r\n"), 2);
        return out;
    }

    Window* window = nullptr;
    TableGrid* grid = nullptr;
};
