#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program binds at start only what its first window needs: SQLite comes with Qt SQL's driver when
# the draw store is first opened, Qt PrintSupport with the printing module at the first printout, and
# Qt's widget and painting libraries with the windows' module when a window is shown, never on the
# command line. Each library linked at start costs every start its loading and its symbol bindings.
#   startlibraries.sh PROGRAM
set -u
program=$1
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p')
[ -n "$needed" ] || { echo "no libraries read from $program"; exit 1; }
echo "$program links at start:" $needed
late=$(grep -E '^lib(sqlite3|Qt6PrintSupport|Qt6Widgets|Qt6Gui|Qt6DBus|fontconfig)\.' <<<"$needed")
if [ -n "$late" ]; then
    echo "linked at start, though loaded only when needed:" $late
    exit 1
fi
# A copy without its windows' module says so and ends, before any window system is touched.
alone=$(mktemp -d)
trap 'rm -rf "$alone"' EXIT
cp "$program" "$alone/tippora"
said=$("$alone/tippora" 2>&1 </dev/null)
rc=$?
if [ "$rc" -ne 1 ] || [[ "$said" != "tippora: the windows cannot be loaded: $alone/tippora-windows.so: "* ]]; then
    echo "without the windows' module: exit $rc, \"$said\""
    exit 1
fi
