#!/usr/bin/env python3
"""The real tallix on real desktops: under a window manager that decorates its windows, on a
screen smaller than its windows, and asked to maximize them."""

import os
import time
import unittest

from tallix_harness import TallixTestCase, on_screen

SEND_MAXIMIZE = os.environ.get("TALLIX_SEND_MAXIMIZE", "")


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


if __name__ == "__main__":
    unittest.main()
