#!/usr/bin/env python3
"""Lists the texts of the catalogues that still need a translation.

Refresh the catalogues from the sources first:
    cmake --build build/test --target kw_i18n_lupdate
then run
    i18n/unfinished.py            # every unfinished or empty entry, by catalogue
    i18n/unfinished.py --english  # also fill kerfwise_en.ts with the source texts
Exits with 1 while anything is left to translate.
"""
import pathlib
import sys
import xml.etree.ElementTree as ET

FOLDER = pathlib.Path(__file__).resolve().parent


def needs_work(translation):
    if translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return True
    forms = translation.findall("numerusform")
    texts = [f.text for f in forms] if forms else [translation.text]
    return any(not (t or "").strip() for t in texts)


def fill_english(path):
    tree = ET.parse(path)
    for message in tree.getroot().iter("message"):
        translation = message.find("translation")
        if not needs_work(translation):
            continue
        source = message.find("source").text
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            for form in forms:
                form.text = source
        else:
            translation.text = source
    tree.write(path, encoding="utf-8", xml_declaration=True)
    print(f"{path.name}: filled; run kw_i18n_lupdate again to restore its layout")


def main():
    if "--english" in sys.argv[1:]:
        fill_english(FOLDER / "kerfwise_en.ts")
    left = 0
    for path in sorted(FOLDER.glob("kerfwise_*.ts")):
        for context in ET.parse(path).getroot().iter("context"):
            name = context.find("name").text
            for message in context.iter("message"):
                if needs_work(message.find("translation")):
                    left += 1
                    source = message.find("source").text.replace("\n", "\\n")
                    print(f"{path.name}\t{name}\t{source}")
    print(f"{left} text(s) to translate", file=sys.stderr)
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
