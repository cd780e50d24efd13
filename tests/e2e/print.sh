#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One printout through a real CUPS daemon of the test's own: its configuration, spool, logs and
# socket live in a temporary folder, its one queue is the default printer and writes what it is
# sent to a file, and the favourites page printed to it without a dialog is read back. The
# system's CUPS, its configuration and its default printer are never touched, so a test that is
# killed leaves the machine as it was.
#   print.sh BUILD_DIR   (KEEP_PRINT_ROOT=1 keeps the daemon's folder, CUPS_LOGLEVEL=debug fills its log)
set -u
build=$(cd "$1" && pwd)
skip() { echo "SKIP: $*"; echo "0 passed, 0 failed"; exit 0; }
for tool in cupsd lpadmin lpstat pdftotext; do command -v $tool >/dev/null || skip "$tool is not installed"; done

# What the script starts dies with it even when the script itself is killed outright.
dies_with=()
command -v setpriv >/dev/null && dies_with=(setpriv --pdeathsig KILL)
# Ends itself, and with it the daemon, before ctest's timeout would kill the script alone; the
# watchdog leads a process group, so its sleep ends with it.
setsid "${dies_with[@]}" bash -c "sleep ${E2E_DEADLINE:-100}; kill -TERM $$" 2>/dev/null & watchdog=$!
root=$(mktemp -d)
cupsd_pid=""
cleanup() {
    kill -- "-$watchdog" 2>/dev/null
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
    [ -n "${KEEP_PRINT_ROOT:-}" ] && echo "kept $root" && return
    rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
mkdir -p "$root/etc/ppd" "$root/spool/tmp" "$root/cache" "$root/state/certs" "$root/log" "$root/out" \
    "$root/home" "$root/bin/backend"
chmod 755 "$root"
chmod 777 "$root/spool/tmp"
# The daemon's programs are the system's, but for one backend that writes the job to the file
# its device names; it runs as the daemon's own user (0700: the user that started the daemon).
for d in cgi-bin daemon driver filter monitor notifier; do
    [ -e "/usr/lib/cups/$d" ] && ln -s "/usr/lib/cups/$d" "$root/bin/$d"
done
cat >"$root/bin/backend/tofile" <<'BACKEND'
#!/bin/sh
# tofile:/PATH writes the job to PATH; with no arguments it names the device it offers.
[ $# -eq 0 ] && { echo 'direct tofile "Unknown" "A file"'; exit 0; }
if [ -n "$6" ]; then exec cat "$6" >"${DEVICE_URI#tofile:}"; else exec cat >"${DEVICE_URI#tofile:}"; fi
BACKEND
chmod 700 "$root/bin/backend/tofile"
socket=$root/cups.sock
cat >"$root/etc/cupsd.conf" <<CONF
Listen $socket
Browsing No
WebInterface No
LogLevel ${CUPS_LOGLEVEL:-warn}
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/etc/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerBin $root/bin
CONF
# Every CUPS client of this script, the test included, talks to this daemon only and reads no
# client configuration or per-user default printer of the machine.
export CUPS_SERVER=$socket CUPS_SERVERROOT=$root/etc HOME=$root/home
unset PRINTER LPDEST

"${dies_with[@]}" cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" >"$root/log/cupsd.out" 2>&1 & cupsd_pid=$!
for i in $(seq 50); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.2; done
lpstat -r 2>/dev/null | grep -q 'is running' || { cat "$root/log/"* 2>/dev/null; skip "cupsd does not run here"; }
# A raw queue: the page arrives in the file exactly as the program sent it, a PDF.
lpadmin -p TipporaPDF -E -v "tofile:$root/out/page.pdf" -m raw >/dev/null 2>&1 \
    || skip "the queue cannot be added"
lpadmin -d TipporaPDF

passed=0
failed=0
check() { local name=$1; shift; if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi; }
check "the queue is the default printer" test "$(lpstat -d 2>/dev/null)" = "system default destination: TipporaPDF"
TIPPORA_PRINT_TO_DEFAULT=1 QT_QPA_PLATFORM=offscreen timeout -s KILL 60 \
    "$build/tests/windows/tst_SystemPrinting" >"$root/print.log" 2>&1
check "the page is sent to the default printer" test $? -eq 0 || cat "$root/print.log"
for i in $(seq 150); do [ -z "$(lpstat -o TipporaPDF 2>/dev/null)" ] && break; sleep 0.2; done
check "the queue empties" test -z "$(lpstat -o TipporaPDF 2>/dev/null)"
pdf=$root/out/page.pdf
for i in $(seq 50); do [ -s "$pdf" ] && break; sleep 0.2; done
check "the printer made a page" test -s "$pdf"
text=$( [ -s "$pdf" ] && pdftotext -layout "$pdf" - 2>/dev/null)
check "the title is on the page" grep -q 'Tippora ® Version [0-9]*\.[0-9]*' <<<"$text"
check "the date is on the page" grep -q '3/14/2026' <<<"$text"
check "the first row is on the page" grep -q '1\. 3;12;40;;;;' <<<"$text"
check "the tenth label is last" test "$(grep -v '^\s*$' <<<"$text" | tail -1 | tr -d ' \f')" = "10."
[ "$failed" -eq 0 ] || cat "$root/log/error_log" 2>/dev/null
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
