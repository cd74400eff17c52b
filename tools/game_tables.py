"""Tables of the game's headers that the tools read too, so each is written
once: the resources of src/game/profile/resources.h (the reward windows'
generator, the campaign report).

resources() gives them as (key, label, caption, kind) in the table's order."""
import os
import re

HEADER = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                      "src", "game", "profile", "resources.h")
ROW = re.compile(r'^\s*\{"(\w+)",\s*"(\w+)",\s*"([^"]+)",\s*ResourceKind::(\w+)\},')
SIZE = re.compile(r"std::array<Resource, (\d+)> kResourceTable")


def resources():
    with open(HEADER, encoding="utf-8") as f:
        text = f.read()
    found = [m.groups() for m in map(ROW.match, text.splitlines()) if m]
    size = SIZE.search(text)
    if not size or int(size.group(1)) != len(found):
        raise SystemExit(f"{HEADER}: read {len(found)} resource rows, the table holds "
                         f"{size.group(1) if size else '?'}; keep one row a line")
    return found


def resource_keys(kind=None):
    return [key for key, _, _, k in resources() if kind is None or k == kind]
