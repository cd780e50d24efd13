// SPDX-License-Identifier: MIT
#include "data/TicketTally.h"

#include "data/DrawStore.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace {
// A booking whose Take Back is on its way to the data file is no longer in force.
constexpr int TakenBackPending = 2;
// Spans per statement: seven values each, well below SQLite's limit of bound values.
constexpr int SpansPerStatement = 400;
constexpr int Classes = 9;

// strftime('%w'): Sunday is 0.
QString weekday(bool plays, const char* day)
{
    return plays ? QString::fromLatin1(day) : QStringLiteral("-");
}

QString isoOr(QDate date, const char* otherwise)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString::fromLatin1(otherwise);
}

// A table of count rows of bound values: "name(a, b) AS (VALUES (?, ?), (?, ?))".
QString valuesTable(const QString& head, int columns, qsizetype count)
{
    QStringList marks(columns, QStringLiteral("?"));
    const QString row = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    QStringList rows(count, row);
    return head + QStringLiteral(" AS (VALUES ") + rows.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString spanTable(qsizetype count)
{
    return valuesTable(QStringLiteral("span(id, first, last, w1, w2, sz, stake)"), 7, count);
}

void bindSpans(QSqlQuery& q, const QList<TallySpan>& spans)
{
    for (const TallySpan& s : spans) {
        q.addBindValue(s.ticketId);
        q.addBindValue(isoOr(s.first, "9999-12-31"));
        q.addBindValue(isoOr(s.last, "9999-12-31"));
        q.addBindValue(weekday(s.wednesday, "3"));
        q.addBindValue(weekday(s.saturday, "6"));
        q.addBindValue(s.superzahl);
        q.addBindValue(s.stakeCents);
    }
}

QString classesTable(qsizetype count)
{
    return valuesTable(QStringLiteral("expect(n, h, s, rows, c1, c2, c3, c4, c5, c6, c7, c8, c9)"), 13, count);
}

// Repeated for each of the nine classes: "b.class1 * coalesce(d.q1, 0) + ...".
QString perClass(const QString& pattern, const QString& joint)
{
    QStringList parts;
    for (int c = 1; c <= Classes; ++c)
        parts << pattern.arg(c);
    return parts.join(joint);
}

// Per booking in force of a listed ticket: whether it is of a stored draw in the span and a tip the
// ticket has, and whether it is what a check books today. The hits are the draw's numbers found in
// the booked tip's text; the classes and rows of a tip size and its hits come from the engine.
QString bookingsSql(qsizetype spans, qsizetype expected)
{
    QString hits;
    for (int n = 1; n <= 6; ++n)
        hits += QStringLiteral("%1(instr(' ' || b.tip || ' ', ' ' || d.n%2 || ' ') > 0)")
                    .arg(n == 1 ? QString() : QStringLiteral(" + "))
                    .arg(n);
    const QString covered =
        QStringLiteral("(d.date IS NOT NULL AND t.numbers IS NOT NULL AND b.draw_date BETWEEN s.first AND "
                       "s.last AND strftime('%w', b.draw_date) IN (s.w1, s.w2))");
    const QString fitting =
        QStringLiteral("(b.tip = t.numbers AND b.superzahl = s.sz AND b.win_cents = ") +
        perClass(QStringLiteral("b.class%1 * coalesce(d.q%1, 0)"), QStringLiteral(" + ")) +
        QStringLiteral(" AND EXISTS (SELECT 1 FROM expect e WHERE e.n = length(b.tip) - "
                       "length(replace(b.tip, ' ', '')) + 1 AND e.h = ") +
        hits + QStringLiteral(" AND e.s = coalesce(d.superzahl = s.sz, 0) AND e.rows * s.stake = b.cost_cents AND ") +
        perClass(QStringLiteral("e.c%1 = b.class%1"), QStringLiteral(" AND ")) + QStringLiteral("))");
    return QStringLiteral("WITH ") + spanTable(spans) + QStringLiteral(", ") + classesTable(expected) +
           QStringLiteral(" SELECT k.id, count(*), sum(k.covered), sum(k.covered AND k.fitting), "
                          "sum(b_cost), sum(b_win), ") +
           perClass(QStringLiteral("sum(b_c%1)"), QStringLiteral(", ")) + QStringLiteral(", ") +
           perClass(QStringLiteral("max(b_u%1)"), QStringLiteral(", ")) +
           QStringLiteral(" FROM (SELECT s.id AS id, ") + covered + QStringLiteral(" AS covered, ") + fitting +
           QStringLiteral(" AS fitting, b.cost_cents AS b_cost, b.win_cents AS b_win, ") +
           perClass(QStringLiteral("b.class%1 AS b_c%1"), QStringLiteral(", ")) + QStringLiteral(", ") +
           perClass(QStringLiteral("(b.class%1 > 0 AND d.date IS NOT NULL AND d.q%1 IS NULL) AS b_u%1"),
                    QStringLiteral(", ")) +
           QStringLiteral(" FROM span s JOIN bookings b ON b.ticket_id = s.id AND b.state <> ? "
                          "LEFT JOIN draws d ON d.date = b.draw_date "
                          "LEFT JOIN ticket_tips t ON t.ticket_id = b.ticket_id AND t.position = b.tip_position) k "
                          "GROUP BY k.id");
}

QString drawsSql(qsizetype spans)
{
    return QStringLiteral("WITH ") + spanTable(spans) +
           QStringLiteral(" SELECT s.id, (SELECT count(*) FROM draws d WHERE d.date BETWEEN s.first AND "
                          "s.last AND strftime('%w', d.date) IN (s.w1, s.w2)) FROM span s");
}
} // namespace

namespace TicketTallies {

Fetched<QList<TicketTally>> of(const DrawStore& store, const QList<TallySpan>& spans,
                               const QList<TallyClasses>& expected)
{
    if (!store.isOpen())
        return StoreError{.fault = StoreFault::Failed, .text = QStringLiteral("The draw database is not open.")};
    QList<TicketTally> out;
    out.reserve(spans.size());
    QHash<qint64, qsizetype> at;
    for (const TallySpan& s : spans) {
        at.insert(s.ticketId, out.size());
        out << TicketTally{.ticketId = s.ticketId};
    }
    const QSqlDatabase db = QSqlDatabase::database(store.connectionName(), false);
    for (qsizetype from = 0; from < spans.size(); from += SpansPerStatement) {
        const QList<TallySpan> chunk = spans.mid(from, SpansPerStatement);
        QSqlQuery draws(db);
        draws.setForwardOnly(true);
        if (!draws.prepare(drawsSql(chunk.size())))
            return store.errorOf(draws.lastError());
        bindSpans(draws, chunk);
        if (!draws.exec())
            return store.errorOf(draws.lastError());
        while (draws.next())
            out[at.value(draws.value(0).toLongLong())].storedDraws = draws.value(1).toLongLong();

        // A table without rows is no table: without a tip size there is nothing to fit.
        const QList<TallyClasses> sizes =
            expected.isEmpty() ? QList<TallyClasses>{TallyClasses{}} : expected;
        QSqlQuery booked(db);
        booked.setForwardOnly(true);
        if (!booked.prepare(bookingsSql(chunk.size(), sizes.size())))
            return store.errorOf(booked.lastError());
        bindSpans(booked, chunk);
        for (const TallyClasses& e : sizes) {
            booked.addBindValue(e.numbers);
            booked.addBindValue(e.hits);
            booked.addBindValue(e.superzahl ? 1 : 0);
            booked.addBindValue(e.rows);
            for (const qint64 rows : e.classes)
                booked.addBindValue(rows);
        }
        booked.addBindValue(TakenBackPending);
        if (!booked.exec())
            return store.errorOf(booked.lastError());
        while (booked.next()) {
            TicketTally& t = out[at.value(booked.value(0).toLongLong())];
            t.booked = booked.value(1).toLongLong();
            t.bookedCovered = booked.value(2).toLongLong();
            t.bookedFitting = booked.value(3).toLongLong();
            t.stakedCents = booked.value(4).toLongLong();
            t.wonCents = booked.value(5).toLongLong();
            for (int c = 0; c < Classes; ++c) {
                t.classes[std::size_t(c)] = booked.value(6 + c).toLongLong();
                t.unpriced[std::size_t(c)] = booked.value(6 + Classes + c).toBool();
            }
        }
    }
    return out;
}

} // namespace TicketTallies
