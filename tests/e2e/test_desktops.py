#!/usr/bin/env python3
"""The real tallix on real desktops: under a window manager that decorates its windows, on a
screen smaller than its windows, asked to maximize them, and natively on Wayland."""

import os
import shutil
import subprocess
import tempfile
import time
import unittest

from tallix_harness import EXIT_WAIT, STEADY_FOR, WINDOW_WAIT, TallixTestCase, on_screen

SEND_MAXIMIZE = os.environ.get("TALLIX_SEND_MAXIMIZE", "")

# Qt's own title bar on Wayland (its default decoration) is 30 pixels high with the close and
# maximize buttons at its right end: the middles of the buttons from the top-right corner of
# the decorated window.
TITLE_BAR_MIDDLE = 15
CLOSE_FROM_RIGHT = 17
MAXIMIZE_FROM_RIGHT = 40
# weston draws its pointer on its output; parked in the bottom-right corner, it is left out of
# the search for windows.
POINTER_CORNER = 48


class Weston:
    """weston with its X11 back end on the test's own X screen: a Wayland desktop whose output
    is an X window, so that xdotool's keys and clicks reach the Wayland clients through it. No
    panel and a black background, so every lit pixel belongs to a client's window."""

    def __init__(self, test):
        self.runtime = tempfile.mkdtemp(prefix="tallix-wayland-")
        test.addCleanup(shutil.rmtree, self.runtime, ignore_errors=True)
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[core]\nidle-time=0\n"
                      "[shell]\nbackground-color=0xff000000\npanel-position=none\n"
                      "locking=false\n")
        width, height = test.screen_size()
        self.socket = "tallix-wayland"
        self.env = dict(test.env, XDG_RUNTIME_DIR=self.runtime)
        self.process = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", f"--socket={self.socket}",
             f"--width={width}", f"--height={height}", f"--config={config}"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)

        def end():
            self.process.terminate()
            self.process.wait(timeout=EXIT_WAIT)
        test.addCleanup(end)
        deadline = time.monotonic() + WINDOW_WAIT
        # weston opens its socket once its output and shell are up.
        while not os.path.exists(os.path.join(self.runtime, self.socket)):
            test.assertIsNone(self.process.poll(), "weston ended at start")
            test.assertLess(time.monotonic(), deadline, "weston did not start")
            time.sleep(0.1)

    def client_env(self):
        env = dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=self.socket)
        del env["DISPLAY"]
        return env


class DesktopTest(TallixTestCase):
    def screen_size(self):
        width, height = self.xdotool("getdisplaygeometry").split()
        return int(width), int(height)

    def both_frames(self, env=None):
        """The settled outer frames of the calculator and of the farewell window."""
        self.start_window_manager()
        self.start(env=env)
        calculator = self.wait_for_window("Tallix")
        calculator_frame = self.settled_frame(calculator)
        farewell = self.close_calculator(calculator)
        return calculator_frame, self.settled_frame(farewell)

    @on_screen("1280x1024x24")
    def test_frames_sit_in_the_lower_left_corner_under_a_window_manager(self):
        screen_width, screen_height = self.screen_size()
        for name, (x, y, width, height) in zip(("calculator", "farewell"), self.both_frames()):
            with self.subTest(name):
                # The window manager's title bar and border included, the frame ends on the
                # screen's last row and starts in its first column.
                self.assertEqual((x, y + height), (0, screen_height),
                                 f"{name} frame at {x},{y} {width}x{height}")
                self.assertLess(width, screen_width)
                self.assertGreater(y, 0)

    @on_screen("640x480x24")
    def test_frames_larger_than_the_screen_keep_their_title_bar_on_it(self):
        env = dict(self.env, QT_FONT_DPI="288")
        for name, (x, y, width, height) in zip(("calculator", "farewell"),
                                               self.both_frames(env)):
            with self.subTest(name):
                self.assertGreater(height, 480, f"{name} is not larger than the screen")
                self.assertEqual((x, y), (0, 0), f"{name} frame at {x},{y} {width}x{height}")

    def test_maximize_request_leaves_the_window_at_its_size(self):
        self.start_window_manager()
        calculator = self.start_calculator()
        before = self.settled_frame(calculator)
        self.run_tool(SEND_MAXIMIZE, calculator)
        # Give the window manager time to act on the request before looking again.
        time.sleep(1)
        self.assertEqual(self.settled_frame(calculator), before)
        farewell = self.close_calculator(calculator)
        before = self.settled_frame(farewell)
        self.run_tool(SEND_MAXIMIZE, farewell)
        time.sleep(1)
        self.assertEqual(self.settled_frame(farewell), before)
        self.close(farewell)
        self.assert_ends_with_0()

    # --- natively on Wayland ----------------------------------------------------------------

    def park_pointer(self):
        width, height = self.screen_size()
        self.xdotool("mousemove", str(width - 1), str(height - 1))

    def lit_area(self):
        """(x, y, width, height) around every lit pixel of weston's output, or None."""
        width, height = self.screen_size()
        gray = self.run_tool("import", "-silent", "-window", "root", "-depth", "8",
                             "gray:-").stdout
        top = bottom = left = right = None
        for y in range(height):
            row = gray[y * width:(y + 1) * width - (POINTER_CORNER if y >= height -
                                                    POINTER_CORNER else 0)]
            lit = row.rstrip(b"\0")
            if not lit:
                continue
            first = len(lit) - len(lit.lstrip(b"\0"))
            top = y if top is None else top
            bottom = y
            left = first if left is None else min(left, first)
            right = len(lit) - 1 if right is None else max(right, len(lit) - 1)
        return None if top is None else (left, top, right - left + 1, bottom - top + 1)

    def wayland_window(self, unlike=None):
        """The one decorated window on weston's output once it has stopped changing (and is
        not `unlike`)."""
        self.park_pointer()
        previous = None
        since = 0.0

        def steady():
            nonlocal previous, since
            current = self.lit_area()
            if current != previous:
                previous, since = current, time.monotonic()
                return None
            if current and current != unlike and time.monotonic() - since >= STEADY_FOR:
                return current
            return None
        return self.wait_for(steady, "window on weston's output")

    def area_picture(self, area):
        x, y, width, height = area
        return self.run_tool("import", "-silent", "-window", "root", "-crop",
                             f"{width}x{height}+{x}+{y}", "+repage", "-depth", "8",
                             "rgb:-").stdout

    def settled_area_picture(self, area, unlike=None):
        previous = None
        since = 0.0

        def steady():
            nonlocal previous, since
            current = self.area_picture(area)
            if current != previous:
                previous, since = current, time.monotonic()
                return None
            if current != unlike and time.monotonic() - since >= STEADY_FOR:
                return current
            return None
        return self.wait_for(steady, "settled picture of the window", within=EXIT_WAIT)

    def click_title_bar(self, area, from_right=None):
        """Clicks the window's title bar: in its middle, which gives it the keyboard, or on
        the button that far from its right end."""
        x, y, width, _ = area
        at = x + width // 2 if from_right is None else x + width - from_right
        self.xdotool("mousemove", str(at), str(y + TITLE_BAR_MIDDLE), "click", "1")
        self.park_pointer()

    def start_on_wayland(self):
        weston = Weston(self)
        self.start(env=weston.client_env())
        calculator = self.wayland_window()
        self.click_title_bar(calculator)
        return calculator

    def test_wayland_typing_close_farewell_and_exit(self):
        calculator = self.start_on_wayland()
        zero = self.settled_area_picture(calculator)
        self.xdotool("type", "--delay", "40", "2+3*4=")
        result = self.settled_area_picture(calculator, unlike=zero)
        self.xdotool("key", "Delete")
        self.assertEqual(self.settled_area_picture(calculator), zero,
                         "Delete did not clear the entry")
        # Left to right, 2+3*4= is 20: its display looks exactly like 20 typed.
        self.xdotool("type", "--delay", "40", "20")
        self.assertEqual(self.settled_area_picture(calculator, unlike=zero), result,
                         "2+3*4= does not show 20")

        self.click_title_bar(calculator, from_right=CLOSE_FROM_RIGHT)
        farewell = self.wayland_window(unlike=calculator)
        self.assertGreater(farewell[2], calculator[2], "no farewell window after the close")
        self.assert_running()
        self.click_title_bar(farewell)
        self.xdotool("key", "Return")
        self.assert_ends_with_0()

    def test_wayland_maximize_leaves_windows_at_their_size(self):
        calculator = self.start_on_wayland()
        zero = self.settled_area_picture(calculator)
        self.click_title_bar(calculator, from_right=MAXIMIZE_FROM_RIGHT)
        # A key makes the window draw itself anew, which is when a surface of the wrong size
        # for the maximized state ends the connection.
        self.xdotool("type", "--delay", "40", "7")
        again = self.wayland_window()
        self.assert_running()
        self.assertEqual(again[2:], calculator[2:], "the calculator changed its size")
        self.assertNotEqual(self.settled_area_picture(again), zero, "7 is not shown")

        self.click_title_bar(again, from_right=CLOSE_FROM_RIGHT)
        farewell = self.wayland_window(unlike=again)
        self.click_title_bar(farewell, from_right=MAXIMIZE_FROM_RIGHT)
        self.click_title_bar(farewell)
        self.assertEqual(self.wayland_window()[2:], farewell[2:],
                         "the farewell window changed its size")
        self.assert_running()
        self.xdotool("key", "Return")
        self.assert_ends_with_0()


if __name__ == "__main__":
    unittest.main()
