#!/usr/bin/env python3
"""Draws the boss's bullets, bombs and carousel horses and writes them as sprite texts.

    python3 tools/attack_art.py      writes assets/sprites/attacks/*.spr

Every suit keeps one shape and one colour wherever it flies, so a player reads the box at a
glance: pale blue spades, gold diamonds, pink hearts with a white rim (never the soul's
red), green clubs. The dark club and its violet balls are the one purple thing in the fight.
Shapes are sampled at 4 x 4 points per pixel; a pixel is solid when half of them fall inside,
and the dark rim is the solid pixels next to empty ones, so the collision masks are exactly
what the player sees. Bullets that fly along their direction point right (angle 0).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spritekit as sk  # noqa: E402

OUT_DIR = sk.sprites_dir("attacks")

# ---- shapes in unit coordinates: u right, v up, the shape filling about -1..1 ----------------


def heart(u, v):
    u *= 1.16
    v = v * 1.2 + 0.15
    a = u * u + v * v - 1
    return a * a * a - u * u * v * v * v <= 0


def spade(u, v):
    # An upside-down heart for the blade, a flared stem below it.
    if heart(u * 1.05, -(v - 0.22) * 1.25):
        return True
    if -1.0 <= v <= -0.35:
        half = 0.1 + (-0.35 - v) * 0.55
        return abs(u) <= half
    return False


def diamond(u, v):
    return abs(u) + abs(v) <= 1.0


def club(u, v):
    r = 0.36
    for cx, cy in ((0.0, 0.5), (-0.5, -0.08), (0.5, -0.08)):
        if (u - cx) ** 2 + (v - cy) ** 2 <= r * r:
            return True
    if abs(u) <= 0.2 and -0.2 <= v <= 0.45:
        return True
    if -1.0 <= v <= -0.2:
        half = 0.08 + (-0.2 - v) * 0.45
        return abs(u) <= half
    return False


def ball(u, v):
    return u * u + v * v <= 1.0


SHAPES = {"spade": spade, "diamond": diamond, "heart": heart, "club": club, "ball": ball}


def cells_of(shape, w, h, sx=1.0, sy=1.0, turn=False, ox=0.0, oy=0.0):
    """Solid pixels of a shape fitted to w x h. `turn` lays an upright shape on its side,
    its top pointing right. sx, sy shrink it inside the box; ox, oy move it (in pixels)."""
    out = set()
    for y in range(h):
        for x in range(w):
            hits = 0
            for jy in range(4):
                for jx in range(4):
                    px = (x + (jx + 0.5) / 4 - ox - w / 2) / (w / 2)
                    py = -((y + (jy + 0.5) / 4 - oy - h / 2) / (h / 2))
                    if turn:
                        px, py = -py, px
                    if shape(px / sx, py / sy):
                        hits += 1
            if hits >= 8:
                out.add((x, y))
    return out


def edge_of(cells):
    out = set()
    for (x, y) in cells:
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if (x + dx, y + dy) not in cells:
                out.add((x, y))
                break
    return out


def shade(cells, fill, rim, light, dark=None, light_dir=(-1, -1)):
    """A body with a dark rim, a lit corner towards light_dir and an optional shadow."""
    f = {}
    rim_cells = edge_of(cells)
    xs = [c[0] for c in cells]
    ys = [c[1] for c in cells]
    cx = (min(xs) + max(xs)) / 2
    cy = (min(ys) + max(ys)) / 2
    span = max(max(xs) - min(xs), max(ys) - min(ys), 1)
    for c in cells:
        if c in rim_cells:
            f[c] = rim
            continue
        d = ((c[0] - cx) * light_dir[0] + (c[1] - cy) * light_dir[1]) / span
        if d > 0.28:
            f[c] = light
        elif dark and d < -0.3:
            f[c] = dark
        else:
            f[c] = fill
    return f


def write_sprite(name, comment, w, h, palette, frames, origin=None, precise=False):
    if origin is None:
        origin = (w // 2, h // 2)
    sk.write_sprite(OUT_DIR, name, sk.keyed_frames(w, h, palette, frames), "attack_art.py", comment, origin, precise)


# ---- the suit bullets ------------------------------------------------------------------------

SUIT_PALETTE = {
    # fill, rim, light, shadow
    "spade": ("cfe0ff", "2c3c8c", "ffffff", "8ea8e8"),
    "diamond": ("ffb428", "8c3c00", "fff0a0", "e07800"),
    "heart": ("ff4c8c", "ffffff", "ffc0d8", "c81e5a"),
    "club": ("46d264", "0c4a1c", "b4ffbe", "1e9a3c"),
}


def suit_bullet(name, comment, suit, w, h, turn):
    fill, rim, light, dark = SUIT_PALETTE[suit]
    cells = cells_of(SHAPES[suit], w, h, turn=turn)
    frame = shade(cells, "f", "r", "l", "d", light_dir=(-1, -1) if not turn else (1, -1))
    write_sprite(name, comment, w, h, [("f", fill), ("r", rim), ("l", light), ("d", dark)], [frame],
                 precise=True)


def bullets():
    suit_bullet("spr_spadebullet", "a spade, its tip pointing along its flight", "spade", 24, 20, True)
    suit_bullet("spr_diamondbullet", "a diamond, long along its flight", "diamond", 26, 14, False)
    suit_bullet("spr_heartbullet", "a heart, upright; pink with a white rim, never the soul's red",
                "heart", 18, 16, False)
    suit_bullet("spr_clubsbullet", "a club, its top pointing along its flight", "club", 22, 20, True)
    suit_bullet("spr_diamondbullet_vert", "a diamond standing on its point, for the vertical flights",
                "diamond", 14, 26, False)


def dark_club():
    # The dark club: a deep purple club with a glowing violet rim and a slit of an eye,
    # large enough to read against the black arena.
    w, h = 40, 36
    cells = cells_of(club, w, h, turn=True)
    rim = edge_of(cells)
    glow = edge_of(cells - rim)
    f = {}
    for c in cells:
        f[c] = "r" if c in rim else ("g" if c in glow else "b")
    for x in range(23, 29):
        for y in (17, 18):
            if (x, y) in cells:
                f[(x, y)] = "e"
    write_sprite("spr_clubsbullet_dark", "the dark club that slides in and fires three-way volleys",
                 w, h, [("b", "2e0e4e"), ("g", "6a2ca8"), ("r", "e0b4ff"), ("e", "ff5ad2")], [f])


def club_balls():
    # The dark club's three volley balls: same size, three shades of its violet.
    tones = {
        "a": ("9c5cff", "3a1470", "e4d0ff"),
        "b": ("d24ce6", "5a0c64", "ffd0fa"),
        "c": ("6a78ff", "1c2470", "d0d8ff"),
    }
    for key, (fill, rim, light) in tones.items():
        cells = cells_of(ball, 12, 12)
        frame = shade(cells, "f", "r", "l")
        write_sprite("spr_clubsball_" + key, "a ball of the dark club's volley", 12, 12,
                     [("f", fill), ("r", rim), ("l", light)], [frame], precise=True)


# ---- the suit bombs --------------------------------------------------------------------------

def bombs():
    w, h = 18, 20
    body = set()
    for y in range(h):
        for x in range(w):
            if (x + 0.5 - 9) ** 2 + (y + 0.5 - 12) ** 2 <= 7.6 ** 2:
                body.add((x, y))
    cap = {(x, y) for x in range(7, 11) for y in range(2, 5)}
    fuse = [(10, 1), (11, 0), (12, 0)]
    rim = edge_of(body | cap)
    emblem_cells = {}
    for suit in SUIT_PALETTE:
        emblem_cells[suit] = {(x + 3, y + 6) for (x, y) in cells_of(SHAPES[suit], 12, 12)}
    for suit, (fill, _rim, light, _dark) in SUIT_PALETTE.items():
        frames = []
        for lit in (False, True):
            f = {}
            for c in body | cap:
                if c in rim:
                    f[c] = "k"
                elif c in cap:
                    f[c] = "m"
                elif (c[0] - 6) ** 2 + (c[1] - 8) ** 2 <= 3:
                    f[c] = "h"
                else:
                    f[c] = "w" if lit else "b"
            for c in emblem_cells[suit]:
                if c in body and c not in rim:
                    f[c] = "s" if not lit else "l"
            for c in fuse:
                f[c] = "u"
            f[(13, 0)] = "y" if lit else "o"
            f[(12, 1)] = "o" if lit else "."
            frames.append(f)
        write_sprite("spr_bomb_" + suit,
                     "a %s bomb: black with its suit on the front; frame 1 the warning flash" % suit,
                     w, h, [("k", "000000"), ("b", "2a2a38"), ("w", "d04040"), ("h", "8a8aa0"),
                            ("m", "6c6c7c"), ("s", fill), ("l", light), ("u", "b48a50"),
                            ("o", "ff8a1e"), ("y", "fff27a")], frames, origin=(9, 12))


# ---- the carousel horse ----------------------------------------------------------------------

def capsule(cells, x0, y0, x1, y1, r):
    n = int(max(abs(x1 - x0), abs(y1 - y0)) * 4) + 1
    for i in range(n + 1):
        t = i / n
        px, py = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
        for y in range(int(py - r) - 1, int(py + r) + 2):
            for x in range(int(px - r) - 1, int(px + r) + 2):
                if (x + 0.5 - px) ** 2 + (y + 0.5 - py) ** 2 <= r * r:
                    cells.add((x, y))


def ellipse(cells, cx, cy, rx, ry):
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1:
                cells.add((x, y))


def horses():
    # A prancing carousel horse facing right on its brass pole, 32 x 34; the three looks share
    # the shape: a white horse with a red saddle, a black one with a gold saddle, and the rare
    # gilded one.
    w, h = 32, 34
    body, mane, saddle, hooves, pole = set(), set(), set(), set(), set()
    ellipse(body, 15, 19, 8.5, 4.6)                 # barrel
    capsule(body, 20, 17, 24, 9, 2.6)               # neck
    capsule(body, 23.5, 8.5, 28.5, 10.5, 2.2)       # head
    capsule(body, 24, 7, 24.5, 4.5, 0.9)            # ear
    capsule(body, 20, 21, 25, 24, 1.4)              # front leg, raised
    capsule(body, 25, 24, 24, 27, 1.2)
    capsule(body, 18, 22, 19, 29, 1.4)              # front leg, down
    capsule(body, 10, 22, 8, 29, 1.5)               # hind legs
    capsule(body, 12, 22, 13, 29, 1.4)
    capsule(mane, 21, 7, 18, 16, 1.5)               # mane
    capsule(mane, 8, 17, 3, 24, 1.6)                # tail
    capsule(mane, 3, 24, 4, 27, 1.2)
    for (x, y) in ((8, 29), (9, 29), (13, 29), (14, 29), (18, 29), (19, 29), (24, 27), (25, 27)):
        hooves.add((x, y))
        hooves.add((x, y + 1))
    for y in range(14, 19):
        for x in range(12, 18):
            saddle.add((x, y))
    for y in range(0, h):
        pole.add((15, y))
        pole.add((16, y))
    solid = body | mane | hooves | pole
    rim = edge_of(body | mane | hooves)
    looks = [
        # body, body shade, mane, saddle, hoof
        ("f4f0ea", "c8c0b4", "e0b04a", "d8283c", "6a4a2a"),
        ("3a3044", "241c2c", "b4b4c8", "f2c234", "c8c8d8"),
        ("ffd84a", "d8a020", "ff6ab4", "6ad2ff", "fff6c0"),
    ]
    palette = [("k", "140c18"), ("p", "e8c25a"), ("q", "a07a22")]
    # Each look gets its own five palette letters.
    letters = ["ABCDE", "FGHIJ", "LMNOQ"]
    for i, look in enumerate(looks):
        for ch, col in zip(letters[i], look):
            palette.append((ch, col))
    out = []
    for i in range(3):
        B, S, M, D, H = letters[i]
        f = {}
        for c in pole:
            f[c] = "p" if c[0] == 15 else "q"
        for c in solid - pole:
            if c in rim:
                f[c] = "k"
            elif c in hooves:
                f[c] = H
            elif c in mane:
                f[c] = M
            elif c in saddle:
                f[c] = D
            elif c[1] >= 21 and c in body:
                f[c] = S
            else:
                f[c] = B
        for c in pole:
            if c in saddle:
                f[c] = "p" if c[0] == 15 else "q"
        f[(26, 9)] = "k"  # eye
        out.append(f)
    write_sprite("spr_carouselhorse", "a carousel horse on its pole; frames: white, black, gilded",
                 w, h, palette, out, precise=True)


def main():
    bullets()
    dark_club()
    club_balls()
    bombs()
    horses()


if __name__ == "__main__":
    main()
