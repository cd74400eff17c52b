#!/usr/bin/env python3
"""Writes the weapon catalogue from tools/weapons.csv: one template per weapon
(assets/templates/weapons/wNN_<slug>.json), the pictures
(assets/art/weapons/weapons.json) and the catalogue part
(assets/scenes/parts/weapon_catalogue.json).

Rebalance by editing the table and running this again; the JSON it writes is
what the game reads. Pictures are drawn head up, handle down, within about
0.65 units of the origin, so lists and the shop show them alike; in a fight the
"weap2" child turns the picture over and hangs it from the tether's end at the
weapon's origin, its head near (0, -1), where the hit trail and the auras sit.
"""
import csv
import json
import math
import os
import sys

sys.dont_write_bytecode = True
import game_tables  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
HALF = 0.65  # half the picture's length; the handle's end is at y = -HALF

# The frame (outline) colour of a weapon's metal shows its tier; the tiers'
# first numbers are the game's (src/game/widgets/weapon_tier.h).
TIER_FRAMES = ["#c9d1dc", "#4cd964", "#b36bff", "#ffb627"]
TIER_STARTS = game_tables.weapon_tier_starts()
assert len(TIER_STARTS) == len(TIER_FRAMES), "a frame colour per tier"
TIERS = [(low, high, frame) for low, high, frame in
         zip(TIER_STARTS, [s - 1 for s in TIER_STARTS[1:]] + [999], TIER_FRAMES)]

STEEL = "#dfe6ee"
DARK_STEEL = "#8e99a8"
WOOD = "#8a5a33"
LIGHT_WOOD = "#b07a45"
DARK_WOOD = "#5e3b1f"
GOLD = "#e0b43a"
LEATHER = "#6b4226"
INK = "#1a1d29"


def tier_of(number):
    for index, (low, high, _) in enumerate(TIERS):
        if low <= number <= high:
            return index
    raise ValueError(number)


class Art:
    """Shapes of one picture; metal gets the tier's frame."""

    def __init__(self, frame):
        self.frame = frame
        self.shapes = []

    def poly(self, points, color, framed=True):
        shape = {"type": "polygon", "points": [[r(x), r(y)] for x, y in points], "color": color}
        if framed:
            shape["outline"] = {"width": 0.035, "color": self.frame}
        self.shapes.append(shape)

    def circle(self, center, radius, color, framed=True):
        shape = {"type": "circle", "center": [r(center[0]), r(center[1])], "radius": r(radius),
                 "color": color}
        if framed:
            shape["outline"] = {"width": 0.035, "color": self.frame}
        self.shapes.append(shape)

    def line(self, points, width, color):
        self.shapes.append({"type": "line", "points": [[r(x), r(y)] for x, y in points],
                            "width": r(width), "color": color})

    def handle(self, top, width=0.09, color=WOOD):
        self.line([(0, -HALF + 0.03), (0, top)], width, color)


def r(value):
    value = round(value, 3)
    return int(value) if value == int(value) else value


def star(cx, cy, inner, outer, count, turn=0.0):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(90 + turn + i * 180.0 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def arc(cx, cy, radius, start, end, steps):
    return [(cx + radius * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + radius * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


def crescent(cx, cy, radius, start, end, width, steps=12):
    """A curved blade along an arc, width thick at start and coming to a point at end."""
    out, back = [], []
    for i in range(steps + 1):
        t = i / steps
        angle = math.radians(start + (end - start) * t)
        inner = radius - width * (1 - t) ** 0.7
        out.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
        if i < steps:
            back.append((cx + inner * math.cos(angle), cy + inner * math.sin(angle)))
    return out + back[::-1]


# Each drawer fills the art and returns the head's collider in picture units:
# ("circle", cx, cy, radius) or ("box", cx, cy, width, height).

def draw_club(a):
    a.handle(-0.1, 0.1, DARK_WOOD)
    a.poly([(-0.07, -0.25), (0.07, -0.25), (0.16, 0.42), (0.12, 0.58), (0, 0.64), (-0.12, 0.58),
            (-0.16, 0.42)], LIGHT_WOOD)
    a.line([(-0.05, 0.1), (0.02, 0.18)], 0.03, DARK_WOOD)
    return ("box", 0, 0.22, 0.3, 0.84)


def sword(a, blade, guard, grip_top=-0.36, color=STEEL, fuller=True):
    a.line([(0, -HALF + 0.05), (0, grip_top)], 0.1, LEATHER)
    a.circle((0, -HALF + 0.05), 0.06, GOLD)
    a.poly([(-guard, grip_top), (guard, grip_top), (guard, grip_top + 0.08),
            (-guard, grip_top + 0.08)], GOLD)
    base = grip_top + 0.08
    a.poly([(-blade, base), (blade, base), (blade, 0.45), (0, 0.64), (-blade, 0.45)], color)
    if fuller:
        a.line([(0, base + 0.05), (0, 0.4)], 0.025, DARK_STEEL)
    return ("box", 0, (base + 0.64) / 2, blade * 2, 0.64 - base)


def draw_sword(a):
    return sword(a, 0.07, 0.19)


def draw_broadsword(a):
    return sword(a, 0.11, 0.26)


def draw_claymore(a):
    a.line([(0, -HALF + 0.05), (0, -0.3)], 0.1, LEATHER)
    a.circle((0, -HALF + 0.05), 0.07, GOLD)
    a.poly([(-0.36, -0.26), (-0.3, -0.32), (0.3, -0.32), (0.36, -0.26), (0.3, -0.22),
            (-0.3, -0.22)], GOLD)
    a.poly([(-0.12, -0.22), (0.12, -0.22), (0.12, 0.48), (0, 0.65), (-0.12, 0.48)], STEEL)
    a.line([(0, -0.16), (0, 0.44)], 0.03, DARK_STEEL)
    return ("box", 0, 0.21, 0.24, 0.86)


def draw_flameBlade(a):
    a.line([(0, -HALF + 0.05), (0, -0.34)], 0.1, "#3b1f14")
    a.circle((0, -HALF + 0.05), 0.06, "#ff7a29")
    a.poly([(-0.24, -0.34), (0.24, -0.34), (0.18, -0.26), (-0.18, -0.26)], "#c0392b")
    wave = [(-0.1, -0.26), (0.1, -0.26)]
    right = [(0.13, -0.1), (0.07, 0.05), (0.13, 0.2), (0.07, 0.35), (0.1, 0.48)]
    left = [(-0.1, 0.48), (-0.07, 0.35), (-0.13, 0.2), (-0.07, 0.05), (-0.13, -0.1)]
    a.poly(wave + right + [(0, 0.65)] + left, "#ff6a2a")
    a.poly([(-0.04, -0.2), (0.04, -0.2), (0.05, 0.3), (0, 0.5), (-0.05, 0.3)], "#ffd23f", False)
    return ("box", 0, 0.2, 0.26, 0.9)


def draw_katana(a):
    a.line([(0, -HALF + 0.04), (0, -0.32)], 0.08, "#2b2b3a")
    for y in (-0.55, -0.47, -0.39):
        a.line([(-0.04, y), (0.04, y + 0.04)], 0.02, "#c9b37e")
    a.circle((0, -0.3), 0.085, GOLD)
    edge = [(0.05 + 0.12 * ((y + 0.26) / 0.9) ** 2, y) for y in [-0.26 + 0.09 * i for i in range(11)]]
    back = [(x - 0.085, y) for x, y in reversed(edge)]
    a.poly(edge[:-1] + [(0.14, 0.65)] + back[1:], STEEL)
    return ("box", 0.05, 0.2, 0.2, 0.9)


def draw_axe(a):
    a.handle(0.58)
    a.poly([(0.03, 0.58), (0.2, 0.6), (0.36, 0.64), (0.31, 0.42), (0.31, 0.22), (0.36, 0.02),
            (0.2, 0.1), (0.03, 0.14)], STEEL)
    return ("box", 0.18, 0.36, 0.36, 0.6)


def draw_battleAxe(a):
    a.handle(0.6)
    for side in (1, -1):
        a.poly([(side * 0.03, 0.56), (side * 0.22, 0.62), (side * 0.38, 0.64), (side * 0.33, 0.4),
                (side * 0.38, 0.12), (side * 0.22, 0.16), (side * 0.03, 0.22)], STEEL)
    a.poly([(-0.04, 0.58), (0.04, 0.58), (0, 0.66)], DARK_STEEL)
    return ("box", 0, 0.4, 0.76, 0.5)


def draw_greatAxe(a):
    a.handle(0.58, 0.1, DARK_WOOD)
    a.poly([(-0.05, 0.56), (0.05, 0.56), (0, 0.66)], DARK_STEEL)
    for side in (1, -1):
        a.poly([(side * 0.04, 0.54), (side * 0.2, 0.64), (side * 0.42, 0.62), (side * 0.36, 0.38),
                (side * 0.42, 0.06), (side * 0.2, 0.04), (side * 0.04, 0.16)], STEEL)
        a.line([(side * 0.3, 0.12), (side * 0.3, 0.56)], 0.025, DARK_STEEL)
    return ("box", 0, 0.35, 0.84, 0.6)


def draw_mallet(a):
    a.handle(0.32, 0.09, WOOD)
    a.poly([(-0.28, 0.32), (0.28, 0.32), (0.28, 0.62), (-0.28, 0.62)], LIGHT_WOOD)
    for x in (-0.2, 0.2):
        a.line([(x, 0.34), (x, 0.6)], 0.04, DARK_WOOD)
    return ("box", 0, 0.47, 0.56, 0.3)


def draw_warHammer(a):
    a.handle(0.34, 0.09, DARK_WOOD)
    a.poly([(-0.22, 0.34), (0.2, 0.34), (0.2, 0.6), (-0.22, 0.6)], STEEL)
    a.poly([(0.2, 0.4), (0.42, 0.47), (0.2, 0.54)], STEEL)
    a.poly([(-0.06, 0.6), (0.06, 0.6), (0, 0.66)], DARK_STEEL)
    return ("box", 0, 0.47, 0.64, 0.3)


def draw_thunderMaul(a):
    a.handle(0.28, 0.1, "#3a3f4b")
    a.poly([(-0.34, 0.28), (0.34, 0.28), (0.38, 0.36), (0.38, 0.58), (0.34, 0.64), (-0.34, 0.64),
            (-0.38, 0.58), (-0.38, 0.36)], "#6c7a91")
    a.poly([(0.05, 0.6), (-0.1, 0.45), (0.01, 0.45), (-0.06, 0.31), (0.11, 0.49), (0.0, 0.49),
            (0.08, 0.6)], "#ffe14d", False)
    return ("box", 0, 0.46, 0.76, 0.36)


def draw_mace(a):
    a.handle(0.22)
    a.poly(star(0, 0.4, 0.2, 0.32, 8), STEEL)
    a.circle((0, 0.4), 0.17, DARK_STEEL, False)
    return ("circle", 0, 0.4, 0.3)


def draw_sunMace(a):
    a.handle(0.2, 0.09, "#7a4b1c")
    a.poly(star(0, 0.38, 0.2, 0.36, 12), "#ffb627")
    a.circle((0, 0.38), 0.19, "#ffe680")
    a.circle((0, 0.38), 0.09, "#fff6cc", False)
    return ("circle", 0, 0.38, 0.33)


def draw_spikedClub(a):
    a.handle(-0.05, 0.1, DARK_WOOD)
    a.poly([(-0.07, -0.2), (0.07, -0.2), (0.15, 0.44), (0.1, 0.6), (-0.1, 0.6), (-0.15, 0.44)],
           LIGHT_WOOD, False)
    for x, y, dx in ((0.12, 0.1, 1), (-0.12, 0.22, -1), (0.14, 0.36, 1), (-0.14, 0.48, -1)):
        a.poly([(x, y - 0.04), (x + dx * 0.14, y), (x, y + 0.04)], STEEL)
    a.poly([(-0.04, 0.6), (0.04, 0.6), (0, 0.66)], STEEL)
    return ("box", 0, 0.23, 0.34, 0.8)


def draw_morningStar(a):
    a.handle(0.2, 0.09, DARK_WOOD)
    a.poly(star(0, 0.42, 0.14, 0.24, 10), STEEL)
    a.circle((0, 0.42), 0.15, DARK_STEEL, False)
    return ("circle", 0, 0.42, 0.22)


def draw_flail(a):
    a.handle(-0.2, 0.1, DARK_WOOD)
    for x, y in ((0.0, -0.12), (0.03, -0.01), (0.05, 0.1)):
        a.circle((x, y), 0.045, "#00000000")
    a.poly(star(0.06, 0.38, 0.17, 0.27, 10, 9), STEEL)
    a.circle((0.06, 0.38), 0.17, DARK_STEEL, False)
    return ("circle", 0.06, 0.38, 0.25)


def draw_meteor(a):
    a.handle(-0.25, 0.1, "#3a2a22")
    for x, y in ((0.0, -0.17), (0.03, -0.06), (0.05, 0.05)):
        a.circle((x, y), 0.045, "#00000000")
    rock = [(0.06 + rr * math.cos(math.radians(90 + i * 36)), 0.38 + rr * math.sin(math.radians(90 + i * 36)))
            for i, rr in enumerate((0.27, 0.22, 0.26, 0.2, 0.25, 0.21, 0.27, 0.2, 0.24, 0.22))]
    a.poly(rock, "#5a2a1a")
    a.line([(-0.06, 0.46), (0.06, 0.38), (0.02, 0.26)], 0.035, "#ff7a29")
    a.line([(0.06, 0.38), (0.2, 0.44)], 0.03, "#ffd23f")
    return ("circle", 0.06, 0.38, 0.25)


def draw_spear(a):
    a.handle(0.3, 0.07, LIGHT_WOOD)
    a.line([(-0.05, 0.26), (0.05, 0.3)], 0.04, LEATHER)
    a.poly([(0, 0.65), (0.09, 0.46), (0.05, 0.3), (-0.05, 0.3), (-0.09, 0.46)], STEEL)
    return ("box", 0, 0.47, 0.18, 0.36)


def draw_trident(a):
    a.handle(0.22, 0.07, DARK_STEEL)
    a.poly([(-0.26, 0.2), (0.26, 0.2), (0.26, 0.27), (-0.26, 0.27)], STEEL)
    for x in (-0.22, 0.0, 0.22):
        top = 0.65 if x == 0 else 0.56
        a.poly([(x - 0.04, 0.27), (x + 0.04, 0.27), (x + 0.04, top - 0.1), (x, top),
                (x - 0.04, top - 0.1)], STEEL)
    return ("box", 0, 0.43, 0.56, 0.46)


def draw_halberd(a):
    a.handle(0.4, 0.07, DARK_WOOD)
    a.poly([(0, 0.65), (0.06, 0.5), (0.04, 0.4), (-0.04, 0.4), (-0.06, 0.5)], STEEL)
    a.poly([(0.04, 0.42), (0.3, 0.5), (0.26, 0.32), (0.3, 0.14), (0.04, 0.24)], STEEL)
    a.poly([(-0.04, 0.3), (-0.24, 0.36), (-0.04, 0.4)], STEEL)
    return ("box", 0.05, 0.4, 0.5, 0.5)


def draw_sickle(a):
    a.line([(0, -HALF + 0.03), (0, -0.12)], 0.1, WOOD)
    a.poly(crescent(0.0, 0.2, 0.38, -80, 140, 0.1), STEEL)
    return ("circle", 0.02, 0.22, 0.34)


def draw_scythe(a):
    a.handle(0.6, 0.07, WOOD)
    a.poly(crescent(-0.05, 0.1, 0.5, 80, 175, 0.12), STEEL)
    return ("box", -0.22, 0.42, 0.5, 0.4)


def draw_reaper(a):
    a.handle(0.6, 0.08, "#2e2438")
    a.poly(crescent(-0.05, 0.1, 0.52, 80, 180, 0.14), "#5b3b8a")
    a.line([(-0.4, 0.35), (-0.15, 0.56)], 0.025, "#c9a6ff")
    a.circle((0, 0.6), 0.06, "#9cff57")
    return ("box", -0.22, 0.42, 0.52, 0.42)


def draw_pickaxe(a):
    a.handle(0.5, 0.09, WOOD)
    a.poly([(-0.44, 0.36), (-0.22, 0.5), (0, 0.56), (0.22, 0.5), (0.44, 0.36), (0.2, 0.44),
            (0, 0.47), (-0.2, 0.44)], STEEL)
    return ("box", 0, 0.46, 0.88, 0.2)


def anchor(a, metal, ring_color, framed=True):
    a.circle((0, -0.56), 0.08, "#00000000")
    a.line([(0, -0.48), (0, 0.4)], 0.1, metal)
    a.poly([(-0.22, -0.36), (0.22, -0.36), (0.22, -0.3), (-0.22, -0.3)], ring_color, framed)
    # The crown is at the head end, so the arms bend back toward the ring and
    # the flukes point that way.
    arms = arc(0, 0.2, 0.4, 160, 20, 12)
    a.line(arms, 0.09, metal)
    for side in (1, -1):
        x, y = arms[0] if side < 0 else arms[-1]
        a.poly([(x - side * 0.02, y + 0.06), (x + side * 0.1, y - 0.02), (x - side * 0.02, y - 0.2)],
               metal, framed)
    a.poly([(-0.06, 0.56), (0.06, 0.56), (0, 0.65)], metal, framed)
    return ("box", 0, 0.45, 0.84, 0.4)


def draw_anchor(a):
    return anchor(a, "#7d8a9c", GOLD)


def draw_magmaAnchor(a):
    head = anchor(a, "#4a2418", "#ff7a29")
    a.line([(-0.3, 0.4), (0, 0.58), (0.3, 0.4)], 0.03, "#ffd23f")
    return head


def draw_skillet(a):
    a.line([(0, -HALF + 0.03), (0, -0.06)], 0.1, "#222631")
    a.circle((0, 0.3), 0.34, "#3a3f4b")
    a.circle((0, 0.3), 0.27, "#2a2e37", False)
    a.circle((0.03, 0.28), 0.13, "#f5f5f0", False)
    a.circle((0.05, 0.3), 0.055, "#ffc21a", False)
    return ("circle", 0, 0.3, 0.34)


def draw_guitar(a):
    a.poly([(-0.07, -HALF), (0.07, -HALF), (0.05, -0.5), (-0.05, -0.5)], "#2b1a10", False)
    a.line([(0, -0.5), (0, 0.2)], 0.08, DARK_WOOD)
    a.circle((0, 0.24), 0.2, "#d6283b")
    a.circle((0, 0.48), 0.16, "#d6283b")
    a.circle((0, 0.32), 0.06, INK, False)
    a.line([(0, -0.48), (0, 0.56)], 0.015, "#f0f0f0")
    return ("circle", 0, 0.36, 0.27)


def draw_wrench(a):
    a.poly([(-0.06, -HALF), (0.06, -HALF), (0.06, 0.36), (-0.06, 0.36)], STEEL)
    a.poly([(-0.18, 0.34), (0.18, 0.34), (0.22, 0.5), (0.12, 0.65), (0.06, 0.5), (-0.06, 0.5),
            (-0.12, 0.65), (-0.22, 0.5)], STEEL)
    a.circle((0, -0.55), 0.03, DARK_STEEL, False)
    return ("box", 0, 0.5, 0.44, 0.3)


def draw_swordfish(a):
    a.poly([(0, -0.5), (0.14, -0.65), (0.1, -0.45)], "#2f6fb3")
    a.poly([(0, -0.5), (-0.14, -0.65), (-0.1, -0.45)], "#2f6fb3")
    body = [(0.16 * math.sin(math.radians(t)), -0.1 + 0.38 * math.cos(math.radians(t)))
            for t in range(0, 360, 30)]
    a.poly(body, "#4a90d9")
    a.poly([(-0.14, -0.05), (-0.3, 0.02), (-0.14, 0.12)], "#2f6fb3", False)
    a.poly([(-0.03, 0.25), (0.03, 0.25), (0, 0.65)], "#c7d4e0")
    a.circle((0.06, 0.14), 0.03, INK, False)
    return ("box", 0, 0.12, 0.32, 1.0)


def draw_lollipop(a):
    a.line([(0, -HALF + 0.03), (0, 0.1)], 0.07, "#f5f5f0")
    a.circle((0, 0.36), 0.29, "#ff5fa2")
    a.circle((0, 0.36), 0.2, "#ffd1e6", False)
    a.circle((0, 0.36), 0.12, "#ff5fa2", False)
    a.circle((0, 0.36), 0.05, "#ffd1e6", False)
    return ("circle", 0, 0.36, 0.29)


def draw_crystalStaff(a):
    a.handle(0.22, 0.07, "#3d2a52")
    a.line([(-0.1, 0.18), (-0.06, 0.32)], 0.04, GOLD)
    a.line([(0.1, 0.18), (0.06, 0.32)], 0.04, GOLD)
    a.poly([(0, 0.65), (0.12, 0.48), (0.1, 0.3), (0, 0.22), (-0.1, 0.3), (-0.12, 0.48)], "#5ce1ff")
    a.poly([(0, 0.6), (0.05, 0.47), (0, 0.3), (-0.05, 0.47)], "#c8f6ff", False)
    return ("box", 0, 0.43, 0.26, 0.44)


def draw_teslaCoil(a):
    a.handle(0.0, 0.08, "#2b2b3a")
    for i, y in enumerate((0.04, 0.14, 0.24)):
        w = 0.2 - i * 0.03
        a.poly([(-w, y), (w, y), (w, y + 0.06), (-w, y + 0.06)], "#b87333")
    a.line([(0, 0.3), (0, 0.42)], 0.06, DARK_STEEL)
    a.circle((0, 0.5), 0.14, "#cfd8e3")
    a.line([(0.12, 0.56), (0.24, 0.6), (0.2, 0.5), (0.32, 0.52)], 0.025, "#8fe3ff")
    a.line([(-0.12, 0.44), (-0.24, 0.4), (-0.2, 0.5), (-0.32, 0.48)], 0.025, "#8fe3ff")
    return ("box", 0, 0.38, 0.4, 0.54)


def draw_sunDisc(a):
    a.line([(0, -HALF + 0.03), (0, -0.04)], 0.09, "#7a4b1c")
    a.poly(star(0, 0.3, 0.26, 0.36, 16), "#ffb627")
    a.circle((0, 0.3), 0.22, "#ffe680")
    a.circle((-0.07, 0.34), 0.03, "#7a4b1c", False)
    a.circle((0.07, 0.34), 0.03, "#7a4b1c", False)
    a.line([(-0.08, 0.22), (0, 0.19), (0.08, 0.22)], 0.025, "#7a4b1c")
    return ("circle", 0, 0.3, 0.35)


def draw_dragonSkull(a):
    a.handle(0.1, 0.09, "#e8e0c8")
    a.circle((0, -HALF + 0.05), 0.06, "#e8e0c8", False)
    a.poly([(-0.24, 0.12), (0.24, 0.12), (0.28, 0.34), (0.2, 0.52), (0, 0.58), (-0.2, 0.52),
            (-0.28, 0.34)], "#efe6cf")
    a.poly([(0.18, 0.48), (0.38, 0.62), (0.26, 0.42)], "#d9cba6")
    a.poly([(-0.18, 0.48), (-0.38, 0.62), (-0.26, 0.42)], "#d9cba6")
    a.circle((-0.1, 0.34), 0.06, "#ff3b1f", False)
    a.circle((0.1, 0.34), 0.06, "#ff3b1f", False)
    for x in (-0.12, -0.04, 0.04, 0.12):
        a.poly([(x - 0.03, 0.14), (x + 0.03, 0.14), (x, 0.05)], "#ffffff", False)
    return ("box", 0, 0.36, 0.56, 0.5)


def draw_free_marker(a):
    a.circle((0, 0), 0.5, "#ffffff14", False)
    a.shapes[-1]["outline"] = {"width": 0.035, "color": "#ffffff99"}


# --- templates -------------------------------------------------------------

def head_collider(head, size):
    kind = head[0]
    cx, cy = head[1], head[2]
    offset = [r(-cx * size), r(-(cy + HALF) * size)]
    if kind == "circle":
        return {"type": "Collider2D", "shape": "circle", "radius": r(head[3] * size),
                "offset": offset, "friction": 0.3}
    return {"type": "Collider2D", "shape": "box", "size": [r(head[3] * size), r(head[4] * size)],
            "offset": offset, "friction": 0.3}


def template(row, head):
    n = int(row["number"])
    size = float(row["size"])
    frame = TIERS[tier_of(n)][2]
    num = lambda key: r(float(row[key]))
    art_id = "weapons/" + row["slug"]
    children = [
        {"name": "weap2", "position": [0, r(-HALF * size)], "rotation": 180, "scale": r(size),
         "components": [{"type": "SpriteRenderer", "art": art_id, "order": 6}]},
        {"name": "freeWeapon", "position": [0, r(-HALF * size)], "scale": r(1.25 * size),
         "components": [{"type": "SpriteRenderer", "art": "weapons/free_marker", "color": frame,
                         "order": 4}]},
        {"template": "weapons/effects/hitTrail", "name": "effectHitWeapon", "position": [0, -1]},
    ]
    if row.get("smoke") == "yes":
        children.append({"template": "weapons/effects/smoke", "name": "Smoke",
                         "position": [0, r(-HALF * size)]})
    return {
        "name": "w%02d_%s" % (n, row["slug"]),
        "tag": "WeaponFree",
        "components": [
            {"type": "WeaponMain", "weaponName": row["name"], "damage": num("damage"),
             "chanceDisarm": num("chanceDisarm"), "chanceCrit": num("chanceCrit"),
             "critDamage": num("critDamage"), "stunCoeficient": num("stunCoeficient"),
             "lifeSteal": num("lifeSteal"), "backDamage": 0, "fireDamage": num("fireDamage")},
            {"type": "Rigidbody2D", "mass": num("mass"), "drag": num("drag"), "angularDrag": 0.5,
             "bullet": True},
            {"type": "Collider2D", "shape": "box", "size": [r(0.12 * size), r(2 * HALF * size)],
             "offset": [0, r(-HALF * size)], "friction": 0.3},
            head_collider(head, size),
            {"type": "DistanceJoint2D", "enabled": False, "distance": num("tether"),
             "maxDistanceOnly": True},
            {"type": "LineRenderer", "enabled": False, "points": [0, 0, 0, 0], "width": 0.05,
             "color": "#ffffffb3", "order": 1},
            {"type": "AudioSource", "clip": "hit"},
            {"type": "AudioSource", "clip": "clash", "volume": 0.8},
            {"type": "OnWeapon"},
        ],
        "children": children,
    }


# --- writing ---------------------------------------------------------------

def flat(value):
    return not isinstance(value, (dict, list)) or \
        (isinstance(value, list) and all(not isinstance(v, (dict, list)) for v in value))


def dumps(value, indent=0):
    """JSON with lists of plain values, and short objects of them, kept on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        one_line = json.dumps(value, separators=(", ", ": "))
        if all(flat(v) for v in value.values()) and len(pad) + len(one_line) <= 96:
            return one_line
        inner = ",\n".join("%s  %s: %s" % (pad, json.dumps(k), dumps(v, indent + 1))
                           for k, v in value.items())
        return "{\n%s\n%s}" % (inner, pad)
    if isinstance(value, list):
        if all(not isinstance(v, (dict, list)) for v in value) or \
                all(isinstance(v, list) and all(not isinstance(x, (dict, list)) for x in v)
                    for v in value):
            return json.dumps(value)
        inner = ",\n".join("%s  %s" % (pad, dumps(v, indent + 1)) for v in value)
        return "[\n%s\n%s]" % (inner, pad)
    return json.dumps(value)


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        f.write(text)


def main():
    with open(os.path.join(ROOT, "tools", "weapons.csv")) as f:
        rows = list(csv.DictReader(f))
    numbers = [int(row["number"]) for row in rows]
    if numbers != list(range(len(rows))):
        sys.exit("weapons.csv: weapon numbers must run 0, 1, 2, ... in order")
    header = "// Generated by tools/make-weapons.py from tools/weapons.csv; edit those.\n"

    arts = {}
    marker = Art("#ffffff")
    draw_free_marker(marker)
    arts["weapons/free_marker"] = marker.shapes
    paths = []
    for row in rows:
        n = int(row["number"])
        art = Art(TIERS[tier_of(n)][2])
        head = globals()["draw_" + row["art"]](art)
        arts["weapons/" + row["slug"]] = art.shapes
        name = "w%02d_%s" % (n, row["slug"])
        tier = tier_of(n) + 1
        write("assets/templates/weapons/%s.json" % name,
              header + "// Weapon %d, tier %d: %s.\n" % (n, tier, row["name"]) +
              dumps(template(row, head)) + "\n")
        paths.append("weapons/" + name)

    lines = []
    for art_id, shapes in arts.items():
        body = ",\n".join("    " + json.dumps(s) for s in shapes)
        lines.append("  %s: [\n%s\n  ]" % (json.dumps(art_id), body))
    # Art files take no comments: the header lives in this script's docstring.
    write("assets/art/weapons/weapons.json", "{\n" + ",\n".join(lines) + "\n}\n")

    part = {"objects": [{
        "name": "_WeaponCollector",
        "components": [{"type": "WeaponCollector",
                        "Weapons": [{"template": p} for p in paths],
                        "weaponPrice": [int(row["price"]) for row in rows]}]}]}
    write("assets/scenes/parts/weapon_catalogue.json",
          header + "// The weapon catalogue: templates by weapon number and their gem prices.\n" +
          dumps(part) + "\n")


if __name__ == "__main__":
    main()
