// SPDX-License-Identifier: MIT
// Merging the lines of one date and comparing a file's draw with the stored one.
#include "data/DrawImport.h"

#include "platform/core/Money.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {
// Decides what a draw of an import file does to the stored draw of its date, and gathers the
// outcome. differences is the common yardstick: fold uses it to join later lines of a date into
// the first, merge to choose between insert, update, unchanged and conflict, and DrawImport::add
// counts that choice. A missing quote contradicts nothing and may be filled in, but a value
// already there is never replaced by another.
bool sameQuote(const std::optional<qint64>& a, const std::optional<qint64>& b)
{
    // Two missing quotes do not count as equal here; the callers check that both are present
    // first.
    return a && b && *a == *b;
}

QString numbersOnly(const Draw& d)
{
    QStringList parts;
    for (const int n : d.numbers)
        parts << QString::number(n);
    return parts.join(QLatin1Char(' '));
}

QString superzahlWord(const std::optional<int>& superzahl)
{
    return superzahl ? QString::number(*superzahl) : QStringLiteral("none");
}
} // namespace

QString DrawWords::dateOf(QDate d) const
{
    // Default words hold empty functions, and calling an empty std::function throws, hence the
    // fallback.
    return date ? date(d) : d.toString(Qt::ISODate);
}

QString DrawWords::amountOf(qint64 cents) const
{
    return amount ? amount(cents) : Money::plain(cents);
}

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

DrawMerge merge(const std::optional<Draw>& stored, const DrawLine& line, const DrawWords& words)
{
    const Draw& d = line.draw;
    if (!stored)
        return {DrawMerge::Kind::Insert, d, {}};
    const QList<DrawDifference> found = differences(d, *stored, words);
    if (!found.isEmpty()) {
        QStringList texts;
        int first = std::numeric_limits<int>::max();
        for (const DrawDifference& f : found) {
            texts << QStringLiteral("%1: %2 in the file, %3 stored").arg(f.field, f.mine, f.theirs);
            first = std::min(first, line.lineOf(f));
        }
        return {DrawMerge::Kind::Conflict, *stored,
                QStringLiteral("%1 differs from the stored draw (%2); the stored draw is kept")
                    .arg(words.dateOf(d.date), texts.join(QStringLiteral("; "))),
                first};
    }
    // No difference was found, so no quote differs either: withQuotesOf cannot refuse here.
    QString why;
    const std::optional<Draw> withAdded = withQuotesOf(*stored, d, &why);
    Q_ASSERT(withAdded);
    // withAdded is a copy of the stored draw plus quotes, so the two are equal exactly when the
    // file brought no quote the stored one lacked.
    if (*withAdded == *stored)
        return {DrawMerge::Kind::Unchanged, *stored, {}};
    return {DrawMerge::Kind::Update, *withAdded, {}};
}

QList<DrawDifference> differences(const Draw& mine, const Draw& theirs, const DrawWords& words)
{
    QList<DrawDifference> out;
    if (mine.numbers != theirs.numbers)
        out.append({-1, QStringLiteral("numbers"), numbersOnly(mine), numbersOnly(theirs)});
    // Optionals also compare by presence: a draw with a Superzahl differs from one without.
    if (mine.superzahl != theirs.superzahl)
        out.append({-1, QStringLiteral("Superzahl"), superzahlWord(mine.superzahl),
                    superzahlWord(theirs.superzahl)});
    // Quotes are compared only between draws that otherwise agree, so a list holds either entries
    // with class -1 or quote entries, never both.
    if (!out.isEmpty())
        return out;
    for (int c = 0; c < Draw::Classes; ++c) {
        if (mine.quotes[c] && theirs.quotes[c] && !sameQuote(mine.quotes[c], theirs.quotes[c]))
            out.append({c, QStringLiteral("quote of class ") + DrawRules::className(c),
                        words.amountOf(*mine.quotes[c]), words.amountOf(*theirs.quotes[c])});
    }
    return out;
}

bool fold(DrawLine& first, const Draw& later, int lineNumber, DrawImport& out, const DrawWords& words)
{
    const QList<DrawDifference> found = differences(later, first.draw, words);
    if (!found.isEmpty()) {
        QStringList texts;
        int line = lineNumber;
        for (const DrawDifference& f : found) {
            texts << QStringLiteral("%1: %2 here, %3 in line %4").arg(f.field, f.mine, f.theirs).arg(first.lineOf(f));
            line = std::min(line, first.lineOf(f));
        }
        out.fileConflicts.append({lineNumber, QStringLiteral("%1 differs from line %2 (%3); line %2 is taken")
                                                  .arg(words.dateOf(later.date))
                                                  .arg(line)
                                                  .arg(texts.join(QStringLiteral("; ")))});
        return false;
    }
    bool added = false;
    for (int c = 0; c < Draw::Classes; ++c) {
        if (later.quotes[c] && !first.draw.quotes[c]) {
            first.draw.quotes[c] = later.quotes[c];
            // Keeps the quote's origin, so that lineOf points a later difference to this line and
            // not to the first one of the date.
            first.quoteLine[c] = lineNumber;
            added = true;
        }
    }
    // A line with fewer quotes than the first counts as a repeat too, as long as it adds none.
    if (!added)
        ++out.repeated;
    return added;
}

} // namespace DrawMerging

void DrawImport::add(const DrawMerge& merge, bool keep)
{
    switch (merge.kind) {
    case DrawMerge::Kind::Insert:
        // The counters rise whatever keep says, so imported() is right even when the lists stay
        // empty.
        ++inserted;
        if (keep)
            inserts.append(merge.draw);
        break;
    case DrawMerge::Kind::Update:
        ++updated;
        if (keep)
            updates.append(merge.draw);
        break;
    case DrawMerge::Kind::Unchanged:
        ++unchanged;
        break;
    case DrawMerge::Kind::Conflict:
        // Conflicts are noted regardless of keep.
        conflicts.append({merge.conflictLine, merge.conflict});
        break;
    }
}
