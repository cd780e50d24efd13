// SPDX-License-Identifier: MIT
// Counts the numbers of the stored draws in one pass of the database.
#include "data/DrawFrequencies.h"

#include "data/DrawStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// Tallies how often each number and each Superzahl occurs, either from draws already in memory
// (of) or straight from the database (read). Both use the value itself as the array index and skip
// values outside the ranges of DrawRules, which keeps every access in bounds. read builds one
// common table expression, chosen, that fixes the period and the limit, and puts it in front of
// two queries: the counts first, then the total with the oldest and newest date. A failed query
// returns a StoreError instead of a partial result.
DrawFrequencies DrawFrequencies::of(const QList<Draw>& draws)
{
    DrawFrequencies out;
    for (const Draw& d : draws) {
        for (const int n : d.numbers) {
            if (n >= DrawRules::LowestNumber && n <= DrawRules::HighestNumber)
                ++out.numbers[n];
        }
        if (d.superzahl && *d.superzahl >= DrawRules::LowestSuperzahl &&
            *d.superzahl <= DrawRules::HighestSuperzahl) {
            ++out.superzahl[*d.superzahl];
            ++out.superzahlDraws;
        }
        // An invalid date means nothing has been counted yet. Without this check it would stay the
        // minimum, as an invalid QDate sorts before every valid one.
        out.first = out.first.isValid() ? std::min(out.first, d.date) : d.date;
        out.last = out.last.isValid() ? std::max(out.last, d.date) : d.date;
        ++out.draws;
    }
    return out;
}

Fetched<DrawFrequencies> DrawFrequencies::read(const DrawStore& store, QDate after, QDate through, int newest)
{
    if (!store.isOpen())
        return StoreError{StoreFault::Failed, StoreText::notOpen()};
    QStringList where;
    QVariantList values;
    if (after.isValid()) {
        where << QStringLiteral("date > ?");
        values << DrawDates::iso(after);
    }
    if (through.isValid()) {
        where << QStringLiteral("date <= ?");
        values << DrawDates::iso(through);
    }
    QString chosen =
        QStringLiteral("WITH chosen AS (SELECT date, n1, n2, n3, n4, n5, n6, superzahl FROM draws ");
    if (!where.isEmpty())
        chosen += QStringLiteral("WHERE ") + where.join(QLatin1String(" AND ")) + QLatin1Char(' ');
    if (newest > 0) {
        chosen += QStringLiteral("ORDER BY date DESC LIMIT ?");
        values << newest;
    }
    chosen += QStringLiteral(") ");

    QSqlQuery q(QSqlDatabase::database(store.connectionName(), false));
    q.setForwardOnly(true);
    // Both queries start with chosen, and prepare drops earlier bindings, so the values are bound
    // anew in the order of their placeholders: after, through, newest.
    const auto run = [&](const QString& select) {
        if (!q.prepare(chosen + select))
            return false;
        for (const QVariant& value : values)
            q.addBindValue(value);
        return q.exec();
    };
    DrawFrequencies out;
    // One pass over the period for the numbers' columns and one for the Superzahl; 0 marks a number.
    QStringList parts;
    // Each column is grouped by itself, so a number can return in up to six rows that the loop
    // adds up: 7 as n1 in 3 draws and as n2 in 2 gives 5.
    for (int c = 1; c <= Draw::Numbers; ++c)
        parts << QStringLiteral("SELECT 0, n%1, count(*) FROM chosen GROUP BY n%1").arg(c);
    parts << QStringLiteral("SELECT 1, superzahl, count(*) FROM chosen GROUP BY superzahl");
    if (!run(parts.join(QLatin1String(" UNION ALL "))))
        return store.errorOf(q.lastError());
    while (q.next()) {
        // A draw without a Superzahl groups under NULL: counted for its numbers only.
        if (q.value(1).isNull())
            continue;
        const int value = q.value(1).toInt();
        const int times = q.value(2).toInt();
        if (q.value(0).toInt() == 0 && value >= DrawRules::LowestNumber &&
            value <= DrawRules::HighestNumber) {
            out.numbers[value] += times;
        } else if (q.value(0).toInt() == 1 && value >= DrawRules::LowestSuperzahl &&
                   value <= DrawRules::HighestSuperzahl) {
            out.superzahl[value] += times;
            out.superzahlDraws += times;
        }
    }
    // next() returns false both at the last row and on an error; lastError tells them apart.
    if (q.lastError().isValid())
        return store.errorOf(q.lastError());
    if (!run(QStringLiteral("SELECT count(*), min(date), max(date) FROM chosen")) || !q.next())
        return store.errorOf(q.lastError());
    out.draws = q.value(0).toInt();
    out.first = DrawDates::fromIso(q.value(1).toString());
    out.last = DrawDates::fromIso(q.value(2).toString());
    return out;
}
