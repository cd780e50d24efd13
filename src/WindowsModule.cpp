// SPDX-License-Identifier: MIT
#include "app/Main.h"

// The windows' module: the program's main() loads it when a window is to be shown.
extern "C" __attribute__((visibility("default"))) int tippora_windows_main(int argc, char** argv,
                                                                          const MainOptions* options)
{
    return Main(argc, argv, *options);
}
