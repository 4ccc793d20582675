#!/usr/bin/env python3
"""The translatable texts of the desktop entry and the AppStream record, both ways:

extract <output.cpp> <desktop> <metainfo>
    writes them as a C++ source of QT_TRANSLATE_NOOP entries, the form lupdate reads;
apply <desktop> <metainfo> <desktop-out> <metainfo-out> <catalogue.ts>...
    writes both files again with the finished translations of each catalogue beside the
    English texts (Name[de]=..., <summary xml:lang="de">...). A catalogue's language is the end
    of its file name: tallix_pt_BR.ts holds pt_BR.

The texts are in the catalogues' context "Desktop".
"""

import os
import sys
import xml.etree.ElementTree as ElementTree

# The keys of the desktop entry that a desktop shows in the user's language.
DESKTOP_KEYS = {
    "Name": "The program's name, in the menu and the software centre",
    "GenericName": "What kind of program it is, shown in menus beside or instead of its name",
    "Comment": "One line on the program: the menu's tooltip and the software centre's summary",
    "Keywords": "Words the menu's search finds it by: each one translated, separated by "
                "semicolons and ending with one",
}
# The elements of the AppStream record that software centres show in the user's language.
METAINFO_ELEMENTS = {
    "name": DESKTOP_KEYS["Name"],
    "summary": DESKTOP_KEYS["Comment"],
    "description/p": "A paragraph of the program's description in the software centre",
    "screenshots/screenshot/caption": "The caption of a picture of the program in the "
                                      "software centre",
}
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
CONTEXT = "Desktop"


def desktop_strings(path):
    with open(path, encoding="utf-8") as entry:
        for line in entry.read().splitlines():
            key, _, value = line.partition("=")
            if key in DESKTOP_KEYS:
                yield value, DESKTOP_KEYS[key]


def english_elements(component):
    """(element, parent, comment) of every English text of the record that is translated."""
    for path, comment in METAINFO_ELEMENTS.items():
        parent_path, _, tag = path.rpartition("/")
        for parent in component.iterfind(parent_path) if parent_path else [component]:
            for element in parent.findall(tag):
                if XML_LANG not in element.attrib:
                    yield element, parent, comment


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{escaped}"'


def write(path, content):
    with open(path, "w", encoding="utf-8") as written:
        written.write(content)


def extract(output, desktop, metainfo):
    strings = list(desktop_strings(desktop))
    component = ElementTree.parse(metainfo).getroot()
    strings += [(" ".join(element.text.split()), comment)
                for element, _, comment in english_elements(component)]
    lines = [
        "// Written by desktop_strings.py from the desktop entry and the AppStream record, for",
        "// lupdate only: it is never compiled.",
        "static const char* const desktopStrings[] = {",
    ]
    for text, comment in strings:
        lines.append(f"    //: {comment}")
        lines.append(f"    QT_TRANSLATE_NOOP({literal(CONTEXT)}, {literal(text)}),")
    lines.append("};")
    write(output, "\n".join(lines) + "\n")


def catalogue(path):
    """The language of a catalogue and its finished translations of the desktop's texts."""
    language = os.path.basename(path).removesuffix(".ts").partition("_")[2]
    translations = {}
    for found in ElementTree.parse(path).getroot().iterfind("context"):
        if found.findtext("name") != CONTEXT:
            continue
        for message in found.iterfind("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                translations[message.findtext("source")] = translation.text
    return language, translations


def apply_to_desktop(desktop, output, catalogues):
    lines = []
    with open(desktop, encoding="utf-8") as entry:
        for line in entry.read().splitlines():
            lines.append(line)
            key, _, value = line.partition("=")
            if key not in DESKTOP_KEYS:
                continue
            for language, translations in catalogues:
                if value in translations:
                    lines.append(f"{key}[{language}]={translations[value]}")
    write(output, "\n".join(lines) + "\n")


def apply_to_metainfo(metainfo, output, catalogues):
    tree = ElementTree.parse(metainfo)
    for element, parent, _ in list(english_elements(tree.getroot())):
        text = " ".join(element.text.split())
        at = list(parent).index(element)
        for language, translations in catalogues:
            if text in translations:
                at += 1
                translated = ElementTree.Element(element.tag, {XML_LANG: language})
                translated.text = translations[text]
                parent.insert(at, translated)
    ElementTree.indent(tree, "  ")
    content = ElementTree.tostring(tree.getroot(), encoding="unicode")
    write(output, '<?xml version="1.0" encoding="UTF-8"?>\n' + content + "\n")


def main(arguments):
    if len(arguments) == 4 and arguments[0] == "extract":
        extract(*arguments[1:])
    elif len(arguments) >= 5 and arguments[0] == "apply":
        desktop, metainfo, desktop_out, metainfo_out = arguments[1:5]
        catalogues = [catalogue(path) for path in arguments[5:]]
        apply_to_desktop(desktop, desktop_out, catalogues)
        apply_to_metainfo(metainfo, metainfo_out, catalogues)
    else:
        sys.exit(__doc__.strip())


if __name__ == "__main__":
    main(sys.argv[1:])
