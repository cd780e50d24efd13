// SPDX-License-Identifier: MIT
// An import file's draws measured against the stored ones, and what storing them did.
#pragma once

#include "data/Draw.h"

#include <QList>
#include <QString>

#include <array>

#include <functional>
#include <optional>

// Called now and then with the work done so far; false cancels.
using DrawProgress = std::function<bool(qint64 done, qint64 total)>;

// A line of an import file that was not taken, and why.
struct DrawCsvNote
{
    int line = 0;
    QString reason;
    bool operator==(const DrawCsvNote&) const = default;
};

// A field in which two draws of one date differ, with both values.
struct DrawDifference
{
    int quoteClass = -1; // -1 for the numbers and the Superzahl
    QString field;
    QString mine;
    QString theirs;
};

// A draw of an import file: the first line of its date, with the quotes later lines of that date add.
struct DrawLine
{
    int line = 0;
    Draw draw;
    std::array<int, Draw::Classes> quoteLine{}; // the line each quote came from
    int lineOf(const DrawDifference& d) const { return d.quoteClass < 0 ? line : quoteLine[d.quoteClass]; }
};

// What a draw of the file does to the stored draw of its date.
struct DrawMerge
{
    enum class Kind { Insert, Update, Unchanged, Conflict };
    Kind kind = Kind::Insert;
    Draw draw;            // insert: the file's draw; update: the stored one with the file's quotes added
    QString conflict;     // why the stored draw is kept
    int conflictLine = 0; // the file's line that brings the first difference
};

struct DrawImport;

// How the words of an import write a draw's date and an amount: the command line's own form
// (yyyy-MM-dd, a point), unless a window gives its locale's.
struct DrawWords
{
    std::function<QString(QDate)> date;
    std::function<QString(qint64)> amount;
    QString dateOf(QDate d) const;
    QString amountOf(qint64 cents) const;
};

namespace DrawMerging {
// kept with the quotes of incoming added; nullopt with *why set when a quote contradicts it.
std::optional<Draw> withQuotesOf(const Draw& kept, const Draw& incoming, QString* why);
DrawMerge merge(const std::optional<Draw>& stored, const DrawLine& line, const DrawWords& words = {});
// A later line of first's date: it may complete first's quotes (true), never change them; a repeat or a
// contradiction is counted or noted in out.
bool fold(DrawLine& first, const Draw& later, int lineNumber, DrawImport& out, const DrawWords& words = {});
// The numbers and the Superzahl; where those agree, the quotes both give with two values.
QList<DrawDifference> differences(const Draw& mine, const Draw& theirs, const DrawWords& words = {});
} // namespace DrawMerging

// What an import file holds, measured against the stored draws.
struct DrawImport
{
    QList<DrawLine> lines; // the file's draws, one per date: what an import stores from
    QList<Draw> inserts;   // dates not stored yet
    QList<Draw> updates;   // stored draws that gain quotes from the file
    // Their numbers; a file staged in the store (DrawStore::stageFile) keeps only these.
    int inserted = 0;
    int updated = 0;
    int unchanged = 0;     // lines that add nothing to what is stored (or to an earlier line)
    QList<DrawCsvNote> bad;
    QList<DrawCsvNote> conflicts; // the stored draw (or the file's earlier line) is kept
    // What the file says of itself, whatever is stored: later lines that repeat an earlier one of their
    // date, and those that contradict it.
    int repeated = 0;
    QList<DrawCsvNote> fileConflicts;

    int imported() const { return inserted + updated; }
    // Counts the merge; with keep, an insert or update is kept in its list too.
    void add(const DrawMerge& merge, bool keep = true);
};

// What an import stored, measured inside its own write transaction.
struct DrawImportResult
{
    enum class Outcome { Stored, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    int inserted = 0;
    int updated = 0;
    int unchanged = 0;
    QList<DrawCsvNote> conflicts; // in the file's order
    int imported() const { return inserted + updated; }
};
