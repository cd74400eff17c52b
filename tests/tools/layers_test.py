#!/usr/bin/env python3
"""Fails on an include that crosses a boundary of the layers: engine, then
game, then app, each module of a layer reaching only the modules below it that
LAYERS names (and what those reach in turn); on a game file that includes a
library the engine wraps (SDL, Box2D, OpenAL, SQLite, JNI, libcurl, JSON); on
an app file other than the window's owners that includes SDL, Box2D or OpenAL;
and on a file above the engine that reaches, through any chain of includes, an
engine header that exposes SDL, Box2D or OpenAL (includes one of them, or names
their types in a public declaration): such a header is a module's inside. The
same order is the order of the libraries' links in CMake; this reads the
includes themselves, which the linker does not see when a header needs no
object file.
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


# The libraries whose types stay inside the engine's modules.
EXPOSED_LIBRARIES = {
    "SDL": (re.compile(r"SDL"), re.compile(r"\bSDL_[A-Z]\w*")),
    "Box2D": (re.compile(r"box2d/"), re.compile(r"\bb2[A-Z]\w*")),
    "OpenAL": (re.compile(r"AL/"), re.compile(r"\bALC?[a-z]\w*")),
}

# The app's files that own the window and its event loop: they alone above the
# engine use SDL itself (the window, full screen, the event loop's start).
WINDOW_OWNERS = {"app/main.cpp", "app/sdl_session.h", "app/sdl_session.cpp", "app/full_screen.h",
                 "app/full_screen.cpp", "app/settings_keeper.h", "app/settings_keeper.cpp"}

# Engine headers that still hand SDL's types to whoever includes them: the
# drawing module's painter and renderer take and keep SDL's renderer, textures
# and vertices. None may join; one that stops exposing must leave the list.
STILL_EXPOSED = {"engine/render/painter.h", "engine/render/renderer.h",
                 "engine/render/text_cache.h", "engine/render/frame_record.h"}


def code_only(text):
    """The text without comments and string literals, line for line."""
    text = re.sub(r"/\*.*?\*/", lambda m: "\n" * m[0].count("\n"), text, flags=re.S)
    text = re.sub(r"//[^\n]*", "", text)
    return re.sub(r'"(?:[^"\\\n]|\\.)*"', '""', text)


def exposes(path):
    """The libraries (name -> what shows them) that a header hands to whoever
    includes it: an include of the library, or its types in a public
    declaration. Private and protected members, forward declarations and
    friends are the class's own."""
    found = {}
    text = path.read_text(encoding="utf-8")
    for line in text.splitlines():
        library = re.match(r"\s*#\s*include\s+<([^>]+)>", line)
        for name, (header, _) in EXPOSED_LIBRARIES.items():
            if library and header.match(library[1]):
                found.setdefault(name, set()).add(f"<{library[1]}>")
    classes = []  # [depth at which the body's members sit, access, whether it is public at all]
    depth = 0
    for line in code_only(text).splitlines():
        code = line.strip()
        access = re.match(r"(public|private|protected)\s*:", code)
        if access and classes:
            classes[-1][1] = access[1]
        public = all(c[1] == "public" for c in classes)
        declaration = not re.match(r"(class|struct)\s+\w+\s*;|typedef\s+struct\s+\w+\s+\w+\s*;|friend\b|#",
                                   code)
        if public and declaration:
            for name, (_, types) in EXPOSED_LIBRARIES.items():
                for t in types.findall(code):
                    found.setdefault(name, set()).add(t)
        opens = re.match(r"(?:template\s*<[^>]*>\s*)?(class|struct)\s+\w+[^;]*\{", code)
        depth += code.count("{") - code.count("}")
        if opens:
            classes.append([depth, "private" if opens[1] == "class" else "public"])
        while classes and depth < classes[-1][0]:
            classes.pop()
    return found


def quoted_includes(src, path):
    for line in path.read_text(encoding="utf-8").splitlines():
        m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
        if m and (src / m[1]).is_file():
            yield m[1]


def exposures(src):
    """Files above the engine that reach an engine header exposing a library."""
    found = []
    exposing = {}
    for path in sorted(src.rglob("*.h")):
        name = str(path.relative_to(src))
        if name.startswith("engine/"):
            exposing[name] = exposes(path)
    for name in sorted(STILL_EXPOSED):
        if not exposing.get(name):
            found.append(f"src/{name} exposes no library any more: take it out of STILL_EXPOSED")
    for path in sorted(src.rglob("*")):
        here = str(path.relative_to(src))
        if path.suffix not in (".cpp", ".h") or here.startswith("engine/"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            library = re.match(r"\s*#\s*include\s+<([^>]+)>", line)
            if (library and here.startswith("app/") and here not in WINDOW_OWNERS
                    and any(h.match(library[1]) for h, _ in EXPOSED_LIBRARIES.values())):
                found.append(f"src/{here}:{number}: includes <{library[1]}>; only the window's owners "
                             "in app/ use it, the rest take the engine's types")
        # Breadth first, so the chain shown is a shortest one.
        chains = {here: [here]}
        queue = [here]
        while queue:
            at = queue.pop(0)
            for there in quoted_includes(src, src / at):
                if there in chains:
                    continue
                chains[there] = chains[at] + [there]
                queue.append(there)
        for there, chain in chains.items():
            libraries = dict(exposing.get(there, {}))
            if here in WINDOW_OWNERS:
                libraries.pop("SDL", None)
            if not libraries or there in STILL_EXPOSED:
                continue
            shown = "; ".join(f"{name} ({', '.join(sorted(what))})" for name, what in sorted(libraries.items()))
            found.append(f"src/{here} reaches src/{there} ({' -> '.join(chain[1:])}), which exposes {shown}: "
                         "include the module's public header, or keep the library inside the module")
    return found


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
    src = Path(sys.argv[1]).resolve() / "src"
    found = crossings(src) + exposures(src)
    for line in found:
        print(line)
    if found:
        print("an include runs up a layer or across it, or reaches inside an engine module: pass "
              "what the lower module needs down (a hook or a notice it owns), or move the file")
        return 1
    print("no include crosses a layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
