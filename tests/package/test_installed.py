#!/usr/bin/env python3
"""The program as the Debian package installed it on this machine: found by its name on PATH,
started by its menu entry's command ("tallix") on a screen of its own at a scale that no picture was
drawn ahead for (so that its pictures come from the SVG image plugin that the package depends
on), and known to the desktop by the class its menu entry names.

check_package.sh runs this between installing the package and removing it again.
"""

import configparser
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
os.environ["TALLIX"] = shutil.which("tallix") or ""

from tallix_harness import TallixTestCase  # noqa: E402

PREFIX = "/usr"


class InstalledTest(TallixTestCase):
    def test_installed_program_runs_under_its_menu_entry(self):
        self.assertEqual(shutil.which("tallix"), f"{PREFIX}/bin/tallix")
        files = subprocess.run(["dpkg", "-L", "tallix"], capture_output=True, text=True,
                               check=True).stdout.split()
        desktop_files = [f for f in files if re.fullmatch(
            rf"{PREFIX}/share/applications/[^/]+\.desktop", f)]
        self.assertEqual(len(desktop_files), 1, files)
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(desktop_files[0], encoding="utf-8")
        self.assertEqual(entry["Desktop Entry"]["Exec"], "tallix")

        self.env["QT_SCALE_FACTOR"] = "1.75"
        calculator = self.start_calculator()
        # WM_CLASS holds the instance name and then the class, which the entry must name.
        properties = self.run_tool("xprop", "-id", calculator, "WM_CLASS").stdout.decode()
        found = re.fullmatch(r'WM_CLASS\(STRING\) = "([^"]*)", "([^"]*)"\n', properties)
        self.assertIsNotNone(found, properties)
        print(f"WM_CLASS of the installed tallix: {found.group(1)}, {found.group(2)}")
        self.assertEqual(found.group(2), entry["Desktop Entry"]["StartupWMClass"])

        farewell = self.close_calculator(calculator)
        self.close(farewell)
        self.assert_ends_with_0()
        # Every picture drawn, none looked for in vain.
        for sign in ("cannot be read", "damaged", "QIODevice", "tallix:"):
            self.assertNotIn(sign, self.output())


if __name__ == "__main__":
    unittest.main()
