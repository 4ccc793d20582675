#!/usr/bin/env python3
"""The real tallix program on a bare X screen: start, typing, close, farewell, signals."""

import os
import signal
import subprocess
import time
import unittest

from tallix_harness import EXIT_WAIT, FAREWELL_TIMEOUT, GOODBYE_CENTRE, TALLIX, TallixTestCase


class TallixTest(TallixTestCase):
    def test_window_has_a_fixed_size(self):
        calculator = self.start_calculator()
        width, height = self.size(calculator)
        self.assertGreater(width, 100)
        self.assertGreater(height, 100)
        # Without a window manager nothing enforces the limits; that they are equal to the
        # size is what keeps any window manager from resizing it.
        self.assertEqual(self.size_limits(calculator), ((width, height), (width, height)))

    def test_arguments_have_no_effect(self):
        # Qt options among them: the window must still come to this screen.
        calculator = self.start_calculator("-platform", "offscreen", "--help", "-style", "x")
        self.assertGreater(self.size(calculator)[0], 0)
        self.assert_running()

    def test_typing_is_accepted(self):
        calculator = self.start_calculator()
        # The keys go to the window that has the focus: the calculator, without a click.
        self.wait_for_focus(calculator)
        zero = self.settled_picture(calculator)

        self.xdotool("type", "--delay", "40", "2+3*4=")
        result = self.settled_picture(calculator, unlike=zero)
        self.xdotool("key", "Delete")
        self.assertEqual(self.settled_picture(calculator), zero, "Delete did not clear the entry")

        # Left to right, 2+3*4= is 20: its display looks exactly like 20 typed.
        self.xdotool("type", "--delay", "40", "20")
        self.assertEqual(self.settled_picture(calculator, unlike=zero), result,
                         "2+3*4= does not show 20")
        self.xdotool("key", "Delete")
        self.xdotool("type", "--delay", "40", "14")
        self.assertNotEqual(self.settled_picture(calculator, unlike=zero), result,
                            "the pictures do not tell numbers apart")
        self.assert_running()

    def test_close_request_shows_farewell_and_goodbye_ends(self):
        farewell = self.close_calculator(self.start_calculator())
        width, height = self.size(farewell)
        self.assertEqual(self.size_limits(farewell), ((width, height), (width, height)))
        x, y = (round(width * GOODBYE_CENTRE[0]), round(height * GOODBYE_CENTRE[1]))
        self.xdotool("mousemove", "--window", farewell, str(x), str(y), "click", "1")
        self.assert_ends_with_0()

    def press_on_farewell(self, key):
        farewell = self.close_calculator(self.start_calculator())
        self.wait_for_focus(farewell)
        self.xdotool("key", key)
        self.assert_ends_with_0()

    def test_enter_on_farewell_ends(self):
        self.press_on_farewell("Return")

    def test_keypad_enter_on_farewell_ends(self):
        self.press_on_farewell("KP_Enter")

    def test_close_request_on_farewell_ends(self):
        farewell = self.close_calculator(self.start_calculator())
        self.close(farewell)
        self.assert_ends_with_0()

    def test_farewell_closes_itself_after_30_seconds(self):
        self.close_calculator(self.start_calculator())
        # Counted from when the window was first seen, so that the waits for the calculator to
        # go do not eat into the margin before the timer.
        shown = self.farewell_seen
        time.sleep(max(0, FAREWELL_TIMEOUT - 5 - (time.monotonic() - shown)))
        self.assert_running()
        self.assertTrue(self.windows("Good-bye"), "the farewell window went early")
        self.assert_ends_with_0(within=FAREWELL_TIMEOUT + EXIT_WAIT - (time.monotonic() - shown))

    def test_no_display_is_told_plainly(self):
        # The hint to start it under a virtual display names it as it was started: by its path,
        # or by its name, found on PATH as the installed program is.
        env = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        on_path = dict(env, PATH=os.path.dirname(TALLIX) + os.pathsep + env.get("PATH", ""))
        for command, environment in ((TALLIX, env), ("tallix", on_path)):
            with self.subTest(command=command):
                try:
                    ended = subprocess.run([command], env=environment, stdin=subprocess.DEVNULL,
                                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                           timeout=EXIT_WAIT)
                except subprocess.TimeoutExpired:
                    self.fail("tallix kept running without a display")
                said = ended.stdout.decode().strip()
                self.assertEqual(ended.returncode, 1, said)
                self.assertEqual(len(said.splitlines()), 1, f"more than one line:\n{said}")
                self.assertIn("display", said)
                self.assertNotIn("qt.qpa", said)
                self.assertTrue(said.endswith(f"xvfb-run {command}"), said)

    def copied(self, expected):
        """The display's value as Ctrl+C copies it: `expected` as soon as it comes, otherwise
        what the clipboard holds after a while."""
        self.xdotool("key", "ctrl+c")
        self.eventually(lambda: self.clipboard() == expected, EXIT_WAIT)
        return self.clipboard()

    def test_keypad_decimal_key_enters_the_point_on_a_comma_layout(self):
        # The German layout's keypad key types a comma (KP_Separator), with Num Lock on.
        self.run_tool("setxkbmap", "de")
        calculator = self.start_calculator()
        self.wait_for_focus(calculator)
        self.xdotool("key", "Num_Lock")
        self.xdotool("key", "--delay", "40", "KP_1", "KP_Separator", "KP_5")
        self.assertEqual(self.copied("1.5"), "1.5")

        # The main keyboard's comma is no decimal point.
        self.xdotool("key", "Delete")
        self.xdotool("type", "--delay", "40", "1,5")
        self.assertEqual(self.copied("15"), "15")
        self.assert_running()

    def test_sigterm_ends_with_0(self):
        self.start_calculator()
        self.tallix.send_signal(signal.SIGTERM)
        self.assert_ends_with_0()


if __name__ == "__main__":
    unittest.main()
