"""Prints the accessible tree of one running program, as a screen reader
finds it over AT-SPI: one line per element, "depth<TAB>role<TAB>name<TAB>
description<TAB>x,y,w,h<TAB>states<TAB>actions" (screen coordinates; the
states among focused and selected, and the actions as "name=description",
each list joined by commas). Finds the program by its process
id; exits 1 while it is not (yet) on the bus."""
import sys

import pyatspi


def action_names(node):
    """The element's actions: each one's name, and its description after
    "=" where it has one."""
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    names = []
    for i in range(action.nActions):
        description = action.getDescription(i)
        names.append(action.getName(i) + (f"={description}" if description else ""))
    return names


def walk(node, depth, out, limit=4000):
    if node is None or len(out) >= limit:
        return
    try:
        role = node.getRoleName()
        name = node.name or ""
        description = node.description or ""
        try:
            e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            box = f"{e.x},{e.y},{e.width},{e.height}"
        except NotImplementedError:
            box = ""
        clean = lambda t: t.replace("\t", " ").replace("\n", " ")
        state = node.getState()
        states = ",".join(n for n, s in (("focused", pyatspi.STATE_FOCUSED),
                                         ("selected", pyatspi.STATE_SELECTED))
                          if state.contains(s))
        actions = ",".join(action_names(node))
        out.append(f"{depth}\t{role}\t{clean(name)}\t{clean(description)}\t{box}"
                   f"\t{states}\t{clean(actions)}")
        for i in range(node.childCount):
            walk(node.getChildAtIndex(i), depth + 1, out, limit)
    except Exception as error:  # an element that went away meanwhile
        out.append(f"{depth}\t(gone: {type(error).__name__})\t\t\t")


def main():
    pid = int(sys.argv[1])
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                out = []
                walk(app, 0, out)
                print("\n".join(out))
                return 0
        except Exception:
            continue
    return 1


if __name__ == "__main__":
    sys.exit(main())
