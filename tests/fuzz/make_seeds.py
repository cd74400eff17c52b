#!/usr/bin/env python3
"""Seed corpora of the fuzz targets, made from the shipped assets:
  make_seeds.py OUT GAME
OUT/scene_loader: every scene, part and template file; OUT/weapon_record: a
plain record of every weapon, a crafted one with an upgrade increment;
OUT/profile_open: an empty file, a fresh profile and one after a fight,
written by GAME (the tetherfight executable), and that one with a
write-ahead log holding one more commit; OUT/settings_json: the shipped
settings and a player's file with a window and keys."""
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / 'assets'
WAL_MARK = b'\n--wal--\n'  # as profile_open_fuzz.cpp splits its input


def fresh(folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    return folder


def scene_loader(out):
    for kind in ('scenes', 'templates'):
        for source in sorted((ASSETS / kind).rglob('*.json')):
            name = '_'.join(source.relative_to(ASSETS).parts)
            shutil.copyfile(source, out / name)


def weapon_record(out):
    numbers = sorted(int(m.group(1)) for p in (ASSETS / 'templates/weapons').glob('w*.json')
                     if (m := re.match(r'w(\d+)_', p.name)))
    for n in numbers:
        (out / f'plain_{n:02}').write_text(f'{n};0;0;0;0;0;0;0;0')
    last = numbers[-1]
    (out / 'crafted_upgrade').write_text(f'{last};crafted;3;-2;4;55;1;-20;6\n0;0;1;1;0.5;5;0;-5;1')


def profile_open(out, game):
    (out / 'empty').write_bytes(b'')
    with tempfile.TemporaryDirectory() as work:
        profile = Path(work) / 'profile.db'
        for name, args in (('fresh', ['--scene', 'Sandbox', '--frames', '1']),
                           ('after_fight', ['--scene', '1', '--autoplay', '--seed', '1'])):
            subprocess.run([game, '--headless', '--profile', str(profile)] + args, check=True,
                           stdout=subprocess.DEVNULL)
            shutil.copyfile(profile, out / name)
        # Read while the connection is open, before closing folds the log in.
        db = sqlite3.connect(profile)
        db.execute('PRAGMA wal_autocheckpoint=0')
        db.execute("UPDATE profile SET ivalue = ivalue + 1 WHERE key = 'gold'")
        db.commit()
        with_wal = profile.read_bytes() + WAL_MARK + Path(f'{profile}-wal').read_bytes()
        db.close()
        (out / 'after_fight_with_wal').write_bytes(with_wal)


def settings_json(out):
    shutil.copyfile(ASSETS / 'settings.json', out / 'shipped')
    (out / 'player').write_text(
        '{"window": {"width": 1000, "height": 600, "fullscreen": true},\n'
        ' "keys": {"drop": ["Q", "Left Shift"], "pause": ["Escape"]}}\n')


def main():
    out, game = Path(sys.argv[1]), sys.argv[2]
    scene_loader(fresh(out / 'scene_loader'))
    weapon_record(fresh(out / 'weapon_record'))
    profile_open(fresh(out / 'profile_open'), game)
    settings_json(fresh(out / 'settings_json'))


if __name__ == '__main__':
    main()
