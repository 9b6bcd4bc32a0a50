#!/usr/bin/env python3
"""Draws the soul's pictures and writes them as sprite texts.

    python3 tools/soul_sprites.py      writes assets/sprites/battle/soul/*.spr

The soul and its outlines come from one heart curve, sampled at pixel centres, so
the mask the soul collides with is exactly the picture the player sees. The box is
a square ring (its collision shape) over a dark inner fill drawn beneath it.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spritekit as sk  # noqa: E402

OUT_DIR = sk.sprites_dir("battle", "soul")


def inside_heart(u, v):
    """The heart curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, y up, about -1.2..1.2 wide."""
    a = u * u + v * v - 1
    return a * a * a - u * u * v * v * v <= 0


def heart_cells(w, h):
    """Pixels of a heart filling a w x h box (True inside), two of four samples per pixel."""
    cells = set()
    for y in range(h):
        for x in range(w):
            hits = 0
            for sy in (0.25, 0.75):
                for sx in (0.25, 0.75):
                    u = ((x + sx) - w / 2) / (w / 2) * 1.16
                    v = 1.26 - (y + sy) / h * 2.3
                    if inside_heart(u, v):
                        hits += 1
            if hits >= 2:
                cells.add((x, y))
    return cells


def ring_of(cells, width=1):
    """The cells of a shape that lie within `width` px of its edge."""
    out = set()
    for (x, y) in cells:
        near = False
        for dy in range(-width, width + 1):
            for dx in range(-width, width + 1):
                if abs(dx) + abs(dy) <= width and (x + dx, y + dy) not in cells:
                    near = True
        if near:
            out.add((x, y))
    return out


def write_sprite(name, comment, w, h, palette, frames, origin=(0, 0), precise=False):
    """`frames` map (x, y) to a key of `palette`, a list of (key, colour) pairs."""
    sk.write_sprite(OUT_DIR, name, sk.keyed_frames(w, h, palette, frames), "soul_sprites.py", comment, origin, precise)


def soul():
    # 16 x 16, its centre at (8, 8); frame 1 is the blink: the same shape, dimmed.
    cells = heart_cells(16, 16)
    edge = ring_of(cells)
    lit = {(4, 4), (5, 4), (4, 5), (3, 5), (3, 6)}
    f0, f1 = {}, {}
    for c in cells:
        f0[c] = "d" if c in edge else "r"
        f1[c] = "m"
    for c in lit:
        if c in cells:
            f0[c] = "w"
    write_sprite("spr_soul", "the soul, and its blink", 16, 16,
                 [("r", "ff1a1a"), ("d", "c00010"), ("w", "ffd8d8"), ("m", "7a0a10 200")],
                 [f0, f1], precise=True)


def outlines():
    # Centred 19 x 17 outlines; the wide one is drawn with a double line.
    for name, width, note in (("spr_heartoutline", 1, "the soul's outline"),
                              ("spr_heartoutline2", 2, "the soul's wide outline")):
        cells = heart_cells(19, 17)
        ring = ring_of(cells, width)
        write_sprite(name, note, 19, 17, [("w", "ffffff")], [{c: "w" for c in ring}], origin=(9, 8))


def graze():
    # 40 x 40: the graze area is frame 0's shape, a halo round the soul. It stands at the soul
    # + (10, 10); origin (22, 22) puts its centre on the soul's centre (+8, +8).
    w = 40
    halo = heart_cells(w, w)
    rim = ring_of(halo, 2)
    inner = ring_of(halo, 5) - rim
    f0 = {}
    for c in halo:
        f0[c] = "a" if c in rim else ("b" if c in inner else "c")
    f1 = {c: "a" for c in rim}
    f2 = {c: "b" for c in rim | inner}
    f3 = {c: "w" for c in ring_of(halo, 1)}
    write_sprite("spr_grazebox", "the graze area and its glow", w, w,
                 [("a", "ffffff 230"), ("b", "ffffff 120"), ("c", "ffffff 45"), ("w", "ffffff")],
                 [f0, f1, f2, f3], origin=(22, 22), precise=True)


def box():
    # 76 x 76 about its centre, drawn at twice the size: frame 0 the 2 px border (white, so the
    # box's blend gives its colour), frame 1 the dark inside drawn first, under it.
    n = 76
    f0, f1 = {}, {}
    for y in range(n):
        for x in range(n):
            d = min(x, y, n - 1 - x, n - 1 - y)
            if d < 2:
                f0[(x, y)] = "w" if d == 0 else "l"
            else:
                f1[(x, y)] = "k"
    write_sprite("spr_growtangle", "the bullet box", n, n,
                 [("w", "ffffff"), ("l", "d8d8d8"), ("k", "000000")], [f0, f1],
                 origin=(38, 38), precise=True)


def balloon():
    # 160 x 88: a white balloon with rounded corners and a tail that points right, at the boss.
    w, h = 160, 88
    bw = 146  # body width; the tail fills the rest
    r = 8
    body = set()
    for y in range(h):
        for x in range(bw):
            cx = min(max(x, r), bw - 1 - r)
            cy = min(max(y, r), h - 1 - r)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                body.add((x, y))
    tail_y = 30
    for x in range(bw - 2, w):
        t = (x - (bw - 2)) / (w - (bw - 2))
        half = 9 * (1 - t)
        for y in range(h):
            if abs(y - tail_y - 6 * t) <= half:
                body.add((x, y))
    edge = ring_of(body, 1)
    f = {c: ("k" if c in edge else "w") for c in body}
    write_sprite("spr_battleblcon_long", "the boss's speech balloon", w, h,
                 [("w", "ffffff"), ("k", "000000")], [f])


def white_edge():
    w, h = 64, 48
    f = {}
    for y in range(h):
        for x in range(w):
            if x == 0 or y == 0 or x == w - 1 or y == h - 1:
                f[(x, y)] = "w"
    write_sprite("spr_whiteedge", "a white rim round the view, drawn stretched", w, h, [("w", "ffffff")], [f])


if __name__ == "__main__":
    soul()
    outlines()
    graze()
    box()
    balloon()
    white_edge()
