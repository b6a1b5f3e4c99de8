#!/usr/bin/python3
# Prints the accessible tree of one window of a running program with what a
# screen reader announces beside the names: one line per element,
# "role<TAB>name<TAB>description<TAB>states<TAB>actions", the states among
# focused, checked and selected and the actions by name, each comma-separated.
# Exits 1 while the program or the window is not there yet.
# Usage: atspi_states.py <pid> <window title>
import sys

import pyatspi

STATES = [("focused", pyatspi.STATE_FOCUSED), ("checked", pyatspi.STATE_CHECKED),
          ("selected", pyatspi.STATE_SELECTED)]

pid, title = int(sys.argv[1]), sys.argv[2]


def window():
    for app in pyatspi.Registry.getDesktop(0):
        try:
            if app is None or app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for win in app:
            if win is not None and win.name == title:
                return win
    return None


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def actions(node):
    try:
        action = node.queryAction()
        return ",".join(action.getName(i) for i in range(action.nActions))
    except NotImplementedError:
        return ""


def walk(node, depth=0):
    if depth > 40:
        return
    for child in node:
        if child is None:
            continue
        try:
            state = child.getState()
            states = ",".join(name for name, s in STATES if state.contains(s))
            print(f"{child.getRoleName()}\t{clean(child.name)}\t{clean(child.description)}"
                  f"\t{states}\t{actions(child)}")
            walk(child, depth + 1)
        except Exception:  # an element that went away meanwhile
            continue


win = window()
if win is None:
    sys.exit(1)
walk(win)
