// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

// How a table's columns share its width: every column at its texts' width while the table is wide
// enough; else the columns of words share what the others leave, in proportion, and elide, so that all
// of them show.
namespace ColumnFit {
// contents and headings: each column's width for its texts and for its heading; words: the columns of
// words, the first of them taking what is left over first; elided: a column of words at one character
// and its ellipsis. The last column is never narrower than its heading.
QList<int> widths(const QList<int>& contents, const QList<int>& headings, const QList<int>& words, int room,
                  int elided);
} // namespace ColumnFit
