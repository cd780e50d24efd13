#!/usr/bin/env bash
# The packages the program needs to build and run, and those its tests need besides.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libqt6sql6-sqlite libgl-dev libicu-dev libfontconfig-dev libphonenumber-dev fonts-liberation)
TEST_PACKAGES=(xvfb openbox xdotool wmctrl x11-utils poppler-utils clang libclang-rt-14-dev cups printer-driver-cups-pdf)
