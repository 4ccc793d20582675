#!/usr/bin/env python3
"""What window managers and screens do to the frames after they are shown: full-screen,
maximize, resize and minimize requests under openbox, mutter and kwin, and a screen whose
resolution changes under the frames, with a window manager and without."""

import re
import shutil
import subprocess
import tempfile
import time
import unittest

from tallix_harness import TallixTestCase, end_process

# Requests as a pager or a user's shortcut makes them, each group followed by a look at the
# window: a frame of fixed size stays at its size through all of them, in this order.
SIZE_REQUESTS = (
    ("full screen", (("-b", "add,fullscreen"),)),
    ("maximize after full screen",
     (("-b", "remove,fullscreen"), ("-b", "add,maximized_vert,maximized_horz"))),
    ("resize after maximize",
     (("-b", "remove,maximized_vert,maximized_horz"), ("-e", "0,-1,-1,400,400"))),
)
LARGE_STATES = ("_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                "_NET_WM_STATE_MAXIMIZED_HORZ")

# Resolutions the screen goes through, from the test's 1024x768 on: the calculator fits the first
# two and not the third.
SMALL_SCREENS = ((640, 480), (320, 240), (160, 120))



class WindowStateTest(TallixTestCase):
    # --- window managers ------------------------------------------------------------------

    def start_manager(self, name):
        """Starts this window manager on the test's screen, with a session bus and a
        configuration folder of its own, and waits until it manages windows."""
        if name == "openbox":
            self.start_window_manager()
            return
        config = tempfile.mkdtemp(prefix="tallix-wm-")
        self.addCleanup(shutil.rmtree, config, ignore_errors=True)
        env = dict(self.env, XDG_CONFIG_HOME=config)
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.addCleanup(bus.stdout.close)
        self.addCleanup(end_process, bus)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        command = {"mutter": ["mutter", "--x11", "--replace", "--sm-disable"],
                   "kwin": ["kwin_x11", "--replace"]}[name]
        manager = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(end_process, manager)

        def managing():
            self.assertIsNone(manager.poll(), f"{name} ended at start")
            return self.window_manager_running()
        self.wait_for(managing, f"{name} managing the screen")

    # --- what the window manager and the screen say ---------------------------------------

    def limits(self, window):
        """(minimum, maximum) of the window's size hints; None where one is missing."""
        hints = self.run_tool("xprop", "-id", window, "WM_NORMAL_HINTS").stdout.decode()
        return tuple(
            tuple(map(int, match.groups())) if match else None
            for match in (re.search(rf"program specified {kind} size: (\d+) by (\d+)", hints)
                          for kind in ("minimum", "maximum")))

    def large_states(self, window):
        states = self.run_tool("xprop", "-id", window, "_NET_WM_STATE").stdout.decode()
        return [state for state in LARGE_STATES if state in states]

    def wm_state(self, window):
        """Normal or Iconic, as the window manager keeps it in WM_STATE; None for a window that
        is gone."""
        found = re.search(r"window state: (\w+)", self.run_tool(
            "xprop", "-id", window, "WM_STATE", check=False).stdout.decode())
        return found.group(1) if found else None

    def managed(self, title):
        """The window of this title once the window manager shows it normally. A frame whose
        decorations were not announced is mapped anew, under a new id, so the id is looked up
        until then."""
        def normal():
            return next((window for window in self.windows(title)
                         if self.wm_state(window) == "Normal"), None)
        return self.wait_for(normal, f'window "{title}" managed')

    def frame(self, window, managed):
        """(x, y, width, height) of the outer frame, the window manager's decorations
        included."""
        if managed:
            return self.outer_frame(window)
        info = self.run_tool("xwininfo", "-id", window).stdout.decode()
        return tuple(int(re.search(rf"{key}:\s*(-?\d+)", info).group(1))
                     for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                 "Height"))

    def settled_on(self, window, managed, accept=bool):
        return self.settled(lambda: self.frame(window, managed), "settled frame", accept)

    def set_resolution(self, width, height):
        """Changes the screen's resolution as a display settings panel does."""
        name = f"{width}x{height}"
        modes = self.run_tool("xrandr").stdout.decode()
        if not re.search(rf"^\s+{name}\s", modes, re.MULTILINE):
            self.run_tool("xrandr", "--newmode", name, "0", str(width), str(width), str(width),
                          str(width), str(height), str(height), str(height), str(height))
            self.run_tool("xrandr", "--addmode", "screen", name)
        self.run_tool("xrandr", "--fb", name, "--output", "screen", "--mode", name)
        self.assertEqual(self.xdotool("getdisplaygeometry").split(), [str(width), str(height)])

    # --- fixed size and minimize ----------------------------------------------------------

    def check_fixed_size(self, window, name):
        size = self.size(window)
        for what, requests in SIZE_REQUESTS:
            for request in requests:
                self.run_tool("wmctrl", "-i", "-r", window, *request)
            # The window manager answers at once; what the frame does about it follows.
            time.sleep(0.3)
            seen = self.settled(
                lambda: (self.size(window), self.limits(window), self.large_states(window)),
                f"settled {name} after {what}")
            self.assertEqual(seen, (size, (size, size), []), f"{name} after {what}")

    def check_window_manager(self, manager):
        """Both frames keep their size and their size hints through full-screen, maximize and
        resize requests; the calculator minimizes, the farewell comes back at once."""
        self.start_manager(manager)
        self.start_calculator()
        calculator = self.managed("Tallix")
        self.check_fixed_size(calculator, "calculator")

        self.xdotool("windowminimize", calculator)
        self.wait_for(lambda: self.wm_state(calculator) == "Iconic", "minimized calculator")
        self.assertEqual(self.settled(lambda: self.wm_state(calculator), "calculator's state"),
                         "Iconic", "the calculator did not stay minimized")

        self.close_calculator(calculator)
        farewell = self.managed("Good-bye")
        self.check_fixed_size(farewell, "farewell")
        self.xdotool("windowminimize", farewell)
        time.sleep(0.3)
        self.settled(lambda: self.wm_state(farewell), "farewell shown again",
                     lambda state: state == "Normal")
        self.assertTrue(self.windows("Good-bye"), "the farewell is not on the screen")
        self.close(farewell)
        self.assert_ends_with_0()

    def test_fixed_size_and_minimize_under_openbox(self):
        self.check_window_manager("openbox")

    def test_fixed_size_and_minimize_under_mutter(self):
        # mutter 51 manages X11 windows only as a Wayland compositor, through its Xwayland: it
        # is no window manager on an X server of its own.
        usage = self.run_tool("mutter", "--help", check=False).stdout.decode()
        if "--x11" not in usage:
            self.skipTest("this mutter has no X11 mode (mutter --x11) to manage the test's screen")
        self.check_window_manager("mutter")

    def test_fixed_size_and_minimize_under_kwin(self):
        self.check_window_manager("kwin")

    # --- a screen that changes ------------------------------------------------------------

    def check_screen_changes(self, managed):
        if managed:
            self.start_window_manager()
        calculator = self.start_calculator()
        width, height = self.xdotool("getdisplaygeometry").split()
        in_corner = self.lower_left(int(width), int(height))
        frame = self.settled_on(calculator, managed, in_corner)

        # Put elsewhere by the user, it stays there while it fits.
        x, y = 100, 100
        self.xdotool("windowmove", calculator, str(x), str(y))
        moved = self.settled_on(calculator, managed, lambda now: now[:2] != frame[:2])
        self.set_resolution(*SMALL_SCREENS[0])
        time.sleep(0.3)
        self.assertEqual(self.settled_on(calculator, managed), moved,
                         "the calculator left the place it was put in")

        # No longer wholly on the screen, it goes to the corner, its title bar on the screen
        # when it is larger than the screen; back on a large screen it follows the corner.
        for size in (*SMALL_SCREENS[1:], (int(width), int(height))):
            self.set_resolution(*size)
            self.settled_on(calculator, managed, self.lower_left(*size))

        farewell = self.close_calculator(calculator)
        self.settled_on(farewell, managed, self.lower_left(int(width), int(height)))
        self.set_resolution(*SMALL_SCREENS[1])
        self.settled_on(farewell, managed, self.lower_left(*SMALL_SCREENS[1]))
        self.close(farewell)
        self.assert_ends_with_0()

    @staticmethod
    def lower_left(width, height):
        """Whether a frame is where the frames are placed on a screen of this size: its lower
        left corner on the screen's, or its top left corner when it is taller."""
        def placed(frame):
            if not frame:
                return False
            x, y, _, frame_height = frame
            return x == 0 and (y == 0 if frame_height > height else y + frame_height == height)
        return placed

    def test_frames_are_placed_again_when_the_screen_changes(self):
        self.check_screen_changes(managed=False)

    def test_frames_are_placed_again_when_the_screen_changes_under_openbox(self):
        self.check_screen_changes(managed=True)


if __name__ == "__main__":
    unittest.main()
