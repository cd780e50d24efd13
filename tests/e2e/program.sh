#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under a real X server with a window manager, driven from outside with xdotool
# and wmctrl; each case in a program folder, home and runtime folder of its own.
#   program.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
for tool in Xvfb openbox xdotool wmctrl; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done

# What the script starts dies with it even when the script itself is killed outright.
dies_with=()
command -v setpriv >/dev/null && dies_with=(setpriv --pdeathsig KILL)
# Ends itself, and with it all it started, before ctest's timeout would kill the script alone
# (E2E_DEADLINE seconds); the watchdog leads a process group, so its sleep ends with it.
setsid "${dies_with[@]}" bash -c "sleep ${E2E_DEADLINE:-240}; kill -TERM $$" 2>/dev/null & watchdog=$!
trap 'exit 1' INT TERM HUP
xvfb="" wm=""
trap 'kill -- -$watchdog 2>/dev/null; kill $xvfb 2>/dev/null' EXIT

fifo=$(mktemp -u); mkfifo "$fifo"
"${dies_with[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 & xvfb=$!
read -r display <"$fifo"; rm -f "$fifo"
export DISPLAY=:$display QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
unset XDG_SESSION_TYPE WAYLAND_DISPLAY
"${dies_with[@]}" openbox >/dev/null 2>&1 & wm=$!
folders=()
groups=() # each copy of the program leads a process group of its own
cleanup() {
    local p
    for p in "${groups[@]}"; do kill -KILL -- "-$p" 2>/dev/null; done
    kill $wm $xvfb 2>/dev/null
    kill -- "-$watchdog" 2>/dev/null
    rm -rf "${folders[@]}"
}
trap cleanup EXIT
sleep 0.5

passed=0
failed=0
check() { # name, command...
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}
fresh() {
    dir=$(mktemp -d)
    folders+=("$dir")
    cp "$build/src/tippora" "$build/src/tippora-windows.so" "$build/src/tippora-printing.so" "$build/src/tipporalite.hlp" "$dir/"
    mkdir -p "$dir/home" "$dir/run"
    chmod 700 "$dir/run"
}
# setsid makes the program the leader of a new process group without a fork (a background
# subshell leads none), so $! is the program and its group holds whatever it starts.
program_env=() # more of the program's environment, NAME=value
start() {
    HOME=$dir/home XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/home/.config \
        exec setsid "${dies_with[@]}" env "${program_env[@]}" "$dir/tippora" "$@"
}
# Waits for a copy and ends what is left of its group, then forgets the group: once its leader is
# reaped and the group is empty, its number may be anyone's.
reap() {
    local p=$1 status=0 kept=() g
    wait "$p" 2>/dev/null || status=$?
    kill -KILL -- "-$p" 2>/dev/null
    for g in "${groups[@]}"; do [ "$g" = "$p" ] || kept+=("$g"); done
    groups=("${kept[@]}")
    return $status
}
run() { # in the foreground, bounded: a copy that hangs is ended with its group
    (start "$@") &
    local p=$!
    groups+=("$p")
    local i
    for i in $(seq 300); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
    kill -KILL -- "-$p" 2>/dev/null
    reap "$p"
}
launch() {
    (start >/dev/null 2>&1) &
    pid=$!
    groups+=("$pid")
}
frame() { xdotool search --onlyvisible --name '^Kestrow - Tippora $' 2>/dev/null | head -1; }
splash() { # the visible 440 x 215 window of the program
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        xdotool getwindowgeometry "$w" 2>/dev/null | grep -q 'Geometry: 440x215' && { echo "$w"; return; }
    done
}
waitfor() { # seconds, command: true once the command prints something
    local until=$(( $(date +%s%N) + ${1%.*} * 1000000000 )); shift
    while [ "$(date +%s%N)" -lt $until ]; do [ -n "$("$@")" ] && return 0; sleep 0.1; done
    return 1
}
answer() { # a key into the program's message box ("Tippora ")
    waitfor 5 xdotool search --onlyvisible --name '^Tippora $' || return 1
    local box; box=$(xdotool search --onlyvisible --name '^Tippora $' | head -1)
    xdotool windowactivate --sync "$box" 2>/dev/null; sleep 0.3
    xdotool key --window "$box" "$1"
}
keys() { local k; for k in "$@"; do xdotool key --clearmodifiers "$k"; sleep 0.25; done; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
waitended() { local i; for i in $(seq 50); do ended && { reap "$pid"; return 0; }; sleep 0.1; done; return 1; }
lines() { tr -d '\r' <"$dir/Tippora.txt" | sed -n "$1"; }
focusframe() { xdotool windowactivate --sync "$(frame)" 2>/dev/null; sleep 0.3; }
inside() { # the window's inside as WIDTHxHEIGHT
    xwininfo -id "$1" | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | paste -sd x
}
centred() { # the window with its frame stands in the middle of the 1280 x 1024 screen, to a pixel
    local info x y w h l r t b
    info=$(xwininfo -id "$1") || return 1
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info"); y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/^ *Width: *//p' <<<"$info"); h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    local dx=$(( 2 * (x - l) + w + l + r - 1280 )) dy=$(( 2 * (y - t) + h + t + b - 1024 ))
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || { echo "off centre by $dx/2, $dy/2 px"; return 1; }
}

# 1. Splash, then the frame 3.5 s later; the log; a second copy; No keeps it; Yes writes the file.
fresh
started=$(date +%s%N)
launch
check "the splash shows first" waitfor 3 splash
check "no frame while the splash shows" test -z "$(sleep 1.5; frame)"
waitfor 8 frame
opened=$(( ($(date +%s%N) - started) / 1000000 ))
# A coarse timer may end up to 5 % early.
check "the frame opens about 3.5 s after start (${opened} ms)" test "$opened" -ge 3300 -a "$opened" -le 6500
check "the splash is gone when the frame shows" test -z "$(splash)"
check "the log holds the dump" grep -q '"End of Debug Info Gathering "' "$dir/DebugLog.TXT"
before=$(md5sum "$dir/DebugLog.TXT")
second_start=$(date +%s%N)
run >/dev/null 2>&1; second_rc=$?
second_ms=$(( ($(date +%s%N) - second_start) / 1000000 ))
check "a second copy ends at once and silently (${second_ms} ms, exit $second_rc)" test "$second_rc" -eq 0 -a "$second_ms" -lt 2000
check "a second copy changes no file" test "$before" = "$(md5sum "$dir/DebugLog.TXT")" -a ! -e "$dir/Tippora.txt"
wmctrl -c 'Kestrow - Tippora '
check "closing asks" answer n
sleep 1
check "No keeps it running" kill -0 "$pid"
check "No writes nothing" test ! -e "$dir/Tippora.txt"
wmctrl -c 'Kestrow - Tippora '
answer y
check "Yes ends the program" waitended
check "Yes writes the 33 lines" test "$(tr -d '\r' <"$dir/Tippora.txt" 2>/dev/null | wc -l)" -eq 33
check "a first run stores today as the start date" grep -q "^Date:.\+" <(tr -d '\r' <"$dir/Tippora.txt")

# 2. A hand-made data file survives a start and an exit field by field.
fresh
{
    printf 'whatever\r\nTampering with this file will cause the program not to run correctly!\r\n\r\n[StammNumbers]\r\n'
    for r in 1 2 3 4 5 6 7 8 9 10; do printf '%s.' $r; [ $r = 2 ] && printf '1;2;3;4;5;6;7;8;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;;'; printf '\r\n'; done
    printf '\r\n[Favorites]\r\n'
    for r in 1 2 3 4 5 6 7 8 9 10; do printf '%s.' $r; [ $r = 10 ] && printf '3;12;40;;;;'; printf '\r\n'; done
    printf '\r\n[Win/Loss]\r\nWin:1250.5\r\nLoss:2000\r\nBal:-749.5\r\nLarge:1E+16\r\nDate:01.02.2025\r\n'
} >"$dir/Tippora.txt"
expected=$(tr -d '\r' <"$dir/Tippora.txt" | sed -n '2,33p')
launch
waitfor 8 frame
focusframe
keys alt+f e
answer y
check "File > Exit ends the program" waitended
check "every field comes back as it was" test "$expected" = "$(lines '2,33p')"

# 3. Each working window opened and closed through the menus stores what it shows.
fresh
printf '[StammNumbers]\r\n1.1;2;3;4;5;6;7;\r\n[Favorites]\r\n1.5;9;\r\n[Win/Loss]\r\nWin:1234.567\r\nLoss:34.567\r\n' >"$dir/Tippora.txt"
launch
waitfor 8 frame
for entry in "Down Down" "Down Down Down" "Down"; do # Customize 6, Favorites, Bankroll
    focusframe
    keys alt+f $entry Return
    sleep 0.8
    keys ctrl+w # the window's own close
    sleep 0.5
done
focusframe
keys alt+f e
answer y
check "the program ends" waitended
check "Customize 6 stores its row in full" test "$(lines '5p')" = "1.1;2;3;4;5;6;7;$(printf ';%.0s' $(seq 42))"
check "Favorites stores its rows in full" test "$(lines '17p')" = "1.5;9;;;;;"
check "the other favourite rows are stored empty" test "$(lines '26p')" = "10.;;;;;;"
check "the bankroll keeps amounts to the cent" test "$(lines '29,31p' | tr '\n' ' ')" = "Win:1234.57 Loss:34.57 Bal:1200 "

# 4. Under the real locale data of each locale players have (LOCPATH; the C library follows it as
#    on their desktops): the dump gives the locale items' values; a start date and amounts with cents,
#    written under another locale, survive opening the Bankroll, passing through it and the exit, then
#    any number of starts and a booking on the command line, exactly.
record() { tr -d '\r' <"$dir/DebugLog.TXT" | grep -A1 -x "\"$1\"" | sed -n 's/^"Description: \(.*\)"$/\1/p'; }
decimal_of() { LC_ALL=$1 locale decimal_point 2>/dev/null; }
check "the C library has de_DE's own data (a decimal comma)" test "$(decimal_of de_DE.UTF-8)" = ","
for case in "en_US.UTF-8|M/d/yyyy|437|0|0|English (United States)|^[0-9]\{1,2\}/[0-9]\{1,2\}/[0-9]\{4\} " \
            "de_DE.UTF-8|dd.MM.yyyy|850|1|8|Deutsch (Deutschland)|^[0-9]\{2\}\.[0-9]\{2\}\.[0-9]\{4\} " \
            "de_CH.UTF-8||||||" "fr_FR.UTF-8||||||" "en_GB.UTF-8||||||"; do
    IFS='|' read -r loc short page order negative language firstline <<<"$case"
    own=$(decimal_of "$loc")
    check "$loc: the C library has its data" test -n "$own"
    other=.; [ "$own" = . ] && other=,
    amounts() { printf 'Win:1250%s5 Loss:12345%s75 Bal:-11095%s25 Large:99%s99 ' "$1" "$1" "$1" "$1"; }
    fresh
    amounts "$other" | tr ' ' '\n' | sed 's/$/\r/' | { printf '[Win/Loss]\r\n'; cat; printf 'Date:31.12.1999\r\n'; } >"$dir/Tippora.txt"
    (program_env=("LANG=$loc" "LC_ALL=$loc"); start >/dev/null 2>&1) &
    pid=$!
    groups+=("$pid")
    waitfor 8 frame
    if [ -n "$short" ]; then
        check "$loc: Short Date Format $(record 'Short Date Format: ')" test "$(record 'Short Date Format: ')" = "$short"
        check "$loc: Default Code Page $(record 'Default Code Page: ')" test "$(record 'Default Code Page: ')" = "$page"
        check "$loc: Long Date Format Ordering" test "$(record 'Long Date Format Ordering: ')" = "$order"
        check "$loc: Native Currence Mode" test "$(record 'Native Currence Mode: ')" = "$negative"
        check "$loc: Local Language Name" test "$(record 'Local Language Name: ')" = "$language"
    fi
    focusframe
    keys alt+f Down Return # Bankroll
    sleep 0.8
    keys Tab Tab Tab Tab Tab
    sleep 0.5
    check "$loc: no box on passing through the Bankroll" test -z "$(xdotool search --onlyvisible --name '^Tippora $')"
    keys ctrl+w
    sleep 0.5
    focusframe
    keys alt+f e
    answer y
    check "$loc: the program ends" waitended
    check "$loc: the stored start date stands" test "$(lines '33p')" = "Date:31.12.1999"
    check "$loc: the other locale's amounts read back exactly ($(lines '29,32p' | tr '\n' ' '))" \
        test "$(lines '29,32p' | tr '\n' ' ')" = "$(amounts "$own")"
    [ -n "$firstline" ] && check "$loc: line 1 has a four-digit year" grep -q "$firstline" <(lines '1p')
    for n in 1 2; do
        launch_env=("LANG=$loc" "LC_ALL=$loc")
        (program_env=("${launch_env[@]}"); start >/dev/null 2>&1) &
        pid=$!
        groups+=("$pid")
        waitfor 8 frame
        focusframe
        keys alt+f e
        answer y
        waitended
    done
    check "$loc: two more starts keep the amounts byte for byte" test "$(lines '29,32p' | tr '\n' ' ')" = "$(amounts "$own")"
    # A booking of 2.40 staked on the command line adds exactly, and prints with a point.
    printf 'Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n04.01.2025;3;11;17;28;40;49;5\r\n08.01.2025;44;9;22;31;36;7;0\r\n' >"$dir/draws.csv"
    program_env=("LANG=$loc" "LC_ALL=$loc")
    run --import-draws "$dir/draws.csv" >/dev/null 2>&1
    run --add-ticket --tip "1 2 4 5 6 8" --superzahl 3 --first 2025-01-04 --days both --weeks 1 --stake 1.20 >/dev/null 2>&1
    check "$loc: --book says its amounts with a point" test "$(run --book 2>&1)" = "booked 2, staked 2.40, won 0.00"
    program_env=()
    check "$loc: the booking added exactly ($(lines '29,32p' | tr '\n' ' '))" \
        test "$(lines '29,32p' | tr '\n' ' ')" = "$(printf 'Win:1250%s5 Loss:12348%s15 Bal:-11097%s65 Large:99%s99 ' "$own" "$own" "$own" "$own")"
done

# 5. Placement: the frame and the About box centred with their frames; Ctrl+F4 closes a working
# window, and the frame that grew for it goes back to its size.
fresh
launch
waitfor 8 frame
sleep 0.5
check "the frame is centred, its frame included" centred "$(frame)"
own=$(inside "$(frame)")
focusframe
keys alt+h Down Return
check "the About box opens" waitfor 5 xdotool search --onlyvisible --name '^About Kestrow'
sleep 0.5
check "the About box is centred, its frame included" centred "$(xdotool search --onlyvisible --name '^About Kestrow' | head -1)"
keys Return
sleep 0.5
focusframe
keys alt+f Down Down Return # Customize 6, taller than the frame's inside
sleep 1
grown=$(inside "$(frame)")
check "the frame grows for Customize 6 ($own to $grown)" test "$grown" != "$own"
keys ctrl+F4
sleep 1
check "Ctrl+F4 closed it and the frame is back to its size ($(inside "$(frame)"))" test "$(inside "$(frame)")" = "$own"
focusframe
keys alt+f e
answer y
check "the program ends" waitended

# 6. The draw history: no database until the Draws window opens; draws imported on the command line
#    are found again by the next run; a start with them stored leaves the database as it is.
fresh
launch
waitfor 8 frame
focusframe
check "start-up makes no draw database" test ! -e "$dir/Tippora.db"
keys alt+f Down Down Down Down Return # Draws
waitfor 5 find "$dir" -maxdepth 1 -name Tippora.db -size +0
check "the Draws window makes the draw database" test -s "$dir/Tippora.db"
keys ctrl+w
sleep 0.5
focusframe
keys alt+f e
answer y
check "the program ends after the Draws window" waitended
check "the data file still has its 33 lines" test "$(tr -d '\r' <"$dir/Tippora.txt" | wc -l)" -eq 33
printf 'Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n04.01.2025;3;11;17;28;40;49;5\r\n08.01.2025;44;9;22;31;36;7;0\r\n' >"$dir/draws.csv"
check "--import-draws takes the file's draws" test "$(run --import-draws "$dir/draws.csv" 2>&1)" = "imported 2, unchanged 0, conflicts 0, bad 0"
stored=$(od -An -tx1 "$dir/Tippora.db" | md5sum)
launch
waitfor 8 frame
focusframe
keys alt+f e
answer y
check "the program ends with draws stored" waitended
check "a start and an exit leave the draw database as it was" test "$(od -An -tx1 "$dir/Tippora.db" | md5sum)" = "$stored"
run --export-draws "$dir/out.csv" >/dev/null 2>&1
check "the next run finds the draws" test "$(tr -d '\r' <"$dir/out.csv" | sed -n '2,3p' | tr '\n' ' ')" = \
    "08.01.2025;7;9;22;31;36;44;0;;;;;;;;; 04.01.2025;3;11;17;28;40;49;5;;;;;;;;; "

# 7. Printing: Qt PrintSupport is loaded with the printing module at the first printout, not at start;
#    with no printer (the CUPS server named is none) the favourites go to Favorites.pdf beside the program.
fresh
printf '[Favorites]\r\n1.3;12;40;;;;\r\n' >"$dir/Tippora.txt"
(program_env=("CUPS_SERVER=$dir/no-cups.sock"); start >/dev/null 2>&1) &
pid=$!
groups+=("$pid")
waitfor 8 frame
printsupport() { grep -c 'libQt6PrintSupport' "/proc/$pid/maps" 2>/dev/null; }
check "start-up does not load Qt PrintSupport" test "$(printsupport)" = 0
focusframe
keys alt+f Down Down Down Return # Favorites
sleep 0.8
keys alt+f Right Up Return # its own menu's last entry: Print Favorite Numbers
check "printing without a printer says where the page went" waitfor 5 xdotool search --onlyvisible --name '^Tippora $'
# Sent to the focused box, not to its window: an OK box is gone by the key's release.
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Tippora $' | head -1)" 2>/dev/null
sleep 0.3
keys Return
check "OK closes the box" test -z "$(sleep 0.3; xdotool search --onlyvisible --name '^Tippora $')"
check "the page is Favorites.pdf beside the program" waitfor 5 sh -c "head -c 5 '$dir/Favorites.pdf' 2>/dev/null | grep -x '%PDF-'"
if command -v pdftotext >/dev/null; then
    check "the first row is on the page" grep -q '1\. 3;12;40;;;;' <(pdftotext -layout "$dir/Favorites.pdf" - 2>/dev/null)
fi
check "the printout loaded Qt PrintSupport" test "$(printsupport)" -gt 0
keys ctrl+w
sleep 0.5
focusframe
keys alt+f e
answer y
check "the program ends after printing" waitended

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
