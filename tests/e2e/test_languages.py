#!/usr/bin/env python3
"""tallix in the user's language: what a screen reader hears and what the program says come
from the catalogue of the language that the environment asks for, while the window itself (its
captions, its display, its title and the farewell window) and the numbers stay as they are, in
a language written from right to left too."""

import subprocess
import tempfile
import unittest

# First: it starts the test again under Debian's python3 where pyatspi is missing.
from accessibility_bus import AccessibleTestCase, children
import pyatspi

from tallix_harness import EXIT_WAIT, TALLIX, catalogue, names_and_descriptions
from test_failures import free_x_display

LANGUAGE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")
# What tallix says on a machine without a display, its English in the catalogues.
NO_DISPLAY = ("Program", "Tallix needs a graphical display and found none (DISPLAY is not set); "
              "to run it without one, start it under a virtual display: xvfb-run %1")


def said_without_display(language):
    return catalogue(language)[NO_DISPLAY].replace("%1", TALLIX)


class LanguageTest(AccessibleTestCase):
    def setUp(self):
        super().setUp()
        for name in LANGUAGE_VARIABLES:
            self.env.pop(name, None)

    def german_locale(self):
        """A German locale made for this test, so that the C library writes numbers with a
        decimal comma where the program lets it: localedef's output in a folder of the test's
        own, which LOCPATH names."""
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", f"{folder.name}/de_DE.UTF-8"],
                       check=True, capture_output=True, timeout=120)
        return {"LOCPATH": folder.name, "LANG": "de_DE.UTF-8"}

    # --- the accessibility bus ------------------------------------------------------------

    def window_on_bus(self, title):
        """The window with this title of the tallix running now (not of one ended before it), as
        the accessibility bus has it."""
        def find():
            for application in children(pyatspi.Registry.getDesktop(0)):
                if application.get_process_id() == self.tallix.pid:
                    for window in children(application):
                        if window.name == title:
                            return window
            return None
        return self.wait_for(find, f'window "{title}" on the accessibility bus')

    @staticmethod
    def descriptions(frame):
        """(role, name) -> description of every control of the window."""
        return {(child.getRole(), child.name): child.description for child in children(frame)}

    @staticmethod
    def told(frame):
        """(name, description) of every control of the window that a screen reader is told of,
        sorted."""
        roles = (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL)
        return sorted((child.name, child.description) for child in children(frame)
                      if child.getRole() in roles)

    def run_calculator(self, env):
        """Starts tallix and returns its frame on the accessibility bus, its controls and its
        picture once drawn; it goes on running."""
        self.start(env=env)
        window = self.wait_for_window("Tallix")
        frame = self.window_on_bus("Tallix")
        return window, frame, self.descriptions(frame), self.settled_picture(window)

    # --- the tests ------------------------------------------------------------------------

    def test_german_is_heard_while_the_windows_stay_as_they_are(self):
        german = {**self.env, **self.german_locale()}

        # LANGUAGE comes first: English, though the locale is German.
        _, _, english, english_picture = self.run_calculator({**german, "LANGUAGE": "en"})
        self.assertEqual(english[(pyatspi.ROLE_PUSH_BUTTON, "Square root")], "Square root")
        self.end_tallix()

        window, frame, controls, picture = self.run_calculator(german)
        button, text = pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT
        for role, name, description in [
                (button, "Löschen", "Löschen"),
                (button, "Eintrag löschen", "Eintrag löschen (Entf)"),
                (button, "Quadratwurzel", "Quadratwurzel"),
                (button, "Speicher löschen", "Speicher löschen"),
                (button, "Kehrwert", "Kehrwert"),
                (button, "7", "Ziffer 7 (7)"),
                (text, "Anzeige",
                 "Eingegebene Zahl oder Ergebnis (Strg+C kopiert, Strg+V fügt ein)"),
                (text, "Speicher", "Die Zahl im Speicher")]:
            with self.subTest(name):
                self.assertEqual(controls.get((role, name)), description)
        self.assertEqual(len(controls), len(english))
        # Captions, colours and layout: the same window, pixel for pixel.
        self.assertEqual(picture, english_picture, "the window looks different in German")

        # Numbers keep their point, though the German locale writes a comma.
        display = self.controls(frame, text)["Anzeige"].queryText()
        self.wait_for_focus(window)
        self.xdotool("type", "--delay", "40", "1.25+0.25=")
        self.wait_for(lambda: display.getText(0, -1) == "1.5", '"1.5" in the display',
                      within=EXIT_WAIT)

        # The farewell window keeps its title and texts; its button keeps the name it shows.
        farewell = self.close_calculator(window)
        texts = {child.name: child.description
                 for child in children(self.window_on_bus("Good-bye"))}
        self.assertEqual(texts["Good-bye"], "Tallix schließen (Eingabetaste)")
        self.assertEqual(texts["Tallix, v 1.02"], "Programmname und Version")
        self.wait_for_focus(farewell)
        self.xdotool("key", "Return")
        self.assert_ends_with_0()


    def test_keys_are_heard_in_japanese_ukrainian_and_arabic_while_the_windows_stay(self):
        # Every key, line and text is named and described from the language's catalogue. Arabic
        # is written from right to left, which its menus and tooltips follow; the windows keep
        # their templates' layout all the same, pixel for pixel.
        english = None
        for language, locale in [("en", "en_US"), ("ja", "ja_JP"), ("uk", "uk_UA"),
                                 ("ar", "ar_EG")]:
            with self.subTest(language):
                env = {**self.env, "LANGUAGE": language, "LANG": f"{locale}.UTF-8"}
                window, frame, _, picture = self.run_calculator(env)
                self.assertEqual(self.told(frame), sorted(names_and_descriptions(256, language)))
                farewell = self.close_calculator(window)
                self.assertEqual(self.told(self.window_on_bus("Good-bye")),
                                 sorted(names_and_descriptions(257, language)))
                pictures = (picture, self.settled_picture(farewell))
                self.end_tallix()
                if english is None:
                    english = pictures
                    continue
                for name, seen, expected in zip(("calculator", "farewell window"), pictures,
                                                english):
                    self.assertTrue(seen == expected, f"the {name} looks different in {language}")

    def test_the_environment_chooses_the_language_of_what_is_said(self):
        # What tallix says when it finds no display, as gettext picks the language: LANGUAGE
        # first (unless the locale is C), then LC_ALL, LC_MESSAGES and LANG; English where no
        # catalogue is.
        bare = {k: v for k, v in self.env.items()
                if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        no_x = free_x_display()
        cases = [
            ({"LANG": "de_DE.UTF-8"}, "Tallix braucht eine grafische Anzeige und hat keine "
             "gefunden (DISPLAY ist nicht gesetzt); um es ohne eine zu starten, starten Sie es "
             f"unter einer virtuellen Anzeige: xvfb-run {TALLIX}"),
            ({"LANG": "de_DE.UTF-8", "DISPLAY": no_x},
             f'Tallix kann sein Fenster nicht anzeigen: Es konnte die X-Anzeige "{no_x}" nicht '
             "erreichen."),
            ({"LANG": "de_DE.UTF-8", "LANGUAGE": "en"}, "Tallix needs a graphical display"),
            ({"LANG": "de_DE.UTF-8", "LC_ALL": "fr_FR.UTF-8"}, "Tallix a besoin"),
            ({"LANG": "de_DE.UTF-8", "LC_MESSAGES": "es_ES.UTF-8"}, "Tallix necesita"),
            ({"LANG": "th_TH.UTF-8", "LANGUAGE": "th:pt_BR:ru"}, "O Tallix precisa"),
            ({"LANG": "ru_RU.UTF-8"}, "Tallix нужен"),
            ({"LANG": "zh_CN.UTF-8"}, "Tallix 需要"),
            ({"LANG": "th_TH.UTF-8"}, "Tallix needs"),
            ({"LANG": "pt_PT.UTF-8"}, said_without_display("pt")),
            ({"LANG": "zh_TW.UTF-8"}, said_without_display("zh_TW")),
            ({"LANG": "ja_JP.UTF-8"}, said_without_display("ja")),
            ({"LANG": "he_IL.UTF-8"}, said_without_display("he")),
            ({"LANG": "C.UTF-8", "LANGUAGE": "de"}, "Tallix needs"),
        ]
        for settings, sentence in cases:
            with self.subTest(**settings):
                result = subprocess.run([TALLIX], env={**bare, **settings},
                                        stdin=subprocess.DEVNULL, capture_output=True,
                                        timeout=EXIT_WAIT)
                said = (result.stdout + result.stderr).decode().strip()
                self.assertEqual(result.returncode, 1, said)
                self.assertTrue(said.startswith(sentence), said)
                self.assertEqual(len(said.splitlines()), 1, said)


if __name__ == "__main__":
    unittest.main()
