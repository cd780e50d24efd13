#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Reads the running program through the AT-SPI bus as a screen reader does: opens each window by its
# tool bar button, writes the window's tree to DUMP_DIR and checks names, roles, states and values.
#   accessibility.py DRAWS_CSV DUMP_DIR
import os
import re
import sys

from atspi_tree import check_tip, find, program_frame, press, states, text_of, wait_for, walk, window_of

draws_csv, dump_dir = sys.argv[1], sys.argv[2]
failures = []
passed = 0


def check(name, ok, detail=""):
    global passed
    if ok:
        passed += 1
    else:
        failures.append(name)
        print(f"FAIL: {name} {detail}".rstrip(), flush=True)


def dump(acc, file_name):
    with open(os.path.join(dump_dir, file_name), "w") as out:
        for node, depth in walk(acc):
            out.write("  " * depth + f"{node.getRoleName()} | {node.name} | {node.description} | "
                      f"{' '.join(sorted(states(node)))}\n")


frame = program_frame(check)
toolbar = find(frame, "tool bar")[0]


def open_window(button, marker):
    press(find(toolbar, "push button", button)[0])
    return wait_for(lambda: [a for a in find(frame, pattern=marker)], 60)


def keys_in(group):
    return [a for a in find(group, "check box") if re.fullmatch(r"\d+(, (drawn|hit))?", a.name or "")]


# 6 From 49: the keypad is a group of 49 check boxes; a draw names its numbers "drawn".
keypad = open_window("6 from 49", "Keypad")
check("6 From 49 opens", bool(keypad))
if keypad:
    group = [k for k in keypad if k.getRoleName() != "frame"]
    check("the keypad is a group, not a window", bool(group) and group[0].getRoleName() == "panel",
          keypad[0].getRoleName())
    group = group[0] if group else keypad[0]
    press(find(window_of(group), "push button", "Generate Jackpot")[0])
    # The keys are marked one after another: wait for all six, not the first.
    def all_drawn():
        marked = [k for k in keys_in(group) if k.name.endswith(", drawn")]
        return marked if len(marked) >= 6 else None
    drawn = wait_for(all_drawn, 30) or [k for k in keys_in(group) if k.name.endswith(", drawn")]
    keys = keys_in(group)
    dump(window_of(group), "6-from-49.txt")
    check("49 keys, each a check box", len(keys) == 49, str(len(keys)))
    check("a jackpot marks its numbers drawn", len(drawn) >= 6, str([k.name for k in drawn]))

# Customize 6: a key pressed through the screen reader is checked (picked), again unchecked.
groups = open_window("Customize Six", "Number panel")
check("Customize 6 opens", bool(groups))
if groups:
    window = window_of(groups[-1])
    # Of the keypad, not of the number panel beside it.
    nine = wait_for(lambda: [k for g in find(window, "panel", "Keypad") for k in find(g, "check box", "9")], 20)
    check("Customize 6 has a key 9 check box", bool(nine))
    if nine:
        press(nine[0])
        check("a pressed key is checked", wait_for(lambda: "checked" in states(nine[0]), 20) is True)
        press(nine[0])
        check("pressed again it is unchecked", wait_for(lambda: "checked" not in states(nine[0]), 20) is True)
    dump(window, "customize-6.txt")

# Bankroll: the balance says its figure.
balance = open_window("Bankroll", "Balance")
if balance:
    window = window_of(balance[0])
    dump(window, "bankroll.txt")
    figures = [a for a in find(window, name="Balance") if re.fullmatch(r"-?[\d,.]+", a.description or "")]
    check("the balance speaks its figure", bool(figures), str([(a.name, a.description) for a in balance]))
    read = [text_of(a) for a in figures]
    check("the balance's figure is its text", bool(read) and re.fullmatch(r"-?[\d,.]+", read[0] or ""), str(read))
else:
    check("Bankroll opens", False)

# Draws: the frequencies as a table of number and count, the same as the imported draws give.
counts = {}
with open(draws_csv) as csv:
    for line in csv:
        fields = line.strip().split(";")
        if len(fields) >= 8 and fields[1].isdigit():
            for n in fields[1:7]:
                counts[int(n)] = counts.get(int(n), 0) + 1
tabs = open_window("Draws", "Frequencies")
check("Draws opens", bool(tabs))
if tabs:
    window = window_of(tabs[0])
    check("the ticket's keypad is a group, as every keypad",
          bool(wait_for(lambda: find(window, "panel", "Numbers of the tip"), 20)))
    press(find(window, "page tab", "Frequencies")[0])
    table = wait_for(lambda: find(window, "table", "Frequencies"), 20)
    check("the frequencies are a table", bool(table))
    if table:
        cells = table[0].queryTable()
        check("59 rows: the numbers and the Superzahl", cells.nRows == 59, str(cells.nRows))
        read = {}
        for row in range(min(cells.nRows, 49)):
            number = cells.getAccessibleAt(row, 0).name
            read[int(number)] = int(cells.getAccessibleAt(row, 1).name)
        expected = {n: counts.get(n, 0) for n in range(1, 50)}
        check("each number's count as the draws give it", read == expected,
              str({n: (read.get(n), expected[n]) for n in expected if read.get(n) != expected[n]}))
    dump(window, "draws-frequencies.txt")

    # The check page: a tip checked over the year; the totals speak, the hits keypad names hits.
    press(find(window, "page tab", "Check")[0])
    superzahl = wait_for(lambda: [a for a in find(window, "spin button", "Superzahl")], 20)
    tip = [a for a in find(window, "text", "Tip")]
    check("the check page names its Superzahl and Tip boxes", bool(superzahl) and bool(tip))
    if superzahl and tip:
        check_tip(window, superzahl[0], tip[0], "3 11 17 28 40 49")
        totals = wait_for(lambda: [a for a in find(window, name="Totals") if "Total cost:" in a.description], 30)
        check("the totals speak their figures", bool(totals))
        read = [text_of(a) for a in totals]
        check("the totals are their text", bool(read) and "Total cost:" in (read[0] or ""), str(read))
        hits = find(window, "panel", "Hits of the selected row")
        check("the hits keypad is a group", bool(hits))
        if hits:
            named = wait_for(lambda: [k.name for k in keys_in(hits[0]) if k.name.endswith(", hit")], 20) or []
            check("the hits are named hits", len(named) >= 1, str(named))
            picked = [k.name for k in keys_in(hits[0]) if "checked" in states(k)]
            check("the tip's numbers are checked", len(picked) == 6, str(picked))
    dump(window, "draws-check.txt")

print(f"{passed} passed, {len(failures)} failed", flush=True)
sys.exit(1 if failures else 0)
