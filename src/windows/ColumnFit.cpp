// SPDX-License-Identifier: MIT
#include "windows/ColumnFit.h"

#include <algorithm>
#include <numeric>

namespace ColumnFit {

QList<int> widths(const QList<int>& contents, const QList<int>& headings, const QList<int>& words, int room,
                  int elided)
{
    QList<int> widths = contents;
    int fixed = 0;
    int wordsWidth = 0;
    for (qsizetype c = 0; c < contents.size(); ++c)
        (words.contains(int(c)) ? wordsWidth : fixed) += widths[c];
    if (fixed + wordsWidth > room) {
        // A column that its share would make narrower than its heading keeps the heading's width, and
        // the others share the rest.
        QList<int> sharing = words;
        qint64 left = std::max(0, room - fixed);
        // With a large font not even the headings fit: then a column of words goes down to a character
        // and its ellipsis, heading and texts elided alike, before the short columns lose anything.
        int headingsWidth = 0;
        for (int c : sharing)
            headingsWidth += headings[c];
        const auto leastOf = [&](int c) { return headingsWidth > left ? elided : headings[c]; };
        for (bool clamped = true; clamped && !sharing.isEmpty();) {
            clamped = false;
            qint64 shared = 0;
            for (int c : sharing)
                shared += contents[c];
            for (int c : std::as_const(sharing)) {
                const int least = leastOf(c);
                if (contents[c] * left / std::max<qint64>(shared, 1) < least) {
                    widths[c] = least;
                    left = std::max<qint64>(0, left - least);
                    sharing.removeOne(c);
                    clamped = true;
                    break;
                }
            }
            if (!clamped)
                for (int c : sharing)
                    widths[c] = static_cast<int>(contents[c] * left / std::max<qint64>(shared, 1));
        }
    }
    // The last column stretches, but never below its heading; the shares are rounded: what is still
    // too much comes off the widest column of words.
    widths.back() = std::max(widths.back(), headings.back());
    if (const int over = std::accumulate(widths.cbegin(), widths.cend(), 0) - room; over > 0) {
        int widest = words.front();
        for (int c : words)
            if (widths[c] > widths[widest])
                widest = c;
        widths[widest] = std::max(1, widths[widest] - over);
    }
    return widths;
}

} // namespace ColumnFit
