#!/usr/bin/env python3
"""Draws the dialogue layer's pictures and writes them as sprite texts.

    tools/dialogue_art.py                  writes assets/sprites/dialogue/*.spr
    tools/dialogue_art.py --preview F.png  also writes a contact sheet at 3x

The dark-world box frame (edge, side and the animated corner jewel), the small heart
cursor of the choice boxes, and every speaker portrait (tools/portraits.py).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import portraits  # noqa: E402
import spritekit as sk  # noqa: E402

OUT_DIR = sk.sprites_dir("dialogue")

# ------------------------------------------------------------ box frame
# The frame's cross-section from the outside in, one entry per source pixel (drawn at 2x):
# the black of the box begins at entry 7, so entries 7 on lie over it.
FRAME_OUT = "1b1230"    # dark rim outside the bright line
FRAME_HI = "ffffff"     # the bright line
FRAME_MID = "d8d0f4"    # its lower half, faintly lilac
FRAME_IN = "5a4a8c"     # thin inner line on the black
PROFILE = [None, None, None, FRAME_OUT, FRAME_HI, FRAME_HI, FRAME_MID, FRAME_OUT, FRAME_IN,
           None, None, None, None, None, None, None]

JEWEL_FRAMES = 8


# The edges are stretched along the frame; a long source keeps the stretch factor small, so
# the last pixel column of a long edge is never lost to rounding.
EDGE_LENGTH = 64


def frame_edge():
    """spr_textbox_top: the cross-section as 16 rows, EDGE_LENGTH px along the edge."""
    return [[[c] * EDGE_LENGTH for c in PROFILE]]


def frame_side():
    """spr_textbox_left: the same cross-section across 16 columns, EDGE_LENGTH rows long."""
    return [[list(PROFILE) for _ in range(EDGE_LENGTH)]]


GOLD = ["3a2208", "8a5a12", "c8902a", "f2c85a", "fff0b0"]
GEM = ["0c1a4a", "1c3c9a", "2e6ad8", "5aa8ff", "b8e4ff"]


def frame_corner(frame):
    """spr_textbox_topleft: the lines turning the corner under a faceted jewel in a gold
    setting. The jewel's facets take turns catching the light; a star glints on frames 2-3."""
    n = 16
    g = [[None] * n for _ in range(n)]
    # the two bands meet: along either edge a pixel takes the cross-section at its
    # distance from the nearer outside edge
    for y in range(n):
        for x in range(n):
            g[y][x] = PROFILE[min(x, y)]
    cx = cy = 5
    # gold setting, a diamond of radius 5 with a dark edge
    for y in range(n):
        for x in range(n):
            d = abs(x - cx) + abs(y - cy)
            if d == 6:
                g[y][x] = GOLD[0]
            elif d == 5:
                g[y][x] = GOLD[3] if (x < cx or y < cy) else GOLD[1]
            elif d == 4:
                g[y][x] = GOLD[2] if (x + y) % 2 == 0 else GOLD[3]
    # the gem: four facets around a table, lit in turn
    lit = frame % 4
    facet_of = lambda x, y: (0 if y < cy and x <= cx else 1 if x > cx and y <= cy else 2 if y > cy and x >= cx else 3)
    for y in range(n):
        for x in range(n):
            d = abs(x - cx) + abs(y - cy)
            if d > 3:
                continue
            if d == 0:
                g[y][x] = GEM[4] if frame % 2 == 0 else GEM[3]
            elif d == 3:
                g[y][x] = GEM[0] if facet_of(x, y) == 2 else GEM[1]
            else:
                f = facet_of(x, y)
                base = {0: 3, 1: 2, 2: 1, 3: 2}[f]
                if f == lit:
                    base = min(4, base + 1)
                g[y][x] = GEM[base]
    if frame in (2, 3):
        # a small star on the setting's upper left
        sx, sy = 2, 2
        for dx, dy in ((0, 0), (1, 0), (-1, 0), (0, 1), (0, -1)):
            g[sy + dy][sx + dx] = "ffffff" if (dx, dy) == (0, 0) or frame == 2 else GEM[4]
    return g


# ------------------------------------------------------------ cursor
HEART = [
    ".rr.rr.",
    "rhrrrrr",
    "rrrrrrd",
    ".rrrrd.",
    "..rrd..",
    "...d...",
]


def heart_small():
    cols = {"r": "ff1a1a", "h": "ffb0b0", "d": "b00c0c"}
    return [[[cols[c] if c != "." else None for c in row] + [None] for row in HEART] + [[None] * 8]]


# ------------------------------------------------------------ output
def all_sprites():
    sprites = [
        ("spr_textbox_top", frame_edge(), "dark box frame: the top edge, stretched along it"),
        ("spr_textbox_left", frame_side(), "dark box frame: the left edge, stretched along it"),
        ("spr_textbox_topleft", [frame_corner(f) for f in range(JEWEL_FRAMES)],
         "dark box frame: the corner jewel, %d frames of glinting" % JEWEL_FRAMES),
        ("spr_heartsmall", heart_small(), "the choice boxes' heart cursor"),
    ]
    sprites.extend(portraits.all_portraits())
    return sprites


def preview(path, sprites, scale=3, only=None):
    rows = [fr for name, fr, _ in sprites if only is None or name.startswith(only)]
    per_row = 8
    sk.preview_sheet(path, [frames[i:i + per_row] for frames in rows for i in range(0, len(frames), per_row)], scale, 3,
                     (40, 36, 52, 255))


def main():
    sprites = all_sprites()
    for name, frames, comment in sprites:
        sk.write_sprite(OUT_DIR, name, frames, "dialogue_art.py", comment)
    if len(sys.argv) >= 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2], sprites, only=sys.argv[3] if len(sys.argv) > 3 else None)


if __name__ == "__main__":
    main()
