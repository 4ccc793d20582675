#!/usr/bin/env python3
"""The real tallix as an X client of a Wayland desktop: weston's headless back end with its
Xwayland, whose window manager adds title bar and border only once a window is mapped. The
frames are looked at in weston's own screenshots of its output."""

import glob
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

from tallix_harness import EXIT_WAIT, WINDOW_WAIT, TallixTestCase

OUTPUT = (1024, 768)
# Brighter than weston's shadow around a window on the black background.
LIT = 64
# weston's title bar is taller than this.
TITLE_BAR = 20
# How far from the output's lower-left corner a placed frame may lie: the margin that weston
# keeps for its shadow, and no more.
CORNER_SLACK = 48
# A size larger than either frame, as a resize request asks for it.
RESIZE_REQUEST = (400, 400)


class XwaylandTest(TallixTestCase):
    def setUp(self):
        # weston's Xwayland is the test's X server; the harness's own screen stays unused.
        super().setUp()
        self.runtime = tempfile.mkdtemp(prefix="tallix-xwayland-")
        self.addCleanup(shutil.rmtree, self.runtime, ignore_errors=True)
        os.chmod(self.runtime, 0o700)
        config = os.path.join(self.runtime, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[core]\nidle-time=0\n"
                      "[shell]\nbackground-color=0xff000000\npanel-position=none\n"
                      "locking=false\nanimation=none\nclose-animation=none\n"
                      "startup-animation=none\nfocus-animation=none\n")
        log = os.path.join(self.runtime, "weston.log")
        self.weston_env = dict(self.env, XDG_RUNTIME_DIR=self.runtime,
                               WAYLAND_DISPLAY="tallix-xwayland")
        del self.weston_env["DISPLAY"]
        # --debug lets weston's screenshooter take pictures of the output.
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--xwayland", "--debug",
             "--socket=tallix-xwayland", f"--width={OUTPUT[0]}", f"--height={OUTPUT[1]}",
             f"--config={config}", f"--log={log}"],
            env=self.weston_env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)

        def end():
            weston.terminate()
            weston.wait(timeout=EXIT_WAIT)
        self.addCleanup(end)

        def display():
            self.assertIsNone(weston.poll(), "weston ended at start")
            if not os.path.exists(log):
                return None
            with open(log) as text:
                found = re.search(r"xserver listening on display (:\d+)", text.read())
            return found and found.group(1)
        self.env["DISPLAY"] = self.wait_for(display, "weston's Xwayland display")

        # weston starts its Xwayland for the first X client that comes. With tallix as that
        # client, weston left a window that tallix mapped anew unseen in 5 starts of 80 (with
        # xmessage, which maps once, in none); with Xwayland started by another client, in none
        # of 80. Here that client is xprop, waiting for weston's window manager.
        self.wait_for(self.window_manager_running, "weston's window manager on its Xwayland")

    def lit_area(self):
        """(x, y, width, height) around the pixels of weston's output that are lit, or None."""
        for old in glob.glob(os.path.join(self.runtime, "wayland-screenshot-*.png")):
            os.remove(old)
        subprocess.run(["weston-screenshooter"], env=self.weston_env, cwd=self.runtime,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=EXIT_WAIT)
        shots = glob.glob(os.path.join(self.runtime, "wayland-screenshot-*.png"))
        if not shots:
            return None
        width, height = OUTPUT
        gray = subprocess.run(["convert", shots[0], "-depth", "8", "gray:-"],
                              capture_output=True, timeout=EXIT_WAIT).stdout
        if len(gray) != width * height:
            return None
        rows = [y for y in range(height)
                if max(gray[y * width:(y + 1) * width]) > LIT]
        columns = [x for x in range(width) if max(gray[x::width]) > LIT]
        if not rows or not columns:
            return None
        return (columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1)

    def check_on_output(self, title, unlike=None):
        """The frame of the window of this title, title bar and border included, lies wholly on
        weston's output, in its lower-left corner. Returns the window and its area."""
        area = self.settled(self.lit_area, f'settled "{title}" on weston\'s output',
                            lambda area: area and area != unlike, within=WINDOW_WAIT)
        # Looked for once it has settled: the frame may have been mapped anew as a new window.
        window = self.wait_for_window(title)
        _, client_height = self.size(window)
        x, y, width, height = area
        self.assertGreaterEqual(height, client_height + TITLE_BAR,
                                f'"{title}" {area} is cut off at the output\'s edge')
        self.assertLessEqual(x, CORNER_SLACK, f'"{title}" {area} is not on the left')
        self.assertGreaterEqual(y + height, OUTPUT[1] - CORNER_SLACK,
                                f'"{title}" {area} is not at the bottom')
        return window, area

    def check_size_kept(self, window, area):
        """The window keeps its size, and its frame its place on the output, when another
        client asks for a larger one: a request that weston's window manager follows whatever
        the window's size hints say, as sway's "resize set" does."""
        size = self.size(window)
        self.xdotool("windowsize", window, *map(str, RESIZE_REQUEST))
        # weston follows the request at once; what the frame does about it follows.
        time.sleep(0.3)
        self.assertEqual(self.settled(lambda: self.size(window), "settled size"), size,
                         f"window {window} took the size asked for")
        self.assertEqual(self.settled(self.lit_area, "settled frame on weston's output"), area)

    def test_frames_are_wholly_on_the_output_under_xwayland(self):
        self.start()
        calculator, area = self.check_on_output("Tallix")
        self.close_calculator(calculator)
        farewell, _ = self.check_on_output("Good-bye", unlike=area)
        self.close(farewell)
        self.assert_ends_with_0()

    def test_resize_requests_leave_the_frames_at_their_size_under_xwayland(self):
        self.start()
        calculator, area = self.check_on_output("Tallix")
        self.check_size_kept(calculator, area)
        self.close_calculator(calculator)
        farewell, area = self.check_on_output("Good-bye", unlike=area)
        self.check_size_kept(farewell, area)
        self.close(farewell)
        self.assert_ends_with_0()


if __name__ == "__main__":
    unittest.main()
