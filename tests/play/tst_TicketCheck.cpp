// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "play/TicketCheck.h"

#include <QTemporaryDir>
#include "support/TipMaker.h"

#include <QtTest>

namespace {
// In cents.
constexpr std::array<qint64, PrizeClasses::Count> Quotes{100000000, 10000000, 1000000, 300000, 20000,
                                                         5000,      2000,     1000,    500};

// Builds a draw with the fixed Quotes above. unquoted lists class numbers counted from 1, while
// quotes is indexed from 0, hence the c + 1: {8, 9} leaves indices 7 and 8 without a value, as for
// a draw whose quotes are not yet known.
Draw drawOf(QDate date, std::array<int, 6> numbers, int superzahl, const QList<int>& unquoted = {})
{
    Draw d;
    d.date = date;
    d.numbers = numbers;
    d.superzahl = superzahl;
    for (int c = 0; c < PrizeClasses::Count; ++c)
        if (!unquoted.contains(c + 1))
            d.quotes[static_cast<std::size_t>(c)] = Quotes[static_cast<std::size_t>(c)];
    return d;
}

// Passed as unquoted, this gives a draw with no quotes at all, so that its wins are counted but
// carry no money.
const QList<int> AllClasses{1, 2, 3, 4, 5, 6, 7, 8, 9};

// Saturdays and Wednesdays around a year's end; the Wednesday 31 December is missing, and one draw lies
// on a Monday, a day no ticket plays.
QList<Draw> storedDraws()
{
    // The data functions below spell out dates, Superzahlen and gaps that follow from this list,
    // so a draw added, moved or dropped here changes their expected results. The newest draw, 14
    // January, also decides which open dates count as missing and which as to come.
    return {
        drawOf(QDate(2025, 12, 20), {1, 2, 3, 4, 5, 6}, 1),
        drawOf(QDate(2025, 12, 27), {3, 7, 19, 22, 31, 40}, 4),
        drawOf(QDate(2026, 1, 3), {1, 3, 7, 19, 22, 31}, 4, {1}),
        drawOf(QDate(2026, 1, 7), {2, 10, 20, 30, 41, 49}, 0, AllClasses),
        drawOf(QDate(2026, 1, 10), {4, 5, 6, 7, 8, 9}, 9),
        drawOf(QDate(2026, 1, 12), {1, 2, 3, 4, 5, 6}, 0),
        drawOf(QDate(2026, 1, 14), {10, 11, 12, 13, 14, 15}, 4, {8, 9}),
    };
}

// An opened store in a temporary directory, filled with the draws above. folder must stay declared
// before draws: draws takes its path on construction, and members are destroyed in reverse order,
// so the store goes before its directory is removed.
struct Store
{
    Store()
    {
        QVERIFY(draws.open());
        for (const Draw& d : storedDraws())
            QVERIFY2(draws.insert(d), qPrintable(draws.lastError()));
    }
    QTemporaryDir folder;
    DrawStore draws{folder.path()};
};

// Makes a ticket with id 1; a test with two tickets has to renumber one itself. weeks 0 means an
// open ticket, and the default, invalid ended date means it has not been ended. stakeCents is the
// price of one row, not of a tip.
Ticket ticketOf(const QStringList& tips, int superzahl, const QString& days, QDate first, int weeks,
                qint64 stakeCents = 120, QDate ended = {})
{
    // Designated initialisers have to follow the order in which Ticket declares its members.
    Ticket t{.id = 1,
             .tips = {},
             .superzahl = superzahl,
             .days = Tickets::daysFrom(days).value(),
             .first = first,
             .weeks = weeks,
             .ended = ended,
             .stakeCents = stakeCents};
    // Tips keep the order of the texts, since results refer to a tip by its index.
    for (const QString& tip : tips)
        t.tips << tipOf(tip);
    return t;
}

// What every row of six of a tip did, each row written out and priced on its own.
struct Expanded
{
    // Counts winning and losing rows alike, as each one costs the stake.
    qint64 rows = 0;
    ClassCounts classes{};
    qint64 winCents = 0;
    // Set for a class that has at least one winning row but no quote; winCents then leaves those
    // rows out.
    std::array<bool, PrizeClasses::Count> unpriced{};
};

// The slow reference that TicketCheck is compared with: it walks through all choices of six from
// the tip, 7 rows for seven numbers, 210 for ten, 230230 for twenty-six. The tip needs at least
// six numbers, because the first row reads positions 0 to 5.
Expanded expand(NumberSet tip, const Draw& draw, int ticketSuperzahl)
{
    const QList<int> numbers = TipChecker::numbersOf(tip);
    // Bit n of the set stands for the number n itself, which is why the loop below shifts by the
    // number without subtracting one.
    const NumberSet drawn = TipChecker::setOf(QList<int>(draw.numbers.begin(), draw.numbers.end()));
    Expanded e;
    // Positions in numbers, not the numbers themselves, kept in ascending order so that no choice
    // of six comes up twice.
    QList<qsizetype> pick{0, 1, 2, 3, 4, 5};
    const qsizetype n = numbers.size();
    while (true) {
        ++e.rows;
        int hits = 0;
        for (const qsizetype i : pick)
            hits += (drawn >> numbers[i]) & 1 ? 1 : 0;
        // Classes count from 1 and 0 means no prize, so the index into the arrays is one less.
        const int prizeClass = PrizeClasses::classFor(hits, draw.superzahl == ticketSuperzahl);
        if (prizeClass != 0) {
            const auto c = static_cast<std::size_t>(prizeClass - 1);
            ++e.classes[c];
            if (draw.quotes[c])
                e.winCents += *draw.quotes[c];
            else
                e.unpriced[c] = true;
        }
        // The next row in lexical order of positions.
        qsizetype k = 5;
        // Position k can rise to n - 6 + k at most; this finds the rightmost one with room left.
        // With n = 7 and 0 1 2 3 4 6, the last is at its limit of 6 and k stops at 4, giving 0 1 2
        // 3 5 6 next.
        while (k >= 0 && pick[k] == n - 6 + k)
            --k;
        // All six stand at their limits, so the last row has been counted.
        if (k < 0)
            break;
        ++pick[k];
        // Positions after the raised one restart at their smallest values; otherwise rows would be
        // skipped.
        for (qsizetype j = k + 1; j < 6; ++j)
            pick[j] = pick[j - 1] + 1;
    }
    return e;
}

// Searches the list in memory rather than the database, so the expected values do not depend on
// what the store reads back.
std::optional<Draw> storedDraw(QDate date)
{
    for (const Draw& d : storedDraws())
        if (d.date == date)
            return d;
    return std::nullopt;
}

// A run reports each tip of a draw, winning or not, before it goes on to the next draw. Two dates
// and two tips therefore give the first date twice, then the second twice.
QStringList dateTexts(const QStringList& dates, int tips)
{
    QStringList out;
    for (const QString& d : dates)
        for (int t = 0; t < tips; ++t)
            out << d;
    return out;
}
} // namespace

namespace QTest {
// Lets a failed QCOMPARE print the counts of both sides. QtTest frees the text with delete[], so
// it must come from qstrdup, and the specialisation has to stand before the first comparison that
// uses it.
template <> char* toString(const ClassCounts& counts)
{
    QStringList parts;
    for (qint64 c : counts)
        parts << QString::number(c);
    return qstrdup(parts.join(QLatin1Char(' ')).toLatin1().constData());
}
} // namespace QTest

// QtTest runs a slot once for each row of the slot of the same name ending in _data. Each run
// builds its own store, so no test sees another's changes.
class TestTicketCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsAgainstExpansion_data();
    void resultsAgainstExpansion();
    void ticketsInDateOrder_data();
    void ticketsInDateOrder();
    void pendingDraws_data();
    void pendingDraws();
    void noTicketsNothingRead();
    void closedStoreIsAFailure();
};

void TestTicketCheck::resultsAgainstExpansion_data()
{
    QTest::addColumn<Ticket>("ticket");
    QTest::addColumn<QStringList>("dates"); // the stored draws it covers
    // Two weeks from 27 December also cover Wednesday the 31st, which has no stored draw and so
    // gives no result. On 3 January the system of seven holds all six numbers and the Superzahl,
    // in the class without a quote.
    QTest::newRow("a row and a system of seven, both days across the year's end")
        << ticketOf({"3 7 19 22 31 40", "1 3 7 19 22 31 40"}, 4, "both", QDate(2025, 12, 27), 2)
        << QStringList{"2025-12-27", "2026-01-03", "2026-01-07"};
    QTest::newRow("a system of ten on Saturdays")
        << ticketOf({"1 3 4 5 6 7 8 9 19 22"}, 9, "sat", QDate(2025, 12, 20), 4, 100)
        << QStringList{"2025-12-20", "2025-12-27", "2026-01-03", "2026-01-10"};
    // All six numbers of 7 January are in the tip, yet that draw has no quotes: classes are
    // counted, the win stays 0 and the classes hit are marked unpriced.
    QTest::newRow("a system of thirteen on Wednesdays, open")
        << ticketOf({"1 2 3 10 11 12 13 14 15 20 30 41 49"}, 0, "wed", QDate(2025, 12, 31), 0)
        << QStringList{"2026-01-07", "2026-01-14"};
    // The day a ticket is ended still counts: 10 January is checked, 14 January is not.
    QTest::newRow("a system of twenty-two, open and ended")
        << ticketOf({"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22"}, 4, "both",
                    QDate(2026, 1, 3), 0, 50, QDate(2026, 1, 10))
        << QStringList{"2026-01-03", "2026-01-07", "2026-01-10"};
    QTest::newRow("a system of twenty-six and a row, one week")
        << ticketOf({"1 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27", "4 5 6 7 8 10"},
                    9, "sat", QDate(2026, 1, 10), 1)
        << QStringList{"2026-01-10"};
    QTest::newRow("a row of four weeks that starts after the last draw")
        << ticketOf({"4 5 6 7 8 9"}, 9, "sat", QDate(2026, 1, 17), 4) << QStringList{};
}

void TestTicketCheck::resultsAgainstExpansion()
{
    QFETCH(Ticket, ticket);
    QFETCH(QStringList, dates);
    // An empty reason means the ticket is valid, which catches a mistake in the row's data before
    // the results are compared.
    QCOMPARE(Tickets::whyNot(ticket), QString());
    Store store;
    TicketCheck check({ticket});
    QStringList seen;
    CheckTotals expectedTotals;
    // Invalid dates leave the period open at both ends.
    const bool read = check.run(store.draws, {}, {}, [&](const TicketResult& r) {
        seen << r.draw.date.toString(Qt::ISODate);
        QCOMPARE(r.ticketIndex, 0);
        const Draw draw = storedDraw(r.draw.date).value();
        const NumberSet tip = ticket.tips[r.tip];
        const Expanded e = expand(tip, draw, ticket.superzahl);
        QCOMPARE(r.check.rows, e.rows);
        QCOMPARE(r.check.classes, e.classes);
        // Hits belong to the whole tip, not to one of its rows.
        QCOMPARE(r.check.hits, TipChecker::count(tip & r.draw.numbers));
        QCOMPARE(r.check.superzahl, draw.superzahl == ticket.superzahl);
        QCOMPARE(r.money.costCents, e.rows * ticket.stakeCents);
        QCOMPARE(r.money.winCents, e.winCents);
        QCOMPARE(r.money.unpriced, e.unpriced);
        TipCheck alone;
        alone.classes = e.classes;
        TipMoney money{
            .costCents = e.rows * ticket.stakeCents, .winCents = e.winCents, .unpriced = e.unpriced};
        expectedTotals.add(alone, money);
    });
    QVERIFY(read);
    QCOMPARE(seen, dateTexts(dates, int(ticket.tips.size())));
    // Counts draws, not results: three dates with two tips give six calls but three draws.
    QCOMPARE(check.drawsChecked(), dates.size());
    QCOMPARE(check.totals().classes(), expectedTotals.classes());
    // For the first row, 1 + 7 rows at 120 cents make 960 a draw and 2880 over three draws.
    QCOMPARE(check.totals().costCents(), expectedTotals.costCents());
    QCOMPARE(check.totals().winCents(), expectedTotals.winCents());
    QCOMPARE(check.totals().unpriced(), expectedTotals.unpriced());
}

void TestTicketCheck::ticketsInDateOrder_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    // The open ticket listed first, and the Saturdays' ticket two weeks long instead of three.
    QTest::addColumn<bool>("openFirst");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("every stored draw")
        << QDate() << QDate() << false
        << QStringList{"2025-12-27 ticket 1 tip 1", "2026-01-03 ticket 1 tip 1", "2026-01-03 ticket 2 tip 1",
                       "2026-01-03 ticket 2 tip 2", "2026-01-07 ticket 2 tip 1", "2026-01-07 ticket 2 tip 2",
                       "2026-01-10 ticket 1 tip 1", "2026-01-10 ticket 2 tip 1", "2026-01-10 ticket 2 tip 2",
                       "2026-01-14 ticket 2 tip 1", "2026-01-14 ticket 2 tip 2"};
    // Both ends belong to the period, so 10 January is still reported.
    QTest::newRow("a period") << QDate(2026, 1, 5) << QDate(2026, 1, 10) << false
                              << QStringList{"2026-01-07 ticket 2 tip 1", "2026-01-07 ticket 2 tip 2",
                                             "2026-01-10 ticket 1 tip 1", "2026-01-10 ticket 2 tip 1",
                                             "2026-01-10 ticket 2 tip 2"};
    QTest::newRow("one day no ticket plays")
        << QDate(2026, 1, 12) << QDate(2026, 1, 12) << false << QStringList{};
    QTest::newRow("a period before every ticket")
        << QDate(2025, 1, 1) << QDate(2025, 12, 26) << false << QStringList{};
    // The open ticket still plays after the other has ended, wherever it stands in the list.
    QTest::newRow("an open ticket listed before one that ends before the newest draws")
        << QDate() << QDate() << true
        << QStringList{"2025-12-27 ticket 1 tip 1", "2026-01-03 ticket 2 tip 1", "2026-01-03 ticket 2 tip 2",
                       "2026-01-03 ticket 1 tip 1", "2026-01-07 ticket 2 tip 1", "2026-01-07 ticket 2 tip 2",
                       "2026-01-10 ticket 2 tip 1", "2026-01-10 ticket 2 tip 2", "2026-01-14 ticket 2 tip 1",
                       "2026-01-14 ticket 2 tip 2"};
}

void TestTicketCheck::ticketsInDateOrder()
{
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(bool, openFirst);
    QFETCH(QStringList, lines);
    Store store;
    Ticket saturdays = ticketOf({"3 7 19 22 31 40"}, 4, "sat", QDate(2025, 12, 27), openFirst ? 2 : 3);
    Ticket both = ticketOf({"1 2 3 4 5 6", "1 2 3 4 5 6 7 8"}, 1, "both", QDate(2026, 1, 3), 0);
    both.id = 2;
    TicketCheck check(openFirst ? QList<Ticket>{both, saturdays} : QList<Ticket>{saturdays, both});
    QStringList seen;
    QVERIFY(check.run(store.draws, from, to, [&](const TicketResult& r) {
        seen << QStringLiteral("%1 ticket %2 tip %3")
                    .arg(r.draw.date.toString(Qt::ISODate))
                    .arg(r.ticket.id)
                    .arg(r.tip + 1);
        // Compares addresses: the result has to refer to the checker's own ticket, and an equal
        // copy would fail.
        QCOMPARE(&r.ticket, &check.tickets()[r.ticketIndex]);
    }));
    QCOMPARE(seen, lines);
}

void TestTicketCheck::pendingDraws_data()
{
    QTest::addColumn<Ticket>("ticket");
    QTest::addColumn<QDate>("until");
    QTest::addColumn<QStringList>("pending"); // "date missing" or "date to come"
    // 31 December lies before the newest stored draw and is therefore missing; later dates without
    // a draw, such as 17 January below, are to come.
    QTest::newRow("both days across the year's end, one missing")
        << ticketOf({"1 2 3 4 5 6"}, 1, "both", QDate(2025, 12, 27), 2) << QDate()
        << QStringList{"2025-12-31 missing"};
    QTest::newRow("Saturdays beyond the newest draw")
        << ticketOf({"1 2 3 4 5 6"}, 1, "sat", QDate(2026, 1, 10), 3) << QDate()
        << QStringList{"2026-01-17 to come", "2026-01-24 to come"};
    QTest::newRow("Wednesdays, missing and to come")
        << ticketOf({"1 2 3 4 5 6"}, 1, "wed", QDate(2025, 12, 24), 5) << QDate()
        << QStringList{"2025-12-24 missing", "2025-12-31 missing", "2026-01-21 to come"};
    // An open ticket has no last draw of its own, so until sets the end, itself included.
    QTest::newRow("open, up to a day")
        << ticketOf({"1 2 3 4 5 6"}, 1, "wed", QDate(2026, 1, 7), 0) << QDate(2026, 1, 28)
        << QStringList{"2026-01-21 to come", "2026-01-28 to come"};
    QTest::newRow("every draw stored")
        << ticketOf({"1 2 3 4 5 6"}, 1, "sat", QDate(2026, 1, 3), 2) << QDate() << QStringList{};
}

void TestTicketCheck::pendingDraws()
{
    QFETCH(Ticket, ticket);
    QFETCH(QDate, until);
    QFETCH(QStringList, pending);
    Store store;
    // The entry put in beforehand must be gone afterwards: pending replaces the list and does not
    // append to it.
    QList<PendingDraw> out{{QDate(2000, 1, 1), true}};
    QVERIFY(TicketCheck::pending(ticket, store.draws, until, out));
    QStringList seen;
    for (const PendingDraw& p : out)
        seen << p.date.toString(Qt::ISODate) +
                    (p.missing ? QStringLiteral(" missing") : QStringLiteral(" to come"));
    QCOMPARE(seen, pending);

    QTemporaryDir folder;
    // Constructed but not opened, so the same question must now fail instead of reporting nothing
    // pending.
    DrawStore closed(folder.path());
    QVERIFY(!TicketCheck::pending(ticket, closed, until, out));
}

// The store is closed, and a run that touched it would fail as in the next test; success shows
// that an empty ticket list ends the run before any reading.
void TestTicketCheck::noTicketsNothingRead()
{
    QTemporaryDir folder;
    DrawStore closed(folder.path());
    TicketCheck check({});
    int calls = 0;
    QVERIFY(check.run(closed, {}, {}, [&](const TicketResult&) { ++calls; }));
    QCOMPARE(calls, 0);
    QCOMPARE(check.totals().costCents(), qint64(0));
}

void TestTicketCheck::closedStoreIsAFailure()
{
    QTemporaryDir folder;
    DrawStore closed(folder.path());
    TicketCheck check({ticketOf({"1 2 3 4 5 6"}, 1, "sat", QDate(2026, 1, 3), 2)});
    QVERIFY(!check.run(closed, {}, {}, [](const TicketResult&) {}));
    // The exact wording is compared, so a new text in DrawStore has to be changed here too.
    QCOMPARE(closed.lastError(), QStringLiteral("The draw database is not open."));
}

// Runs with a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestTicketCheck)
#include "tst_TicketCheck.moc"
