#!/usr/bin/python3
# SPDX-License-Identifier: MIT
# With the desktop's large font, the Draws window is read through the AT-SPI bus: on none of its pages
# does anything scroll sideways, neither the frame's inside nor a list or table on the page.
#   fonts.py DRAWS_CSV DUMP_DIR
import sys

import pyatspi

from atspi_tree import check_tip, find, program_frame, press, states, wait_for, window_of

failures = []


def check(name, ok, detail=""):
    if not ok:
        failures.append(name)
        print(f"FAIL: {name} {detail}".rstrip(), flush=True)


def box(acc):
    b = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return b.x, b.y, b.width, b.height


def beyond(inner, outer):
    """inner stands out of outer to the left or the right."""
    return inner[0] < outer[0] or inner[0] + inner[2] > outer[0] + outer[2]


def below(inner, outer):
    """inner stands out of outer at the top or the bottom."""
    return inner[1] < outer[1] or inner[1] + inner[3] > outer[1] + outer[3]


def out_of_reach(window, names):
    """The buttons the player would have to scroll the frame's inside to reach."""
    out = []
    inside = box(window.parent)
    for name in names:
        for button in find(window, "push button", name):
            if "showing" in states(button) and (below(box(button), inside) or beyond(box(button), inside)):
                out.append(f"{name} {box(button)} in the frame's inside {inside}")
    return out


def check_a_tip(window):
    """A tip checked over the year, so that the result table has rows."""
    superzahl = wait_for(lambda: find(window, "spin button", "Superzahl"), 20)
    tip = find(window, "text", "Tip")
    if not superzahl or not tip:
        return False
    check_tip(window, superzahl[0], tip[0], "3 11 17 28 40 49")
    return bool(wait_for(lambda: [t for t in find(window, "table", "Check result") if t.queryTable().nRows > 0], 30))


def sideways(window):
    """What the player would have to scroll sideways to see: the window past the frame's inside (the
    inside's view, without its scroll bars), or a column of a table on the page past the table."""
    out = []
    if beyond(box(window), box(window.parent)):
        out.append(f"the window {box(window)} in the frame's inside {box(window.parent)}")
    for table in find(window, "table"):
        if "showing" not in states(table):
            continue
        cells = table.queryTable()
        for c in range(cells.nColumns):
            head = cells.getColumnHeader(c)
            try:
                column = box(head)
            except NotImplementedError:
                continue
            # Scrolled out of view, a column is no wider than nothing, or stands beyond the table.
            if column[2] <= 0 or beyond(column, box(table)):
                out.append(f"{table.name}: the column {head.name} {column} in {box(table)}")
    return out


frame = program_frame(check)
press(find(find(frame, "tool bar")[0], "push button", "Draws")[0])
tabs = wait_for(lambda: find(frame, "page tab", "Frequencies"), 60)
check("Draws opens", bool(tabs))
if tabs:
    window = window_of(tabs[0])
    # The desktop's font reached the window: its Close button is a line of 15 points high and more.
    close = find(window, "push button", "Close")
    check("the window follows the desktop's font", bool(close) and box(close[0])[3] >= 28,
          str(box(close[0]) if close else None))
    # Each page with the table it shows.
    for page, table in (("List", "Draws"), ("Frequencies", "Frequencies"), ("Check", "Check result"),
                        ("My Tickets", "Tickets")):
        press(find(window, "page tab", page)[0])
        shown = wait_for(lambda: [t for t in find(window, "table", table) if "showing" in states(t)], 20)
        check(f"the page {page} shows", bool(shown))
        if page == "Check":
            check("a tip is checked", check_a_tip(window))
        # Neither the page's buttons nor the window's own lie below the frame's inside.
        hidden = out_of_reach(window, ("Book into Bankroll", "Print Result", "Import...", "Close"))
        check(f"the buttons are in view on the page {page}", not hidden, "; ".join(hidden))
        # The layouts settle after the page shows; a bar that stays is what the player sees.
        bars = wait_for(lambda: sideways(window) or None, 3) or []
        if page == "Check":
            cells = shown[0].queryTable() if shown else None
            heads = [cells.getColumnHeader(c) for c in range(cells.nColumns)] if cells else []
            widths = [box(h)[2] if h is not None else None for h in heads]
            print(f"the window {box(window)} in {box(window.parent)}, the result {box(shown[0]) if shown else None}"
                  f" with columns {widths}", flush=True)
        check(f"nothing scrolls sideways on the page {page}", not bars, "; ".join(bars))

print(f"{len(failures)} failed", flush=True)
sys.exit(1 if failures else 0)
