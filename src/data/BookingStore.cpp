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
    "tip_position, class1, class2, class3, class4, class5, class6, class7, class8, class9");

// A booking's state: in the data file, or a change the data file may not hold yet.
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
    return b;
}

using StoreText::sqlText;

const QString TooLarge = QStringLiteral("The Bankroll's amounts are too large to book into.");
const QString NotOpen = StoreText::notOpen();
} // namespace

// The rows of one pending change, in the order they were made.
struct BookingStore::Pending
{
    struct Row
    {
        qint64 id = 0;
        qint64 costCents = 0;
        qint64 winCents = 0;
    };
    qint64 step = 0;
    int state = InFile;
    BankrollCents after;
    QList<Row> rows;
};

BookingStore::BookingStore(DrawStore& draws) : m_draws(draws) {}

bool BookingStore::fail(const QString& what) const
{
    m_lastError = what;
    return false;
}

bool BookingStore::exec(QSqlQuery& q) const
{
    return q.exec() || fail(sqlText(q.lastError()));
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

bool BookingStore::complete(qint64 step, const BankrollCents& after, BankrollRecord& totals,
                            const SaveFile& save, const std::function<void(QSqlQuery&)>& undo)
{
    between(Step::Pending);
    const BankrollRecord before = totals;
    BankrollBooking::store(totals, after);
    if (!written(totals, before, save)) {
        // Not made after all; should the undo fail too, the next settle applies the change.
        m_draws.transaction([&] {
            QSqlQuery q(databaseOf(m_draws));
            undo(q);
            return exec(q);
        });
        return fail(QStringLiteral("The data file could not be written."));
    }
    between(Step::FileWritten);
    // Should this fail, the change stays pending and the next settle finds it in the data file.
    finish(step);
    return true;
}

Fetched<bool> BookingStore::isBooked(QDate drawDate, const QString& tip) const
{
    if (!m_draws.isOpen())
        return StoreError{StoreFault::Failed, NotOpen};
    QSqlQuery q(databaseOf(m_draws));
    const bool prepared = q.prepare(
        QStringLiteral("SELECT 1 FROM bookings WHERE draw_date = ? AND tip = ? AND ticket_id IS NULL"));
    q.addBindValue(drawDate.toString(Qt::ISODate));
    q.addBindValue(tip);
    return found(q, prepared);
}

Fetched<bool> BookingStore::isBooked(qint64 ticketId, QDate drawDate, int tipPosition) const
{
    if (!m_draws.isOpen())
        return StoreError{StoreFault::Failed, NotOpen};
    QSqlQuery q(databaseOf(m_draws));
    const bool prepared = q.prepare(
        QStringLiteral("SELECT 1 FROM bookings WHERE ticket_id = ? AND draw_date = ? AND tip_position = ?"));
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
    if (!m_draws.isOpen()) {
        fail(NotOpen);
        return -1;
    }
    m_lastError.clear();
    if (!settle(totals, save))
        return -1;
    const std::optional<BankrollCents> start = BankrollBooking::centsOf(totals);
    if (!start) {
        fail(TooLarge);
        return -1;
    }
    BankrollCents after = *start;
    QList<int> already;
    int booked = 0;
    qint64 step = 0;
    const bool ok = m_draws.transaction([&] {
        const Fetched<qint64> numbered = nextStep();
        if (!numbered.ok())
            return fail(numbered.error().text);
        step = *numbered;
        QSqlQuery q(databaseOf(m_draws));
        q.prepare(
            QStringLiteral("INSERT INTO bookings (draw_date, tip, superzahl, cost_cents, win_cents, "
                           "large_before, raised_large, booked_at, state, step, ticket_id, tip_position, "
                           "class1, class2, class3, class4, class5, class6, class7, class8, class9) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 0; i < requests.size(); ++i) {
            const BookingRequest& r = requests[i];
            // Also what this call booked a moment ago: the same tip may be asked for twice. Unread is
            // no "not booked": nothing is booked then.
            const Fetched<bool> known = r.ticketId != 0 ? isBooked(r.ticketId, r.drawDate, r.tipPosition)
                                                        : isBooked(r.drawDate, r.tip);
            if (!known.ok())
                return fail(known.error().text);
            if (*known) {
                already << i;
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
            ++booked;
        }
        QSqlQuery totalsAfter(databaseOf(m_draws));
        totalsAfter.prepare(QStringLiteral(
            "UPDATE bookings SET win_after = ?, loss_after = ?, large_after = ? WHERE step = ?"));
        totalsAfter.addBindValue(after.win);
        totalsAfter.addBindValue(after.loss);
        totalsAfter.addBindValue(after.large);
        totalsAfter.addBindValue(step);
        return exec(totalsAfter);
    });
    if (!ok) {
        if (m_lastError.isEmpty())
            m_lastError = m_draws.lastError();
        return -1;
    }
    if (alreadyBooked)
        *alreadyBooked = already;
    if (booked == 0)
        return 0;
    const bool done = complete(step, after, totals, save, [&](QSqlQuery& undo) {
        undo.prepare(QStringLiteral("DELETE FROM bookings WHERE step = ? AND state = ?"));
        undo.addBindValue(step);
        undo.addBindValue(int(BookedPending));
    });
    return done ? booked : -1;
}

Fetched<QList<Booking>> BookingStore::bookings() const
{
    if (!m_draws.isOpen()) {
        fail(NotOpen);
        return StoreError{StoreFault::Failed, NotOpen};
    }
    QList<Booking> out;
    QSqlQuery q(databaseOf(m_draws));
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT ") + Columns + QStringLiteral(" FROM bookings ORDER BY id DESC")))
        while (q.next())
            out << bookingFrom(q);
    if (q.lastError().isValid()) {
        StoreError error = m_draws.errorOf(q.lastError());
        fail(error.text);
        return error;
    }
    return out;
}

std::optional<qint64> BookingStore::largeWithout(qint64 id, qint64 step, qint64 large, qint64 win) const
{
    // Large stands when this win is not what makes it: a larger booking or a value of the player's own.
    if (large != win)
        return large;
    QSqlDatabase db = databaseOf(m_draws);
    QSqlQuery first(db);
    if (!first.exec(QStringLiteral("SELECT large_before FROM bookings ORDER BY id LIMIT 1"))) {
        fail(sqlText(first.lastError()));
        return std::nullopt;
    }
    const qint64 base = first.next() ? first.value(0).toLongLong() : 0;
    QSqlQuery others(db);
    others.prepare(QStringLiteral("SELECT MAX(win_cents) FROM bookings WHERE id <> ? "
                                  "AND NOT (state = ? AND step <= ?)"));
    others.addBindValue(id);
    others.addBindValue(int(TakenBackPending));
    others.addBindValue(step);
    if (!exec(others))
        return std::nullopt;
    if (others.next() && !others.value(0).isNull())
        return std::max(base, others.value(0).toLongLong());
    return base;
}

bool BookingStore::takeBack(qint64 id, BankrollRecord& totals, const SaveFile& save)
{
    if (!m_draws.isOpen())
        return fail(NotOpen);
    m_lastError.clear();
    if (!settle(totals, save))
        return false;
    const std::optional<BankrollCents> start = BankrollBooking::centsOf(totals);
    if (!start)
        return fail(TooLarge);
    BankrollCents after;
    qint64 step = 0;
    const bool ok = m_draws.transaction([&] {
        QSqlDatabase db = databaseOf(m_draws);
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT cost_cents, win_cents FROM bookings WHERE id = ? AND state = ?"));
        q.addBindValue(id);
        q.addBindValue(int(InFile));
        if (!exec(q))
            return false;
        if (!q.next())
            return fail(QStringLiteral("That booking is no longer stored."));
        const qint64 cost = q.value(0).toLongLong();
        const qint64 win = q.value(1).toLongLong();
        const Fetched<qint64> numbered = nextStep();
        if (!numbered.ok())
            return fail(numbered.error().text);
        step = *numbered;
        const std::optional<qint64> large = largeWithout(id, step, start->large, win);
        if (!large)
            return false;
        const std::optional<BankrollCents> next = BankrollBooking::takeBack(*start, cost, win, *large);
        if (!next)
            return fail(TooLarge);
        after = *next;
        QSqlQuery mark(db);
        mark.prepare(QStringLiteral("UPDATE bookings SET state = ?, step = ?, win_after = ?, loss_after = ?, "
                                    "large_after = ? WHERE id = ?"));
        mark.addBindValue(int(TakenBackPending));
        mark.addBindValue(step);
        mark.addBindValue(after.win);
        mark.addBindValue(after.loss);
        mark.addBindValue(after.large);
        mark.addBindValue(id);
        return exec(mark);
    });
    if (!ok) {
        if (m_lastError.isEmpty())
            m_lastError = m_draws.lastError();
        return false;
    }
    return complete(step, after, totals, save, [&](QSqlQuery& undo) {
        undo.prepare(QStringLiteral("UPDATE bookings SET state = ? WHERE id = ? AND state = ?"));
        undo.addBindValue(int(InFile));
        undo.addBindValue(id);
        undo.addBindValue(int(TakenBackPending));
    });
}

bool BookingStore::finish(qint64 step)
{
    return m_draws.transaction([&] {
        QSqlDatabase db = databaseOf(m_draws);
        QSqlQuery booked(db);
        booked.prepare(QStringLiteral("UPDATE bookings SET state = ? WHERE state = ? AND step <= ?"));
        booked.addBindValue(int(InFile));
        booked.addBindValue(int(BookedPending));
        booked.addBindValue(step);
        if (!exec(booked))
            return false;
        QSqlQuery takenBack(db);
        takenBack.prepare(QStringLiteral(
            "SELECT id, large_before FROM bookings WHERE state = ? AND step <= ? ORDER BY id"));
        takenBack.addBindValue(int(TakenBackPending));
        takenBack.addBindValue(step);
        if (!exec(takenBack))
            return false;
        QList<std::pair<qint64, QVariant>> gone;
        while (takenBack.next())
            gone << std::pair{takenBack.value(0).toLongLong(), takenBack.value(1)};
        for (const auto& [id, largeBefore] : gone) {
            // The oldest booking hands Large as it was before it to the next one: had it never been made,
            // that is what the next one would have found.
            QSqlQuery handOver(db);
            handOver.prepare(QStringLiteral("UPDATE bookings SET large_before = ? WHERE id = "
                                            "(SELECT MIN(id) FROM bookings WHERE id > ?) "
                                            "AND ? = (SELECT MIN(id) FROM bookings)"));
            handOver.addBindValue(largeBefore);
            handOver.addBindValue(id);
            handOver.addBindValue(id);
            QSqlQuery remove(db);
            remove.prepare(QStringLiteral("DELETE FROM bookings WHERE id = ?"));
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
    if (!q.exec(QStringLiteral("SELECT id, state, step, cost_cents, win_cents, win_after, loss_after, "
                               "large_after FROM bookings WHERE state <> 0 ORDER BY step, id")))
        return fail(sqlText(q.lastError()));
    QList<Pending> pending;
    while (q.next()) {
        const qint64 step = q.value(2).toLongLong();
        if (pending.isEmpty() || pending.last().step != step)
            pending << Pending{.step = step,
                               .state = q.value(1).toInt(),
                               .after = {.win = q.value(5).toLongLong(),
                                         .loss = q.value(6).toLongLong(),
                                         .large = q.value(7).toLongLong()},
                               .rows = {}};
        pending.last().rows << Pending::Row{.id = q.value(0).toLongLong(),
                                            .costCents = q.value(3).toLongLong(),
                                            .winCents = q.value(4).toLongLong()};
    }
    q.finish();
    if (pending.isEmpty())
        return true;
    const std::optional<BankrollCents> start = BankrollBooking::centsOf(totals);
    if (!start)
        return fail(TooLarge);
    // The latest change whose totals the file holds is in it, and so is every change before it. Compared
    // as the file writes them: fifteen significant digits, which is less than cents above ten trillion.
    qsizetype inFile = pending.size() - 1;
    while (inFile >= 0 && BankrollBooking::asWritten(pending[inFile].after) != start)
        --inFile;
    BankrollCents work = *start;
    for (qsizetype i = inFile + 1; i < pending.size(); ++i) {
        for (const Pending::Row& row : pending[i].rows) {
            std::optional<BankrollCents> next;
            if (pending[i].state == BookedPending) {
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
            return fail(QStringLiteral("The data file could not be written."));
        between(Step::FileWritten);
    }
    if (finish(pending.last().step))
        return true;
    if (m_lastError.isEmpty())
        m_lastError = m_draws.lastError();
    return false;
}

std::optional<bool> BookingStore::anyBookings() const
{
    if (!m_draws.isOpen()) {
        fail(NotOpen);
        return std::nullopt;
    }
    QSqlQuery q(databaseOf(m_draws));
    if (!q.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM bookings)")) || !q.next()) {
        fail(sqlText(q.lastError()));
        return std::nullopt;
    }
    return q.value(0).toBool();
}
