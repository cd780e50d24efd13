// SPDX-License-Identifier: MIT
#include "app/Main.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {
// For scripts/bench only, so that it measures the program a player runs: TIPPORA_BENCH_QUIT_AFTER_PAINT
// ends the start once the splash has been painted; TIPPORA_BENCH_IDLE_MS opens "6 From 49" in the
// frame and idles that long; TIPPORA_BENCH_QUIT_AFTER_DRAWS opens the Draws window in the frame and ends
// once it has been painted.
MainOptions benchOptions()
{
    MainOptions options;
    if (const char* quit = std::getenv("TIPPORA_BENCH_QUIT_AFTER_PAINT"); quit && *quit)
        options.quitAfterSplashPainted = true;
    if (const char* draws = std::getenv("TIPPORA_BENCH_QUIT_AFTER_DRAWS"); draws && *draws)
        options.quitAfterDrawsWindowPainted = true;
    if (const char* idle = std::getenv("TIPPORA_BENCH_IDLE_MS"); idle && *idle) {
        int ms = 0;
        const char* end = idle + std::strlen(idle);
        if (const auto [at, error] = std::from_chars(idle, end, ms); error == std::errc() && at == end && ms > 0)
            options.idleWithLottoWindowMs = ms;
    }
    return options;
}
} // namespace

int main(int argc, char** argv)
{
    return Main(argc, argv, benchOptions());
}
