#!/usr/bin/python3
"""Prints each element of one running program that gains the focus, as a
screen reader hears of it over AT-SPI ("object:state-changed:focused"): one
line per element, "role<TAB>name", flushed at once. Prints "listening" first,
once it is registered for the events; ends after the given seconds.
Usage: atspi_focus.py <pid> <seconds>"""
import sys

import pyatspi
from gi.repository import GLib

pid, seconds = int(sys.argv[1]), float(sys.argv[2])


def focused(event):
    if event.detail1 != 1:
        return
    try:
        source = event.source
        if source.get_process_id() != pid:
            return
        name = (source.name or "").replace("\t", " ").replace("\n", " ")
        print(f"{source.getRoleName()}\t{name}", flush=True)
    except Exception:  # an element that went away meanwhile
        pass


pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
print("listening", flush=True)
pyatspi.Registry.start()
