// SPDX-License-Identifier: MIT
// The data file and the draw engine measured in-process, each against its limit.
//   bench_core                    the measurements, one "name value" line each
//   bench_core --write-normal DIR  writes a normal data file (ten rows in each grid) into DIR
#include "context/AppState.h"
#include "data/AppData.h"
#include "data/cTipporaLite.h"
#include "diagnostics/ErrorReporter.h"
#include "engine/cLotto.h"
#include "platform/core/Clock.h"
#include "platform/core/Keypad.h"
#include "platform/core/MemoryGrid.h"
#include "platform/core/RandomSource.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {
using Steady = std::chrono::steady_clock;
volatile float drawnSum = 0; // keeps the limit's draws from being optimised away
double seconds(Steady::time_point since)
{
    return std::chrono::duration<double>(Steady::now() - since).count();
}

// Counts the values the engine takes, so the limit can draw as many.
class CountingRandom : public RandomSource
{
public:
    void seed(std::uint64_t value) override { m_inner.seed(value); }
    float next() override
    {
        ++count;
        return m_inner.next();
    }
    long count = 0;

private:
    MersenneRandom m_inner;
};

struct EngineCase
{
    const char* name;
    qint16 code;
    qint16 numbers;
    bool programPause; // the program's own pause after every drawn number, else none
};

template <typename T> T median(std::vector<T> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// A normal file: ten filled rows in each grid and the amounts.
AppData normalData()
{
    AppData data;
    for (int r = 1; r <= 10; ++r) {
        data.CustomizeRows[r] = QStringLiteral("1;3;7;12;22;30;49;") + QString(42, QLatin1Char(';'));
        data.FavoriteRows[r] = QStringLiteral("3;12;40;;;;");
    }
    data.BankrollTotals = {Money::Amount(-74950), Money::Amount(125050), Money::Amount(200000),
                           Money::Amount(1000000000000000000), QStringLiteral("1/2/2025")};
    return data;
}

// Reads the data file in the folder `rounds` times; the median in ms.
double readMs(const AppState& state, const Clock& clock, ErrorReporter& reporter, int rounds)
{
    std::vector<double> times;
    for (int i = 0; i < rounds; ++i) {
        AppData back;
        const auto start = Steady::now();
        cTipporaLite(back, state, clock, reporter).ReadLottoFile();
        times.push_back(seconds(start) * 1000);
    }
    return median(times);
}
} // namespace

int main(int argc, char** argv)
{
    // The GUI application and its event dispatcher: the engine's pause handles the program's events.
    QApplication app(argc, argv);
    QTemporaryDir folder;
    AppState state;
    state.dataFolder = folder.path();
    state.ShortDateFormat = QStringLiteral("M/d/yyyy");
    SystemClock clock;
    SilentReporter& reporter = SilentReporter::instance();
    AppData data = normalData();
    if (argc > 2 && std::strcmp(argv[1], "--write-normal") == 0) {
        AppState at = state;
        at.dataFolder = QString::fromLocal8Bit(argv[2]);
        cTipporaLite(data, at, clock, reporter).WriteLottoFile();
        return 0;
    }
    // Medians: the write waits for two fsyncs, whose time the disk decides. Once more in memory
    // (tmpfs, where a flush costs nothing) for the program's own share.
    const auto normalFile = [&](const QString& where, const char* label) {
        AppState at = state;
        at.dataFolder = where;
        const int rounds = 301;
        std::vector<double> writing;
        std::vector<double> reading;
        for (int i = 0; i < rounds; ++i) {
            auto start = Steady::now();
            cTipporaLite(data, at, clock, reporter).WriteLottoFile();
            writing.push_back(seconds(start));
            start = Steady::now();
            AppData back;
            cTipporaLite(back, at, clock, reporter).ReadLottoFile();
            reading.push_back(seconds(start));
        }
        std::printf("datafile-%s-write-ms %.3f\n", label, median(writing) * 1000);
        std::printf("datafile-%s-read-ms %.3f\n", label, median(reading) * 1000);
    };
    normalFile(folder.path(), "normal");
    QTemporaryDir inMemory(QStringLiteral("/dev/shm/tippora-bench-XXXXXX"));
    if (inMemory.isValid())
        normalFile(inMemory.path(), "memory");
    Steady::time_point start;

    // 1, 10 and 100 MB of long rows (above the line limit, passed over unparsed) and of short rows
    // (a grid row each, every one parsed and stored). Medians of repeated reads of one file.
    const QByteArray shortRow = "1.1;3;7;12;22;30;49;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;\r\n";
    for (const char* kind : {"long", "short"}) {
        for (int megabytes : {1, 10, 100}) {
            QFile file(state.dataFolder + QStringLiteral("/Tippora.txt"));
            file.open(QIODevice::WriteOnly);
            if (std::strcmp(kind, "long") == 0) {
                QByteArray row = "1.";
                row += QByteArray(1 << 20, '7');
                row += "\r\n[Favorites]\r\n";
                for (int m = 0; m < megabytes; ++m)
                    file.write(row);
            } else {
                QByteArray block = "[StammNumbers]\r\n";
                while (block.size() + shortRow.size() <= (1 << 20))
                    block += shortRow;
                for (int m = 0; m < megabytes; ++m)
                    file.write(block);
            }
            file.close();
            const int rounds = megabytes == 100 ? 3 : megabytes == 10 ? 5 : 9;
            std::printf("datafile-read-%s-%dmb-ms-per-mb %.3f\n", kind, megabytes,
                        readMs(state, clock, reporter, rounds) / megabytes);
        }
    }

    // The engine against the bare draws of the same count.
    MemoryGrid grid;
    grid.setRowCells(1, {"2", "9", "17", "25", "31", "40", "48"});
    const EngineCase cases[] = {{"code1-6", 1, 6, false},
                                {"code1-26", 1, 26, false},
                                {"code7-7", 7, 7, false},
                                {"code7-7-paused", 7, 7, true}};
    for (const EngineCase& c : cases) {
        CountingRandom random;
        random.seed(1);
        ArrayKeypad keypad;
        if (c.code == 7) {
            cLotto setup(random, reporter, [] {});
            setup.setPrpControl(&keypad);
            setup.setPrpGrid(&grid);
            setup.setPrpMinNumber(1);
            setup.setPrpHighNumber(49);
            setup.setPrpRowNumber(1);
            setup.setPrpActionToDo(cLotto::SetCustomNumbers);
        }
        // No function: the engine's own pause, processing the application's events after every
        // drawn number. The limit then draws the same values and pauses as often.
        const std::function<void()> pause =
            c.programPause ? std::function<void()>() : std::function<void()>([] {});
        const long tips = c.programPause ? 2000 : c.code == 7 ? 50000 : 200000;
        // Engine and limit side by side in rounds; the medians hold on a busy machine.
        std::vector<double> engineRates, limitRates, ratios;
        const int rounds = 21;
        for (int round = 0; round < rounds; ++round) {
            random.count = 0;
            start = Steady::now();
            for (long t = 0; t < tips; ++t) {
                cLotto lotto(random, reporter, c.code == 7 ? pause : std::function<void()>());
                lotto.setPrpControl(&keypad);
                lotto.setPrpDrawNumber(c.numbers);
                lotto.setPrpActionToDo(c.code);
            }
            const double engine = seconds(start);
            const long values = random.count;
            // The same source, through the same interface the engine uses: the barrier hides the
            // source's type, which the compiler would otherwise see and call past the interface.
            CountingRandom bare;
            bare.seed(static_cast<std::uint64_t>(round));
            RandomSource* source = &bare;
            asm volatile("" : "+r"(source));
            float sum = 0;
            start = Steady::now();
            for (long v = 0; v < values; ++v) {
                sum += source->next();
                if (c.programPause)
                    QCoreApplication::processEvents();
            }
            const double limit = seconds(start);
            drawnSum = sum;
            engineRates.push_back(tips / engine);
            limitRates.push_back(tips / limit);
            ratios.push_back(limit / engine);
        }
        for (auto* list : {&engineRates, &limitRates, &ratios})
            std::sort(list->begin(), list->end());
        std::printf("engine-%s tips-per-s %.0f limit-per-s %.0f ratio %.3f\n", c.name,
                    engineRates[rounds / 2], limitRates[rounds / 2], ratios[rounds / 2]);
    }
    return 0;
}
