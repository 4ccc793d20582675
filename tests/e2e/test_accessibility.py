#!/usr/bin/env python3
"""tallix as a screen reader and the clipboard see it: the names, texts, focus, actions and
events on the accessibility bus (AT-SPI), and copy and paste through the X clipboard."""

import unittest

# First: it starts the test again under Debian's python3 where pyatspi is missing.
from accessibility_bus import AccessibleTestCase
import pyatspi

from tallix_harness import EXIT_WAIT, template


def names_and_descriptions(kind):
    """What the calculator's template calls each control of this class, and what its tooltip
    says."""
    return {control["name"]: control["description"] for control in template(256)["controls"]
            if control["class"] == kind}


class AccessibilityTest(AccessibleTestCase):
    """Each test has its own session bus and accessibility bus, besides its own screen."""

    def start_spoken_calculator(self):
        """Starts tallix and returns its window as X and as AT-SPI know it."""
        window = self.start_calculator()
        return window, self.wait_for_frame("Tallix")

    # --- the tests ------------------------------------------------------------------------

    def test_keys_and_lines_are_named_and_the_display_is_spoken(self):
        focus = self.listen("object:state-changed:focused", "Display")
        window, frame = self.start_spoken_calculator()
        keys = self.controls(frame, pyatspi.ROLE_PUSH_BUTTON)
        self.assertEqual({name: key.description for name, key in keys.items()},
                         names_and_descriptions("WC_BUTTON"))
        self.assertEqual(len(keys), 29)
        lines = self.controls(frame, pyatspi.ROLE_TEXT)
        self.assertEqual({name: line.description for name, line in lines.items()},
                         names_and_descriptions("WC_ENTRYFIELD"))
        display, memory = lines["Display"], lines["Memory"]
        self.assertEqual(self.text_of(display), "0.")
        self.assertEqual(self.text_of(memory), "0.")

        # The screen reader follows the display while the window has the keyboard focus: it is
        # told so when the window gets the focus, and finds it so when it asks.
        self.wait_for_focus(window)
        self.pump_events(lambda: any(detail == 1 for _, detail, _ in focus),
                         "focus event for the display")
        self.assertTrue(display.getState().contains(pyatspi.STATE_FOCUSED))
        self.assertFalse(memory.getState().contains(pyatspi.STATE_FOCUSED))

        # A key pressed through its action, as a screen reader's user presses it.
        action = keys["7"].queryAction()
        names = [action.getName(i).lower() for i in range(action.nActions)]
        self.assertIn("press", names)
        action.doAction(names.index("press"))
        self.wait_for_text(display, "7.")

        # A typed key changes the display, and the change is told without the padding.
        changes = self.listen("object:text-changed", "Display")
        self.xdotool("type", "5")
        self.pump_events(lambda: any(kind == "object:text-changed:insert" and data == "75."
                                     for kind, _, data in changes),
                         'text-changed event with "75." for the display')
        self.assertEqual(self.text_of(display), "75.")
        self.assertEqual([data for _, _, data in changes if data != data.strip()], [],
                         "a change told with the line's padding")
        self.assert_running()

    def test_windows_are_a_frame_and_a_dialog(self):
        window, frame = self.start_spoken_calculator()
        self.assertEqual(frame.getRole(), pyatspi.ROLE_FRAME)
        self.close_calculator(window)
        dialog = self.wait_for_frame("Good-bye")
        self.assertEqual(dialog.getRole(), pyatspi.ROLE_DIALOG)
        # Enter presses the button, so a screen reader finds the button focused.
        button = self.controls(dialog, pyatspi.ROLE_PUSH_BUTTON)["Good-bye"]
        self.wait_for(lambda: button.getState().contains(pyatspi.STATE_FOCUSED),
                      "focus on the Good-bye button", within=EXIT_WAIT)

    def test_every_press_of_an_action_counts(self):
        _, frame = self.start_spoken_calculator()
        presses = {}
        for name, key in self.controls(frame, pyatspi.ROLE_PUSH_BUTTON).items():
            action = key.queryAction()
            names = [action.getName(i).lower() for i in range(action.nActions)]
            presses[name] = (action, names.index("press"))
        memory = self.controls(frame, pyatspi.ROLE_TEXT)["Memory"]

        # Each round adds 1 to the memory; the presses follow each other as fast as the bus
        # carries them.
        rounds = 1000
        for _ in range(rounds):
            for name in ("Clear", "1", "Memory add"):
                action, press = presses[name]
                action.doAction(press)
        self.wait_for_text(memory, f"{rounds}.")
        self.assert_running()

    def test_copy_and_paste_through_the_clipboard(self):
        window, frame = self.start_spoken_calculator()
        display = self.controls(frame, pyatspi.ROLE_TEXT)["Display"]
        self.wait_for_focus(window)

        self.xdotool("type", "--delay", "40", "12.5")
        self.wait_for_text(display, "12.5")
        self.xdotool("key", "ctrl+c")
        self.wait_for(lambda: self.clipboard() == "12.5", 'copy of "12.5"', within=EXIT_WAIT)

        # Pasted keys act as typed ones: after 12.5 the sign multiplies it.
        self.offer(" \u00d7 2\n=\n")
        self.xdotool("key", "ctrl+v")
        self.wait_for_text(display, "25.")

        # Not a calculation: nothing of it is typed. The copy after it shows that the paste
        # has been dealt with, and left the display as it was.
        self.offer("hello 7")
        self.xdotool("key", "shift+Insert")
        self.xdotool("key", "ctrl+Insert")
        self.wait_for(lambda: self.clipboard() == "25", 'copy of "25"', within=EXIT_WAIT)
        self.assertEqual(self.text_of(display), "25.")
        self.assert_running()


if __name__ == "__main__":
    unittest.main()
