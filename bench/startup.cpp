// SPDX-License-Identifier: MIT
// The program itself, quitting once its splash screen has been painted (or idling with "6 From 49" open).
#include "app/Main.h"

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    MainOptions options;
    if (argc > 1 && std::strcmp(argv[1], "--idle") == 0)
        options.idleWithLottoWindowMs = argc > 2 ? std::atoi(argv[2]) : 10000;
    else
        options.quitAfterSplashPainted = true;
    return Main(1, argv, options);
}
