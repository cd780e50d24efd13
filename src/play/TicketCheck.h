// SPDX-License-Identifier: MIT
// The stored draws each ticket covers, checked tip by tip, with the totals.
#pragma once

#include "engine/CheckTotals.h"
#include "engine/DrawCheck.h"
#include "play/Ticket.h"

#include <QDate>
#include <QList>

#include <functional>
#include <utility>
#include <vector>

class DrawStore;

// What one tip of one ticket did in one draw. Valid only during the call it is passed to.
struct TicketResult
{
    const CheckDraw& draw;
    const Ticket& ticket;
    int ticketIndex = 0; // into TicketCheck::tickets()
    int tip = 0;         // 0 for the ticket's first tip
    TipCheck check;
    TipMoney money;
};

// A draw a ticket covers that is not stored: still to come, or missing when a later draw is stored.
struct PendingDraw
{
    QDate date;
    bool missing = false;

    bool operator==(const PendingDraw&) const = default;
};

// Checks tickets against the stored draws they cover, draw by draw in date order, and hands each
// result to the caller as it is made: nothing is kept but the totals, however many draws there are.
class TicketCheck
{
public:
    explicit TicketCheck(QList<Ticket> tickets);

    // Checks the stored draws from..to (either may be invalid: no bound) that a ticket covers; for each
    // draw the tickets in their order and their tips in theirs. False when the draws cannot be read.
    bool run(const DrawStore& store, QDate from, QDate to,
             const std::function<void(const TicketResult&)>& each);
    // Checks one draw; what run does for each stored draw.
    void check(const CheckDraw& draw, const std::function<void(const TicketResult&)>& each);

    // The draws of the ticket that are not stored, oldest first: up to its last day, or for an open
    // ticket up to until. False when the draws cannot be read.
    static bool pending(const Ticket& ticket, const DrawStore& store, QDate until, QList<PendingDraw>& out);

    const QList<Ticket>& tickets() const { return m_tickets; }
    // The sums of everything checked so far.
    const CheckTotals& totals() const { return m_totals; }
    // The draws that were on a ticket.
    int drawsChecked() const { return m_draws; }

private:
    QList<Ticket> m_tickets;
    // Each ticket's first and last day as day numbers, so that most tickets are passed over with two
    // comparisons per draw.
    std::vector<std::pair<qint64, qint64>> m_spans;
    QDate m_first; // the earliest first draw of them all
    QDate m_last;  // the latest last day; invalid when one is open
    CheckTotals m_totals;
    int m_draws = 0;
};
