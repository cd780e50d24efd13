// SPDX-License-Identifier: MIT
// The lines of one ticket's results: each tip in each draw, or a draw not stored yet.
#pragma once

#include "engine/CheckTotals.h"
#include "play/Ticket.h"

#include <QDate>
#include <QHash>
#include <QList>

#include <optional>
#include <vector>

class DrawStore;

// One line of a ticket's results: a tip of the ticket in a stored draw, or a draw of it that is not
// stored yet (still to come, or missing when later draws are).
struct TicketResultRow
{
    QDate date;
    qint64 ticket = 0;
    int tip = -1; // 0 for the first tip; -1 on a draw that is not stored
    NumberSet numbers = 0;
    TipCheck check;
    TipMoney money;
    bool missing = false; // past, or a later draw is stored: not to come
};

// The results of one ticket, newest draw first, each draw's tips in their order. Loading checks the
// ticket once for its totals and keeps only which of its draw dates are stored; the rows are checked
// again a page at a time as they are asked for, and only a few pages are kept, so a ticket of any
// length shows at once and in little memory.
class TicketResults
{
public:
    static constexpr int PageRows = 128;
    static constexpr int KeptPages = 8;
    // How far ahead an open ticket's draws are shown as still to come.
    static constexpr int OpenTicketLookAheadDays = 6;

    // The ticket's draws up to its last day, or for an open one up to a few days after today (and any
    // later stored draw). False when the draws cannot be read (the store's lastError says why); what
    // was loaded stays then. The store must outlive the use of what is loaded.
    bool load(const DrawStore& store, const Ticket& ticket, QDate today);
    void clear();

    bool isLoaded() const { return m_store != nullptr; }
    const Ticket& ticket() const { return m_ticket; }
    int rowCount() const { return m_rows; }
    // What the ticket's stored draws staked and won, booked or not.
    const CheckTotals& totals() const { return m_totals; }
    // Nullopt when the row's page cannot be read; such a page is not read again until the next load.
    std::optional<TicketResultRow> row(int index) const;
    // Why the last page that could not be read was not; empty while all could.
    const QString& pageError() const { return m_pageError; }

private:
    struct Day
    {
        qint64 julianDay = 0;
        int firstRow = 0;
        bool stored = false;
        bool missing = false;
    };
    const QList<TicketResultRow>* pageOf(int index) const;
    bool read(int page, QList<TicketResultRow>& out) const;

    const DrawStore* m_store = nullptr;
    Ticket m_ticket;
    std::vector<Day> m_days; // newest first
    int m_rows = 0;
    CheckTotals m_totals;
    mutable QHash<int, QList<TicketResultRow>> m_pages;
    mutable QList<int> m_pageOrder; // oldest read first
    mutable QList<int> m_unread;
    mutable QString m_pageError;
};
