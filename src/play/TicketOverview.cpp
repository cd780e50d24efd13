// SPDX-License-Identifier: MIT
// Reads the tickets and counts their bookings in slices that keep a window responsive.
#include "play/TicketOverview.h"

#include "data/DrawStore.h"
#include "data/TicketTally.h"
#include "play/TicketBooking.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace {
TallySpan spanOf(const Ticket& t)
{
    QList<QByteArray> tips;
    for (const NumberSet tip : t.tips)
        tips << TipChecker::text(tip).toLatin1();
    return TallySpan{.ticketId = t.id,
                     .first = t.first,
                     .last = t.lastDay(),
                     .wednesday = t.days != Ticket::Days::Saturday,
                     .saturday = t.days != Ticket::Days::Wednesday,
                     .superzahl = t.superzahl,
                     .stakeCents = t.stakeCents,
                     .tips = tips};
}

// What a check gives for each size of tip the tickets have, with every number of hits a draw makes.
QList<TallyClasses> classesOf(const QList<Ticket>& tickets)
{
    QSet<int> sizes;
    for (const Ticket& t : tickets)
        for (const NumberSet tip : t.tips)
            sizes << TipChecker::count(tip);
    QList<TallyClasses> out;
    for (const int n : sizes)
        for (int hits = 0; hits <= TipChecker::MinNumbers; ++hits)
            for (const bool superzahl : {false, true})
                out << TallyClasses{.numbers = n,
                                    .hits = hits,
                                    .superzahl = superzahl,
                                    .rows = TipChecker::binomial(n, TipChecker::MinNumbers),
                                    .classes = TipChecker::systemClasses(n, hits, superzahl)};
    return out;
}

// The booked sums as a check's totals, so that the list shows either the same way.
CheckTotals bookedTotals(const TicketTally& tally)
{
    TipCheck check;
    check.classes = tally.classes;
    TipMoney money;
    money.costCents = tally.stakedCents;
    money.winCents = tally.wonCents;
    money.unpriced = tally.unpriced;
    CheckTotals totals;
    totals.add(check, money);
    return totals;
}

// Checked but not booked, booked and out of date, or booked and no longer the ticket's.
int unbookedOf(const TicketTally& tally, qint64 tips)
{
    const qint64 count = tally.storedDraws * tips + tally.booked - tally.bookedCovered - tally.bookedFitting;
    return int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max()));
}
// About how many bookings a ticket has at most: its draw days up to the newest stored draw, times its
// tips; one for a ticket without any, as reading it costs too.
qint64 weightOf(const Ticket& t, QDate newestDraw)
{
    const QDate last = t.lastDay().isValid() && t.lastDay() < newestDraw ? t.lastDay() : newestDraw;
    const qint64 days = t.first.isValid() && last >= t.first ? t.first.daysTo(last) + 1 : 0;
    const qint64 perWeek = t.days == Ticket::Days::Both ? 2 : 1;
    return std::max<qint64>(1, days * perWeek / 7 * t.tips.size());
}
} // namespace

namespace TicketOverview {

QDate lastDraw(const Ticket& ticket)
{
    const QDate last = ticket.lastDay();
    if (!last.isValid() || !ticket.first.isValid())
        return {};
    for (QDate d = last; d >= ticket.first && d > last.addDays(-7); d = d.addDays(-1))
        if (ticket.playsOn(d))
            return d;
    return {};
}

TicketOverviewList read(DrawStore& store)
{
    TicketOverviewList out;
    const Fetched<StoredTickets> stored = TicketBooking::readTickets(store);
    if (!stored.ok()) {
        out.ticketsError = stored.error().text;
        return out;
    }
    for (const StoredTickets::Unreadable& u : stored->unreadable)
        out.unreadable << u.why;
    for (const Ticket& t : stored->tickets)
        out.rows << TicketListRow{.ticket = t, .lastDraw = lastDraw(t), .totals = {}};
    return out;
}

QString count(DrawStore& store, QList<TicketListRow>& rows, qsizetype from, qsizetype to)
{
    from = std::clamp<qsizetype>(from, 0, rows.size());
    to = std::clamp<qsizetype>(to, from, rows.size());
    QList<Ticket> tickets;
    QList<TallySpan> spans;
    for (qsizetype i = from; i < to; ++i) {
        tickets << rows[i].ticket;
        spans << spanOf(rows[i].ticket);
    }
    const Fetched<QList<TicketTally>> tallies = TicketTallies::of(store, spans, classesOf(tickets));
    if (!tallies.ok())
        return tallies.error().text;
    for (qsizetype i = from; i < to; ++i) {
        TicketListRow& row = rows[i];
        const TicketTally& tally = (*tallies)[i - from];
        if (!row.checked)
            row.totals = bookedTotals(tally);
        row.unbooked = unbookedOf(tally, row.ticket.tips.size());
        row.counted = true;
    }
    return {};
}

QDate newestDraw(const DrawStore& store)
{
    const Fetched<QList<Draw>> newest = store.latest(1);
    return newest.ok() && !newest->isEmpty() ? newest->front().date : QDate();
}

qsizetype countEnd(const QList<TicketListRow>& rows, qsizetype from, QDate newestDraw)
{
    qint64 weight = 0;
    qsizetype to = std::max<qsizetype>(from, 0);
    while (to < rows.size() && (to == from || weight < BookingsPerCount))
        weight += weightOf(rows[to++].ticket, newestDraw);
    return to;
}

qsizetype firstCountEnd(const QList<TicketListRow>& rows, QDate newestDraw)
{
    qint64 weight = 0;
    qsizetype to = 0;
    while (to < rows.size() && (weight += weightOf(rows[to].ticket, newestDraw)) <= FirstCountBookings)
        ++to;
    return to;
}

TicketOverviewList list(DrawStore& store)
{
    TicketOverviewList out = read(store);
    if (out.ticketsError.isEmpty())
        out.bookingsError = count(store, out.rows, 0, out.rows.size());
    return out;
}

} // namespace TicketOverview
