#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program read through a real accessibility bus (AT-SPI), as a screen reader reads it:
# under its own X server, window manager and session bus. READER is the script in tests/e2e that reads
# it (accessibility.py); SCREEN the X screen's size; DESKTOP_FONT the desktop's font, as the desktop's
# settings give it to the program ("DejaVu Sans 15"; none: Qt's own).
#   accessibility.sh BUILD_DIR SOURCE_DIR [READER [SCREEN [DESKTOP_FONT]]]
set -u
build=$(cd "$1" && pwd)
source_dir=$(cd "$2" && pwd)
reader=${3:-accessibility.py}
screen=${4:-1280x1024}
desktop_font=${5:-}
launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
[ -n "$launcher" ] || { echo "SKIP: at-spi-bus-launcher is not installed"; exit 0; }
for tool in Xvfb openbox dbus-run-session dbus-send; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 0; }

if [ "${INSIDE_SESSION:-}" != 1 ]; then
    dies_with=()
    command -v setpriv >/dev/null && dies_with=(setpriv --pdeathsig KILL)
    setsid "${dies_with[@]}" bash -c "sleep ${E2E_DEADLINE:-240}; kill -TERM $$" 2>/dev/null & watchdog=$!
    xvfb="" wm="" dir=$(mktemp -d)
    cleanup() { kill $wm $xvfb 2>/dev/null; kill -- "-$watchdog" 2>/dev/null; rm -rf "$dir"; }
    trap cleanup EXIT
    trap 'exit 1' INT TERM HUP
    fifo=$(mktemp -u); mkfifo "$fifo"
    "${dies_with[@]}" Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 & xvfb=$!
    read -r display <"$fifo"; rm -f "$fifo"
    export DISPLAY=:$display
    "${dies_with[@]}" openbox >/dev/null 2>&1 & wm=$!
    cp "$build/src/tippora" "$build/src/tippora-windows.so" "$build/src/tippora-printing.so" "$build/src/tipporalite.hlp" "$dir/"
    mkdir -p "$dir/home" "$dir/run" "$dir/trees"
    chmod 700 "$dir/run"
    if [ -n "$desktop_font" ]; then
        mkdir -p "$dir/home/.config/gtk-3.0"
        printf '[Settings]\ngtk-font-name=%s\n' "$desktop_font" >"$dir/home/.config/gtk-3.0/settings.ini"
    fi
    # Three draws of this year up to today, the newest with the numbers the test's tip holds.
    {
        echo "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl"
        year=$(date +%Y) n=0
        for days in 0 3 7; do
            day=$(date -d "-$days day" +%d.%m.%Y)
            [ "${day##*.}" = "$year" ] || continue
            case $n in
                0) echo "$day;3;11;17;28;40;49;4" ;;
                1) echo "$day;7;9;22;31;36;44;0" ;;
                2) echo "$day;1;14;19;25;33;47;8" ;;
            esac
            n=$((n + 1))
        done
    } >"$dir/draws.csv"
    imported=$(cd "$dir" && HOME=$dir/home XDG_RUNTIME_DIR=$dir/run timeout 60 ./tippora --import-draws draws.csv 2>&1)
    case $imported in imported*) ;; *) echo "FAIL: the draws were not imported: $imported"; exit 1 ;; esac
    INSIDE_SESSION=1 DIR=$dir "${dies_with[@]}" dbus-run-session -- "$0" "$@" 2>&1 | grep -v "fd limit\|Activating service\|Successfully activated\|SpiRegistry"
    status=${PIPESTATUS[0]}
    if [ "$status" != 0 ]; then
        for tree in "$dir"/trees/*; do [ -f "$tree" ] && { echo "--- $(basename "$tree")"; cat "$tree"; }; done
    fi
    exit "$status"
fi

# Inside the session bus: the accessibility bus, then the program with its bridge on.
"$launcher" --launch-immediately >/dev/null 2>&1 & bus=$!
program=""
trap 'kill $program 2>/dev/null; kill $bus 2>/dev/null' EXIT
up=""
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && { up=1; break; }
    sleep 0.2
done
[ -n "$up" ] || { echo "SKIP: the accessibility bus did not start"; exit 0; }
cd "$DIR"
# The desktop's font comes as a desktop gives it: through its settings and Qt's theme that reads them.
theme=()
[ -n "$desktop_font" ] && theme=(QT_QPA_PLATFORMTHEME=gtk3)
env HOME=$DIR/home XDG_RUNTIME_DIR=$DIR/run XDG_CONFIG_HOME=$DIR/home/.config QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 LC_ALL=C.UTF-8 "${theme[@]}" ./tippora >/dev/null 2>&1 & program=$!
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$source_dir/tests/e2e/$reader" "$DIR/draws.csv" "$DIR/trees"
