// SPDX-License-Identifier: MIT
#include "data/BookingStore.h"

#include "data/DrawStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
const QString Columns = QStringLiteral(
    "id, draw_date, tip, superzahl, cost_cents, win_cents, large_before, raised_large, booked_at");

QSqlDatabase databaseOf(const DrawStore& store)
{
    return QSqlDatabase::database(store.connectionName(), false);
}

Booking bookingFrom(const QSqlQuery& q)
{
    Booking b;
    b.id = q.value(0).toLongLong();
    b.drawDate = QDate::fromString(q.value(1).toString(), Qt::ISODate);
    b.tip = q.value(2).toString();
    b.superzahl = q.value(3).toInt();
    b.costCents = q.value(4).toLongLong();
    b.winCents = q.value(5).toLongLong();
    b.largeBefore = q.value(6).toDouble();
    b.raisedLarge = q.value(7).toInt() != 0;
    b.bookedAt = QDateTime::fromString(q.value(8).toString(), Qt::ISODate);
    return b;
}

QString sqlText(const QSqlError& error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}
} // namespace

BookingStore::BookingStore(DrawStore& draws) : m_draws(draws) {}

bool BookingStore::fail(const QString& what) const
{
    m_lastError = what;
    return false;
}

bool BookingStore::isBooked(QDate drawDate, const QString& tip) const
{
    if (!m_draws.isOpen())
        return false;
    QSqlQuery q(databaseOf(m_draws));
    q.prepare(QStringLiteral("SELECT 1 FROM bookings WHERE draw_date = ? AND tip = ?"));
    q.addBindValue(drawDate.toString(Qt::ISODate));
    q.addBindValue(tip);
    return q.exec() && q.next();
}

BookingStore::Result BookingStore::book(QDate drawDate, const QString& tip, int superzahl, qint64 costCents,
                                        qint64 winCents, const QDateTime& now, BankrollRecord& totals)
{
    QList<int> already;
    const int booked = bookAll({{drawDate, tip, superzahl, costCents, winCents}}, now, totals, &already);
    if (booked < 0)
        return Result::Failed;
    return booked == 1 ? Result::Booked : Result::AlreadyBooked;
}

int BookingStore::bookAll(const QList<BookingRequest>& requests, const QDateTime& now, BankrollRecord& totals,
                          QList<int>* alreadyBooked)
{
    if (!m_draws.isOpen()) {
        fail(QStringLiteral("The draw database is not open."));
        return -1;
    }
    m_lastError.clear();
    BankrollRecord after = totals;
    QList<int> already;
    int booked = 0;
    const bool ok = m_draws.transaction([&] {
        QSqlQuery q(databaseOf(m_draws));
        q.prepare(QStringLiteral("INSERT INTO bookings (draw_date, tip, superzahl, cost_cents, win_cents, "
                                 "large_before, raised_large, booked_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < requests.size(); ++i) {
            const BookingRequest& r = requests[i];
            // Also what this call booked a moment ago: the same tip may be asked for twice.
            if (isBooked(r.drawDate, r.tip)) {
                already << i;
                continue;
            }
            const BookedAmounts amounts = BankrollBooking::book(after, r.costCents, r.winCents);
            q.addBindValue(r.drawDate.toString(Qt::ISODate));
            q.addBindValue(r.tip);
            q.addBindValue(r.superzahl);
            q.addBindValue(r.costCents);
            q.addBindValue(r.winCents);
            q.addBindValue(amounts.largeBefore);
            q.addBindValue(amounts.raisedLarge ? 1 : 0);
            q.addBindValue(now.toString(Qt::ISODate));
            if (!q.exec())
                return fail(sqlText(q.lastError()));
            ++booked;
        }
        return true;
    });
    if (!ok) {
        if (m_lastError.isEmpty())
            m_lastError = m_draws.lastError();
        return -1;
    }
    totals = after;
    if (alreadyBooked)
        *alreadyBooked = already;
    return booked;
}

QList<Booking> BookingStore::bookings() const
{
    QList<Booking> out;
    if (!m_draws.isOpen()) {
        fail(QStringLiteral("The draw database is not open."));
        return out;
    }
    QSqlQuery q(databaseOf(m_draws));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM bookings ORDER BY id DESC"))) {
        fail(sqlText(q.lastError()));
        return out;
    }
    while (q.next())
        out << bookingFrom(q);
    return out;
}

bool BookingStore::takeBack(qint64 id, BankrollRecord& totals)
{
    if (!m_draws.isOpen())
        return fail(QStringLiteral("The draw database is not open."));
    m_lastError.clear();
    BankrollRecord after = totals;
    const bool ok = m_draws.transaction([&] {
        QSqlQuery q(databaseOf(m_draws));
        q.prepare(QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM bookings WHERE id = ?"));
        q.addBindValue(id);
        if (!q.exec())
            return fail(sqlText(q.lastError()));
        if (!q.next())
            return fail(QStringLiteral("That booking is no longer stored."));
        const Booking b = bookingFrom(q);
        const BookedAmounts booked{.cost = static_cast<double>(b.costCents) / 100.0,
                                   .win = static_cast<double>(b.winCents) / 100.0,
                                   .largeBefore = b.largeBefore,
                                   .raisedLarge = b.raisedLarge};
        double largeAfter = after.Large;
        // Large goes back only when this booking set it and nothing has changed it since. A win booked
        // later that now is the largest takes its place, and is then what taking back undoes.
        if (b.raisedLarge && after.Large == booked.win) {
            largeAfter = b.largeBefore;
            QSqlQuery later(databaseOf(m_draws));
            later.prepare(QStringLiteral("SELECT id, win_cents FROM bookings WHERE id > ? "
                                         "ORDER BY win_cents DESC, id ASC LIMIT 1"));
            later.addBindValue(id);
            if (!later.exec())
                return fail(sqlText(later.lastError()));
            if (later.next() && static_cast<double>(later.value(1).toLongLong()) / 100.0 > b.largeBefore) {
                largeAfter = static_cast<double>(later.value(1).toLongLong()) / 100.0;
                QSqlQuery handOver(databaseOf(m_draws));
                handOver.prepare(
                    QStringLiteral("UPDATE bookings SET raised_large = 1, large_before = ? WHERE id = ?"));
                handOver.addBindValue(b.largeBefore);
                handOver.addBindValue(later.value(0).toLongLong());
                if (!handOver.exec())
                    return fail(sqlText(handOver.lastError()));
            }
        }
        QSqlQuery remove(databaseOf(m_draws));
        remove.prepare(QStringLiteral("DELETE FROM bookings WHERE id = ?"));
        remove.addBindValue(id);
        if (!remove.exec())
            return fail(sqlText(remove.lastError()));
        BankrollBooking::takeBack(after, booked, largeAfter);
        return true;
    });
    if (!ok) {
        if (m_lastError.isEmpty())
            m_lastError = m_draws.lastError();
        return false;
    }
    totals = after;
    return true;
}
