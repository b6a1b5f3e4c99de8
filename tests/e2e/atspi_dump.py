#!/usr/bin/python3
# Prints the accessible tree of one window of a running program, as a screen
# reader finds it over AT-SPI: one line per element, "role<TAB>name<TAB>
# description<TAB>x y w h<TAB>text<TAB>checked" (the place within the window). Exits 1 while the
# program or the window is not there yet.
# Usage: atspi_dump.py <pid> <window title>
import sys

import pyatspi

pid, title = int(sys.argv[1]), sys.argv[2]


def window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for win in app:
            if win is not None and win.name == title:
                return win
    return None


def walk(node, depth=0):
    if depth > 40:
        return
    for child in node:
        if child is None:
            continue
        try:
            ext = child.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
            place = f'{ext.x} {ext.y} {ext.width} {ext.height}'
        except Exception:
            place = '- - - -'
        text = ''
        try:
            t = child.queryText()
            text = t.getText(0, t.characterCount)
        except Exception:
            pass
        checked = 'checked' if child.getState().contains(pyatspi.STATE_CHECKED) else ''
        print(f'{child.getRoleName()}\t{child.name}\t{child.description}\t{place}\t{text}\t{checked}')
        walk(child, depth + 1)


win = window()
if win is None:
    sys.exit(1)
walk(win)
