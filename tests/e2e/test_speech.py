#!/usr/bin/env python3
"""tallix as a blind user hears it: Orca, with the settings a new user has, under a window
manager, and what Orca says as keys are typed, clicked and pressed through their actions, as
the menus open and as the farewell window appears, in English and in languages written without
blanks between words."""

import re
import unittest

# First: it starts the test again under Debian's python3 where pyatspi is missing.
from accessibility_bus import AccessibleTestCase
import pyatspi

from screen_reader import ScreenReader
from tallix_harness import names_and_descriptions, template

# What a screen reader says for a value: digits with a point, or one of the two messages.
VALUE = re.compile(r"^-?[0-9.e+-]+$|!!!$")
# How a change was told, which a screen reader should not say: a value or the memory is heard
# plainly, without the notification that carried it.
HOW_TOLD = re.compile(r"notification|status bar", re.IGNORECASE)
# The echo of the = key: Orca 43 names it, later ones say the sign.
EQUALS = {"equals", "="}
# The farewell window with its role, which Orca 51 leaves out, and its button with its role: a
# push button to Orca 43, a button to later ones.
FAREWELL = re.compile(r"Good-bye( dialog)?")
FAREWELL_BUTTON = re.compile(r"Good-bye (push )?button")


def spoken(text):
    """An utterance as heard: without the blank after a key's name and the full stop that Orca
    puts at the end of what it presents."""
    return text.strip().rstrip(".")


def farewell_texts_from_top(language="en"):
    """The farewell window's texts in reading order, top to bottom and then left to right, as
    they are named in the language (a text without a name by its caption)."""
    controls = template(257)["controls"]
    texts = [(control, name) for control, (name, _) in zip(controls,
                                                           names_and_descriptions(257, language))
             if control["class"] == "WC_STATIC"]
    texts.sort(key=lambda text: (-(text[0]["y"] + text[0]["height"]), text[0]["x"]))
    return [name for _, name in texts]


class SpeechTest(AccessibleTestCase):
    """One Orca and one tallix for every check: starting Orca is the slow part."""

    def setUp(self):
        super().setUp()
        self.start_window_manager()
        self.orca = ScreenReader(self)

    def click(self, control, button="1"):
        extents = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.xdotool("mousemove", str(extents.x + extents.width // 2),
                     str(extents.y + extents.height // 2), "click", button)

    def visible_windows(self):
        """tallix's windows on the screen: its frames and an open menu."""
        return self.run_tool("xdotool", "search", "--onlyvisible", "--pid",
                             str(self.tallix.pid), check=False).stdout.split()

    def hear(self, text):
        """What Orca said up to and including `text`."""
        return self.orca.wait_to_hear(lambda said: spoken(said) == spoken(text), repr(text))

    def assert_no_value_in(self, said, typed):
        # The echo of a typed digit key is the digit alone (with a blank after it from Orca 43),
        # where a value would have its point.
        values = [text for text in said
                  if VALUE.search(spoken(text)) and text.strip() not in typed]
        self.assertEqual(values, [], f"a value spoken that the display did not keep: {said!r}")

    def test_orca_speaks_results_memory_menus_and_the_farewell(self):
        calculator = self.start_calculator()
        frame = self.wait_for_frame("Tallix")
        lines = self.controls(frame, pyatspi.ROLE_TEXT)
        keys = self.controls(frame, pyatspi.ROLE_PUSH_BUTTON)
        display, memory = lines["Display"], lines["Memory"]
        self.wait_for_focus(calculator)
        # Orca reads the display as the window gets the focus; what follows is new.
        self.hear(display.description)

        # The result comes after the echo of the key that made it, once and without padding.
        self.xdotool("type", "--delay", "100", "12+7=")
        said = self.hear("19.")
        self.assertTrue(EQUALS & {spoken(text) for text in said}, f"no = key in {said!r}")
        self.assertEqual([text for text in said if text != text.lstrip()], [],
                         "an utterance with the line's padding")

        # A clicked memory key: the memory line's new value with its name.
        self.click(keys["Memory add"])
        said = self.hear("Memory 19.")
        self.assertNotIn("19", [spoken(text) for text in said], "the result was spoken twice")

        # A key pressed through its action, as a screen reader's user presses it.
        clear = keys["Clear"].queryAction()
        clear.doAction(0)
        self.hear("0.")

        # A thirteenth digit changes nothing, so nothing is said but its key; Delete then
        # clears the entry, which is said.
        self.xdotool("type", "--delay", "100", "123456789012")
        self.hear("123456789012.")
        self.xdotool("type", "3")
        self.xdotool("key", "Delete")
        said = self.hear("0.")
        self.assert_no_value_in(said[:-1], typed={"3"})
        self.assertIn("3", [spoken(text) for text in said], "the thirteenth digit was not typed")

        # A paste types its keys at once, and is heard by its result alone.
        self.offer("1+2+3+4=")
        self.xdotool("key", "ctrl+v")
        said = self.hear("10.")
        self.assert_no_value_in(said[:-1], typed=set())

        # An error is spoken as its message.
        self.xdotool("type", "--delay", "100", "1/0=")
        self.hear("Infinity!!!")

        # The menus are announced with their items as they open.
        for line, items in ((display, "Copy, Paste"), (memory, "Copy")):
            self.click(line, "3")
            self.hear(f"Menu: {items}")
            self.xdotool("key", "Escape")
            self.wait_for(lambda: len(self.visible_windows()) == 1, "the menu to close")

        # The farewell window: its title and role, its texts from top to bottom, its button.
        self.close(calculator)
        self.hear_farewell_whole("en")
        self.assert_running()

        # Every change was heard as it is, however it reached the screen reader.
        self.assertEqual([text for text in self.orca.utterances() if HOW_TOLD.search(text)], [],
                         "a change was heard with the way it was told")

    def hear_farewell_whole(self, language):
        """Waits until Orca has read the farewell window as it appears and checks that it read
        all of it in order: title and role, every text by its name in the language, button."""
        said = " ".join(self.orca.wait_to_hear(FAREWELL_BUTTON.search,
                                               "the farewell window's button"))
        position = 0
        texts = map(re.compile, map(re.escape, farewell_texts_from_top(language)))
        for text in [FAREWELL, *texts, FAREWELL_BUTTON]:
            found = text.search(said, position)
            self.assertTrue(found, f"{text.pattern!r} not read in its place in {said!r}")
            position = found.end()

    def test_orca_reads_the_farewell_whole_in_chinese_and_japanese(self):
        # Orca skips a dialog's text of fewer than three words, counted between blanks, and
        # these languages put none between words: the texts whose captions are short are read
        # by names that have three all the same.
        for language, locale in [("zh_CN", "zh_CN"), ("ja", "ja_JP")]:
            with self.subTest(language):
                self.start(env={**self.env, "LANGUAGE": language, "LANG": f"{locale}.UTF-8"})
                calculator = self.wait_for_window("Tallix")
                self.wait_for_focus(calculator)
                self.close(calculator)
                self.hear_farewell_whole(language)
                self.end_tallix()


if __name__ == "__main__":
    unittest.main()
