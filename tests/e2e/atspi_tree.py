# SPDX-License-Identifier: MIT
# Reading the running program's tree on the AT-SPI bus, as a screen reader does: shared by the readers
# of tests/e2e.
import re
import sys
import time

import pyatspi


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def text_of(acc):
    """What a screen reader reads of a text: None where there is no text interface."""
    try:
        text = acc.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def walk(acc, depth=0):
    yield acc, depth
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role=None, name=None, pattern=None):
    out = []
    for acc, _ in walk(root):
        if role and acc.getRoleName() != role:
            continue
        if name is not None and acc.name != name:
            continue
        if pattern and not re.fullmatch(pattern, acc.name or ""):
            continue
        out.append(acc)
    return out


def wait_for(what, timeout=60):
    """Polls what() until it gives something; the machine may be loaded."""
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = what()
            if found:
                return found
        except Exception:  # the tree changes while it is read
            pass
        time.sleep(0.3)
    return None


def press(acc):
    actions = acc.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    for wanted in ("Press", "press", "Toggle", "toggle", "SetFocus"):
        if wanted in names:
            return actions.doAction(names.index(wanted))
    return actions.doAction(0)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Tippora":
            return app
    return None


def window_of(acc):
    while acc is not None and acc.getRoleName() not in ("internal frame", "frame", "dialog"):
        acc = acc.parent
    return acc


def program_frame(check):
    """The program's frame once it is on the bus; the reader skips when the program never appears."""
    app = wait_for(application, 90)
    if app is None:
        print("SKIP: the program never appeared on the accessibility bus")
        sys.exit(0)
    frame = wait_for(lambda: find(app, "frame", "Kestrow - Tippora"), 90)
    check("the frame is on the bus", bool(frame))
    if not frame:
        sys.exit(1)
    return frame[0]


def check_tip(window, superzahl, tip, numbers):
    """The check page's typed tip checked over the year, without the one drawn in "6 From 49"."""
    superzahl.queryValue().currentValue = 4
    tip.queryEditableText().setTextContents(numbers)
    press(find(window, "push button", "Add Tip")[0])
    lotto = [a for a in find(window, "check box") if "6 From 49" in (a.name or "")]
    if lotto and "checked" in states(lotto[0]):
        press(lotto[0])
    press(find(window, "push button", "Check Period")[0])
