#!/usr/bin/env python3
"""Draws the pictures of the boss fight's cut-scenes and acts and writes them as sprite texts.

    python3 tools/boss_scene_art.py                 writes assets/sprites/boss_scene/*.spr
    python3 tools/boss_scene_art.py --preview DIR   also writes one PNG per sprite at 4x into DIR

The heroes' cut-scene poses (startled, unhappy, kneeling, fallen) are made from their field
pictures, so they keep the same figure: the face is redrawn, the body lowered or laid down.
Tarn's spin is his battle stance turned about its middle. The effects (the burst, the hypnosis
ring) and the useless bird are drawn here from shapes.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from spritekit import sprites_dir, write_png, write_sprite  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, "assets", "sprites")  # the committed pictures the poses start from


# ------------------------------------------------------------------ sprite texts
def read_spr(path):
    """(width, height, origin, frames) with frames as rows of RRGGBB strings or None."""
    palette, frames, w, h, origin = {}, [], 0, 0, (0, 0)
    mode = None
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            if line.startswith("size "):
                w, h = (int(v) for v in line.split()[1:3])
            elif line.startswith("origin "):
                origin = tuple(int(v) for v in line.split()[1:3])
            elif line == "palette":
                mode = "palette"
            elif line == "frame":
                mode = "frame"
                frames.append([])
            elif mode == "palette" and len(line.split()) == 2 and len(line.split()[0]) == 1:
                ch, col = line.split()
                palette[ch] = col
            elif mode == "frame":
                frames[-1].append([palette.get(ch) if ch != "." else None for ch in line])
    return w, h, origin, frames


def blank(w, h):
    return [[None] * w for _ in range(h)]


def copy(g):
    return [row[:] for row in g]


def put(g, x, y, col):
    if 0 <= y < len(g) and 0 <= x < len(g[0]):
        g[y][x] = col


def outline(g, col):
    out = copy(g)
    h, w = len(g), len(g[0])
    for y in range(h):
        for x in range(w):
            if g[y][x] is None and any(0 <= x + dx < w and 0 <= y + dy < h and g[y + dy][x + dx] is not None
                                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = col
    return out


# ------------------------------------------------------------------ hero poses
EYE, WHITE, MOUTH, DARK = "1a1020", "ffffff", "5a1a24", "2a1418"
SWEAT = "bfeaff"


def field(name, frame=0):
    return read_spr(os.path.join(SPRITES, "field", name + ".spr"))[3][frame]


def startled(g, eye, mouth, sweat):
    """Wide eyes (white with a dark pupil), an open mouth and a drop of sweat."""
    g = copy(g)
    ex, ey = eye
    for dx, dy in ((0, -1), (1, -1), (1, 0), (0, 1), (1, 1)):
        put(g, ex + dx, ey + dy, WHITE)
    put(g, ex, ey, EYE)
    mx, my = mouth
    for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        put(g, mx + dx, my + dy, MOUTH)
    sx, sy = sweat
    put(g, sx, sy, SWEAT)
    put(g, sx, sy + 1, SWEAT)
    return g


def frowning(g, eye, mouth):
    """A lowered brow over the eye and a mouth turned down."""
    g = copy(g)
    ex, ey = eye
    put(g, ex - 1, ey - 2, DARK)
    put(g, ex, ey - 1, DARK)
    mx, my = mouth
    put(g, mx, my, MOUTH)
    put(g, mx - 1, my + 1, MOUTH)
    return g


def kneeling(g, drop):
    """The figure lowered by `drop` rows, bent forward: the thighs fold away under the coat and
    the lower legs lie back along the ground."""
    h, w = len(g), len(g[0])
    rows_used = [y for y in range(h) if any(c is not None for c in g[y])]
    bottom = rows_used[-1]
    hip = bottom - 11
    out = blank(w, h)
    # the upper body, lowered and leaning forward by one pixel every eight rows from the hip up
    for y in range(hip):
        lean = (hip - y) // 8
        out[y + drop] = [g[y][x - lean] if 0 <= x - lean < w else None for x in range(w)]
    # the shins and feet: the last rows of the legs, pushed back behind the knee
    shin = bottom + 1 - (hip + drop)
    for i in range(shin):
        src = g[bottom - shin + 1 + i]
        out[hip + drop + i] = [src[x + 3] if 0 <= x + 3 < w else None for x in range(w)]
    return out


def fallen(g):
    """Laid on its back, head to the left, on a square canvas with the figure at the bottom."""
    h, w = len(g), len(g[0])
    size = max(w, h)
    out = blank(size, size)
    for y in range(h):
        for x in range(w):
            if g[y][x] is not None:
                # turned a quarter counterclockwise: the head goes left
                out[size - w + (w - 1 - x)][y] = g[y][x]
    return out


def hero_poses():
    sprites = []
    wenda, oberin, tarn = field("spr_wendar_dark"), field("spr_oberinr"), field("spr_tarnr_dark")
    sprites.append(("spr_wendar_dark_unhappy", [frowning(wenda, (15, 10), (16, 13))],
                    "Wenda facing right, unhappy"))
    sprites.append(("spr_wenda_shock_r", [startled(wenda, (15, 10), (16, 13), (18, 8))],
                    "Wenda facing right, startled by the falling scythes"))
    sprites.append(("spr_oberin_shock_overworld", [startled(oberin, (15, 14), (16, 18), (19, 12))],
                    "Oberin facing right, startled"))
    sprites.append(("spr_tarnr_dark_oh", [startled(tarn, (12, 9), (13, 12), (15, 6))],
                    "Tarn facing right, startled"))
    sprites.append(("spr_wendar_kneel", [kneeling(wenda, 12)], "Wenda kneeling, worn out"))
    sprites.append(("spr_oberinr_kneel", [kneeling(oberin, 12)], "Oberin kneeling, worn out"))
    sprites.append(("spr_wenda_fell", [fallen(startled(wenda, (15, 10), (16, 13), (18, 8)))],
                    "Wenda knocked flat by the scythe"))
    sprites.append(("spr_oberin_fell", [fallen(startled(oberin, (15, 14), (16, 18), (19, 12)))],
                    "Oberin knocked flat by the scythe"))
    # Oberin's stance as the intro shows it: his battle pose with the staff raised.
    _, _, origin, frames = read_spr(os.path.join(SPRITES, "battle", "spr_oberinb_battleintro.spr"))
    sprites.append(("spr_oberinb_attack", frames, "Oberin takes his stance, 3 frames", origin))
    return sprites


def spin_frames():
    """Tarn spinning: his stance squeezed about its middle, then turned, then squeezed back."""
    w, h, origin, frames = read_spr(os.path.join(SPRITES, "battle", "hero_tarnb_idle.spr"))
    base = frames[0]
    cols = [x for x in range(w) if any(base[y][x] is not None for y in range(h))]
    mid = (cols[0] + cols[-1]) / 2
    out = []
    for k in range(8):
        a = k * math.pi / 4
        sx = math.cos(a)
        g = blank(w, h)
        for y in range(h):
            for x in range(w):
                if abs(sx) < 0.12:
                    src_x = int(round(mid)) if abs(x - mid) < 1.5 else None
                else:
                    src_x = int(round(mid + (x - mid) / sx))
                if src_x is not None and 0 <= src_x < w:
                    g[y][x] = base[y][src_x]
        out.append(g)
    return out, origin


# ------------------------------------------------------------------ effects
def burst_frames():
    """The pirouette's burst: a ring of diamonds and sparkles that turns, 4 frames, 32x32."""
    size = 32
    c = size / 2
    cols = ["fff6b0", "ffd34a", "ff8ad8", "8ad8ff"]
    frames = []
    for k in range(4):
        g = blank(size, size)
        for i in range(8):
            a = (i / 8 + k / 32) * 2 * math.pi
            r = 11
            px, py = c + r * math.cos(a), c + r * math.sin(a)
            col = cols[(i + k) % 4]
            for dy in range(-2, 3):
                for dx in range(-2, 3):
                    if abs(dx) + abs(dy) <= 2:
                        put(g, int(px + dx), int(py + dy), col)
            put(g, int(px), int(py), "ffffff")
        for i in range(8):
            a = (i / 8 + 1 / 16 - k / 32) * 2 * math.pi
            r = 6
            put(g, int(c + r * math.cos(a)), int(c + r * math.sin(a)), "ffffff")
        frames.append(g)
    return frames


def hypno_ring():
    """One ring of the hypnosis: a violet band with a light rim, 16x16, drawn from its middle."""
    size = 16
    g = blank(size, size)
    for y in range(size):
        for x in range(size):
            d = math.hypot(x + 0.5 - 8, y + 0.5 - 8)
            if 5.0 <= d < 7.5:
                g[y][x] = "f0d8ff" if d < 5.8 else ("b070ff" if d < 6.8 else "6a28b8")
    return [g]


def bird_frames():
    """The useless bird: a round little bird flapping, 3 frames, 20x16, facing right."""
    frames = []
    for k, wing in enumerate((-3, 0, 3)):
        g = blank(20, 16)
        for y in range(16):
            for x in range(20):
                if ((x - 9.5) / 6.5) ** 2 + ((y - 9.5) / 5) ** 2 <= 1:
                    g[y][x] = "e8c040" if y < 10 else "fff0a0"
        for y in range(3, 9):
            for x in range(11, 17):
                if ((x - 13.5) / 3.5) ** 2 + ((y - 6) / 3.2) ** 2 <= 1:
                    g[y][x] = "e8c040"
        put(g, 15, 5, "1a1020")
        put(g, 17, 6, "f07020")
        put(g, 18, 6, "f07020")
        put(g, 17, 7, "c05010")
        for i in range(6):
            put(g, 5 + i, 9 + wing + (i // 2), "b08820")
            put(g, 5 + i, 10 + wing + (i // 2), "b08820")
        put(g, 2, 8, "b08820")
        put(g, 3, 9, "b08820")
        put(g, 8, 15, "f07020")
        put(g, 11, 15, "f07020")
        frames.append(outline(g, "2a1a0c"))
    return frames


def all_sprites():
    sprites = [(n, f, c, o[0] if o else (0, 0)) for (n, f, c, *o) in hero_poses()]
    spin, origin = spin_frames()
    sprites.append(("spr_tarnb_pirouette", spin, "Tarn spinning on one foot, 8 frames", origin))
    sprites.append(("spr_pirouette_fx", burst_frames(), "the pirouette's burst of sparkles, 4 frames", (16, 16)))
    sprites.append(("spr_hypnoring", hypno_ring(), "a ring of the hypnosis", (8, 8)))
    sprites.append(("spr_uselessbird", bird_frames(), "the useless bird flapping, 3 frames", (10, 8)))
    return sprites


def preview(path, frames, scale=4):
    h, w = len(frames[0]), len(frames[0][0])
    width = (w + 2) * len(frames) * scale
    img = [[(60, 56, 72, 255)] * width for _ in range(h * scale)]
    for i, g in enumerate(frames):
        for y, row in enumerate(g):
            for x, col in enumerate(row):
                if col is None:
                    continue
                rgb = (int(col[0:2], 16), int(col[2:4], 16), int(col[4:6], 16), 255)
                for yy in range(scale):
                    for xx in range(scale):
                        img[y * scale + yy][(i * (w + 2) + x) * scale + xx] = rgb
    write_png(path, [[v for px in row for v in px] for row in img], width, h * scale)


def main():
    sprites = all_sprites()
    for name, frames, comment, origin in sprites:
        write_sprite(sprites_dir("boss_scene"), name, frames, "boss_scene_art.py", comment, origin)
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        os.makedirs(sys.argv[2], exist_ok=True)
        for name, frames, _, _ in sprites:
            preview(os.path.join(sys.argv[2], name + ".png"), frames)


if __name__ == "__main__":
    main()
