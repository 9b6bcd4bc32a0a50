#!/usr/bin/env python3
"""Regenerates every committed sprite text from the generator named in its header and fails
on any difference, so a picture in assets/sprites is always what its script draws.

    tools/check_sprites.py        exit status 1 and a list of the differences when any

Sprite texts without a "made by tools/..." line are drawn by hand and left alone.
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, "assets", "sprites")
MADE_BY = re.compile(r"^# made by tools/([\w.]+\.py);", re.M)


def sprite_files(top):
    out = {}
    for folder, _, files in os.walk(top):
        for f in files:
            if f.endswith(".spr"):
                path = os.path.join(folder, f)
                out[os.path.relpath(path, top)] = path
    return out


def main():
    committed = {}
    for rel, path in sprite_files(SPRITES).items():
        with open(path) as f:
            m = MADE_BY.search(f.read())
        if m:
            committed[rel] = m.group(1)
    problems = []
    with tempfile.TemporaryDirectory() as out:
        env = dict(os.environ, ZORBO_SPRITES_OUT=out)
        for tool in sorted(set(committed.values())):
            r = subprocess.run([sys.executable, os.path.join(ROOT, "tools", tool)], cwd=ROOT, env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
            if r.returncode != 0:
                problems.append("tools/%s failed:\n%s" % (tool, r.stderr))
        made = sprite_files(out)
        for rel, tool in sorted(committed.items()):
            if rel not in made:
                problems.append("%s: tools/%s no longer makes it" % (rel, tool))
                continue
            with open(made[rel]) as a, open(os.path.join(SPRITES, rel)) as b:
                if a.read() != b.read():
                    problems.append("%s: differs from what tools/%s makes; run it and commit" % (rel, tool))
        for rel in sorted(set(made) - set(committed)):
            problems.append("%s: made by a generator but not committed" % rel)
    for p in problems:
        print(p)
    print("%d sprite texts checked, %d problem(s)" % (len(committed), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
