#!/usr/bin/env python3
"""Writes the light column and the finale's darkening cover as sprite texts.

    python3 tools/scythe_art.py        writes assets/sprites/boss/spr_tallpx.spr, spr_darkstrip.spr

Both are plain white blocks that the game stretches and tints; their origins sit on the top
middle so that a stretch grows the same amount to each side.

spr_tallpx, 2 x 270 px: a burst scythe's column is drawn from y 0 at a height scale of 2 and
reaches past the bottom of the 480 px view; at a width scale of 400 it is the white-out that
covers the whole view from 40 px above its top.
spr_darkstrip, 4 x 250 px: tinted black at scales 200 x 2 from 10 px above the view's top, it
covers the whole view.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spritekit as sk  # noqa: E402

OUT_DIR = sk.sprites_dir("boss")


def block(name, w, h, comment):
    sk.write_sprite(OUT_DIR, name, [[["ffffff"] * w for _ in range(h)]], "scythe_art.py", comment, (w // 2, 0))


def main():
    block("spr_tallpx", 2, 270, "the light column of a burst scythe, and the white-out")
    block("spr_darkstrip", 4, 250, "the finale's darkening cover")


if __name__ == "__main__":
    main()
