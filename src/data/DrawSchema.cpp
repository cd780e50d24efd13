// SPDX-License-Identifier: MIT
// The schema steps, each run once in the transaction that raises the version.
#include "data/DrawSchema.h"

namespace DrawSchema {

namespace {
// An amount column in cents as Money::cents rounds it: half away from zero on the amount's fifteen
// significant digits (SQLite's format('%.14e')), in integers from there; NULL stays NULL. Amounts of a
// trillion and more (no quote can be one) are rounded at the cent directly.
QString centsOf(const QString& column)
{
    const QString text = QStringLiteral("format('%.14e', abs(%1))").arg(column);
    const QString mantissa =
        QStringLiteral("CAST(substr(%1, 1, 1) || substr(%1, 3, 14) AS INTEGER)").arg(text);
    // The mantissa's digits stand for cents times ten to this power (at least 1 below a trillion).
    const QString shift = QStringLiteral("(12 - CAST(substr(%1, 18) AS INTEGER))").arg(text);
    const QString power = QStringLiteral("CAST('1' || substr('000000000000000', 1, %1) AS INTEGER)").arg(shift);
    return QStringLiteral("CASE WHEN %1 IS NULL THEN NULL"
                          " WHEN abs(%1) >= 1e12 THEN CAST(round(%1 * 100) AS INTEGER)"
                          " WHEN %2 > 15 THEN 0"
                          " ELSE (CASE WHEN %1 < 0 THEN -1 ELSE 1 END) * ((%3 + %4 / 2) / %4) END")
        .arg(column, shift, mantissa, power);
}

QString quotesInCents()
{
    QStringList columns;
    for (int c = 1; c <= 9; ++c)
        columns << centsOf(QStringLiteral("q%1").arg(c));
    return columns.join(QStringLiteral(", "));
}
} // namespace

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
        // raised_large (whether the booking raised Large) is no longer read: a Take Back works Large out
        // from the wins still in force. Every later layout keeps the column, and bookings write 0 into it.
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
        // blank-separated). An open ticket (no weeks) may be ended at a date. A deleted ticket's number is
        // never given again: its bookings are compared with the ticket of that number.
        {QStringLiteral(
             "CREATE TABLE tickets ("
             " id INTEGER PRIMARY KEY AUTOINCREMENT,"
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
        // 5 -> 6: the bookings of tickets beside those of the check page: a ticket's are keyed by ticket, draw and
        // tip position (two tickets of the same numbers book twice), the check page's stay keyed by draw
        // and tip. Each booking keeps the classes it won, for the year's summary. SQLite cannot drop a
        // UNIQUE constraint, so the table is made anew.
        {QStringLiteral("CREATE TABLE bookings_with_tickets ("
                        " id INTEGER PRIMARY KEY,"
                        " draw_date TEXT NOT NULL CHECK (length(draw_date) = 10),"
                        " tip TEXT NOT NULL,"
                        " superzahl INTEGER NOT NULL CHECK (superzahl BETWEEN 0 AND 9),"
                        " cost_cents INTEGER NOT NULL,"
                        " win_cents INTEGER NOT NULL,"
                        " large_before REAL NOT NULL,"
                        " raised_large INTEGER NOT NULL,"
                        " booked_at TEXT NOT NULL,"
                        " state INTEGER NOT NULL DEFAULT 0,"
                        " step INTEGER NOT NULL DEFAULT 0,"
                        " win_after INTEGER, loss_after INTEGER, large_after INTEGER,"
                        " ticket_id INTEGER,"
                        " tip_position INTEGER CHECK (tip_position IS NULL OR tip_position BETWEEN 1 AND 12),"
                        " class1 INTEGER NOT NULL DEFAULT 0, class2 INTEGER NOT NULL DEFAULT 0,"
                        " class3 INTEGER NOT NULL DEFAULT 0, class4 INTEGER NOT NULL DEFAULT 0,"
                        " class5 INTEGER NOT NULL DEFAULT 0, class6 INTEGER NOT NULL DEFAULT 0,"
                        " class7 INTEGER NOT NULL DEFAULT 0, class8 INTEGER NOT NULL DEFAULT 0,"
                        " class9 INTEGER NOT NULL DEFAULT 0,"
                        " CHECK ((ticket_id IS NULL) = (tip_position IS NULL)))"),
         QStringLiteral(
             "INSERT INTO bookings_with_tickets (id, draw_date, tip, superzahl, cost_cents, win_cents,"
             " large_before, raised_large, booked_at, state, step, win_after, loss_after, large_after)"
             " SELECT id, draw_date, tip, superzahl, cost_cents, win_cents, large_before, raised_large,"
             " booked_at, state, step, win_after, loss_after, large_after FROM bookings"),
         QStringLiteral("DROP TABLE bookings"),
         QStringLiteral("ALTER TABLE bookings_with_tickets RENAME TO bookings"),
         QStringLiteral(
             "CREATE UNIQUE INDEX bookings_of_checks ON bookings (draw_date, tip) WHERE ticket_id IS NULL"),
         QStringLiteral(
             "CREATE UNIQUE INDEX bookings_of_tickets ON bookings (ticket_id, draw_date, tip_position)"
             " WHERE ticket_id IS NOT NULL"),
         QStringLiteral("CREATE INDEX bookings_by_date ON bookings (draw_date)")},
        // 6 -> 7: money in whole cents: the quotes and Large before a booking were amounts (REAL). A
        // column's type cannot change, so both tables are made anew.
        {QStringLiteral("CREATE TABLE draws_next ("
                        " date TEXT PRIMARY KEY NOT NULL CHECK (length(date) = 10),"
                        " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL,"
                        " n4 INTEGER NOT NULL, n5 INTEGER NOT NULL, n6 INTEGER NOT NULL,"
                        " superzahl INTEGER CHECK (superzahl IS NULL OR superzahl BETWEEN 0 AND 9),"
                        " q1 INTEGER, q2 INTEGER, q3 INTEGER, q4 INTEGER, q5 INTEGER, q6 INTEGER,"
                        " q7 INTEGER, q8 INTEGER, q9 INTEGER,"
                        " CHECK (1 <= n1 AND n1 < n2 AND n2 < n3 AND n3 < n4 AND n4 < n5 AND n5 < n6"
                        " AND n6 <= 49)"
                        ") WITHOUT ROWID"),
         QStringLiteral("INSERT INTO draws_next (date, n1, n2, n3, n4, n5, n6, superzahl,"
                        " q1, q2, q3, q4, q5, q6, q7, q8, q9)"
                        " SELECT date, n1, n2, n3, n4, n5, n6, superzahl, ") +
             quotesInCents() + QStringLiteral(" FROM draws"),
         QStringLiteral("DROP TABLE draws"), QStringLiteral("ALTER TABLE draws_next RENAME TO draws"),
         QStringLiteral("CREATE TABLE bookings_in_cents ("
                        " id INTEGER PRIMARY KEY,"
                        " draw_date TEXT NOT NULL CHECK (length(draw_date) = 10),"
                        " tip TEXT NOT NULL,"
                        " superzahl INTEGER NOT NULL CHECK (superzahl BETWEEN 0 AND 9),"
                        " cost_cents INTEGER NOT NULL,"
                        " win_cents INTEGER NOT NULL,"
                        " large_before INTEGER NOT NULL,"
                        " raised_large INTEGER NOT NULL,"
                        " booked_at TEXT NOT NULL,"
                        " state INTEGER NOT NULL DEFAULT 0,"
                        " step INTEGER NOT NULL DEFAULT 0,"
                        " win_after INTEGER, loss_after INTEGER, large_after INTEGER,"
                        " ticket_id INTEGER,"
                        " tip_position INTEGER CHECK (tip_position IS NULL OR tip_position BETWEEN 1 AND 12),"
                        " class1 INTEGER NOT NULL DEFAULT 0, class2 INTEGER NOT NULL DEFAULT 0,"
                        " class3 INTEGER NOT NULL DEFAULT 0, class4 INTEGER NOT NULL DEFAULT 0,"
                        " class5 INTEGER NOT NULL DEFAULT 0, class6 INTEGER NOT NULL DEFAULT 0,"
                        " class7 INTEGER NOT NULL DEFAULT 0, class8 INTEGER NOT NULL DEFAULT 0,"
                        " class9 INTEGER NOT NULL DEFAULT 0,"
                        " CHECK ((ticket_id IS NULL) = (tip_position IS NULL)))"),
         QStringLiteral("INSERT INTO bookings_in_cents SELECT id, draw_date, tip, superzahl, cost_cents, win_cents, ") +
             centsOf(QStringLiteral("large_before")) +
             QStringLiteral(", raised_large, booked_at, state, step, win_after, loss_after, large_after, ticket_id,"
                            " tip_position, class1, class2, class3, class4, class5, class6, class7, class8, class9"
                            " FROM bookings"),
         QStringLiteral("DROP TABLE bookings"), QStringLiteral("ALTER TABLE bookings_in_cents RENAME TO bookings"),
         QStringLiteral(
             "CREATE UNIQUE INDEX bookings_of_checks ON bookings (draw_date, tip) WHERE ticket_id IS NULL"),
         QStringLiteral(
             "CREATE UNIQUE INDEX bookings_of_tickets ON bookings (ticket_id, draw_date, tip_position)"
             " WHERE ticket_id IS NOT NULL"),
         QStringLiteral("CREATE INDEX bookings_by_date ON bookings (draw_date)")},
        // 7 -> 8: a booking's number is never given again (AUTOINCREMENT), as the Bookings list takes back
        // by number; and a booking being taken back no longer holds its draw and tip, so one change can
        // take it back and book the same draw and tip anew. SQLite adds AUTOINCREMENT only to a new
        // table; the numbers given so far are kept and the next is above the highest of them.
        {QStringLiteral("CREATE TABLE bookings_numbered ("
                        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                        " draw_date TEXT NOT NULL CHECK (length(draw_date) = 10),"
                        " tip TEXT NOT NULL,"
                        " superzahl INTEGER NOT NULL CHECK (superzahl BETWEEN 0 AND 9),"
                        " cost_cents INTEGER NOT NULL,"
                        " win_cents INTEGER NOT NULL,"
                        " large_before INTEGER NOT NULL,"
                        " raised_large INTEGER NOT NULL,"
                        " booked_at TEXT NOT NULL,"
                        " state INTEGER NOT NULL DEFAULT 0,"
                        " step INTEGER NOT NULL DEFAULT 0,"
                        " win_after INTEGER, loss_after INTEGER, large_after INTEGER,"
                        " ticket_id INTEGER,"
                        " tip_position INTEGER CHECK (tip_position IS NULL OR tip_position BETWEEN 1 AND 12),"
                        " class1 INTEGER NOT NULL DEFAULT 0, class2 INTEGER NOT NULL DEFAULT 0,"
                        " class3 INTEGER NOT NULL DEFAULT 0, class4 INTEGER NOT NULL DEFAULT 0,"
                        " class5 INTEGER NOT NULL DEFAULT 0, class6 INTEGER NOT NULL DEFAULT 0,"
                        " class7 INTEGER NOT NULL DEFAULT 0, class8 INTEGER NOT NULL DEFAULT 0,"
                        " class9 INTEGER NOT NULL DEFAULT 0,"
                        " CHECK ((ticket_id IS NULL) = (tip_position IS NULL)))"),
         QStringLiteral("INSERT INTO bookings_numbered (id, draw_date, tip, superzahl, cost_cents, win_cents,"
                        " large_before, raised_large, booked_at, state, step, win_after, loss_after, large_after,"
                        " ticket_id, tip_position, class1, class2, class3, class4, class5, class6, class7,"
                        " class8, class9)"
                        " SELECT id, draw_date, tip, superzahl, cost_cents, win_cents, large_before,"
                        " raised_large, booked_at, state, step, win_after, loss_after, large_after, ticket_id,"
                        " tip_position, class1, class2, class3, class4, class5, class6, class7, class8, class9"
                        " FROM bookings"),
         QStringLiteral("DROP TABLE bookings"), QStringLiteral("ALTER TABLE bookings_numbered RENAME TO bookings"),
         // State 2: taken back, the data file perhaps not yet without it.
         QStringLiteral("CREATE UNIQUE INDEX bookings_of_checks ON bookings (draw_date, tip)"
                        " WHERE ticket_id IS NULL AND state <> 2"),
         QStringLiteral("CREATE UNIQUE INDEX bookings_of_tickets ON bookings (ticket_id, draw_date, tip_position)"
                        " WHERE ticket_id IS NOT NULL AND state <> 2"),
         QStringLiteral("CREATE INDEX bookings_by_date ON bookings (draw_date)")},
        // 8 -> 9: the rows of a change pending found by their state, not by reading every booking: at
        // every start, every command and every change (the state of nearly every row is 0, in the file).
        {QStringLiteral("CREATE INDEX bookings_pending ON bookings (state, step)")},
    };
    return list;
}

int currentVersion()
{
    return int(steps().size());
}

} // namespace DrawSchema
