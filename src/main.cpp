// SPDX-License-Identifier: MIT
#include "app/Main.h"

// Hands the command line to Main and returns its result as exit code.
int main(int argc, char** argv)
{
    return Main(argc, argv);
}
