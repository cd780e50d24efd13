// SPDX-License-Identifier: MIT
// The tickets measured in-process over 10,000 stored draws: checking 100 tickets of ten rows each (one
// of them a system tip of ten numbers), and the year's summary over 10,000 bookings.
#include "MadeUp.h"
#include "data/DrawStore.h"
#include "play/Summary.h"
#include "play/TicketBooking.h"
#include "play/TicketCheck.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {
constexpr int Draws = 10000;
constexpr int Tickets = 100;
constexpr int Bookings = 10000;
constexpr int Rounds = 7;
using MadeUp::median;
using MadeUp::msSince;
using MadeUp::Steady;

// Wednesdays and Saturdays going back from the last Saturday of 2025, all quotes known; oldest first.
QList<Draw> madeUpDraws()
{
    QList<Draw> out = MadeUp::draws(Draws, QDate(2025, 12, 27), 3, [](Draw& d, int) {
        for (int c = 0; c < Draw::Classes; ++c)
            d.quotes[c] = 500 * (Draw::Classes - c) * (Draw::Classes - c); // in cents
    });
    std::reverse(out.begin(), out.end());
    return out;
}

NumberSet tipOf(std::initializer_list<int> numbers)
{
    return TipChecker::setOf(QList<int>(numbers));
}

// Each a year on both days, spread over the history: ten rows of six, the first ticket a system tip of
// ten numbers besides nine rows.
QList<Ticket> madeUpTickets(const QList<Draw>& draws)
{
    QList<Ticket> out;
    for (int t = 0; t < Tickets; ++t) {
        Ticket ticket;
        ticket.id = t + 1;
        ticket.superzahl = t % 10;
        ticket.days = Ticket::Days::Both;
        ticket.first = draws[t * (Draws - 110) / Tickets].date;
        ticket.weeks = Ticket::MaxWeeks;
        ticket.stakeCents = 120;
        for (int r = 0; r < 10; ++r) {
            const int b = 1 + (t + r * 3) % 40;
            ticket.tips << (t == 0 && r == 0 ? tipOf({1, 5, 9, 14, 22, 27, 33, 38, 41, 47})
                                             : tipOf({b, b + 1, b + 3, b + 5, b + 7, b + 9}));
        }
        out << ticket;
    }
    return out;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    QTemporaryDir folder;
    DrawStore store(folder.path());
    if (!store.open())
        return 1;
    const QList<Draw> draws = madeUpDraws();
    if (!store.transaction([&] {
            return std::all_of(draws.begin(), draws.end(), [&](const Draw& d) { return store.insert(d); });
        }))
        return 1;
    const QList<Ticket> tickets = madeUpTickets(draws);

    std::vector<double> checks;
    qint64 rows = 0;
    for (int round = 0; round < Rounds; ++round) {
        const Steady::time_point start = Steady::now();
        TicketCheck check(tickets);
        rows = 0;
        if (!check.run(store, {}, {}, [&](const TicketResult&) { ++rows; }))
            return 1;
        checks.push_back(msSince(start));
    }
    std::printf("tickets-checked-tips %lld\n", static_cast<long long>(rows));
    std::vector<double> reads;
    for (int round = 0; round < Rounds; ++round) {
        const Steady::time_point start = Steady::now();
        if (!store.forEach({}, {}, [](const Draw&) { return true; }))
            return 1;
        reads.push_back(msSince(start));
    }
    std::printf("draws-read-10000-ms %.1f\n", median(reads));
    std::printf("tickets-check-100-ms %.1f\n", median(checks));

    // 10,000 bookings over the years, two tickets of the same numbers per draw.
    QList<BookingRequest> requests;
    for (int i = 0; i < Bookings; ++i) {
        const Draw& d = draws[i / 2];
        BookingRequest r{.drawDate = d.date,
                         .tip = QStringLiteral("1 2 3 4 5 6"),
                         .superzahl = 4,
                         .costCents = 120,
                         .winCents = i % 7 == 0 ? 1100 : 0,
                         .overflow = false,
                         .ticketId = 1 + i % 2,
                         .tipPosition = 1,
                         .classes = {}};
        r.classes[7] = i % 7 == 0 ? 1 : 0;
        requests << r;
    }
    BankrollRecord totals;
    BookingStore bookings(store);
    if (bookings.bookAll(requests, QDateTime::currentDateTimeUtc(), totals) != Bookings)
        return 1;
    std::vector<double> summaries;
    for (int round = 0; round < Rounds; ++round) {
        const Steady::time_point start = Steady::now();
        const Fetched<QList<BookingTotals>> years = Summary::years(store);
        const Fetched<QList<BookingTotals>> perTicket = Summary::tickets(store);
        if (!years.ok() || !perTicket.ok())
            return 1;
        summaries.push_back(msSince(start));
    }
    std::printf("summary-10000-bookings-ms %.1f\n", median(summaries));
    return 0;
}
