#!/usr/bin/env python3
"""The program's desktop face and its install rules, checked without installing anything on
this machine: the desktop entry and the AppStream record as the desktop's own tools read them,
and a staged install (DESTDIR) against the list of files it must put in place.

The build folder is named in TALLIX_BUILD; the configured files in TALLIX_DESKTOP_FILE and
TALLIX_METAINFO_FILE, the languages they are translated into in TALLIX_LANGUAGES (by commas).
"""

import configparser
import gzip
import os
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.environ.get("TALLIX_BUILD", "")
DESKTOP_FILE = os.environ.get("TALLIX_DESKTOP_FILE", "")
METAINFO_FILE = os.environ.get("TALLIX_METAINFO_FILE", "")
LANGUAGES = os.environ.get("TALLIX_LANGUAGES", "").split(",")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def desktop_entry(path):
    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(path, encoding="utf-8")
    return parser["Desktop Entry"]


def expected_files():
    with open(os.path.join(HERE, "installed_files.txt"), encoding="utf-8") as listing:
        return sorted(line.strip() for line in listing if line.strip())


def png_size(path):
    with open(path, "rb") as image:
        header = image.read(24)
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


class InstallTest(unittest.TestCase):
    def run_tool(self, *command, env=None):
        result = subprocess.run(command, capture_output=True, text=True, env=env, timeout=120)
        output = result.stdout + result.stderr
        self.assertEqual(result.returncode, 0, f"{' '.join(command)} failed:\n{output}")
        return output

    def test_desktop_entry_is_valid(self):
        output = self.run_tool("desktop-file-validate", DESKTOP_FILE)
        self.assertEqual(output, "")
        entry = desktop_entry(DESKTOP_FILE)
        self.assertEqual(entry["Exec"], "tallix")
        self.assertEqual(entry["Categories"], "Utility;Calculator;")

    def test_metainfo_is_valid(self):
        output = self.run_tool("appstreamcli", "validate", "--no-net", "--explain", METAINFO_FILE)
        # Debian 12's appstreamcli only knows of <developer> by name (an I: line).
        self.assertNotRegex(output, r"(?m)^[EW]:")

    def test_metainfo_names_its_developer_colours_and_pictures(self):
        component = ElementTree.parse(METAINFO_FILE).getroot()
        developer = component.find("developer")
        self.assertRegex(developer.get("id"), r"^[a-z0-9-]+(\.[a-z0-9-]+)+$")
        self.assertTrue(developer.findtext("name"))
        colours = {colour.get("scheme_preference"): colour.text
                   for colour in component.iterfind("branding/color[@type='primary']")}
        self.assertEqual(set(colours), {"light", "dark"})
        for colour in colours.values():
            self.assertRegex(colour, r"^#[0-9a-f]{6}$")
        self.assertEqual(component.find("content_rating").get("type"), "oars-1.1")
        screenshots = component.findall("screenshots/screenshot")
        self.assertTrue(screenshots)
        for screenshot in screenshots:
            caption = screenshot.findtext("caption")
            self.assertTrue(caption and "\n" not in caption, "a screenshot without a caption")

    def test_desktop_files_speak_every_language(self):
        # Every text a desktop shows in the user's language has a translation for each one,
        # in the desktop entry as Key[language], in the record as an element beside the English
        # one with xml:lang.
        entry = desktop_entry(DESKTOP_FILE)
        component = ElementTree.parse(METAINFO_FILE).getroot()
        for language in LANGUAGES:
            with self.subTest(language):
                for key in ("Name", "GenericName", "Comment", "Keywords"):
                    self.assertTrue(entry.get(f"{key}[{language}]"), f"no {key}[{language}]")
                self.assertNotEqual(entry[f"Comment[{language}]"], entry["Comment"])
                for parent_path, tag in (("", "name"), ("", "summary"), ("description", "p"),
                                         ("screenshots/screenshot", "caption")):
                    for parent in component.findall(parent_path) if parent_path else [component]:
                        elements = parent.findall(tag)
                        self.assertEqual(
                            len([e for e in elements if e.get(XML_LANG) == language]),
                            len([e for e in elements if e.get(XML_LANG) is None]),
                            f"<{tag}> in {language}")

    def test_metainfo_names_the_desktop_entry(self):
        # Software centres join the record to the menu entry and the icon by these names.
        desktop_name = os.path.basename(DESKTOP_FILE)
        component = ElementTree.parse(METAINFO_FILE).getroot()
        self.assertEqual(component.findtext("id") + ".desktop", desktop_name)
        self.assertEqual(component.findtext("launchable[@type='desktop-id']"), desktop_name)
        self.assertEqual(component.findtext("provides/binary"), desktop_entry(DESKTOP_FILE)["Exec"])
        self.assertEqual(desktop_entry(DESKTOP_FILE)["Icon"] + ".desktop", desktop_name)
        self.assertEqual(os.path.basename(METAINFO_FILE),
                         component.findtext("id") + ".metainfo.xml")

    def test_staged_install_puts_every_file_in_place(self):
        with tempfile.TemporaryDirectory() as stage:
            env = dict(os.environ, DESTDIR=stage)
            self.run_tool("cmake", "--install", BUILD, "--prefix", "/usr", env=env)
            installed = sorted(
                os.path.relpath(os.path.join(folder, name), stage)
                for folder, _, names in os.walk(stage) for name in names)
            self.assertEqual(installed, expected_files())

            self.assertTrue(os.access(os.path.join(stage, "usr/bin/tallix"), os.X_OK))
            for path in installed:
                if path.endswith(".png"):
                    size = int(path.split("/")[-3].split("x")[0])
                    with self.subTest(icon=path):
                        self.assertEqual(png_size(os.path.join(stage, path)), (size, size))
            with gzip.open(os.path.join(stage, "usr/share/man/man1/tallix.1.gz"), "rt") as page:
                source = page.read()
            self.assertTrue(source.startswith(".TH TALLIX 1 "))
            # groff names every doubtful request and line that man would stumble over.
            typeset = subprocess.run(["groff", "-man", "-ww", "-z", "-Tutf8"], input=source,
                                     capture_output=True, text=True, timeout=60)
            self.assertEqual((typeset.returncode, typeset.stderr), (0, ""))


if __name__ == "__main__":
    unittest.main()
