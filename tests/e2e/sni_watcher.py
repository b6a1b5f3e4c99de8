"""A StatusNotifierWatcher with a host, on the session bus it is started on
(a test's private one), for the tray icon of a program that speaks the
StatusNotifierItem protocol: with it, Qt shows its tray icon as an item on
the bus rather than in an XEmbed tray.

  sni_watcher.py watch        owns org.kde.StatusNotifierWatcher and says
                              "ready", then "item <bus name>" for each item
                              that registers and "NewToolTip <bus name>" for
                              each change of an item's tool tip, a line each
  sni_watcher.py title NAME   prints the title of the tool tip of the item
                              at bus name NAME, as a host reads it

The tool tip is the item's ToolTip property, (sa(iiay)ss): icon name, icon
pixmaps, title, text."""
import sys

import dbus
import dbus.mainloop.glib
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
ITEM_PATH = "/StatusNotifierItem"

# Qt reads the watcher's properties through an interface it builds from the
# introspection data, which dbus-python leaves without properties.
INTROSPECTION = """<!DOCTYPE node PUBLIC
 "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
 <interface name="org.kde.StatusNotifierWatcher">
  <method name="RegisterStatusNotifierItem"><arg type="s" direction="in"/></method>
  <method name="RegisterStatusNotifierHost"><arg type="s" direction="in"/></method>
  <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
  <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
  <property name="ProtocolVersion" type="i" access="read"/>
  <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
  <signal name="StatusNotifierHostRegistered"/>
 </interface>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get">
   <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/>
  </method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
 </interface>
 <interface name="org.freedesktop.DBus.Introspectable">
  <method name="Introspect"><arg type="s" direction="out"/></method>
 </interface>
</node>"""


def say(*words):
    print(*words, flush=True)


class Watcher(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.items = []

    @dbus.service.method(dbus.INTROSPECTABLE_IFACE, out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    # An item names its bus name or its object path; with a path, the
    # caller's bus name.
    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        name = sender if service.startswith("/") else service
        self.items.append(name)
        say("item", name)
        self.StatusNotifierItemRegistered(name)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.GetAll(interface)[name]

    @dbus.service.method(dbus.PROPERTIES_IFACE, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        if interface != WATCHER:
            return {}
        return {
            "RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
            # This process is the host that shows the items.
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }


def watch():
    from gi.repository import GLib

    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus)
    bus.add_signal_receiver(lambda *args, sender=None: say("NewToolTip", sender),
                            signal_name="NewToolTip", dbus_interface=ITEM,
                            sender_keyword="sender")
    if bus.request_name(WATCHER, dbus.bus.NAME_FLAG_DO_NOT_QUEUE) != \
            dbus.bus.REQUEST_NAME_REPLY_PRIMARY_OWNER:
        say("the watcher's name is taken")
        return 1
    say("ready")
    GLib.MainLoop().run()
    del watcher
    return 0


def title(name):
    bus = dbus.SessionBus()
    item = bus.get_object(name, ITEM_PATH, introspect=False)
    tip = item.Get(ITEM, "ToolTip", dbus_interface=dbus.PROPERTIES_IFACE, timeout=10)
    sys.stdout.write(str(tip[2]))
    return 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["watch"]:
        sys.exit(watch())
    if sys.argv[1:2] == ["title"] and len(sys.argv) == 3:
        sys.exit(title(sys.argv[2]))
    sys.exit(__doc__)
