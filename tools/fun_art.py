#!/usr/bin/env python3
"""Draws the fun-mode powers' and the battle modes' pixel art and writes it as sprite texts.

    tools/fun_art.py                 writes assets/sprites/fun/*.spr
    tools/fun_art.py --preview F.png also writes a contact sheet at 4x

The gun and the hammer are the heroes' own battle figures (read from their sprite texts)
with the weapon painted over them, on the same canvas, so the stand-in lines up with the
hero it hides. Particles are drawn light so that the grey tints the game gives them shade
them; the thrown hero is his hurt pose with its origin moved to its centre so it tumbles
about itself.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spritekit as sk  # noqa: E402

# The heroes' own figures are read from the committed texts the stand-ins are drawn over.
BATTLE = os.path.join(sk.ROOT, "assets", "sprites", "battle")


def read_spr(path):
    """(frames, width, height, origin) of a sprite text; a frame is rows of RRGGBB or None."""
    pal, frames, w, h, origin = {}, [], 0, 0, (0, 0)
    mode = None
    for line in open(path):
        line = line.rstrip("\n")
        if line.startswith("#"):
            continue
        if line.startswith("size "):
            w, h = map(int, line.split()[1:3])
        elif line.startswith("origin "):
            origin = tuple(map(int, line.split()[1:3]))
        elif line == "palette":
            mode = "pal"
        elif line == "frame":
            mode = "frame"
            frames.append([])
        elif mode == "pal" and line and not line.startswith(("sprite", "precise")):
            k, v = line.split()[:2]
            pal[k] = v
        elif mode == "frame":
            row = [pal.get(ch) if ch not in ". " else None for ch in line.ljust(w, ".")[:w]]
            frames[-1].append(row)
    for f in frames:
        while len(f) < h:
            f.append([None] * w)
    return frames, w, h, origin


def blank(w, h):
    return [[None] * w for _ in range(h)]


def copy(g):
    return [list(r) for r in g]


def put(g, x, y, col):
    if 0 <= y < len(g) and 0 <= x < len(g[0]):
        g[y][x] = col


def disc(g, cx, cy, r, col):
    for y in range(int(cy - r) - 1, int(cy + r) + 2):
        for x in range(int(cx - r) - 1, int(cx + r) + 2):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                put(g, x, y, col)


def box(g, x0, y0, x1, y1, col):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(g, x, y, col)


def thick_line(g, x0, y0, x1, y1, wdt, col):
    n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
    for i in range(n + 1):
        t = i / n
        disc(g, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, wdt / 2, col)


def outline(g, col):
    """A one-pixel dark edge around every drawn pixel."""
    h, w = len(g), len(g[0])
    out = copy(g)
    for y in range(h):
        for x in range(w):
            if g[y][x] is None and any(0 <= y + dy < h and 0 <= x + dx < w and g[y + dy][x + dx] is not None
                                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = col
    return out


def padded(g, left, top, right, bottom):
    """The frame on a bigger canvas, moved by (left, top)."""
    w = len(g[0]) + left + right
    out = [[None] * w for _ in range(top)]
    out += [[None] * left + list(r) + [None] * right for r in g]
    out += [[None] * w for _ in range(bottom)]
    return out


def layer(base, top):
    g = copy(base)
    for y, row in enumerate(top):
        for x, c in enumerate(row):
            if c is not None:
                g[y][x] = c
    return g


# ------------------------------------------------------------------- gun
GUN = ["1a1a22", "3a3a4c", "6a6a84", "a8a8c0"]
FLASH = ["fff8c0", "ffd84a", "ff8a1a", "c83a10"]


def gun_frames():
    """Oberin levels a long pistol: aim (0-1), the flash (2-3), the recoil (4), smoke (5)."""
    frames, bw, bh, _ = read_spr(os.path.join(BATTLE, "hero_oberinb_idle.spr"))
    base = padded(frames[0], 0, 0, 30, 0)
    w, h = len(base[0]), len(base)
    out = []
    for f in range(6):
        top = blank(w, h)
        kick = {4: -3, 5: -1}.get(f, 0)
        gx, gy = bw - 4 + kick, int(bh * 0.52) - (2 if f == 4 else 0)
        # barrel, slide, grip
        box(top, gx, gy, gx + 15, gy + 3, GUN[2])
        box(top, gx, gy, gx + 15, gy, GUN[3])
        box(top, gx + 2, gy + 4, gx + 5, gy + 9, GUN[1])
        box(top, gx + 13, gy - 1, gx + 14, gy - 1, GUN[3])
        box(top, gx - 2, gy + 2, gx + 1, gy + 6, "f6e27a")  # the hand
        top = outline(top, GUN[0])
        if f in (2, 3):
            r = 5 if f == 2 else 3.5
            cx = gx + 17 + r
            disc(top, cx, gy + 1.5, r, FLASH[2])
            disc(top, cx, gy + 1.5, r * 0.7, FLASH[1])
            disc(top, cx - 1, gy + 1.5, r * 0.4, FLASH[0])
            for k in range(6):
                a = math.radians(k * 60 + 30 * f)
                put(top, int(cx + math.cos(a) * (r + 2)), int(gy + 1.5 + math.sin(a) * (r + 2)), FLASH[1])
        if f == 5:
            for k, (dx, dy) in enumerate(((17, -2), (18, -4), (17, -6), (18, -8))):
                put(top, gx + dx, gy + dy, "c8c8d8" if k % 2 else "9898a8")
        out.append(layer(base, top))
    return out, w, h, (0, 0)


# ------------------------------------------------------------------- hammer
HAMMER = ["2a1a10", "6a4428", "9a6a3c", "c89a5c"]
HEAD = ["202028", "4a4a5c", "7a7a94", "c0c0d8"]


def hammer_frames():
    """Wenda heaves a great mallet: raised behind (0-1), the smash with its burst (2), resting
    on the ground (3-5)."""
    frames, bw, bh, _ = read_spr(os.path.join(BATTLE, "hero_wendab_idle.spr"))
    pad_top, pad_right = 14, 26
    base = padded(frames[0], 0, pad_top, pad_right, 0)
    w, h = len(base[0]), len(base)
    hx, hy = bw - 6, pad_top + int(bh * 0.5)  # her hands
    angles = [125, 95, 5, -8, -10, -10]
    out = []
    for f, ang in enumerate(angles):
        top = blank(w, h)
        a = math.radians(ang)
        ex, ey = hx + math.cos(a) * 20, hy - math.sin(a) * 20
        thick_line(top, hx, hy, ex, ey, 2.2, HAMMER[2])
        # the head: a block across the handle's end
        px, py = -math.sin(a), -math.cos(a)
        for s in range(-6, 7):
            for d in range(-4, 5):
                x = ex + math.cos(a) * d * 0.9 + px * s
                y = ey - math.sin(a) * d * 0.9 + py * s
                put(top, int(round(x)), int(round(y)), HEAD[3] if d < -2 else HEAD[2] if s < 3 else HEAD[1])
        disc(top, hx, hy, 2.2, "f6d0b0")
        top = outline(top, HEAD[0])
        if f == 2:
            for k in range(7):
                r = 4 + k % 3
                put(top, int(ex + (k - 3) * 3), int(min(h - 1, ey + 7 + r)), "fff6b0")
                put(top, int(ex + (k - 3) * 3), int(min(h - 1, ey + 6 + r)), "ffd84a")
        out.append(layer(base, top))
    return out, w, h, (0, pad_top)


# ------------------------------------------------------------------- dog
DOG = ["2a1c14", "8a5a34", "c8914e", "f0c88a"]


def dog_frames():
    """A small brown dog at full gallop, 4 frames, facing right."""
    w, h = 40, 26
    out = []
    for f in range(4):
        g = blank(w, h)
        bob = [0, -1, 0, 1][f]
        # body and head
        for y in range(9, 17):
            for x in range(8, 30):
                if ((x - 19) / 11.5) ** 2 + ((y - 13) / 4.5) ** 2 <= 1:
                    put(g, x, y + bob, DOG[2] if y > 11 else DOG[3])
        disc(g, 31, 9 + bob, 5.2, DOG[2])
        disc(g, 30, 8 + bob, 3, DOG[3])
        box(g, 34, 9 + bob, 38, 12 + bob, DOG[2])  # snout
        put(g, 38, 9 + bob, DOG[0])                 # nose
        put(g, 32, 7 + bob, "101018")               # eye
        box(g, 27, 3 + bob, 29, 7 + bob, DOG[1])    # ear
        box(g, 34, 12 + bob, 36, 14 + bob, "e85a6a")  # tongue
        # tail
        thick_line(g, 8, 11 + bob, 2, 6 + bob - (f % 2) * 2, 2, DOG[1])
        # legs: a gallop cycle
        spread = [7, 3, -2, 3][f]
        for lx, sign in ((12, -1), (16, 1), (24, -1), (28, 1)):
            fx = lx + sign * spread * 0.6
            thick_line(g, lx, 15 + bob, fx, 22, 2, DOG[1])
            put(g, int(fx), 23, DOG[0])
        # collar
        box(g, 27, 12 + bob, 28, 15 + bob, "d83a3a")
        out.append(outline(g, DOG[0]))
    return out, w, h


# ------------------------------------------------------------------- TNT
def tnt_frames():
    """The block: red sticks banded in white with a lit fuse that flickers, 4 frames."""
    w, h = 28, 34
    out = []
    for f in range(4):
        g = blank(w, h)
        for i in range(3):
            x0 = 3 + i * 7
            box(g, x0, 10, x0 + 6, 31, "c8302a")
            box(g, x0 + 1, 10, x0 + 1, 31, "f0605a")
            box(g, x0 + 6, 10, x0 + 6, 31, "8a1a18")
        box(g, 2, 17, 25, 23, "f2eee0")
        # T N T in the band
        for x, y in ((5, 18), (6, 18), (7, 18), (6, 19), (6, 20), (6, 21),
                     (11, 18), (11, 19), (11, 20), (11, 21), (12, 19), (13, 20), (14, 18), (14, 19), (14, 20), (14, 21),
                     (19, 18), (20, 18), (21, 18), (20, 19), (20, 20), (20, 21)):
            put(g, x, y, "3a1010")
        # the fuse
        fx = [14, 15, 16, 17, 17, 18]
        for k, x in enumerate(fx):
            put(g, x, 9 - k, "6a5a4a")
        sx, sy = 18, 3
        col = ["fff8c0", "ffd84a", "ff8a1a", "ffd84a"][f]
        disc(g, sx, sy, 1.6 + (f % 2) * 0.8, col)
        for k in range(3):
            a = math.radians(f * 50 + k * 120)
            put(g, int(sx + math.cos(a) * 3.5), int(sy + math.sin(a) * 3.5), "ffd84a")
        out.append(outline(g, "2a0c0a"))
    return out, w, h


def spark_frames():
    w, h = 5, 5
    out = []
    for f in range(4):
        g = blank(w, h)
        r = [2.4, 1.8, 1.2, 0.7][f]
        disc(g, 2.5, 2.5, r, "ffffff")
        out.append(g)
    return out, w, h


def blast_frames():
    """A blast puff that swells, burns out and breaks into wisps, 6 frames, light-toned."""
    w, h = 16, 16
    out = []
    for f in range(6):
        g = blank(w, h)
        r = [3, 5, 6.5, 7.5, 7.5, 7][f]
        disc(g, 8, 8, r, "ffd8a0" if f < 3 else "e8e0d8")
        if f < 4:
            disc(g, 8, 8, r * 0.65, "fff2c8")
            disc(g, 7, 7, r * 0.3, "ffffff")
        if f >= 4:
            disc(g, 8, 8, r - 2.5 - (f - 4) * 2, None if f == 5 else "f8f4ee")
            for k in range(8 - f):
                a = math.radians(k * 53 + f * 17)
                put(g, int(8 + math.cos(a) * (r - 1)), int(8 + math.sin(a) * (r - 1)), None)
        out.append(g)
    return out, w, h


def smoke_frames():
    """A puff of smoke that thins out and vanishes, 8 frames, white (tinted grey by the game)."""
    w, h = 12, 12
    out = []
    for f in range(8):
        g = blank(w, h)
        r = 5.5 - f * 0.55
        disc(g, 6, 6, r, "d8d8d8")
        disc(g, 5, 5, r * 0.6, "ffffff")
        for k in range(f):
            a = math.radians(k * 47 + 11)
            disc(g, 6 + math.cos(a) * r * 0.7, 6 + math.sin(a) * r * 0.7, 1.2, None)
        out.append(g)
    return out, w, h


def sparkle_frames():
    w, h = 7, 7
    out = []
    for f in range(2):
        g = blank(w, h)
        arm = 3 if f == 0 else 2
        for k in range(-arm, arm + 1):
            put(g, 3 + k, 3, "fff6b0")
            put(g, 3, 3 + k, "fff6b0")
        put(g, 3, 3, "ffffff")
        if f == 1:
            for d in ((-1, -1), (1, 1), (1, -1), (-1, 1)):
                put(g, 3 + d[0], 3 + d[1], "ffe070")
        out.append(g)
    return out, w, h


# ------------------------------------------------------------------- yellow soul
def yellow_shot():
    w, h = 4, 12
    g = blank(w, h)
    box(g, 0, 2, 3, 11, "ffd81a")
    box(g, 1, 0, 2, 11, "fff6a0")
    box(g, 1, 9, 2, 11, "e8a010")
    return [g], w, h


def yellow_burst():
    """A thin ring that the game widens and fades as the soul turns yellow."""
    w, h = 16, 16
    g = blank(w, h)
    for y in range(h):
        for x in range(w):
            d = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
            if 6 <= d <= 7.6:
                g[y][x] = "ffe84a"
            elif 5.2 <= d < 6:
                g[y][x] = "fff8b0"
    return [g], w, h


def yellow_soul():
    """The soul's own picture recoloured from red to yellow, frame for frame."""
    frames, w, h, origin = read_spr(os.path.join(BATTLE, "soul", "spr_soul.spr"))
    out = []
    for fr in frames:
        g = blank(w, h)
        for y, row in enumerate(fr):
            for x, c in enumerate(row):
                if c is None:
                    continue
                r, gg, b = int(c[0:2], 16), int(c[2:4], 16), int(c[4:6], 16)
                lum = max(r, gg, b)
                # red becomes yellow; light stays light
                g[y][x] = "%02x%02x%02x" % (lum, min(255, int(lum * 0.86 + gg * 0.14)), min(255, b))
        out.append(g)
    return out, w, h, origin


def thrown():
    frames, w, h, _ = read_spr(os.path.join(BATTLE, "hero_oberinb_hurt.spr"))
    return frames, w, h


# ------------------------------------------------------------------- clock box
def time_box():
    """The speed-run clock's box: a dark panel with a light rim and two ruled lines."""
    w, h = 124, 62
    g = blank(w, h)
    for y in range(h):
        for x in range(w):
            corner = min(x, w - 1 - x) + min(y, h - 1 - y)
            if corner < 3:
                continue
            edge = x in (0, w - 1) or y in (0, h - 1) or corner < 5
            g[y][x] = "e8e8f0" if edge else ("10101c" if y < 40 else "181828")
    box(g, 4, 40, w - 5, 40, "5a5a7a")
    return [g], w, h


def sprites():
    out = []  # (name, frames, origin, comment)
    f, w, h, o = gun_frames()
    out.append(("spr_oberin_gun", f, o, "Oberin fires a pistol once, 6 frames"))
    f, w, h, o = hammer_frames()
    out.append(("spr_wenda_hammer", f, o, "Wenda smashes a mallet down, 6 frames"))
    f, w, h = dog_frames()
    out.append(("spr_power_dog", f, (w // 2, h // 2), "A dog at full gallop, 4 frames"))
    f, w, h = thrown()
    out.append(("spr_oberin_thrown", f, (w // 2, h // 2), "Oberin flying, turned about his centre"))
    f, w, h = tnt_frames()
    out.append(("spr_tnt_block", f, (w // 2, h // 2 + 3), "A block of TNT with a lit fuse, 4 frames"))
    f, w, h = spark_frames()
    out.append(("spr_tnt_spark", f, (2, 2), "A fuse spark dying out"))
    f, w, h = blast_frames()
    out.append(("spr_tnt_blast", f, (8, 8), "A blast puff"))
    f, w, h = smoke_frames()
    out.append(("spr_tnt_smoke", f, (6, 6), "A puff of smoke"))
    f, w, h = sparkle_frames()
    out.append(("spr_power_sparkle", f, (3, 3), "The dog's sparkle trail"))
    f, w, h = yellow_shot()
    out.append(("spr_yellow_shot", f, (2, 6), "The yellow soul's shot"))
    f, w, h = yellow_burst()
    out.append(("spr_yellow_burst", f, (8, 8), "The ring as the soul turns yellow"))
    f, w, h, o = yellow_soul()
    out.append(("spr_dodgeheart_yellow", f, o, "The yellow soul"))
    f, w, h = time_box()
    out.append(("spr_time_box", f, (0, 0), "The speed-run clock's box"))
    return out


def main():
    all_ = sprites()
    for name, frames, origin, comment in all_:
        sk.write_sprite(sk.sprites_dir("fun"), name, frames, "fun_art.py", comment, origin)
    if len(sys.argv) > 2 and sys.argv[1] == "--preview":
        sk.preview_sheet(sys.argv[2], [fr for _, fr, _, _ in all_])


if __name__ == "__main__":
    main()
