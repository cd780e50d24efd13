// SPDX-License-Identifier: MIT
// Checking tips against stored draws: ten thousand draws, the ten Favorites rows and a 26-number
// system tip, read from the draw database and checked, medians of many rounds.
#include "MadeUp.h"
#include "data/AppData.h"
#include "data/DrawStore.h"
#include "play/CheckSetup.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {
using MadeUp::median;
using MadeUp::msSince;
using MadeUp::Steady;
} // namespace

// Fills a draw store in a temporary folder, then times 31 rounds of reading every draw back and
// checking the tips against them. Each round keeps the check time and the sum of read and check,
// so the second median is of whole rounds and not a sum of two medians. The figures go to stdout,
// while the checksum goes to stderr, apart from them.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int Draws = 10000;
    QTemporaryDir folder;
    DrawStore store(folder.path());
    if (!store.open()) {
        std::fprintf(stderr, "%s\n", qPrintable(store.lastError()));
        return 1;
    }
    // The fixed seed makes repeated runs of the same build check the same numbers.
    std::mt19937 random(49);
    store.transaction([&] {
        for (int i = 0; i < Draws; ++i) {
            std::vector<int> pool(49);
            std::iota(pool.begin(), pool.end(), 1);
            std::shuffle(pool.begin(), pool.end(), random);
            Draw d;
            // Offsets run 0, 4, 6, 10, so gaps of four and two days alternate and no date occurs
            // twice.
            d.date = QDate(1955, 10, 9).addDays(3 * i + (i % 2));
            std::copy(pool.begin(), pool.begin() + 6, d.numbers.begin());
            d.superzahl = static_cast<int>(random() % 10);
            d.quotes = {800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
            if (!store.insert(d))
                return false;
        }
        return true;
    });

    RowTable favorites;
    // Row r holds r, r+7 and so on up to r+35; row 10 ends at 45, still within 49.
    for (int r = 1; r <= RowTable::Rows; ++r)
        favorites[r] = QStringLiteral("%1;%2;%3;%4;%5;%6;")
                           .arg(r)
                           .arg(r + 7)
                           .arg(r + 14)
                           .arg(r + 21)
                           .arg(r + 28)
                           .arg(r + 35);
    QList<CheckTip> tips = CheckSetup::favoriteTips(favorites);
    QList<int> system;
    for (int n = 1; n <= 26; ++n)
        system << n;
    // 26 numbers stand for 230230 rows of six, which makes this by far the largest tip.
    tips << CheckTip{.label = QStringLiteral("tip 1"), .numbers = TipChecker::setOf(system)};

    const int rounds = 31;
    std::vector<double> checking;
    std::vector<double> withReading;
    // Summing something from each result keeps the checks from being dropped as unused work.
    qint64 checksum = 0;
    for (int i = 0; i < rounds; ++i) {
        auto start = Steady::now();
        const QList<Draw> draws = store.draws().take();
        const double read = msSince(start);
        start = Steady::now();
        const DrawCheck result = CheckSetup::check(draws, tips, 4, 120);
        const double check = msSince(start);
        checksum += result.totals().winCents() + result.entries().size();
        checking.push_back(check);
        withReading.push_back(read + check);
    }
    std::printf("check-draws %d\n", Draws);
    std::printf("check-tips %d\n", static_cast<int>(tips.size()));
    std::printf("check-ms %.3f\n", median(checking));
    std::printf("check-with-reading-ms %.3f\n", median(withReading));
    std::fprintf(stderr, "checksum %lld\n", static_cast<long long>(checksum));
    return 0;
}
