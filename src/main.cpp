// SPDX-License-Identifier: MIT
#include "app/CommandLine.h"
#include "app/FileLayout.h"
#include "app/Main.h"

#include <QFile>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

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

// Loads the windows' module from the module folder (beside the program, or installed in the library
// folder's tippora) and hands the start to it. Kept loaded until the process ends.
int startWindows(int argc, char** argv, const MainOptions& options)
{
    const QByteArray file =
        QFile::encodeName(FileLayout::modulesOfThisProgram() + QStringLiteral("/" TIPPORA_WINDOWS_MODULE));
    void* module = dlopen(file.constData(), RTLD_NOW | RTLD_LOCAL);
    auto* start = module ? reinterpret_cast<decltype(&tippora_windows_main)>(dlsym(module, WindowsModuleEntry))
                         : nullptr;
    if (!start) {
        std::fputs("tippora: the windows cannot be loaded: ", stderr);
        const char* reason = dlerror();
        std::fputs(reason ? reason : WindowsModuleEntry, stderr);
        std::fputs("\n", stderr);
        return 1;
    }
    return start(argc, argv, &options);
}
} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> ended = runCommandLine(argc, argv))
        return *ended;
    return startWindows(argc, argv, benchOptions());
}
