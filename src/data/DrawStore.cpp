// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"

#include "data/DrawCsv.h"
#include "data/DrawSchema.h"
#include "data/SqliteLibrary.h"
#include "platform/core/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

namespace {
// Called only on a connection handle() gave, so SQLite's interface is there.
const SqliteLibrary& lite()
{
    return *SqliteLibrary::loaded();
}

const QString Columns =
    QStringLiteral("date, n1, n2, n3, n4, n5, n6, superzahl, q1, q2, q3, q4, q5, q6, q7, q8, q9");
const QString Select = QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM draws ");
const QString Placeholders = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");

QString isoDate(QDate date)
{
    return DrawDates::iso(date);
}

// Binds the seventeen columns in their order, from the first placeholder on.
void bindDraw(QSqlQuery& q, const Draw& d)
{
    int i = 0;
    q.bindValue(i++, isoDate(d.date));
    for (const int n : d.numbers)
        q.bindValue(i++, n);
    q.bindValue(i++, d.superzahl ? QVariant(*d.superzahl) : QVariant(QMetaType::fromType<int>()));
    for (const std::optional<qint64>& quote : d.quotes)
        q.bindValue(i++, quote ? QVariant(*quote) : QVariant(QMetaType::fromType<qint64>()));
}

using StoreText::sqlText;

// SQLite's primary result codes (the low byte of an extended one).
enum SqliteCode { Busy = 5, Locked = 6, ReadOnly = 8, Corrupt = 11, CantOpen = 14, NotADatabase = 26 };

const QString CannotRead = QStringLiteral("%1 cannot be read: %2");
const QString CannotWrite = QStringLiteral("%1 cannot be written: %2");
} // namespace

struct DrawStore::Connection
{
    QSqlDatabase db;
    // Prepared once: an import inserts thousands.
    std::optional<QSqlQuery> insert;
};

QString DrawStore::inUseText()
{
    return QStringLiteral("Tippora.db is in use by another Tippora; try again");
}

DrawStore::DrawStore(QString dataFolder, int busyTimeoutMs)
    : m_folder(std::move(dataFolder)), m_busyTimeoutMs(busyTimeoutMs)
{
    static std::atomic<int> serial{0};
    m_connectionName = QStringLiteral("tippora-draws-%1").arg(++serial);
}

DrawStore::~DrawStore()
{
    closeConnection();
}

void DrawStore::closeConnection()
{
    if (!m_connection)
        return;
    // The staged table goes with the connection: no statement that would wait for a busy store.
    m_staging.reset();
    dropStaged();
    m_connection->insert.reset();
    m_connection->db.close();
    m_connection.reset();
    QSqlDatabase::removeDatabase(m_connectionName);
}

QString DrawStore::path() const
{
    return QDir(m_folder).filePath(QLatin1String(FileName));
}

QString DrawStore::connectionName() const
{
    return m_connectionName;
}

QString DrawStore::lastError() const
{
    return m_lastFailure.text;
}

bool DrawStore::isOpen() const
{
    return m_opened;
}

bool DrawStore::fail(const QString& what) const
{
    return failWith(StoreError{StoreFault::Failed, what});
}

bool DrawStore::failWith(StoreError error) const
{
    m_lastFailure = std::move(error);
    return false;
}

StoreError DrawStore::errorOf(const QSqlError& error) const
{
    return errorOf(error, QStringLiteral("%1: %2"));
}

StoreError DrawStore::errorOf(const QSqlError& error, const QString& doing) const
{
    const QString where = QDir::toNativeSeparators(path());
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case Busy:
    case Locked:
        return {StoreFault::Busy, inUseText()};
    case Corrupt:
    case NotADatabase:
        m_damage =
            StoreError{StoreFault::Damaged, QStringLiteral("%1 is damaged: %2").arg(where, sqlText(error))};
        return *m_damage;
    case ReadOnly:
    case CantOpen:
        // Also an interrupted change that cannot be rolled back, because its journal cannot be removed.
        if (!QFileInfo(m_folder).isWritable())
            return {StoreFault::FolderReadOnly,
                    QStringLiteral("The folder %1 cannot be written, so %2 cannot be used: %3")
                        .arg(QDir::toNativeSeparators(m_folder), QLatin1String(FileName), sqlText(error))};
        break;
    default:
        break;
    }
    return {StoreFault::Failed, doing.arg(where, sqlText(error))};
}

bool DrawStore::open()
{
    if (m_opened)
        return true;
    m_opened = openConnection();
    // Nothing holds the file until the next try.
    if (!m_opened)
        closeConnection();
    return m_opened;
}

bool DrawStore::openConnection()
{
    if (!QFileInfo(m_folder).isDir())
        return fail(QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(m_folder)));
    // SQLite would wait on a FIFO for ever and write into a device: only a regular file or none is used.
    if (!RegularFile::replaceable(path()))
        return fail(QStringLiteral("%1 is not a regular file.").arg(QDir::toNativeSeparators(path())));

    m_connection = std::make_unique<Connection>();
    m_connection->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    QSqlDatabase& db = m_connection->db;
    if (!db.isValid())
        return fail(QStringLiteral("The SQLite driver of Qt SQL is not installed (Debian package "
                                   "libqt6sql6-sqlite)."));
    db.setDatabaseName(path());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs));
    const QString where = QDir::toNativeSeparators(path());
    if (!db.open())
        return failWith(errorOf(db.lastError(), QStringLiteral("%1 cannot be opened: %2")));

    QSqlQuery q(db);
    // Opening reads only the header and the schema, whatever the size: a file that is not a database
    // says so at the first statement, a broken page when it is read (both "damaged"); the whole file is
    // checked only on request (quickCheck).
    if (!q.exec(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return failWith(errorOf(q.lastError(), QStringLiteral("%1 cannot be set up: %2")));
    const auto version = [&]() -> std::optional<int> {
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            failWith(errorOf(q.lastError(), CannotRead));
            return std::nullopt;
        }
        const int v = q.value(0).toInt();
        q.finish();
        return v;
    };
    const int current = DrawSchema::currentVersion();
    const auto newer = [&](int v) {
        return fail(QStringLiteral("%1 was written by a newer version of Tippora (layout %2; this one knows "
                                   "up to %3).")
                        .arg(where)
                        .arg(v)
                        .arg(current));
    };
    const std::optional<int> seen = version();
    if (!seen)
        return false;
    if (*seen > current)
        return newer(*seen);
    if (*seen == current)
        return true;

    // Another Tippora may be upgrading at the same moment: the version is read again under the write lock.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failWith(errorOf(q.lastError(), CannotWrite));
    const auto rollBack = [&](const StoreError& error) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return failWith(error);
    };
    const std::optional<int> locked = version();
    if (!locked)
        return rollBack(m_lastFailure);
    if (*locked > current) {
        newer(*locked);
        return rollBack(m_lastFailure);
    }
    const QList<QStringList>& steps = DrawSchema::steps();
    for (int v = *locked; v < current; ++v) {
        for (const QString& statement : steps[v]) {
            if (!q.exec(statement))
                return rollBack(errorOf(q.lastError(), QStringLiteral("%1 cannot be brought to layout ") +
                                                           QString::number(v + 1) + QStringLiteral(": %2")));
        }
    }
    // A pragma takes no bound value; the number is the program's own.
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(current)) || !q.exec(QStringLiteral("COMMIT")))
        return rollBack(errorOf(q.lastError(), CannotWrite));
    return true;
}

bool DrawStore::quickCheck() const
{
    if (!isOpen())
        return fail(StoreText::notOpen());
    QSqlQuery q(m_connection->db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return failWith(errorOf(q.lastError(), CannotRead));
    QStringList problems;
    while (q.next())
        problems << q.value(0).toString();
    if (q.lastError().isValid())
        return failWith(errorOf(q.lastError(), CannotRead));
    if (problems != QStringList{QStringLiteral("ok")}) {
        m_damage = StoreError{StoreFault::Damaged, QStringLiteral("%1 is damaged: %2")
                                                       .arg(QDir::toNativeSeparators(path()),
                                                            problems.mid(0, 3).join(QLatin1String("; ")))};
        return failWith(*m_damage);
    }
    return true;
}

Fetched<QList<Draw>> DrawStore::draws() const
{
    return draws(QDate(), QDate());
}

namespace {
// The WHERE of a period with either end open, and its values.
QString periodWhere(QDate from, QDate to, QVariantList& values)
{
    if (from.isValid())
        values << isoDate(from);
    if (to.isValid())
        values << isoDate(to);
    if (from.isValid() && to.isValid())
        return QStringLiteral("WHERE date BETWEEN ? AND ? ");
    if (from.isValid())
        return QStringLiteral("WHERE date >= ? ");
    if (to.isValid())
        return QStringLiteral("WHERE date <= ? ");
    return {};
}
} // namespace

Fetched<QList<Draw>> DrawStore::draws(QDate from, QDate to) const
{
    QVariantList values;
    const QString where = periodWhere(from, to, values);
    return select(where + QStringLiteral("ORDER BY date DESC"), values);
}

bool DrawStore::forEach(QDate from, QDate to, const std::function<bool(const Draw&)>& visit,
                        Order order) const
{
    QVariantList values;
    const QString where = periodWhere(from, to, values);
    return query(where + (order == Order::OldestFirst ? QStringLiteral("ORDER BY date ASC")
                                                      : QStringLiteral("ORDER BY date DESC")),
                 values, visit);
}

Fetched<QList<Draw>> DrawStore::latest(int count) const
{
    return select(QStringLiteral("ORDER BY date DESC LIMIT ?"), {qMax(0, count)});
}

Fetched<std::optional<Draw>> DrawStore::draw(QDate date) const
{
    Fetched<QList<Draw>> found = select(QStringLiteral("WHERE date = ?"), {isoDate(date)});
    if (!found.ok())
        return found.error();
    if (found->isEmpty())
        return std::optional<Draw>();
    return std::optional<Draw>(found->front());
}

Fetched<QList<Draw>> DrawStore::select(const QString& tail, const QVariantList& values) const
{
    QList<Draw> out;
    if (!query(tail, values, [&](const Draw& d) {
            out.append(d);
            return true;
        }))
        return m_lastFailure;
    return out;
}

Fetched<int> DrawStore::count() const
{
    return number(QStringLiteral("SELECT count(*) FROM draws"), {});
}

Fetched<int> DrawStore::countNewerThan(QDate date) const
{
    return number(QStringLiteral("SELECT count(*) FROM draws WHERE date > ?"), {isoDate(date)});
}

Fetched<int> DrawStore::number(const QString& sql, const QVariantList& values) const
{
    if (!isOpen()) {
        fail(StoreText::notOpen());
        return m_lastFailure;
    }
    QSqlQuery q(m_connection->db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        failWith(errorOf(q.lastError(), CannotRead));
        return m_lastFailure;
    }
    for (const QVariant& value : values)
        q.addBindValue(value);
    if (!q.exec() || !q.next()) {
        failWith(errorOf(q.lastError(), CannotRead));
        return m_lastFailure;
    }
    return q.value(0).toInt();
}

Fetched<QList<Draw>> DrawStore::page(int offset, int count) const
{
    return select(QStringLiteral("ORDER BY date DESC LIMIT ? OFFSET ?"), {qMax(0, count), qMax(0, offset)});
}

Fetched<QList<Draw>> DrawStore::olderThan(QDate date, int count) const
{
    return select(QStringLiteral("WHERE date < ? ORDER BY date DESC LIMIT ?"),
                  {isoDate(date), qMax(0, count)});
}

bool DrawStore::transaction(const std::function<bool()>& changes)
{
    if (!isOpen())
        return fail(StoreText::notOpen());
    if (m_inTransaction)
        return changes();
    // A file found damaged is never written again: a change could spread what is broken.
    if (m_damage)
        return failWith(*m_damage);
    QSqlQuery q(m_connection->db);
    // The write lock first: whatever the changes read is then what they write over.
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failWith(errorOf(q.lastError(), CannotWrite));
    m_inTransaction = true;
    const bool ok = changes();
    m_inTransaction = false;
    if (ok && q.exec(QStringLiteral("COMMIT")))
        return true;
    if (ok)
        failWith(errorOf(q.lastError(), CannotWrite));
    // A COMMIT refused while busy leaves the transaction open.
    QSqlQuery(m_connection->db).exec(QStringLiteral("ROLLBACK"));
    return false;
}

std::optional<QSqlQuery>& DrawStore::insertQuery()
{
    std::optional<QSqlQuery>& q = m_connection->insert;
    if (!q) {
        q.emplace(m_connection->db);
        if (!q->prepare(QStringLiteral("INSERT INTO draws (") + Columns + QStringLiteral(") VALUES (") +
                        Placeholders + QStringLiteral(")"))) {
            failWith(errorOf(q->lastError(), CannotWrite));
            q.reset();
        }
    }
    return q;
}

bool DrawStore::insert(const Draw& draw)
{
    Draw d = draw;
    DrawRules::sortNumbers(d);
    if (const QString why = DrawRules::fault(d); !why.isEmpty())
        return fail(why);
    return transaction([&] {
        std::optional<QSqlQuery>& q = insertQuery();
        if (!q)
            return false;
        bindDraw(*q, d);
        if (q->exec())
            return true;
        const QSqlError error = q->lastError();
        const Fetched<std::optional<Draw>> stored = this->draw(d.date);
        if (stored.ok() && *stored)
            return fail(QStringLiteral("A draw of %1 is already stored.").arg(isoDate(d.date)));
        return failWith(errorOf(error, CannotWrite));
    });
}

namespace {
// A statement of the C interface, finalized when it goes.
struct Statement
{
    sqlite3_stmt* s = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { lite().finalize(s); }
};

// The quotes' one place in the C interface: how a quote is bound and read.
void bindQuote(sqlite3_stmt* s, int at, const std::optional<qint64>& quote)
{
    if (quote)
        lite().bind_int64(s, at, *quote);
    else
        lite().bind_null(s, at);
}

std::optional<qint64> quoteAt(sqlite3_stmt* s, int column)
{
    switch (lite().column_type(s, column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return lite().column_int64(s, column);
    default:
        // A value no Tippora stored (beyond 64-bit cents) is beyond every bound, and the check says so.
        return std::numeric_limits<qint64>::max();
    }
}

// Binds the seventeen columns of a draw in their order from parameter at on.
void bindDrawAt(sqlite3_stmt* s, int at, const Draw& d)
{
    char date[10];
    if (DrawDates::writeIso(d.date, date))
        lite().bind_text(s, at, date, 10, SQLITE_TRANSIENT);
    else
        lite().bind_text(s, at, d.date.toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
    for (int i = 0; i < Draw::Numbers; ++i)
        lite().bind_int(s, at + 1 + i, d.numbers[i]);
    if (d.superzahl)
        lite().bind_int(s, at + 7, *d.superzahl);
    else
        lite().bind_null(s, at + 7);
    for (int c = 0; c < Draw::Classes; ++c)
        bindQuote(s, at + 8 + c, d.quotes[c]);
}

// The seventeen columns of a draw from column first on.
Draw drawAt(sqlite3_stmt* s, int first)
{
    Draw d;
    const auto* text = reinterpret_cast<const char*>(lite().column_text(s, first));
    // Read without a string on the heap: a stream reads a million.
    if (lite().column_bytes(s, first) == 10) {
        char16_t wide[10];
        std::copy(text, text + 10, wide);
        d.date = DrawDates::fromIso(QStringView(wide, 10));
    } else {
        d.date = DrawDates::fromIso(QString::fromLatin1(text ? text : ""));
    }
    for (int i = 0; i < Draw::Numbers; ++i)
        d.numbers[i] = lite().column_int(s, first + 1 + i);
    d.superzahl = lite().column_type(s, first + 7) == SQLITE_NULL
                      ? std::nullopt
                      : std::optional<int>(lite().column_int(s, first + 7));
    for (int c = 0; c < Draw::Classes; ++c)
        d.quotes[c] = quoteAt(s, first + 8 + c);
    return d;
}

// "i.n1 IS NOT d.n1 OR ...": where the file's draw i brings anything the stored draw d lacks or contradicts.
QString differsFromStored()
{
    QStringList parts;
    for (const QString& column : {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3"),
                                  QStringLiteral("n4"), QStringLiteral("n5"), QStringLiteral("n6"),
                                  QStringLiteral("superzahl")})
        parts << QStringLiteral("i.%1 IS NOT d.%1").arg(column);
    for (int c = 1; c <= Draw::Classes; ++c)
        parts << QStringLiteral("(i.q%1 IS NOT NULL AND i.q%1 IS NOT d.q%1)").arg(c);
    return parts.join(QStringLiteral(" OR "));
}

QString quoteLineColumns()
{
    return QStringLiteral("l1, l2, l3, l4, l5, l6, l7, l8, l9");
}

// As often as the progress was always told.
const int ChunkRows = 256;
} // namespace

// The statements of a staged import, prepared once.
struct DrawStore::Staging
{
    Statement insert;
    Statement earlier;
    Statement complete;
};

sqlite3* DrawStore::handle() const
{
    const QVariant v = m_connection->db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0 || !SqliteLibrary::loaded())
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

bool DrawStore::failSqlite(int code, const QString& doing) const
{
    sqlite3* h = handle();
    // The connection's message where it is about this failure (a reset may have cleared it).
    const QString text = h && lite().extended_errcode(h) == code ? QString::fromUtf8(lite().errmsg(h))
                                                                  : QString::fromLatin1(lite().errstr(code));
    return failWith(errorOf(QSqlError(QString(), text, QSqlError::StatementError, QString::number(code)), doing));
}

bool DrawStore::query(const QString& tail, const QVariantList& values,
                      const std::function<bool(const Draw&)>& visit) const
{
    if (!isOpen())
        return fail(StoreText::notOpen());
    // Through the C interface: a value of Qt SQL per column and row costs a long stream more than
    // reading it.
    sqlite3* h = handle();
    if (!h)
        return fail(QStringLiteral("The SQLite driver of Qt SQL gives no connection to read through."));
    Statement st;
    const QByteArray sql = (Select + tail).toLatin1();
    int rc = lite().prepare_v2(h, sql.constData(), int(sql.size()), &st.s, nullptr);
    if (rc != SQLITE_OK)
        return failSqlite(rc, CannotRead);
    int at = 1;
    for (const QVariant& value : values) {
        if (value.typeId() == QMetaType::QString) {
            const QByteArray text = value.toString().toUtf8();
            rc = lite().bind_text(st.s, at++, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            rc = lite().bind_int64(st.s, at++, value.toLongLong());
        }
        if (rc != SQLITE_OK)
            return failSqlite(rc, CannotRead);
    }
    while ((rc = lite().step(st.s)) == SQLITE_ROW)
        if (!visit(drawAt(st.s, 0)))
            return true;
    return rc == SQLITE_DONE || failSqlite(rc, CannotRead);
}

void DrawStore::dropStaged()
{
    // Statements are prepared once the table is made: only then is there one to drop. The statement
    // would wait for a busy store like any other.
    const bool made = std::exchange(m_staging, nullptr) != nullptr;
    m_staged = DrawImport{};
    m_stagedRows = 0;
    if (made)
        if (sqlite3* h = m_connection ? handle() : nullptr)
            lite().exec(h, "DROP TABLE IF EXISTS temp.incoming", nullptr, nullptr, nullptr);
}

bool DrawStore::beginStaging()
{
    if (!isOpen())
        return fail(StoreText::notOpen());
    dropStaged();
    sqlite3* h = handle();
    if (!h)
        return fail(QStringLiteral("The SQLite driver of Qt SQL gives no connection to import through."));
    // The file's draws, one per julian day: its first line of the date, the line of each quote.
    const QByteArray create =
        QStringLiteral("CREATE TEMP TABLE incoming (day INTEGER PRIMARY KEY, line INTEGER NOT NULL, %1, %2)")
            .arg(Columns, quoteLineColumns())
            .toLatin1();
    if (const int rc = lite().exec(h, create.constData(), nullptr, nullptr, nullptr); rc != SQLITE_OK)
        return failSqlite(rc, CannotWrite);
    m_staging = std::make_unique<Staging>();
    const auto prepare = [&](Statement& st, const QString& sql) {
        const QByteArray text = sql.toLatin1();
        const int rc = lite().prepare_v3(h, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                          &st.s, nullptr);
        return rc == SQLITE_OK || failSqlite(rc, CannotWrite);
    };
    QStringList numbered;
    for (int i = 1; i <= 2 + Draw::Numbers + 2 + 2 * Draw::Classes; ++i)
        numbered << QStringLiteral("?%1").arg(i);
    QStringList completed;
    for (int c = 1; c <= Draw::Classes; ++c)
        completed << QStringLiteral("q%1 = ?%1, l%1 = ?%2").arg(c).arg(c + Draw::Classes);
    return prepare(m_staging->insert, QStringLiteral("INSERT INTO temp.incoming (day, line, %1, %2) VALUES (%3) "
                                                     "ON CONFLICT (day) DO NOTHING")
                                          .arg(Columns, quoteLineColumns(), numbered.join(QStringLiteral(", ")))) &&
           prepare(m_staging->earlier,
                   QStringLiteral("SELECT line, %1, %2 FROM temp.incoming WHERE day = ?").arg(Columns, quoteLineColumns())) &&
           prepare(m_staging->complete, QStringLiteral("UPDATE temp.incoming SET %1 WHERE day = ?%2")
                                            .arg(completed.join(QStringLiteral(", ")))
                                            .arg(2 * Draw::Classes + 1));
}

bool DrawStore::stage(int line, const Draw& draw, const std::array<int, Draw::Classes>* quoteLines)
{
    sqlite3_stmt* insert = m_staging->insert.s;
    const qint64 day = draw.date.toJulianDay();
    lite().bind_int64(insert, 1, day);
    lite().bind_int(insert, 2, line);
    bindDrawAt(insert, 3, draw);
    for (int c = 0; c < Draw::Classes; ++c)
        lite().bind_int(insert, 3 + 17 + c, quoteLines ? (*quoteLines)[c] : line);
    int rc = lite().step(insert);
    lite().reset(insert);
    if (rc != SQLITE_DONE)
        return failSqlite(rc, CannotWrite);
    if (lite().changes(handle()) > 0) {
        ++m_stagedRows;
        return true;
    }
    // Another line of a date already read: it may complete the quotes, never change them.
    sqlite3_stmt* earlier = m_staging->earlier.s;
    lite().bind_int64(earlier, 1, day);
    rc = lite().step(earlier);
    if (rc != SQLITE_ROW) {
        lite().reset(earlier);
        return failSqlite(rc, CannotRead);
    }
    DrawLine first{lite().column_int(earlier, 0), drawAt(earlier, 1), {}};
    for (int c = 0; c < Draw::Classes; ++c)
        first.quoteLine[c] = lite().column_int(earlier, 18 + c);
    lite().reset(earlier);
    if (!DrawMerging::fold(first, draw, line, m_staged))
        return true;
    sqlite3_stmt* complete = m_staging->complete.s;
    for (int c = 0; c < Draw::Classes; ++c) {
        bindQuote(complete, 1 + c, first.draw.quotes[c]);
        lite().bind_int(complete, 1 + Draw::Classes + c, first.quoteLine[c]);
    }
    lite().bind_int64(complete, 1 + 2 * Draw::Classes, day);
    rc = lite().step(complete);
    lite().reset(complete);
    return rc == SQLITE_DONE || failSqlite(rc, CannotWrite);
}

std::optional<DrawImport> DrawStore::stageFile(const DrawCsv& csv, const QString& path, QString* error,
                                               const DrawProgress& progress, bool measure)
{
    const auto failed = [&] {
        dropStaged();
        return std::nullopt;
    };
    if (!beginStaging()) {
        *error = lastError();
        return failed();
    }
    sqlite3* h = handle();
    // One transaction of the temporary table alone: the stored draws are not locked while the file is read.
    if (const int rc = lite().exec(h, "SAVEPOINT staging", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        failSqlite(rc, CannotWrite);
        *error = lastError();
        return failed();
    }
    // Reading is the bar's first 80 %, measuring against the stored draws the rest.
    constexpr qint64 Steps = 1000;
    constexpr qint64 Reading = 800;
    QList<DrawCsvNote> bad;
    const bool read = csv.scanFile(
        path, [&](int line, const Draw& d) { return stage(line, d, nullptr); }, &bad, error,
        [&] { return lastError(); },
        progress ? DrawProgress([&](qint64 done, qint64 total) {
            return progress(total > 0 ? Reading * done / total : 0, Steps);
        })
                 : DrawProgress());
    const int rc = lite().exec(h, read ? "RELEASE staging" : "ROLLBACK TO staging; RELEASE staging", nullptr,
                                nullptr, nullptr);
    if (!read)
        return failed();
    if (rc != SQLITE_OK) {
        failSqlite(rc, CannotWrite);
        *error = lastError();
        return failed();
    }
    DrawImport out;
    const bool measured = !measure || mergeStaged(false, out, [&](qint64 done, qint64 total) {
        return !progress || progress(Reading + (Steps - Reading) * done / std::max<qint64>(total, 1), Steps);
    });
    if (!measured) {
        *error = lastError().isEmpty() ? QStringLiteral("The import was cancelled.") : lastError();
        return failed();
    }
    out.bad = std::move(bad);
    if (!measure) {
        out.repeated = m_staged.repeated;
        out.fileConflicts = m_staged.fileConflicts;
    }
    return out;
}

bool DrawStore::mergeStaged(bool write, DrawImport& result, const DrawProgress& tick)
{
    sqlite3* h = handle();
    const auto prepare = [&](Statement& st, const QString& sql) {
        const QByteArray text = sql.toLatin1();
        const int rc = lite().prepare_v2(h, text.constData(), int(text.size()), &st.s, nullptr);
        return rc == SQLITE_OK || failSqlite(rc, CannotRead);
    };
    QStringList fileColumns;
    for (const QString& column : Columns.split(QStringLiteral(", ")))
        fileColumns << QStringLiteral("i.") + column;
    Statement bounds;
    Statement candidates;
    Statement inserts;
    Statement update;
    QStringList updated;
    for (int c = 1; c <= Draw::Classes; ++c)
        updated << QStringLiteral("q%1 = coalesce(?%1, q%1)").arg(c);
    // A few thousand of the file's dates at a time, oldest first: what each brings, in one statement.
    if (!prepare(bounds, QStringLiteral("SELECT max(day), count(*) FROM (SELECT day FROM temp.incoming "
                                        "WHERE day > ?1 ORDER BY day LIMIT ?2)")) ||
        !prepare(candidates, QStringLiteral("SELECT i.line, %1, i.l1, i.l2, i.l3, i.l4, i.l5, i.l6, i.l7, i.l8, "
                                            "i.l9, %2 FROM temp.incoming i JOIN draws d ON d.date = i.date "
                                            "WHERE i.day > ?1 AND i.day <= ?2 AND (%3)")
                                 .arg(fileColumns.join(QStringLiteral(", ")), QStringLiteral("d.") +
                                          Columns.split(QStringLiteral(", ")).join(QStringLiteral(", d.")),
                                      differsFromStored())) ||
        !prepare(inserts, write ? QStringLiteral("INSERT INTO draws (%1) SELECT %1 FROM temp.incoming "
                                                 "WHERE day > ?1 AND day <= ?2 ON CONFLICT (date) DO NOTHING")
                                      .arg(Columns)
                                : QStringLiteral("SELECT count(*) FROM temp.incoming i WHERE i.day > ?1 AND "
                                                 "i.day <= ?2 AND NOT EXISTS (SELECT 1 FROM draws d "
                                                 "WHERE d.date = i.date)")) ||
        (write && !prepare(update, QStringLiteral("UPDATE draws SET %1 WHERE date = ?%2")
                                       .arg(updated.join(QStringLiteral(", ")))
                                       .arg(Draw::Classes + 1))))
        return false;
    const QString& doing = write ? CannotWrite : CannotRead;
    QList<DrawCsvNote> conflicts = m_staged.fileConflicts;
    qint64 after = std::numeric_limits<qint64>::min();
    qint64 done = 0;
    QList<Draw> completing;
    for (;;) {
        lite().bind_int64(bounds.s, 1, after);
        lite().bind_int(bounds.s, 2, ChunkRows);
        int rc = lite().step(bounds.s);
        if (rc != SQLITE_ROW)
            return failSqlite(rc, CannotRead);
        const qint64 rows = lite().column_int64(bounds.s, 1);
        const qint64 upto = lite().column_int64(bounds.s, 0);
        lite().reset(bounds.s);
        if (rows == 0)
            break;
        lite().bind_int64(candidates.s, 1, after);
        lite().bind_int64(candidates.s, 2, upto);
        completing.clear();
        while ((rc = lite().step(candidates.s)) == SQLITE_ROW) {
            DrawLine line{lite().column_int(candidates.s, 0), drawAt(candidates.s, 1), {}};
            for (int c = 0; c < Draw::Classes; ++c)
                line.quoteLine[c] = lite().column_int(candidates.s, 18 + c);
            const DrawMerge merge = DrawMerging::merge(drawAt(candidates.s, 27), line);
            if (merge.kind == DrawMerge::Kind::Conflict)
                conflicts.append({merge.conflictLine, merge.conflict});
            if (merge.kind == DrawMerge::Kind::Update) {
                ++result.updated;
                if (write)
                    completing.append(line.draw);
            }
        }
        lite().reset(candidates.s);
        if (rc != SQLITE_DONE)
            return failSqlite(rc, CannotRead);
        // Only the quotes the file brings are written; a class it leaves empty keeps the stored quote.
        for (const Draw& d : completing) {
            for (int c = 0; c < Draw::Classes; ++c)
                bindQuote(update.s, 1 + c, d.quotes[c]);
            char date[10];
            DrawDates::writeIso(d.date, date);
            lite().bind_text(update.s, Draw::Classes + 1, date, 10, SQLITE_TRANSIENT);
            rc = lite().step(update.s);
            lite().reset(update.s);
            if (rc != SQLITE_DONE)
                return failSqlite(rc, doing);
        }
        lite().bind_int64(inserts.s, 1, after);
        lite().bind_int64(inserts.s, 2, upto);
        rc = lite().step(inserts.s);
        if (write && rc == SQLITE_DONE) {
            result.inserted += lite().changes(h);
        } else if (!write && rc == SQLITE_ROW) {
            result.inserted += lite().column_int(inserts.s, 0);
            rc = SQLITE_DONE;
        }
        lite().reset(inserts.s);
        if (rc != SQLITE_DONE)
            return failSqlite(rc, doing);
        after = upto;
        done += rows;
        if (tick && !tick(done, m_stagedRows)) {
            m_lastFailure = StoreError{};
            return false;
        }
    }
    std::stable_sort(conflicts.begin(), conflicts.end(),
                     [](const DrawCsvNote& a, const DrawCsvNote& b) { return a.line < b.line; });
    result.repeated = m_staged.repeated;
    result.fileConflicts = m_staged.fileConflicts;
    result.unchanged = int(m_stagedRows - result.inserted - result.updated -
                           (conflicts.size() - m_staged.fileConflicts.size())) +
                       m_staged.repeated;
    result.conflicts = std::move(conflicts);
    return true;
}

DrawImportResult DrawStore::importStaged(const DrawProgress& progress)
{
    DrawImportResult result;
    bool cancelled = false;
    const bool ok = m_staging && transaction([&] {
        DrawImport merged;
        if (!mergeStaged(true, merged, [&](qint64 done, qint64 total) {
                return !progress || progress(done, total) || (cancelled = true, false);
            }))
            return false;
        if (progress && !progress(m_stagedRows, m_stagedRows)) {
            cancelled = true;
            return false;
        }
        result.inserted = merged.inserted;
        result.updated = merged.updated;
        result.unchanged = merged.unchanged;
        result.conflicts = merged.conflicts;
        return true;
    });
    if (!m_staging)
        fail(QStringLiteral("No import file is read."));
    dropStaged();
    if (ok) {
        result.outcome = DrawImportResult::Outcome::Stored;
        return result;
    }
    DrawImportResult nothing;
    nothing.outcome = cancelled ? DrawImportResult::Outcome::Cancelled : DrawImportResult::Outcome::Failed;
    return nothing;
}

DrawImportResult DrawStore::importDraws(const DrawImport& import, const DrawProgress& progress)
{
    // The file's draws are checked and folded already (one line per date): staged as they are, then
    // measured against what is stored under the write lock, and written.
    DrawImportResult failed;
    if (!beginStaging())
        return failed;
    sqlite3* h = handle();
    if (const int rc = lite().exec(h, "SAVEPOINT staging", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
        failSqlite(rc, CannotWrite);
        dropStaged();
        return failed;
    }
    bool staged = true;
    for (const DrawLine& line : import.lines)
        if (!(staged = stage(line.line, line.draw, &line.quoteLine)))
            break;
    const int rc = lite().exec(h, staged ? "RELEASE staging" : "ROLLBACK TO staging; RELEASE staging", nullptr,
                                nullptr, nullptr);
    if (!staged || (rc != SQLITE_OK && !failSqlite(rc, CannotWrite))) {
        dropStaged();
        return failed;
    }
    m_staged.repeated = import.repeated;
    m_staged.fileConflicts = import.fileConflicts;
    return importStaged(progress);
}

bool DrawStore::update(QDate original, const Draw& draw)
{
    Draw d = draw;
    DrawRules::sortNumbers(d);
    if (const QString why = DrawRules::fault(d); !why.isEmpty())
        return fail(why);
    return transaction([&] {
        const Fetched<std::optional<Draw>> stored = this->draw(original);
        if (!stored.ok())
            return false;
        if (!*stored)
            return fail(QStringLiteral("No draw of %1 is stored.").arg(isoDate(original)));
        if (d.date != original) {
            const Fetched<std::optional<Draw>> onto = this->draw(d.date);
            if (!onto.ok())
                return false;
            if (*onto)
                return fail(QStringLiteral("A draw of %1 is already stored.").arg(isoDate(d.date)));
        }
        QSqlQuery q(m_connection->db);
        q.prepare(QStringLiteral("UPDATE draws SET date = ?, n1 = ?, n2 = ?, n3 = ?, n4 = ?, n5 = ?, n6 = ?, "
                                 "superzahl = ?, q1 = ?, q2 = ?, q3 = ?, q4 = ?, q5 = ?, q6 = ?, q7 = ?, "
                                 "q8 = ?, q9 = ? WHERE date = ?"));
        bindDraw(q, d);
        q.bindValue(Draw::Numbers + Draw::Classes + 2, isoDate(original));
        return q.exec() || failWith(errorOf(q.lastError(), CannotWrite));
    });
}

bool DrawStore::remove(QDate date)
{
    return transaction([&] {
        QSqlQuery q(m_connection->db);
        q.prepare(QStringLiteral("DELETE FROM draws WHERE date = ?"));
        q.addBindValue(isoDate(date));
        if (!q.exec())
            return failWith(errorOf(q.lastError(), CannotWrite));
        return q.numRowsAffected() > 0 || fail(QStringLiteral("No draw of %1 is stored.").arg(isoDate(date)));
    });
}
