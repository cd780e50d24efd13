// SPDX-License-Identifier: MIT
// Reads and writes the ticket rows with bound parameters.
#include "data/TicketStore.h"

#include "data/DrawStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// The order is a contract: select() reads these columns by index, 0 for id up to 6 for
// stake_cents, so a column added or moved here must be moved there too.
const QString Columns = QStringLiteral("id, superzahl, days, first_date, weeks, ended_date, stake_cents");

// Looks the connection up by name at each use; false keeps Qt from opening a closed one as a side
// effect.
QSqlDatabase databaseOf(const DrawStore& store)
{
    return QSqlDatabase::database(store.connectionName(), false);
}


// An invalid date becomes a typed null, stored as SQL NULL. Reading it back gives an empty text
// and so an invalid date again, which keeps "no date" intact both ways.
QVariant dateValue(QDate date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>());
}

// Binds the columns after id in their order.
void bindTicket(QSqlQuery& q, const StoredTicket& t)
{
    // Binding is by position: the INSERT and the UPDATE must both name these six columns in this
    // order, and update() binds the id for its WHERE only afterwards.
    q.addBindValue(t.superzahl);
    q.addBindValue(t.days);
    q.addBindValue(dateValue(t.first));
    q.addBindValue(t.weeks);
    q.addBindValue(dateValue(t.ended));
    q.addBindValue(t.stakeCents);
}
} // namespace

TicketStore::TicketStore(DrawStore& draws) : m_draws(draws) {}

// The result is false by design, so that a caller can record the reason and give up in one return
// statement.
bool TicketStore::fail(const QString& what) const
{
    return failWith(StoreError{StoreFault::Failed, what});
}

bool TicketStore::failWith(StoreError error) const
{
    m_lastFailure = std::move(error);
    return false;
}

bool TicketStore::failed(const QSqlQuery& q) const
{
    // Through the store's own judgement: busy, damaged (never written again) and full are told apart.
    return failWith(m_draws.errorOf(q.lastError()));
}

bool TicketStore::prepare(QSqlQuery& q, const QString& sql) const
{
    // A statement SQLite refuses (a table gone) says why, not "Parameter count mismatch" at exec.
    return q.prepare(sql) || failed(q);
}

// Replaces the ticket's whole list. It opens no transaction itself: callers run it inside theirs,
// because a failure after the DELETE would otherwise leave the ticket with some or none of its
// tips.
bool TicketStore::writeTips(qint64 id, const QStringList& tips)
{
    QSqlQuery q(databaseOf(m_draws));
    if (!prepare(q, QStringLiteral("DELETE FROM ticket_tips WHERE ticket_id = ?")))
        return false;
    q.addBindValue(id);
    if (!q.exec())
        return failed(q);
    if (!prepare(q,
                 QStringLiteral("INSERT INTO ticket_tips (ticket_id, position, numbers) VALUES (?, ?, ?)")))
        return false;
    // The statement is prepared once; after each exec() the next addBindValue() starts at the
    // first placeholder again. Positions count from 1, so tips[0] is stored at position 1.
    for (int i = 0; i < tips.size(); ++i) {
        q.addBindValue(id);
        q.addBindValue(i + 1);
        q.addBindValue(tips[i]);
        if (!q.exec())
            return failed(q);
    }
    return true;
}

qint64 TicketStore::add(const StoredTicket& ticket)
{
    if (!m_draws.isOpen()) {
        fail(StoreText::notOpen());
        return 0;
    }
    // Cleared first, so that an empty text after a failed transaction means no step inside
    // recorded a reason, and the draw store's own failure is taken instead.
    m_lastFailure = {};
    qint64 id = 0;
    const bool ok = m_draws.transaction([&] {
        QSqlQuery q(databaseOf(m_draws));
        if (!prepare(q, QStringLiteral("INSERT INTO tickets (superzahl, days, first_date, weeks, ended_date, "
                                       "stake_cents) VALUES (?, ?, ?, ?, ?, ?)")))
            return false;
        bindTicket(q, ticket);
        if (!q.exec())
            return failed(q);
        id = q.lastInsertId().toLongLong();
        return writeTips(id, ticket.tips);
    });
    if (!ok) {
        if (m_lastFailure.text.isEmpty())
            m_lastFailure = m_draws.lastFailure();
        // id may already be set here, when the row went in but a tip or the commit failed, so it
        // must not be returned.
        return 0;
    }
    return id;
}

bool TicketStore::update(const StoredTicket& ticket)
{
    if (!m_draws.isOpen())
        return fail(StoreText::notOpen());
    m_lastFailure = {};
    const bool ok = m_draws.transaction([&] {
        QSqlQuery q(databaseOf(m_draws));
        if (!prepare(q,
                     QStringLiteral("UPDATE tickets SET superzahl = ?, days = ?, first_date = ?, weeks = ?, "
                                    "ended_date = ?, stake_cents = ? WHERE id = ?")))
            return false;
        bindTicket(q, ticket);
        q.addBindValue(ticket.id);
        if (!q.exec())
            return failed(q);
        // SQLite counts matched rows even when no value changes, so saving an identical ticket
        // still gives 1, and 0 means that no such id exists.
        if (q.numRowsAffected() != 1)
            return fail(QStringLiteral("Ticket %1 is not stored.").arg(ticket.id));
        return writeTips(ticket.id, ticket.tips);
    });
    if (!ok && m_lastFailure.text.isEmpty())
        m_lastFailure = m_draws.lastFailure();
    return ok;
}

bool TicketStore::end(qint64 id, QDate lastDay)
{
    if (!m_draws.isOpen())
        return fail(StoreText::notOpen());
    m_lastFailure = {};
    // Read and written in one transaction, so a change made beside us in between is not undone.
    const bool ok = m_draws.transaction([&] {
        const Fetched<std::optional<StoredTicket>> read = this->ticket(id);
        // select() has already recorded why the read failed.
        if (!read.ok())
            return false;
        std::optional<StoredTicket> ticket = *read;
        if (!ticket)
            return fail(QStringLiteral("Ticket %1 is not stored.").arg(id));
        // A ticket ended earlier still has weeks 0 and passes, so its end date is replaced.
        if (ticket->weeks != 0)
            return fail(QStringLiteral("Ticket %1 runs for %2 weeks; only an open ticket is ended.")
                            .arg(id)
                            .arg(ticket->weeks));
        ticket->ended = lastDay;
        // update() starts a transaction of its own within this one, so this relies on
        // DrawStore::transaction() accepting a nested call.
        return update(*ticket);
    });
    if (!ok && m_lastFailure.text.isEmpty())
        m_lastFailure = m_draws.lastFailure();
    return ok;
}

bool TicketStore::remove(qint64 id)
{
    if (!m_draws.isOpen())
        return fail(StoreText::notOpen());
    m_lastFailure = {};
    const bool ok = m_draws.transaction([&] {
        QSqlQuery q(databaseOf(m_draws));
        // The tips go with it (ON DELETE CASCADE).
        if (!prepare(q, QStringLiteral("DELETE FROM tickets WHERE id = ?")))
            return false;
        q.addBindValue(id);
        if (!q.exec())
            return failed(q);
        return q.numRowsAffected() == 1 || fail(QStringLiteral("Ticket %1 is not stored.").arg(id));
    });
    if (!ok && m_lastFailure.text.isEmpty())
        m_lastFailure = m_draws.lastFailure();
    return ok;
}

Fetched<QList<StoredTicket>> TicketStore::tickets() const
{
    return select(QString(), 0);
}

Fetched<std::optional<StoredTicket>> TicketStore::ticket(qint64 id) const
{
    // The trailing blank matters: select() appends ORDER BY directly.
    Fetched<QList<StoredTicket>> found = select(QStringLiteral("WHERE id = ? "), id);
    if (!found.ok())
        return found.error();
    // An unknown id is a successful read with an empty optional, distinct from the error above.
    if (found->isEmpty())
        return std::optional<StoredTicket>();
    return std::optional<StoredTicket>(found->front());
}

// where is either empty, and id is then ignored, or a filter with exactly one placeholder, which
// takes id.
Fetched<QList<StoredTicket>> TicketStore::select(const QString& where, qint64 id) const
{
    QList<StoredTicket> out;
    // Hides the member of the same name to return the StoreError itself, which a Fetched result
    // needs in place of false.
    const auto failed = [&](const QSqlQuery& q) {
        this->failed(q);
        return m_lastFailure;
    };
    if (!m_draws.isOpen()) {
        fail(StoreText::notOpen());
        return m_lastFailure;
    }
    m_lastFailure = {};
    QSqlQuery q(databaseOf(m_draws));
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM tickets ") + where +
                   QStringLiteral("ORDER BY id")))
        return failed(q);
    if (!where.isEmpty())
        q.addBindValue(id);
    if (!q.exec())
        return failed(q);
    while (q.next()) {
        StoredTicket t;
        t.id = q.value(0).toLongLong();
        t.superzahl = q.value(1).toInt();
        t.days = q.value(2).toString();
        t.first = QDate::fromString(q.value(3).toString(), Qt::ISODate);
        t.weeks = q.value(4).toInt();
        t.ended = QDate::fromString(q.value(5).toString(), Qt::ISODate);
        t.stakeCents = q.value(6).toLongLong();
        out << t;
    }
    // next() returns false at the end and on an error alike; without this check a read cut short
    // would pass as a complete list.
    if (q.lastError().isValid())
        return failed(q);
    // The tips of all of them in one pass, in ticket and position order as the tickets are.
    QSqlQuery tips(databaseOf(m_draws));
    tips.setForwardOnly(true);
    if (!tips.prepare(QStringLiteral("SELECT ticket_id, numbers FROM ticket_tips ") +
                      (where.isEmpty() ? QString() : QStringLiteral("WHERE ticket_id = ? ")) +
                      QStringLiteral("ORDER BY ticket_id, position")))
        return failed(tips);
    if (!where.isEmpty())
        tips.addBindValue(id);
    if (!tips.exec())
        return failed(tips);
    qsizetype t = 0;
    while (tips.next()) {
        const qint64 owner = tips.value(0).toLongLong();
        // A merge of two ascending lists, so t never moves back. With tickets 1 and 3 and tips
        // owned by 1, 1, 3, t stays at 0 for two tips, then steps to 1. A tip whose owner is not
        // in out is skipped.
        while (t < out.size() && out[t].id < owner)
            ++t;
        if (t < out.size() && out[t].id == owner)
            out[t].tips << tips.value(1).toString();
    }
    if (tips.lastError().isValid())
        return failed(tips);
    return out;
}
