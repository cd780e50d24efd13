#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A --book killed inside the real save of "Tippora.txt" (strace injects the signal into the real call),
# then a command that only reads: it settles what was left pending, as the window's start does, so its
# figures are the data file's, the save's leftovers are gone, and the next --book books nothing twice.
#   settle.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 0; }
strace -qq -o /dev/null true 2>/dev/null || { echo "SKIP: strace cannot trace here"; exit 0; }
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
unset DISPLAY WAYLAND_DISPLAY

folders=()
trap 'rm -rf "${folders[@]}"' EXIT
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
    printf '[Win/Loss]\r\nWin:10\r\nLoss:5\r\nBal:5\r\nLarge:0\r\nDate:31.12.1999\r\n' >"$dir/Tippora.txt"
}
# In the foreground; timeout ends a copy that hangs (its own child, by its pid).
run() {
    HOME=$dir/home XDG_RUNTIME_DIR=$dir/run XDG_CONFIG_HOME=$dir/home/.config timeout -s KILL 60 "$@"
}
tippora() { run "$dir/tippora" "$@"; }
loss() { tr -d '\r' <"$dir/Tippora.txt" | sed -n 's/^Loss://p'; }
leftovers() { find "$dir" -maxdepth 1 -name '.Tippora.txt.*.tmp' | wc -l; }
staked() { tippora --summary 2>/dev/null | sed -n 's/.*staked=\([0-9.]*\).*/\1/p'; }

# Each row: the call killed, and the command that reads after it. The store's pending step is written with
# fdatasync; the data file's save makes the old file's second name (link), writes the new one (fsync),
# puts it in place (rename), then makes that lasting (the second fsync).
for row in "rename|--summary" "rename|--tickets" "rename|--check-tickets" "rename|--delete-ticket 1" \
           "fdatasync:when=3|--summary" "link|--tickets" "fsync|--summary" "fsync|--delete-ticket 1" \
           "fsync:when=2|--tickets"; do
    IFS='|' read -r call reader <<<"$row"
    fresh
    printf 'Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n04.01.2025;3;11;17;28;40;49;5\r\n08.01.2025;44;9;22;31;36;7;0\r\n' >"$dir/draws.csv"
    tippora --import-draws "$dir/draws.csv" >/dev/null 2>&1
    tippora --add-ticket --tip "1 2 4 5 6 8" --superzahl 3 --first 2025-01-04 --days both --weeks 1 --stake 1.20 >/dev/null 2>&1
    # strace's own form: the signal after the call's name, its when after that.
    name=${call%%:*} when=${call#"$name"}
    run strace -f -qq -o /dev/null -e trace="$name" -e inject="$name:signal=KILL$when" "$dir/tippora" --book >/dev/null 2>&1
    rc=$?
    check "$call: --book is killed in the save (exit $rc)" test $rc -eq 137
    # shellcheck disable=SC2086
    out=$(tippora $reader 2>&1); rc=$?
    check "$call, $reader: the reader ends well (exit $rc: $out)" test $rc -eq 0
    check "$call, $reader: no save leftovers stay ($(leftovers))" test "$(leftovers)" -eq 0
    case $reader in
    "--delete-ticket 1")
        kept=${out#deleted ticket 1, kept }; kept=${kept%%,*}
        # The run was completed (2 kept) or dropped (0 kept), never counted half.
        check "$call: the kept bookings are those in force ($out, Loss $(loss))" \
            test "$kept:$(loss)" = "2:7.4" -o "$kept:$(loss)" = "0:5"
        ;;
    *)
        summary=$(staked)
        check "$call, $reader: the summary's stake is the data file's (${summary:-none}, Loss $(loss))" \
            test "${summary:-0.00}:$(loss)" = "2.40:7.4" -o "${summary:-0.00}:$(loss)" = "0.00:5"
        out=$(tippora --book 2>&1)
        check "$call: the next --book books only what is left ($out)" \
            test "$out" = "booked 0, staked 0.00, won 0.00" -o "$out" = "booked 2, staked 2.40, won 0.00"
        check "$call: nothing is booked twice (Loss $(loss), summary $(staked))" test "$(loss):$(staked)" = "7.4:2.40"
        ;;
    esac
done

# A data file that cannot be read leaves the change pending and says so; once it can, it is completed.
fresh
printf 'Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n04.01.2025;3;11;17;28;40;49;5\r\n' >"$dir/draws.csv"
tippora --import-draws "$dir/draws.csv" >/dev/null 2>&1
tippora --add-ticket --tip "1 2 4 5 6 8" --superzahl 3 --first 2025-01-04 --days sat --weeks 1 --stake 1.20 >/dev/null 2>&1
run strace -f -qq -o /dev/null -e trace=rename -e inject=rename:signal=KILL "$dir/tippora" --book >/dev/null 2>&1
mv "$dir/Tippora.txt" "$dir/aside.txt" && mkdir "$dir/Tippora.txt"
out=$(tippora --summary 2>&1); rc=$?
check "an unreadable data file: the reader stops, exit 1 ($rc: $out)" \
    test $rc -eq 1 -a "$out" = "tippora: $dir/Tippora.txt is not a regular file (a folder); the booking run left unfinished is not completed."
rmdir "$dir/Tippora.txt" && mv "$dir/aside.txt" "$dir/Tippora.txt"
check "once it can be read, the run is completed once (Loss $(loss), summary $(staked))" test "$(staked):$(loss)" = "1.20:6.2"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
