#!/usr/bin/env python3
"""Both windows under a dark desktop theme look as their templates draw them."""

import os
import tempfile
import unittest
from collections import Counter

from tallix_harness import TallixTestCase, template, template_control


def frame_size(number):
    """The size of a template's window, in dialog units."""
    frame = template(number)["frame"]
    return frame["width"], frame["height"]


def rectangle(number, identifier):
    """A control's rectangle in its template, in dialog units: x, y from the lower left, width,
    height."""
    control = template_control(number, identifier)
    return control["x"], control["y"], control["width"], control["height"]


# The controls whose text must stand out, by what they show, and a digit key whose face keeps
# its template's colour.
CALCULATOR_TEXTS = {"display line": 1001, "memory line": 1030, '"("': 1004, '")"': 1005,
                    '"7"': 1011}
DIGIT_KEY = 1012
FAREWELL_TEXTS = {"name line": 1001, "by-line": 1002, "paragraph": 1007, "copyright line": 1004}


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

    def assert_texts_stand_out(self, shot, number, texts, inset):
        for name, identifier in texts.items():
            pixels = self.region(shot, rectangle(number, identifier), inset)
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
                shot = self.shot(calculator, frame_size(256))
                self.assert_texts_stand_out(shot, 256, CALCULATOR_TEXTS, 4)
                face = Counter(self.region(shot, rectangle(256, DIGIT_KEY), 3))
                self.assertEqual(face.most_common(1)[0][0],
                                 tuple(template_control(256, DIGIT_KEY)["background"]))
                farewell = self.close_calculator(calculator)
                self.assert_texts_stand_out(self.shot(farewell, frame_size(257)), 257,
                                            FAREWELL_TEXTS, 0)
                self.close(farewell)
                self.assert_ends_with_0()
        self.env = plain


if __name__ == "__main__":
    unittest.main()
