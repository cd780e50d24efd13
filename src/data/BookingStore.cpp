// SPDX-License-Identifier: MIT
#include "data/BookingStore.h"

#include "data/DrawStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
const QString Columns = QStringLiteral(
    "id, draw_date, tip, superzahl, cost_cents, win_cents, large_before, booked_at, ticket_id, "
    "tip_position, class1, class2, class3, class4, class5, class6, class7, class8, class9, "
    // A ticket's number is never given again, so a booking whose ticket is gone is of a deleted one.
    "ticket_id IS NOT NULL AND NOT EXISTS (SELECT 1 FROM tickets WHERE tickets.id = bookings.ticket_id)");

// A booking's state: in the data file, or a change the data file may not hold yet. The unique indexes
// of the layout name TakenBackPending as 2.
enum State { InFile = 0, BookedPending = 1, TakenBackPending = 2 };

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
    b.largeBeforeCents = q.value(6).toLongLong();
    b.bookedAt = QDateTime::fromString(q.value(7).toString(), Qt::ISODate);
    b.ticketId = q.value(8).toLongLong();
    b.tipPosition = q.value(9).toInt();
    for (int c = 0; c < int(b.classes.size()); ++c)
        b.classes[c] = q.value(10 + c).toLongLong();
    b.ofDeletedTicket = q.value(19).toBool();
    return b;
}


const QString TooLarge = QStringLiteral("The Bankroll's amounts are too large to book into.");
const QString NotOpen = StoreText::notOpen();
const QString NotWritten = QStringLiteral("The data file could not be written.");
} // namespace

// The rows of one pending change, in the order they are applied: its take-backs, then its bookings.
struct BookingStore::Pending
{
    struct Row
    {
        qint64 id = 0;
        int state = InFile;
        qint64 costCents = 0;
        qint64 winCents = 0;
    };
    qint64 step = 0;
    BankrollCents after;
    QList<Row> rows;
};

BookingStore::BookingStore(DrawStore& draws) : m_draws(draws) {}

bool BookingStore::fail(const QString& what) const
{
    return failWith(StoreError{StoreFault::Failed, what});
}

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

bool BookingStore::prepare(QSqlQuery& q, const QString& sql) const
{
    // A statement SQLite refuses (a table gone) says why here, not "Parameter count mismatch" at exec.
    return q.prepare(sql) || failed(q);
}

bool BookingStore::exec(QSqlQuery& q) const
{
    return q.exec() || failed(q);
}

void BookingStore::between(Step step) const
{
    if (m_betweenSteps)
        m_betweenSteps(step);
}

bool BookingStore::written(BankrollRecord& totals, const BankrollRecord& before, const SaveFile& save)
{
    if (!save || save())
        return true;
    // Not in the data file: the totals stay what the file holds.
    totals = before;
    return false;
}

BookingStore::Outcome BookingStore::complete(qint64 step, const BankrollCents& after, BankrollRecord& totals,
                                             const SaveFile& save)
{
    between(Step::Pending);
    const BankrollRecord before = totals;
    BankrollBooking::store(totals, after);
    if (!written(totals, before, save)) {
        // Not made after all: the bookings go, the take-backs are in force again (in that order, as a
        // booking made anew holds the draw and tip of the one it replaces).
        m_lastFailure = {};
        const bool undone = m_draws.transaction([&] {
            const QSqlDatabase db = databaseOf(m_draws);
            QSqlQuery booked(db);
            QSqlQuery takenBack(db);
            if (!prepare(booked, QStringLiteral("DELETE FROM bookings WHERE step = ? AND state = ?")) ||
                !prepare(takenBack,
                         QStringLiteral("UPDATE bookings SET state = ? WHERE step = ? AND state = ?")))
                return false;
            booked.addBindValue(step);
            booked.addBindValue(int(BookedPending));
            takenBack.addBindValue(int(InFile));
            takenBack.addBindValue(step);
            takenBack.addBindValue(int(TakenBackPending));
            return exec(booked) && exec(takenBack);
        });
        if (undone) {
            fail(NotWritten);
            return Outcome::NotMade;
        }
        // Still pending: the next settle applies it to the totals the file holds.
        StoreError why = m_lastFailure.text.isEmpty() ? m_draws.lastFailure() : m_lastFailure;
        why.text = NotWritten + QStringLiteral(" ") + why.text;
        failWith(why);
        return Outcome::CompletesAtNextStart;
    }
    between(Step::FileWritten);
    // Should this fail, the change stays pending and the next settle finds it in the data file.
    finish(step);
    return Outcome::Made;
}

Fetched<bool> BookingStore::isBooked(QDate drawDate, const QString& tip) const
{
    if (!m_draws.isOpen())
        return StoreError{StoreFault::Failed, NotOpen};
    QSqlQuery q(databaseOf(m_draws));
    // The state as the unique index names it, so that the index answers.
    const bool prepared = q.prepare(QStringLiteral(
        "SELECT 1 FROM bookings WHERE draw_date = ? AND tip = ? AND ticket_id IS NULL AND state <> 2"));
    q.addBindValue(drawDate.toString(Qt::ISODate));
    q.addBindValue(tip);
    return found(q, prepared);
}

Fetched<bool> BookingStore::isBooked(qint64 ticketId, QDate drawDate, int tipPosition) const
{
    if (!m_draws.isOpen())
        return StoreError{StoreFault::Failed, NotOpen};
    QSqlQuery q(databaseOf(m_draws));
    const bool prepared =
        q.prepare(QStringLiteral("SELECT 1 FROM bookings WHERE ticket_id = ? AND draw_date = ? "
                                 "AND tip_position = ? AND state <> 2"));
    q.addBindValue(ticketId);
    q.addBindValue(drawDate.toString(Qt::ISODate));
    q.addBindValue(tipPosition);
    return found(q, prepared);
}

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

Fetched<qint64> BookingStore::nextStep() const
{
    QSqlQuery q(databaseOf(m_draws));
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(step), 0) + 1 FROM bookings")) || !q.next())
        return m_draws.errorOf(q.lastError());
    return q.value(0).toLongLong();
}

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
    if (applied.outcome != Outcome::Made)
        return -1;
    if (alreadyBooked)
        *alreadyBooked = applied.alreadyBooked;
    return applied.booked;
}

bool BookingStore::takeBack(qint64 id, BankrollRecord& totals, const SaveFile& save)
{
    return apply({.takeBacks = {id}, .bookings = {}}, QDateTime(), totals, save).outcome == Outcome::Made;
}

bool BookingStore::takeBackRow(qint64 id, qint64 step, BankrollCents& after)
{
    const QSqlDatabase db = databaseOf(m_draws);
    QSqlQuery q(db);
    if (!prepare(q, QStringLiteral("SELECT cost_cents, win_cents FROM bookings WHERE id = ? AND state = ?")))
        return false;
    q.addBindValue(id);
    q.addBindValue(int(InFile));
    if (!exec(q))
        return false;
    if (!q.next())
        return q.lastError().isValid() ? failed(q)
                                       : fail(QStringLiteral("That booking is no longer stored."));
    const qint64 cost = q.value(0).toLongLong();
    const qint64 win = q.value(1).toLongLong();
    q.finish();
    const std::optional<qint64> large = largeWithout(id, step, after.large, win);
    if (!large)
        return false;
    const std::optional<BankrollCents> next = BankrollBooking::takeBack(after, cost, win, *large);
    if (!next)
        return fail(TooLarge);
    QSqlQuery mark(db);
    if (!prepare(mark, QStringLiteral("UPDATE bookings SET state = ?, step = ? WHERE id = ?")))
        return false;
    mark.addBindValue(int(TakenBackPending));
    mark.addBindValue(step);
    mark.addBindValue(id);
    if (!exec(mark))
        return false;
    after = *next;
    return true;
}

BookingStore::Applied BookingStore::apply(const BookingChange& change, const QDateTime& now,
                                          BankrollRecord& totals, const SaveFile& save)
{
    Applied out;
    if (!m_draws.isOpen()) {
        fail(NotOpen);
        return out;
    }
    m_lastFailure = {};
    if (!settle(totals, save))
        return out;
    const std::optional<BankrollCents> start = BankrollBooking::centsOf(totals);
    if (!start) {
        fail(BankrollBooking::refusal(totals));
        return out;
    }
    // In number order, as settle applies them after a crash.
    QList<qint64> takeBacks = change.takeBacks;
    std::sort(takeBacks.begin(), takeBacks.end());
    takeBacks.erase(std::unique(takeBacks.begin(), takeBacks.end()), takeBacks.end());
    const QList<BookingRequest>& requests = change.bookings;
    BankrollCents after = *start;
    qint64 step = 0;
    const bool ok = m_draws.transaction([&] {
        const Fetched<qint64> numbered = nextStep();
        if (!numbered.ok())
            return failWith(numbered.error());
        step = *numbered;
        for (const qint64 id : std::as_const(takeBacks))
            if (!takeBackRow(id, step, after))
                return false;
        QSqlQuery q(databaseOf(m_draws));
        if (!requests.isEmpty() &&
            !prepare(q, QStringLiteral(
                            "INSERT INTO bookings (draw_date, tip, superzahl, cost_cents, win_cents, "
                            "large_before, raised_large, booked_at, state, step, ticket_id, tip_position, "
                            "class1, class2, class3, class4, class5, class6, class7, class8, class9) "
                            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
            return false;
        for (int i = 0; i < requests.size(); ++i) {
            const BookingRequest& r = requests[i];
            // Also what this change booked a moment ago: the same tip may be asked for twice. Unread is
            // no "not booked": nothing is booked then.
            const Fetched<bool> known = r.ticketId != 0 ? isBooked(r.ticketId, r.drawDate, r.tipPosition)
                                                        : isBooked(r.drawDate, r.tip);
            if (!known.ok())
                return failWith(known.error());
            if (*known) {
                out.alreadyBooked << i;
                continue;
            }
            const std::optional<BankrollCents> next =
                r.overflow ? std::nullopt : BankrollBooking::book(after, r.costCents, r.winCents);
            if (!next)
                return fail(QStringLiteral("The draw of %1 with the tip %2 would take the Bankroll's amounts "
                                           "beyond what they can hold.")
                                .arg(r.drawDate.toString(Qt::ISODate), r.tip));
            q.addBindValue(r.drawDate.toString(Qt::ISODate));
            q.addBindValue(r.tip);
            q.addBindValue(r.superzahl);
            q.addBindValue(r.costCents);
            q.addBindValue(r.winCents);
            q.addBindValue(after.large);
            q.addBindValue(next->large > after.large ? 1 : 0);
            q.addBindValue(now.toString(Qt::ISODate));
            q.addBindValue(int(BookedPending));
            q.addBindValue(step);
            q.addBindValue(r.ticketId != 0 ? QVariant(r.ticketId) : QVariant(QMetaType(QMetaType::LongLong)));
            q.addBindValue(r.ticketId != 0 ? QVariant(r.tipPosition) : QVariant(QMetaType(QMetaType::Int)));
            for (const qint64 rows : r.classes)
                q.addBindValue(rows);
            if (!exec(q))
                return false;
            after = *next;
            ++out.booked;
        }
        QSqlQuery totalsAfter(databaseOf(m_draws));
        if (!prepare(totalsAfter, QStringLiteral("UPDATE bookings SET win_after = ?, loss_after = ?, "
                                                 "large_after = ? WHERE step = ?")))
            return false;
        totalsAfter.addBindValue(after.win);
        totalsAfter.addBindValue(after.loss);
        totalsAfter.addBindValue(after.large);
        totalsAfter.addBindValue(step);
        return exec(totalsAfter);
    });
    if (!ok) {
        if (m_lastFailure.text.isEmpty())
            m_lastFailure = m_draws.lastFailure();
        return Applied{};
    }
    if (takeBacks.isEmpty() && out.booked == 0) {
        out.outcome = Outcome::Made;
        return out;
    }
    out.outcome = complete(step, after, totals, save);
    return out;
}

Fetched<QList<Booking>> BookingStore::bookings() const
{
    if (!m_draws.isOpen()) {
        fail(NotOpen);
        return m_lastFailure;
    }
    QList<Booking> out;
    QSqlQuery q(databaseOf(m_draws));
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM bookings ORDER BY id DESC")))
        while (q.next())
            out << bookingFrom(q);
    if (q.lastError().isValid()) {
        failed(q);
        return m_lastFailure;
    }
    return out;
}

std::optional<qint64> BookingStore::largeWithout(qint64 id, qint64 step, qint64 large, qint64 win) const
{
    // Large stands when this win is not what makes it: a larger booking or a value of the player's own.
    if (large != win)
        return large;
    const QSqlDatabase db = databaseOf(m_draws);
    QSqlQuery first(db);
    if (!first.exec(QStringLiteral("SELECT large_before FROM bookings ORDER BY id LIMIT 1"))) {
        failed(first);
        return std::nullopt;
    }
    const qint64 base = first.next() ? first.value(0).toLongLong() : 0;
    // The wins in force at this point of the change: not those it takes back, nor those it books after.
    QSqlQuery others(db);
    if (!prepare(others,
                 QStringLiteral("SELECT MAX(win_cents) FROM bookings WHERE id <> ? "
                                "AND NOT (state = ? AND step <= ?) AND NOT (state = ? AND step >= ?)")))
        return std::nullopt;
    others.addBindValue(id);
    others.addBindValue(int(TakenBackPending));
    others.addBindValue(step);
    others.addBindValue(int(BookedPending));
    others.addBindValue(step);
    if (!exec(others))
        return std::nullopt;
    if (others.next() && !others.value(0).isNull())
        return std::max(base, others.value(0).toLongLong());
    return base;
}

bool BookingStore::finish(qint64 step)
{
    return m_draws.transaction([&] {
        const QSqlDatabase db = databaseOf(m_draws);
        QSqlQuery booked(db);
        if (!prepare(booked, QStringLiteral("UPDATE bookings SET state = ? WHERE state = ? AND step <= ?")))
            return false;
        booked.addBindValue(int(InFile));
        booked.addBindValue(int(BookedPending));
        booked.addBindValue(step);
        if (!exec(booked))
            return false;
        QSqlQuery takenBack(db);
        if (!prepare(takenBack,
                     QStringLiteral("SELECT id FROM bookings WHERE state = ? AND step <= ? ORDER BY id")))
            return false;
        takenBack.addBindValue(int(TakenBackPending));
        takenBack.addBindValue(step);
        if (!exec(takenBack))
            return false;
        QList<qint64> gone;
        while (takenBack.next())
            gone << takenBack.value(0).toLongLong();
        if (takenBack.lastError().isValid())
            return failed(takenBack);
        for (const qint64 id : std::as_const(gone)) {
            // The oldest booking hands Large as it was before it to the next one: had it never been made,
            // that is what the next one would have found. As it is now: the oldest of several taken back
            // at once handed its own on to the next of them.
            QSqlQuery handOver(db);
            QSqlQuery remove(db);
            if (!prepare(handOver,
                         QStringLiteral("UPDATE bookings SET large_before = "
                                        "(SELECT large_before FROM bookings WHERE id = ?) WHERE id = "
                                        "(SELECT MIN(id) FROM bookings WHERE id > ?) "
                                        "AND ? = (SELECT MIN(id) FROM bookings)")) ||
                !prepare(remove, QStringLiteral("DELETE FROM bookings WHERE id = ?")))
                return false;
            handOver.addBindValue(id);
            handOver.addBindValue(id);
            handOver.addBindValue(id);
            remove.addBindValue(id);
            if (!exec(handOver) || !exec(remove))
                return false;
        }
        return true;
    });
}

bool BookingStore::settle(BankrollRecord& totals, const SaveFile& save)
{
    if (!m_draws.isOpen())
        return fail(NotOpen);
    QSqlQuery q(databaseOf(m_draws));
    q.setForwardOnly(true);
    // A change's take-backs before its bookings, as it was made.
    if (!q.exec(QStringLiteral("SELECT id, state, step, cost_cents, win_cents, win_after, loss_after, "
                               "large_after FROM bookings WHERE state <> 0 ORDER BY step, state DESC, id")))
        return failed(q);
    QList<Pending> pending;
    while (q.next()) {
        const qint64 step = q.value(2).toLongLong();
        if (pending.isEmpty() || pending.last().step != step)
            pending << Pending{.step = step,
                               .after = {.win = q.value(5).toLongLong(),
                                         .loss = q.value(6).toLongLong(),
                                         .large = q.value(7).toLongLong()},
                               .rows = {}};
        pending.last().rows << Pending::Row{.id = q.value(0).toLongLong(),
                                            .state = q.value(1).toInt(),
                                            .costCents = q.value(3).toLongLong(),
                                            .winCents = q.value(4).toLongLong()};
    }
    if (q.lastError().isValid())
        return failed(q);
    q.finish();
    if (pending.isEmpty())
        return true;
    const std::optional<BankrollCents> start = BankrollBooking::centsOf(totals);
    if (!start)
        return fail(BankrollBooking::refusal(totals));
    // The latest change whose totals the file holds is in it, and so is every change before it. Like
    // with like: both as the file writes them, whether the totals were read from the file or are this
    // run's exact cents of it.
    const std::optional<BankrollCents> held = BankrollBooking::asWritten(*start);
    qsizetype inFile = pending.size() - 1;
    while (inFile >= 0 && !(held && BankrollBooking::asWritten(pending[inFile].after) == held))
        --inFile;
    BankrollCents work = *start;
    for (qsizetype i = inFile + 1; i < pending.size(); ++i) {
        for (const Pending::Row& row : std::as_const(pending[i].rows)) {
            std::optional<BankrollCents> next;
            if (row.state == BookedPending) {
                next = BankrollBooking::book(work, row.costCents, row.winCents);
            } else {
                const std::optional<qint64> large =
                    largeWithout(row.id, pending[i].step, work.large, row.winCents);
                if (!large)
                    return false;
                next = BankrollBooking::takeBack(work, row.costCents, row.winCents, *large);
            }
            if (!next)
                return fail(TooLarge);
            work = *next;
        }
    }
    if (inFile < pending.size() - 1) {
        const BankrollRecord before = totals;
        BankrollBooking::store(totals, work);
        if (!written(totals, before, save))
            return fail(NotWritten);
        between(Step::FileWritten);
    }
    if (finish(pending.last().step))
        return true;
    if (m_lastFailure.text.isEmpty())
        m_lastFailure = m_draws.lastFailure();
    return false;
}

Fetched<bool> BookingStore::anyBookings() const
{
    if (!m_draws.isOpen()) {
        fail(NotOpen);
        return m_lastFailure;
    }
    QSqlQuery q(databaseOf(m_draws));
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM bookings)")) || !q.next()) {
        failed(q);
        return m_lastFailure;
    }
    return q.value(0).toBool();
}
