// SPDX-License-Identifier: MIT
#include "grid/GridRows.h"

#include "platform/core/Keypad.h"
#include "platform/core/NumberGrid.h"

namespace GridRows {

// Moves rows between a text grid and strings in which a semicolon ends every field, and lists a
// keypad's bold keys. fill and build mirror each other over the columns from 1 up, leaving row 0
// and column 0 to the headings of writeHeaders.
void fill(NumberGrid& grid, int row, const QString& rowString, int lastColumn)
{
    QString field;
    int column = 0;
    for (const QChar c : rowString) {
        if (c != QLatin1Char(';')) {
            field += c;
            continue;
        }
        // Only a semicolon writes a field: "3;7;19" sets columns 1 and 2. Columns the string does
        // not reach keep their text.
        grid.setTextMatrix(row, ++column, field);
        field.clear();
        if (column >= lastColumn)
            return;
    }
}

QString build(const NumberGrid& grid, int row, int lastColumn)
{
    QString out;
    // An empty cell still adds its semicolon, so columns keep their place: 3, empty, 19 gives
    // "3;;19;".
    for (int c = 1; c <= lastColumn; ++c)
        out += grid.TextMatrix(row, c) + QLatin1Char(';');
    return out;
}

int firstFreeRow(const NumberGrid& grid, int lastRow)
{
    for (int r = 1; r <= lastRow; ++r)
        if (grid.TextMatrix(r, 1).isEmpty())
            return r;
    // Rows are searched from 1, so 0 can stand for a full grid.
    return 0;
}

QList<int> boldKeys(const Keypad& keypad)
{
    QList<int> out;
    for (qint16 k = 1; k <= Keypad::Keys; ++k)
        if (keypad.fontBold(k))
            out << k;
    return out;
}

void writeHeaders(NumberGrid& grid, const QString& corner, int lastColumn, int lastRow)
{
    grid.setTextMatrix(0, 0, corner);
    for (int c = 1; c <= lastColumn; ++c)
        grid.setTextMatrix(0, c, QStringLiteral("# ") + QString::number(c));
    for (int r = 1; r <= lastRow; ++r)
        grid.setTextMatrix(r, 0, QString::number(r) + QLatin1Char('.'));
}

} // namespace GridRows
