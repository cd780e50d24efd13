// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>

class Keypad;
class NumberGrid;

// The grid rows as the two grid windows store and fill them.
namespace GridRows {
// Writes the fields of a row string (each ended by ";") into cells (row, 1), (row, 2), ...; text after
// the last ";" is dropped, cells beyond the last field keep their text, reading stops at lastColumn.
void fill(NumberGrid& grid, int row, const QString& rowString, int lastColumn);
// The cells (row, 1) to (row, lastColumn), each followed by ";".
QString build(const NumberGrid& grid, int row, int lastColumn);
// The first row 1 to lastRow whose cell in column 1 is empty; 0 when there is none.
int firstFreeRow(const NumberGrid& grid, int lastRow);
// The numbers of the bold keys, ascending.
QList<int> boldKeys(const Keypad& keypad);
// Header texts: corner, "# c" over the numbers 1 to lastColumn, "r." beside the rows 1 to lastRow.
void writeHeaders(NumberGrid& grid, const QString& corner, int lastColumn, int lastRow);
} // namespace GridRows
