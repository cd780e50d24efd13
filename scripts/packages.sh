#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The packages the program needs to build and run, those the Debian package is made with, those
# the tests need besides, and the bench's.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libqt6sql6-sqlite libsqlite3-dev libgl-dev libicu-dev libfontconfig-dev libphonenumber-dev fonts-liberation)
PACKAGE_PACKAGES=(dpkg-dev file)
TEST_PACKAGES=("${PACKAGE_PACKAGES[@]}" xvfb openbox xdotool wmctrl x11-utils poppler-utils clang libclang-rt-14-dev cups
               desktop-file-utils appstream man-db strace lintian at-spi2-core python3-pyatspi locales
               sqlite3)
# scripts/bench: the baselines' tools (the sqlite3 shell, the C program's SQLite, the map watcher's xcb).
BENCH_PACKAGES=(xvfb x11-utils openbox dbus-daemon libxcb1-dev libsqlite3-dev sqlite3)
