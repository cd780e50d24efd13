// SPDX-License-Identifier: MIT
// Reads and changes the bookings; every change goes through the booking protocol.
#include "data/BookingStore.h"

#include "data/DrawStore.h"

#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace {
// Turns rows of the bookings table into Booking values and passes each change on to the booking
// protocol. A change given as lists becomes a fill that feeds the protocol one row at a time and
// drops duplicates on the way, and the simpler booking and take-back calls are built on it. Reads
// run straight on the draw store's connection and first check that it is open. Their errors are
// judged by the draw store and returned in the result. Only some reads also keep the error in
// m_lastFailure, while protocol calls overwrite it each time with the protocol's own.
const QString Columns = QStringLiteral(
    "id, draw_date, tip, superzahl, cost_cents, win_cents, large_before, booked_at, ticket_id, "
    "tip_position, class1, class2, class3, class4, class5, class6, class7, class8, class9, "
    // A ticket's number is never given again, so a booking whose ticket is gone is of a deleted one.
    "ticket_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tickets WHERE tickets.id = bookings.ticket_id)");

// The connection is looked up by name on each call. The false keeps Qt from opening a closed
// connection as a side effect of the lookup.
QSqlDatabase databaseOf(const DrawStore& store)
{
    return QSqlDatabase::database(store.connectionName(), false);
}

// Reads by position, so the order here and in Columns must change together: 0 to 9 are the plain
// fields, 10 to 18 the nine classes, and 19 the test for a deleted ticket. A NULL ticket_id reads
// as 0, which stands for a booking of the check page.
Booking bookingFrom(const QSqlQuery& q)
{
    Booking b;
    b.id = q.value(0).toLongLong();
    b.drawDate = QDate::fromString(q.value(1).toString(), Qt::ISODate);
    b.tip = q.value(2).toString();
    b.superzahl = q.value(3).toInt();
    b.costCents = q.value(4).toLongLong();
    b.winCents = q.value(5).toLongLong();
    b.largeBeforeCents = q.value(6).toLongLong();
    b.bookedAt = QDateTime::fromString(q.value(7).toString(), Qt::ISODate);
    b.ticketId = q.value(8).toLongLong();
    b.tipPosition = q.value(9).toInt();
    for (int c = 0; c < int(b.classes.size()); ++c)
        b.classes[c] = q.value(10 + c).toLongLong();
    b.ofDeletedTicket = q.value(19).toBool();
    return b;
}

const QString NotOpen = StoreText::notOpen();
} // namespace

BookingStore::BookingStore(DrawStore& draws) : m_draws(draws), m_protocol(draws) {}

bool BookingStore::failWith(StoreError error) const
{
    m_lastFailure = std::move(error);
    return false;
}

bool BookingStore::failed(const QSqlQuery& q) const
{
    // Through the store's own judgement: busy, damaged (never written again) and full are told apart.
    return failWith(m_draws.errorOf(q.lastError()));
}

// The protocol's failure is copied even after a success, so an older one does not linger. The
// protocol reports no duplicates, so alreadyBooked stays empty here and is filled in by the
// overload that looks for them.
BookingStore::Applied BookingStore::taken(const BookingProtocol::Made& made)
{
    m_lastFailure = m_protocol.lastFailure();
    return Applied{.outcome = made.outcome, .booked = made.booked, .alreadyBooked = {}};
}

// Hands the fill on unchecked: it must itself make sure that a booking is not in force before it
// calls book(). The overload taking a BookingChange does that for its caller.
BookingStore::Applied BookingStore::apply(const Fill& fill, const QDateTime& now, BankrollRecord& totals,
                                          const SaveFile& save)
{
    return taken(m_protocol.apply(fill, now, totals, save));
}

Fetched<bool> BookingStore::pending() const
{
    Fetched<bool> found = m_protocol.pending();
    m_lastFailure = m_protocol.lastFailure();
    return found;
}

bool BookingStore::settle(BankrollRecord& totals, const SaveFile& save)
{
    const bool settled = m_protocol.settle(totals, save);
    m_lastFailure = m_protocol.lastFailure();
    return settled;
}

// Looks only at bookings without a ticket. The tip is compared as text, so it must be spelled as
// it was stored, with the numbers ascending and blank-separated.
Fetched<bool> BookingStore::isBooked(QDate drawDate, const QString& tip) const
{
    if (!m_draws.isOpen())
        return StoreError{StoreFault::Failed, NotOpen};
    QSqlQuery q(databaseOf(m_draws));
    const bool prepared = q.prepare(
        QStringLiteral("SELECT 1 FROM bookings WHERE draw_date = ? AND tip = ? AND ticket_id IS NULL AND ") +
        BookingProtocol::inForce());
    q.addBindValue(drawDate.toString(Qt::ISODate));
    q.addBindValue(tip);
    return found(q, prepared);
}

// A ticket's tip is found by its position and not by its numbers, so two tips of one ticket with
// the same numbers are still two bookings.
Fetched<bool> BookingStore::isBooked(qint64 ticketId, QDate drawDate, int tipPosition) const
{
    if (!m_draws.isOpen())
        return StoreError{StoreFault::Failed, NotOpen};
    QSqlQuery q(databaseOf(m_draws));
    const bool prepared = q.prepare(
        QStringLiteral(
            "SELECT 1 FROM bookings WHERE ticket_id = ? AND draw_date = ? AND tip_position = ? AND ") +
        BookingProtocol::inForce());
    q.addBindValue(ticketId);
    q.addBindValue(drawDate.toString(Qt::ISODate));
    q.addBindValue(tipPosition);
    return found(q, prepared);
}

// Expects its values bound already. A row means yes and a clean end means no. An error goes back
// in the result only, and m_lastFailure is left as it was.
Fetched<bool> BookingStore::found(QSqlQuery& q, bool prepared) const
{
    // A statement that could not be prepared says why there, not at its execution.
    if (!prepared || !q.exec())
        return m_draws.errorOf(q.lastError());
    const bool any = q.next();
    // A row that cannot be stepped to is no answer either.
    if (!any && q.lastError().isValid())
        return m_draws.errorOf(q.lastError());
    return any;
}

// A list of one request without a ticket, so bookAll gives 1 when it was booked, 0 when it was a
// duplicate, and -1 when the change did not reach the data file.
BookingStore::Result BookingStore::book(QDate drawDate, const QString& tip, int superzahl, qint64 costCents,
                                        qint64 winCents, const QDateTime& now, BankrollRecord& totals,
                                        const SaveFile& save)
{
    QList<int> already;
    const int booked =
        bookAll({{drawDate, tip, superzahl, costCents, winCents, false}}, now, totals, &already, save);
    if (booked < 0)
        return Result::Failed;
    return booked == 1 ? Result::Booked : Result::AlreadyBooked;
}

int BookingStore::bookAll(const QList<BookingRequest>& requests, const QDateTime& now, BankrollRecord& totals,
                          QList<int>* alreadyBooked, const SaveFile& save)
{
    const Applied applied = apply({.takeBacks = {}, .bookings = requests}, now, totals, save);
    // Here -1 also covers CompletesAtNextStart, a change that is stored and that the next settle
    // completes. apply() keeps the two apart. The caller's alreadyBooked is untouched in both
    // cases.
    if (applied.outcome != Outcome::Made)
        return -1;
    if (alreadyBooked)
        *alreadyBooked = applied.alreadyBooked;
    return applied.booked;
}

// True only once the change is in the data file. False may also mean that it is stored as pending
// and will be completed by the next settle.
bool BookingStore::takeBack(qint64 id, BankrollRecord& totals, const SaveFile& save)
{
    return apply({.takeBacks = {id}, .bookings = {}}, QDateTime(), totals, save).outcome == Outcome::Made;
}

// Skips duplicates and still books the rest, but any error gives up the change as a whole. With
// requests A, B, A and B in force already, the first A is booked, B and the second A are skipped,
// and the result is booked 1 with alreadyBooked {1, 2}, the indexes into change.bookings.
BookingStore::Applied BookingStore::apply(const BookingChange& change, const QDateTime& now,
                                          BankrollRecord& totals, const SaveFile& save)
{
    QList<int> already;
    Applied applied = apply(
        [&](Change& made) {
            // The take-backs must come first: inForce() then no longer counts those bookings, so
            // one change can take a booking back and book the same draw and tip anew.
            for (const qint64 id : change.takeBacks)
                if (!made.takeBack(id))
                    return false;
            // Booked already: in force and not taken back by this change, or asked for before in it.
            QSet<QString> asked;
            for (int i = 0; i < change.bookings.size(); ++i) {
                const BookingRequest& r = change.bookings[i];
                // The ticket form has two slashes and the check page form only one, as a tip holds
                // just numbers and blanks. The two kinds can therefore share one set without being
                // mistaken for each other.
                const QString key = r.ticketId != 0
                                        ? QStringLiteral("%1/%2/%3")
                                              .arg(r.ticketId)
                                              .arg(r.drawDate.toJulianDay())
                                              .arg(r.tipPosition)
                                        : QStringLiteral("%1/%2").arg(r.drawDate.toJulianDay()).arg(r.tip);
                const Fetched<bool> inForce = made.inForce(r);
                // Passing the error to fail() gives it to the protocol, from where taken() copies
                // it to m_lastFailure. A bare false would lose the reason.
                if (!inForce.ok())
                    return made.fail(inForce.error());
                // Both tests are needed: the store is read as it stood before the change, so
                // inForce() does not see a booking made earlier in this same fill.
                if (*inForce || asked.contains(key)) {
                    already << i;
                    continue;
                }
                asked.insert(key);
                if (!made.book(r))
                    return false;
            }
            return true;
        },
        now, totals, save);
    // Indexes gathered by a change that was not made say nothing about the store, so they are
    // dropped.
    if (applied.outcome == Outcome::Made)
        applied.alreadyBooked = already;
    return applied;
}

// Holds the whole table in memory, newest first, including bookings no longer in force. page() and
// pageAt() read it in parts.
Fetched<QList<Booking>> BookingStore::bookings() const
{
    if (!m_draws.isOpen()) {
        failWith({StoreFault::Failed, NotOpen});
        return m_lastFailure;
    }
    QList<Booking> out;
    QSqlQuery q(databaseOf(m_draws));
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM bookings ORDER BY id DESC")))
        while (q.next())
            out << bookingFrom(q);
    // next() returns false at the end as well as on an error, so only this check tells them apart.
    // It also catches a failed exec and keeps a half-read list from being returned as complete.
    if (q.lastError().isValid()) {
        failed(q);
        return m_lastFailure;
    }
    return out;
}

// Defined here, where QSqlQuery is a complete type, as destroying the unique_ptr to it requires.
BookingStore::TicketBookings::TicketBookings() = default;
BookingStore::TicketBookings::TicketBookings(TicketBookings&&) noexcept = default;
BookingStore::TicketBookings::~TicketBookings() = default;

// An empty result means the end or a failure, so a caller must look at the failure after the last
// row before it takes the rows as complete.
std::optional<Booking> BookingStore::TicketBookings::next()
{
    if (m_failure || !m_query)
        return std::nullopt;
    if (m_query->next())
        return bookingFrom(*m_query);
    if (m_query->lastError().isValid())
        m_failure = m_draws->errorOf(m_query->lastError());
    // Frees the statement, and with it SQLite's hold on the read, as soon as the rows end. The
    // error has to be taken from the query before this. Later calls stop at the first check.
    m_query.reset();
    return std::nullopt;
}

// A ticketId of 0 reads the bookings of all tickets. The result points to the draw store and must
// not outlive it.
BookingStore::TicketBookings BookingStore::ticketBookings(qint64 ticketId) const
{
    TicketBookings out;
    out.m_draws = &m_draws;
    if (!m_draws.isOpen()) {
        out.m_failure = StoreError{StoreFault::Failed, NotOpen};
        return out;
    }
    out.m_query = std::make_unique<QSqlQuery>(databaseOf(m_draws));
    // Row by row, never all of them: forward only, and in the date index's order, so that SQLite sorts
    // no more than one draw's bookings at a time (of one ticket, its unique index gives the order).
    out.m_query->setForwardOnly(true);
    // INDEXED BY makes SQLite refuse the statement when it cannot use that index, where it would
    // otherwise quietly sort the whole table.
    const QString sql = QStringLiteral("SELECT ") + Columns +
                        (ticketId != 0 ? QStringLiteral(" FROM bookings WHERE ticket_id = ? AND %1 "
                                                        "ORDER BY draw_date, tip_position")
                                       : QStringLiteral(" FROM bookings INDEXED BY bookings_by_date WHERE "
                                                        "ticket_id IS NOT NULL AND %1 "
                                                        "ORDER BY draw_date, ticket_id, tip_position"))
                            .arg(BookingProtocol::inForce());
    QSqlQuery& q = *out.m_query;
    // A statement SQLite refuses (a table gone) says why at its preparing, not "Parameter count mismatch".
    if (q.prepare(sql)) {
        if (ticketId != 0)
            q.addBindValue(ticketId);
        if (q.exec())
            return out;
    }
    // The query object stays set here, but next() checks the failure first and never steps it.
    out.m_failure = m_draws.errorOf(q.lastError());
    return out;
}

Fetched<bool> BookingStore::anyBookings() const
{
    if (!m_draws.isOpen()) {
        failWith({StoreFault::Failed, NotOpen});
        return m_lastFailure;
    }
    QSqlQuery q(databaseOf(m_draws));
    // EXISTS yields exactly one row, 0 or 1, so a missing row is an error and not a no. Bookings
    // no longer in force count too.
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM bookings)")) || !q.next()) {
        failed(q);
        return m_lastFailure;
    }
    return q.value(0).toBool();
}

Fetched<BookingStore::Sum> BookingStore::ticketSum(qint64 ticketId) const
{
    if (!m_draws.isOpen())
        return StoreError{StoreFault::Failed, NotOpen};
    // By the ticket's own index; a ticket that is gone has only bookings of a deleted ticket. SQLite's
    // SUM fails on a sum beyond 64 bits, so TOTAL (a double) says first whether the sums fit, with a
    // margin far wider than its rounding.
    const auto read = [&](const char* sum, QSqlQuery& q) {
        // The function name goes in as text, since SQL can bind only values. The id is bound
        // twice, for the bookings and for the ticket that must still exist.
        const bool prepared = q.prepare(QStringLiteral("SELECT COUNT(*), %2(cost_cents), %2(win_cents) "
                                                       "FROM bookings WHERE ticket_id = ? AND %1 AND EXISTS "
                                                       "(SELECT 1 FROM tickets WHERE tickets.id = ?)")
                                            .arg(BookingProtocol::inForce(), QLatin1String(sum)));
        q.addBindValue(ticketId);
        q.addBindValue(ticketId);
        return prepared && q.exec() && q.next();
    };
    QSqlQuery totals(databaseOf(m_draws));
    if (!read("TOTAL", totals))
        return m_draws.errorOf(totals.lastError());
    // The 64-bit limit is about 9.223e18, so a sum of 9.21e18 is already reported as not fitting.
    // The count is still given then, without the amounts.
    constexpr double Fits = 9.2e18;
    if (std::abs(totals.value(1).toDouble()) >= Fits || std::abs(totals.value(2).toDouble()) >= Fits)
        return Sum{.count = totals.value(0).toInt(), .fits = false};
    QSqlQuery q(databaseOf(m_draws));
    if (!read("SUM", q))
        return m_draws.errorOf(q.lastError());
    // Without a matching booking SUM is NULL, which reads as 0.
    return Sum{.count = q.value(0).toInt(),
               .costCents = q.value(1).toLongLong(),
               .winCents = q.value(2).toLongLong()};
}

namespace {
Fetched<QList<Booking>> readAll(QSqlQuery& q, bool prepared, const DrawStore& draws)
{
    QList<Booking> out;
    if (prepared && q.exec())
        while (q.next())
            out << bookingFrom(q);
    if (!prepared || q.lastError().isValid())
        return draws.errorOf(q.lastError());
    return out;
}
} // namespace

// Pass 0 for the newest page, then the last id received. With ids 1 to 10 and 3 rows, page(0, 3)
// gives 10, 9, 8 and page(8, 3) gives 7, 6, 5, even if a booking was added in between.
Fetched<QList<Booking>> BookingStore::page(qint64 beforeId, int rows) const
{
    if (!m_draws.isOpen()) {
        failWith({StoreFault::Failed, NotOpen});
        return m_lastFailure;
    }
    QSqlQuery q(databaseOf(m_draws));
    q.setForwardOnly(true);
    // By the row id: the next page starts where the last one ended, without stepping over the rows before.
    const bool prepared =
        q.prepare(QStringLiteral("SELECT ") + Columns +
                  (beforeId > 0 ? QStringLiteral(" FROM bookings WHERE id < ? ORDER BY id DESC LIMIT ?")
                                : QStringLiteral(" FROM bookings ORDER BY id DESC LIMIT ?")));
    // Values bind by position, so the id must come before the row count, and only when its
    // placeholder is there.
    if (beforeId > 0)
        q.addBindValue(beforeId);
    q.addBindValue(rows);
    Fetched<QList<Booking>> read = readAll(q, prepared, m_draws);
    if (!read.ok())
        m_lastFailure = read.error();
    return read;
}

// An offset of 6 with 3 rows gives the seventh to ninth newest. SQLite steps over the skipped
// rows, so a large offset costs more, and a booking added between two calls shifts the rows.
Fetched<QList<Booking>> BookingStore::pageAt(int offset, int rows) const
{
    if (!m_draws.isOpen()) {
        failWith({StoreFault::Failed, NotOpen});
        return m_lastFailure;
    }
    QSqlQuery q(databaseOf(m_draws));
    q.setForwardOnly(true);
    const bool prepared = q.prepare(QStringLiteral("SELECT ") + Columns +
                                    QStringLiteral(" FROM bookings ORDER BY id DESC LIMIT ? OFFSET ?"));
    q.addBindValue(rows);
    q.addBindValue(offset);
    Fetched<QList<Booking>> read = readAll(q, prepared, m_draws);
    if (!read.ok())
        m_lastFailure = read.error();
    return read;
}

// Counts bookings no longer in force as well, just as page() and pageAt() list them, so the number
// matches what paging walks through.
Fetched<int> BookingStore::count() const
{
    if (!m_draws.isOpen()) {
        failWith({StoreFault::Failed, NotOpen});
        return m_lastFailure;
    }
    QSqlQuery q(databaseOf(m_draws));
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM bookings")) || !q.next()) {
        failed(q);
        return m_lastFailure;
    }
    return q.value(0).toInt();
}
