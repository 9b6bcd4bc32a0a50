#!/usr/bin/env python3
"""Draws the boss and its arena and writes them as sprite texts.

    python3 tools/boss_art.py                  writes assets/sprites/boss/*.spr
    python3 tools/boss_art.py --preview DIR    also writes one PNG per sprite at 4x into DIR

Every pose of the jester is put together from the same parts (legs, trunks, a diamond-patterned
doublet, sleeves and gloves, the ruff, the head and the two-pointed hat with its bells) placed by
a pose: joint positions for the limbs, an offset and tilt for the head, a droop for the hat.
The three looks (the jester, the skeleton, the dog) swap materials and the head, hands and feet,
so every pose exists in every look and they line up with each other. Each part is filled in a
material with a four-step ramp; shading comes afterwards from the parts' shapes (light from the
upper left), a dark line marks where a part lies over another, and the figure gets an outline.

Placement: the battle draws a pose with its origin at the boss's (x + 20, y + 18), at twice its
size; the feet then stand just above the ground shadow at y + 80. The head on its chain is drawn
at (x + 18, y + 4) and the headless body at (x - 22, y + 16), so their origins are the main
pose's origin less (1, 7) and (21, 1): at rest the three make the same figure.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spritekit as sk  # noqa: E402

OUT_DIR = sk.sprites_dir("boss")

# Canvas of a figure and the point every pose is placed by.
FW, FH = 80, 84
OX, OY = 40, 50          # the main pose's origin
GROUND = OY + 28         # the lowest row of the feet
HEAD_ORIGIN = (OX - 1, OY - 7)
BODY_ORIGIN = (OX - 21, OY - 1)

# ---------------------------------------------------------------- materials
# ramp: dark line, shadow, base, light
RAMPS = {
    # the jester
    "violet": ("2a0c40", "5c1e86", "8e3cc0", "c27ae8"),
    "gold": ("5a3606", "a8700e", "e6b22c", "fff08a"),
    "paint": ("5e5670", "b6aec8", "ece8f6", "ffffff"),
    "ink": ("08060e", "161022", "261c38", "3c3054"),
    "crimson": ("4a0614", "961428", "d42c44", "ff7486"),
    "teal": ("0a3030", "167070", "28aaa4", "7ae8d8"),
    # the skeleton
    "bone": ("5c5444", "aaa08a", "e0d8c0", "fffcec"),
    "coal": ("060608", "121218", "24242e", "3c3c4a"),
    "ash": ("24262e", "4a4e5c", "787e90", "aab0c2"),
    "moss": ("142414", "2a4a2a", "467446", "74a86c"),
    # the dog
    "fur": ("6a5440", "c4ac8c", "f0e2c8", "fffaf0"),
    "ear": ("3a200e", "6e3e1c", "9c5e30", "cc8a52"),
    "tangerine": ("5a2404", "b2500e", "ee8424", "ffc066"),
    "sky": ("0c2450", "1c4c96", "3478d0", "7cb4f6"),
    "tongue": ("5a1020", "b4324a", "ee6a80", "ffa8b4"),
    # props
    "steel": ("2c2c3c", "8a8ea4", "cdd2e2", "ffffff"),
    "wood": ("2a1608", "5a3416", "8a5426", "b88050"),
    "cart": ("4a0808", "a01a1a", "dc3a2a", "ff8a6a"),
    "tyre": ("060606", "141416", "26262c", "44444e"),
}
OUTLINE = "0a0612"
DETAIL = {
    "eye": "120a1c", "glint": "ffffff", "mouth": "3a0814", "tooth": "fffbf0", "blush": "ff8aa8",
    "nose": "1a1014", "socket": "0a0a0e", "glow": "ff4a6a", "tear": "9ad8ff", "sweat": "bfeaff",
    "shine": "fff6c0", "dark": "24101c",
}


# ------------------------------------------------------------------ geometry
class Xf:
    """A placement of local coordinates on the canvas: turn by `angle` degrees, then move."""

    def __init__(self, dx=0.0, dy=0.0, angle=0.0, flip=False):
        self.dx, self.dy = dx, dy
        self.c = math.cos(math.radians(angle))
        self.s = math.sin(math.radians(angle))
        self.flip = flip

    def fwd(self, x, y):
        if self.flip:
            x = -x
        return (x * self.c - y * self.s + self.dx, x * self.s + y * self.c + self.dy)

    def inv(self, x, y):
        x -= self.dx
        y -= self.dy
        lx, ly = x * self.c + y * self.s, -x * self.s + y * self.c
        return (-lx if self.flip else lx, ly)


IDENT = Xf()


def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    l2 = vx * vx + vy * vy
    t = 0.0 if l2 == 0 else max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / l2))
    return math.hypot(px - (ax + vx * t), py - (ay + vy * t)), t


class Shape:
    """An inside test in local coordinates and a local bounding box."""

    def __init__(self, test, box):
        self.test, self.box = test, box


def ellipse(cx, cy, rx, ry):
    return Shape(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0,
                 (cx - rx, cy - ry, cx + rx, cy + ry))


def capsule(ax, ay, bx, by, ra, rb=None):
    rb = ra if rb is None else rb

    def t(x, y):
        d, u = seg_dist(x, y, ax, ay, bx, by)
        return d <= ra + (rb - ra) * u
    r = max(ra, rb)
    return Shape(t, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def polygon(pts):
    def t(x, y):
        inside = False
        n = len(pts)
        for i in range(n):
            x1, y1 = pts[i]
            x2, y2 = pts[(i + 1) % n]
            if (y1 > y) != (y2 > y):
                xc = x1 + (y - y1) * (x2 - x1) / (y2 - y1)
                if x < xc:
                    inside = not inside
        return inside
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return Shape(t, (min(xs), min(ys), max(xs), max(ys)))


def union(*shapes):
    return Shape(lambda x, y: any(s.test(x, y) for s in shapes),
                 (min(s.box[0] for s in shapes), min(s.box[1] for s in shapes),
                  max(s.box[2] for s in shapes), max(s.box[3] for s in shapes)))


def minus(a, b):
    return Shape(lambda x, y: a.test(x, y) and not b.test(x, y), a.box)


def bezier(p0, p1, p2, t):
    u = 1 - t
    return (u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0], u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1])


def horn(p0, p1, p2, r0, r1, steps=14):
    """A tapering tube along a curve: the hat's points."""
    parts = []
    prev = p0
    for i in range(1, steps + 1):
        t = i / steps
        q = bezier(p0, p1, p2, t)
        parts.append(capsule(prev[0], prev[1], q[0], q[1], r0 + (r1 - r0) * (t - 1 / steps), r0 + (r1 - r0) * t))
        prev = q
    return union(*parts)


# --------------------------------------------------------------------- canvas
class Canvas(sk.PartCanvas):
    """Pixels hold (material, part); parts filled later lie in front."""

    def __init__(self, w=FW, h=FH):
        super().__init__(w, h)

    def fill(self, shape, mat, xf=IDENT, behind=False):
        """`mat` is a material name or a function of local (x, y) giving one."""
        self.nparts += 1
        p = -self.nparts if behind else self.nparts
        x0, y0, x1, y1 = shape.box
        corners = [xf.fwd(x, y) for x in (x0, x1) for y in (y0, y1)]
        cx0 = max(0, int(math.floor(min(c[0] for c in corners))) - 1)
        cx1 = min(self.w - 1, int(math.ceil(max(c[0] for c in corners))) + 1)
        cy0 = max(0, int(math.floor(min(c[1] for c in corners))) - 1)
        cy1 = min(self.h - 1, int(math.ceil(max(c[1] for c in corners))) + 1)
        for y in range(cy0, cy1 + 1):
            for x in range(cx0, cx1 + 1):
                lx, ly = xf.inv(x + 0.5, y + 0.5)
                if shape.test(lx, ly):
                    if behind and self.mat[y][x] is not None:
                        continue
                    self.mat[y][x] = mat(lx, ly) if callable(mat) else mat
                    self.part[y][x] = p
                    self.detail[y][x] = None
        return p

    def dot(self, x, y, colour, xf=IDENT):
        """A detail pixel at local (x, y): a DETAIL key or (material, shade)."""
        cx, cy = xf.fwd(x + 0.5, y + 0.5)
        ix, iy = int(math.floor(cx)), int(math.floor(cy))
        if 0 <= ix < self.w and 0 <= iy < self.h and self.mat[iy][ix] is not None:
            self.detail[iy][ix] = colour

    def dots(self, pts, colour, xf=IDENT):
        for (x, y) in pts:
            self.dot(x, y, colour, xf)

    def erase(self, shape, xf=IDENT):
        x0, y0, x1, y1 = shape.box
        for y in range(self.h):
            for x in range(self.w):
                lx, ly = xf.inv(x + 0.5, y + 0.5)
                if x0 - 1 <= lx <= x1 + 1 and y0 - 1 <= ly <= y1 + 1 and shape.test(lx, ly):
                    self.mat[y][x] = None
                    self.part[y][x] = -1
                    self.detail[y][x] = None

    def mirrored(self):
        c = Canvas(self.w, self.h)
        c.nparts = self.nparts
        for y in range(self.h):
            c.mat[y] = list(reversed(self.mat[y]))
            c.part[y] = list(reversed(self.part[y]))
            c.detail[y] = list(reversed(self.detail[y]))
        return c

    def shaded(self, outline=OUTLINE):
        """Colours as RRGGBB strings, None transparent."""
        w, h = self.w, self.h

        def at(x, y):
            if 0 <= x < w and 0 <= y < h:
                return self.mat[y][x], self.part[y][x]
            return None, None

        out = [[None] * w for _ in range(h)]
        for y in range(h):
            for x in range(w):
                m, p = self.mat[y][x], self.part[y][x]
                if m is None:
                    continue
                ramp = RAMPS[m]
                up, left = at(x, y - 1), at(x - 1, y)
                down, right = at(x, y + 1), at(x + 1, y)
                nbs = (up, left, down, right)
                # A part lying in front of this one draws a dark line on this side of the edge.
                if any(q[1] is not None and q[0] is not None and q[1] > p and q[0] != m for q in nbs):
                    shade = 0
                elif any(q[1] is not None and q[0] is not None and q[1] > p for q in nbs):
                    shade = 1
                elif down[1] != p or right[1] != p or at(x + 1, y + 1)[1] != p:
                    shade = 1
                elif up[1] != p or left[1] != p:
                    shade = 3
                else:
                    shade = 2
                out[y][x] = ramp[shade]
        for y in range(h):
            for x in range(w):
                d = self.detail[y][x]
                if isinstance(d, tuple):
                    out[y][x] = RAMPS[d[0]][d[1]]
                elif d:
                    out[y][x] = DETAIL[d]
        lined = [row[:] for row in out]
        if outline:
            for y in range(h):
                for x in range(w):
                    if out[y][x] is not None:
                        continue
                    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                        xx, yy = x + dx, y + dy
                        if 0 <= xx < w and 0 <= yy < h and out[yy][xx] is not None:
                            lined[y][x] = outline
                            break
        return lined


# ---------------------------------------------------------------------- looks
class Look:
    def __init__(self, key, head, hands, a, b, trim, face, hat_a, hat_b, bell, ruff, shoe, limb=None):
        self.key = key        # "joker", "gusk", "wyndog"
        self.head = head      # "jester", "skull", "dog"
        self.hands = hands    # "glove", "bone", "paw"
        self.a, self.b = a, b  # the harlequin's two colours
        self.trim = trim
        self.face = face
        self.hat_a, self.hat_b = hat_a, hat_b
        self.bell = bell
        self.ruff = ruff
        self.shoe = shoe
        self.limb = limb      # None: tights in the two colours; else bare limbs of this material


JESTER = Look("joker", "jester", "glove", "violet", "gold", "ink", "paint", "gold", "violet", "gold", "paint",
              "violet")
SKELETON = Look("gusk", "skull", "bone", "coal", "moss", "ash", "bone", "moss", "coal", "steel", "bone", "coal",
                limb="bone")
DOG = Look("wyndog", "dog", "paw", "tangerine", "sky", "ink", "fur", "sky", "tangerine", "gold", "paint", "fur")


def harlequin(look, cell_w=6.0, cell_h=7.0, ox=0.0, oy=0.0):
    """Diamonds of the two colours, fixed to the part's local coordinates."""
    def m(x, y):
        u = (x - ox) / cell_w + (y - oy) / cell_h
        v = (x - ox) / cell_w - (y - oy) / cell_h
        return look.a if (math.floor(u) + math.floor(v)) % 2 == 0 else look.b
    return m


# ---------------------------------------------------------------------- poses
class Pose:
    """Joint positions on the canvas (x to the viewer's right, y down)."""

    def __init__(self, **kw):
        self.bob = 0            # the upper body's drop
        self.lean = 0           # the upper body's sideways shift
        self.tilt = 0.0         # the torso's turn, degrees
        self.squat = 0          # the hips' drop
        # legs: (hip, knee, foot) for the viewer's left and right leg; feet point outward
        self.legs = None
        # arms: (elbow, hand) for the viewer's left and right arm; shoulders follow the torso
        self.arms = None
        self.arms_front = (False, False)
        self.head = (0, 0, 0.0)  # head offset and turn
        self.expr = "grin"
        self.droop = 0.0         # 0 the hat's points stand up, 1 they hang
        self.hat_swing = 0.0     # the points' lean to one side
        self.show_head = True
        self.sweat = False
        for k, v in kw.items():
            setattr(self, k, v)


def standing_legs(spread=5, squat=0, lift_l=0, lift_r=0, kick_l=0, kick_r=0):
    hy = GROUND - 19 + squat
    legs = []
    for side, lift, kick in ((-1, lift_l, kick_l), (1, lift_r, kick_r)):
        hip = (OX + side * 3, hy)
        foot = (OX + side * (spread + kick), GROUND - 2 - lift)
        knee = ((hip[0] + foot[0]) / 2 + side * (1.5 + squat * 0.4 + kick * 0.3), (hip[1] + foot[1]) / 2 - kick * 0.2)
        legs.append((hip, knee, foot))
    return legs


def draw_leg(c, look, hip, knee, foot, side, mat):
    thick = 2.2
    limb = look.limb or mat
    c.fill(capsule(hip[0], hip[1], knee[0], knee[1], 2.6, thick), limb)
    c.fill(capsule(knee[0], knee[1], foot[0], foot[1] - 1, thick, 1.8), limb)
    if look.limb:
        c.fill(ellipse(knee[0], knee[1], 1.8, 1.6), look.limb)
    # the shoe: a curled toe pointing outward, a bell on its tip
    fx, fy = foot
    if look.hands == "paw":
        c.fill(ellipse(fx + side * 1.5, fy + 0.6, 3.8, 2.2), "fur")
        c.dots([(fx + side * 1.5 + 1.5 * side, fy), (fx + side * 1.5, fy)], ("fur", 1))
        return
    shoe = union(ellipse(fx + side * 1.0, fy + 0.8, 3.4, 2.0),
                 horn((fx + side * 3.0, fy + 1.0), (fx + side * 6.5, fy + 1.5), (fx + side * 6.2, fy - 2.5), 1.6, 0.8, 6))
    c.fill(shoe, look.shoe)
    c.fill(ellipse(fx + side * 6.2, fy - 3.0, 1.3, 1.3), look.bell)


def shoulder_points(p):
    top = OY - 10 + p.bob
    return ((OX - 9 + p.lean, top + 1), (OX + 9 + p.lean, top + 1))


def draw_arm(c, look, shoulder, elbow, hand, side):
    sx, sy = shoulder
    ex, ey = elbow
    hx, hy = hand
    if look.limb:
        c.fill(ellipse(sx, sy, 3.2, 2.6), look.a)  # a puffed sleeve cap over the bone
        c.fill(capsule(sx, sy + 1, ex, ey, 1.3), look.limb)
        c.fill(ellipse(ex, ey, 1.4, 1.4), look.limb)
        c.fill(capsule(ex, ey, hx, hy, 1.2), look.limb)
    else:
        sleeve = look.a if side < 0 else look.b
        c.fill(capsule(sx, sy, ex, ey, 3.0, 2.2), sleeve)
        c.fill(capsule(ex, ey, hx, hy, 2.0, 1.6), sleeve)
        # a frilled cuff at the wrist
        dx, dy = hx - ex, hy - ey
        n = math.hypot(dx, dy) or 1
        cx, cy = hx - dx / n * 1.8, hy - dy / n * 1.8
        c.fill(ellipse(cx, cy, 2.4, 2.4), look.ruff)
    draw_hand(c, look, hx, hy, side)


def draw_hand(c, look, hx, hy, side):
    if look.hands == "glove":
        c.fill(ellipse(hx, hy, 2.3, 2.1), "paint")
        c.fill(ellipse(hx - side * 1.6, hy - 1.2, 1.0, 1.2), "paint")  # the thumb
    elif look.hands == "bone":
        c.fill(ellipse(hx, hy, 1.8, 1.6), "bone")
        for k in (-1, 0, 1):
            c.fill(capsule(hx + k * 1.1, hy + 1, hx + k * 1.4, hy + 3, 0.5), "bone")
    else:
        c.fill(ellipse(hx, hy, 2.5, 2.2), "fur")
        c.dots([(hx - 1, hy + 1), (hx + 1, hy + 1)], ("fur", 1))


def draw_torso(c, look, p):
    top = OY - 11 + p.bob
    cx = OX + p.lean
    xf = Xf(cx, top, p.tilt)
    # the trunks: puffed, with a scalloped hem
    trunks = union(ellipse(0, 14.5, 9.0, 4.8), *[ellipse(-7.5 + 5 * k, 18.0, 2.6, 2.0) for k in range(4)])
    c.fill(trunks, harlequin(look, 5.0, 5.0, 0.0, 12.0), Xf(cx, top + (p.squat - p.bob) * 0.5, p.tilt))
    # the doublet: broad at the shoulders, narrow at the waist
    body = polygon([(-8.5, 1.0), (8.5, 1.0), (7.5, 7.0), (5.5, 13.5), (-5.5, 13.5), (-7.5, 7.0)])
    c.fill(union(body, ellipse(0, 2.5, 8.6, 2.8)), harlequin(look, 5.0, 6.0, 0.0, 1.0), xf)
    # the belt with its buckle
    c.fill(polygon([(-5.8, 11.5), (5.8, 11.5), (5.6, 13.4), (-5.6, 13.4)]), look.trim, xf)
    c.fill(polygon([(-1.2, 11.3), (1.2, 11.3), (1.2, 13.6), (-1.2, 13.6)]), "gold", xf)
    # buttons down the front
    for k in range(3):
        c.dot(-0.5, 4.0 + k * 2.6, ("paint", 3), xf)
    if look.head == "skull":
        # ribs show through a tear in the doublet
        for k in range(3):
            c.dots([(-3 + i, 5 + k * 2) for i in range(7)], ("bone", 2 if k % 2 == 0 else 1), xf)


def draw_ruff(c, look, p):
    top = OY - 12 + p.bob
    cx = OX + p.lean + p.head[0] * 0.3
    xf = Xf(cx, top, p.tilt * 0.5)
    scallops = [ellipse(-9.0 + 3.0 * k, 1.4 + (0.6 if k % 2 else 0), 1.9, 1.9) for k in range(7)]
    c.fill(union(ellipse(0, 0, 10.0, 2.6), *scallops), look.ruff, xf)
    for k in range(7):
        c.dot(-9.0 + 3.0 * k, 2.2 + (0.6 if k % 2 else 0), (look.ruff, 1), xf)


def head_xf(p):
    hx, hy, ang = p.head
    return Xf(OX + p.lean + hx, OY - 20 + p.bob + hy, ang)


def draw_hat(c, look, xf, droop, swing):
    """The two points spring from the band and curl outward to their bells."""
    tips = []
    for side, mat in ((-1, look.hat_a), (1, look.hat_b)):
        up = 1 - droop
        p0 = (side * 3.0, -8.5)
        p1 = (side * (10.0 + 2 * droop) + swing, -19.0 * up - 4 + 4 * droop)
        p2 = (side * (15.5 + 1.5 * droop) + swing * 1.5, -15.0 * up + 8.0 * droop - 4)
        c.fill(union(horn(p0, p1, p2, 4.6, 1.2), ellipse(side * 3.2, -8.8, 4.6, 3.2)), mat, xf)
        tips.append(p2)
    # the crown between the points
    c.fill(ellipse(0, -9.0, 5.4, 2.8), look.hat_b, xf)
    c.fill(polygon([(-0.2, -12.0), (3.0, -9.0), (-0.2, -6.4), (-3.4, -9.0)]), look.hat_a, xf)
    # the band over the brow, with a jewel
    c.fill(polygon([(-7.6, -7.4), (7.6, -7.4), (7.2, -5.6), (-7.2, -5.6)]), look.trim, xf)
    c.fill(polygon([(0, -8.2), (1.5, -6.5), (0, -4.8), (-1.5, -6.5)]), "teal" if look.key == "joker" else "crimson", xf)
    for (tx, ty) in tips:
        c.fill(ellipse(tx, ty + 1.6, 2.2, 2.2), look.bell, xf)
        c.dot(tx, ty + 2.6, "dark", xf)
        c.dot(tx - 1, ty + 0.6, "shine", xf)


def draw_face_jester(c, look, xf, expr):
    c.fill(union(ellipse(0, 0, 7.2, 7.0), ellipse(0, 3.0, 6.0, 4.8)), look.face, xf)
    # face paint: a violet diamond under each eye, rosy cheeks and a red nose
    for side in (-1, 1):
        ex = side * 3.0
        c.dots([(ex, 1.2), (ex - 1, 2.2), (ex, 2.2), (ex + 1, 2.2), (ex, 3.2)], ("violet", 2), xf)
        c.dot(ex, 2.2, ("violet", 3), xf)
        c.dot(side * 5.4, 3.0, "blush", xf)
    eyes(c, xf, expr, -3.0, 3.0, -1.6)
    mouth(c, xf, expr, 4.6)
    c.dots([(-0.5, 0.6), (0.5, 0.6), (-0.5, 1.6), (0.5, 1.6)], ("crimson", 2), xf)
    c.dot(-0.5, 0.6, ("crimson", 3), xf)


def eyes(c, xf, expr, lx, rx, y):
    for ex in (lx, rx):
        inner = 1 if ex < 0 else -1
        if expr in ("laugh", "tired"):
            # shut in a grin, or heavy-lidded
            if expr == "laugh":
                c.dots([(ex - 1, y + 0.6), (ex, y - 0.4), (ex + 1, y + 0.6)], "eye", xf)
            else:
                c.dots([(ex - 1, y + 0.5), (ex, y + 0.5), (ex + 1, y + 0.5)], "eye", xf)
                c.dots([(ex - 1, y - 0.5), (ex, y - 0.5), (ex + 1, y - 0.5)], (look_face_shadow(), 1), xf)
        elif expr == "sad":
            c.dots([(ex, y), (ex, y + 1), (ex + inner, y + 1)], "eye", xf)
            c.dots([(ex - inner, y - 1), (ex, y - 1.4)], "eye", xf)
        else:
            c.dots([(ex, y), (ex, y + 1), (ex + inner, y), (ex + inner, y + 1)], "eye", xf)
            c.dot(ex + inner, y, "glint", xf)


def look_face_shadow():
    return "paint"


def mouth(c, xf, expr, y):
    if expr == "laugh" or expr == "shout":
        c.dots([(x, y - 1) for x in range(-3, 3)], "tooth", xf)
        c.dots([(x, y) for x in range(-4, 4)] + [(x, y + 1) for x in range(-3, 3)], "mouth", xf)
        c.dots([(-1, y + 1), (0, y + 1)], ("crimson", 2), xf)
        c.dots([(-2, y + 2), (-1, y + 2), (0, y + 2), (1, y + 2)], "mouth", xf)
    elif expr in ("tired", "sad"):
        c.dots([(x, y) for x in range(-2, 2)], "mouth", xf)
        c.dots([(-3, y + 1), (2, y + 1)], "mouth", xf)
    else:
        # the wide painted grin, corners curled up
        c.dots([(x, y) for x in range(-3, 3)], "tooth", xf)
        c.dots([(x, y + 1) for x in range(-3, 3)], "mouth", xf)
        c.dots([(-4, y), (3, y), (-5, y - 1), (4, y - 1)], "mouth", xf)


def draw_face_skull(c, look, xf, expr):
    c.fill(union(ellipse(0, -0.5, 7.0, 6.8), polygon([(-4.8, 2.0), (4.8, 2.0), (3.8, 7.2), (-3.8, 7.2)])), "bone", xf)
    for ex in (-3.0, 3.0):
        c.fill(ellipse(ex, -0.8, 2.0, 2.0 if expr != "tired" else 1.2), "coal", xf)
        if expr not in ("tired", "laugh"):
            c.dot(ex, -0.9, "glow", xf)
    c.dots([(0, 2.0), (-1, 2.8), (0, 2.8)], "socket", xf)
    top = 5.0
    if expr in ("laugh", "shout"):
        c.fill(ellipse(0, top + 1.2, 3.4, 1.8), "coal", xf)
        c.dots([(x, top) for x in range(-3, 3)], ("bone", 3), xf)
    else:
        c.dots([(x, top + 0.5) for x in range(-3, 3)], "socket", xf)
        c.dots([(x, top - 0.3) for x in range(-3, 3, 2)], "socket", xf)
        c.dots([(x, top + 1.3) for x in range(-2, 3, 2)], "socket", xf)


def draw_face_dog(c, look, xf, expr):
    # long floppy ears behind the face
    droop = 1.5 if expr in ("sad", "tired") else 0
    for side in (-1, 1):
        c.fill(polygon([(side * 4.0, -6.0), (side * 9.4, -3.0 + droop), (side * 9.2, 5.5 + droop * 2),
                        (side * 6.6, 7.0 + droop * 2), (side * 4.6, 1.0)]), "ear", xf)
    c.fill(ellipse(0, -0.6, 6.8, 6.6), "fur", xf)
    c.fill(ellipse(0, 3.6, 4.8, 3.4), "fur", xf)  # the muzzle
    # a brown patch over one eye
    c.fill(ellipse(3.2, -1.6, 2.5, 2.6), "ear", xf)
    eyes(c, xf, expr if expr != "shout" else "grin", -3.0, 3.0, -1.8)
    c.fill(ellipse(0, 2.0, 1.8, 1.2), "ink", xf)
    c.dot(-0.8, 1.4, "glint", xf)
    c.dots([(0, 3.4)], "nose", xf)
    if expr in ("laugh", "shout", "grin"):
        c.fill(ellipse(0, 5.3, 2.6, 1.5 if expr == "grin" else 2.1), "ink", xf)
        c.fill(ellipse(0.5, 6.7, 1.4, 1.7), "tongue", xf)
    else:
        c.dots([(-1, 4.8), (0, 4.4), (1, 4.8)], "mouth", xf)
    if expr == "sad":
        c.dots([(-3.0, 0.4), (-3.0, 1.4), (-3.0, 2.4), (3.0, 0.4), (3.0, 1.4)], "tear", xf)


def draw_head(c, look, p):
    xf = head_xf(p)
    if look.head == "dog":
        draw_face_dog(c, look, xf, p.expr)
    elif look.head == "skull":
        draw_face_skull(c, look, xf, p.expr)
    else:
        draw_face_jester(c, look, xf, p.expr)
    draw_hat(c, look, xf, p.droop, p.hat_swing)
    if p.sweat:
        c.fill(ellipse(8.0, 0.0, 1.0, 1.5), "teal", xf)


def jester(look, p):
    c = Canvas()
    legs = p.legs or standing_legs(squat=p.squat)
    shoulders = shoulder_points(p)
    arms = p.arms
    if look.head == "dog":
        # the tail, wagging with the hat's swing, behind everything
        hy = OY + 5 + p.squat
        wag = p.hat_swing * 1.5
        c.fill(horn((OX + 5 + p.lean, hy), (OX + 13 + wag, hy - 2), (OX + 14 + wag * 1.5, hy - 11), 2.4, 1.6, 8), "fur")
        c.fill(ellipse(OX + 14 + wag * 1.5, hy - 12, 2.0, 2.2), "ear")
    # arms held behind the body first
    for i, side in enumerate((-1, 1)):
        if not p.arms_front[i]:
            draw_arm(c, look, shoulders[i], arms[i][0], arms[i][1], side)
    for i, side in enumerate((-1, 1)):
        hip, knee, foot = legs[i]
        draw_leg(c, look, hip, knee, foot, side, look.a if side < 0 else look.b)
    draw_torso(c, look, p)
    draw_ruff(c, look, p)
    for i, side in enumerate((-1, 1)):
        if p.arms_front[i]:
            draw_arm(c, look, shoulders[i], arms[i][0], arms[i][1], side)
    if p.show_head:
        draw_head(c, look, p)
    return c


def head_only(look, p):
    c = Canvas()
    draw_head(c, look, p)
    return c


# ------------------------------------------------------------------ the poses
def A(dx_e, dy_e, dx_h, dy_h, side, bob=0, lean=0):
    """An arm by its elbow and hand relative to the shoulder (dx toward the outside)."""
    sx = OX + side * 8 + lean
    sy = OY - 9 + bob
    return ((sx + side * dx_e, sy + dy_e), (sx + side * dx_h, sy + dy_h))


def main_pose(frame):
    """Frame 0: the ringmaster's flourish; 1-3: the laugh."""
    if frame == 0:
        return Pose(arms=[A(4, 5, 2, 10, -1), A(5, -3, 5, -10, 1)], arms_front=(True, False), expr="grin",
                    head=(0, 0, -4.0), legs=standing_legs(spread=6))
    bob = (0, 1, 2, 1)[frame]
    shake = (0, -1, 0, 1)[frame]
    return Pose(bob=bob, lean=shake * 0.5, arms=[A(3, 6, -4, 9, -1, bob), A(3, 6, -4, 9, 1, bob)],
                arms_front=(True, True), expr="laugh", head=(shake, -1 - bob * 0.5, shake * 6.0),
                legs=standing_legs(spread=6, squat=bob), squat=bob, hat_swing=shake)


def dance_pose(frame):
    """Eight frames: a hopping jig, one arm up and one leg kicked out in turn."""
    ph = frame / 8.0 * 2 * math.pi
    s = math.sin(ph)
    bob = int(round(abs(math.cos(ph)) * -2 + 1))
    lift_l = max(0, int(round(s * 4)))
    lift_r = max(0, int(round(-s * 4)))
    kick_l = max(0.0, s * 4)
    kick_r = max(0.0, -s * 4)
    up_l = (1 + s) / 2
    up_r = 1 - up_l
    lean = int(round(s * 2))

    def arm(up, side):
        return A(5, 3 - 8 * up, 7 - 3 * up, 7 - 20 * up, side, bob, lean)
    return Pose(bob=bob, lean=lean, tilt=s * 6, arms=[arm(up_l, -1), arm(up_r, 1)], arms_front=(True, True),
                legs=standing_legs(spread=5, squat=max(0, bob), lift_l=lift_l, lift_r=lift_r, kick_l=kick_l, kick_r=kick_r),
                expr="laugh" if frame % 4 in (1, 2) else "grin", head=(lean * 0.5, 0, -s * 10), hat_swing=-s * 2.5)


def tired_pose():
    # slumped: knees bent, arms dangling, the head lolling to one side under a limp hat
    return Pose(bob=4, squat=3, lean=-1, tilt=-5, arms=[A(2, 8, 1, 16, -1, 4, -1), A(2, 8, 2, 16, 1, 4, -1)],
                legs=standing_legs(spread=7, squat=3), expr="tired", head=(-3, 1, 16.0), droop=0.8, hat_swing=2,
                sweat=True)


def teleport_pose(frame):
    if frame == 0:
        # appearing: wound up tight, arms crossed, the points swept together
        return Pose(arms=[A(-1, 6, -9, 5, -1), A(-1, 6, -9, 3, 1)], arms_front=(True, True), expr="grin",
                    legs=standing_legs(spread=3), head=(0, 0, 0.0), droop=-0.35)
    # standing: one hand on the hip, the other thrown out toward the party
    return Pose(arms=[A(7, -2, 13, -5, -1), A(4, 5, 2, 10, 1)], arms_front=(False, True), expr="shout",
                legs=standing_legs(spread=6), head=(-1, 0, -6.0), hat_swing=-1)


def headless_pose():
    # startled: arms flung out to the sides as the head springs off, clear of the chain
    return Pose(arms=[A(6, 4, 12, 7, -1), A(6, 4, 12, 7, 1)], legs=standing_legs(spread=7), show_head=False)


def head_pose(frame):
    # by swing: 0 middle, 1 swung right, 2 swung left, 3 nearly still
    ang = (0.0, 18.0, -18.0, 0.0)[frame]
    return Pose(head=(0, 0, ang), expr="grin" if frame == 3 else "laugh", hat_swing=(0, -2.5, 2.5, 0)[frame])


# ------------------------------------------------------------------- props
def chain_link(look, frame):
    c = Canvas(14, 14)
    ang = (0.0, -35.0, 35.0, 90.0)[frame]
    xf = Xf(7, 7, ang)
    if look.head == "skull":
        c.fill(union(ellipse(0, 0, 2.4, 3.2), ellipse(-2.6, 0, 1.2, 1.2), ellipse(2.6, 0, 1.2, 1.2)), "bone", xf)
        c.dot(0, 0, ("bone", 1), xf)
    elif look.head == "dog":
        c.fill(ellipse(0, 0, 2.6, 3.6), "crimson", xf)
        c.dot(0, -1, ("crimson", 3), xf)
        c.fill(ellipse(0, 1.8, 0.8, 0.8), "gold", xf)
    else:
        c.fill(minus(ellipse(0, 0, 2.9, 4.0), ellipse(0, 0, 1.0, 2.2)), "gold", xf)
    return c


def scythe(look):
    c = Canvas(44, 44)
    xf = Xf(22, 22, 0)
    if look.head == "dog":
        return toy_car(False)
    # the haft, corner to corner
    haft = "wood" if look.head == "jester" else "bone"
    c.fill(capsule(-14, 15, 10, -11, 1.5), haft, xf)
    if look.head == "jester":
        for k in range(5):
            t = k / 4.0
            c.fill(ellipse(-14 + 24 * t * 0.9, 15 - 26 * t * 0.9, 1.9, 1.9), "violet" if k % 2 == 0 else "gold", xf)
    else:
        c.fill(union(ellipse(-15.5, 15.0, 1.7, 1.7), ellipse(-13.8, 16.8, 1.7, 1.7)), "bone", xf)
    # the blade: a crescent sweeping from the head of the haft
    outer = ellipse(-1, -3, 20, 13)
    inner = ellipse(-4, 3.5, 19, 12.5)
    crescent = minus(outer, inner)
    blade = Shape(lambda x, y: crescent.test(x, y) and y < 2 and x < 12, (-21, -16, 12, 2))
    c.fill(blade, "steel" if look.head == "jester" else "bone", xf)
    c.fill(ellipse(9, -10, 3, 3), "gold" if look.head == "jester" else "ash", xf)
    c.fill(ellipse(9, -10, 1.2, 1.2), "crimson" if look.head == "jester" else "coal", xf)
    for k in range(6):
        c.dot(-14 + k * 3.5, -13.5 + abs(k - 3) * 0.6, ("steel" if look.head == "jester" else "bone", 3), xf)
    if look.head == "skull":
        for k in range(4):
            c.dot(-16 + k * 4, -6 + k * 0.4, ("bone", 0), xf)
    return c


def toy_car(with_dog):
    c = Canvas(48, 60)
    xf = Xf(24, 42, 0)
    if with_dog:
        hx = Xf(24 + 1, 42 - 15, -8)
        draw_face_dog(c, DOG, hx, "grin")
        draw_hat(c, DOG, hx, 0.0, 0.0)
        draw_hand(c, DOG, 24 + 11, 42 - 7, 1)
    body = union(polygon([(-17, 0), (-12, -6), (12, -6), (15, -2), (18, 0), (18, 6), (-17, 6)]))
    c.fill(body, "cart", xf)
    c.fill(polygon([(-9, -5), (-6, -11), (5, -11), (9, -5)]), "sky", xf, behind=True)
    c.fill(polygon([(-14, 2), (17, 2), (17, 3.2), (-14, 3.2)]), "gold", xf)
    for wx in (-10, 11):
        c.fill(ellipse(wx, 7, 4.5, 4.5), "tyre", xf)
        c.fill(ellipse(wx, 7, 1.8, 1.8), "steel", xf)
    c.fill(ellipse(18.5, 1, 1.5, 1.5), "gold", xf)
    return c


def sad_dog(frame):
    p = Pose(bob=5, squat=5, arms=[A(1, 8, 3, 14, -1, 5), A(1, 8, 3, 14, 1, 5)], arms_front=(True, True),
             legs=[((OX - 3, GROUND - 12), (OX - 8, GROUND - 5), (OX - 9, GROUND - 2)),
                   ((OX + 3, GROUND - 12), (OX + 8, GROUND - 5), (OX + 9, GROUND - 2))],
             expr="sad", head=(0, 5 + frame * 0.5, (-4.0, 4.0)[frame]), droop=1.0)
    return jester(DOG, p)


def class_width_picture():
    """The body's own class picture: only its width (30) is used, to place the ground shadow."""
    c = Canvas(30, 4)
    c.fill(ellipse(15, 2, 15, 2), "ink")
    return c


# --------------------------------------------------------------- the arena
def carousel_strip(grey):
    """The inside of the carousel's drum, 640 wide and repeating, plus four columns that wrap."""
    W, H = 644, 380
    pal = {}
    rows = [[None] * W for _ in range(H)]
    shades = ["%02x%02x%02x" % (v, v, v) for v in (24, 60, 104, 150, 200, 255)]

    def put(x, y, k):
        if 0 <= y < H:
            rows[y][x % 640] = shades[k]

    for y in range(H):
        for x in range(640):
            rows[y][x] = shades[1] if (y // 4) % 2 else shades[0]
    panel = 80
    for x in range(640):
        px = x % panel
        for y in range(H):
            k = None
            # the valance along the top: scallops with tassels
            scallop = 34 + int(10 * math.sin(math.pi * px / panel))
            if y < 20:
                k = 3 if (x // 10) % 2 == 0 else 2
            elif y < scallop:
                k = 4 if (x // 10) % 2 == 0 else 3
            elif y == scallop or y == scallop + 1:
                k = 5
            # a rail of lights
            elif 52 <= y <= 58:
                k = 1
                if px % 16 in (6, 7, 8, 9) and 53 <= y <= 57:
                    k = 5
            # mirror panels between golden poles
            elif 64 <= y <= 300:
                if px < 6:
                    k = 4 if px in (2, 3) else 3
                    if (y // 8) % 2 == 0 and px in (1, 4):
                        k = 5
                else:
                    cx = panel / 2 + 3
                    # an arched mirror with a diamond in it
                    inside_arch = abs(px - cx) < 28 and (y > 100 or (px - cx) ** 2 + ((y - 100) * 1.2) ** 2 < 28 * 28)
                    if inside_arch and y < 284:
                        k = 2
                        if abs(px - cx) > 25 or y > 280:
                            k = 4
                        elif abs(px - cx) <= 1 and y < 280:
                            k = 4  # the brass pole through the mirror
                        elif (x // panel) % 2 == 0 and horse_at(px - cx, y - (172 + (12 if (x // panel) % 4 == 0 else -8))):
                            k = horse_at(px - cx, y - (172 + (12 if (x // panel) % 4 == 0 else -8)))
                        elif (x // panel) % 2 == 1 and not grey and abs(px - cx) / 14 + abs(y - 180) / 40 <= 1:
                            k = 3 if abs(px - cx) / 14 + abs(y - 180) / 40 > 0.8 else 1
                        elif (x // panel) % 2 == 1 and grey and (px - cx) ** 2 + (y - 170) ** 2 < 12 ** 2:
                            k = 4 if (px - cx) ** 2 + (y - 170) ** 2 > 9 ** 2 else 0
                        elif (px + y) % 23 == 0 and y < 200:
                            k = 3  # a glint in the glass
                    else:
                        k = 1
            # the lower rail and its lights
            elif 306 <= y <= 318:
                k = 3 if y in (306, 318) else 1
                if px % 20 in (8, 9, 10, 11) and 309 <= y <= 315:
                    k = 5
            elif y > 318:
                # the skirt: stripes leaning like a turning drum
                k = 2 if ((x + (y - 318) // 2) // 12) % 2 == 0 else 1
                if y > 360:
                    k = 0
            if k is not None:
                put(x, y, k)
    for y in range(H):
        for x in range(640, W):
            rows[y][x] = rows[y][x - 640]
    del pal
    return rows


def horse_shape():
    """A prancing carousel horse facing right, centred on its pole: (x, y) -> inside."""
    parts = [ellipse(0, 0, 15, 7.5),                       # barrel
             capsule(9, -3, 15, -16, 4.5, 3.5),            # neck
             capsule(15, -17, 22, -13, 3.6, 2.4),          # head and muzzle
             capsule(13, -20, 14, -24, 1.2, 0.8),          # ear
             capsule(9, 4, 16, 9, 2.0), capsule(16, 9, 13, 16, 1.8),    # a front leg raised
             capsule(6, 4, 8, 19, 1.8),                    # the other front leg
             capsule(-10, 4, -14, 12, 2.2), capsule(-14, 12, -11, 20, 1.7),  # hind legs
             capsule(-7, 5, -6, 20, 1.8),
             capsule(-14, -3, -22, 4, 2.2, 1.2)]           # tail
    mane = horn((10, -18), (6, -12), (5, -4), 2.6, 1.2, 8)
    saddle = ellipse(-1, -6.5, 6, 2.6)
    shape = union(*parts)
    edge = union(*[Shape(lambda x, y, dx=dx, dy=dy: shape.test(x + dx, y + dy), shape.box)
                   for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))])

    def at(x, y):
        if saddle.test(x, y):
            return 3
        if mane.test(x, y):
            return 3
        if shape.test(x, y):
            if (x - 20) ** 2 + (y + 15) ** 2 < 1.5:
                return 0  # the eye
            inner = all(shape.test(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
            return 5 if inner else 3
        if edge.test(x, y):
            return 1
        return None
    return at


_HORSE = None


def horse_at(x, y):
    global _HORSE
    if _HORSE is None:
        _HORSE = horse_shape()
    if abs(x) > 34 or abs(y) > 36:
        return None
    return _HORSE((x + 0.5) / 1.3, (y + 0.5) / 1.3)


# ------------------------------------------------------------- sprite texts
def crop(frames, origin):
    """Cuts the frames to their common opaque box; returns frames and the moved origin."""
    xs, ys = [], []
    for g in frames:
        for y, row in enumerate(g):
            for x, col in enumerate(row):
                if col is not None:
                    xs.append(x)
                    ys.append(y)
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    out = [[row[x0:x1 + 1] for row in g[y0:y1 + 1]] for g in frames]
    return out, (origin[0] - x0, origin[1] - y0)


def to_text(name, frames, origin, comment, precise=False):
    return sk.sprite_text(name, frames, "boss_art.py", comment, origin, precise)


def mask_of(frames, colour="ffffff"):
    return [[[colour if col is not None else None for col in row] for row in g] for g in frames]


def figure_sprites(look):
    k = look.key
    out = []
    main = [jester(look, main_pose(f)).shaded() for f in range(4)]
    dance = [jester(look, dance_pose(f)).shaded() for f in range(8)]
    tele = [jester(look, teleport_pose(f)) for f in range(2)]
    main_name = "spr_wyndog_main2" if look.head == "dog" else "spr_%s_main" % k
    out.append((main_name, main[:1] if look.head == "dog" else main, (OX, OY),
                "the main pose" if look.head == "dog" else "the main pose (frame 0) and its laugh (1-3)"))
    if look.head == "dog":
        out.append(("spr_wyndog_main", main, (OX, OY), "the dog standing (frame 0) and barking (1-3)"))
    out.append(("spr_%s_dance" % k, dance, (OX, OY), "the dance, 8 frames"))
    out.append(("spr_%s_tired" % k, [jester(look, tired_pose()).shaded()], (OX, OY), "worn out"))
    out.append(("spr_%s_teleport" % k, [t.shaded() for t in tele], (OX, OY), "frame 0 appearing, frame 1 standing"))
    out.append(("spr_%s_teleport_r" % k, [t.mirrored().shaded() for t in tele], (FW - OX, OY),
                "facing the other way: frame 0 appearing, frame 1 standing"))
    out.append(("spr_%s_body" % k, [jester(look, headless_pose()).shaded()], BODY_ORIGIN, "the body without its head"))
    out.append(("spr_%s_head" % k, [head_only(look, head_pose(f)).shaded() for f in range(4)], HEAD_ORIGIN,
                "the head on its chain, by swing: middle, right, left, nearly still"))
    out.append(("spr_%s_chain" % k, [chain_link(look, f).shaded() for f in range(4)], (7, 7),
                "a link of the neck chain, by swing"))
    return out


def all_sprites():
    sprites = []
    for look in (JESTER, SKELETON, DOG):
        sprites += figure_sprites(look)
    blade = scythe(JESTER).shaded()
    sprites.append(("spr_joker_scythebody", [blade], (22, 22), "the scythe"))
    sprites.append(("spr_joker_scythebody_mask", mask_of([blade]), (22, 22), "the scythe's shape", True))
    sprites.append(("spr_joker_scythemask_big", mask_of([blade]), (22, 22), "the sweeping scythe's shape", True))
    sprites.append(("spr_gusk_bonebody", [scythe(SKELETON).shaded()], (22, 22), "the skeleton's bone scythe"))
    sprites.append(("spr_wyndog_carempty", [toy_car(False).shaded()], (24, 42), "the dog's toy car"))
    sprites.append(("spr_wyndog_carbody", [toy_car(True).shaded()], (24, 42), "the dog riding its toy car"))
    sad = [sad_dog(f) for f in range(2)]
    sprites.append(("spr_wyndog_sad", [s.shaded() for s in sad], (OX, OY), "the sad dog, 2 frames"))
    sprites.append(("spr_wyndog_edgy", [edgy(s.shaded()) for s in sad], (OX, OY), "the sad dog coming apart"))
    sprites.append(("spr_jokerbody", [class_width_picture().shaded(None)], (0, 0), "the body's own picture: its width"))
    sprites.append(("spr_joker_carousel", [carousel_strip(False)], (0, 0), "the carousel's drum", False, False))
    sprites.append(("spr_joker_carousel2", [carousel_strip(True)], (0, 0), "the carousel's drum, grey", False, False))
    return sprites


def edgy(frame):
    """Hard, cold colours: the picture the dog dissolves from."""
    out = []
    for row in frame:
        r2 = []
        for col in row:
            if col is None:
                r2.append(None)
                continue
            r, g, b = int(col[0:2], 16), int(col[2:4], 16), int(col[4:6], 16)
            v = (r * 3 + g * 6 + b) // 10
            v = 255 if v > 150 else (120 if v > 70 else 20)
            r2.append("%02x%02x%02x" % (v // 2 + 20, v // 2 + 40, v))
        out.append(r2)
    return out


# --------------------------------------------------------------- preview PNGs
def write_preview(path, frames, scale=4, bg=(40, 44, 90)):
    sk.preview_sheet(path, [frames], scale, 2, bg + (255,))


def main():
    args = sys.argv[1:]
    preview_dir = args[1] if len(args) == 2 and args[0] == "--preview" else None
    for entry in all_sprites():
        name, frames, origin, comment = entry[:4]
        precise = len(entry) > 4 and entry[4]
        cut = len(entry) <= 5 or entry[5]
        if cut:
            frames, origin = crop(frames, origin)
        sk.write_sprite(OUT_DIR, name, frames, "boss_art.py", comment, origin, precise)
        if preview_dir:
            os.makedirs(preview_dir, exist_ok=True)
            write_preview(os.path.join(preview_dir, name + ".png"), frames, 4 if cut else 1)


if __name__ == "__main__":
    main()
