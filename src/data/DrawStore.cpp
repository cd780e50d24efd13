// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"

#include "data/DrawSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {
const QString Columns =
    QStringLiteral("date, n1, n2, n3, n4, n5, n6, superzahl, q1, q2, q3, q4, q5, q6, q7, q8, q9");
const QString Select = QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM draws ");
const QString Placeholders = QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?");

QString isoDate(QDate date)
{
    return date.toString(Qt::ISODate);
}

Draw drawFrom(const QSqlQuery& q)
{
    Draw d;
    d.date = QDate::fromString(q.value(0).toString(), Qt::ISODate);
    for (int i = 0; i < Draw::Numbers; ++i)
        d.numbers[i] = q.value(1 + i).toInt();
    d.superzahl = q.value(7).toInt();
    for (int c = 0; c < Draw::Classes; ++c) {
        const QVariant v = q.value(8 + c);
        if (!v.isNull())
            d.quotes[c] = v.toDouble();
    }
    return d;
}

// Binds the seventeen columns in their order, from the first placeholder on.
void bindDraw(QSqlQuery& q, const Draw& d)
{
    int i = 0;
    q.bindValue(i++, isoDate(d.date));
    for (const int n : d.numbers)
        q.bindValue(i++, n);
    q.bindValue(i++, d.superzahl);
    for (const std::optional<double>& quote : d.quotes)
        q.bindValue(i++, quote ? QVariant(*quote) : QVariant(QMetaType::fromType<double>()));
}

QString sqlText(const QSqlError& error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}
} // namespace

struct DrawStore::Connection
{
    QSqlDatabase db;
    // Prepared once: an import inserts thousands.
    std::optional<QSqlQuery> insert;
};

DrawStore::DrawStore(QString dataFolder) : m_folder(std::move(dataFolder))
{
    static std::atomic<int> serial{0};
    m_connectionName = QStringLiteral("tippora-draws-%1").arg(++serial);
}

DrawStore::~DrawStore()
{
    if (m_connection) {
        m_connection->insert.reset();
        m_connection->db.close();
        m_connection.reset();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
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
    return m_lastError;
}

bool DrawStore::isOpen() const
{
    return m_opened.value_or(false);
}

bool DrawStore::fail(const QString& what) const
{
    m_lastError = what;
    return false;
}

bool DrawStore::open()
{
    if (!m_opened) {
        m_opened = openConnection();
        if (!*m_opened && m_connection) {
            // Nothing more touches the file this run.
            m_connection->db.close();
            m_connection.reset();
            QSqlDatabase::removeDatabase(m_connectionName);
        }
    }
    return *m_opened;
}

bool DrawStore::openConnection()
{
    const QFileInfo file(path());
    if (!QFileInfo(m_folder).isDir())
        return fail(QStringLiteral("The folder %1 does not exist.").arg(QDir::toNativeSeparators(m_folder)));
    if (file.exists() && !file.isFile())
        return fail(QStringLiteral("%1 is not a regular file.").arg(QDir::toNativeSeparators(path())));

    m_connection = std::make_unique<Connection>();
    m_connection->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    QSqlDatabase& db = m_connection->db;
    if (!db.isValid())
        return fail(QStringLiteral("The SQLite driver of Qt SQL is not installed (Debian package "
                                   "libqt6sql6-sqlite)."));
    db.setDatabaseName(path());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    const QString where = QDir::toNativeSeparators(path());
    if (!db.open())
        return fail(QStringLiteral("%1 cannot be opened: %2").arg(where, sqlText(db.lastError())));

    QSqlQuery q(db);
    // A file that is not a database, or one whose pages are broken, is left alone.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return fail(QStringLiteral("%1 is damaged: %2").arg(where, sqlText(q.lastError())));
    QStringList problems;
    while (q.next())
        problems << q.value(0).toString();
    if (problems != QStringList{QStringLiteral("ok")})
        return fail(
            QStringLiteral("%1 is damaged: %2").arg(where, problems.mid(0, 3).join(QLatin1String("; "))));

    if (!q.exec(QStringLiteral("PRAGMA synchronous = FULL")) ||
        !q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return fail(QStringLiteral("%1 cannot be set up: %2").arg(where, sqlText(q.lastError())));
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return fail(QStringLiteral("%1 cannot be read: %2").arg(where, sqlText(q.lastError())));
    const int version = q.value(0).toInt();
    const int current = DrawSchema::currentVersion();
    if (version > current)
        return fail(QStringLiteral("%1 was written by a newer version of Tippora (layout %2; this one knows "
                                   "up to %3).")
                        .arg(where)
                        .arg(version)
                        .arg(current));
    if (version == current)
        return true;

    if (!db.transaction())
        return fail(QStringLiteral("%1 cannot be written: %2").arg(where, sqlText(db.lastError())));
    const QList<QStringList>& steps = DrawSchema::steps();
    for (int v = version; v < current; ++v) {
        for (const QString& statement : steps[v]) {
            if (!q.exec(statement)) {
                const QString reason = sqlText(q.lastError());
                db.rollback();
                return fail(QStringLiteral("%1 cannot be brought to layout %2: %3")
                                .arg(where)
                                .arg(v + 1)
                                .arg(reason));
            }
        }
    }
    // A pragma takes no bound value; the number is the program's own.
    if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(current)) || !db.commit()) {
        const QString reason = sqlText(q.lastError().isValid() ? q.lastError() : db.lastError());
        db.rollback();
        return fail(QStringLiteral("%1 cannot be written: %2").arg(where, reason));
    }
    return true;
}

QList<Draw> DrawStore::draws() const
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

QList<Draw> DrawStore::draws(QDate from, QDate to) const
{
    QVariantList values;
    const QString where = periodWhere(from, to, values);
    return select(where + QStringLiteral("ORDER BY date DESC"), values);
}

bool DrawStore::forEach(QDate from, QDate to, const std::function<bool(const Draw&)>& visit) const
{
    QVariantList values;
    const QString where = periodWhere(from, to, values);
    return query(where + QStringLiteral("ORDER BY date ASC"), values, visit);
}

QList<Draw> DrawStore::latest(int count) const
{
    return select(QStringLiteral("ORDER BY date DESC LIMIT ?"), {qMax(0, count)});
}

std::optional<Draw> DrawStore::draw(QDate date) const
{
    const QList<Draw> found = select(QStringLiteral("WHERE date = ?"), {isoDate(date)});
    if (found.isEmpty())
        return std::nullopt;
    return found.front();
}

QList<Draw> DrawStore::select(const QString& tail, const QVariantList& values) const
{
    QList<Draw> out;
    if (!query(tail, values, [&](const Draw& d) {
            out.append(d);
            return true;
        }))
        return {};
    return out;
}

bool DrawStore::query(const QString& tail, const QVariantList& values,
                      const std::function<bool(const Draw&)>& visit) const
{
    if (!isOpen())
        return fail(QStringLiteral("The draw database is not open."));
    QSqlQuery q(m_connection->db);
    q.setForwardOnly(true);
    q.prepare(Select + tail);
    for (const QVariant& value : values)
        q.addBindValue(value);
    if (!q.exec())
        return fail(sqlText(q.lastError()));
    while (q.next())
        if (!visit(drawFrom(q)))
            return true;
    if (q.lastError().isValid())
        return fail(sqlText(q.lastError()));
    return true;
}

int DrawStore::count() const
{
    if (!isOpen())
        return 0;
    QSqlQuery q(m_connection->db);
    if (!q.exec(QStringLiteral("SELECT count(*) FROM draws")) || !q.next()) {
        fail(sqlText(q.lastError()));
        return 0;
    }
    return q.value(0).toInt();
}

bool DrawStore::transaction(const std::function<bool()>& changes)
{
    if (!isOpen())
        return fail(QStringLiteral("The draw database is not open."));
    if (m_inTransaction)
        return changes();
    QSqlDatabase& db = m_connection->db;
    if (!db.transaction())
        return fail(sqlText(db.lastError()));
    m_inTransaction = true;
    const bool ok = changes();
    m_inTransaction = false;
    if (ok && db.commit())
        return true;
    if (ok)
        m_lastError = sqlText(db.lastError());
    db.rollback();
    return false;
}

bool DrawStore::insert(const Draw& draw)
{
    Draw d = draw;
    DrawRules::sortNumbers(d);
    if (const QString why = DrawRules::fault(d); !why.isEmpty())
        return fail(why);
    return transaction([&] {
        std::optional<QSqlQuery>& q = m_connection->insert;
        if (!q) {
            q.emplace(m_connection->db);
            if (!q->prepare(QStringLiteral("INSERT INTO draws (") + Columns + QStringLiteral(") VALUES (") +
                            Placeholders + QStringLiteral(")"))) {
                const QString reason = sqlText(q->lastError());
                q.reset();
                return fail(reason);
            }
        }
        bindDraw(*q, d);
        if (q->exec())
            return true;
        const QString reason = sqlText(q->lastError());
        if (this->draw(d.date))
            return fail(QStringLiteral("A draw of %1 is already stored.").arg(isoDate(d.date)));
        return fail(reason);
    });
}

bool DrawStore::update(QDate original, const Draw& draw)
{
    Draw d = draw;
    DrawRules::sortNumbers(d);
    if (const QString why = DrawRules::fault(d); !why.isEmpty())
        return fail(why);
    return transaction([&] {
        if (!this->draw(original))
            return fail(QStringLiteral("No draw of %1 is stored.").arg(isoDate(original)));
        if (d.date != original && this->draw(d.date))
            return fail(QStringLiteral("A draw of %1 is already stored.").arg(isoDate(d.date)));
        QSqlQuery q(m_connection->db);
        q.prepare(QStringLiteral("UPDATE draws SET date = ?, n1 = ?, n2 = ?, n3 = ?, n4 = ?, n5 = ?, n6 = ?, "
                                 "superzahl = ?, q1 = ?, q2 = ?, q3 = ?, q4 = ?, q5 = ?, q6 = ?, q7 = ?, "
                                 "q8 = ?, q9 = ? WHERE date = ?"));
        bindDraw(q, d);
        q.bindValue(Draw::Numbers + Draw::Classes + 2, isoDate(original));
        return q.exec() || fail(sqlText(q.lastError()));
    });
}

bool DrawStore::remove(QDate date)
{
    return transaction([&] {
        QSqlQuery q(m_connection->db);
        q.prepare(QStringLiteral("DELETE FROM draws WHERE date = ?"));
        q.addBindValue(isoDate(date));
        if (!q.exec())
            return fail(sqlText(q.lastError()));
        return q.numRowsAffected() > 0 || fail(QStringLiteral("No draw of %1 is stored.").arg(isoDate(date)));
    });
}
