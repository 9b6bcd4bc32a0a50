#!/usr/bin/env python3
"""Draws the heroes' battle poses and the attack bar, and writes them as sprite texts.

    tools/hero_battle_art.py                 writes assets/sprites/battle/hero_*.spr, attack*.spr
    tools/hero_battle_art.py --preview DIR   also writes one contact sheet per hero and one of
                                             the attack bar into DIR, at 4x

The poses start from the field figures' right-facing profile (tools/field_sprites.py), so a
hero looks the same in the field and in battle. The near arm of the profile is taken off and
drawn again, with the hero's weapon, where each frame of a pose wants it; a pose may also
lean the upper body, or lay the whole figure down. Shading and outlines come from the field
figures' own shader, applied after the pose is built, so the light stays upper left.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import field_sprites as fs  # noqa: E402

OUT_DIR = fs.sk.sprites_dir("battle")

fs.MATERIALS.update({
    "h_blade": ("343e52", "8a98b2", "ccd8ea", "f6faff"),
    "h_hilt": ("2a1a0c", "6a4420", "a06a2e", "d8a050"),
    "h_axe": ("2e1c3a", "5a3a74", "8a62aa", "b896d6"),
    "h_staff": ("2a1a10", "5c3c1e", "8a6030", "b88c52"),
    "h_gem": ("3a0c2c", "a02070", "e050a8", "ffa0dc"),
    "h_glass": ("1e3a4a", "3c7896", "6ab4d6", "c4ecff"),
    "h_potion": ("3a0a10", "8a1a2a", "d23a4a", "ff8a8a"),
})
fs.DETAIL.update({"shut": "3a2030", "ghost": "c8d0f0", "ghostd": "7a84b0"})

# ------------------------------------------------------------------ heroes
# Each hero's body stands in a box of the size the hero actor declares (68 x 74, 70 x 82 and
# 52 x 86 on screen, drawn at scale 2), so the sparkles, numbers, heal area and target marker
# that the actor places from those sizes sit on the picture. Every pose is drawn on a work
# canvas with room around the box and then cut down to what its frames cover; the sprite's
# origin is the box's top-left, so a raised weapon or a fallen body may reach out of the box.
MARGIN = (18, 22, 30, 4)  # left, top, right, bottom of the work canvas around the box

# fig: the field figure's function; box: the body's box in sprite pixels; fx: where the
# figure's column 0 lands in the box; drop: figure rows left out so the figure fits the box's
# height; shoulder: the near shoulder; hip: the first row below the upper body; eye, mouth:
# all four in the field figure's own pixels; idle: the weapon's angle standing, when not 62. arm: the sleeve material and the width of the
# arm; reach: the weapon's length.
HEROES = {
    "tarn": dict(fig=fs.tarn, key="t", box=(34, 37), fx=3, drop=(29,), shoulder=(10, 17), hip=25,
                 sleeve="t_tunic", skin="t_skin", arm=2, weapon="sword", reach=14, eye=(12, 9), mouth=(13, 12)),
    "wenda": dict(fig=fs.wenda, key="w", box=(35, 41), fx=3, drop=(19, 21, 27, 36, 38), shoulder=(13, 20), hip=33,
                  sleeve="w_coat", skin="w_skin", arm=3, weapon="axe", reach=15, eye=(15, 10), mouth=(16, 13)),
    "oberin": dict(fig=fs.oberin, key="o", box=(26, 43), fx=1, idle=84, drop=(30,), shoulder=(13, 23), hip=35,
                   sleeve="o_robe", skin="o_skin", arm=3, weapon="staff", reach=17, eye=(15, 16), mouth=(16, 18)),
}


def layout(h):
    """Fills in the work canvas's size and where the figure's pixels land on it."""
    if "size" in h:
        return
    src = h["fig"]("right", 0)
    rows = [y for y in range(src.h) if any(m is not None for m in src.mat[y])]
    first, last = rows[0], rows[-1]
    bw, bh = h["box"]
    top = MARGIN[1] - (first - 1)  # the outline above the hair meets the box's top

    def to_canvas_y(y):
        return top + y - sum(1 for d in h["drop"] if d < y)

    bottom = to_canvas_y(last) + 1  # the outline under the feet
    assert bottom == MARGIN[1] + bh - 1, "%s: the figure ends at %d, the box at %d" % (
        h["key"], bottom - MARGIN[1], bh - 1)
    h["size"] = (MARGIN[0] + bw + MARGIN[2], MARGIN[1] + bh + MARGIN[3])
    h["at"] = (MARGIN[0] + h["fx"], top)
    h["y"] = to_canvas_y
    h["shoulder"] = (h["at"][0] + h["shoulder"][0], to_canvas_y(h["shoulder"][1]))
    h["hip"] = to_canvas_y(h["hip"])
    h["eye"] = (h["at"][0] + h["eye"][0], to_canvas_y(h["eye"][1]))
    h["mouth"] = (h["at"][0] + h["mouth"][0], to_canvas_y(h["mouth"][1]))


for _h in HEROES.values():
    layout(_h)


def figure_offset(name):
    """Where the field figure's top-left stands from a hero actor's place, in sprite pixels."""
    h = HEROES[name]
    return h["at"][0] - MARGIN[0], h["at"][1] - MARGIN[1]


def figure(h, walk=0):
    """The profile on the hero's canvas with its near arm (the last two parts) taken off."""
    src = h["fig"]("right", walk)
    w, hh = h["size"]
    dx = h["at"][0]
    c = fs.Canvas(w, hh)
    c.nparts = src.nparts
    arm = {src.nparts, src.nparts - 1}
    holes = []
    for y in range(src.h):
        if y in h["drop"]:
            continue
        cy = h["y"](y)
        for x in range(src.w):
            if src.part[y][x] in arm:
                holes.append((x + dx, cy))
            elif src.mat[y][x] is not None:
                c._set(x + dx, cy, src.mat[y][x], src.part[y][x])
            if src.detail[y][x]:
                c.dot(x + dx, cy, src.detail[y][x])
    # Where the arm lay over the body, the body shows again: a hole with body on both sides
    # takes the body's material.
    for (x, y) in holes:
        left = next((q for q in range(x - 1, x - 5, -1) if c.mat[y][q] is not None), None)
        right = next((q for q in range(x + 1, min(x + 5, w)) if c.mat[y][q] is not None), None)
        if left is not None and right is not None and c.part[y][left] == c.part[y][right]:
            c._set(x, y, c.mat[y][left], c.part[y][left])
    return c


def lean(c, hip, dx, dy=0):
    """Moves the upper body (rows above `hip`) by (dx, dy), the lower rows staying put."""
    mat = [row[:] for row in c.mat]
    part = [row[:] for row in c.part]
    det = [row[:] for row in c.detail]
    for y in range(hip):
        for x in range(c.w):
            c.mat[y][x], c.part[y][x], c.detail[y][x] = None, -1, None
    for y in range(hip):
        for x in range(c.w):
            sx, sy = x - dx, y - dy
            if 0 <= sx < c.w and 0 <= sy < hip:
                c.mat[y][x], c.part[y][x], c.detail[y][x] = mat[sy][sx], part[sy][sx], det[sy][sx]
    # a body sunk down keeps its waist joined to the legs
    if dy > 0:
        for y in range(hip - dy, hip):
            for x in range(c.w):
                if c.mat[y][x] is None and mat[y][x] is not None and part[y][x] == part[hip - 1][x]:
                    c.mat[y][x], c.part[y][x] = mat[y][x], part[y][x]


def polar(x, y, ang, r):
    a = math.radians(ang)
    return x + r * math.cos(a), y - r * math.sin(a)


def weapon(c, h, hx, hy, ang, scale=1.0):
    kind, reach = h["weapon"], h["reach"] * scale
    if kind == "sword":
        tx, ty = polar(hx, hy, ang, reach)
        c.line(hx, hy, tx, ty, 2, "h_blade")
        gx0, gy0 = polar(hx, hy, ang + 90, 3)
        gx1, gy1 = polar(hx, hy, ang - 90, 3)
        c.line(gx0, gy0, gx1, gy1, 1, "h_hilt")
        px, py = polar(hx, hy, ang + 180, 3)
        c.line(hx, hy, px, py, 2, "h_hilt")
    elif kind == "axe":
        tx, ty = polar(hx, hy, ang, reach)
        bx, by = polar(hx, hy, ang + 180, 3)
        c.line(bx, by, tx, ty, 2, "h_hilt")
        p = c.new_part()
        for i in range(6):
            ex, ey = polar(tx, ty, ang + 180, i * 0.8)
            fx, fy = polar(ex, ey, ang - 90, 6 - abs(i - 2))
            c.line(ex, ey, fx, fy, 2, "h_axe", p)
        c.ellipse(tx, ty, 2, 2, "h_axe", p)
    else:  # staff, with a gem at its head
        tx, ty = polar(hx, hy, ang, reach)
        bx, by = polar(hx, hy, ang + 180, 6)
        c.line(bx, by, tx, ty, 2, "h_staff")
        c.ellipse(tx, ty, 3, 3, "h_gem")
        c.dot(int(tx) - 1, int(ty) - 1, "spark")
    return c


def arm(c, h, hx, hy, sx=0, sy=0):
    x0, y0 = h["shoulder"][0] + sx, h["shoulder"][1] + sy
    c.line(x0, y0, hx, hy, h["arm"], h["sleeve"])
    c.rect(int(round(hx)) - 1, int(round(hy)) - 1, int(round(hx)), int(round(hy)), h["skin"])


def sparkle(c, x, y, size):
    for i in range(-size, size + 1):
        c.dot(x + i, y, "spark")
        c.dot(x, y + i, "spark")
    c.dot(x, y, "eyew")


def shut_eyes(c, h, dx=0, dy=0):
    ex, ey = h["eye"]
    for x in (ex + dx - 1, ex + dx):
        c.dot(x, ey + dy, "shut")
    c.dot(ex + dx, ey + dy + 1, None)
    for yy in range(c.h):
        for xx in range(c.w):
            if c.detail[yy][xx] == "eye" and abs(xx - ex - dx) <= 1:
                c.detail[yy][xx] = None


def pose(h, hand, ang, body=(0, 0), with_weapon=True, walk=0, front=False, scale=1.0):
    """One frame: the upper body moved by `body`, the hand at `hand` (from the shoulder) and
    the weapon at angle `ang`; `front` puts the weapon before the arm."""
    c = figure(h, walk)
    if body != (0, 0):
        lean(c, h["hip"], body[0], body[1])
    sx, sy = h["shoulder"][0] + body[0], h["shoulder"][1] + body[1]
    hx, hy = sx + hand[0], sy + hand[1]
    if with_weapon and not front:
        weapon(c, h, hx, hy, ang, scale)
    arm(c, h, hx, hy, body[0], body[1])
    if with_weapon and front:
        weapon(c, h, hx, hy, ang, scale)
    return c, (hx, hy)


def ease(t):
    return t * t * (3 - 2 * t)


def lerp(a, b, t):
    return a + (b - a) * t


# ------------------------------------------------------------------- poses
def idle(h):
    out = []
    for f in range(4):
        sink = (0, 0, 1, 1)[f]
        c, _ = pose(h, (3, 8), h.get("idle", 62) - sink * 4, body=(0, sink))
        out.append(c)
    return out


def attack_ready(h):
    return [pose(h, (6, 2 + f), 28 - 4 * f, body=(1, 1))[0] for f in range(2)]


def attack(h, frames):
    """The swing: raised behind the head, brought over and down in front; the last frames hold."""
    out = []
    n = frames + 1
    for f in range(n):
        t = ease(min(1.0, f / max(1, frames - 1)))
        hand = (lerp(-3, 9, t), lerp(-9, 3, t))
        ang = lerp(135, -35, t)
        body = (int(round(lerp(-1, 2, t))), 0 if t < 0.5 else 1)
        c, (hx, hy) = pose(h, hand, ang, body=body, front=True)
        # the arc the weapon's tip leaves in the middle of the swing
        if 0.2 < t < 0.95:
            for k in range(1, 6):
                a = ang + k * 14
                px, py = polar(hx, hy, a, h["reach"] + 1)
                c.dot(int(px), int(py), "spark" if k < 3 else "eyew")
        out.append(c)
    return out


def defend(h, frames):
    out = []
    for f in range(frames + 1):
        t = ease(f / frames)
        c, _ = pose(h, (lerp(3, 7, t), lerp(8, -1, t)), lerp(62, 95, t), body=(int(round(-t)), int(round(t))),
                    front=True)
        out.append(c)
    return out


def hurt(h):
    """Knocked back with the eyes shut, then steadying over the overlay's three frames."""
    out = []
    for body, hand, ang in (((-3, 1), (-4, 7), 160), ((-2, 1), (-2, 8), 125), ((-1, 0), (2, 8), 75)):
        c, _ = pose(h, hand, ang, body=body)
        shut_eyes(c, h, body[0], body[1])
        out.append(c)
    return out


def defeat(h, hard=False):
    """Lying on the back, head to the left, the weapon dropped beside."""
    up, _ = pose(h, (1, 9), 80, with_weapon=False)
    w, hh = h["size"]
    c = fs.Canvas(w, hh)
    c.nparts = up.nparts
    left, top = h["at"]
    # the back, the lowest part of the lying body, rests on the box's bottom line
    back = min(x for y in range(hh) for x in range(w) if up.mat[y][x] is not None or up.detail[y][x])
    rest = MARGIN[1] + h["box"][1] - 2
    ground = rest + (back - left - 2)
    ox = MARGIN[0] + 1
    for y in range(hh):
        for x in range(w):
            if up.mat[y][x] is None and not up.detail[y][x]:
                continue
            nx = ox + (y - top)
            ny = ground - (x - left - 2)
            if up.mat[y][x] is not None:
                c._set(nx, ny, up.mat[y][x], up.part[y][x])
            if up.detail[y][x] and up.detail[y][x] != "eye":
                c.dot(nx, ny, up.detail[y][x])
    # closed eyes, turned with the head
    ex, ey = h["eye"]
    c.dot(ox + ey - top, ground - (ex - left - 2), "shut")
    c.dot(ox + ey - top + 1, ground - (ex - left - 2), "shut")
    lift = {"sword": 3, "axe": 6, "staff": 3}[h["weapon"]]  # the blade or gem under the shaft
    weapon(c, h, ox + h["box"][1] - 8, rest - lift, 8, 0.8)
    if hard:
        # a little wisp leaving the fallen hero
        base_x = ox + 8
        for (x, y) in ((0, 0), (1, 0), (2, 0), (-1, 1), (0, 1), (1, 1), (2, 1), (3, 1), (-1, 2), (0, 2), (1, 2), (2, 2),
                       (3, 2), (0, 3), (2, 3), (1, -1)):
            c.dot(base_x + x, rest - 26 + y, "ghost")
        for (x, y) in ((0, 1), (2, 1)):
            c.dot(base_x + x, rest - 26 + y, "ink")
        c.dot(base_x - 1, rest - 22, "ghostd")
        c.dot(base_x + 3, rest - 22, "ghostd")
    return [c]


def act_ready(h):
    return [pose(h, (7, 1 - f), 200, with_weapon=False, body=(0, f))[0] for f in range(2)]


def act(h, frames=11):
    """Reaching out and waving; frames 8-10 bring the hand back."""
    out = []
    for f in range(frames):
        if f < 8:
            t = min(1.0, f / 3)
            wave = 0 if f < 3 else (2 if f % 2 else -1)
            hand = (lerp(7, 9, t) + wave, lerp(1, -8, t))
        else:
            t = (f - 7) / 3
            hand = (lerp(9, 3, t), lerp(-8, 8, t))
        c, (hx, hy) = pose(h, hand, 0, with_weapon=False, body=(1 if f < 8 else 0, 0))
        if 3 <= f < 8:
            sparkle(c, int(hx) + 4, int(hy) - 4, 1 + (f % 2))
        out.append(c)
    return out


def potion(c, x, y):
    c.rect(x - 1, y - 4, x + 1, y - 4, "h_hilt")
    c.rect(x - 2, y - 3, x + 2, y + 1, "h_glass")
    c.rect(x - 1, y - 1, x + 1, y + 1, "h_potion")


def item_ready(h):
    out = []
    for f in range(2):
        c, (hx, hy) = pose(h, (6, 4 - f), 0, with_weapon=False)
        potion(c, int(hx) + 1, int(hy) - 2)
        out.append(c)
    return out


def item(h, frames):
    """The bottle goes up to the mouth, then away, with a glint at the end."""
    out = []
    mx, my = h["mouth"]
    for f in range(frames + 1):
        t = f / frames
        up = min(1.0, t * 2)
        c, (hx, hy) = pose(h, (lerp(6, 2, up), lerp(4, -3, up)), 0, with_weapon=False, body=(0, 0))
        if t < 0.8:
            potion(c, int(lerp(hx + 1, mx + 2, up)), int(lerp(hy - 2, my, up)))
        else:
            sparkle(c, int(hx) + 3, int(hy) - 5, 2)
        if t > 0.4:
            sparkle(c, mx - 6 + 3 * (f % 3), my - 12 - f, 1)
        out.append(c)
    return out


def spell_ready(h):
    return [pose(h, (5, -5 - f), 88, body=(0, 0), front=True)[0] for f in range(2)]


def spell(h, frames):
    """The weapon held high; light gathers at its head and bursts."""
    out = []
    for f in range(frames + 1):
        t = ease(min(1.0, f / (frames * 0.6)))
        c, (hx, hy) = pose(h, (lerp(5, 3, t), lerp(-5, -13, t)), 88, body=(int(round(-t)), 0), front=True)
        tx, ty = polar(hx, hy, 88, h["reach"])
        if f >= 2:
            sparkle(c, int(tx), int(ty) - 3, min(3, 1 + f // 3))
        if f >= frames * 0.6:
            for k in range(6):
                px, py = polar(tx, ty - 3, k * 60 + f * 12, 4 + (f % 3) * 2)
                c.dot(int(px), int(py), "spark")
        out.append(c)
    return out


def victory(h, frames=6):
    out = []
    for f in range(frames):
        t = ease(min(1.0, f / 3))
        c, (hx, hy) = pose(h, (lerp(3, 4, t), lerp(8, -14, t)), lerp(62, 80, t), body=(int(round(-t)), 0),
                           front=True)
        if f >= 3:
            tx, ty = polar(hx, hy, 80, h["reach"])
            sparkle(c, int(tx) + 1, int(ty) - 2, 1 + (f % 2))
        out.append(c)
    return out


# Frame counts that the hero actor relies on (frame n of a pose is shown up to its last
# index; the act sprite covers the whole act, 11 frames).
COUNTS = {
    "tarn": dict(attack=6, item=6, defend=5, spell=10),
    "wenda": dict(attack=5, item=5, defend=5, spell=8),
    "oberin": dict(attack=5, item=7, defend=6, spell=10),
}


def hero_sprites(name):
    h = HEROES[name]
    n = COUNTS[name]
    poses = [
        ("idle", idle(h), "standing ready, breathing"),
        ("attackready", attack_ready(h), "weapon levelled for FIGHT"),
        ("swing", attack(h, n["attack"]), "the FIGHT swing"),
        ("defend", defend(h, n["defend"]), "raising the guard"),
        ("hurt", hurt(h), "knocked back"),
        ("defeat", defeat(h), "down"),
        ("defeat_hard", defeat(h, True), "down, in hard mode"),
        ("actready", act_ready(h), "ready to act"),
        ("act", act(h), "acting: reaching out and back"),
        ("itemready", item_ready(h), "holding an item"),
        ("item", item(h, n["item"]), "using an item"),
        ("victory", victory(h), "victory"),
    ]
    if name != "tarn":  # Tarn casts with his act poses
        poses += [("spellready", spell_ready(h), "ready to cast"),
                  ("spell", spell(h, n["spell"]), "casting")]
    out = []
    for pose_name, canv, what in poses:
        frames, origin = cut(h, [c.shaded(fs.OUTLINES[h["key"]]) for c in canv])
        sprite = "spr_%sb_%s" % (name, pose_name)
        ORIGINS[sprite] = origin
        out.append((sprite, frames,
                    "%s in battle: %s, %d frame%s" % (name.capitalize(), what, len(frames),
                                                      "" if len(frames) == 1 else "s")))
    return out


def cut(h, frames):
    """The frames cut to the box and whatever reaches out of it; the origin is the box's
    top-left."""
    bw, bh = h["box"]
    x0, y0, x1, y1 = MARGIN[0], MARGIN[1], MARGIN[0] + bw - 1, MARGIN[1] + bh - 1
    for g in frames:
        for y, row in enumerate(g):
            for x, col in enumerate(row):
                if col is not None:
                    x0, y0, x1, y1 = min(x0, x), min(y0, y), max(x1, x), max(y1, y)
    assert x0 > 0 and y0 > 0 and x1 < len(frames[0][0]) - 1 and y1 < len(frames[0]) - 1, \
        "%s: a pose reaches the edge of the work canvas: %r" % (h["key"], (x0, y0, x1, y1, h["size"]))
    return [[row[x0:x1 + 1] for row in g[y0:y1 + 1]] for g in frames], (MARGIN[0] - x0, MARGIN[1] - y0)


# -------------------------------------------------------------- attack bar
def grid(w, h):
    return [[None] * w for _ in range(h)]


def hexmix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(b[i:i + 2], 16) for i in (0, 2, 4)]
    return "".join("%02x" % int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


LANE = {1: "0000ff", 2: "800080", 3: "008000"}      # lane colours by hero id, as RRGGBB
HERO_COLOUR = {1: "00ffff", 2: "ff00ff", 3: "00ff00"}


def head_icon(hero):
    """A small head of the hero for the lane's front, 16 x 16, from its field figure."""
    h = HEROES[hero]
    src = h["fig"]("right", 0).shaded(fs.OUTLINES[h["key"]])
    top = {"tarn": 0, "wenda": 0, "oberin": 6}[hero]
    return [row[2:20] for row in src[top:top + 17]]


def press_front():
    """The lane's front: a panel with the hero's head and a notch pointing at the lane."""
    frames = []
    for hero_id, hero in ((1, "tarn"), (2, "wenda"), (3, "oberin")):
        g = grid(78, 36)
        col = HERO_COLOUR[hero_id]
        dark = hexmix(col, "000000", 0.75)
        for y in range(36):
            for x in range(6, 78):
                if x > 70 and abs(y - 17.5) > (78 - x) * 2.2:
                    continue
                g[y][x] = dark
        for y in range(36):
            for x in range(6, 78):
                if g[y][x] is None:
                    continue
                edge = any(not (0 <= x + dx < 78 and 0 <= y + dy < 36) or g[y + dy][x + dx] is None
                           for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
                if edge:
                    g[y][x] = col
        icon = head_icon(hero)
        for y, row in enumerate(icon):
            for x, c in enumerate(row):
                if c is not None and 10 + y < 36:
                    g[10 + y - 1][14 + x] = c
        # three chevrons leading toward the lane
        for k in range(3):
            for i in range(5):
                for x0 in (44 + k * 8 + i, 45 + k * 8 + i):
                    g[13 + i][x0] = hexmix(col, "ffffff", 0.3 * k)
                    g[22 - i][x0] = hexmix(col, "ffffff", 0.3 * k)
        frames.append(g)
    return frames


def press_front_b():
    """The cover laid over the front: a thin bright rim and the lane's key (Z, X, C); frame 0
    serves every lane with one button, frame i lane i with three."""
    glyphs = [
        ["#####", "...#.", "..#..", ".#...", "#####"],
        ["#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
        [".####", "#....", "#....", "#....", ".####"],
    ]
    frames = []
    for glyph in glyphs:
        g = grid(78, 36)
        for x in range(8, 70):
            g[1][x] = "ffffff"
            g[34][x] = "9a9aaa"
        for y, row in enumerate(glyph):
            for x, ch in enumerate(row):
                if ch == "#":
                    g[4 + y][9 + x] = "ffffff"
        frames.append(g)
    return frames


def press_spot():
    """The spot a bolt must be pressed on: a hollow bar in the hero's colour."""
    frames = []
    for hero_id in (1, 2, 3):
        col = HERO_COLOUR[hero_id]
        g = grid(10, 36)
        for y in range(36):
            for x in range(10):
                if x in (0, 9) or y in (0, 35):
                    g[y][x] = col
                elif x in (1, 8) or y in (1, 34):
                    g[y][x] = hexmix(col, "000000", 0.5)
        frames.append(g)
    return frames


def attack_spot():
    """The bolt: a bright bar with a soft edge, drawn white and tinted by its maker."""
    g = grid(10, 36)
    for y in range(36):
        for x in range(10):
            edge = min(x, 9 - x, y, 35 - y)
            g[y][x] = "ffffff" if edge >= 2 else ("d8d8d8" if edge == 1 else "9c9c9c")
    return [g]


def light_fairy():
    """A four-frame twinkle for the sparkles of a perfect strike."""
    frames = []
    for f in range(4):
        g = grid(9, 9)
        r = (1, 2, 4, 3)[f]
        for i in range(-r, r + 1):
            g[4][4 + i] = "fff6b0" if abs(i) < r else "f6e27a"
            g[4 + i][4] = "fff6b0" if abs(i) < r else "f6e27a"
        if f >= 2:
            for d in (-1, 1):
                g[4 + d][4 + d] = "f6e27a"
                g[4 + d][4 - d] = "f6e27a"
        g[4][4] = "ffffff"
        frames.append(g)
    return frames


def char_target():
    """The mark over a hero the enemy aims at: corner brackets and a small arrow, pulsing."""
    frames = []
    for f in range(2):
        g = grid(30, 34)
        col = "ff3030" if f == 0 else "ff9090"
        k = f
        for (cx, cy, sx, sy) in ((k, k + 4, 1, 1), (29 - k, k + 4, -1, 1), (k, 33 - k, 1, -1),
                                 (29 - k, 33 - k, -1, -1)):
            for i in range(6):
                g[cy][cx + sx * i] = col
                g[cy + sy * i][cx] = col
        for i in range(4):
            for x in range(15 - (3 - i), 15 + (3 - i)):
                g[i][x] = col
        frames.append(g)
    return frames


def attack_sprites():
    return [
        ("spr_pressfront", press_front(), "attack bar: a lane's front for heroes 1, 2, 3"),
        ("spr_pressfront_b", press_front_b(), "attack bar: the front's cover; frames 1 and 2 name a key"),
        ("spr_pressspot", press_spot(), "attack bar: the press spot for heroes 1, 2, 3"),
        ("spr_attackspot", attack_spot(), "attack bar: a bolt, white, tinted when drawn"),
    ]


def effect_sprites():
    return [
        ("spr_lightfairy", light_fairy(), "sparkle of a perfect strike, 4 frames"),
        ("spr_chartarget", char_target(), "the mark over a targeted hero, 2 frames"),
    ]


# ------------------------------------------------------------------ output
ORIGINS = {"spr_chartarget": (15, 17)}  # centred on the hero it marks; the poses add theirs


def write(sprites, prefix):
    for name, frames, comment in sprites:
        fs.sk.write_sprite(OUT_DIR, name, frames, "hero_battle_art.py", comment, ORIGINS.get(name, (0, 0)),
                           filename=prefix + name[4:])


def main():
    sheets = {}
    for hero in HEROES:
        s = hero_sprites(hero)
        write(s, "hero_")
        sheets[hero] = s
    write(effect_sprites(), "hero_")
    write(attack_sprites(), "attack_")
    sheets["attackbar"] = attack_sprites() + effect_sprites()
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        os.makedirs(sys.argv[2], exist_ok=True)
        for key, s in sheets.items():
            fs.preview(os.path.join(sys.argv[2], key + ".png"), [(n, fr, False, c) for n, fr, c in s])


if __name__ == "__main__":
    main()
