// SPDX-License-Identifier: MIT
// Counts bookings through an SQL function of its own, a few instructions per booking.
#include "data/TicketTally.h"

#include "data/DrawStore.h"
#include "data/SqliteLibrary.h"
#include "platform/core/Money.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <bit>
#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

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

// Repeated for each of the nine classes: "b.class1 * coalesce(d.q1, 0) + ...".
QString perClass(const QString& pattern, const QString& joint)
{
    QStringList parts;
    for (int c = 1; c <= Classes; ++c)
        parts << pattern.arg(c);
    return parts.join(joint);
}

// What a check books, by tip size, hits and Superzahl, as the engine gave it for this count.
class Expectations
{
public:
    explicit Expectations(const QList<TallyClasses>& expected) : m_table(std::size_t(Sizes * Hits * 2))
    {
        for (const TallyClasses& e : expected)
            if (e.numbers >= 0 && e.numbers < Sizes && e.hits >= 0 && e.hits < Hits)
                m_table[at(e.numbers, e.hits, e.superzahl)] = e;
    }
    const std::optional<TallyClasses>& of(int numbers, int hits, bool superzahl) const
    {
        return m_table[at(numbers, hits, superzahl)];
    }

private:
    static constexpr int Sizes = 50;
    static constexpr int Hits = 7;
    static std::size_t at(int numbers, int hits, bool superzahl)
    {
        return std::size_t((numbers * Hits + hits) * 2 + (superzahl ? 1 : 0));
    }
    std::vector<std::optional<TallyClasses>> m_table;
};

// The numbers of a tip's text ("3 7 19 22 31 40") as bits; nullopt for a text that is no such list.
std::optional<quint64> maskOf(const char* text, int size)
{
    quint64 mask = 0;
    const char* at = text;
    const char* end = text + size;
    while (at < end) {
        int n = 0;
        const auto [next, error] = std::from_chars(at, end, n);
        if (error != std::errc() || n < 1 || n > 49)
            return std::nullopt;
        mask |= quint64(1) << n;
        at = next;
        if (at < end && *at++ != ' ')
            return std::nullopt;
    }
    return mask;
}

// The day of a date's text ("2026-01-03"); 0 for one that is no date.
qint64 dayOf(const char* text, int size)
{
    int y = 0, m = 0, d = 0;
    if (size != 10 || text[4] != '-' || text[7] != '-' ||
        std::from_chars(text, text + 4, y).ptr != text + 4 || std::from_chars(text + 5, text + 7, m).ptr != text + 7 ||
        std::from_chars(text + 8, text + 10, d).ptr != text + 10)
        return 0;
    const QDate date(y, m, d);
    return date.isValid() ? date.toJulianDay() : 0;
}

// The arguments of the SQL function tally(), in their order.
enum Argument {
    Span,
    TipPosition,
    BookedDate,
    BookedTip,
    BookedSuperzahl,
    Cost,
    Win,
    BookedClass1,
    DrawDate = BookedClass1 + Classes,
    Number1,
    DrawSuperzahl = Number1 + 6,
    Quote1,
    Arguments = Quote1 + Classes
};

// What one statement counts into: the spans of the chunk, their tallies, and what a check books.
struct Counting
{
    const TallySpan* spans = nullptr;
    TicketTally* out = nullptr;
    qsizetype count = 0;
    const Expectations* expected = nullptr;
};

// What the count running on this thread counts into; null between counts, when tally() adds nothing.
thread_local const Counting* t_counting = nullptr;

// The SQL function tally(span, booking's columns, draw's columns): adds a booking in force to its
// span's tally. Each booking costs one call and a few instructions, with the hits counted from two
// bitmasks, rather than SQL expressions per class and a search of the tip's text.
void tally(sqlite3_context* context, int count, sqlite3_value** v)
{
    const SqliteLibrary& api = *SqliteLibrary::loaded();
    const Counting* counting = t_counting;
    const qint64 at = count == Arguments && counting ? api.value_int64(v[Span]) : -1;
    api.result_int(context, 0);
    if (at < 0 || at >= counting->count)
        return;
    const TallySpan& span = counting->spans[at];
    TicketTally& t = counting->out[at];
    const auto isNull = [&](int i) { return api.value_type(v[i]) == SQLITE_NULL; };
    const auto text = [&](int i) {
        return std::string_view(reinterpret_cast<const char*>(api.value_text(v[i])), std::size_t(api.value_bytes(v[i])));
    };
    const qint64 cost = api.value_int64(v[Cost]);
    const qint64 win = api.value_int64(v[Win]);
    // The sums grow with the ticket's bookings: one that would not fit stops the count and says so.
    const std::optional<qint64> staked = Money::sum(t.stakedCents, cost);
    const std::optional<qint64> won = Money::sum(t.wonCents, win);
    if (!staked || !won) {
        api.result_error(context, "The ticket's bookings are too large to add up.", -1);
        return;
    }
    ++t.booked;
    t.stakedCents = *staked;
    t.wonCents = *won;
    const bool drawStored = !isNull(DrawDate);
    std::array<qint64, Classes> classes{};
    std::optional<qint64> priced = 0; // the win at the draw's quotes as they are now
    for (int c = 0; c < Classes; ++c) {
        classes[std::size_t(c)] = api.value_int64(v[BookedClass1 + c]);
        t.classes[std::size_t(c)] += classes[std::size_t(c)];
        const bool quoted = drawStored && !isNull(Quote1 + c);
        if (classes[std::size_t(c)] > 0 && drawStored && !quoted)
            t.unpriced[std::size_t(c)] = true;
        // A win at today's quotes that does not fit is no booking's: none fits it.
        if (quoted && priced) {
            const std::optional<qint64> p = Money::product(classes[std::size_t(c)], api.value_int64(v[Quote1 + c]));
            priced = p ? Money::sum(*priced, *p) : std::nullopt;
        }
    }
    const qint64 position = api.value_int64(v[TipPosition]);
    if (!drawStored || position < 1 || position > span.tips.size())
        return;
    const std::string_view date = text(BookedDate);
    const qint64 day = dayOf(date.data(), int(date.size()));
    const int weekday = day > 0 ? QDate::fromJulianDay(day).dayOfWeek() : 0;
    if (!span.first.isValid() || day < span.first.toJulianDay() || (span.last.isValid() && day > span.last.toJulianDay()) ||
        !((weekday == 3 && span.wednesday) || (weekday == 6 && span.saturday)))
        return;
    ++t.bookedCovered;
    const std::string_view tip = text(BookedTip);
    const QByteArray& now = span.tips[position - 1];
    if (tip != std::string_view(now.constData(), std::size_t(now.size())) || api.value_int64(v[BookedSuperzahl]) != span.superzahl || priced != win)
        return;
    const std::optional<quint64> mask = maskOf(tip.data(), int(tip.size()));
    if (!mask)
        return;
    quint64 drawn = 0;
    for (int i = 0; i < 6; ++i)
        if (const qint64 n = api.value_int64(v[Number1 + i]); n >= 1 && n <= 49)
            drawn |= quint64(1) << n;
    const bool superzahl = !isNull(DrawSuperzahl) && api.value_int64(v[DrawSuperzahl]) == span.superzahl;
    const std::optional<TallyClasses>& e =
        counting->expected->of(std::popcount(*mask), std::popcount(*mask & drawn), superzahl);
    if (e && e->rows * span.stakeCents == cost && e->classes == classes)
        ++t.bookedFitting;
}

// tally() on the connection's SQLite handle, and what it counts into while one count runs. The
// function stays on the connection: it holds no pointer of its own, so no statement can reach a count
// that has ended, and a statement still running elsewhere on the connection cannot keep it from being
// taken away.
class TallyFunction
{
public:
    TallyFunction(const QSqlDatabase& db, const Counting& counting)
    {
        const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
        if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0 && SqliteLibrary::loaded())
            m_db = *static_cast<sqlite3* const*>(v.constData());
        // Not deterministic: called once for every booking, never folded. Refused only while statements
        // run and it is there already; where it is not, the count's statement says so.
        if (m_db)
            SqliteLibrary::loaded()->create_function_v2(m_db, Name, Arguments, SQLITE_UTF8, nullptr, &tally, nullptr,
                                                        nullptr, nullptr);
        t_counting = &counting;
    }
    ~TallyFunction() { t_counting = nullptr; }
    TallyFunction(const TallyFunction&) = delete;
    TallyFunction& operator=(const TallyFunction&) = delete;
    bool ready() const { return m_db != nullptr; }

private:
    static constexpr const char* Name = "tippora_tally";
    sqlite3* m_db = nullptr;
};

// Every booking in force of the chunk's tickets, handed to tally() with its draw as it is now.
QString bookingsSql(qsizetype spans)
{
    return QStringLiteral("WITH ") + valuesTable(QStringLiteral("span(id, at)"), 2, spans) +
           QStringLiteral(" SELECT count(tippora_tally(s.at, b.tip_position, b.draw_date, b.tip, b.superzahl, "
                          "b.cost_cents, b.win_cents, ") +
           perClass(QStringLiteral("b.class%1"), QStringLiteral(", ")) +
           QStringLiteral(", d.date, d.n1, d.n2, d.n3, d.n4, d.n5, d.n6, d.superzahl, ") +
           perClass(QStringLiteral("d.q%1"), QStringLiteral(", ")) +
           QStringLiteral(")) FROM span s JOIN bookings b ON b.ticket_id = s.id AND b.state <> ? "
                          "LEFT JOIN draws d ON d.date = b.draw_date");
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
    const Expectations expectations(expected);
    Counting counting{.spans = nullptr, .out = nullptr, .count = 0, .expected = &expectations};
    const QSqlDatabase db = QSqlDatabase::database(store.connectionName(), false);
    const TallyFunction function(db, counting);
    if (!function.ready())
        return StoreError{.fault = StoreFault::Failed,
                          .text = QStringLiteral("The SQLite driver of Qt SQL gives no connection to count on.")};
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

        QSqlQuery booked(db);
        booked.setForwardOnly(true);
        if (!booked.prepare(bookingsSql(chunk.size())))
            return store.errorOf(booked.lastError());
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            booked.addBindValue(chunk[i].ticketId);
            booked.addBindValue(i);
        }
        booked.addBindValue(TakenBackPending);
        counting.spans = chunk.constData();
        counting.out = out.data() + from;
        counting.count = chunk.size();
        const bool ran = booked.exec() && booked.next();
        counting = Counting{.spans = nullptr, .out = nullptr, .count = 0, .expected = &expectations};
        if (!ran)
            return store.errorOf(booked.lastError());
    }
    return out;
}

} // namespace TicketTallies
