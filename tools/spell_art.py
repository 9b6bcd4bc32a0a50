#!/usr/bin/env python3
"""Draws the battle spells' pixel art and writes it as sprite texts.

    tools/spell_art.py                 writes assets/sprites/battle/spell_*.spr
    tools/spell_art.py --preview F.png also writes a contact sheet at 4x

The axe spell's cast is Wenda's battle figure (tools/hero_battle_art.py) winding the axe
back while it charges and flinging it forward, on the same canvas as her other poses so the
cast lines up with her. The bolt is a spinning crescent of light pointing right (the
game turns it to its heading); its frames 4-7 are the thinning streak its trail shows.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import field_sprites as fs  # noqa: E402
import hero_battle_art as hb  # noqa: E402

OUT_DIR = fs.sk.sprites_dir("battle")

fs.DETAIL.update({"rb_core": "ffffff", "rb_glow": "c8a8ff", "rb_edge": "7a4ae0"})

# Colour ramps of the bolt, from its edge to its core, as RRGGBB.
BEAM = ["3a1a8a", "6a3ad6", "9a78ff", "d2c4ff", "ffffff"]
BEAM_RED = ["6a0a14", "b01a28", "e8403a", "ffa878", "fff2e0"]


# ------------------------------------------------------------------- cast
def cast_frames():
    """14 frames: wind-up behind the head with light gathering (0-4), the fling (5-7, the
    bolt leaves at frame 5), the follow-through held and the return to the guard (8-13)."""
    h = hb.HEROES["wenda"]
    out = []
    for f in range(14):
        if f <= 4:
            t = hb.ease(f / 4)
            hand, ang, body = (hb.lerp(3, -4, t), hb.lerp(-2, -10, t)), hb.lerp(70, 150, t), (int(round(-t)), 0)
        elif f <= 7:
            t = hb.ease((f - 4) / 3)
            hand, ang, body = (hb.lerp(-4, 10, t), hb.lerp(-10, 2, t)), hb.lerp(150, -25, t), (int(round(hb.lerp(-1, 2, t))), 1)
        else:
            t = hb.ease((f - 7) / 6)
            hand, ang, body = (hb.lerp(10, 3, t), hb.lerp(2, 8, t)), hb.lerp(-25, 62, t), (int(round(hb.lerp(2, 0, t))), int(t < 0.5))
        c, (hx, hy) = hb.pose(h, hand, ang, body=body, front=True)
        tx, ty = hb.polar(hx, hy, ang, h["reach"])
        if f <= 5:
            # light gathering on the axe head, growing and circling
            r = 1 + f
            for k in range(6):
                px, py = hb.polar(tx, ty, k * 60 + f * 25, r)
                c.dot(int(round(px)), int(round(py)), "rb_glow" if k % 2 else "rb_core")
            if f >= 2:
                hb.sparkle(c, int(tx), int(ty), min(2, f - 1))
        elif f <= 7:
            # the arc of the throw
            for k in range(1, 7):
                px, py = hb.polar(hx, hy, ang + k * 16, h["reach"] + 1)
                c.dot(int(round(px)), int(round(py)), "rb_glow" if k < 4 else "rb_edge")
        out.append(c.shaded(fs.OUTLINES[h["key"]]))
    # Like every pose of hers, cut to her body's box and hung from its top-left.
    out, ORIGINS["spr_rudebuster_cast"] = hb.cut(h, out)
    return out


# ------------------------------------------------------------------- bolt
W, H = 44, 28
CX, CY = 22, 14


def crescent(ramp, spin, thin=0.0):
    """A crescent bulging right; `spin` shifts the bright band along it; `thin` (0-1) narrows
    it to a streak."""
    g = hb.grid(W, H)
    ox = CX - 14  # the circle the crescent is cut from
    outer, inner = 21.0, 9.0 + 8.0 * thin
    for y in range(H):
        for x in range(W):
            dx, dy = x + 0.5 - ox, y + 0.5 - CY
            d = math.hypot(dx, dy)
            if not (inner <= d <= outer) or dx <= 0:
                continue
            ang = math.degrees(math.atan2(dy, dx))  # -90 .. 90
            span = 80 - 30 * thin
            if abs(ang) > span:
                continue
            # thicker at the middle, tapering to the tips
            taper = 1 - abs(ang) / span
            depth = (outer - d) / (outer - inner)
            if depth > 0.3 + 0.7 * taper:
                continue
            band = 0.5 + 0.5 * math.cos(math.radians(ang * 3 + spin))
            level = taper * 0.75 + band * 0.35 - depth * 0.3
            i = max(0, min(len(ramp) - 1, int(level * len(ramp))))
            g[y][x] = ramp[i]
    # a bright point at the front
    if thin < 0.5:
        for x in range(CX + 3, CX + 7):
            g[CY][x] = ramp[-1]
            g[CY - 1][x] = ramp[-2]
    return g


def beam(ramp):
    return [crescent(ramp, f * 90) for f in range(4)] + [crescent(ramp, f * 90, 0.25 + 0.25 * f) for f in range(4)]


# --------------------------------------------------------------- sparkles
def pacify_sparkle():
    """A four-frame pale blue twinkle that falls from a monster calmed away."""
    frames = []
    cols = ("a8c8ff", "e0ecff", "ffffff")
    for f in range(4):
        g = hb.grid(11, 11)
        r = (2, 4, 5, 3)[f]
        for i in range(-r, r + 1):
            c = cols[0] if abs(i) == r else cols[1]
            g[5][5 + i] = c
            g[5 + i][5] = c
        if f in (1, 2):
            for d in (-1, 1):
                g[5 + d][5 + d] = g[5 + d][5 - d] = cols[0]
        g[5][5] = cols[2]
        frames.append(g)
    return frames


ORIGINS = {"spr_rudebuster_beam": (CX, CY), "spr_rudebuster_beam_red": (CX, CY), "spr_pacify_sparkle": (5, 5)}


def sprites():
    return [
        ("spr_rudebuster_cast", cast_frames(), "Wenda flinging the axe spell, 14 frames"),
        ("spr_rudebuster_beam", beam(BEAM), "the axe spell's bolt, 4 frames and 4 of its trail"),
        ("spr_rudebuster_beam_red", beam(BEAM_RED), "the red axe spell's bolt, 4 frames and 4 of its trail"),
        ("spr_pacify_sparkle", pacify_sparkle(), "a falling sparkle of a calmed monster, 4 frames"),
    ]


def main():
    s = sprites()
    for name, frames, comment in s:
        fs.sk.write_sprite(OUT_DIR, name, frames, "spell_art.py", comment, ORIGINS.get(name, (0, 0)),
                           filename="spell_" + name[4:])
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        fs.preview(sys.argv[2], [(n, fr, False, c) for n, fr, c in s])


if __name__ == "__main__":
    main()
