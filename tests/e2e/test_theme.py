#!/usr/bin/env python3
"""Both windows under a dark desktop theme look as their templates draw them."""

import os
import tempfile
import unittest
from collections import Counter

from tallix_harness import TallixTestCase

# Frame sizes and control rectangles of the templates, in dialog units (x, y from the lower
# left, width, height), with what each must show.
CALCULATOR = (112, 113)
FAREWELL = (229, 139)
CALCULATOR_TEXTS = {"display line": (4, 100, 104, 10), "memory line": (4, 2, 104, 10),
                    '"("': (68, 84, 20, 12), '")"': (90, 84, 20, 12), '"7"': (2, 56, 20, 12)}
DIGIT_KEY, DIGIT_COLOUR = (24, 56, 20, 12), (150, 250, 250)
FAREWELL_TEXTS = {"name line": (53, 119, 125, 15), "by-line": (70, 101, 90, 15),
                  "paragraph": (13, 70, 205, 26), "copyright line": (44, 29, 143, 6)}


def luminance(rgb):
    def channel(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = (channel(v) for v in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


class ThemeTest(TallixTestCase):
    def shot(self, window, units):
        """The window's drawn picture, with its size and its template's size."""
        return self.settled_picture(window), self.size(window), units

    @staticmethod
    def region(shot, rect, inset):
        """The pixels of a template rectangle in the picture, without `inset` pixels of edge."""
        picture, (width, height), units = shot
        x, y, w, h = rect
        left = round(x * width / units[0]) + inset
        top = round((units[1] - y - h) * height / units[1]) + inset
        right = round((x + w) * width / units[0]) - inset
        bottom = round((units[1] - y) * height / units[1]) - inset
        return [tuple(picture[3 * (row * width + column):3 * (row * width + column) + 3])
                for row in range(top, bottom) for column in range(left, right)]

    def assert_texts_stand_out(self, shot, texts, inset):
        for name, rect in texts.items():
            pixels = self.region(shot, rect, inset)
            background = Counter(pixels).most_common(1)[0][0]
            ratio = max(contrast(pixel, background) for pixel in pixels)
            self.assertGreaterEqual(ratio, 3.0, f"{name}: text on {background}")

    def themes(self):
        config = tempfile.TemporaryDirectory()
        self.addCleanup(config.cleanup)
        os.makedirs(os.path.join(config.name, "qt6ct"))
        with open(os.path.join(config.name, "qt6ct", "qt6ct.conf"), "w") as settings:
            settings.write("[Appearance]\ncustom_palette=true\nstyle=Fusion\n"
                           "color_scheme_path=/usr/share/qt6ct/colors/darker.conf\n")
        return {"gtk3 Adwaita:dark": {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"},
                "qt6ct darker": {"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config.name}}

    def test_dark_theme_keeps_the_templates_colours(self):
        plain = self.env
        for theme, settings in self.themes().items():
            with self.subTest(theme):
                self.env = {**plain, **settings}
                calculator = self.start_calculator()
                shot = self.shot(calculator, CALCULATOR)
                self.assert_texts_stand_out(shot, CALCULATOR_TEXTS, 4)
                face = Counter(self.region(shot, DIGIT_KEY, 3))
                self.assertEqual(face.most_common(1)[0][0], DIGIT_COLOUR)
                farewell = self.close_calculator(calculator)
                self.assert_texts_stand_out(self.shot(farewell, FAREWELL), FAREWELL_TEXTS, 0)
                self.close(farewell)
                self.assert_ends_with_0()
        self.env = plain


if __name__ == "__main__":
    unittest.main()
