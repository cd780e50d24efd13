// SPDX-License-Identifier: MIT
#include "data/DrawSchema.h"

namespace DrawSchema {

const QList<QStringList>& steps()
{
    static const QList<QStringList> list = {
        // 0 -> 1: the draws, one per date (yyyy-MM-dd, so text order is date order).
        {QStringLiteral("CREATE TABLE draws ("
                        " date TEXT PRIMARY KEY NOT NULL CHECK (length(date) = 10),"
                        " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL,"
                        " n4 INTEGER NOT NULL, n5 INTEGER NOT NULL, n6 INTEGER NOT NULL,"
                        " superzahl INTEGER NOT NULL CHECK (superzahl BETWEEN 0 AND 9),"
                        " q1 REAL, q2 REAL, q3 REAL, q4 REAL, q5 REAL, q6 REAL, q7 REAL, q8 REAL, q9 REAL,"
                        " CHECK (1 <= n1 AND n1 < n2 AND n2 < n3 AND n3 < n4 AND n4 < n5 AND n5 < n6"
                        " AND n6 <= 49)"
                        ") WITHOUT ROWID")},
        // 1 -> 2: the bookings into the Bankroll, one per draw and tip (the numbers ascending,
        // blank-separated), with what each did to the bankroll so it can be taken back exactly.
        {QStringLiteral("CREATE TABLE bookings ("
                        " id INTEGER PRIMARY KEY,"
                        " draw_date TEXT NOT NULL CHECK (length(draw_date) = 10),"
                        " tip TEXT NOT NULL,"
                        " superzahl INTEGER NOT NULL CHECK (superzahl BETWEEN 0 AND 9),"
                        " cost_cents INTEGER NOT NULL,"
                        " win_cents INTEGER NOT NULL,"
                        " large_before REAL NOT NULL,"
                        " raised_large INTEGER NOT NULL,"
                        " booked_at TEXT NOT NULL,"
                        " UNIQUE (draw_date, tip))")},
        // 2 -> 3: a booking or Take Back the data file may not hold yet: state 1 booked, 2 taken back,
        // with the totals (in cents) the data file holds once it does; step orders such changes.
        // Bookings made before are in the data file.
        {QStringLiteral("ALTER TABLE bookings ADD COLUMN state INTEGER NOT NULL DEFAULT 0"),
         QStringLiteral("ALTER TABLE bookings ADD COLUMN step INTEGER NOT NULL DEFAULT 0"),
         QStringLiteral("ALTER TABLE bookings ADD COLUMN win_after INTEGER"),
         QStringLiteral("ALTER TABLE bookings ADD COLUMN loss_after INTEGER"),
         QStringLiteral("ALTER TABLE bookings ADD COLUMN large_after INTEGER")},
        // 3 -> 4: the player's tickets, each with one to twelve tips in order (the numbers ascending,
        // blank-separated). An open ticket (no weeks) may be ended at a date.
        {QStringLiteral(
             "CREATE TABLE tickets ("
             " id INTEGER PRIMARY KEY,"
             " superzahl INTEGER NOT NULL CHECK (superzahl BETWEEN 0 AND 9),"
             " days TEXT NOT NULL CHECK (days IN ('wed', 'sat', 'both')),"
             " first_date TEXT NOT NULL CHECK (length(first_date) = 10),"
             " weeks INTEGER NOT NULL CHECK (weeks BETWEEN 0 AND 52),"
             " ended_date TEXT CHECK (ended_date IS NULL OR (weeks = 0 AND length(ended_date) = 10)),"
             " stake_cents INTEGER NOT NULL CHECK (stake_cents >= 0))"),
         QStringLiteral("CREATE TABLE ticket_tips ("
                        " ticket_id INTEGER NOT NULL REFERENCES tickets (id) ON DELETE CASCADE,"
                        " position INTEGER NOT NULL CHECK (position BETWEEN 1 AND 12),"
                        " numbers TEXT NOT NULL CHECK (length(numbers) BETWEEN 11 AND 77),"
                        " PRIMARY KEY (ticket_id, position)) WITHOUT ROWID")},
        // 4 -> 5: the draws before 7 December 1991 have no Superzahl (NULL). SQLite cannot drop a NOT
        // NULL, so the table is built anew and the draws moved over; nothing refers to it by key.
        {QStringLiteral("CREATE TABLE draws_next ("
                        " date TEXT PRIMARY KEY NOT NULL CHECK (length(date) = 10),"
                        " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL,"
                        " n4 INTEGER NOT NULL, n5 INTEGER NOT NULL, n6 INTEGER NOT NULL,"
                        " superzahl INTEGER CHECK (superzahl IS NULL OR superzahl BETWEEN 0 AND 9),"
                        " q1 REAL, q2 REAL, q3 REAL, q4 REAL, q5 REAL, q6 REAL, q7 REAL, q8 REAL, q9 REAL,"
                        " CHECK (1 <= n1 AND n1 < n2 AND n2 < n3 AND n3 < n4 AND n4 < n5 AND n5 < n6"
                        " AND n6 <= 49)"
                        ") WITHOUT ROWID"),
         QStringLiteral("INSERT INTO draws_next (date, n1, n2, n3, n4, n5, n6, superzahl,"
                        " q1, q2, q3, q4, q5, q6, q7, q8, q9)"
                        " SELECT date, n1, n2, n3, n4, n5, n6, superzahl,"
                        " q1, q2, q3, q4, q5, q6, q7, q8, q9 FROM draws"),
         QStringLiteral("DROP TABLE draws"), QStringLiteral("ALTER TABLE draws_next RENAME TO draws")},
    };
    return list;
}

int currentVersion()
{
    return int(steps().size());
}

} // namespace DrawSchema
