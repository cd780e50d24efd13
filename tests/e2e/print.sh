#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# One printout through a real CUPS daemon: a cups-pdf queue becomes the default printer, the
# favourites page is printed to it without a dialog, and the PDF that comes out is read back.
#   print.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
skip() { echo "SKIP: $*"; echo "0 passed, 0 failed"; exit 0; }
[ "$(id -u)" -eq 0 ] || skip "CUPS queues can only be set up as root"
for tool in cupsd lpadmin lpstat pdftotext; do command -v $tool >/dev/null || skip "$tool is not installed"; done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] && [ -f /etc/cups/cups-pdf.conf ] || skip "printer-driver-cups-pdf is not installed"

out=$(mktemp -d)
chmod 777 "$out"
cp /etc/cups/cups-pdf.conf "$out/cups-pdf.conf.saved"
started=""
old_default=$(lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
cleanup() {
    lpadmin -x TipporaPDF 2>/dev/null
    [ -n "$old_default" ] && lpadmin -d "$old_default" 2>/dev/null
    cp "$out/cups-pdf.conf.saved" /etc/cups/cups-pdf.conf
    [ -n "$started" ] && kill "$started" 2>/dev/null
    rm -rf "$out"
}
trap cleanup EXIT
sed -i "s|^#\?Out .*|Out $out|; s|^#\?AnonDirName .*|AnonDirName $out|" /etc/cups/cups-pdf.conf
if ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    cupsd -f >/dev/null 2>&1 & started=$!
    for i in $(seq 50); do lpstat -r 2>/dev/null | grep -q 'is running' && break; sleep 0.2; done
fi
lpstat -r 2>/dev/null | grep -q 'is running' || skip "cupsd does not run here"
lpadmin -p TipporaPDF -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null \
    || skip "the cups-pdf queue cannot be added"
lpadmin -d TipporaPDF

passed=0
failed=0
check() { local name=$1; shift; if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi; }
TIPPORA_PRINT_TO_DEFAULT=1 QT_QPA_PLATFORM=offscreen "$build/tests/windows/tst_SystemPrinting" >"$out/print.log" 2>&1
check "the page is sent to the default printer" test $? -eq 0 || cat "$out/print.log"
for i in $(seq 150); do [ -z "$(lpstat -o TipporaPDF 2>/dev/null)" ] && break; sleep 0.2; done
check "the queue empties" test -z "$(lpstat -o TipporaPDF 2>/dev/null)"
pdf=""
for i in $(seq 50); do pdf=$(find "$out" -name '*.pdf' | head -1); [ -n "$pdf" ] && break; sleep 0.2; done
check "the printer made a page" test -n "$pdf"
text=$( [ -n "$pdf" ] && pdftotext -layout "$pdf" - 2>/dev/null)
check "the title is on the page" grep -q 'Tippora ® Version [0-9]*\.[0-9]*' <<<"$text"
check "the date is on the page" grep -q '3/14/2026' <<<"$text"
check "the first row is on the page" grep -q '1\. 3;12;40;;;;' <<<"$text"
check "the tenth label is last" test "$(grep -v '^\s*$' <<<"$text" | tail -1 | tr -d ' \f')" = "10."
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
