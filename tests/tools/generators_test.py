#!/usr/bin/env python3
"""Runs every generator of tools/ in a temporary copy of the tree and fails on
any file it writes, changes or removes: generated files are only ever the
generators' output, so a hand edit or a generator changed without its output
re-run shows here.
  generators_test.py SOURCE_DIR"""
import filecmp
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# In the order a developer runs them; each reads only hand-written input.
GENERATORS = ["make-weapons.py", "make-reward-panels.py", "make-scenes.py", "make-pot.py"]
# What the generators read and write.
FOLDERS = ["tools", "assets", "src", "po"]


def files(root):
    return {p.relative_to(root) for p in root.rglob("*") if p.is_file() and "__pycache__" not in p.parts}


def main():
    source = Path(sys.argv[1]).resolve()
    listed = sorted(p.name for p in (source / "tools").glob("make-*.py"))
    if listed != sorted(GENERATORS):
        print(f"tools/ holds generators {listed}, this test runs {sorted(GENERATORS)}: add the new one")
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        copy = Path(scratch)
        for folder in FOLDERS:
            shutil.copytree(source / folder, copy / folder)
        for generator in GENERATORS:
            run = subprocess.run([sys.executable, str(copy / "tools" / generator)], capture_output=True, text=True)
            if run.returncode != 0:
                print(f"tools/{generator} failed ({run.returncode}):\n{run.stdout}{run.stderr}")
                return 1
        differences = []
        for folder in FOLDERS:
            before, after = files(source / folder), files(copy / folder)
            differences += [f"{folder}/{p}: written, not in the tree" for p in sorted(after - before)]
            differences += [f"{folder}/{p}: removed" for p in sorted(before - after)]
            differences += [f"{folder}/{p}: differs from what the generators write"
                            for p in sorted(before & after)
                            if not filecmp.cmp(source / folder / p, copy / folder / p, shallow=False)]
        for line in differences:
            print(line)
        if differences:
            print("re-run the generators (tools/make-*.py) and commit what they write")
            return 1
    print(f"{len(GENERATORS)} generators reproduce the tree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
