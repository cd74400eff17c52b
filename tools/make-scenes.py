#!/usr/bin/env python3
"""Writes every fight scene of the game from the tables below:

- the story levels "1" to "24" (assets/scenes/story_NN.json), each with its
  own arena and lineup of enemies that enter one by one;
- the five shared arena layouts (assets/scenes/parts/arenas/arenaN.json), each
  hosting a survival scene "NSurvival" and the three multiplayer-style scenes
  "Nmultiplayer1v1", "Nmultiplayer5" and "Nmultiplayer5nw";
- the bot templates (assets/templates/fighter/bot_*.json): copies of the
  computer fighter (assets/templates/fighter/bot.json, the hero's body) with
  their full health and, on their "_BodyMain", a bot brain and one kind of
  outfitting;
- its entries in assets/scenes/scenes.json (other entries are kept).

Rebalance by editing the tables (ARENAS, STORY, SHARED) and running this again.
Coordinates are metres; y grows upward. A fighter is about 2.4 m tall around
its "_BodyMain" (1.35 below, 1.1 above); the camera shows 10 m by 17.8 m.
"""
import functools
import json
import os
import random
import re
import sys
from dataclasses import dataclass, field

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")

# Half the camera's view: size 5, 16:9 screen.
VIEW_HALF_H = 5.0
VIEW_HALF_W = 8.89
CAMERA_LIFT = 0.4  # the camera frames the hero from this far above
# The bands of the view the on-screen controls take: the stick and the drop
# button in the bottom corners (2.4 m of a 16:9 view at the usual interface
# size, less on other screens), the level's caption and the pause button at
# the top. The camera may show this much of the floor and of the ceiling, so
# that a fighter standing on the one or flying under the other is clear of them.
BOTTOM_BAND = 2.5
TOP_BAND = 1.6
WALL = 5.0  # thickness of the arena's walls, floor slab and ceiling: more than twice the
# longest weapon (2.1 m), so a weapon picked up against a wall (moved to its
# holder, Box2D pushing it out of the nearer face) never comes out behind it

# What a fighter and a loose weapon take up around their position.
FIGHTER_BOX = (-0.5, 0.5, -1.35, 1.1)
WEAPON_BOX = (-0.3, 0.3, -0.3, 0.3)

# ---------------------------------------------------------------------------
# Looks: the sky (the camera's background), the far and near scenery, the
# moon, and the solid blocks: the floor ("ground", with a bright top edge),
# platforms, columns ("pillar") and the enclosing walls. "stars" adds the star
# field.

THEMES = {
    "dusk": dict(sky="#241d3a", far="#35295a", near="#45336a", moon="#f2c6a0",
                 ground="#6b4f3a", edge="#d09a5c", platform="#8a6a9f", pillar="#5a4682",
                 wall="#2f2547", stars=True),
    "forest": dict(sky="#0f231d", far="#173a2d", near="#1f4d38", moon="#d8f0c0",
                   ground="#4a6b2e", edge="#9bd04f", platform="#7a5230", pillar="#4a3421",
                   wall="#1b3226", stars=False),
    "night": dict(sky="#11142a", far="#1c2242", near="#252d55", moon="#e6ecff",
                  ground="#3b4676", edge="#8797e0", platform="#8a6fb0", pillar="#48507e",
                  wall="#1b2040", stars=True),
    "desert": dict(sky="#3b2618", far="#5a3a22", near="#74502e", moon="#ffd27a",
                   ground="#c2914f", edge="#f3c982", platform="#8c5a34", pillar="#7a4f2e",
                   wall="#4a3020", stars=False),
    "ice": dict(sky="#13253a", far="#203d5a", near="#2b5478", moon="#e8f8ff",
                ground="#8fc6df", edge="#e8f8ff", platform="#5a8cb4", pillar="#4a7aa2",
                wall="#1d3552", stars=True),
    "lava": dict(sky="#260d0d", far="#431713", near="#5e2015", moon="#ff9a4a",
                 ground="#4a3030", edge="#ff6a2a", platform="#66666f", pillar="#553535",
                 wall="#2c1818", stars=False),
    "temple": dict(sky="#1e1913", far="#352c20", near="#4a3d2a", moon="#ffe2a0",
                   ground="#8a7350", edge="#e0c07a", platform="#b5654a", pillar="#6e6048",
                   wall="#3a2f22", stars=False),
    "toxic": dict(sky="#0e1d12", far="#18301d", near="#214428", moon="#c8ff8a",
                  ground="#3e4d2a", edge="#a4ff4a", platform="#6b5a3a", pillar="#34482f",
                  wall="#17261a", stars=False),
}


@dataclass
class Block:
    """A solid from (x0, y0) to (x1, y1): "ground", "platform", "pillar" or
    "wall". Brains steer straight at their targets, so ground and pillars get
    sloping sides that turn a head-on push into a climb (or, under a block
    hanging from the ceiling, a dive): x0..x1 is the flat face toward the
    open space, and each free side reaches `slope` further out at the other
    end. None: 0.8 of the height, at most 2.5 m."""
    kind: str
    x0: float
    x1: float
    y0: float
    y1: float
    slope: float = 0


def plat(x, y, w):
    """A platform w wide whose top is at height y."""
    return Block("platform", x - w / 2, x + w / 2, y - 0.5, y)


def ground(x0, x1, top, bottom, slope=None):
    """A raised part of the floor."""
    return Block("ground", x0, x1, bottom, top, slope)


def pillar(x, w, y0, y1, slope=None):
    """A column from y0 to y1 (from the floor, or hanging from the ceiling)."""
    return Block("pillar", x - w / 2, x + w / 2, y0, y1, slope)


@dataclass
class Arena:
    """The inside of the box is x0..x1 by floor..top; blocks stand inside."""
    title: str
    theme: str
    x0: float
    x1: float
    floor: float
    top: float
    blocks: list = field(default_factory=list)

    def solids(self):
        f, t = self.floor, self.top
        return [
            Block("ground", self.x0 - WALL, self.x1 + WALL, f - WALL, f),
            Block("wall", self.x0 - WALL, self.x1 + WALL, t, t + WALL),
            Block("wall", self.x0 - WALL, self.x0, f, t),
            Block("wall", self.x1, self.x1 + WALL, f, t),
        ] + self.blocks

    def hanging(self, b):
        return b.y1 >= self.top

    def runs(self, b):
        """How far the left and right slopes of b reach beyond x0..x1."""
        if b.kind not in ("ground", "pillar"):
            return 0, 0
        run = b.slope if b.slope is not None else min(0.8 * (b.y1 - b.y0), 2.5)
        return (0 if b.x0 <= self.x0 else run), (0 if b.x1 >= self.x1 else run)

    def extent(self, b):
        """The box around b with its slopes."""
        left, right = self.runs(b)
        return Block(b.kind, b.x0 - left, b.x1 + right, b.y0, b.y1)

    def camera_bounds(self):
        # The view may show half a metre of the walls, and of the floor and
        # the ceiling the bands the controls take.
        min_x = self.x0 - 0.5 + VIEW_HALF_W
        max_x = self.x1 + 0.5 - VIEW_HALF_W
        min_y = self.floor - BOTTOM_BAND + VIEW_HALF_H
        max_y = self.top + TOP_BAND - VIEW_HALF_H
        if min_x > max_x or min_y > max_y:
            raise ValueError(f"{self.title}: the arena is smaller than the view")
        return min_x, max_x, min_y, max_y


# ---------------------------------------------------------------------------
# The arenas. Story arenas are named after their level; "A1".."A5" are the
# shared layouts of survival and the multiplayer-style arenas. The shared ones
# straddle x = -27, where survival switches its spawn point.

F = -5  # the floor of every arena

ARENAS = {
    # Small and open. The tutorial's marked place is the platform right of
    # x = -25 and above y = 2; the opponent waits on the high ledge.
    "1": Arena("Training Yard", "dusk", -36, -4, F, 11, [
        plat(-20, 1.5, 7), plat(-11, 3.5, 9), ground(-8, -4, -3.5, F)]),
    # A low step at each end, a plank in the middle and a low one near the start.
    "2": Arena("Old Bridge", "forest", -30, 6, F, 10, [
        ground(-30, -26, -3.5, F), ground(2, 6, -3.5, F), plat(-8, 1.5, 8), plat(-19, -1, 5)]),
    # A long walkway over two stumps of columns.
    "3": Arena("Colonnade", "night", -34, 14, F, 11, [
        pillar(-13, 1.2, F, -3.5), pillar(3, 1.2, F, -3.5), plat(-5, 1.5, 18), plat(-25, 0.5, 6),
        plat(9, 0.5, 5)]),
    # Mesas at both ends; the ledges between them leave narrow gaps.
    "4": Arena("Canyon", "desert", -40, 10, F, 12, [
        ground(-40, -32, -1.5, F), ground(2, 10, -1.5, F), plat(-24, 1.5, 6), plat(-15, 1.5, 6),
        plat(-6, 1.5, 6), plat(-15, 6, 5)]),
    # Wide and low: floes to hop between.
    "5": Arena("Frozen Lake", "ice", -44, 8, F, 9.5, [
        plat(-34, 0, 5), plat(-22, 2, 4), plat(-10, 0, 5), plat(2, 2, 4),
        ground(-20, -14, -4.2, F)]),
    # Rock teeth hang from the ceiling and rise from the floor.
    "6": Arena("Forge", "lava", -38, 14, F, 11, [
        pillar(-26, 2, 6, 11), pillar(-12, 2, 5, 11), pillar(2, 2, 6, 11), pillar(-19, 1.5, F, -2),
        pillar(-5, 1.5, F, -2), plat(-33, 1, 5), plat(9, 1, 5)]),
    # The floor climbs in steps to a dais on the right.
    "7": Arena("Temple Steps", "temple", -40, 12, F, 13, [
        ground(-14, 12, -4, F), ground(-7, 12, -3, F), ground(0, 12, -2, F), ground(6, 12, -1, F),
        plat(-28, 1.5, 8), plat(-2, 5, 6), pillar(-20, 1.2, F, -2)]),
    # A shelf with gaps splits the room into an upper and a lower gallery.
    "8": Arena("Sewers", "toxic", -42, 14, F, 14, [
        plat(-32, 3, 14), plat(-13, 3, 12), plat(6, 3, 12), pillar(-22, 1, F, -3.5),
        pillar(-3.5, 1, F, -3.5), plat(-22, 9, 6), plat(0, 9, 6)]),
    # Houses of every height with alleys between them, each wide enough for
    # a fighter who falls in to fight his way out again. The alleys are no
    # deeper than 3.5 m and their sides lean enough for a swing to lift a
    # fighter out: at the foot of a 4.5 m house a fighter stayed down all
    # fight, out of sight of his enemy in the next alley.
    "9": Arena("Rooftops", "night", -44, 16, F, 14, [
        ground(-44, -37, -2, F, 1.5), ground(-34, -27, -1, F, 1.5),
        ground(-24, -18, -2.5, F, 1.5), ground(-15, -9, -1.5, F, 1.5),
        ground(-6, 1, -2, F, 1.5), ground(4, 16, -1, F, 1.5), plat(-21, 3, 4),
        plat(-3.5, 4.5, 4)]),
    # Two spires hang from the vault with a narrow slit between them.
    "10": Arena("Twin Spires", "dusk", -42, 18, F, 15, [
        pillar(-15.5, 3, 4.5, 15, 1.5), pillar(-9.5, 3, 4.5, 15, 1.5), plat(-30, 1, 7),
        plat(6, 1, 7), plat(-29, 6.5, 5), plat(5, 6.5, 5), plat(-12.5, 1.5, 5)]),
    # A long gallery: low ceiling on props at regular intervals.
    "11": Arena("Old Mine", "desert", -50, 16, F, 9, [
        pillar(-38, 1, 4, 9), pillar(-24, 1, 4, 9), pillar(-10, 1, 4, 9), pillar(4, 1, 4, 9),
        plat(-31, 1, 5), plat(-17, 2, 5), plat(-3, 1, 5), ground(8, 16, -3.5, F)]),
    # Ice shelves at staggered heights and a frozen spire.
    "12": Arena("Glacier", "ice", -46, 14, F, 14, [
        ground(-46, -36, -2, F), ground(4, 14, -2, F), plat(-27, 1, 6), plat(-5, 1, 6),
        plat(-16, 4.5, 6), plat(-36, 6, 5), plat(4, 6, 5), pillar(-16, 2, F, -2)]),
    # Raised sides around a sunken ring.
    "13": Arena("Sunken Ring", "temple", -46, 14, F, 13, [
        ground(-46, -30, 0, F), ground(-2, 14, 0, F), plat(-16, 4, 8), pillar(-27, 1, 8, 13),
        pillar(-5, 1, 8, 13)]),
    # A cone of steps in the middle, ledges along the walls.
    "14": Arena("Volcano", "lava", -48, 16, F, 14, [
        ground(-28, 0, -3.5, F), ground(-24, -4, -2, F), ground(-20, -8, -0.5, F),
        plat(-40, 2, 6), plat(8, 2, 6), plat(-14, 5.5, 5), plat(-40, 8, 4), plat(8, 8, 4)]),
    # Many small islands over the mud.
    "15": Arena("Swamp", "toxic", -50, 14, F, 13, [
        plat(-42, -1, 3), plat(-35, 1.5, 3), plat(-28, -1, 3), plat(-21, 2.5, 3), plat(-14, 0, 3),
        plat(-7, 3, 3), plat(0, 0, 3), plat(7, 2, 3), plat(-24, 7, 4), plat(-4, 7.5, 4),
        ground(-18, -10, -4.2, F)]),
    # Gates hang from the ceiling and leave narrow passages near the floor.
    "16": Arena("Iron Gates", "night", -50, 16, F, 13, [
        pillar(-34, 1.5, -0.5, 13), pillar(-17, 1.5, -0.5, 13), pillar(0, 1.5, -0.5, 13),
        plat(-42, 2.5, 6), plat(-25.5, 3, 7), plat(-8.5, 3, 7), plat(8, 2.5, 6),
        pillar(-25.5, 1, F, -3.5), pillar(-8.5, 1, F, -3.5)]),
    # A broad keep of three storeys.
    "17": Arena("Citadel", "temple", -54, 18, F, 17, [
        ground(-54, -44, -2, F), ground(8, 18, -2, F), plat(-34, 1, 10), plat(-2, 1, 10),
        plat(-18, 4.5, 8), plat(-42, 7, 6), plat(6, 7, 6), plat(-18, 10.5, 10),
        pillar(-18, 1.5, F, -1.5)]),
    # The pool of the endless story (every level after 17).
    "18": Arena("Crossroads", "forest", -48, 14, F, 14, [
        plat(-36, 1, 8), plat(2, 1, 8), plat(-17, 3.5, 10), pillar(-17, 1.2, F, -3),
        plat(-28, 8, 5), plat(-6, 8, 5)]),
    "19": Arena("Chasm Edge", "dusk", -50, 14, F, 13, [
        ground(-50, -26, -1, F), ground(-21, 14, -2.5, F), plat(-23.5, 3, 3), plat(-38, 4, 6),
        plat(-8, 3.5, 6), plat(4, 7, 5)]),
    "20": Arena("Ice Palace", "ice", -52, 16, F, 15, [
        pillar(-33, 1.5, F, -2.5), pillar(-3, 1.5, F, -2.5), plat(-40, 2.5, 8), plat(4, 2.5, 8),
        plat(-18, 1, 10), plat(-29, 6.5, 6), plat(-7, 6.5, 6), plat(-18, 11, 8)]),
    "21": Arena("Foundry", "lava", -50, 14, F, 14, [
        pillar(-34, 2, 7, 14), pillar(-18, 2, 8, 14), pillar(-2, 2, 7, 14),
        ground(-28, -24, -1.5, F), ground(-12, -8, -1.5, F), plat(-42, 2, 6), plat(6, 2, 6),
        plat(-18, 3.5, 6)]),
    "22": Arena("Bazaar", "desert", -52, 14, F, 14, [
        ground(-52, -42, -2.5, F), ground(4, 14, -2.5, F), plat(-33, 0.5, 6), plat(-19, 2, 6),
        plat(-5, 0.5, 6), plat(-26, 6, 5), plat(-12, 6, 5), pillar(-19, 1, F, -2.5)]),
    "23": Arena("Catacombs", "toxic", -50, 14, F, 12, [
        pillar(-38, 1.2, 4, 12), pillar(-26, 1.2, F, -2.5), pillar(-14, 1.2, 4, 12),
        pillar(-2, 1.2, F, -2.5),
        plat(-32, 1, 6), plat(-20, 4, 6), plat(-8, 1, 6), plat(6, 4, 6)]),
    "24": Arena("Summit", "night", -54, 16, F, 16, [
        ground(-30, -6, -3, F), ground(-26, -10, -1, F), ground(-22, -14, 1, F), plat(-44, 1, 7),
        plat(6, 1, 7), plat(-36, 6, 5), plat(-2, 6, 5), plat(-18, 8, 6)]),

    # Shared layouts, centred on x = -27.
    "A1": Arena("Colosseum", "temple", -53, -1, F, 12, [
        ground(-53, -47, -3, F), ground(-7, -1, -3, F), plat(-27, 2, 10), plat(-40, -0.5, 6),
        plat(-14, -0.5, 6), pillar(-34, 1.2, 7, 12), pillar(-20, 1.2, 7, 12)]),
    "A2": Arena("Harbour", "night", -55, 1, F, 11, [
        ground(-55, -44, -3, F), ground(-10, 1, -2.5, F), plat(-27, 1, 12), plat(-45, 3.5, 5),
        plat(-6, 4, 5), pillar(-27, 1, F, -2)]),
    "A3": Arena("Grove", "forest", -51, -3, F, 13, [
        plat(-41, -1, 6), plat(-27, 1.5, 8), plat(-13, -1, 6), plat(-34, 5.5, 5), plat(-20, 5.5, 5),
        pillar(-27, 1.5, F, -2.5)]),
    "A4": Arena("Crater", "lava", -55, 1, F, 11, [
        ground(-55, -41, -2, F), ground(-13, 1, -2, F), plat(-27, 2.5, 8), pillar(-43, 2, 8, 11),
        pillar(-11, 2, 8, 11)]),
    "A5": Arena("Tundra", "ice", -57, 3, F, 10.5, [
        plat(-47, 0, 4), plat(-37, 2.5, 4), plat(-27, 0, 5), plat(-17, 2.5, 4), plat(-7, 0, 4),
        pillar(-32, 1, F, -3), pillar(-22, 1, F, -3)]),
}

# ---------------------------------------------------------------------------
# Story lineups. An enemy is plain(Difficult, weapon, skin) -- a bot with the
# brain at that strength and a free weapon of that catalogue number laid near
# where it enters -- or rolled(): outfitted by SetBotStoryMode from the story
# level (strength 9..10, weapon 14 and up, bonuses beyond level 16). drop lets
# the bot throw its weapon; hp replaces the template's health (the first two
# lessons' opponents take a few hits, the later levels' first enemies fall
# sooner so the outfitted one is reached within a minute or so). The first
# enemy stands at "at"; the others wait hidden and enter at the spawn point
# farther from the player (from level 18 on both lie near the middle, so the
# second enemy does not have to cross the whole arena). "spare" lists free
# weapons (number, position) for the player to re-arm with.


@dataclass
class Enemy:
    difficult: int = 0
    weapon: int = -1  # -1: the outfitting brings one
    skin: int = 0
    drop: bool = False
    rolled: bool = False
    hp: int = 0  # 0: the template's health
    # A lesson's opponent: his weapon never disarms or strikes critically and
    # hits for this much (never disarmed, the player keeps his own weapon).
    gentle: int = 0


def plain(difficult, weapon, skin=0, drop=False, hp=0, gentle=0):
    return Enemy(difficult, weapon, skin, drop, hp=hp, gentle=gentle)


def rolled(drop=False):
    return Enemy(drop=drop, rolled=True)


@dataclass
class Story:
    hero: tuple
    at: tuple  # where the first enemy stands
    spawns: tuple  # spawn1, spawn2
    enemies: list
    spare: list = field(default_factory=list)


STORY = {
    # The first fight is a lesson anyone who moves wins: a soft club that
    # neither disarms nor strikes critically.
    1: Story(hero=(-31, -2.5), at=(-11, 5.5), spawns=((-7, 0), (-32, 1)),
             enemies=[plain(0, 0, hp=70, gentle=8)]),
    # The lesson's marked weapon lies on the low plank, in sight of the start.
    2: Story(hero=(-24, -2.5), at=(1, -1.5), spawns=((3, 0.5), (-27, 0.5)),
             enemies=[plain(1, 1, 2, hp=70)], spare=[(2, (-19, 0))]),
    3: Story(hero=(-28, -2.5), at=(9, -2.5), spawns=((10, 3), (-30, 3)),
             enemies=[plain(1, 1), plain(2, 2, 1)]),
    4: Story(hero=(-28, -2.5), at=(6, 1), spawns=((6, 1), (-36, 1)),
             enemies=[plain(2, 2, 1), plain(2, 3, 1)], spare=[(1, (-15, 2.5))]),
    5: Story(hero=(-38, -2.5), at=(0, -2.5), spawns=((4, -2.5), (-40, -2.5)),
             enemies=[plain(2, 3, 1), plain(3, 4, 2)], spare=[(2, (-22, 3))]),
    6: Story(hero=(-33, -2.5), at=(9, -2.5), spawns=((10, -2.5), (-34, -2.5)),
             enemies=[plain(3, 4, 2), plain(3, 5, 1)], spare=[(4, (-12, -4))]),
    7: Story(hero=(-34, -2.5), at=(8, 1.5), spawns=((8, 1.5), (-36, -2)),
             enemies=[plain(4, 5, 2), plain(4, 6, 3)], spare=[(4, (-28, 2.5))]),
    8: Story(hero=(-36, -2.5), at=(-1, -2.5), spawns=((-1, 5.5), (-27, 5.5)),
             enemies=[plain(3, 5, 3), plain(4, 6, 3, drop=True)],
             spare=[(6, (-13, 4))]),
    9: Story(hero=(-40, 1.5), at=(10, 2.5), spawns=((10, 3), (-40, 3)),
             enemies=[plain(5, 7, 3, drop=True, hp=16), plain(5, 9, 3, drop=True)],
             spare=[(7, (-20, 6))]),
    10: Story(hero=(-36, -2.5), at=(2, -2.5), spawns=((2, 3.5), (-26, 3.5)),
              enemies=[plain(5, 8, 4), rolled()],
              spare=[(8, (-12.5, 2.5))]),
    11: Story(hero=(-45, -2.5), at=(0, 2.5), spawns=((0, 2.5), (-34, -2.5)),
              enemies=[plain(5, 9, 4, hp=16), rolled()],
              spare=[(9, (-17, 3))]),
    12: Story(hero=(-41, 0.5), at=(-1, 0.5), spawns=((-1, 1), (-31, 1)),
              enemies=[plain(6, 10, 5), rolled(drop=True)],
              spare=[(10, (-16, 5.5))]),
    13: Story(hero=(-38, 2.5), at=(-3, 2.5), spawns=((-2, 3), (-30, 3)),
              enemies=[plain(6, 12, 5, drop=True), rolled()],
              spare=[(11, (-16, 5))]),
    14: Story(hero=(-40, -2.5), at=(-2, -0.5), spawns=((0, -2), (-32, -2)),
              enemies=[plain(7, 12, 6, drop=True), rolled()],
              spare=[(12, (-14, 6.5))]),
    15: Story(hero=(-45, -2.5), at=(9, -2.5), spawns=((10, 5), (-46, 5)),
              enemies=[plain(7, 13, 6, hp=12), rolled(drop=True)],
              spare=[(12, (-24, 8))]),
    16: Story(hero=(-44, -2.5), at=(0, -2.5), spawns=((0, -2.5), (-34, -2.5)),
              enemies=[plain(6, 11, 6, drop=True, hp=12), rolled()],
              spare=[(13, (-25.5, 4))]),
    17: Story(hero=(-49, 0.5), at=(-4, 2.5), spawns=((-4, 2.5), (-32, 2.5)),
              enemies=[plain(6, 14, 7, drop=True, hp=12), rolled()],
              spare=[(14, (-18, 6))]),
    18: Story(hero=(-42, -2.5), at=(-6, -2.5), spawns=((-12, -2.5), (-24, -2.5)),
              enemies=[plain(4, 10, 7, drop=True, hp=12), rolled()], spare=[(12, (-17, 4.5))]),
    19: Story(hero=(-44, 1.5), at=(-6, -0.5), spawns=((-6, 0), (-30, 2)),
              enemies=[plain(4, 10, 7, drop=True, hp=12), rolled()], spare=[(13, (-38, 5))]),
    20: Story(hero=(-37, -1.5), at=(-1, -1), spawns=((-12, -2.5), (-24, -2.5)),
              enemies=[plain(4, 10, 8, hp=12), rolled(drop=True)],
              spare=[(14, (-18, 2))]),
    21: Story(hero=(-45, -2.5), at=(-6, 0), spawns=((-12, 0), (-24, 0)),
              enemies=[plain(4, 11, 6, drop=True, hp=12), rolled()],
              spare=[(15, (-18, 4.5))]),
    22: Story(hero=(-47, 0), at=(-6, 2), spawns=((-12, -2.5), (-24, -2.5)),
              enemies=[plain(4, 11, 6, hp=12), rolled(drop=True)],
              spare=[(16, (-19, 3))]),
    23: Story(hero=(-45, -2.5), at=(-6, -2.5), spawns=((-5, -1), (-31, -2)),
              enemies=[plain(4, 12, 1, drop=True, hp=12), rolled()],
              spare=[(17, (-20, 5))]),
    24: Story(hero=(-48, -2.5), at=(-5, -1.5), spawns=((-12, 2.5), (-24, 2.5)),
              enemies=[plain(4, 12, 5, hp=12), rolled(drop=True)],
              spare=[(18, (-18, 9))]),
}

# The first two levels are lessons: their hints, sounds and chains are a part
# of their own (assets/scenes/parts/tutorials/), and the camera carries what
# the lesson needs on it (level 2's script; level 1's sound of the opponent).
LESSONS = {
    1: ("tutorials/level1", [{"type": "AudioSource", "clip": "aggressive", "loop": True}]),
    2: ("tutorials/level2", [{"type": "TUTORIAL2"}]),
}

# ---------------------------------------------------------------------------
# The shared layouts: where the hero starts, the lone bot of the one against
# one, the four bots of the five-fighter arenas, survival's spawn points
# ("resp1" on the left, used while the player stands right of x = -27;
# "resp2" on the right) and the spare weapons lying in every arena.


@dataclass
class Shared:
    arena: str
    hero: tuple
    duel: tuple
    four: list
    resp1: tuple
    resp2: tuple
    spare: list


SHARED = {
    1: Shared("A1", hero=(-36, -2.5), duel=(-18, -2.5),
              four=[(-50, 0.5), (-40, 1.5), (-14, 1.5), (-4, 0.5)],
              resp1=(-41, 2), resp2=(-13, 2), spare=[(3, (-27, 3)), (6, (-40, 0.5))]),
    2: Shared("A2", hero=(-33, -2.5), duel=(-20, -2.5),
              four=[(-50, 0.5), (-45, 5), (-14, -2.5), (-5, 1)],
              resp1=(-41, 2), resp2=(-13, 2), spare=[(4, (-27, 2)), (7, (-45, 4.5))]),
    3: Shared("A3", hero=(-34, -2.5), duel=(-20, -2.5),
              four=[(-48, -2.5), (-41, 0.5), (-13, 0.5), (-6, -2.5)],
              resp1=(-41, 2), resp2=(-13, 2), spare=[(2, (-27, 2.5)), (5, (-20, 6.5))]),
    4: Shared("A4", hero=(-33, -2.5), duel=(-21, -2.5),
              four=[(-50, 0.5), (-45, 0.5), (-9, 0.5), (-4, 0.5)],
              resp1=(-41, 2), resp2=(-13, 2), spare=[(5, (-27, 3.5)), (8, (-48, -1))]),
    5: Shared("A5", hero=(-27, -2.5), duel=(-15, -2.5),
              four=[(-52, -2.5), (-47, 1.5), (-7, 1.5), (-2, -2.5)],
              resp1=(-41, 1), resp2=(-13, 1), spare=[(1, (-27, 1)), (4, (-37, 3.5))]),
}

# Where the enemies that wait are kept. They are listed in the match
# controller's fighters, and a brain aims at the nearest fighter up to 999 m
# away, hidden or not: from up here none of them draws anyone's attention.
PARKED = (0, 1500)

SURVIVAL_NEVER = 100000  # kills no survival run reaches: only the hero's fall ends it
# The hero's full health (the fighter template's is 100): a story
# hero fights two enemies in a row; in survival nothing but its fall ends the
# run, and the skin and skill levels a player has bought carry it far past its
120.
STORY_HERO_HP = 220
# Scenes 18 to 24 also serve every level past 24, where the outfitted enemy
# grows a level at a time: their hero has more to take it on with.
LONG_ROAD_HERO_HP = 340
# The outfitted story enemy's own health, before its skin (23..89) and its
# level's share (4..6 per level beyond 16, plus 10): enough that it never
# enters with nothing from level 1 on, and that the skin's roll stays a
# smaller part of it than the level's.
STORY_OUTFIT_HP = 80
SURVIVAL_HERO_HP = 120
# The survival bot's own health; the first five kills' bots have 60 down to
# 15 less (the outfitting's rows), so a fresh hero gets a few kills in.
SURVIVAL_BOT_HP = 80
# The hero's health in the arenas, so that a duel takes a few exchanges rather
# than the first clean hit; the arena bots, whose brain is the strongest from
# the first fight on, have less.
ARENA_HP = 160
ARENA_BOT_HP = 45

# ---------------------------------------------------------------------------
# Bot templates: which components join the hero's "_BodyMain".

PIVOT = {"template": "fight/bot_pivot"}


def brain(difficult=0):
    return {"type": "BOT", "Difficult": difficult, "movePivot": PIVOT, "CanDropWeapon": False,
            "skinNum": 0}


# The third entry is the template's full health (the hero's is 100): story
# enemies come in twos, so each falls sooner than the hero.
BOT_TEMPLATES = {
    "bot_story": ("A story enemy without outfitting: the scene sets its "
                  "Difficult, skinNum and CanDropWeapon, and lays a weapon near it.",
                  [brain()], 24),
    "bot_story_mode": ("A story enemy outfitted from the story level "
                       "(SetBotStoryMode): strength, weapon, skin and bonuses are rolled "
                       "at its creation, and it fights at once.",
                       [brain(), {"type": "SetBotStoryMode", "noweapon": False}],
                       STORY_OUTFIT_HP),
    "bot_arena": ("A bot of the multiplayer-style arenas, outfitted from the arena "
                  "record \"winCoef\" (SetBotParams); scenes set mode5 and noweapon.",
                  [brain(), {"type": "SetBotParams", "mode5": False, "noweapon": False}],
                  ARENA_BOT_HP),
    "bot_survival": ("A survival bot, copied by survivalRespawn at a spawn point; "
                     "its outfitting (SetBotSurvival) follows the kill count and it "
                     "fights at once.",
                     [brain(), {"type": "SetBotSurvival", "noweapon": False}], SURVIVAL_BOT_HP),
}

# ---------------------------------------------------------------------------
# Writing.

@functools.lru_cache(maxsize=None)
def weapon_slugs():
    """Template names by weapon number, as tools/make-weapons.py wrote them."""
    slugs = {}
    for name in os.listdir(os.path.join(ASSETS, "templates", "weapons")):
        m = re.match(r"w(\d\d)_\w+\.json$", name)
        if m:
            slugs[int(m.group(1))] = name[:-5]
    return slugs


def weapon_template(number):
    return {"template": "weapons/" + weapon_slugs()[number]}


def num(v):
    v = round(float(v), 3)
    return int(v) if v == int(v) else v


def pos(p, z=None):
    out = [num(p[0]), num(p[1])]
    if z is not None:
        out.append(num(z))
    return out


def strip_comments(text):
    """JSON with // and /* */ comments to plain JSON (strings are kept)."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
        elif text.startswith("/*", i):
            i = text.index("*/", i) + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def dump(value, indent=0, lead=0, width=100):
    """JSON with short objects and lists kept on one line; lead is what comes
    before the value on its line (a key)."""
    flat = json.dumps(value, ensure_ascii=False, separators=(", ", ": "))
    if indent + lead + len(flat) <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, list):
        items = [pad + dump(v, indent + 2) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"
    items = [pad + json.dumps(k) + ": " + dump(v, indent + 2, len(k) + 4) for k, v in value.items()]
    return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"


def write(relative, header, doc):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    lines = ["// Generated by tools/make-scenes.py; edit its tables and run it again."]
    lines += ["// " + line for line in header]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n" + dump(doc) + "\n")


def overlaps(box, p, block, margin=0.05):
    return (p[0] + box[1] > block.x0 - margin and p[0] + box[0] < block.x1 + margin and
            p[1] + box[3] > block.y0 - margin and p[1] + box[2] < block.y1 + margin)


def check_clear(arena, what, p, box):
    """Everything placed must stand free of the blocks and inside the box."""
    if not (arena.x0 < p[0] + box[0] and p[0] + box[1] < arena.x1 and
            arena.floor < p[1] + box[2] and p[1] + box[3] < arena.top):
        raise ValueError(f"{arena.title}: {what} at {p} is outside the arena")
    for b in arena.blocks:
        if overlaps(box, p, arena.extent(b)):
            raise ValueError(f"{arena.title}: {what} at {p} is inside a block {b}")


# --- scenery -----------------------------------------------------------------

def sprite(art, color, order):
    return {"type": "SpriteRenderer", "art": art, "color": color, "order": order}


def block_objects(arena):
    """Each block: an object at its centre carrying the collider (a box, or
    the outline with its slopes), a square for the face, a triangle per slope
    (half of it hidden under the square) and a bright top edge on floors and
    platforms."""
    t = THEMES[arena.theme]
    out = []
    counts = {}
    for b in arena.solids():
        counts[b.kind] = counts.get(b.kind, 0) + 1
        cx, cy = (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2
        w, h = b.x1 - b.x0, b.y1 - b.y0
        color = t[b.kind]
        order = {"ground": -10, "platform": -9, "pillar": -11, "wall": -12}[b.kind]
        left, right = arena.runs(b)
        hanging = arena.hanging(b)
        # Platforms end in points: a fighter pushing at an end slides over or
        # under it instead of pressing there for as long as its target lies
        # straight beyond.
        tip = h / 2 if b.kind == "platform" else 0
        children = [{"name": "face", "scale": pos((w - 2 * tip, h)),
                     "components": [sprite("square", color, order)]}]
        for side, x, turn in (("tipL", -w / 2 + tip / 2, 90), ("tipR", w / 2 - tip / 2, -90)):
            if tip:
                # The triangle's apex points up before the turn; 0.866 high for a base of 1.
                children.append({"name": side, "position": pos((x, 0)), "rotation": turn,
                                 "scale": pos((h, tip / 0.866)),
                                 "components": [sprite("triangle", color, order)]})
        for side, run, x in (("slopeL", left, -w / 2), ("slopeR", right, w / 2)):
            if run > 0:
                # The triangle is 0.866 high for a base of 1.
                slope = {"name": side, "position": pos((x, 0)), "scale": pos((2 * run, h / 0.866)),
                         "components": [sprite("triangle", color, order)]}
                if hanging:
                    slope["rotation"] = 180
                children.append(slope)
        if b.kind in ("ground", "platform"):
            edge_h = 0.14 if b.kind == "ground" else 0.1
            edge = t["edge"] if b.kind == "ground" else t["moon"] + "80"
            children.append({"name": "edge", "position": pos((0, h / 2 - edge_h / 2)),
                             "scale": pos((w - 2 * tip, edge_h)),
                             "components": [sprite("square", edge, order + 1)]})
        if left or right:
            # Corners from the bottom left, anticlockwise, about the centre.
            lo, hi = -h / 2, h / 2
            if hanging:
                corners = [(-w / 2, lo), (w / 2, lo), (w / 2 + right, hi), (-w / 2 - left, hi)]
            else:
                corners = [(-w / 2 - left, lo), (w / 2 + right, lo), (w / 2, hi), (-w / 2, hi)]
            collider = {"type": "Collider2D", "shape": "polygon",
                        "points": [num(v) for c in corners for v in c], "friction": 0.4}
        elif tip:
            corners = [(-w / 2, 0), (-w / 2 + tip, -h / 2), (w / 2 - tip, -h / 2), (w / 2, 0),
                       (w / 2 - tip, h / 2), (-w / 2 + tip, h / 2)]
            collider = {"type": "Collider2D", "shape": "polygon",
                        "points": [num(v) for c in corners for v in c], "friction": 0.6}
        else:
            collider = {"type": "Collider2D", "shape": "box", "size": pos((w, h)),
                        "friction": 0.6}
        out.append({"name": f"{b.kind}{counts[b.kind]}", "position": pos((cx, cy)),
                    "components": [collider], "children": children})
    return {"name": "Arena", "children": out}


def backdrop_objects(arena, seed):
    """Far peaks, near hills, a moon and (on clear nights) stars, laid out
    from a fixed seed so each arena keeps its skyline."""
    t = THEMES[arena.theme]
    rng = random.Random(seed)
    left, right = arena.x0 - 10, arena.x1 + 10
    kids = []
    if t["stars"]:
        span = right - left
        kids.append({"name": "stars", "position": pos(((left + right) / 2, arena.floor + 4)),
                     "scale": pos((span / 60, (arena.top - arena.floor) / 14)),
                     "components": [{"type": "SpriteRenderer", "art": "backdrop/stars",
                                     "order": -100}]})
    mx = rng.uniform(arena.x0 + 6, arena.x1 - 6)
    kids.append({"name": "moon", "position": pos((mx, arena.top - rng.uniform(2.5, 4))),
                 "scale": 2.2, "components": [
                     {"type": "SpriteRenderer", "art": "circle", "color": t["moon"] + "cc",
                      "order": -99}]})
    x, i = left, 0
    while x < right:
        w = rng.uniform(9, 16)
        h = rng.uniform(5, 0.7 * (arena.top - arena.floor) + 2)
        i += 1
        kids.append({"name": f"peak{i}", "position": pos((x + w / 2, arena.floor + h * 0.433)),
                     "scale": pos((w, h)), "components": [
                         {"type": "SpriteRenderer", "art": "triangle", "color": t["far"],
                          "order": -98}]})
        x += w * rng.uniform(0.7, 1.0)
    x, i = left, 0
    while x < right:
        w = rng.uniform(10, 18)
        h = rng.uniform(3, 6)
        i += 1
        kids.append({"name": f"hill{i}", "position": pos((x + w / 2, arena.floor)),
                     "scale": pos((w, h)), "components": [
                         {"type": "SpriteRenderer", "art": "circle", "color": t["near"],
                          "order": -97}]})
        x += w * rng.uniform(0.6, 0.85)
    return {"name": "Backdrop", "position": [0, 0, 50], "children": kids}


def camera(arena, hero, extra_children=None, extra_components=None):
    min_x, max_x, min_y, max_y = arena.camera_bounds()
    cam = {"template": "match/main_camera",
           # Where the hero stands plus the lift: the camera keeps this offset.
           "position": pos((hero[0], hero[1] + CAMERA_LIFT), -10),
           "set": {"Camera.background": THEMES[arena.theme]["sky"],
                   "CameraMovement.hero": "HERO/_BodyMain",
                   "CameraMovement.minX": num(min_x), "CameraMovement.maxX": num(max_x),
                   "CameraMovement.minY": num(min_y), "CameraMovement.maxY": num(max_y)}}
    if extra_children:
        cam["children"] = extra_children
    if extra_components:
        cam["components"] = extra_components
    return cam


def hero_objects(hero, armed=True, hp=None):
    out = [{"template": "fighter/hero", "name": "HERO", "position": pos(hero)}]
    if hp is not None:
        out[0]["set"] = {"Stats.hp": hp, "Stats.maxHp": hp}
    if armed:
        # The equipped weapon is laid free beside the hero.
        out.append({"name": "weaponSpawn", "position": pos((hero[0] + 1.5, hero[1] - 0.5)),
                    "components": [{"type": "weaponRespawn"}]})
    return out


def main_config(players, **flags):
    cfg = {"type": "MainConfig"}
    cfg.update(flags)
    cfg["players"] = players
    cfg.setdefault("deathForWin", 0)
    cfg["victoryMainPrefab"] = {"template": "match/victory_panel"}
    cfg["defeatMainPrefab"] = {"template": "match/defeat_panel"}
    return cfg


def match_objects(players, extra_components=(), **flags):
    return [
        {"name": "_MainConfig", "components": [
            main_config(players, **flags),
            {"type": "fightCountdown", "label": "Main Camera/t_countdown"},
            *extra_components]},
        {"template": "fight/skin_collector"},
    ]


FIGHT_PARTS = ["fight/furniture", "fight/weapons"]
# Story scenes also hold the in-fight weapon offer and the bonus-scroll chest.
STORY_PARTS = FIGHT_PARTS + ["fight/reward_weapon"]
# The story levels whose victory first opens a bonus-weapon chest, and its type.
BONUS_WEAPON = {5: -20, 10: -21}


def bonus_weapon_dialog(chest_type):
    """The hidden "Dialog" that the controller shows on victory in place of its
    panel: a bonus-weapon chest, then the victory panel."""
    return {"name": "bonusWeapon", "children": [
        {"name": "Dialog", "active": False, "components": [
            {"type": "NewWeaponBonus", "ChestOpen": {"template": "rewards/chest_open_in_game"},
             "endLevelPref": {"template": "match/victory_panel"}, "chestType": chest_type}]}]}


# --- story -------------------------------------------------------------------

def story_scene(level, s):
    arena = ARENAS[str(level)]
    check_clear(arena, "the hero", s.hero, FIGHTER_BOX)
    check_clear(arena, "the first enemy", s.at, FIGHTER_BOX)
    for i, sp in enumerate(s.spawns):
        check_clear(arena, f"spawn{i + 1}", sp, FIGHTER_BOX)
    lesson, lesson_camera = LESSONS.get(level, (None, None))
    objects = [camera(arena, s.hero, extra_components=lesson_camera),
               backdrop_objects(arena, level), block_objects(arena)]
    objects += hero_objects(s.hero, hp=LONG_ROAD_HERO_HP if level >= 18 else STORY_HERO_HP)
    names = ["BOT"] + [f"BOT{i + 1}" for i in range(1, len(s.enemies))]
    bodies = [n + "/_BodyMain" for n in names]
    objects.append({"name": "spawn1", "position": pos(s.spawns[0])})
    objects.append({"name": "spawn2", "position": pos(s.spawns[1])})
    # Before the enemies, so the ones that wait are hidden before they wake:
    # they wake (and an outfitted one makes its weapon) where they enter.
    objects.append({"name": "_EnemySpawner", "components": [
        {"type": "StorySpawnEnemy", "Enemys": bodies, "spawn1": "spawn1", "spawn2": "spawn2"}]})
    weapons = []
    for i, (name, e) in enumerate(zip(names, s.enemies)):
        at = s.at if i == 0 else s.spawns[(i - 1) % 2]
        enemy = {"template": "fighter/bot_story_mode" if e.rolled else "fighter/bot_story",
                 "name": name, "position": pos(s.at if i == 0 else PARKED)}
        sets = {}
        if not e.rolled:
            sets["_BodyMain/BOT.Difficult"] = e.difficult
            if e.skin:
                sets["_BodyMain/BOT.skinNum"] = e.skin
        if e.drop:
            sets["_BodyMain/BOT.CanDropWeapon"] = True
        if e.hp:
            sets["Stats.hp"] = sets["Stats.maxHp"] = e.hp
        if sets:
            enemy["set"] = sets
        objects.append(enemy)
        if e.weapon >= 0:
            side = -1.6 if at[0] > (arena.x0 + arena.x1) / 2 else 1.6
            wp = (at[0] + side, at[1] - 0.5)
            check_clear(arena, f"the weapon of {name}", wp, WEAPON_BOX)
            weapon = {**weapon_template(e.weapon), "position": pos(wp)}
            if e.gentle:
                weapon["name"] = f"{name}_weapon"
                weapon["set"] = {"WeaponMain.damage": e.gentle, "WeaponMain.chanceDisarm": 0,
                                 "WeaponMain.chanceCrit": 0}
            weapons.append(weapon)
    for number, wp in s.spare:
        check_clear(arena, "a spare weapon", wp, WEAPON_BOX)
        weapons.append({**weapon_template(number), "position": pos(wp)})
    objects += weapons
    match = match_objects(["HERO/_BodyMain"] + bodies, StoryMode=True)
    if level in BONUS_WEAPON:
        objects.append(bonus_weapon_dialog(BONUS_WEAPON[level]))
        match[0]["components"][0]["victoryMainPrefab"] = "bonusWeapon/Dialog"
    objects += match
    lineup = ", ".join(
        ("rolled" if e.rolled else f"D{e.difficult} w{e.weapon:02d}")
        + (f" {e.hp} hp" if e.hp else "") + (" throws" if e.drop else "")
        + (f" gentle {e.gentle}" if e.gentle else "") for e in s.enemies)
    header = [f"Story level {level}: {arena.title}. Enemies in order: {lineup}."]
    parts = STORY_PARTS + ([lesson] if lesson else [])
    write(f"scenes/story_{level:02d}.json", header, {"include": parts, "objects": objects})
    return f"story_{level:02d}.json"


# --- shared arenas -----------------------------------------------------------

def arena_part(n, sh):
    arena = ARENAS[sh.arena]
    header = [f"Arena layout {n}: {arena.title}, shared by \"{n}Survival\" and the scenes",
              f"\"{n}multiplayer1v1\", \"{n}multiplayer5\" and \"{n}multiplayer5nw\"."]
    write(f"scenes/parts/arenas/arena{n}.json", header,
          {"objects": [backdrop_objects(arena, 100 + n), block_objects(arena)]})


def survival_scene(n, sh):
    arena = ARENAS[sh.arena]
    for what, p in (("the hero", sh.hero), ("resp1", sh.resp1), ("resp2", sh.resp2)):
        check_clear(arena, what, p, FIGHTER_BOX)
    # The count keeps to the view's left edge: a 4:3 window's view is narrower.
    left = {"type": "ViewEdge", "horizontal": "left", "inset": [0.99, 0]}
    counter = [
        {"name": "t_deathCaption", "position": [-7.9, 4.3], "components": [
            {"type": "TextLabel", "text": "KILLS", "size": 0.45, "bold": True, "color": "#c8d0e0",
             "alignment": "left", "order": 70}, left]},
        {"name": "t_death", "position": [-7.9, 3.6], "components": [
            {"type": "TextLabel", "text": "0", "size": 0.8, "bold": True, "color": "#ffd34d",
             "alignment": "left", "order": 70}, left]},
    ]
    objects = [camera(arena, sh.hero, counter)]
    objects += hero_objects(sh.hero, hp=SURVIVAL_HERO_HP)
    objects.append({"name": "resp1", "position": pos(sh.resp1)})
    objects.append({"name": "resp2", "position": pos(sh.resp2)})
    for number, wp in sh.spare:
        check_clear(arena, "a spare weapon", wp, WEAPON_BOX)
        objects.append({**weapon_template(number), "position": pos(wp)})
    # A second bot from the start, on the hero's side: with one more after
    # every kill, two are always on the hero.
    near = sh.resp1 if sh.hero[0] < -27 else sh.resp2
    objects.append({"template": "fighter/bot_survival", "name": "Bot0", "position": pos(near)})
    respawn = {"type": "survivalRespawn", "botPrefab": {"template": "fighter/bot_survival"}}
    objects += match_objects(["HERO/_BodyMain"], [respawn], survival=True,
                             deathForWin=SURVIVAL_NEVER, t_death="Main Camera/t_death")
    header = [f"Survival in arena {n} ({arena.title}): two bots at the start and one more after "
              "every kill, on the side away from the player; only the player's fall ends it."]
    write(f"scenes/survival_{n}.json", header,
          {"include": FIGHT_PARTS + [f"arenas/arena{n}"], "objects": objects})
    return f"survival_{n}.json"


ARENA_MODES = {
    "multiplayer1v1": ("1v1", "one against one"),
    "multiplayer5": ("5", "five fighters, each for themselves"),
    "multiplayer5nw": ("5nw", "five fighters who start empty-handed and scramble for the two "
                               "weapons lying in the arena"),
}


def arena_scene(n, sh, mode):
    arena = ARENAS[sh.arena]
    suffix, what = ARENA_MODES[mode]
    armed = mode != "multiplayer5nw"
    spots = [sh.duel] if mode == "multiplayer1v1" else sh.four
    check_clear(arena, "the hero", sh.hero, FIGHTER_BOX)
    objects = [camera(arena, sh.hero)] + hero_objects(sh.hero, armed, hp=ARENA_HP)
    names = []
    for i, spot in enumerate(spots):
        check_clear(arena, f"bot {i + 1}", spot, FIGHTER_BOX)
        name = f"Bot{i + 1}"
        names.append(name)
        bot = {"template": "fighter/bot_arena", "name": name, "position": pos(spot)}
        sets = {}
        if mode != "multiplayer1v1":
            sets["_BodyMain/SetBotParams.mode5"] = True
        if not armed:
            sets["_BodyMain/SetBotParams.noweapon"] = True
        if i % 2 == 1:
            sets["_BodyMain/BOT.CanDropWeapon"] = True
        if sets:
            bot["set"] = sets
        objects.append(bot)
    # Without weapons of their own the fighters scramble for the spares: with
    # nothing at all to pick up nobody could ever hurt anyone.
    for number, wp in sh.spare:
        check_clear(arena, "a spare weapon", wp, WEAPON_BOX)
        objects.append({**weapon_template(number), "position": pos(wp)})
    objects += match_objects(["HERO/_BodyMain"] + [nm + "/_BodyMain" for nm in names],
                             multiplayerMode=True)
    header = [f"Multiplayer-style arena {n} ({arena.title}): {what}, against bots outfitted "
              "from the arena record."]
    write(f"scenes/arena_{n}_{suffix}.json", header,
          {"include": FIGHT_PARTS + [f"arenas/arena{n}"], "objects": objects})
    return f"arena_{n}_{suffix}.json"


# --- bot templates -----------------------------------------------------------

def bot_templates():
    for name, (about, extra, hp) in BOT_TEMPLATES.items():
        bot = {"template": "fighter/bot", "name": "Enemy",
               "set": {"Stats.maxHp": hp, "Stats.hp": hp},
               "add": {"_BodyMain": json.loads(json.dumps(extra))}}
        words, line, header = about.split(), "", []
        for w in words:
            if len(line) + len(w) + 1 > 90:
                header.append(line)
                line = w
            else:
                line = (line + " " + w).strip()
        header += [line, "The body is the hero's (assets/templates/fighter/bot.json copies it)."]
        write(f"templates/fighter/{name}.json", header, bot)


# --- the scene list ----------------------------------------------------------

def update_scene_list(entries):
    path = os.path.join(ASSETS, "scenes", "scenes.json")
    with open(path, encoding="utf-8") as f:
        doc = json.loads(strip_comments(f.read()))
    scenes = doc["scenes"]
    if isinstance(scenes, list):
        scenes = {name: name + ".json" for name in scenes}
    for name, file in entries.items():
        scenes[name] = file
    doc["scenes"] = scenes
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(doc, indent=2) + "\n")


def main():
    bot_templates()
    entries = {}
    for level, s in STORY.items():
        entries[str(level)] = story_scene(level, s)
    for n, sh in SHARED.items():
        arena_part(n, sh)
        entries[f"{n}Survival"] = survival_scene(n, sh)
        for mode in ARENA_MODES:
            entries[f"{n}{mode}"] = arena_scene(n, sh, mode)
    update_scene_list(entries)
    print(f"wrote {len(entries)} scenes, {len(SHARED)} arena layouts, "
          f"{len(BOT_TEMPLATES)} bot templates")


if __name__ == "__main__":
    sys.exit(main())
