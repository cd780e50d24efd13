#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program meets what players meet: a FIFO, a device or a folder as its data file, signals at
# start-up and with the frame open, an entry typed and not left, a second copy on the same folder, the
# disk full, the X server gone. Each case has a program folder, home and runtime folder of its own; the X
# server case has its own X server. Only processes this script started are ended, and only by their pid.
#   faults.sh BUILD_DIR SOURCE_DIR [CASE ...]   (by default every case, 1 to 9)
set -u
build=$(cd "$1" && pwd)
normal=$(cd "$2" && pwd)/tests/data/fixtures/normal-player-file.txt
shift 2
cases=${*:-1 2 3 4 5 6 7 8 9}
want() { [[ " $cases " == *" $1 "* ]]; }
for tool in Xvfb openbox xdotool wmctrl; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
unset XDG_SESSION_TYPE WAYLAND_DISPLAY

output=$(mktemp) # what the program prints, for a look after a failure
started=() # every pid this script started
folders=()
mounts=()
xvfb=""
wm=""
startx() {
    local fifo display
    fifo=$(mktemp -u); mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 & xvfb=$!
    started+=("$xvfb")
    read -r display <"$fifo"; rm -f "$fifo"
    export DISPLAY=:$display
    openbox >/dev/null 2>&1 & wm=$!
    started+=("$wm")
    sleep 0.5
}
stopx() {
    kill "$wm" "$xvfb" 2>/dev/null
    wait "$wm" "$xvfb" 2>/dev/null
}
cleanup() {
    local p
    # Only what is still a child of this script: a pid reaped earlier may belong to someone else now.
    for p in "${started[@]}"; do
        [ "$(awk '/^PPid:/ {print $2}' "/proc/$p/status" 2>/dev/null)" = "$$" ] && kill -KILL "$p" 2>/dev/null
    done
    for p in "${started[@]}"; do wait "$p" 2>/dev/null; done
    for p in "${mounts[@]}"; do umount "$p" 2>/dev/null; done
    rm -rf "${folders[@]}"
    [ "${failed:-0}" -eq 0 ] || { echo "--- what the program printed"; tail -50 "$output"; }
    rm -f "$output"
}
trap cleanup EXIT

passed=0
failed=0
check() { # name, command...
    [ -n "${VERBOSE:-}" ] && echo "check: $1"
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}
fresh() { # a program folder holding a copy of the program and, unless "empty", the normal 33-line file
    dir=$(mktemp -d)
    folders+=("$dir")
    cp "$build/src/tippora" "$build/src/tippora-windows.so" "$build/src/tippora-printing.so" "$build/src/tipporalite.hlp" "$dir/"
    mkdir -p "$dir/home" "$dir/run"
    chmod 700 "$dir/run"
    # The start date in the form this locale writes, so the Bankroll window takes it as it is.
    [ "${1:-}" = empty ] || sed 's|^Date:.*|Date:2 Jan 2025\r|' "$normal" >"$dir/Tippora.txt"
}
launch() { # [runtime folder]: the program in the background; $pid is the program itself
    local run=${1:-$dir/run}
    # The exit codes are checked, so a sanitizer build must not turn a system library's leak at exit
    # (libdbus) into exit 1; leaks are the unit tests' business. Output goes where the disk has room.
    (HOME=$dir/home XDG_RUNTIME_DIR=$run XDG_CONFIG_HOME=$dir/home/.config \
        ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        exec env --default-signal "$dir/tippora" >>"$output" 2>&1) &
    pid=$!
    started+=("$pid")
}
now() { echo $(( $(date +%s%N) / 1000000 )); }
# The windows of the program $pid: its frame, its message box ("Tippora ").
frame() { xdotool search --all --onlyvisible --pid "$pid" --name '^Kestrow - Tippora $' 2>/dev/null | head -1; }
box() { xdotool search --all --onlyvisible --pid "$pid" --name '^Tippora $' 2>/dev/null | head -1; }
waitfor() { # seconds, command: true once the command prints something
    local until=$(( $(date +%s%N) + $1 * 1000000000 )); shift
    while [ "$(date +%s%N)" -lt $until ]; do [ -n "$("$@")" ] && return 0; sleep 0.1; done
    return 1
}
answer() { # keys into the program's message box; true once that box has gone
    local w try i
    waitfor 20 box || return 1
    w=$(box)
    for try in 1 2 3; do
        xdotool windowactivate --sync "$w" 2>/dev/null; sleep 0.3
        xdotool key --clearmodifiers $1 2>/dev/null # one key or several, in turn
        for i in $(seq 30); do [ "$(box)" != "$w" ] && return 0; sleep 0.1; done
    done
    return 1
}
keys() { local k; for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.25; done; }
focusframe() { xdotool windowactivate --sync "$(frame)" 2>/dev/null; sleep 0.3; }
# Waits up to 10 s (or $2) for the program to end; sets $rc (its exit status) and $took (ms since $1).
waitended() {
    local i
    for i in $(seq $(( ${2:-10} * 20 ))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            took=$(( $(now) - $1 )); wait "$pid" 2>/dev/null; rc=$?; return 0
        fi
        sleep 0.05
    done
    took=-1; rc=-1; return 1
}
signal() { # name: kill with it now and wait for the end
    local at; at=$(now)
    kill -s "$1" "$pid"
    waitended "$at"
}
code() { echo $(( 128 + $(kill -l "$1") )); }
lines() { tr -d '\r' <"$dir/Tippora.txt" | sed -n "$1"; }
logged() { grep -q "\"Number: $1\"" "$dir/DebugLog.TXT" && grep -q "\"Description: $2\"" "$dir/DebugLog.TXT"; }
nothingbeside() { test -z "$(cd "$dir" && ls -A | grep '^Tippora\.txt\.')"; }
normalbody() { test "$(tr -d '\r' <"$normal" | sed -n '2,32p')" = "$(lines '2,32p')"; }
within() { test "$took" -ge 0 -a "$took" -le "$1"; }
nobox() { [ -z "$(box)" ] && echo none; }
# True when the window tells the window manager it cannot be closed (Motif hints: functions given,
# the close function not among them).
noclosebutton() {
    local hints
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.*= *\(0x[0-9a-f]*\), *\(0x[0-9a-f]*\).*/\1 \2/p')
    set -- $hints
    [ -n "${2:-}" ] && [ $(( $1 & 1 )) -ne 0 ] && [ $(( $2 & 32 )) -eq 0 ]
}

startx

# 1. A FIFO, a link to /dev/zero and a folder as the data file: error 75 over the splash, then the
#    frame; the exit's write reports its own error and leaves the special file as it was.
for kind in $(want 1 && echo fifo zero folder); do
    fresh empty
    case $kind in
    fifo) mkfifo "$dir/Tippora.txt"; is() { test -p "$dir/Tippora.txt"; } ;;
    zero) ln -s /dev/zero "$dir/Tippora.txt"; is() { test "$(readlink "$dir/Tippora.txt")" = /dev/zero; } ;;
    folder) mkdir "$dir/Tippora.txt"; is() { test -d "$dir/Tippora.txt" -a ! -L "$dir/Tippora.txt"; } ;;
    esac
    launch
    check "$kind: start-up reports it" answer Return # Abort, the default: start-up goes on
    check "$kind: the frame opens after it" waitfor 20 frame
    check "$kind: logged as 75 of ReadLottoFile" logged 75 ReadLottoFile
    focusframe
    keys alt+f e
    answer y
    check "$kind: the exit's write reports it" answer Return
    check "$kind: the program ends" waitended "$(now)"
    check "$kind: logged as 75 of WriteLottoFile" logged 75 WriteLottoFile
    check "$kind: it is still what it was" is
    check "$kind: nothing left beside it" nothingbeside
done

# 2. A signal while a start-up error box is open (Win: empty is error 13 over the splash) ends the
#    program at once, without writing: the tables are half read.
for sig in $(want 2 && echo TERM HUP INT); do
    fresh
    sed -i 's|^Win:.*|Win:\r|' "$dir/Tippora.txt"
    before=$(md5sum <"$dir/Tippora.txt")
    launch
    check "SIG$sig at start-up: the error box shows" waitfor 20 box
    signal "$sig"
    check "SIG$sig at start-up: ends within a second (${took} ms)" within 1000
    check "SIG$sig at start-up: ends by the signal (exit $rc)" test "$rc" -eq "$(code "$sig")"
    check "SIG$sig at start-up: the file is untouched" test "$before" = "$(md5sum <"$dir/Tippora.txt")"
    check "SIG$sig at start-up: no frame came" test -z "$(frame)"
done

# ... and while the data file is still being read: 1 GB without a line end (a sparse file, no disk used)
#     take the reader seconds, and the splash is up all that time.
if want 2; then
    fresh empty
    truncate -s 1G "$dir/Tippora.txt"
    launch
    check "SIGTERM during the read: the splash shows" waitfor 20 xdotool search --onlyvisible --pid "$pid"
    sleep 0.3
    check "SIGTERM during the read: still reading" test -z "$(box)$(frame)"
    signal TERM
    check "SIGTERM during the read: ends within a second (${took} ms)" within 1000
    check "SIGTERM during the read: ends by the signal (exit $rc)" test "$rc" -eq 143
    check "SIGTERM during the read: the file is untouched" test "$(stat -c %s "$dir/Tippora.txt")" -eq $((1 << 30))
fi

# 3. A signal with the frame open: EndApp writes the file, asks nothing, and the program ends.
for sig in $(want 3 && echo INT TERM HUP); do
    fresh
    launch
    waitfor 20 frame
    sleep 0.5
    signal "$sig"
    check "SIG$sig with the frame: ends within a second (${took} ms)" within 1000
    check "SIG$sig with the frame: exit $rc" test "$rc" -eq "$(code "$sig")"
    check "SIG$sig with the frame: the file is written anew" test "$(lines 1p)" != "$(tr -d '\r' <"$normal" | sed -n 1p)"
    check "SIG$sig with the frame: every field is kept" normalbody
    check "SIG$sig with the frame: 33 lines" test "$(lines '$=')" -eq 33
done

# ... also while the exit question is open: the question goes, the file is written.
if want 3; then
    fresh
    launch
    waitfor 20 frame
    focusframe
    wmctrl -c 'Kestrow - Tippora '
    check "SIGTERM during the exit question: it is asked" waitfor 20 box
    signal TERM
    check "SIGTERM during the exit question: ends within a second (${took} ms)" within 1000
    check "SIGTERM during the exit question: the file is written anew" test "$(lines 1p)" != "$(tr -d '\r' <"$normal" | sed -n 1p)"
    check "SIGTERM during the exit question: every field is kept" normalbody
fi

# 4. An amount typed and not left is stored at exit; letters left in the box are left out, silently.
open_bankroll_amount() { # opens Bankroll and puts the cursor into "Total Amount of Bets", selected
    waitfor 20 frame
    focusframe
    keys alt+f Down Return
    sleep 1
    keys Tab # from "Date Started" to "Total Amount of Bets", which selects what it holds
    sleep 0.3
}
if want 4; then
    fresh
    launch
    open_bankroll_amount
    xdotool type --delay 150 "123"
    sleep 0.3
    wmctrl -c 'Kestrow - Tippora '
    check "typed amount: closing asks" answer y
    check "typed amount: the program ends" waitended "$(now)"
    check "typed amount: stored as the stake" test "$(lines '29,31p' | tr '\n' ' ')" = "Win:1250.5 Loss:123 Bal:1127.5 "

    fresh
    launch
    open_bankroll_amount
    xdotool type --delay 150 "abc"
    sleep 0.3
    signal TERM
    check "letters and SIGTERM: ends within a second (${took} ms), no box waits" within 1000
    check "letters and SIGTERM: the stake keeps its value" test "$(lines '30p')" = "Loss:2000"
    check "letters and SIGTERM: every other field is kept" test "$(lines '2,29p')" = "$(tr -d '\r' <"$normal" | sed -n '2,29p')"

    # Letters left by Tab: the validation message is open when the signal comes.
    fresh
    launch
    open_bankroll_amount
    xdotool type --delay 150 "abc"
    keys Tab
    check "validation message and SIGTERM: the message shows" waitfor 20 box
    signal TERM
    check "validation message and SIGTERM: ends within a second (${took} ms)" within 1000
    check "validation message and SIGTERM: the stake keeps its value" test "$(lines '30p')" = "Loss:2000"
    check "validation message and SIGTERM: the file is written anew" test "$(lines 1p)" != "$(tr -d '\r' <"$normal" | sed -n 1p)"
fi

# 5. A second copy on the same folder, with a runtime folder of its own (another log-in), ends at once
#    and silently, and changes nothing.
if want 5; then
    fresh
    launch
    waitfor 20 frame
    first=$pid
    log=$(md5sum <"$dir/DebugLog.TXT")
    data=$(md5sum <"$dir/Tippora.txt")
    mkdir -m 700 "$dir/run2"
    launch "$dir/run2"
    check "second copy on the folder: ends at once" waitended "$(now)"
    check "second copy on the folder: ends quietly (exit $rc, ${took} ms)" test "$rc" -eq 0 -a "$took" -lt 3000
    check "second copy on the folder: shows nothing" test -z "$(box)"
    check "second copy on the folder: changes no file" test "$log" = "$(md5sum <"$dir/DebugLog.TXT")" -a "$data" = "$(md5sum <"$dir/Tippora.txt")"
    pid=$first
    signal TERM
fi

# 6. The disk fills while the program runs (a small tmpfs, where this runs as root): the exit's write
#    reports "Disk full", the old file stays as it was, and Retry after freeing space writes it.
if want 6 && [ "$(id -u)" -ne 0 ]; then
    echo "not tried: the full disk case needs root to mount a small tmpfs"
elif want 6; then
    fresh
    # Room for the program (a sanitizer build is large) and a few MB the disk then fills with.
    room=$(( ($(stat -c %s "$dir/tippora") + $(stat -c %s "$dir/tippora-windows.so")) / 1048576 + 8 ))
    mount -t tmpfs -o size=${room}m tmpfs "$dir/home" && mounts+=("$dir/home") || echo "not tried: the full disk case, no tmpfs could be mounted"
fi
fill() { # the disk of $dir, to its last byte
    dd if=/dev/zero of="$dir/filler" bs=4k >/dev/null 2>&1
    while printf x >>"$dir/filler" 2>/dev/null; do :; done
}
if want 6 && [ ${#mounts[@]} -gt 0 ]; then
    disk=$dir/home
    mkdir -p "$disk/home" "$disk/run" && chmod 700 "$disk/run"
    cp "$dir/tippora" "$dir/tippora-windows.so" "$dir/tipporalite.hlp" "$dir/Tippora.txt" "$disk/"
    dir=$disk
    launch
    waitfor 20 frame
    old=$(md5sum <"$dir/Tippora.txt")
    fill
    wmctrl -c 'Kestrow - Tippora '
    answer y
    check "full disk: the exit's write reports it" waitfor 20 box
    check "full disk: the old file stays as it was" test "$old" = "$(md5sum <"$dir/Tippora.txt")"
    check "full disk: nothing is left beside it" nothingbeside
    rm -f "$dir/filler"
    check "full disk: Retry after freeing space" answer "shift+Tab shift+Tab Return" # Abort is the default
    check "full disk: the program ends" waitended "$(now)"
    check "full disk: the file is written anew" test "$(lines 1p)" != "$(tr -d '\r' <"$normal" | sed -n 1p)"
    check "full disk: every field is kept" normalbody
    check "full disk: the error is in the log" logged 61 WriteLottoFile

    # SIGTERM while that box is open: the box goes, the save is tried once more without one.
    launch
    waitfor 20 frame
    old=$(md5sum <"$dir/Tippora.txt")
    fill
    wmctrl -c 'Kestrow - Tippora '
    answer y
    check "full disk, SIGTERM in its box: the box shows" waitfor 20 box
    rm -f "$dir/filler"
    signal TERM
    check "full disk, SIGTERM in its box: ends within a second (${took} ms)" within 1000
    check "full disk, SIGTERM in its box: ends as the signal says (exit $rc)" test "$rc" -eq "$(code TERM)"
    check "full disk, SIGTERM in its box: the file is written anew" test "$old" != "$(md5sum <"$dir/Tippora.txt")"
    check "full disk, SIGTERM in its box: every field is kept" normalbody
    check "full disk, SIGTERM in its box: nothing is left beside it" nothingbeside
fi
# 8. Boxes closed from their title bar: Abort/Retry/Ignore offers its close, which answers Ignore (the
#    reading goes on past the bad amount, so the amounts after it are kept); the exit question closed
#    that way answers No.
if want 8; then
    fresh
    sed -i 's|^Win:.*|Win:\r|' "$dir/Tippora.txt"
    launch
    check "error box: shows" waitfor 20 box
    w=$(box)
    check "error box: offers its close" test -z "$(noclosebutton "$w" && echo none)"
    wmctrl -i -c "$w"
    check "error box: its close button closes it" waitfor 20 nobox
    check "error box: the frame opens after it" waitfor 20 frame
    focusframe
    wmctrl -c 'Kestrow - Tippora '
    check "exit question: asked" waitfor 20 box
    w=$(box)
    check "exit question: keeps its close" test -n "$w" -a -n "$(noclosebutton "$w" || echo offered)"
    wmctrl -i -c "$w"
    check "exit question: its close button closes it" waitfor 20 nobox
    sleep 0.5
    check "exit question closed: the program goes on, as with No" kill -0 "$pid"
    check "exit question closed: the frame stays" test -n "$(frame)"
    signal TERM
    check "exit question closed: SIGTERM then saves (exit $rc)" test "$rc" -eq "$(code TERM)"
    check "error box closed: as Ignore, the amounts after the bad one were read" test "$(lines '30p')" = "Loss:2000"
fi

# 9. A signal during an import in the Draws window, while it reads, asks or stores: the import is given
#    up and nothing of it is stored, the data file is written, the program ends by the signal, nothing
#    crashes and no journal is left beside the store.
drawfile() { # 300,000 draws from 1960 on, and a line with a date that does not exist, so that it asks
    awk 'function day(z,  era, doe, yoe, y, doy, mp, m) { # days since 1970 to dd.mm.yyyy
            z += 719468; era = int(z / 146097); doe = z - era * 146097
            yoe = int((doe - int(doe / 1460) + int(doe / 36524) - int(doe / 146096)) / 365)
            y = yoe + era * 400; doy = doe - (365 * yoe + int(yoe / 4) - int(yoe / 100))
            mp = int((5 * doy + 2) / 153); m = mp < 10 ? mp + 3 : mp - 9
            return sprintf("%02d.%02d.%04d", doy - int((153 * mp + 2) / 5) + 1, m, y + (m <= 2))
        }
        BEGIN {
            printf "Date;N1;N2;N3;N4;N5;N6;Superzahl\r\n"
            for (i = 0; i < 300000; i++) printf "%s;1;2;3;4;5;%d;%d\r\n", day(i - 3650), 6 + i % 40, i % 10
            printf "31.02.2020;1;2;3;4;5;6;0\r\n"
        }' >"$1"
}
cli() { # the program's command line on $dir, bounded
    HOME=$dir/home XDG_RUNTIME_DIR=$dir/run ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 \
        timeout 120 "$dir/tippora" "$@" >>"$output" 2>&1
}
# Every window of the program named "Tippora " (its boxes and the import's progress), one per line.
boxes() { xdotool search --all --onlyvisible --pid "$pid" --name '^Tippora $' 2>/dev/null; }
othbox() { boxes | grep -vx "$1"; } # a box other than the window $1
startimport() { # the program with one draw stored, its Draws window open and the import of draws.csv begun
    fresh
    drawfile "$dir/draws.csv"
    printf 'Date;N1;N2;N3;N4;N5;N6;Superzahl\r\n04.01.2025;3;11;17;28;40;49;5\r\n' >"$dir/one.csv"
    cli --import-draws "$dir/one.csv"
    cli --export-draws "$dir/before.csv"
    printed=$(wc -c <"$output")
    launch
    waitfor 20 frame
    focusframe
    keys alt+f Down Down Down Down Return
    sleep 1.5 # the window is inside the frame: nothing to wait for from outside
    keys alt+i
    local chooser
    waitfor 20 xdotool search --onlyvisible --pid "$pid" --name '^Import Draws$' &&
        chooser=$(xdotool search --onlyvisible --pid "$pid" --name '^Import Draws$' | head -1)
    xdotool windowactivate --sync "${chooser:-0}" 2>/dev/null; sleep 0.5
    xdotool type --delay 20 "$dir/draws.csv"; sleep 0.3
    # The first Return may only close the name's completion list; a Return too many would cancel the
    # import, so the next one goes only when no progress has shown for seconds.
    local try
    for try in 1 2 3; do
        keys Return
        waitfor 8 boxes && break
    done
}
importended() { # name, signal: what the signal during the import must leave
    check "$1: exit $rc" test "$rc" -eq "$(code "$2")"
    check "$1: no crash" test -z "$(tail -c +$((printed + 1)) "$output" | grep -E 'double free|corruption|Sanitizer|runtime error')"
    check "$1: no journal is left" test -z "$(cd "$dir" && ls -A | grep '^Tippora\.db-')"
    check "$1: the file is written anew" test "$(lines 1p)" != "$(tr -d '\r' <"$normal" | sed -n 1p)"
    check "$1: every field is kept" normalbody
    cli --export-draws "$dir/after.csv"
    check "$1: nothing of the import is stored" cmp -s "$dir/before.csv" "$dir/after.csv"
}
if want 9; then
    startimport
    check "SIGTERM while reading: the progress shows" waitfor 30 boxes
    signal TERM
    importended "SIGTERM while reading" TERM

    startimport
    waitfor 30 boxes
    bar=$(boxes | head -1)
    check "SIGHUP at the question: it is asked" waitfor 120 othbox "$bar"
    signal HUP
    importended "SIGHUP at the question" HUP

    startimport
    waitfor 30 boxes
    bar=$(boxes | head -1)
    waitfor 120 othbox "$bar"
    question=$(othbox "$bar" | head -1)
    xdotool windowactivate --sync "$question" 2>/dev/null; sleep 0.3
    xdotool key --clearmodifiers alt+y
    check "SIGTERM while storing: the progress shows again" waitfor 20 sh -c "xdotool search --all --onlyvisible --pid $pid --name '^Tippora \$' | grep -x $bar"
    signal TERM
    importended "SIGTERM while storing" TERM
fi

stopx

# 7. The X server goes away with the frame open and an amount typed: the file is written first.
if want 7; then
    startx
    fresh
    launch
    open_bankroll_amount
    xdotool type --delay 150 "77"
    sleep 0.3
    at=$(now)
    kill -KILL "$xvfb"
    wait "$xvfb" 2>/dev/null
    check "X server gone: the program ends" waitended "$at" 30
    [ "$took" -ge 0 ] || { echo "still running:"; grep -h . /proc/"$pid"/task/*/comm /proc/"$pid"/task/*/wchan 2>/dev/null; }
    check "X server gone: ends as Qt ends it (exit $rc, ${took} ms)" test "$rc" -eq 1
    check "X server gone: the typed stake is stored" test "$(lines '30,31p' | tr '\n' ' ')" = "Loss:77 Bal:1173.5 "
    check "X server gone: every other field is kept" test "$(lines '2,29p')" = "$(tr -d '\r' <"$normal" | sed -n '2,29p')"
    kill "$wm" 2>/dev/null
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
