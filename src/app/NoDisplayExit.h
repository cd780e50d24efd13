// SPDX-License-Identifier: MIT
#pragma once

// Qt ends the process with abort() when it finds no display to connect to. While one of these
// lives (around the making of the application object) that becomes one line on stderr and exit
// code 1. Qt's notes of the failed start are dropped; those of a good start are passed on.
class NoDisplayExit
{
public:
    NoDisplayExit();
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;

    static constexpr int ExitCode = 1;
};
