// SPDX-License-Identifier: MIT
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

std::optional<QList<BookingTotals>> totals(const DrawStore& store, int year, bool perTicket, QString* error)
{
    const auto fail = [&](const QString& why) -> std::optional<QList<BookingTotals>> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    if (!store.isOpen())
        return fail(StoreText::notOpen());
    const QString ticket = perTicket ? QStringLiteral("COALESCE(ticket_id, 0)") : QStringLiteral("0");
    QString sql = QStringLiteral("SELECT CAST(substr(draw_date, 1, 4) AS INTEGER) AS year, %1 AS ticket, "
                                 "COUNT(DISTINCT draw_date), COUNT(*), SUM(cost_cents), SUM(win_cents), "
                                 "MAX(win_cents), SUM(class1), SUM(class2), SUM(class3), SUM(class4), "
                                 "SUM(class5), SUM(class6), SUM(class7), SUM(class8), SUM(class9) "
                                 "FROM bookings WHERE state <> ?")
                      .arg(ticket);
    if (year != 0)
        sql += QStringLiteral(" AND draw_date BETWEEN ? AND ?");
    sql += QStringLiteral(" GROUP BY year, ticket ORDER BY year, ticket");
    QSqlQuery q(QSqlDatabase::database(store.connectionName(), false));
    q.setForwardOnly(true);
    q.prepare(sql);
    q.addBindValue(TakenBackPending);
    if (year != 0) {
        q.addBindValue(QStringLiteral("%1-01-01").arg(year, 4, 10, QLatin1Char('0')));
        q.addBindValue(QStringLiteral("%1-12-31").arg(year, 4, 10, QLatin1Char('0')));
    }
    if (!q.exec())
        return fail(q.lastError().text());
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
        out << t;
    }
    return out;
}

} // namespace BookingSummary
