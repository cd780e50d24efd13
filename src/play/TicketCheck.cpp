// SPDX-License-Identifier: MIT
// Checks the tickets draw by draw, one read of the draws for all of them.
#include "play/TicketCheck.h"

#include "data/DrawStore.h"
#include "play/CheckSetup.h"

#include <limits>

// Turns each ticket into a span of days once, then reads the stored draws those spans reach in a
// single pass and hands every tip's result to the caller's callback. run() narrows the asked range
// and passes each draw it reads to check(), which prices the tips and adds them to the totals. The
// totals and the draw count are never reset, so a second run adds to the first. pending() uses
// none of this state: it walks one ticket's own dates beside the stored ones.
TicketCheck::TicketCheck(QList<Ticket> tickets) : m_tickets(std::move(tickets))
{
    bool open = false;
    for (const Ticket& t : m_tickets) {
        const QDate last = t.lastDay();
        // Without a valid first day the span starts at the largest number, so check() passes the
        // ticket over; without a valid last day it has no end.
        m_spans.emplace_back(t.first.isValid() ? t.first.toJulianDay() : std::numeric_limits<qint64>::max(),
                             last.isValid() ? last.toJulianDay() : std::numeric_limits<qint64>::max());
        if (!m_first.isValid() || t.first < m_first)
            m_first = t.first;
        open = open || !last.isValid();
        if (!m_last.isValid() || last > m_last)
            m_last = last;
    }
    // The loop leaves the latest valid last day even when another ticket is open. Kept, it would
    // make run() stop reading while the open ticket still plays.
    if (open)
        m_last = QDate();
}

void TicketCheck::check(const CheckDraw& draw, const std::function<void(const TicketResult&)>& each)
{
    bool covered = false;
    const qint64 day = draw.date.toJulianDay();
    for (int i = 0; i < m_tickets.size(); ++i) {
        const Ticket& ticket = m_tickets[i];
        const auto& [first, last] = m_spans[std::size_t(i)];
        if (day < first || day > last || !ticket.covers(draw.date))
            continue;
        covered = true;
        for (int t = 0; t < ticket.tips.size(); ++t) {
            TicketResult result{
                .draw = draw, .ticket = ticket, .ticketIndex = i, .tip = t, .check = {}, .money = {}};
            result.check = TipChecker::check(ticket.tips[t], draw.numbers, draw.superzahl, ticket.superzahl);
            result.money = CheckMoney::price(result.check, ticket.stakeCents, draw.quotes);
            m_totals.add(result.check, result.money);
            each(result);
        }
    }
    // Counted once per draw, however many tickets and tips it was checked for.
    if (covered)
        ++m_draws;
}

bool TicketCheck::run(const DrawStore& store, QDate from, QDate to,
                      const std::function<void(const TicketResult&)>& each)
{
    if (m_tickets.isEmpty())
        return true;
    // Only the draws some ticket may cover are read.
    if (!from.isValid() || from < m_first)
        from = m_first;
    if (m_last.isValid() && (!to.isValid() || to > m_last))
        to = m_last;
    // Narrowing can leave nothing: tickets that end on 30 June, asked from 1 July, get to = 30
    // June. That is success with no results, not a failed read.
    if (to.isValid() && to < from)
        return true;
    return store.forEach(from, to, [&](const Draw& draw) {
        check(CheckSetup::checkDraw(draw), each);
        return true;
    });
}

bool TicketCheck::pending(const Ticket& ticket, const DrawStore& store, QDate until, QList<PendingDraw>& out)
{
    out.clear();
    const QList<QDate> covered = ticket.drawDates(until);
    if (covered.isEmpty())
        return true;
    const Fetched<QList<Draw>> newest = store.latest(1);
    if (!newest.ok())
        return false;
    const QDate latest = newest->isEmpty() ? QDate() : newest->front().date;
    // The covered dates and the stored ones, both in date order, walked side by side.
    qsizetype next = 0;
    const auto passUntil = [&](QDate stored) {
        // With the 3rd, 6th and 10th covered and only the 6th stored, the call for the 6th puts
        // out the 3rd as missing, since 3 < 6, and steps over the 6th. The closing call with an
        // invalid date puts out the 10th as still to come.
        while (next < covered.size() && (!stored.isValid() || covered[next] < stored)) {
            out << PendingDraw{.date = covered[next], .missing = latest.isValid() && covered[next] < latest};
            ++next;
        }
        if (next < covered.size() && covered[next] == stored)
            ++next;
    };
    if (!store.forEach(covered.front(), covered.back(), [&](const Draw& d) {
            passUntil(d.date);
            return next < covered.size();
        }))
        return false;
    passUntil(QDate());
    return true;
}
