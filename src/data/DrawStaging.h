// SPDX-License-Identifier: MIT
// An import staged in a temporary table and merged into the draws in one transaction.
#pragma once

#include "data/Draw.h"
#include "data/DrawImport.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DrawCsv;
class DrawStore;

namespace DrawColumns {
struct Statement;
}

// An import on the draw store's connection through SQLite's C interface: the file goes into a temporary
// table as it is read (a draw per date), is measured against the stored draws, and is written into them
// in one of the store's transactions. The store owns it and speaks for it (DrawStore::stageFile,
// importStaged, importDraws, dropStaged); failures go to the store's lastError().
class QIODevice;

class DrawStaging
{
public:
    explicit DrawStaging(DrawStore& store);
    ~DrawStaging();
    DrawStaging(const DrawStaging&) = delete;
    DrawStaging& operator=(const DrawStaging&) = delete;

    // words: how the conflicts found now and when stored are worded.
    std::optional<DrawImport> stageFile(const DrawCsv& csv, const QString& path, QString* error,
                                        const DrawProgress& progress, bool measure, const DrawWords& words);
    std::optional<DrawImport> stageDevice(const DrawCsv& csv, QIODevice& device, const QString& name,
                                          QString* error, const DrawProgress& progress, bool measure,
                                          const DrawWords& words);
    DrawImportResult importStaged(const DrawProgress& progress);
    DrawImportResult importDraws(const DrawImport& import, const DrawProgress& progress);
    // Drops the staged table, if there is one.
    void drop();
    // Forgets the staged file without a statement, before the connection closes (the table goes with it).
    void forget();

private:
    // Reads a file's lines into the staging table: DrawCsv::scanFile or DrawCsv::scan, on the sink given.
    using Scan =
        std::function<bool(const std::function<bool(int, const Draw&)>& sink, QList<DrawCsvNote>* bad,
                           const std::function<QString()>& sinkError, const DrawProgress& progress)>;
    std::optional<DrawImport> staged(const Scan& scan, QString* error, const DrawProgress& progress, bool measure,
                                     const DrawWords& words);
    using Statement = DrawColumns::Statement;
    struct Statements;
    // Makes the temporary table and the statements that fill it.
    bool begin();
    bool stage(int line, const Draw& draw, const std::array<int, Draw::Classes>* quoteLines);
    bool prepare(Statement& st, const QString& sql) const;
    // One pass over the staged dates, a few thousand at a time, oldest first: chunk(after, upto) works on
    // the dates after `after` up to `upto`; tick(done, total) may cancel.
    bool forEachChunk(Statement& bounds, const DrawProgress& tick,
                      const std::function<bool(qint64 after, qint64 upto)>& chunk);
    // The chunk's staged draws whose date is stored with something they lack or contradict, each with
    // what the merge makes of it and the file's draw.
    bool differing(Statement& candidates, qint64 after, qint64 upto,
                   const std::function<void(const DrawMerge& merge, const Draw& fileDraw)>& each);
    // What the staged draws would do to the stored ones; nothing is written.
    bool measure(DrawImport& result, const DrawProgress& tick);
    // The same, writing it: new dates inserted, stored draws completed by the file's quotes.
    bool write(DrawImport& result, const DrawProgress& tick);
    // The counts and the conflicts in the file's order, from a pass's conflicts with the stored draws.
    void conclude(DrawImport& result, QList<DrawCsvNote> conflicts) const;

    DrawStore& m_store;
    // Prepared once the table is made, so only then is there one to drop.
    std::unique_ptr<Statements> m_statements;
    // What the staged file says of itself (repeats, contradictions), and how many dates it holds.
    DrawImport m_staged;
    DrawWords m_words;
    qint64 m_rows = 0;
};
