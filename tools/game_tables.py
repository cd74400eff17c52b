"""Tables of the game's headers that the tools read too, so each is written
once: the resources of src/game/profile/resources.h (the reward windows'
generator, the campaign report) and the weapon tiers' first numbers of
src/game/widgets/weapon_tier.h (the weapons' generator, the campaign report).

resources() gives the resources as (key, label, caption, kind) in the table's
order; weapon_tier_starts() the first weapon number of each tier."""
import os
import re

SRC = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "src")
HEADER = os.path.join(SRC, "game", "profile", "resources.h")
TIERS = os.path.join(SRC, "game", "widgets", "weapon_tier.h")
TIER_STARTS = re.compile(r"std::array<int, (\d+)> kWeaponTierStarts = \{([-\d, ]+)\};")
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


def weapon_tier_starts():
    with open(TIERS, encoding="utf-8") as f:
        m = TIER_STARTS.search(f.read())
    starts = [int(n) for n in m.group(2).split(",")] if m else []
    if not m or len(starts) != int(m.group(1)):
        raise SystemExit(f"{TIERS}: no one-line kWeaponTierStarts")
    return starts


def resource_keys(kind=None):
    return [key for key, _, _, k in resources() if kind is None or k == kind]
