// SPDX-License-Identifier: MIT
// The steps of a Bankroll change and the settle that completes one a crash left pending.
#include "data/BookingProtocol.h"

#include "data/DrawStore.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace {
// A booking's state, the column "state": in the data file, or of the change pending, which the data file
// may not hold yet.
enum class State : int { InFile = 0, BookedPending = 1, TakenBackPending = 2 };
// In force, as the partial unique indexes of the layout write it: a read that writes it the same way is
// answered by them.
const QString InForce = QStringLiteral("state <> 2");
static_assert(int(State::TakenBackPending) == 2);
// A change pending is every state above InFile, written "state > ?" so that the state's index answers it
// (SQLite takes no index for "<>").
static_assert(int(State::InFile) == 0 && int(State::BookedPending) > 0);

QVariant valueOf(State state)
{
    return int(state);
}


QSqlDatabase databaseOf(const DrawStore& store)
{
    return QSqlDatabase::database(store.connectionName(), false);
}

const QString TooLarge = QStringLiteral("The Bankroll's amounts are too large to book into.");
const QString NotOpen = StoreText::notOpen();
const QString NotWritten = QStringLiteral("The data file could not be written.");

// The scratch tables of the change being made: its take-backs, and its bookings in the order made.
// Temporary, so they are the connection's own and never in the file.
const QString ScratchTables[] = {
    QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS change_takebacks (id INTEGER PRIMARY KEY)"),
    QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS change_bookings (n INTEGER PRIMARY KEY, "
                   "draw_date TEXT, tip TEXT, superzahl INTEGER, cost_cents INTEGER, win_cents INTEGER, "
                   "overflow INTEGER, ticket_id INTEGER, tip_position INTEGER, class1 INTEGER, "
                   "class2 INTEGER, class3 INTEGER, class4 INTEGER, class5 INTEGER, class6 INTEGER, "
                   "class7 INTEGER, class8 INTEGER, class9 INTEGER)"),
    QStringLiteral("DELETE FROM temp.change_takebacks"),
    QStringLiteral("DELETE FROM temp.change_bookings"),
};

QString bookedTooMuch(const QString& date, const QString& tip)
{
    return QStringLiteral("The draw of %1 with the tip %2 would take the Bankroll's amounts beyond what they "
                          "can hold.")
        .arg(date, tip);
}
} // namespace

struct BookingProtocol::Change::Rows
{
    explicit Rows(const QSqlDatabase& db) : takeBack(db), book(db), inForce(db) {}
    QSqlQuery takeBack;
    QSqlQuery book;
    QSqlQuery inForce;
};

BookingProtocol::Change::Change(BookingProtocol& protocol) : m_protocol(protocol) {}

BookingProtocol::Change::~Change() = default;

bool BookingProtocol::Change::fail(StoreError why)
{
    return m_protocol.failWith(std::move(why));
}

bool BookingProtocol::Change::takeBack(qint64 id)
{
    if (!m_rows)
        m_rows = std::make_unique<Rows>(databaseOf(m_protocol.m_draws));
    // OR IGNORE: a booking named twice is taken back once.
    if (m_takeBacks == 0 &&
        !m_rows->takeBack.prepare(QStringLiteral("INSERT OR IGNORE INTO temp.change_takebacks (id) VALUES (?)")))
        return m_protocol.failed(m_rows->takeBack);
    m_rows->takeBack.addBindValue(id);
    if (!m_rows->takeBack.exec())
        return m_protocol.failed(m_rows->takeBack);
    ++m_takeBacks;
    return true;
}

bool BookingProtocol::Change::book(const BookingRequest& r)
{
    if (!m_rows)
        m_rows = std::make_unique<Rows>(databaseOf(m_protocol.m_draws));
    QSqlQuery& q = m_rows->book;
    if (m_bookings == 0 &&
        !q.prepare(QStringLiteral("INSERT INTO temp.change_bookings (draw_date, tip, superzahl, cost_cents, "
                                  "win_cents, overflow, ticket_id, tip_position, class1, class2, class3, "
                                  "class4, class5, class6, class7, class8, class9) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
        return m_protocol.failed(q);
    q.addBindValue(r.drawDate.toString(Qt::ISODate));
    q.addBindValue(r.tip);
    q.addBindValue(r.superzahl);
    q.addBindValue(r.costCents);
    q.addBindValue(r.winCents);
    q.addBindValue(r.overflow ? 1 : 0);
    q.addBindValue(r.ticketId != 0 ? QVariant(r.ticketId) : QVariant(QMetaType(QMetaType::LongLong)));
    q.addBindValue(r.ticketId != 0 ? QVariant(r.tipPosition) : QVariant(QMetaType(QMetaType::Int)));
    for (const qint64 rows : r.classes)
        q.addBindValue(rows);
    if (!q.exec())
        return m_protocol.failed(q);
    ++m_bookings;
    return true;
}

Fetched<bool> BookingProtocol::Change::inForce(const BookingRequest& r)
{
    if (!m_rows)
        m_rows = std::make_unique<Rows>(databaseOf(m_protocol.m_draws));
    QSqlQuery& q = m_rows->inForce;
    const QString where = r.ticketId != 0 ? QStringLiteral("ticket_id = ? AND draw_date = ? AND tip_position = ?")
                                          : QStringLiteral("draw_date = ? AND tip = ? AND ticket_id IS NULL");
    const bool read =
        m_protocol.run(q,
                       QStringLiteral("SELECT 1 FROM bookings WHERE ") + where + QStringLiteral(" AND ") + InForce +
                           QStringLiteral(" AND id NOT IN (SELECT id FROM temp.change_takebacks)"),
                       r.ticketId != 0 ? QList<QVariant>{r.ticketId, r.drawDate.toString(Qt::ISODate), r.tipPosition}
                                       : QList<QVariant>{r.drawDate.toString(Qt::ISODate), r.tip});
    if (!read)
        return m_protocol.m_lastFailure;
    const bool found = q.next();
    // A row that cannot be stepped to is no answer either.
    if (!found && q.lastError().isValid())
        return m_protocol.m_draws.errorOf(q.lastError());
    q.finish();
    return found;
}

QString BookingProtocol::inForce()
{
    return InForce;
}

BookingProtocol::BookingProtocol(DrawStore& draws) : m_draws(draws) {}

bool BookingProtocol::failWith(StoreError error) const
{
    m_lastFailure = std::move(error);
    return false;
}

bool BookingProtocol::failed(const QSqlQuery& q) const
{
    // Through the store's own judgement: busy, damaged (never written again) and full are told apart.
    return failWith(m_draws.errorOf(q.lastError()));
}

bool BookingProtocol::run(QSqlQuery& q, const QString& sql, const QList<QVariant>& values) const
{
    // A statement SQLite refuses (a table gone) says why at its preparing, not "Parameter count mismatch".
    if (!q.prepare(sql))
        return failed(q);
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec() || failed(q);
}

bool BookingProtocol::inTransaction(const std::function<bool()>& work)
{
    m_lastFailure = {};
    if (m_draws.transaction(work))
        return true;
    // The work says why; else the transaction's own begin or commit failed.
    if (m_lastFailure.text.isEmpty())
        m_lastFailure = m_draws.lastFailure();
    return false;
}

void BookingProtocol::between(Step step) const
{
    if (m_betweenSteps)
        m_betweenSteps(step);
}

std::optional<BankrollCents> BookingProtocol::totalsAfter(const BankrollCents& start, Source source,
                                                       qint64* largeBeforeBookings)
{
    // The order a change is applied in, here alone, whether made now or settled after a crash: its
    // take-backs by number, then its bookings as they were made.
    const QSqlDatabase db = databaseOf(m_draws);
    BankrollCents work = start;
    QSqlQuery takenBack(db);
    takenBack.setForwardOnly(true);
    if (!run(takenBack, QStringLiteral("SELECT cost_cents, win_cents FROM bookings WHERE state = ? ORDER BY id"),
             {valueOf(State::TakenBackPending)}))
        return std::nullopt;
    // Large once a booking that makes it is taken back: the larger of Large before the first booking and
    // the wins still in force. Read once: every take-back of the change is marked already.
    std::optional<qint64> largeLeft;
    while (takenBack.next()) {
        const qint64 cost = takenBack.value(0).toLongLong();
        const qint64 win = takenBack.value(1).toLongLong();
        // Large stands when this win is not what makes it: a larger booking, or a value of the player's own.
        qint64 large = work.large;
        if (large == win) {
            if (!largeLeft) {
                QSqlQuery q(db);
                if (!run(q, QStringLiteral("SELECT (SELECT large_before FROM bookings ORDER BY id LIMIT 1), "
                                           "(SELECT MAX(win_cents) FROM bookings WHERE state = ?)"),
                         {valueOf(State::InFile)}) ||
                    !q.next()) {
                    failed(q);
                    return std::nullopt;
                }
                largeLeft = std::max(q.value(0).toLongLong(), q.value(1).isNull() ? 0 : q.value(1).toLongLong());
            }
            large = *largeLeft;
        }
        const std::optional<BankrollCents> next = BankrollBooking::takeBack(work, cost, win, large);
        if (!next) {
            failWith({StoreFault::Failed, TooLarge});
            return std::nullopt;
        }
        work = *next;
    }
    if (takenBack.lastError().isValid()) {
        failed(takenBack);
        return std::nullopt;
    }
    if (largeBeforeBookings)
        *largeBeforeBookings = work.large;
    QSqlQuery booked(db);
    booked.setForwardOnly(true);
    const bool read = source == Source::Scratch
                          ? run(booked, QStringLiteral("SELECT cost_cents, win_cents, overflow, draw_date, tip "
                                                       "FROM temp.change_bookings ORDER BY n"))
                          : run(booked, QStringLiteral("SELECT cost_cents, win_cents, 0, draw_date, tip "
                                                       "FROM bookings WHERE state = ? ORDER BY id"),
                                {valueOf(State::BookedPending)});
    if (!read)
        return std::nullopt;
    while (booked.next()) {
        const std::optional<BankrollCents> next =
            booked.value(2).toBool()
                ? std::nullopt
                : BankrollBooking::book(work, booked.value(0).toLongLong(), booked.value(1).toLongLong());
        if (!next) {
            failWith({StoreFault::Failed, bookedTooMuch(booked.value(3).toString(), booked.value(4).toString())});
            return std::nullopt;
        }
        work = *next;
    }
    if (booked.lastError().isValid()) {
        failed(booked);
        return std::nullopt;
    }
    return work;
}

bool BookingProtocol::markTakeBacks(qint64 step)
{
    // First: a booking made anew holds the draw and tip of the one it replaces.
    const QSqlDatabase db = databaseOf(m_draws);
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral("UPDATE bookings SET state = ?, step = ? "
                            "WHERE state = ? AND id IN (SELECT id FROM temp.change_takebacks)"),
             {valueOf(State::TakenBackPending), step, valueOf(State::InFile)}))
        return false;
    const int marked = q.numRowsAffected();
    QSqlQuery count(db);
    if (!run(count, QStringLiteral("SELECT COUNT(*) FROM temp.change_takebacks")) || !count.next())
        return failed(count);
    return marked == count.value(0).toInt() ||
           failWith({StoreFault::Failed, QStringLiteral("That booking is no longer stored.")});
}

bool BookingProtocol::store(qint64 step, const BankrollCents& after, qint64 largeBefore, const QDateTime& now)
{
    // Each row of the change stores beside it the totals once it is applied, which settle compares with
    // the data file's. Of Large before a booking only the oldest booking's is ever read (Large before all
    // those in force); a booking made now is that only when nothing older is left.
    // raised_large is a column of an older layout that nothing reads any more.
    QSqlQuery q(databaseOf(m_draws));
    return run(q,
               QStringLiteral("UPDATE bookings SET win_after = ?, loss_after = ?, large_after = ? "
                              "WHERE id IN (SELECT id FROM temp.change_takebacks)"),
               {after.win, after.loss, after.large}) &&
           run(q, QStringLiteral("INSERT INTO bookings (draw_date, tip, superzahl, cost_cents, win_cents, "
                                 "large_before, raised_large, booked_at, state, step, win_after, loss_after, "
                                 "large_after, ticket_id, tip_position, class1, class2, class3, class4, class5, "
                                 "class6, class7, class8, class9) "
                                 "SELECT draw_date, tip, superzahl, cost_cents, win_cents, ?, 0, ?, ?, ?, ?, ?, "
                                 "?, ticket_id, tip_position, class1, class2, class3, class4, class5, class6, "
                                 "class7, class8, class9 FROM temp.change_bookings ORDER BY n"),
               {largeBefore, now.toString(Qt::ISODate), valueOf(State::BookedPending), step, after.win,
                after.loss, after.large});
}

BookingProtocol::Outcome BookingProtocol::complete(const BankrollCents& after, BankrollRecord& totals,
                                             const SaveFile& save)
{
    between(Step::Pending);
    const BankrollRecord before = totals;
    BankrollBooking::store(totals, after);
    if (save && !save()) {
        // Not in the data file: the totals stay what the file holds.
        totals = before;
        if (undo()) {
            failWith({StoreFault::Failed, NotWritten});
            return Outcome::NotMade;
        }
        // Still pending: the next settle applies it to the totals the file holds.
        StoreError why = m_lastFailure;
        why.text = NotWritten + QStringLiteral(" ") + why.text;
        failWith(why);
        return Outcome::CompletesAtNextStart;
    }
    between(Step::FileWritten);
    // Should this fail, the change stays pending and the next settle finds it in the data file.
    finish();
    return Outcome::Made;
}

bool BookingProtocol::undo()
{
    // The bookings go, then the take-backs are in force again: a booking made anew holds the draw and tip
    // of the one it replaces.
    return inTransaction([&] {
        QSqlQuery q(databaseOf(m_draws));
        return run(q, QStringLiteral("DELETE FROM bookings WHERE state = ?"), {valueOf(State::BookedPending)}) &&
               run(q, QStringLiteral("UPDATE bookings SET state = ? WHERE state = ?"),
                   {valueOf(State::InFile), valueOf(State::TakenBackPending)});
    });
}

Fetched<qint64> BookingProtocol::nextStep() const
{
    QSqlQuery q(databaseOf(m_draws));
    if (!q.exec(QStringLiteral("SELECT COALESCE(MAX(step), 0) + 1 FROM bookings")) || !q.next())
        return m_draws.errorOf(q.lastError());
    return q.value(0).toLongLong();
}

BookingProtocol::Made BookingProtocol::apply(const Fill& fill, const QDateTime& now, BankrollRecord& totals,
                                          const SaveFile& save)
{
    Made out;
    if (!m_draws.isOpen()) {
        failWith({StoreFault::Failed, NotOpen});
        return out;
    }
    // 1. What a crash or a failure left pending goes first: the change is made on the totals as they stand.
    if (!settle(totals, save))
        return out;
    const std::optional<BankrollCents> start = BankrollBooking::centsOf(totals);
    if (!start) {
        failWith({StoreFault::Failed, BankrollBooking::refusal(totals)});
        return out;
    }
    // 2. Stored as pending, with the totals once it is applied.
    BankrollCents after = *start;
    bool any = false;
    const auto scratch = [&] {
        QSqlQuery q(databaseOf(m_draws));
        for (const QString& sql : ScratchTables)
            if (!run(q, sql))
                return false;
        return true;
    };
    const bool stored = inTransaction([&] {
        const Fetched<qint64> step = nextStep();
        if (!step.ok())
            return failWith(step.error());
        if (!scratch())
            return false;
        Change change(*this);
        if (!fill(change))
            return false;
        change.m_rows.reset();
        out.booked = change.m_bookings;
        any = change.m_takeBacks > 0 || change.m_bookings > 0;
        if (!markTakeBacks(*step))
            return false;
        qint64 largeBefore = 0;
        const std::optional<BankrollCents> worked = totalsAfter(*start, Source::Scratch, &largeBefore);
        if (!worked)
            return false;
        after = *worked;
        return store(*step, after, largeBefore, now) && scratch();
    });
    // Whatever the scratch tables held went with the change rolled back.
    if (!stored)
        return Made{};
    if (!any) {
        out.outcome = Outcome::Made;
        return out;
    }
    // 3. and 4.
    out.outcome = complete(after, totals, save);
    return out;
}

bool BookingProtocol::finish()
{
    return inTransaction([&] {
        QSqlQuery q(databaseOf(m_draws));
        // The oldest booking holds Large before every booking in force. Taken back, it hands that on to
        // the oldest one left: had it never been made, that is what the next one would have found.
        return run(q, QStringLiteral("UPDATE bookings SET state = ? WHERE state = ?"),
                   {valueOf(State::InFile), valueOf(State::BookedPending)}) &&
               run(q,
                   QStringLiteral("UPDATE bookings SET large_before = "
                                  "(SELECT large_before FROM bookings ORDER BY id LIMIT 1) "
                                  "WHERE id = (SELECT MIN(id) FROM bookings WHERE state = ?) "
                                  "AND (SELECT state FROM bookings ORDER BY id LIMIT 1) = ?"),
                   {valueOf(State::InFile), valueOf(State::TakenBackPending)}) &&
               run(q, QStringLiteral("DELETE FROM bookings WHERE state = ?"), {valueOf(State::TakenBackPending)});
    });
}

bool BookingProtocol::settle(BankrollRecord& totals, const SaveFile& save)
{
    if (!m_draws.isOpen())
        return failWith({StoreFault::Failed, NotOpen});
    m_lastFailure = {};
    QSqlQuery q(databaseOf(m_draws));
    // Every row of the change pending holds its totals once applied; there is only ever one such change.
    if (!run(q, QStringLiteral("SELECT win_after, loss_after, large_after FROM bookings WHERE state > ? "
                               "ORDER BY step DESC LIMIT 1"),
             {valueOf(State::InFile)}))
        return false;
    if (!q.next())
        return !q.lastError().isValid() || failed(q);
    const BankrollCents pending{.win = q.value(0).toLongLong(),
                                .loss = q.value(1).toLongLong(),
                                .large = q.value(2).toLongLong()};
    q.finish();
    const std::optional<BankrollCents> start = BankrollBooking::centsOf(totals);
    if (!start)
        return failWith({StoreFault::Failed, BankrollBooking::refusal(totals)});
    // The recovery's one decision: is the change in the data file already? It is when the file holds its
    // totals. Like with like: both as the file writes them, whether the totals were read from the file
    // or are this run's exact cents of it.
    const std::optional<BankrollCents> held = BankrollBooking::asWritten(*start);
    if (!held || held != BankrollBooking::asWritten(pending)) {
        const std::optional<BankrollCents> after = totalsAfter(*start, Source::Stored);
        if (!after)
            return false;
        const BankrollRecord before = totals;
        BankrollBooking::store(totals, *after);
        if (save && !save()) {
            totals = before;
            return failWith({StoreFault::Failed, NotWritten});
        }
        between(Step::FileWritten);
    }
    return finish();
}


Fetched<bool> BookingProtocol::pending() const
{
    if (!m_draws.isOpen()) {
        failWith({StoreFault::Failed, NotOpen});
        return m_lastFailure;
    }
    m_lastFailure = {};
    QSqlQuery q(databaseOf(m_draws));
    if (!run(q, QStringLiteral("SELECT EXISTS (SELECT 1 FROM bookings WHERE state > ?)"), {valueOf(State::InFile)}))
        return m_lastFailure;
    if (!q.next()) {
        failed(q);
        return m_lastFailure;
    }
    return q.value(0).toBool();
}
