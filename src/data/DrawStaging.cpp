// SPDX-License-Identifier: MIT
// The staging import on SQLite's C interface: fast enough for a file of every draw there is.
#include "data/DrawStaging.h"

#include "data/DrawColumns.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"

#include <QStringList>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
using namespace DrawColumns;

const QString Names = names();

const QString CannotRead = StoreText::cannotRead();
const QString CannotWrite = StoreText::cannotWrite();

// The line each quote of a staged draw came from.
const QString QuoteLines = QStringLiteral("l1, l2, l3, l4, l5, l6, l7, l8, l9");

// As often as the progress was always told.
const int ChunkRows = 256;

// The file's draws, one per julian day: its first line of the date, the line of each quote.
QString createSql()
{
    return QStringLiteral("CREATE TEMP TABLE incoming (day INTEGER PRIMARY KEY, line INTEGER NOT NULL, ") +
           Names + QStringLiteral(", ") + QuoteLines + QStringLiteral(")");
}

// A date's first line; a later line of the date finds it there.
QString addSql()
{
    QStringList numbered;
    for (int i = 1; i <= 2 + Draw::Numbers + 2 + 2 * Draw::Classes; ++i)
        numbered << QStringLiteral("?") + QString::number(i);
    return QStringLiteral("INSERT INTO temp.incoming (day, line, ") + Names + QStringLiteral(", ") +
           QuoteLines + QStringLiteral(") VALUES (") + numbered.join(QStringLiteral(", ")) +
           QStringLiteral(") ON CONFLICT (day) DO NOTHING");
}

QString earlierSql()
{
    return QStringLiteral("SELECT line, ") + Names + QStringLiteral(", ") + QuoteLines +
           QStringLiteral(" FROM temp.incoming WHERE day = ?");
}

// form(c) for the classes 1 to 9, joined.
QString eachClass(const std::function<QString(int)>& form, const QString& separator = QStringLiteral(", "))
{
    QStringList parts;
    for (int c = 1; c <= Draw::Classes; ++c)
        parts << form(c);
    return parts.join(separator);
}

// A later line's quotes added to its date's draw, with the line of each.
QString completeStagedSql()
{
    return QStringLiteral("UPDATE temp.incoming SET ") + eachClass([](int c) {
               return QStringLiteral("q%1 = ?%1, l%1 = ?%2")
                   .arg(QString::number(c), QString::number(c + Draw::Classes));
           }) +
           QStringLiteral(" WHERE day = ?") + QString::number(2 * Draw::Classes + 1);
}

// The last day of the next chunk of staged dates after ?1, of at most ?2 dates, and how many it holds.
const QString ChunkSql = QStringLiteral("SELECT max(day), count(*) FROM (SELECT day FROM temp.incoming "
                                        "WHERE day > ?1 ORDER BY day LIMIT ?2)");

// "i.n1 IS NOT d.n1 OR ...": where the file's draw i brings anything the stored draw d lacks or contradicts.
QString differsFromStored()
{
    QStringList parts;
    for (const QString& column :
         {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3"), QStringLiteral("n4"),
          QStringLiteral("n5"), QStringLiteral("n6"), QStringLiteral("superzahl")})
        parts << QStringLiteral("i.%1 IS NOT d.%1").arg(column);
    parts << eachClass(
        [](int c) { return QStringLiteral("(i.q%1 IS NOT NULL AND i.q%1 IS NOT d.q%1)").arg(c); },
        QStringLiteral(" OR "));
    return parts.join(QStringLiteral(" OR "));
}

// The chunk's staged draws whose date is stored with something they lack or contradict: the file's line,
// its draw (column 1), the line of each quote (18), the stored draw (27).
QString candidatesSql()
{
    return QStringLiteral("SELECT i.line, ") + DrawColumns::of(QStringLiteral("i")) +
           QStringLiteral(", i.l1, i.l2, i.l3, i.l4, i.l5, i.l6, i.l7, i.l8, i.l9, ") +
           DrawColumns::of(QStringLiteral("d")) +
           QStringLiteral(" FROM temp.incoming i JOIN draws d ON d.date = i.date WHERE i.day > ?1 AND "
                          "i.day <= ?2 AND (") +
           differsFromStored() + QStringLiteral(")");
}

// How many of the chunk's dates are not stored yet.
const QString CountNewSql = QStringLiteral("SELECT count(*) FROM temp.incoming i WHERE i.day > ?1 AND "
                                           "i.day <= ?2 AND NOT EXISTS (SELECT 1 FROM draws d "
                                           "WHERE d.date = i.date)");

// The chunk's dates not stored yet, stored.
QString insertNewSql()
{
    return QStringLiteral("INSERT INTO draws (") + Names + QStringLiteral(") SELECT ") + Names +
           QStringLiteral(" FROM temp.incoming WHERE day > ?1 AND day <= ?2 ON CONFLICT (date) DO NOTHING");
}

// The quotes the file brings to a stored draw (?1 to ?9); a class it leaves empty keeps the stored quote.
QString completeStoredSql()
{
    return QStringLiteral("UPDATE draws SET ") +
           eachClass([](int c) { return QStringLiteral("q%1 = coalesce(?%1, q%1)").arg(c); }) +
           QStringLiteral(" WHERE date = ?") + QString::number(Draw::Classes + 1);
}

void bindChunk(sqlite3_stmt* s, qint64 after, qint64 upto)
{
    lite().bind_int64(s, 1, after);
    lite().bind_int64(s, 2, upto);
}

// Counts a merge of a stored draw; true for an update, which the file's quotes complete.
bool counted(const DrawMerge& merge, DrawImport& result, QList<DrawCsvNote>& conflicts)
{
    if (merge.kind == DrawMerge::Kind::Conflict)
        conflicts.append({merge.conflictLine, merge.conflict});
    if (merge.kind != DrawMerge::Kind::Update)
        return false;
    ++result.updated;
    return true;
}
} // namespace

// The statements that fill the staged table, prepared once.
struct DrawStaging::Statements
{
    Statement insert;
    Statement earlier;
    Statement complete;
};

DrawStaging::DrawStaging(DrawStore& store) : m_store(store) {}

DrawStaging::~DrawStaging() = default;

void DrawStaging::forget()
{
    m_statements.reset();
    m_staged = DrawImport{};
    m_rows = 0;
}

void DrawStaging::drop()
{
    // The statement would wait for a busy store like any other.
    const bool made = m_statements != nullptr;
    forget();
    if (made)
        if (sqlite3* h = m_store.m_connection ? m_store.handle() : nullptr)
            lite().exec(h, "DROP TABLE IF EXISTS temp.incoming", nullptr, nullptr, nullptr);
}

bool DrawStaging::begin()
{
    if (!m_store.isOpen())
        return m_store.fail(StoreText::notOpen());
    drop();
    sqlite3* h = m_store.handle();
    if (!h)
        return m_store.fail(
            QStringLiteral("The SQLite driver of Qt SQL gives no connection to import through."));
    const QByteArray create = createSql().toLatin1();
    if (const int rc = lite().exec(h, create.constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return m_store.failSqlite(rc, CannotWrite);
    m_statements = std::make_unique<Statements>();
    const auto preparePersistent = [&](Statement& st, const QString& sql) {
        const QByteArray text = sql.toLatin1();
        const int rc = lite().prepare_v3(h, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                         &st.s, nullptr);
        return rc == SQLITE_OK || m_store.failSqlite(rc, CannotWrite);
    };
    return preparePersistent(m_statements->insert, addSql()) &&
           preparePersistent(m_statements->earlier, earlierSql()) &&
           preparePersistent(m_statements->complete, completeStagedSql());
}

bool DrawStaging::stage(int line, const Draw& draw, const std::array<int, Draw::Classes>* quoteLines)
{
    sqlite3_stmt* insert = m_statements->insert.s;
    const qint64 day = draw.date.toJulianDay();
    lite().bind_int64(insert, 1, day);
    lite().bind_int(insert, 2, line);
    bindDrawAt(insert, 3, draw);
    for (int c = 0; c < Draw::Classes; ++c)
        lite().bind_int(insert, 3 + 17 + c, quoteLines ? (*quoteLines)[c] : line);
    int rc = lite().step(insert);
    lite().reset(insert);
    if (rc != SQLITE_DONE)
        return m_store.failSqlite(rc, CannotWrite);
    if (lite().changes(m_store.handle()) > 0) {
        ++m_rows;
        return true;
    }
    // Another line of a date already read: it may complete the quotes, never change them.
    sqlite3_stmt* earlier = m_statements->earlier.s;
    lite().bind_int64(earlier, 1, day);
    rc = lite().step(earlier);
    if (rc != SQLITE_ROW) {
        lite().reset(earlier);
        return m_store.failSqlite(rc, CannotRead);
    }
    DrawLine first{lite().column_int(earlier, 0), drawAt(earlier, 1), {}};
    for (int c = 0; c < Draw::Classes; ++c)
        first.quoteLine[c] = lite().column_int(earlier, 18 + c);
    lite().reset(earlier);
    if (!DrawMerging::fold(first, draw, line, m_staged, m_words))
        return true;
    sqlite3_stmt* complete = m_statements->complete.s;
    for (int c = 0; c < Draw::Classes; ++c) {
        bindQuote(complete, 1 + c, first.draw.quotes[c]);
        lite().bind_int(complete, 1 + Draw::Classes + c, first.quoteLine[c]);
    }
    lite().bind_int64(complete, 1 + 2 * Draw::Classes, day);
    rc = lite().step(complete);
    lite().reset(complete);
    return rc == SQLITE_DONE || m_store.failSqlite(rc, CannotWrite);
}

std::optional<DrawImport> DrawStaging::stageFile(const DrawCsv& csv, const QString& path, QString* error,
                                                 const DrawProgress& progress, bool withMeasure,
                                                 const DrawWords& words)
{
    return staged(
        [&](const DrawCsv::Sink& sink, QList<DrawCsvNote>* bad, const std::function<QString()>& sinkError,
            const DrawProgress& tick) { return csv.scanFile(path, sink, bad, error, sinkError, tick); },
        error, progress, withMeasure, words);
}

std::optional<DrawImport> DrawStaging::stageDevice(const DrawCsv& csv, QIODevice& device, const QString& name,
                                                   QString* error, const DrawProgress& progress, bool withMeasure,
                                                   const DrawWords& words)
{
    return staged(
        [&](const DrawCsv::Sink& sink, QList<DrawCsvNote>* bad, const std::function<QString()>& sinkError,
            const DrawProgress& tick) { return csv.scan(device, name, sink, bad, error, sinkError, tick); },
        error, progress, withMeasure, words);
}

std::optional<DrawImport> DrawStaging::staged(const Scan& scan, QString* error, const DrawProgress& progress,
                                              bool withMeasure, const DrawWords& words)
{
    const auto failed = [&] {
        drop();
        return std::nullopt;
    };
    if (!begin()) {
        *error = m_store.lastError();
        return failed();
    }
    m_words = words;
    sqlite3* h = m_store.handle();
    // One transaction of the temporary table alone: the stored draws are not locked while the file is read.
    if (const int rc = lite().exec(h, "SAVEPOINT staging", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        m_store.failSqlite(rc, CannotWrite);
        *error = m_store.lastError();
        return failed();
    }
    // Reading is the bar's first 80 %, measuring against the stored draws the rest.
    constexpr qint64 Steps = 1000;
    constexpr qint64 Reading = 800;
    QList<DrawCsvNote> bad;
    const bool read = scan([&](int line, const Draw& d) { return stage(line, d, nullptr); }, &bad,
                           [&] { return m_store.lastError(); },
                           progress ? DrawProgress([&](qint64 done, qint64 total) {
                               return progress(total > 0 ? Reading * done / total : 0, Steps);
                           })
                                    : DrawProgress());
    const int rc = lite().exec(h, read ? "RELEASE staging" : "ROLLBACK TO staging; RELEASE staging", nullptr,
                               nullptr, nullptr);
    if (!read)
        return failed();
    if (rc != SQLITE_OK) {
        m_store.failSqlite(rc, CannotWrite);
        *error = m_store.lastError();
        return failed();
    }
    DrawImport out;
    const bool measured = !withMeasure || measure(out, [&](qint64 done, qint64 total) {
        return !progress || progress(Reading + (Steps - Reading) * done / std::max<qint64>(total, 1), Steps);
    });
    if (!measured) {
        *error =
            m_store.lastError().isEmpty() ? QStringLiteral("The import was cancelled.") : m_store.lastError();
        return failed();
    }
    out.bad = std::move(bad);
    if (!withMeasure) {
        out.repeated = m_staged.repeated;
        out.fileConflicts = m_staged.fileConflicts;
    }
    return out;
}

bool DrawStaging::prepare(Statement& st, const QString& sql) const
{
    const QByteArray text = sql.toLatin1();
    const int rc = lite().prepare_v2(m_store.handle(), text.constData(), int(text.size()), &st.s, nullptr);
    return rc == SQLITE_OK || m_store.failSqlite(rc, CannotRead);
}

bool DrawStaging::forEachChunk(Statement& bounds, const DrawProgress& tick,
                               const std::function<bool(qint64 after, qint64 upto)>& chunk)
{
    qint64 after = std::numeric_limits<qint64>::min();
    qint64 done = 0;
    for (;;) {
        lite().bind_int64(bounds.s, 1, after);
        lite().bind_int(bounds.s, 2, ChunkRows);
        const int rc = lite().step(bounds.s);
        if (rc != SQLITE_ROW)
            return m_store.failSqlite(rc, CannotRead);
        const qint64 rows = lite().column_int64(bounds.s, 1);
        const qint64 upto = lite().column_int64(bounds.s, 0);
        lite().reset(bounds.s);
        if (rows == 0)
            return true;
        if (!chunk(after, upto))
            return false;
        after = upto;
        done += rows;
        if (tick && !tick(done, m_rows)) {
            m_store.m_lastFailure = StoreError{};
            return false;
        }
    }
}

bool DrawStaging::differing(Statement& candidates, qint64 after, qint64 upto,
                            const std::function<void(const DrawMerge& merge, const Draw& fileDraw)>& each)
{
    bindChunk(candidates.s, after, upto);
    int rc;
    while ((rc = lite().step(candidates.s)) == SQLITE_ROW) {
        DrawLine line{lite().column_int(candidates.s, 0), drawAt(candidates.s, 1), {}};
        for (int c = 0; c < Draw::Classes; ++c)
            line.quoteLine[c] = lite().column_int(candidates.s, 18 + c);
        each(DrawMerging::merge(drawAt(candidates.s, 27), line, m_words), line.draw);
    }
    lite().reset(candidates.s);
    return rc == SQLITE_DONE || m_store.failSqlite(rc, CannotRead);
}

bool DrawStaging::measure(DrawImport& result, const DrawProgress& tick)
{
    Statement bounds;
    Statement candidates;
    Statement newDates;
    if (!prepare(bounds, ChunkSql) || !prepare(candidates, candidatesSql()) ||
        !prepare(newDates, CountNewSql))
        return false;
    QList<DrawCsvNote> conflicts = m_staged.fileConflicts;
    const bool measured = forEachChunk(bounds, tick, [&](qint64 after, qint64 upto) {
        if (!differing(candidates, after, upto,
                       [&](const DrawMerge& merge, const Draw&) { counted(merge, result, conflicts); }))
            return false;
        bindChunk(newDates.s, after, upto);
        int rc = lite().step(newDates.s);
        if (rc == SQLITE_ROW) {
            result.inserted += lite().column_int(newDates.s, 0);
            rc = SQLITE_DONE;
        }
        lite().reset(newDates.s);
        return rc == SQLITE_DONE || m_store.failSqlite(rc, CannotRead);
    });
    if (measured)
        conclude(result, std::move(conflicts));
    return measured;
}

bool DrawStaging::write(DrawImport& result, const DrawProgress& tick)
{
    Statement bounds;
    Statement candidates;
    Statement insert;
    Statement update;
    if (!prepare(bounds, ChunkSql) || !prepare(candidates, candidatesSql()) ||
        !prepare(insert, insertNewSql()) || !prepare(update, completeStoredSql()))
        return false;
    sqlite3* h = m_store.handle();
    QList<DrawCsvNote> conflicts = m_staged.fileConflicts;
    QList<Draw> completing;
    const bool written = forEachChunk(bounds, tick, [&](qint64 after, qint64 upto) {
        completing.clear();
        if (!differing(candidates, after, upto, [&](const DrawMerge& merge, const Draw& fileDraw) {
                if (counted(merge, result, conflicts))
                    completing.append(fileDraw);
            }))
            return false;
        // Only the quotes the file brings are written; a class it leaves empty keeps the stored quote.
        for (const Draw& d : completing) {
            for (int c = 0; c < Draw::Classes; ++c)
                bindQuote(update.s, 1 + c, d.quotes[c]);
            char date[10];
            DrawDates::writeIso(d.date, date);
            lite().bind_text(update.s, Draw::Classes + 1, date, 10, SQLITE_TRANSIENT);
            const int rc = lite().step(update.s);
            lite().reset(update.s);
            if (rc != SQLITE_DONE)
                return m_store.failSqlite(rc, CannotWrite);
        }
        bindChunk(insert.s, after, upto);
        const int rc = lite().step(insert.s);
        if (rc == SQLITE_DONE)
            result.inserted += lite().changes(h);
        lite().reset(insert.s);
        return rc == SQLITE_DONE || m_store.failSqlite(rc, CannotWrite);
    });
    if (written)
        conclude(result, std::move(conflicts));
    return written;
}

void DrawStaging::conclude(DrawImport& result, QList<DrawCsvNote> conflicts) const
{
    std::stable_sort(conflicts.begin(), conflicts.end(),
                     [](const DrawCsvNote& a, const DrawCsvNote& b) { return a.line < b.line; });
    result.repeated = m_staged.repeated;
    result.fileConflicts = m_staged.fileConflicts;
    // Each staged date is exactly one of: inserted, updated, in conflict with its stored draw, or
    // unchanged; the conflicts start with the file's own contradictions, which are lines folded away and
    // hold no date of their own. A later line that repeats its date's earlier one adds nothing either, so
    // it counts as unchanged too.
    const qsizetype storedConflicts = conflicts.size() - m_staged.fileConflicts.size();
    result.unchanged = int(m_rows - result.inserted - result.updated - storedConflicts) + m_staged.repeated;
    result.conflicts = std::move(conflicts);
}

DrawImportResult DrawStaging::importStaged(const DrawProgress& progress)
{
    DrawImportResult result;
    bool cancelled = false;
    const bool ok = m_statements && m_store.transaction([&] {
        DrawImport merged;
        if (!write(merged, [&](qint64 done, qint64 total) {
                return !progress || progress(done, total) || (cancelled = true, false);
            }))
            return false;
        if (progress && !progress(m_rows, m_rows)) {
            cancelled = true;
            return false;
        }
        result.inserted = merged.inserted;
        result.updated = merged.updated;
        result.unchanged = merged.unchanged;
        result.conflicts = merged.conflicts;
        return true;
    });
    if (!m_statements)
        m_store.fail(QStringLiteral("No import file is read."));
    drop();
    if (ok) {
        result.outcome = DrawImportResult::Outcome::Stored;
        return result;
    }
    DrawImportResult nothing;
    nothing.outcome = cancelled ? DrawImportResult::Outcome::Cancelled : DrawImportResult::Outcome::Failed;
    return nothing;
}

DrawImportResult DrawStaging::importDraws(const DrawImport& import, const DrawProgress& progress)
{
    // The file's draws are checked and folded already (one line per date): staged as they are, then
    // measured against what is stored under the write lock, and written.
    DrawImportResult failed;
    if (!begin())
        return failed;
    sqlite3* h = m_store.handle();
    if (const int rc = lite().exec(h, "SAVEPOINT staging", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        m_store.failSqlite(rc, CannotWrite);
        drop();
        return failed;
    }
    bool staged = true;
    for (const DrawLine& line : import.lines)
        if (!(staged = stage(line.line, line.draw, &line.quoteLine)))
            break;
    const int rc = lite().exec(h, staged ? "RELEASE staging" : "ROLLBACK TO staging; RELEASE staging",
                               nullptr, nullptr, nullptr);
    if (!staged || (rc != SQLITE_OK && !m_store.failSqlite(rc, CannotWrite))) {
        drop();
        return failed;
    }
    m_staged.repeated = import.repeated;
    m_staged.fileConflicts = import.fileConflicts;
    return importStaged(progress);
}
