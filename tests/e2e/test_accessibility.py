#!/usr/bin/env python3
"""tallix as a screen reader and the clipboard see it: the names, texts, focus, actions and
events on the accessibility bus (AT-SPI), and copy and paste through the X clipboard."""

import unittest

# First: it starts the test again under Debian's python3 where pyatspi is missing.
from accessibility_bus import AccessibleTestCase, AnnouncementListener, registered_events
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

    def test_changes_are_announced_where_a_screen_reader_takes_announcements(self):
        """Since Qt 6.8 a changed line is told as an announcement while a client of the bus
        listens for announcements, as a screen reader that presents them does (Orca 48 on);
        otherwise, and always with Qt 6.4, as a notification in a status bar that nobody sees,
        which Orca 43 speaks. The way follows a screen reader that starts or ends while tallix
        runs."""
        notified = []

        def hear(event):
            if event.source is not None and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                # Qt 6.4 tells a new name as a reference to its object, not as the text; the
                # name read then is the newest, which is the one a screen reader speaks.
                name = event.any_data
                notified.append(name if isinstance(name, str) else event.source.name)

        kind = "object:property-change:accessible-name"
        pyatspi.Registry.registerEventListener(hear, kind)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, hear, kind)
        window, frame = self.start_spoken_calculator()
        toolkit = frame.getApplication().get_toolkit_version()
        announces = tuple(int(part) for part in toolkit.split(".")[:2]) >= (6, 8)
        self.wait_for_focus(window)

        def told(keys, value, reader=None):
            """Types the keys; whether their value came as an announcement."""
            self.xdotool("type", "--delay", "40", keys)
            announced = (lambda: value in reader.heard()) if reader else lambda: False
            self.pump_events(lambda: announced() or value in notified, f'"{value}" told')
            return announced() and value not in notified

        def listened(listening):
            return any(event.lower().startswith("object:announcement")
                       for event in registered_events(self)) == listening

        self.assertFalse(told("12+7=", "19."))
        reader = AnnouncementListener(self)
        self.wait_for(lambda: listened(True), "a listener of announcements")
        self.assertEqual(told("+1=", "20.", reader), announces)
        reader.stop()
        self.wait_for(lambda: listened(False), "no listener of announcements")
        self.assertFalse(told("+1=", "21."))
        # What came late of the earlier values came before this one.
        self.assertEqual(("19." in notified, "20." in notified), (True, not announces))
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
