#!/usr/bin/env python3
"""Writes po/tetherfight.pot, the message template of every text a player
reads: the texts of the scene and template files (a "text" field, a
"....text" override, skin and weapon names) and the few texts the code writes
itself (`.text = "..."`, and `= "LEVEL " + ...` as "LEVEL {}"). Numbers in a text stand as "{}", as the game looks
them up ("Kill {} in survival"). Texts without a letter (counters, "+5") are
left out. Run `msgmerge --update po/ru.po po/tetherfight.pot` after it and
translate what is new.
  tools/make-pot.py"""
import importlib.util
import json
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
NAME_FIELDS = {"skinName", "weaponName"}
CODE_TEXT = re.compile(r'\.text = "((?:[^"\\]|\\.)*)"')
# A text the code starts and ends with a number ("LEVEL " + the level).
CODE_CAPTION = re.compile(r'= "([A-Za-z][^"\\]* )" \+ ')
NUMBER = re.compile(r"\d+(?:\.\d+)?")


def scene_tools():
    """tools/make-scenes.py, for its reader of JSON with comments."""
    spec = importlib.util.spec_from_file_location("make_scenes", ROOT / "tools" / "make-scenes.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def pattern(text):
    return NUMBER.sub("{}", text)


def texts_of(value, found, where):
    if isinstance(value, dict):
        for key, v in value.items():
            if isinstance(v, str) and (key == "text" or key.endswith(".text") or key in NAME_FIELDS):
                found.setdefault(v, set()).add(where)
            elif isinstance(v, list) and key in NAME_FIELDS:
                for name in v:
                    if isinstance(name, str):
                        found.setdefault(name, set()).add(where)
            texts_of(v, found, where)
    elif isinstance(value, list):
        for v in value:
            texts_of(v, found, where)


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n") + '"'


def main():
    strip_comments = scene_tools().strip_comments
    found = {}
    for path in sorted((ROOT / "assets").rglob("*.json")):
        doc = json.loads(strip_comments(path.read_text(encoding="utf-8")))
        texts_of(doc, found, path.relative_to(ROOT).as_posix())
    for path in sorted((ROOT / "src").rglob("*.cpp")):
        code = path.read_text(encoding="utf-8")
        place = path.relative_to(ROOT).as_posix()
        for m in CODE_TEXT.finditer(code):
            found.setdefault(m.group(1).encode().decode("unicode_escape"), set()).add(place)
        for m in CODE_CAPTION.finditer(code) if place.startswith("src/game/") else ():
            found.setdefault(m.group(1).encode().decode("unicode_escape") + "0", set()).add(place)
    messages = {}
    for text, places in found.items():
        if not re.search(r"[A-Za-z]", text):
            continue
        messages.setdefault(pattern(text), set()).update(places)
    out = ["# The texts of Tetherfight, written by tools/make-pot.py: do not edit.",
           'msgid ""', 'msgstr ""', '"Project-Id-Version: tetherfight\\n"',
           '"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n"',
           '"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n"',
           '"Language-Team: LANGUAGE <LL@li.org>\\n"', '"Language: \\n"', '"MIME-Version: 1.0\\n"',
           '"Content-Type: text/plain; charset=UTF-8\\n"', '"Content-Transfer-Encoding: 8bit\\n"', ""]
    for msgid in sorted(messages):
        for place in sorted(messages[msgid]):
            out.append(f"#: {place}")
        out += [f"msgid {quote(msgid)}", 'msgstr ""', ""]
    (ROOT / "po").mkdir(exist_ok=True)
    (ROOT / "po" / "tetherfight.pot").write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    main()
