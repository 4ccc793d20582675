"""tallix as a screen reader sees it: the session bus and the accessibility bus (AT-SPI) that a
test starts for itself, and the tree of windows, controls and events that pyatspi reads there.
A test derives from AccessibleTestCase, or calls start_accessibility_bus in its own setUp.

Import this before pyatspi: pyatspi belongs to Debian's own Python, and a python3 that comes
first on PATH may lack it, in which case the test starts again under /usr/bin/python3."""

import os
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.access("/usr/bin/python3", os.X_OK):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", "-B", *sys.argv])
    raise

from gi.repository import Gio, GLib

from tallix_harness import EXIT_WAIT, TallixTestCase, end_process

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "org.a11y.atspi.Registry"


# --- the buses ------------------------------------------------------------------------------


def start_accessibility_bus(test):
    """Starts a session bus and the accessibility bus for `test` (a TallixTestCase, whose screen
    is up) and puts them into the environment that tallix is started with."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=test.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    test.addCleanup(end_process, bus)
    address = bus.stdout.readline().decode().strip()
    test.assertTrue(address, "the session bus did not start")
    test.env["DBUS_SESSION_BUS_ADDRESS"] = address
    test.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    # The launcher owns the accessibility bus and names it on the screen's root window.
    launcher = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=test.env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    test.addCleanup(end_process, launcher)
    # pyatspi finds the buses through these when it is first used.
    for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
        os.environ[name] = test.env[name]


def registered_events(test):
    """The events that the clients of `test`'s accessibility bus listen for, as its registry
    lists them ("Object:Announcement:", ...)."""
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)

    def call(address, service, path, interface, method, reply):
        bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        try:
            return bus.call_sync(service, path, interface, method, None, GLib.VariantType(reply),
                                 Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        finally:
            bus.close_sync(None)

    address = call(test.env["DBUS_SESSION_BUS_ADDRESS"], "org.a11y.Bus", "/org/a11y/bus",
                   "org.a11y.Bus", "GetAddress", "(s)")
    listeners = call(address, REGISTRY, "/org/a11y/atspi/registry", REGISTRY,
                     "GetRegisteredEvents", "(a(ss))")
    return [event for _, event in listeners]


class AnnouncementListener:
    """A client of `test`'s accessibility bus of its own that listens for announcements, as a
    screen reader that presents them does, and keeps what each says. Ending it ends its
    listening, as a screen reader's quitting does: the registry forgets a client that leaves the
    bus."""

    def __init__(self, test):
        folder = tempfile.TemporaryDirectory()
        test.addCleanup(folder.cleanup)
        self.path = os.path.join(folder.name, "announcements")
        self.process = subprocess.Popen(["/usr/bin/python3", "-B", __file__, self.path],
                                        env=test.env, stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        test.addCleanup(self.stop)

    def heard(self):
        """What the announcements said so far, in order."""
        try:
            with open(self.path, encoding="utf-8") as heard:
                return heard.read().splitlines()
        except FileNotFoundError:
            return []

    def stop(self):
        end_process(self.process)


def write_announcements(path):
    """Run as a program: listens for announcements and writes what each says, a line each."""
    with open(path, "w", encoding="utf-8", buffering=1) as heard:
        pyatspi.Registry.registerEventListener(lambda event: heard.write(f"{event.any_data}\n"),
                                               "object:announcement")
        pyatspi.Registry.start()


# --- the tree -------------------------------------------------------------------------------

def children(accessible):
    """The accessible's children that are there; a child that went meanwhile reads as None."""
    return [child for child in accessible or () if child is not None]


def find_frame(title):
    """The top-level window of this title of any application on the bus, or None."""
    for application in pyatspi.Registry.getDesktop(0):
        for window in children(application):
            if window.name == title:
                return window
    return None


def controls(frame, role):
    """The frame's controls of this role (pyatspi.ROLE_PUSH_BUTTON, ROLE_TEXT, ...) by name."""
    return {child.name: child for child in children(frame) if child.getRole() == role}


def text_of(accessible):
    """The whole text of a line or text, as a screen reader reads it."""
    return accessible.queryText().getText(0, -1)


def line_text(frame, name):
    """The text of the frame's line of this name, or None once the frame has left the bus (the
    program has ended) or while it has no such line."""
    try:
        line = controls(frame, pyatspi.ROLE_TEXT).get(name)
        return None if line is None else text_of(line)
    except GLib.GError:
        return None


def middle(accessible):
    """The middle of the control, in pixels from its window's top-left corner."""
    box = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return (box.x + box.width / 2, box.y + box.height / 2)


# --- a test that looks at tallix through them -------------------------------------------------

class AccessibleTestCase(TallixTestCase):
    """A whole-program test with its own session bus and accessibility bus, besides its own
    screen, and the tree's helpers at hand as methods."""

    controls = staticmethod(controls)
    text_of = staticmethod(text_of)

    def setUp(self):
        super().setUp()
        start_accessibility_bus(self)

    def wait_for_frame(self, title):
        """The window of this title once it is on the bus."""
        return self.wait_for(lambda: find_frame(title),
                             f'window "{title}" on the accessibility bus')

    def wait_for_text(self, line, text):
        self.wait_for(lambda: text_of(line) == text, f'"{text}" in the {line.name} line',
                      within=EXIT_WAIT)

    def listen(self, kind, source_name):
        """Collects (type, detail1, any_data) of the events of this kind ("object:text-changed",
        ...) from the object of this name, from now until the test ends; pump_events delivers
        them."""
        heard = []

        def hear(event):
            if event.source is not None and event.source.name == source_name:
                heard.append((event.type, event.detail1, event.any_data))

        pyatspi.Registry.registerEventListener(hear, kind)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, hear, kind)
        return heard

    def pump_events(self, until, what, within=EXIT_WAIT):
        """Delivers the events that listen collects until `until()` holds; fails after `within`
        seconds without it."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + within
        while not until():
            if time.monotonic() > deadline:
                self.fail(f"no {what} within {within} s")
            context.iteration(False)
            time.sleep(0.01)


if __name__ == "__main__":
    write_announcements(sys.argv[1])
