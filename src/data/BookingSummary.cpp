// SPDX-License-Identifier: MIT
// Sums the bookings per year and ticket in SQL, so no booking is held in memory for it.
#include "data/BookingSummary.h"

#include "data/DrawStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// A booking whose Take Back is on its way to the data file is no longer in force.
constexpr int TakenBackPending = 2;
} // namespace

namespace BookingSummary {

Fetched<QList<BookingTotals>> totals(const DrawStore& store, int year, bool perTicket)
{
    const auto fail = [](const StoreError& why) -> Fetched<QList<BookingTotals>> { return why; };
    if (!store.isOpen())
        return fail({StoreFault::Failed, StoreText::notOpen()});
    // Summed per draw first, in the date index's order, so no row is sorted and the draws are counted
    // as groups rather than by a DISTINCT of their own; the few groups of a draw are then summed per
    // year. Per ticket, a ticket's bookings come in the order of their own index.
    const QString sums = QStringLiteral(
        "COUNT(*) AS n, SUM(cost_cents) AS staked, SUM(win_cents) AS won, MAX(win_cents) AS largest, "
        "SUM(class1) AS c1, SUM(class2) AS c2, SUM(class3) AS c3, SUM(class4) AS c4, SUM(class5) AS c5, "
        "SUM(class6) AS c6, SUM(class7) AS c7, SUM(class8) AS c8, SUM(class9) AS c9 FROM bookings "
        "WHERE state <> ?");
    const QString period = year != 0 ? QStringLiteral(" AND draw_date BETWEEN ? AND ?") : QString();
    QString inner;
    if (perTicket)
        inner = QStringLiteral("SELECT draw_date, 0 AS ticket, %1 AND ticket_id IS NULL%2 GROUP BY draw_date "
                               "UNION ALL SELECT draw_date, ticket_id AS ticket, %1 AND ticket_id IS NOT NULL%2 "
                               "GROUP BY ticket_id, draw_date")
                    .arg(sums, period);
    else
        inner = QStringLiteral("SELECT draw_date, 0 AS ticket, %1%2 GROUP BY draw_date").arg(sums, period);
    // A ticket's number is never given again, so one that is gone was deleted: its bookings are
    // marked so, once per year and ticket.
    const QString deleted =
        perTicket ? QStringLiteral("(ticket <> 0 AND NOT EXISTS (SELECT 1 FROM tickets WHERE tickets.id = ticket))")
                  : QStringLiteral("0");
    const QString sql =
        QStringLiteral("SELECT CAST(substr(draw_date, 1, 4) AS INTEGER) AS year, ticket, COUNT(*), SUM(n), "
                       "SUM(staked), SUM(won), MAX(largest), SUM(c1), SUM(c2), SUM(c3), SUM(c4), SUM(c5), "
                       "SUM(c6), SUM(c7), SUM(c8), SUM(c9), %2 FROM (%1) GROUP BY year, ticket ORDER BY year, ticket")
            .arg(inner, deleted);
    QSqlQuery q(QSqlDatabase::database(store.connectionName(), false));
    q.setForwardOnly(true);
    // A statement SQLite refuses (a table gone) says why there, not at its execution.
    if (!q.prepare(sql))
        return fail(store.errorOf(q.lastError()));
    for (int part = 0; part < (perTicket ? 2 : 1); ++part) {
        q.addBindValue(TakenBackPending);
        if (year != 0) {
            q.addBindValue(QStringLiteral("%1-01-01").arg(year, 4, 10, QLatin1Char('0')));
            q.addBindValue(QStringLiteral("%1-12-31").arg(year, 4, 10, QLatin1Char('0')));
        }
    }
    if (!q.exec())
        return fail(store.errorOf(q.lastError()));
    QList<BookingTotals> out;
    while (q.next()) {
        BookingTotals t;
        t.year = q.value(0).toInt();
        t.ticketId = q.value(1).toLongLong();
        t.draws = q.value(2).toLongLong();
        t.bookings = q.value(3).toLongLong();
        t.stakedCents = q.value(4).toLongLong();
        t.wonCents = q.value(5).toLongLong();
        t.largestCents = q.value(6).toLongLong();
        for (int c = 0; c < int(t.classes.size()); ++c)
            t.classes[c] = q.value(7 + c).toLongLong();
        t.ofDeletedTicket = q.value(16).toBool();
        out << t;
    }
    // A row that cannot be read ends the rows early: the years so far are not the summary.
    if (q.lastError().isValid())
        return fail(store.errorOf(q.lastError()));
    return out;
}

} // namespace BookingSummary
