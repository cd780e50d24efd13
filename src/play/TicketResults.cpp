// SPDX-License-Identifier: MIT
// Builds a ticket's result lines from its check.
#include "play/TicketResults.h"

#include "data/DrawStore.h"
#include "play/TicketCheck.h"

#include <algorithm>

// Lists a ticket's results by row number without holding all rows in memory. Loading checks the
// whole ticket once, but keeps just the totals and an index of its draw days, each with the number
// of its first row. Asking for a row finds its page, and a page not kept is rebuilt by checking
// again the draws it covers. Pages are filled in const methods through mutable members, and the
// store is held by pointer for these later reads, so load has to succeed before a row can be had.
bool TicketResults::load(const DrawStore& store, const Ticket& ticket, QDate today)
{
    const Fetched<QList<Draw>> newest = store.latest(1);
    if (!newest.ok())
        return false;
    const QDate latest = newest->isEmpty() ? QDate() : newest->front().date;
    std::vector<qint64> stored; // oldest first
    TicketCheck check({ticket});
    // The callback comes for each tip of a draw; taking the first tip alone records each stored
    // draw once.
    if (!check.run(store, {}, {}, [&](const TicketResult& r) {
            if (r.tip == 0)
                stored.push_back(r.draw.date.toJulianDay());
        }))
        return false;
    // An open ticket shows the coming draws of the next days, and every draw stored after them.
    QDate until;
    // For a ticket with a last day, until stays invalid. For an open one with today on the 1st it
    // is the 7th, or the 9th if a draw of the 9th is stored.
    if (!ticket.lastDay().isValid()) {
        until = today.addDays(OpenTicketLookAheadDays);
        if (latest.isValid() && latest > until)
            until = latest;
    }
    const QList<QDate> dates = ticket.drawDates(until);
    std::vector<Day> days;
    days.reserve(std::size_t(dates.size()));
    int rows = 0;
    // Dates and stored days both run oldest first, so walking both from the back pairs them in one
    // pass, newest first.
    auto next = stored.crbegin();
    for (auto d = dates.crbegin(); d != dates.crend(); ++d) {
        const qint64 day = d->toJulianDay();
        while (next != stored.crend() && *next > day)
            ++next;
        // A draw not stored is missing once a later one is stored or its date has come, today
        // included.
        const bool isStored = next != stored.crend() && *next == day;
        days.push_back(Day{.julianDay = day,
                           .firstRow = rows,
                           .stored = isStored,
                           .missing = !isStored && ((latest.isValid() && *d < latest) || *d <= today)});
        // With 12 tips, an unstored draw followed by two stored ones gets the first rows 0, 1 and
        // 13.
        rows += isStored ? int(ticket.tips.size()) : 1;
    }
    // Members change from here on, after the reads that can fail, so a failed load leaves the
    // earlier results whole. Clearing also drops the pages kept for the earlier ticket.
    clear();
    m_store = &store;
    m_ticket = ticket;
    m_days = std::move(days);
    m_rows = rows;
    m_totals = check.totals();
    return true;
}

void TicketResults::clear()
{
    m_store = nullptr;
    m_ticket = {};
    m_days.clear();
    m_rows = 0;
    m_totals = {};
    m_pages.clear();
    m_pageOrder.clear();
    m_unread.clear();
    m_pageError.clear();
}

bool TicketResults::read(int page, QList<TicketResultRow>& out) const
{
    const int begin = page * PageRows;
    const int end = std::min(m_rows, begin + PageRows);
    // The day of the page's first row, and the days down to its last.
    auto first = std::upper_bound(m_days.cbegin(), m_days.cend(), begin,
                                  [](int row, const Day& d) { return row < d.firstRow; });
    // The search found the first day that starts after begin; the one before it holds the row.
    // With 12 tips and all draws stored, begin 128 finds the day at 132 and steps back to the one
    // at 120.
    --first;
    auto last = std::lower_bound(first, m_days.cend(), end, [](const Day& d, int row) { return d.firstRow < row; });
    QList<TicketResultRow> checked; // oldest first, each draw's tips in order
    // A page of unstored draws alone needs no check.
    if (std::any_of(first, last, [](const Day& d) { return d.stored; })) {
        TicketCheck check({m_ticket});
        // Days run newest first, so the range starts at the last one and ends at the first.
        const bool read = check.run(*m_store, QDate::fromJulianDay((last - 1)->julianDay),
                                    QDate::fromJulianDay(first->julianDay), [&](const TicketResult& r) {
                                        checked << TicketResultRow{.date = r.draw.date,
                                                                   .ticket = r.ticket.id,
                                                                   .tip = r.tip,
                                                                   .numbers = r.ticket.tips[r.tip],
                                                                   .check = r.check,
                                                                   .money = r.money,
                                                                   .missing = false};
                                    });
        if (!read)
            return false;
    }
    const int tips = int(m_ticket.tips.size());
    // Rows are used up from the back, as the days run the other way. Tips then come as 2, 1, 0,
    // and prepending puts them back in order.
    qsizetype next = checked.size();
    for (auto d = first; d != last; ++d) {
        const QDate date = QDate::fromJulianDay(d->julianDay);
        QList<TicketResultRow> lines;
        if (d->stored) {
            // The draw's tips, at the end of what is left: the newest draw checked last.
            while (next > 0 && checked[next - 1].date == date && lines.size() < tips)
                lines.prepend(checked[--next]);
        } else {
            lines << TicketResultRow{.date = date,
                                     .ticket = m_ticket.id,
                                     .tip = -1,
                                     .numbers = 0,
                                     .check = {},
                                     .money = {},
                                     .missing = d->missing};
        }
        // A draw can straddle two pages. If it starts at row 120, its first 8 lines belong to page
        // 0 and are dropped when page 1 is read.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (const int row = d->firstRow + int(i); row >= begin && row < end)
                out << lines[i];
    }
    return true;
}

// The pointer leads into m_pages, so a later call that reads or drops a page can invalidate it;
// row copies its line at once.
const QList<TicketResultRow>* TicketResults::pageOf(int index) const
{
    if (!m_store || index < 0 || index >= m_rows)
        return nullptr;
    const int page = index / PageRows;
    if (const auto kept = m_pages.constFind(page); kept != m_pages.cend())
        return &*kept;
    // Without this, a failing read would be repeated for each row of the page.
    if (m_unread.contains(page))
        return nullptr;
    QList<TicketResultRow> rows;
    if (!read(page, rows)) {
        m_unread << page;
        m_pageError = m_store->lastError();
        return nullptr;
    }
    // Drops the page read longest ago, however recently it was used: the ninth page read pushes
    // out the first. m_pageOrder and m_pages must list the same pages.
    if (m_pageOrder.size() >= KeptPages)
        m_pages.remove(m_pageOrder.takeFirst());
    m_pageOrder << page;
    return &*m_pages.insert(page, std::move(rows));
}

std::optional<TicketResultRow> TicketResults::row(int index) const
{
    const QList<TicketResultRow>* page = pageOf(index);
    // A negative index gives a negative remainder, but pageOf has then returned null and it is not
    // used.
    const int at = index % PageRows;
    if (!page || at >= page->size())
        return std::nullopt;
    return (*page)[at];
}
