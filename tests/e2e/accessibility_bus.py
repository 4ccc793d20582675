"""The session bus and the accessibility bus (AT-SPI) of a test that looks at tallix as a
screen reader does: each test starts its own and points pyatspi at them.

Import this before pyatspi: pyatspi belongs to Debian's own Python, and a python3 that comes
first on PATH may lack it, in which case the test starts again under /usr/bin/python3."""

import os
import subprocess
import sys

try:
    import pyatspi  # noqa: F401
except ImportError:
    if sys.executable != "/usr/bin/python3" and os.access("/usr/bin/python3", os.X_OK):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", "-B", *sys.argv])
    raise

from tallix_harness import EXIT_WAIT

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def end_process(process):
    if process.stdout is not None:
        process.stdout.close()
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=EXIT_WAIT)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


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
