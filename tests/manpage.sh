#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The man page describes the command line the program has: an entry in OPTIONS for every option
# "tippora --help" lists and for none it does not, each command's entry with its exit status, and
# in FILES every file of the README's table of files. The German page is held to the same.
#   manpage.sh PROGRAM SOURCE_DIR [de]               checks SOURCE_DIR/resources/tippora.1.in, or
#                                                    tippora.de.1.in
#   manpage.sh --self-check PROGRAM SOURCE_DIR [de]  takes one thing at a time out of a copy and
#                                                    expects each to be found
set -u

self_check=0
if [ "${1:-}" = --self-check ]; then
    self_check=1
    shift
fi
program=$1
source_dir=$2
language=${3:-en}
readme=$source_dir/README.md
# The page's sections and words, as a reader of its language knows them; the options keep their names.
case $language in
en)
    man=$source_dir/resources/tippora.1.in
    options_section=OPTIONS files_section=FILES exit_status='Exit status'
    summary_entry='Print the totals of the bookings' window_options='The usual options of the window system'
    ;;
de)
    man=$source_dir/resources/tippora.de.1.in
    options_section=OPTIONEN files_section=DATEIEN exit_status='Exit-Status'
    summary_entry='Gibt die Summen der Buchungen' window_options='Die üblichen Optionen des Fenstersystems'
    ;;
*)
    echo "FAIL: no man page in the language $language"
    exit 1
    ;;
esac

help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$program" --help) || {
    echo "FAIL: $program --help did not end with 0"
    exit 1
}
# Each option line of the help: "  -h, --help   Text" or "  --tip <...>   With --check ...".
mapfile -t options < <(sed -nE 's/^  (-[a-zA-Z], )?--([a-z][a-z-]*).*/\2/p' <<<"$help")
mapfile -t companions < <(sed -nE 's/^  (-[a-zA-Z], )?--([a-z][a-z-]*)( <[^>]*>)? +With --.*/\2/p' <<<"$help")
if [ "${#options[@]}" -lt 2 ]; then
    echo "FAIL: no options read from --help:"
    echo "$help"
    exit 1
fi

# Checks one man source against the help and the README's files; prints what it misses.
check() { # man
    local source=$1 failures=0 option entry file
    # The entries of OPTIONS: each .TP's tag line, the option names in it, and its text.
    local section
    section=$(awk -v name="$options_section" '/^\.SH /{on = ($2 == name)} on' "$source")
    local tags
    tags=$(awk '/^\.TP/{getline; print}' <<<"$section" | sed 's/\\-/-/g' | grep -oE -- '--[a-z][a-z-]*' | sed 's/^--//')
    for option in "${options[@]}"; do
        if ! grep -qx -- "$option" <<<"$tags"; then
            echo "missing in $options_section: --$option"
            failures=$((failures + 1))
            continue
        fi
        printf '%s\n' "${companions[@]}" | grep -qx -- "$option" && continue
        # The entry: from the tag naming the option to the next .TP, .PP or .SH.
        entry=$(awk -v name="$option" '
            /^\.(TP|PP|SH)/ { if (inside) exit; tp = ($0 ~ /^\.TP/); next }
            tp { tag = $0; gsub(/\\-/, "-", tag); tp = 0; if (tag ~ ("--" name "([^a-z-]|$)")) inside = 1 }
            inside' <<<"$section")
        if ! grep -qF -- "$exit_status" <<<"$entry"; then
            echo "no exit status in the entry of --$option"
            failures=$((failures + 1))
        fi
    done
    while IFS= read -r option; do
        if ! printf '%s\n' "${options[@]}" | grep -qx -- "$option"; then
            echo "in $options_section but not in --help: --$option"
            failures=$((failures + 1))
        fi
    done <<<"$tags"
    section=$(awk -v name="$files_section" '/^\.SH /{on = ($2 == name)} on' "$source" | sed 's/\\-/-/g')
    while IFS= read -r file; do
        if ! grep -qF -- "$file" <<<"$section"; then
            echo "missing in $files_section: $file"
            failures=$((failures + 1))
        fi
    done < <(awk '/^\| File \| /{on = 1; next} on && !/^\|/{on = 0} on' "$readme" | sed -nE 's/^\| `([^`]+)` \|.*/\1/p')
    return "$failures"
}

if [ "$self_check" -eq 0 ]; then
    check "$man"
    failures=$?
    echo "$failures faults; ${#options[@]} options of --help checked in $man"
    [ "$failures" -eq 0 ]
    exit
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
check "$man" >/dev/null || { echo "FAIL: the man page itself does not pass"; exit 1; }
[ "$(sed -nE 's/^\| `([^`]+)` \|.*/\1/p' "$readme" | wc -l)" -ge 5 ] || { echo "FAIL: the README's files not read"; exit 1; }
faults=0
try() { # what, sed script: the copy with that change must fail
    sed -E "$2" "$man" >"$tmp/tippora.1.in"
    if cmp -s "$man" "$tmp/tippora.1.in"; then
        echo "FAIL: the change for \"$1\" changed nothing"
        faults=$((faults + 1))
    elif check "$tmp/tippora.1.in" >/dev/null; then
        echo "FAIL: not found: $1"
        faults=$((faults + 1))
    else
        echo "found: $1"
    fi
}
try "an option without an entry" '/^\.BR \\-\\-summary /s/summary/summery/'
try "a companion without an entry" '/^\.BI \\-\\-weeks /s/weeks/week/'
try "a command without its exit status" "/^$summary_entry/,/^\\.PP/s/$exit_status/Ends/"
try "an entry of an option the program does not have" \
    "s/^$window_options/.TP\\n.B \\\\-\\\\-no\\\\-such\\nNone.\\n.PP\\n&/"
try "a file missing in FILES" 's/Summary\.pdf/Summary.ps/'
[ "$faults" -eq 0 ]
