#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package made from this build, checked by lintian, unpacked into a temporary root and run
# from there as an installed program: its binary's hardening and its desktop files are checked, then
# the program runs under a private Xvfb with openbox, a home of its own and its data in
# $XDG_DATA_HOME/tippora.
#   package.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
source_dir=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
for tool in cpack dpkg-deb lintian readelf desktop-file-validate appstreamcli man strace Xvfb openbox xdotool xprop; do
    command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 0; }
done
tmp=$(mktemp -d)
xvfb="" wm="" pid=""
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

passed=0
failed=0
check() { # name, command...
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}
waitfor() { # seconds, command: true once the command prints something
    local until=$(( $(date +%s%N) + $1 * 1000000000 )); shift
    while [ "$(date +%s%N)" -lt $until ]; do [ -n "$("$@")" ] && return 0; sleep 0.2; done
    return 1
}
same() { test "$1" = "$2"; }
empty() { test -z "$(ls -A "$1")"; }

# 1. The package.
(cd "$build" && cpack -G DEB -B "$tmp/pkg") >"$tmp/cpack.log" 2>&1
deb=$(ls "$tmp"/pkg/tippora_*.deb 2>/dev/null | head -1)
check "cpack makes the package" test -f "$deb" || { cat "$tmp/cpack.log"; echo "$passed passed, $failed failed"; exit 1; }
depends=$(dpkg-deb -f "$deb" Depends)
check "the package needs the fonts the program draws with" grep -q 'fonts-liberation' <<<"$depends"
check "the libraries are taken from the binary ($depends)" grep -q 'libqt6widgets6' <<<"$depends"
check "the package needs Qt SQL's SQLite driver, a plugin the library scan cannot see" \
    grep -q 'libqt6sql6-sqlite' <<<"$depends"
check "the package needs Qt PrintSupport, which only the printing module links" \
    grep -q 'libqt6printsupport6' <<<"$depends"
check "the package recommends Qt's own German texts ($(dpkg-deb -f "$deb" Recommends))" \
    grep -qw 'qt6-translations-l10n' <(dpkg-deb -f "$deb" Depends Recommends)
check "the package is in a section that is not games ($(dpkg-deb -f "$deb" Section))" \
    test "$(dpkg-deb -f "$deb" Section)" = utils
check "no line of the description is longer than 80 characters" \
    test -z "$(dpkg-deb -f "$deb" Description | awk 'length > 80')"
# Errors and warnings fail; the tags of lesser weight are shown for the log.
lintian --fail-on error,warning --display-level '>=pedantic' "$deb" >"$tmp/lintian" 2>&1; rc=$?
check "lintian finds no error or warning (exit $rc): $(tr '\n' ' ' <"$tmp/lintian")" test $rc -eq 0
root=$tmp/root
dpkg -x "$deb" "$root"
usr=$root/usr
check "the changelog is there, for this version" \
    grep -q '^tippora (1.0.0) ' <(gzip -dc "$usr/share/doc/tippora/changelog.gz")

module=$(find "$usr/lib" -path '*/tippora/tippora-printing.so' | head -1)
check "the printing module is in the library folder's tippora (${module#"$usr"/})" test -f "$module"
check "the program does not link Qt PrintSupport: the module brings it at the first printout" \
    test -z "$(readelf -dW "$usr/bin/tippora" | grep 'NEEDED.*libQt6PrintSupport')"
check "the module links Qt PrintSupport" grep -q 'NEEDED.*libQt6PrintSupport' <(readelf -dW "$module")

# The binary's hardening, from its ELF headers; fortified functions exist only where the optimiser ran.
bin=$usr/bin/tippora
buildtype=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
# A build for the sanitizers or with hardening turned off is no build to ship: its flags are not checked.
if grep -qE '^TIPPORA_SANITIZE:BOOL=ON|^TIPPORA_HARDEN:BOOL=OFF' "$build/CMakeCache.txt"; then
    echo "the hardening is not checked in a build for the sanitizers or without hardening"
else
dynamic=$(readelf -dW "$bin")
symbols=$(readelf --dyn-syms -W "$bin")
check "the binary is position independent" grep -q 'Flags:.* PIE' <<<"$dynamic"
check "its relocations are made read-only after loading" grep -q 'GNU_RELRO' <(readelf -lW "$bin")
check "its symbols are bound at load" grep -qE '\(FLAGS\).*BIND_NOW|Flags:.* NOW' <<<"$dynamic"
check "it is built with the stack protector" grep -q ' __stack_chk_fail' <<<"$symbols"
case $buildtype in
Release | RelWithDebInfo | MinSizeRel)
    check "it calls the fortified functions" grep -qE ' __[a-z0-9_]+_chk(@|$)' <<<"$symbols"
    fortify=""
    ;;
*)
    echo "the fortified functions are not checked in a $buildtype build"
    fortify=--nofortify
    ;;
esac
# Control flow protection is not asked for: the C library's start files on Debian 12 carry no CET
# marks, so no program linked there has them.
if command -v hardening-check >/dev/null; then
    check "hardening-check passes ($(hardening-check --nocfprotection $fortify "$bin" 2>&1 | tr '\n' ' '))" \
        hardening-check --quiet --nocfprotection $fortify "$bin"
fi
fi

id=com.kestrow.Tippora
check "the desktop entry is valid" desktop-file-validate "$usr/share/applications/$id.desktop"
check "the desktop entry starts the program by name" grep -qx 'Exec=tippora' "$usr/share/applications/$id.desktop"
check "the desktop entry names the icon" grep -qx "Icon=$id" "$usr/share/applications/$id.desktop"
check "the metainfo is valid" appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >/dev/null
check "the metainfo's id is the application id" grep -q "<id>$id</id>" "$usr/share/metainfo/$id.metainfo.xml"
check "the metainfo names the draw history, the checks and the bookings" \
    grep -q 'history of the drawn numbers.*Checks your tips.*Books a check' <(tr -s ' \n' ' ' <"$usr/share/metainfo/$id.metainfo.xml")
check "the metainfo names the tickets and the year's summary" \
    grep -q 'Keeps your tickets.*summary per year' <(tr -s ' \n' ' ' <"$usr/share/metainfo/$id.metainfo.xml")
check "the desktop entry's comment names the tickets and the year's summary" \
    grep -qx 'Comment=.*tickets.*summary per year' "$usr/share/applications/$id.desktop"
for key in Name GenericName Comment Keywords; do
    check "the desktop entry has its $key in German" grep -q "^$key\[de\]=." "$usr/share/applications/$id.desktop"
done
check "the desktop entry's German comment names the tickets and the year" \
    grep -qx 'Comment\[de\]=.*Spielscheine.*je Jahr.*' "$usr/share/applications/$id.desktop"
metainfo=$(tr -s ' \n' ' ' <"$usr/share/metainfo/$id.metainfo.xml")
check "the metainfo has its summary in German" grep -q '<summary xml:lang="de">Tipps und Spielscheine' <<<"$metainfo"
check "the metainfo has every paragraph and item of its description in German too" \
    same "$(grep -oE '<(p|li)>' <<<"$metainfo" | wc -l)" "$(grep -oE '<(p|li) xml:lang="de">' <<<"$metainfo" | wc -l)"
check "the metainfo's German description names the draws, the checks and the tickets" \
    grep -q 'xml:lang="de">Speichert die Lottozahlen.*xml:lang="de">Prüft Ihre Tipps.*xml:lang="de">Verwahrt Ihre Spielscheine' \
    <<<"$metainfo"
check "the package's description names the tickets and the year's summary" \
    grep -q 'It keeps your tickets.*summary of the bookings per year' <(dpkg-deb -f "$deb" Description | tr -s ' \n' ' ')
check "the metainfo holds the release" grep -q '<release version="1.0.0"' "$usr/share/metainfo/$id.metainfo.xml"
for side in 16 22 24 32 48 64 128 256; do
    check "the icon theme has the ${side} pixel icon" \
        grep -q "PNG image data, $side x $side" <(file "$usr/share/icons/hicolor/${side}x${side}/apps/$id.png")
done
check "the icon theme has the scalable icon" grep -q '<svg' "$usr/share/icons/hicolor/scalable/apps/$id.svg"
check "the desktop menu shows the program under Utility" \
    grep -qx 'Categories=Utility;' "$usr/share/applications/$id.desktop"
check "the man page shows without warnings" \
    same "" "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$usr/share/man/man1/tippora.1.gz" 2>&1 >/dev/null)"
check "the man page is in section 1" grep -q '^TIPPORA(1)' <(LC_ALL=C.UTF-8 man -l "$usr/share/man/man1/tippora.1.gz" 2>/dev/null)
check "the licence is there" grep -q 'MIT License' "$usr/share/doc/tippora/copyright"
check "the help page is there" test -s "$usr/share/tippora/tipporalite.hlp"
# The program's topics are the English page's anchors; the German page must have each of them.
anchors() { grep -o '<a name="[^"]*"' "$1"; }
check "the German help page has every section of the English one, in its order" \
    same "$(anchors "$usr/share/tippora/tipporalite.hlp")" "$(anchors "$usr/share/tippora/tipporalite_de.hlp")"
check "the German help page is German" grep -q '<h2><a name="tickets">Spielscheine</a></h2>' \
    "$usr/share/tippora/tipporalite_de.hlp"
german_man=$usr/share/man/de/man1/tippora.1.gz
check "the German man page shows without warnings" \
    same "" "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$german_man" 2>&1 >/dev/null)"
# Through MANPATH, as the system's man pages are found: "man -M" would not look for the languages.
unpacked_man() { MANPATH=$usr/share/man LC_ALL=C.UTF-8 MANWIDTH=80 man "$@" tippora 2>/dev/null; }
check "man -L de shows the German man page" grep -q '^BESCHREIBUNG' <(unpacked_man -L de)
check "man in English shows the English one" grep -q '^DESCRIPTION' <(unpacked_man -L C)
# Each translation kept as Qt Linguist source is shipped compiled, where the program loads it.
translations=("$source_dir"/translations/*.ts)
[ -e "${translations[0]}" ] || translations=()
for ts in "${translations[@]}"; do
    qm=$usr/share/tippora/translations/$(basename "$ts" .ts).qm
    check "the package has ${qm#"$usr"/}, a compiled translation" \
        test "$(head -c 4 "$qm" 2>/dev/null | od -An -tx1 | tr -d ' ')" = 3cb86418
done
tree() { find "$root" -printf '%p %s %T@ %m\n' | sort; }
unpacked=$(tree)

# 2. The command line: no display, no file.
home=$tmp/home
mkdir -p "$home" "$tmp/run"
chmod 700 "$tmp/run"
bare() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_DATA_HOME="$home/data" \
    XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$tmp/run" "$usr/bin/tippora" "$@"; }
version=$(bare --version 2>&1); rc=$?
check "--version prints the version and exits 0 without a display (exit $rc: $version)" \
    test $rc -eq 0 -a "$version" = "Tippora 1.0.0"
help=$(bare --help 2>&1); rc=$?
check "--help prints the usage and exits 0 (exit $rc)" test $rc -eq 0
check "--help lists --version" grep -q -- '--version' <<<"$help"
bare --no-such-option >"$tmp/out" 2>"$tmp/err"; rc=$?
check "an unknown option exits 2 (exit $rc)" test $rc -eq 2
check "an unknown option names itself on stderr" grep -q "Unknown option 'no-such-option'" "$tmp/err"
check "an unknown option prints the usage on stderr" grep -q '^Usage:' "$tmp/err"
check "an unknown option prints nothing on stdout" test ! -s "$tmp/out"
bare >"$tmp/out" 2>"$tmp/err"; rc=$?
check "without a display the program exits 1, no abort (exit $rc)" test $rc -eq 1
check "without a display it says so in one line ($(head -c 200 "$tmp/err"))" \
    test "$(wc -l <"$tmp/err")" -eq 1 -a ! -s "$tmp/out"
check "the command line writes no file" empty "$home"
printf '04.01.2025;3;11;17;28;40;49;5\r\n08.01.2025;7;9;22;31;36;44;0\r\n' >"$tmp/draws.csv"
imported=$(bare --import-draws "$tmp/draws.csv" 2>&1); rc=$?
check "--import-draws without a display imports into the user's data folder (exit $rc: $imported)" \
    test $rc -eq 0 -a "$imported" = "imported 2, unchanged 0, conflicts 0, bad 0" -a -s "$home/data/tippora/Tippora.db"
rm -rf "${home:?}"/*

# 3. The installed program under a window manager.
fifo=$tmp/displayfd; mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 & xvfb=$!
read -r display <"$fifo"
export DISPLAY=:$display QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LC_ALL=C.UTF-8
unset XDG_SESSION_TYPE WAYLAND_DISPLAY
openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
installed() { HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$tmp/run" "$@"; }
frame() { xdotool search --onlyvisible --name '^Kestrow - Tippora $' 2>/dev/null | head -1; }
helpwindow() { xdotool search --onlyvisible --name '^Tippora Help$' 2>/dev/null | head -1; }
# The CUPS server named is none: the machine's printers stay out of it, and a printout goes to the PDF.
(CUPS_SERVER=$tmp/no-cups.sock installed exec strace -f -qq -e trace=openat -o "$tmp/trace" "$usr/bin/tippora" \
    >/dev/null 2>&1) & tracer=$!
check "the frame opens" waitfor 30 frame
win=$(frame)
pid=$(xdotool getwindowpid "$win" 2>/dev/null)
check "the frame belongs to the program" test -n "$pid"
# 256 pixels would pass the X server's request size limit, so the window system gets up to 128.
sizes=$(xprop -id "$win" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
for side in 16 22 24 32 48 64 128; do
    check "the window icon comes in $side pixels" grep -q "Icon ($side x $side)" <<<"$sizes"
done

xdotool windowminimize --sync "$win" 2>/dev/null
sleep 0.5
installed "$usr/bin/tippora" >"$tmp/out" 2>&1; rc=$?
check "a second start ends silently (exit $rc)" test $rc -eq 0 -a ! -s "$tmp/out"
check "a second start brings the frame to the front" waitfor 10 sh -c "[ \"\$(xdotool getactivewindow 2>/dev/null)\" = $win ] && echo yes"

xdotool windowactivate --sync "$win" 2>/dev/null
sleep 0.3
for k in alt+h c; do xdotool key --clearmodifiers "$k"; sleep 0.3; done
check "Help > Contents opens the help" waitfor 10 helpwindow
check "the help page is read from the installed share folder" \
    grep -q "\"$usr/share/tippora/tipporalite.hlp\", O_RDONLY[^)]*) = [0-9]" "$tmp/trace"

xdotool windowactivate --sync "$win" 2>/dev/null
sleep 0.3
for k in alt+f Down Down Down Return; do xdotool key --clearmodifiers "$k"; sleep 0.3; done # Favorites
sleep 0.5
for k in alt+f Right Up Return; do xdotool key --clearmodifiers "$k"; sleep 0.3; done # Print Favorite Numbers
check "printing without a printer says where the page went" waitfor 10 xdotool search --onlyvisible --name '^Tippora $'
xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Tippora $' | head -1)" 2>/dev/null
sleep 0.3
xdotool key --clearmodifiers Return
check "the installed program prints to Favorites.pdf in \$XDG_DATA_HOME/tippora" \
    waitfor 5 sh -c "head -c 5 '$home/data/tippora/Favorites.pdf' 2>/dev/null | grep -x '%PDF-'"
check "the printing module is loaded from the installed library folder" \
    grep -q "\"$module\", O_RDONLY[^)]*) = [0-9]" "$tmp/trace"

kill -TERM "$pid"
for i in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
check "SIGTERM ends the program" test "$(kill -0 "$pid" 2>/dev/null || echo gone)" = gone
wait "$tracer" 2>/dev/null
pid=""
data=$home/data/tippora
check "SIGTERM stores the data file in \$XDG_DATA_HOME/tippora" \
    test "$(tr -d '\r' <"$data/Tippora.txt" 2>/dev/null | wc -l)" -eq 33
check "the log is in \$XDG_DATA_HOME/tippora" grep -q '"End of Debug Info Gathering "' "$data/DebugLog.TXT"
check "nothing was written into the unpacked tree" same "$unpacked" "$(tree)"
check "nothing was opened for writing below the unpacked tree" \
    test -z "$(grep -E "\"$root/[^\"]*\", [^)]*O_(WRONLY|RDWR|CREAT)" "$tmp/trace" | head -3)"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
