"""Counts the AT-SPI events one running program sends a screen reader for a
while: one line per kind, "count<TAB>event type<TAB>role of its source".
Finds the program by its process id.
Usage: atspi_events.py <pid> <seconds>"""
import collections
import sys

import pyatspi
from gi.repository import GLib

KINDS = ["object:property-change", "object:state-changed", "object:children-changed",
         "object:text-changed", "focus:", "window"]


def main():
    pid, seconds = int(sys.argv[1]), float(sys.argv[2])
    counts = collections.Counter()

    def on_event(event):
        try:
            if event.host_application.get_process_id() != pid:
                return
            role = event.source.getRoleName()
        except Exception:  # a source gone meanwhile
            role = "?"
        counts[(event.type, role)] += 1

    for kind in KINDS:
        pyatspi.Registry.registerEventListener(on_event, kind)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    pyatspi.Registry.start()
    for (kind, role), count in sorted(counts.items()):
        print(f"{count}\t{kind}\t{role}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
