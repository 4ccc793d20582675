#!/usr/bin/env python3
"""Writes what the window templates give screen readers and menus as a C++ source of
QT_TRANSLATE_NOOP entries, the form lupdate reads: the controls' names and descriptions and the
items of their menus, each with a comment that tells the translator where it is shown.

A name that repeats the control's caption (the digits, "Good-bye") is the caption, which is
never translated, so it is not offered.

usage: template_strings.py <output.cpp> <context> <template.json>...
"""

import json
import sys


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def control_kind(control):
    if control["class"] == "WC_BUTTON":
        if control.get("text", "").startswith("#"):
            return f"key {control['id']}, which shows a picture"
        return f"key \"{control['text']}\""
    if control["class"] == "WC_ENTRYFIELD":
        return f"line {control['id']}"
    return f"text {control['id']} (\"{control.get('text', '')}\")"


def strings_of(template):
    """(text, comment) of every translatable text of one template, in the template's order."""
    window = f"Window \"{template['frame']['text']}\""
    for control in template["controls"]:
        where = f"{window}, {control_kind(control)}"
        name = control.get("name", "")
        if name and name != control.get("text", ""):
            yield name, f"{where}: its name, read by screen readers"
        if control.get("description"):
            if control["class"] == "WC_STATIC":
                yield control["description"], f"{where}: its description, read by screen readers"
            else:
                yield control["description"], (
                    f"{where}: its description, read by screen readers and shown as its "
                    "tooltip; a key in brackets is the keyboard's key that does the same")
        for item in control.get("menu", []):
            yield item["text"], f"{where}: an item of its right-click menu"


def main(output, context, paths):
    lines = [
        "// Written by template_strings.py from the window templates, for lupdate only: it is",
        "// never compiled.",
        "static const char* const templateStrings[] = {",
    ]
    for path in paths:
        with open(path, encoding="utf-8") as source:
            template = json.load(source)
        for text, comment in strings_of(template):
            lines.append(f"    //: {comment}")
            lines.append(f"    QT_TRANSLATE_NOOP({literal(context)}, {literal(text)}),")
    lines.append("};")
    with open(output, "w", encoding="utf-8") as written:
        written.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__.strip().splitlines()[-1])
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
