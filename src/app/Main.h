// SPDX-License-Identifier: MIT
#pragma once

// What the bench asks of a run (through the environment, src/main.cpp); a player's run has the defaults.
struct MainOptions
{
    bool quitAfterSplashPainted = false; // start-up measurement
    int idleWithLottoWindowMs = 0;       // open "6 From 49" in the frame, idle this long, then quit
    bool quitAfterDrawsWindowPainted = false; // open the Draws window in the frame, quit once it is painted
};

// The program's windows, after the command line has left it to them (runCommandLine): makes the
// application and the real services, runs start-up, then the event loop.
int Main(int argc, char** argv, const MainOptions& options = {});

// The windows are a module of their own, which the program loads only when a window is to be shown:
// a run of the command line then neither maps nor binds Qt's widget and painting libraries. Its one
// function, resolved by this name, is Main.
extern "C" int tippora_windows_main(int argc, char** argv, const MainOptions* options);
inline constexpr char WindowsModuleEntry[] = "tippora_windows_main";
