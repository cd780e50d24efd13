#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# Every window and page of the running program read through the AT-SPI bus: each is opened as a player
# would, then its whole tree is walked; an object the player can reach or act on must have a name, a
# keypad key a checked state that says whether its number is picked, a date field its date as value.
#   accessibility_walk.py DRAWS_CSV DUMP_DIR
import os
import re
import sys
import time

from atspi_tree import find, program_frame, press, states, text_of, wait_for, walk

dump_dir = sys.argv[2]
failures = []
dates = set()
START = time.time()

# What the player acts on or types into: each needs a name a screen reader can say.
INTERACTIVE = {"push button", "toggle button", "check box", "radio button", "text", "password text",
               "spin button", "combo box", "page tab", "table", "tree table", "list", "slider",
               "scroll bar", "date editor", "menu item", "check menu item", "radio menu item", "tool bar",
               "status bar", "scroll pane", "split pane", "entry"}
# Parts a table or list names by its own rows and columns.
PARTS = {"table cell", "table column header", "table row header", "list item"}
DATE = re.compile(r"\d{1,4}[./-]\d{1,2}[./-]\d{1,4}")


def check(name, ok, detail=""):
    if not ok:
        failures.append(name)
        print(f"FAIL: {name} {detail}".rstrip(), flush=True)


def value_of(acc):
    try:
        value = acc.queryValue()
        return value.currentValue, value.minimumValue, value.maximumValue
    except NotImplementedError:
        return None


def path_of(acc):
    names = []
    while acc is not None and acc.getRoleName() != "application":
        names.append(f"{acc.getRoleName()}:{acc.name!r}")
        acc = acc.parent
    return " < ".join(names[:4])


def read(window, where):
    """The window's tree as a screen reader finds it, held to the rules above. A tree that changes while
    it is read (a loaded machine, a late layout) is read again."""
    global check
    for attempt in range(5):
        found = []
        keep, check = check, lambda name, ok, detail="": ok or found.append((name, detail))
        try:
            read_once(window, where)
        except Exception as error:  # an object went while it was read
            print(f"reading {where} again: {error}", flush=True)
            time.sleep(1)
            continue
        finally:
            check = keep
        for name, detail in found:
            check(name, False, detail)
        print(f"read {where} at {time.time() - START:.0f} s", flush=True)
        return
    check(f"{where} can be read", False)


def read_once(window, where):
    """One pass over the tree: each object written to the window's file in DUMP_DIR, and checked."""
    with open(os.path.join(dump_dir, re.sub(r"\W+", "-", where).strip("-").lower() + ".txt"), "w") as out:
        for acc, depth in walk(window):
            role = acc.getRoleName()
            shown = states(acc)
            out.write("  " * depth + f"{role} | {acc.name!r} | {acc.description!r} | {' '.join(sorted(shown))} | "
                      f"{value_of(acc) if role in ('spin button', 'date editor', 'scroll bar') else ''}\n")
            if "showing" not in shown or role in PARTS:
                continue
            name = (acc.name or "").strip()
            if ("focusable" in shown or role in INTERACTIVE) and not name:
                check(f"{where}: a named {role}", False, path_of(acc))
            # (A menu's item is named by Qt from its caption alone.)
            if role != "menu item" and (name != (acc.name or "") or "  " in (acc.name or "")):
                check(f"{where}: a name without stray blanks", False, repr(acc.name))
            if role == "label" and not name and not (text_of(acc) or "").strip():
                check(f"{where}: no empty label in the tree", False, path_of(acc))
            # A keypad key says by its checked state whether its number is picked, drawn or in the tip.
            if role == "check box" and re.fullmatch(r"\d+, (drawn|hit)", name):
                check(f"{where}: the key {name} is checked", "checked" in shown, " ".join(sorted(shown)))
            # A date field gives its date as its value (20270104), not "0 [0..0]".
            if role in ("spin button", "date editor") and DATE.fullmatch((text_of(acc) or "").strip()):
                value = value_of(acc)
                ok = value is not None and value[0] >= 10000101 and value[1] <= value[0] <= value[2]
                check(f"{where}: the date field {name} gives its date", ok, f"{text_of(acc)!r} {value}")
                dates.add(name)
            if role == "spin button" and name == "Superzahl":
                said = text_of(acc) or ""
                check(f"{where}: an empty Superzahl says none", "-1" not in said, repr(said))


def press_named(root, role, name, timeout=20):
    """Presses the control, found afresh at each try: one found before its window settled may be gone."""
    def pressed():
        found = [a for a in find(root, role, name) if "showing" in states(a)] or find(root, role, name)
        press(found[0])
        return True
    return wait_for(pressed, timeout) is True


frame = program_frame(check)
toolbar = find(frame, "tool bar")[0]
read(frame, "the frame alone")



def open_window(button, title):
    press_named(toolbar, "push button", button)
    found = wait_for(lambda: [w for w in find(frame, "internal frame") + find(frame, "frame")
                              if (w.name or "").endswith(" - " + title)], 30)
    check(f"{title} opens", bool(found),
          str([(w.getRoleName(), w.name) for w, depth in walk(frame) if depth <= 3]))
    return found[0] if found else None


lotto = open_window("6 from 49", "6 From 49")
if lotto:
    press_named(lotto, "push button", "Generate Jackpot")
    wait_for(lambda: len([k for k in find(lotto, "check box") if (k.name or "").endswith(", drawn")]) >= 6, 30)
    read(lotto, "6 From 49")

def nine(window):
    return [k for g in find(window, "panel", "Keypad") for k in find(g, "check box", "9")]


def press_nine(window):
    press(nine(window)[0])
    return True


for button, title in (("Customize Six", "Customize 6"), ("Favorites", "Favorites"), ("Bankroll", "Bankroll")):
    window = open_window(button, title)
    if not window:
        continue
    # A key is checked once pressed; found afresh at each try, as one found before the window settled
    # may be gone.
    if title != "Bankroll" and wait_for(lambda: nine(window), 20):
        check(f"{title}: a key can be pressed", wait_for(lambda: press_nine(window), 20) is True)
        check(f"{title}: a pressed key is checked",
              wait_for(lambda: "checked" in states(nine(window)[0]), 20) is True)
    read(window, title)

draws = open_window("Draws", "Draws")
if draws:
    for page in ("List", "Frequencies", "Check", "My Tickets"):
        check(f"the page {page} opens", press_named(draws, "page tab", page))
        # The page's controls show once it is laid out.
        time.sleep(1)
        read(draws, f"Draws {page}")
        # Bookings opens once there are bookings to list; without, its button is off.
        if page == "Check":
            if press_named(draws, "push button", "Bookings", 3):
                shown = wait_for(lambda: [w for w in find(frame.parent, "dialog") + find(frame.parent, "frame")
                                          if (w.name or "").endswith(" - Bookings")], 30)
                check("the bookings open", bool(shown))
                if shown:
                    read(shown[0], "Bookings")
                    press_named(shown[0], "push button", "Close")
    if press_named(draws, "push button", "Summary"):
        shown = wait_for(lambda: [w for w in find(frame.parent, "dialog") + find(frame.parent, "frame")
                                  if "Summary" in (w.name or "")], 30)
        check("the summary opens", bool(shown))
        if shown:
            read(shown[0], "Summary")
            press_named(shown[0], "push button", "Close")

# The draw's date, the check's From and To, the ticket's first draw.
check("the date fields are read", len(dates) >= 4, str(sorted(dates)))
print(f"{len(failures)} failed", flush=True)
sys.exit(1 if failures else 0)
