// SPDX-License-Identifier: MIT
// What My Tickets costs when the Draws window opens: the ticket list with its Unbooked counts and
// booked totals, over a made-up history. "bench_ticketlist DRAWS TICKETS" prints the median of seven
// lists in ms and the memory they took beyond the store's (peak RSS in kB). With DRAWS 5000 the tickets
// are open since 1965 on both days, four tips each, all booked; otherwise a year on both days each,
// spread over the history, four tips and a system of ten, booked.
#include "MadeUp.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "play/TicketOverview.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {
long peakKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int number(const char* text)
{
    return QString::fromLatin1(text).toInt();
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication core(argc, argv);
    if (argc < 3)
        return 2;
    const int draws = number(argv[1]);
    const int tickets = number(argv[2]);
    QTemporaryDir folder;
    DrawStore store(folder.path());
    if (!store.open())
        return 1;
    // Wednesdays and Saturdays up to the end of 2025.
    const QList<Draw> history = MadeUp::draws(draws, QDate(2025, 12, 27), 3, [](Draw& d, int) {
        for (int c = 0; c < Draw::Classes; ++c)
            d.quotes[c] = 500 * (Draw::Classes - c) * (Draw::Classes - c);
    });
    if (!store.transaction([&] {
            for (const Draw& d : history)
                if (!store.insert(d))
                    return false;
            return true;
        }))
        return 1;
    const bool open = draws <= 10000;
    TicketStore ticketStore(store);
    for (int t = 0; t < tickets; ++t) {
        StoredTicket s{.id = 0,
                       .tips = {"1 5 9 14 22 27", "3 8 15 21 33 40", "2 11 19 28 37 45", "6 12 24 31 42 49"},
                       .superzahl = t % 10,
                       .days = "both",
                       .first = open ? QDate(1965, 1, 2) : history[(t * (draws - 110)) / tickets + 105].date,
                       .weeks = open ? 0 : 52,
                       .ended = {},
                       .stakeCents = 120};
        if (!open)
            s.tips << "1 5 9 14 22 27 33 38 41 47";
        if (ticketStore.add(s) == 0)
            return 1;
    }
    // Every ticket draw and tip booked, written straight into the table.
    QSqlQuery q(QSqlDatabase::database(store.connectionName()));
    if (!q.exec(QStringLiteral(
            "INSERT INTO bookings (draw_date, tip, superzahl, cost_cents, win_cents, large_before, raised_large, "
            "booked_at, ticket_id, tip_position) SELECT d.date, tt.numbers, t.superzahl, 120, 0, 0, 0, "
            "'2026-01-01T00:00:00', t.id, tt.position FROM tickets t JOIN ticket_tips tt ON tt.ticket_id = t.id "
            "JOIN draws d ON d.date >= t.first_date AND (t.weeks = 0 OR d.date <= date(t.first_date, '+' || "
            "(t.weeks * 7 - 1) || ' days'))")))
        return 1;
    q.exec(QStringLiteral("SELECT count(*) FROM bookings"));
    q.next();
    const qint64 bookings = q.value(0).toLongLong();
    q.finish();

    if (argc > 3)
        QFile::copy(store.path(), QString::fromLocal8Bit(argv[3]));
    const long before = peakKb();
    std::vector<double> times;
    qsizetype rows = 0;
    for (int round = 0; round < 7; ++round) {
        const MadeUp::Steady::time_point start = MadeUp::Steady::now();
        const TicketOverviewList list = TicketOverview::list(store);
        if (!list.bookingsError.isEmpty() || !list.ticketsError.isEmpty())
            return 1;
        rows = list.rows.size();
        times.push_back(MadeUp::msSince(start));
    }
    std::printf("ticket-list draws=%d tickets=%lld bookings=%lld ms=%.1f extra-peak-kb=%ld\n", draws,
                static_cast<long long>(rows), static_cast<long long>(bookings), MadeUp::median(times),
                peakKb() - before);
    return 0;
}
