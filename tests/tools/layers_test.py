#!/usr/bin/env python3
"""Fails on an include that crosses a boundary of the layers: engine, then
game, then app, each module of a layer reaching only the modules below it that
LAYERS names (and what those reach in turn); and on a game file that includes
a library the engine wraps (SDL, Box2D, OpenAL, SQLite, JNI, libcurl, JSON). The same order is the order of
the libraries' links in CMake; this reads the includes themselves, which the
linker does not see when a header needs no object file.
  layers_test.py SOURCE_DIR"""
import re
import sys
from pathlib import Path

# Each module (a folder of src/) and the modules it may include directly.
LAYERS = {
    "engine/core": [],
    "engine/json": ["engine/core"],
    "engine/store": ["engine/core"],
    "engine/data": ["engine/core", "engine/json", "engine/store"],
    "engine/physics": ["engine/core"],
    "engine/render": ["engine/core", "engine/json"],
    "engine/input": ["engine/core", "engine/render", "engine/physics", "engine/platform"],
    "engine/audio": ["engine/core", "engine/json"],
    "engine/host": ["engine/core"],
    "engine/platform": ["engine/core"],
    "engine": ["engine/core", "engine/json", "engine/store", "engine/data", "engine/physics", "engine/render",
               "engine/input", "engine/audio", "engine/host", "engine/platform"],
    "game/profile": ["engine"],
    "game/widgets": ["engine"],
    "game/rewards": ["game/profile", "game/widgets"],
    "game/host": ["game/profile", "game/rewards"],
    "game/fight": ["game/profile", "game/widgets", "game/host", "game/rewards"],
    "game/chests": ["game/fight"],
    "game/opponents": ["game/fight"],
    "game/tutorials": ["game/fight"],
    "game/menus": ["game/fight"],
    # game_types.cpp registers every game module's components.
    "game": ["game/chests", "game/opponents", "game/tutorials", "game/menus"],
    "app": ["game"],
    "campaign": ["app"],
    "screenshots": ["campaign"],
}


def module(path):
    """The module a path under src/ (or an include spelt from src/) belongs to."""
    parts = Path(path).parts
    if len(parts) > 2 and parts[0] in ("engine", "game"):
        return f"{parts[0]}/{parts[1]}"
    return parts[0]


def reach(name, seen=None):
    seen = set() if seen is None else seen
    for below in LAYERS[name]:
        if below not in seen:
            seen.add(below)
            reach(below, seen)
    return seen


# The libraries the engine wraps: the game reaches them only through it.
ENGINE_LIBRARIES = re.compile(r"SDL|box2d/|AL/|sqlite3|jni|curl/|nlohmann/")


def crossings(src):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        here = module(path.relative_to(src))
        if here not in LAYERS:
            found.append(f"src/{path.relative_to(src)}: module {here} is not in this test's layers")
            continue
        allowed = reach(here) | {here}
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            library = re.match(r"\s*#\s*include\s+<([^>]+)>", line)
            if library and here.startswith("game") and ENGINE_LIBRARIES.match(library[1]):
                found.append(f"src/{path.relative_to(src)}:{number}: {here} includes <{library[1]}>, "
                             "which the engine wraps")
            m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
            if not m or len(Path(m[1]).parts) < 2:
                continue
            there = module(m[1])
            if there not in allowed:
                found.append(f"src/{path.relative_to(src)}:{number}: {here} includes {m[1]} of {there}")
    return found


def main():
    found = crossings(Path(sys.argv[1]).resolve() / "src")
    for line in found:
        print(line)
    if found:
        print("an include runs up a layer or across it: pass what the lower module needs down "
              "(a hook or a notice it owns), or move the file")
        return 1
    print("no include crosses a layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
