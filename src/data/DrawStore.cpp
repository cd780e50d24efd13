// SPDX-License-Identifier: MIT
// The draw store's reads and writes through Qt SQL, with the faults said in the player's words.
#include "data/DrawStore.h"

#include "data/DrawColumns.h"
#include "data/DrawSchema.h"
#include "data/DrawStaging.h"
#include "data/SqliteLibrary.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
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
using DrawColumns::drawAt;
using DrawColumns::lite;
using DrawColumns::Statement;

const QString Columns = DrawColumns::names();
const QString Select = QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM draws ");
const QString Placeholders = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");

// Dates are stored and compared as text. The year comes first, so the text comparisons and ORDER
// BY of the queries below follow the calendar.
QString isoDate(QDate date)
{
    return DrawDates::iso(date);
}

QString takenText(QDate date)
{
    return QStringLiteral("A draw of %1 is already stored.").arg(isoDate(date));
}

// Binds the seventeen columns in their order, from the first placeholder on.
void bindDraw(QSqlQuery& q, const Draw& d)
{
    int i = 0;
    q.bindValue(i++, isoDate(d.date));
    for (const int n : d.numbers)
        q.bindValue(i++, n);
    // A missing Superzahl is bound as a null QVariant and stored as NULL; 0 would be a Superzahl
    // of its own.
    q.bindValue(i++, d.superzahl ? QVariant(*d.superzahl) : QVariant(QMetaType::fromType<int>()));
    for (const std::optional<qint64>& quote : d.quotes)
        q.bindValue(i++, quote ? QVariant(*quote) : QVariant(QMetaType::fromType<qint64>()));
}

using StoreText::sqlText;

// SQLite's primary result codes (the low byte of an extended one).
enum SqliteCode {
    Error = 1,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26
};

// SQLite's words for a table or column it cannot find. Each layout makes all its tables and columns, so
// one of them missing from a file of a known layout is a damaged file, not a statement gone wrong.
bool lacksPartOfItsLayout(const QSqlError& error)
{
    const QString text = error.databaseText();
    return text.startsWith(QLatin1String("no such table: ")) ||
           text.startsWith(QLatin1String("no such column: "));
}

const QString CannotRead = StoreText::cannotRead();
const QString CannotWrite = StoreText::cannotWrite();
} // namespace

// The members' order matters: insert is declared after db, so it is destroyed first, and no query
// outlives the connection it was prepared on.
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
    : m_folder(std::move(dataFolder)), m_busyTimeoutMs(busyTimeoutMs),
      m_staging(std::make_unique<DrawStaging>(*this))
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
    m_staging->forget();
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

// The text of the latest failure. A success does not clear it, so it means something only right
// after a call that failed.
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

// The one place that records a failure. It returns false so that callers can write "return
// failWith(...)"; those that return a Fetched hand on m_lastFailure afterwards.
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
    case Error:
        if (!lacksPartOfItsLayout(error))
            break;
        [[fallthrough]];
    case Corrupt:
    case NotADatabase:
        m_damage =
            StoreError{StoreFault::Damaged, QStringLiteral("%1 is damaged: %2").arg(where, sqlText(error))};
        return *m_damage;
    case Busy:
    case Locked:
        return {StoreFault::Busy, inUseText()};
    case Full:
        return {StoreFault::Full,
                QStringLiteral("%1 cannot be written: the disk is full (%2)").arg(where, sqlText(error))};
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

// Opening an open store is a success without any work. After a failure the connection is closed
// again, so a later call starts from nothing and may succeed, for example once another program has
// let go of the file.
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
    // SQLite makes the file as the umask has it, and its journal as the file is.
    PrivateFiles::prepare(path());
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
    // The values are added in the order of the question marks, from before to. Both ends belong to
    // the period, an invalid date leaves its end open, and a from after to finds nothing. Each
    // text ends with a blank because the caller appends its ORDER BY.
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

// Hands over one draw at a time without keeping a list. A visit that returns false ends the
// reading early, and that still counts as success; false from here means the reading failed. The
// statement stays open while visit runs.
bool DrawStore::forEach(QDate from, QDate to, const std::function<bool(const Draw&)>& visit,
                        Order order) const
{
    QVariantList values;
    const QString where = periodWhere(from, to, values);
    return query(where + (order == Order::OldestFirst ? QStringLiteral("ORDER BY date ASC")
                                                      : QStringLiteral("ORDER BY date DESC")),
                 values, visit);
}

// SQLite takes a negative LIMIT as no limit at all, so a count of -1 would return every draw; qMax
// makes it none.
Fetched<QList<Draw>> DrawStore::latest(int count) const
{
    return select(QStringLiteral("ORDER BY date DESC LIMIT ?"), {qMax(0, count)});
}

// Keeps three results apart: an error, an empty optional when no draw has that date, and the draw.
// The date is the primary key, so there is at most one.
Fetched<std::optional<Draw>> DrawStore::draw(QDate date) const
{
    Fetched<QList<Draw>> found = select(QStringLiteral("WHERE date = ?"), {isoDate(date)});
    if (!found.ok())
        return found.error();
    if (found->isEmpty())
        return std::optional<Draw>();
    return std::optional<Draw>(found->front());
}

// Collects what query() visits. The visitor never stops early, so false can only be a failure, and
// m_lastFailure holds it.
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

// Goes on from a date instead of an offset: the last date of one page, passed here, gives the next
// page without repeating it, and draws stored or removed above that date do not shift the result.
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
    bool committed = false;
    // Every way out that has not committed rolls back, a throw from the changes too: a transaction left
    // open would hold the write lock and keep half a change for the next one to commit. A COMMIT
    // refused while busy leaves it open as well.
    const auto end = qScopeGuard([&] {
        m_inTransaction = false;
        if (!committed)
            QSqlQuery(m_connection->db).exec(QStringLiteral("ROLLBACK"));
    });
    const bool ok = changes();
    committed = ok && q.exec(QStringLiteral("COMMIT"));
    if (ok && !committed)
        failWith(errorOf(q.lastError(), CannotWrite));
    return committed;
}

// Prepares the statement at the first insert and keeps it with the connection. If preparing fails,
// the optional is emptied again, so the caller sees the failure and the next call tries anew.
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
            return failWith({StoreFault::DateTaken, takenText(d.date)});
        return failWith(errorOf(error, CannotWrite));
    });
}

sqlite3* DrawStore::handle() const
{
    // Qt hands over the connection as a QVariant around a sqlite3*. The type name is checked
    // before the cast because another driver's handle would be a different pointer. Callers have
    // to expect null.
    const QVariant v = m_connection->db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0 || !SqliteLibrary::loaded())
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// Wraps a result code of the C interface in a QSqlError, so errorOf() sorts it like an error from
// Qt SQL. When the connection's last error is another one, SQLite's general text for the code is
// used.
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
    const SqliteLibrary& api = lite();
    Statement st;
    const QByteArray sql = (Select + tail).toLatin1();
    int rc = api.prepare_v2(h, sql.constData(), int(sql.size()), &st.s, nullptr);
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
    while ((rc = api.step(st.s)) == SQLITE_ROW)
        if (!visit(drawAt(api, st.s, 0)))
            return true;
    return rc == SQLITE_DONE || failSqlite(rc, CannotRead);
}

// The staged import lives in DrawStaging, on this store's connection.
std::optional<DrawImport> DrawStore::stageFile(const DrawCsv& csv, const QString& path, QString* error,
                                               const DrawProgress& progress, bool measure,
                                               const DrawWords& words)
{
    return m_staging->stageFile(csv, path, error, progress, measure, words);
}

std::optional<DrawImport> DrawStore::stageDevice(const DrawCsv& csv, QIODevice& device, const QString& name,
                                                 QString* error, const DrawProgress& progress, bool measure,
                                                 const DrawWords& words)
{
    return m_staging->stageDevice(csv, device, name, error, progress, measure, words);
}

DrawImportResult DrawStore::importStaged(const DrawProgress& progress)
{
    return m_staging->importStaged(progress);
}

DrawImportResult DrawStore::importDraws(const DrawImport& import, const DrawProgress& progress)
{
    return m_staging->importDraws(import, progress);
}

void DrawStore::dropStaged()
{
    m_staging->drop();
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
                return failWith({StoreFault::DateTaken, takenText(d.date)});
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
        // Deleting a date that is not stored is no error to SQLite, so the number of rows tells,
        // and the caller gets a failure with a message.
        return q.numRowsAffected() > 0 || fail(QStringLiteral("No draw of %1 is stored.").arg(isoDate(date)));
    });
}
