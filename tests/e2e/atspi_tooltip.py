"""Prints the text of the tool tip one running program shows, as a screen
reader finds it over AT-SPI, its line breaks kept. Finds the program by its
process id; exits 1 while it is not on the bus or shows no tool tip."""
import sys

import pyatspi


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is None or app.get_process_id() != pid:
                continue
            for j in range(app.childCount):
                tip = app.getChildAtIndex(j)
                if (tip is not None and tip.getRole() == pyatspi.ROLE_TOOL_TIP
                        and tip.getState().contains(pyatspi.STATE_SHOWING)):
                    sys.stdout.write(tip.name or "")
                    return 0
        except Exception:  # an element that went away meanwhile
            continue
    return 1


if __name__ == "__main__":
    sys.exit(main())
