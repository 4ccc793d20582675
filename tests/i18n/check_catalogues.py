#!/usr/bin/env python3
"""The translation catalogues against the texts of the code and the data: lupdate is run over a
copy of each catalogue, as `cmake --build build -t tallix_translations_lupdate` would run it over
the catalogue itself, and the copy must then hold a finished translation of every text and
nothing else. A text added to the code, a template or a desktop file without its translations,
a translation left unfinished and a text that has gone but is still in a catalogue all fail.

The build writes what lupdate is run with into the file named in TALLIX_CATALOGUES.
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


def messages(path):
    """(context, message element) of every message of a catalogue."""
    for context in ElementTree.parse(path).getroot().iterfind("context"):
        for message in context.iterfind("message"):
            yield context.findtext("name"), message


class CatalogueTest(unittest.TestCase):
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
        # A sentence filled in by the program (%1) loses its name if the translation drops it.
        for path in CATALOGUES["catalogues"]:
            for context, message in messages(path):
                source = message.findtext("source")
                translation = message.findtext("translation") or ""
                with self.subTest(os.path.basename(path), source=source):
                    self.assertEqual(sorted(re.findall(r"%\d", translation)),
                                     sorted(re.findall(r"%\d", source)))


if __name__ == "__main__":
    unittest.main()
