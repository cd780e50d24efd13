// SPDX-License-Identifier: MIT
#include "data/DrawImport.h"

#include <QStringList>

#include <cmath>

namespace {
bool sameQuote(const std::optional<double>& a, const std::optional<double>& b)
{
    return a && b && std::abs(*a - *b) < 0.005;
}
} // namespace

namespace DrawMerging {

std::optional<Draw> withQuotesOf(const Draw& kept, const Draw& incoming, QString* why)
{
    Draw out = kept;
    for (int c = 0; c < Draw::Classes; ++c) {
        if (!incoming.quotes[c])
            continue;
        if (kept.quotes[c] && !sameQuote(kept.quotes[c], incoming.quotes[c])) {
            *why = QStringLiteral("the quote of class %1 differs").arg(DrawRules::className(c));
            return std::nullopt;
        }
        out.quotes[c] = incoming.quotes[c];
    }
    return out;
}

DrawMerge merge(const std::optional<Draw>& stored, const DrawLine& line)
{
    const Draw& d = line.draw;
    if (!stored)
        return {DrawMerge::Kind::Insert, d, {}};
    QString why;
    std::optional<Draw> withAdded;
    if (stored->numbers == d.numbers && stored->superzahl == d.superzahl)
        withAdded = withQuotesOf(*stored, d, &why);
    if (!withAdded)
        return {DrawMerge::Kind::Conflict, *stored,
                QStringLiteral("%1 is stored as %2; the stored draw is kept")
                    .arg(d.date.toString(Qt::ISODate), numbersText(*stored))};
    if (*withAdded == *stored)
        return {DrawMerge::Kind::Unchanged, *stored, {}};
    return {DrawMerge::Kind::Update, *withAdded, {}};
}

QString numbersText(const Draw& d)
{
    QStringList parts;
    for (const int n : d.numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" Superzahl %1").arg(d.superzahl);
}

} // namespace DrawMerging

void DrawImport::add(const DrawLine& line, const DrawMerge& merge)
{
    switch (merge.kind) {
    case DrawMerge::Kind::Insert:
        inserts.append(merge.draw);
        break;
    case DrawMerge::Kind::Update:
        updates.append(merge.draw);
        break;
    case DrawMerge::Kind::Unchanged:
        ++unchanged;
        break;
    case DrawMerge::Kind::Conflict:
        conflicts.append({line.line, merge.conflict});
        break;
    }
}
