#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Stands in for the desktop's accessibility services on two private buses, for the
screen-reader question the program asks at start-up:

  fake_desktop.py <session bus address> <accessibility bus address> <status> <apps> <ready file>

On the session bus it owns org.a11y.Bus: org.a11y.Status.ScreenReaderEnabled is <status>
("true"/"false"), GetAddress answers the accessibility bus's address. On the accessibility bus
it owns org.a11y.atspi.Registry, whose desktop lists one application per comma-separated name
in <apps>; the name "silent" is an application that never answers. Writes <ready file> once
both names are owned, then serves until terminated.
"""
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SESSION, A11Y, STATUS, APPS, READY = sys.argv[1:6]
PROPS = "org.freedesktop.DBus.Properties"
ACCESSIBLE = "org.a11y.atspi.Accessible"


class Status(dbus.service.Object):
    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface == "org.a11y.Status" and name == "ScreenReaderEnabled":
            return dbus.Boolean(STATUS == "true")
        raise dbus.exceptions.DBusException("no such property", name="org.freedesktop.DBus.Error.UnknownProperty")

    @dbus.service.method("org.a11y.Bus", out_signature="s")
    def GetAddress(self):
        return A11Y


class Root(dbus.service.Object):
    def __init__(self, bus, path, children):
        super().__init__(bus, path)
        self.children = children

    @dbus.service.method(ACCESSIBLE, out_signature="a(so)")
    def GetChildren(self):
        return dbus.Array(self.children, signature="(so)")


class App(dbus.service.Object):
    def __init__(self, bus, path, name):
        super().__init__(bus, path)
        self.name = name

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v", async_callbacks=("reply", "error"))
    def Get(self, interface, prop, reply, error):
        if self.name == "silent":
            return  # never answers
        reply(dbus.String(self.name))


def main():
    DBusGMainLoop(set_as_default=True)
    session = dbus.bus.BusConnection(SESSION)
    a11y = dbus.bus.BusConnection(A11Y)
    keep = [dbus.service.BusName("org.a11y.Bus", session), Status(session, "/org/a11y/bus")]
    children = []
    for i, name in enumerate(n for n in APPS.split(",") if n):
        path = f"/org/a11y/atspi/accessible/app{i}"
        keep.append(App(a11y, path, name))
        children.append((a11y.get_unique_name(), dbus.ObjectPath(path)))
    keep.append(dbus.service.BusName("org.a11y.atspi.Registry", a11y))
    keep.append(Root(a11y, "/org/a11y/atspi/accessible/root", children))
    open(READY, "w").close()
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
