#!/usr/bin/env python3
"""tallix as a screen reader and the clipboard see it: the names, texts, focus, actions and
events on the accessibility bus (AT-SPI), and copy and paste through the X clipboard."""

import subprocess
import time
import unittest

# First: it starts the test again under Debian's python3 where pyatspi is missing.
from accessibility_bus import start_accessibility_bus
import pyatspi

from gi.repository import GLib

from tallix_harness import EXIT_WAIT, TallixTestCase

# What each key is called and what its tooltip says.
KEYS = {
    "Clear": "Clear",
    "Clear entry": "Clear entry (Delete)",
    "Backspace": "Backspace (Backspace)",
    "Open parenthesis": "Open parenthesis (()",
    "Close parenthesis": "Close parenthesis ())",
    "Memory clear": "Memory clear",
    "Memory recall": "Memory recall",
    "Memory add": "Memory add",
    "Memory subtract": "Memory subtract",
    "Square root": "Square root",
    "Power": "Power (^)",
    "Reciprocal": "Reciprocal",
    "Multiply": "Multiply (*)",
    "Divide": "Divide (/)",
    "Plus": "Plus (+)",
    "Minus": "Minus (-)",
    "Decimal point": "Decimal point (.)",
    "Equals": "Equals (= or keypad Enter)",
    "Change sign": "Change sign",
    **{str(digit): f"Digit {digit} ({digit})" for digit in range(10)},
}
LINES = {
    "Display": "Number typed or result (Ctrl+C copies, Ctrl+V pastes)",
    "Memory": "The number in memory",
}


class AccessibilityTest(TallixTestCase):
    """Each test has its own session bus and accessibility bus, besides its own screen."""

    def setUp(self):
        super().setUp()
        start_accessibility_bus(self)

    # --- the accessibility tree -----------------------------------------------------------

    def start_spoken_calculator(self):
        """Starts tallix and returns its window as X and as AT-SPI know it."""
        window = self.start_calculator()

        def frame():
            desktop = pyatspi.Registry.getDesktop(0)
            for application in desktop:
                for child in application or ():
                    if child is not None and child.name == "Tallix":
                        return child
            return None

        return window, self.wait_for(frame, "calculator on the accessibility bus")

    @staticmethod
    def controls(frame, role):
        return {child.name: child for child in frame
                if child is not None and child.getRole() == role}

    @staticmethod
    def text_of(line):
        return line.queryText().getText(0, -1)

    def wait_for_text(self, line, text):
        self.wait_for(lambda: self.text_of(line) == text, f'"{text}" in the {line.name} line',
                      within=EXIT_WAIT)

    def pump_events(self, until, what):
        context = GLib.MainContext.default()
        deadline = time.monotonic() + EXIT_WAIT
        while not until():
            if time.monotonic() > deadline:
                self.fail(f"no {what} within {EXIT_WAIT} s")
            context.iteration(False)
            time.sleep(0.01)

    # --- the clipboard --------------------------------------------------------------------

    def clipboard(self):
        result = self.run_tool("xclip", "-selection", "clipboard", "-o", check=False)
        return result.stdout.decode() if result.returncode == 0 else None

    def offer(self, text):
        """Puts text on the clipboard as another program would; xclip stays to serve it until
        someone else takes the clipboard or the screen ends."""
        subprocess.run(["xclip", "-selection", "clipboard", "-t", "UTF8_STRING", "-i"],
                       input=text.encode(), env=self.env, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=EXIT_WAIT, check=True)

    # --- the tests ------------------------------------------------------------------------

    def listen(self, kind, source_name):
        """Collects (type, detail1, any_data) of the events of this kind from the named object,
        from now on; pump_events delivers them."""
        heard = []

        def hear(event):
            if event.source is not None and event.source.name == source_name:
                heard.append((event.type, event.detail1, event.any_data))

        pyatspi.Registry.registerEventListener(hear, kind)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, hear, kind)
        return heard

    def test_keys_and_lines_are_named_and_the_display_is_spoken(self):
        focus = self.listen("object:state-changed:focused", "Display")
        window, frame = self.start_spoken_calculator()
        keys = self.controls(frame, pyatspi.ROLE_PUSH_BUTTON)
        self.assertEqual({name: key.description for name, key in keys.items()}, KEYS)
        lines = self.controls(frame, pyatspi.ROLE_TEXT)
        self.assertEqual({name: line.description for name, line in lines.items()}, LINES)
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

        def farewell():
            for application in pyatspi.Registry.getDesktop(0):
                for child in application or ():
                    if child is not None and child.name == "Good-bye":
                        return child
            return None

        dialog = self.wait_for(farewell, "farewell window on the accessibility bus")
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
