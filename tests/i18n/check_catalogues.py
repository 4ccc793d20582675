#!/usr/bin/env python3
"""The translation catalogues against the texts of the code and the data: lupdate is run over a
copy of each catalogue, as `cmake --build build -t tallix_translations_lupdate` would run it over
the catalogue itself, and the copy must then hold a finished translation of every text and
nothing else. A text added to the code, a template or a desktop file without its translations,
a translation left unfinished and a text that has gone but is still in a catalogue all fail.
So do a translation that drops or adds a placeholder or has plural forms, one left as its
English text where the language would not borrow it (those kept on purpose are listed in
same_as_english.json beside this file), a dialog's text that Orca would not read, and a key name
that right-to-left text around it would show back to front.

The build writes what lupdate is run with, and where the window templates are, into the file
named in TALLIX_CATALOGUES.
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

with open(os.environ.get("TALLIX_CATALOGUES", ""), encoding="utf-8") as configuration:
    CATALOGUES = json.load(configuration)
# The translations kept identical to their English text on purpose: under "every language"
# those true for all (the program's name), under a language's code that language's own.
SAME_AS_ENGLISH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "same_as_english.json")
EVERY_LANGUAGE = "every language"
# Orca reads the texts of a dialog as it appears only where they have three words at least,
# counted as Python's split() counts them: a language written without spaces needs them
# around what it names (a Latin word, an address) to reach three.
ORCA_MINIMUM_WORDS = 3
# Letters of the scripts written right to left: Hebrew, Arabic and its supplements.
RIGHT_TO_LEFT_LETTER = re.compile("[\u0590-\u08ff]")
# A Latin word ending in a sign, as the key names M+ and M- do. Among right-to-left text the
# sign shows on the word's far side ("+M") unless a left-to-right mark follows it.
LEFT_TO_RIGHT_MARK = "\u200e"
SIGN_AFTER_LATIN = re.compile(rf"[A-Za-z][-+*/=]+(?![A-Za-z0-9{LEFT_TO_RIGHT_MARK}])")


def messages(path):
    """(context, message element) of every message of a catalogue."""
    for context in ElementTree.parse(path).getroot().iterfind("context"):
        for message in context.iterfind("message"):
            yield context.findtext("name"), message


def language_of(path):
    """The language of a catalogue, the end of its file name: tallix_pt_BR.ts holds pt_BR."""
    return os.path.basename(path).removesuffix(".ts").partition("_")[2]


def translations(path):
    """(context, source) -> translation of a catalogue."""
    return {(context, message.findtext("source")): message.findtext("translation") or ""
            for context, message in messages(path)}


def plain(text):
    """A text as compared with its English source: case and runs of blanks do not count."""
    return " ".join(text.split()).casefold()


def dialog_texts():
    """(template file, static text control) of every text of the templates that are dialogs."""
    for path in CATALOGUES["templates"]:
        with open(path, encoding="utf-8") as source:
            template = json.load(source)
        if template["frame"].get("role") == "dialog":
            for control in template["controls"]:
                if control["class"] == "WC_STATIC":
                    yield os.path.basename(path), control


class CatalogueTest(unittest.TestCase):
    maxDiff = None  # the whole list of texts at fault

    def updated_copies(self):
        """The catalogues as lupdate leaves them, in a folder of their own."""
        folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, folder)
        copies = []
        for path in CATALOGUES["catalogues"]:
            copies.append(shutil.copy(path, folder))
        result = subprocess.run(
            [CATALOGUES["lupdate"], "@" + CATALOGUES["sources"], *CATALOGUES["options"],
             "-ts", *copies],
            capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, f"lupdate failed:\n{result.stderr}")
        return copies

    def test_every_text_has_a_finished_translation(self):
        for path, copy in zip(CATALOGUES["catalogues"], self.updated_copies()):
            language = os.path.basename(path)
            with self.subTest(language):
                faults = []
                for context, message in messages(copy):
                    translation = message.find("translation")
                    state = translation.get("type") or ("empty" if not translation.text else None)
                    if state is not None:
                        faults.append(f"{state}: {context} \"{message.findtext('source')}\"")
                self.assertEqual(faults, [], f"{language} is not finished; build the target "
                                 "tallix_translations_lupdate and translate what it marks")
                # A text that has gone from the code and the data is gone from the catalogue.
                texts = {(context, message.findtext("source"))
                         for context, message in messages(path)}
                self.assertEqual(texts, {(context, message.findtext("source"))
                                         for context, message in messages(copy)})
                self.assertTrue(texts)

    def test_translations_keep_the_placeholders(self):
        # A sentence filled in by the program (%1) loses its name if the translation drops it;
        # the program counts nothing, so no text has plural forms (%n) to fill in.
        for path in CATALOGUES["catalogues"]:
            for context, message in messages(path):
                source = message.findtext("source")
                translation = message.findtext("translation") or ""
                with self.subTest(os.path.basename(path), source=source):
                    self.assertIsNone(message.get("numerus"), "plural forms")
                    self.assertEqual(sorted(re.findall(r"%[0-9n]", translation)),
                                     sorted(re.findall(r"%[0-9n]", source)))

    def test_translations_differ_from_english_unless_kept_on_purpose(self):
        with open(SAME_AS_ENGLISH, encoding="utf-8") as listed:
            kept = json.load(listed)
        languages = {language_of(path): path for path in CATALOGUES["catalogues"]}
        sources = {source for path in languages.values() for _, source in translations(path)}
        # The list names only catalogues' languages and texts that are there to translate, so
        # that a misspelt entry cannot hide a text left in English.
        self.assertEqual(set(kept) - {EVERY_LANGUAGE} - set(languages), set(),
                         f"{SAME_AS_ENGLISH} names languages without a catalogue")
        self.assertEqual({text for texts in kept.values() for text in texts} - sources, set(),
                         f"{SAME_AS_ENGLISH} names texts that no catalogue translates")
        for language, path in languages.items():
            with self.subTest(language):
                allowed = set(kept.get(EVERY_LANGUAGE, [])) | set(kept.get(language, []))
                same = sorted({source for (_, source), translation in translations(path).items()
                               if plain(translation) == plain(source)})
                self.assertEqual([text for text in same if text not in allowed], [],
                                 f"{language} leaves these as in English; translate them, or "
                                 f"list those the language borrows in {SAME_AS_ENGLISH}")
                # An entry that no longer holds goes, so that the list says what is kept.
                self.assertEqual(sorted(set(kept.get(language, [])) - set(same)), [],
                                 f"{language} translates these now; take them off its list")

    def test_dialog_texts_have_words_enough_for_orca(self):
        # Orca reads a dialog whole as it appears, but skips a text of fewer than three words:
        # a text whose caption is short carries a name of three words or more, in English and
        # in every language. A name that repeats the caption is the caption, never translated.
        catalogues = {"en": {}}
        catalogues.update({language_of(path): translations(path)
                           for path in CATALOGUES["catalogues"]})
        context = CATALOGUES["template_context"]
        texts = list(dialog_texts())
        self.assertTrue(texts)
        for language, catalogue in catalogues.items():
            with self.subTest(language):
                short = []
                for template, control in texts:
                    name = control.get("name") or control.get("text", "")
                    if name != control.get("text", ""):
                        name = catalogue.get((context, name)) or name
                    if len(name.split()) < ORCA_MINIMUM_WORDS:
                        short.append(f"{template} text {control['id']}: {name!r}")
                self.assertEqual(short, [], f"Orca skips these texts in {language}: give each a "
                                 f"name of {ORCA_MINIMUM_WORDS} words at least, separated by "
                                 "blanks")

    def test_key_names_keep_their_order_among_right_to_left_text(self):
        for path in CATALOGUES["catalogues"]:
            with self.subTest(language_of(path)):
                back_to_front = [
                    f"{found.group()!r} in {translation!r}"
                    for translation in translations(path).values()
                    if RIGHT_TO_LEFT_LETTER.search(translation)
                    for found in SIGN_AFTER_LATIN.finditer(translation)]
                self.assertEqual(back_to_front, [], "a left-to-right mark (U+200E) after the "
                                 "sign keeps it on the key name's right")


if __name__ == "__main__":
    unittest.main()
