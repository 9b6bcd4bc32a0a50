#!/usr/bin/env python3
"""Draws the field actors' pixel art and writes it as sprite texts.

    tools/field_sprites.py                 writes assets/sprites/field/*.spr
    tools/field_sprites.py --preview F.png also writes a contact sheet at 4x

Each hero is built from layered parts (hair, face, clothes, limbs). Every part
has a material with a four-step colour ramp; shading is applied afterwards from
the parts' shapes (light from the upper left), the edges where a part lies in
front of another get a dark line, and the whole figure gets an outline. The
left-facing pictures are the right-facing part maps mirrored before shading, so
the light stays on the same side.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spritekit as sk  # noqa: E402

ROOT = sk.ROOT
OUT_DIR = sk.sprites_dir("field")

# ---------------------------------------------------------------- materials
# ramp: dark line, shadow, base, light
MATERIALS = {
    # Tarn
    "t_skin": ("7a4034", "c88466", "efbc96", "ffdcbc"),
    "t_hair": ("24120e", "52281a", "834526", "b26a3e"),
    "t_tunic": ("0f3434", "1c5e5c", "2b8a84", "58bcb0"),
    "t_scarf": ("460c14", "8a1a22", "c8322e", "f06a4e"),
    "t_pants": ("12122a", "232648", "363c6c", "545c94"),
    "t_boot": ("26160c", "4a2c18", "704428", "9a6a44"),
    "t_belt": ("24160c", "4a301c", "6a4628", "8e6a44"),
    # Wenda
    "w_skin": ("7a4c3c", "d09c7e", "f6d0b0", "fff0dc"),
    "w_hair": ("340818", "70142e", "a82446", "de5670"),
    "w_coat": ("0c2818", "1a462c", "2a6a42", "4a9a62"),
    "w_trim": ("4a3a10", "8a6a1e", "c8a030", "f2d462"),
    "w_shirt": ("5e5648", "b4aa94", "e8e0c8", "fffaf0"),
    "w_legs": ("180e1e", "2c1e3c", "44305c", "644a86"),
    "w_boot": ("140c0a", "2a1a14", "422c24", "62483c"),
    # Oberin
    "o_skin": ("6a463a", "c08c6c", "e8bc98", "ffe0c4"),
    "o_hat": ("0e1434", "1c285c", "2c408c", "4862bc"),
    "o_robe": ("141a3a", "243266", "344a94", "5470c4"),
    "o_band": ("5a5040", "a69670", "d8c89a", "f6ecd2"),
    "o_scarf": ("4a2e08", "8a5c12", "c28a20", "eab848"),
    "o_hair": ("564630", "968056", "c8b27c", "eee0b0"),
    "o_shoe": ("26180e", "46301e", "684a30", "8a6a4a"),
    # props
    "p_stone": ("1c1a26", "34324a", "4c4a68", "6e6c8e"),
    "p_wood": ("2a1a10", "503420", "7a5230", "a47a4c"),
    "p_ghost": ("3a4a6a", "8ea6cc", "c8dcf4", "f4fbff"),
    "p_flame": ("7a2a08", "d2661a", "f6a83a", "fff08a"),
}
OUTLINES = {"t": "140a12", "w": "12080e", "o": "0c0c1c", "p": "0e0c16"}

DETAIL = {
    "eye": "1a1020", "eyew": "ffffff", "mouth": "8a3a34", "blush": "f07888",
    "gold": "f2d462", "goldd": "a87a1c", "lens": "bfe6ff", "rim": "2a2a40",
    "glint": "ffffff", "star": "f6e27a", "heart": "ff5a7a", "heartd": "b0203c",
    "spark": "fff6b0", "ink": "24202e",
}


# ------------------------------------------------------------------ canvas
class Canvas(sk.PartCanvas):
    """Pixels hold (material, part number); later parts lie in front."""

    def rect(self, x0, y0, x1, y1, m, part=None):
        p = part or self.new_part()
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self._set(x, y, m, p)
        return p

    def rows(self, top, spans, m, part=None):
        """spans: list of (x0, x1) per row from `top` down; None skips a row."""
        p = part or self.new_part()
        for i, s in enumerate(spans):
            if s is None:
                continue
            for x in range(s[0], s[1] + 1):
                self._set(x, top + i, m, p)
        return p

    def ellipse(self, cx, cy, rx, ry, m, part=None):
        p = part or self.new_part()
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx = (x + 0.5 - cx) / rx
                dy = (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self._set(x, y, m, p)
        return p

    def line(self, x0, y0, x1, y1, width, m, part=None):
        """A thick segment: a square brush of `width` px stamped along it."""
        p = part or self.new_part()
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        for i in range(n + 1):
            t = i / n
            cx = x0 + (x1 - x0) * t
            cy = y0 + (y1 - y0) * t
            for yy in range(width):
                for xx in range(width):
                    self._set(int(round(cx - (width - 1) / 2 + xx)), int(round(cy - (width - 1) / 2 + yy)), m, p)
        return p

    def mirrored(self):
        c = Canvas(self.w, self.h)
        c.nparts = self.nparts
        for y in range(self.h):
            c.mat[y] = list(reversed(self.mat[y]))
            c.part[y] = list(reversed(self.part[y]))
            c.detail[y] = list(reversed(self.detail[y]))
        return c

    def shaded(self, outline):
        """Colours as RRGGBB strings (None transparent)."""
        out = [[None] * self.w for _ in range(self.h)]

        def at(x, y):
            if 0 <= x < self.w and 0 <= y < self.h:
                return self.mat[y][x], self.part[y][x]
            return None, -1

        for y in range(self.h):
            for x in range(self.w):
                m, p = self.mat[y][x], self.part[y][x]
                if m is None:
                    continue
                ramp = MATERIALS[m]
                shade = 2
                nb = {d: at(x + dx, y + dy) for d, (dx, dy) in
                      {"u": (0, -1), "d": (0, 1), "l": (-1, 0), "r": (1, 0)}.items()}
                # A part in front of this one: dark line on this side of the edge.
                front = [q for q in nb.values() if q[1] > p]
                if any(q[0] != m for q in front):
                    shade = 0
                elif front:
                    shade = 1
                else:
                    r2 = at(x + 2, y)
                    if nb["r"][1] != p or nb["d"][1] != p:
                        shade = 1
                    elif r2[1] != p and r2[1] < p and r2[0] is None:
                        shade = 1
                    elif nb["u"][1] != p or nb["l"][1] != p:
                        shade = 3
                out[y][x] = ramp[shade]
        for y in range(self.h):
            for x in range(self.w):
                d = self.detail[y][x]
                if isinstance(d, tuple):
                    out[y][x] = MATERIALS[d[0]][d[1]]
                elif d:
                    out[y][x] = DETAIL[d]
        lined = [row[:] for row in out]
        for y in range(self.h):
            for x in range(self.w):
                if out[y][x] is not None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < self.w and 0 <= yy < self.h and out[yy][xx] is not None:
                        lined[y][x] = outline
                        break
        return lined


# ------------------------------------------------------------ walk poses
# Per frame of the four-frame cycle: body bob (px down) and the lift of the
# (viewer's) left and right foot in the front and back views; in the side views
# the stride: how far the near foot is ahead of the hip (+) and the far foot.
BOB = [0, 1, 0, 1]
LIFT = [(0, 0), (0, 2), (0, 0), (2, 0)]
STRIDE = [(1, -1), (4, -4), (-1, 1), (-4, 4)]
SWING = [0, 1, 0, -1]  # arm swing, opposite to the near leg


def legs_front(c, xl, xr, lw, hip, ground, lift, m_leg, m_boot, boot_h, toe=0):
    """Two straight legs seen from the front or the back."""
    for i, x0 in enumerate((xl, xr)):
        bottom = ground - lift[i]
        p = c.new_part()
        c.rect(x0, hip, x0 + lw - 1, bottom - boot_h, m_leg, p)
        b = c.new_part()
        bx0 = x0 - (toe if i == 0 else 0)
        bx1 = x0 + lw - 1 + (toe if i == 1 else 0)
        c.rect(bx0, bottom - boot_h + 1, bx1, bottom, m_boot, b)


def leg_side(c, hx, hy, fx, ground, lw, m_leg, m_boot, boot_h, toe):
    p = c.new_part()
    c.line(hx, hy, fx, ground - boot_h, lw, m_leg, p)
    b = c.new_part()
    c.rect(int(round(fx - lw / 2)), ground - boot_h + 1, int(round(fx + lw / 2)) + toe - 1, ground, m_boot, b)


# ------------------------------------------------------------------- Tarn
def tarn(direction, frame):
    """Leader: short chestnut hair, red scarf, teal tunic, navy trousers. 20x38."""
    c = Canvas(20, 38)
    b = BOB[frame]
    lift = LIFT[frame]
    ground = 36
    if direction in ("down", "up"):
        front = direction == "down"
        legs_front(c, 6, 10, 4, 26 + b, ground, lift, "t_pants", "t_boot", 3, toe=0)
        # arms behind the torso edges, swinging
        sw = SWING[frame]
        c.rect(3, 17 + b, 4, 24 + b - sw, "t_tunic")
        c.rect(15, 17 + b, 16, 24 + b + sw, "t_tunic")
        c.rect(3, 25 + b - sw, 4, 26 + b - sw, "t_skin")
        c.rect(15, 25 + b + sw, 16, 26 + b + sw, "t_skin")
        # torso and belt
        c.rows(15 + b, [(6, 13), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (6, 13)], "t_tunic")
        c.rect(5, 24 + b, 14, 24 + b, "t_belt")
        if front:
            c.dot(9, 24 + b, "gold")
            c.dot(10, 24 + b, "goldd")
        # head
        c.rows(4 + b, [(6, 13), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (5, 14), (6, 13), (7, 12)], "t_skin")
        if front:
            # hair: cap with a fringe and side locks
            c.rows(1 + b, [(7, 12), (5, 14), (4, 15), (4, 15), (4, 15), (4, 15), (4, 7), (4, 5), (4, 5)], "t_hair")
            hp = c.part[1 + b][8]
            for x in (8, 9, 11, 12, 13, 14, 15):
                c._set(x, 6 + b, "t_hair", hp)
            c._set(10, 7 + b, "t_hair", hp)
            c._set(14, 8 + b, "t_hair", hp)
            c._set(15, 7 + b, "t_hair", hp)
            c._set(15, 8 + b, "t_hair", hp)
            # eyes, mouth
            for ex in (7, 12):
                c.dot(ex, 9 + b, "eye")
                c.dot(ex, 10 + b, "eye")
            c.dot(7, 9 + b, "eyew")
            c.dot(12, 9 + b, "eyew")
            c.dot(9, 12 + b, "mouth")
            c.dot(10, 12 + b, "mouth")
        else:
            c.rows(1 + b, [(7, 12), (5, 14), (4, 15), (4, 15), (4, 15), (4, 15), (4, 15), (4, 15), (4, 15), (5, 14), (6, 13), (7, 12)], "t_hair")
            for (x, y0, y1) in ((7, 5, 8), (10, 3, 6), (12, 7, 11), (9, 9, 12), (14, 5, 8), (5, 8, 10)):
                for y in range(y0, y1 + 1):
                    c.dot(x, y + b, ("t_hair", 1))
            for (x, y) in ((6, 3), (7, 3), (8, 2)):
                c.dot(x, y + b, ("t_hair", 3))
        # scarf around the neck
        c.rows(13 + b, [(6, 13), (5, 14), (6, 13)], "t_scarf")
        if front:
            c.rows(16 + b, [(11, 12), (11, 12), (11, 13), (12, 13)], "t_scarf")
        else:
            c.rows(16 + b, [(8, 10), (8, 10), (7, 10), (7, 9), (7, 9)], "t_scarf")
    else:
        # right-facing profile; the left picture mirrors it
        near, far = STRIDE[frame]
        sw = SWING[frame]
        hipx = 10
        leg_side(c, hipx - 1, 26 + b, hipx - 1 + far, ground, 4, "t_pants", "t_boot", 3, toe=1)
        # far arm
        c.line(9, 17 + b, 9 - sw * 2, 24 + b, 2, "t_tunic")
        # torso
        c.rows(15 + b, [(7, 12), (6, 13), (6, 13), (6, 13), (6, 13), (6, 13), (6, 13), (6, 13), (6, 13), (6, 13), (6, 13), (7, 12)], "t_tunic")
        c.rect(6, 24 + b, 13, 24 + b, "t_belt")
        leg_side(c, hipx, 26 + b, hipx + near, ground, 4, "t_pants", "t_boot", 3, toe=1)
        # head with the nose to the right
        c.rows(4 + b, [(6, 13), (5, 14), (5, 14), (5, 14), (5, 15), (5, 15), (5, 14), (5, 14), (6, 13), (7, 12)], "t_skin")
        c.rows(1 + b, [(6, 11), (4, 13), (3, 14), (3, 15), (3, 15), (3, 10), (3, 9), (3, 9), (3, 8), (4, 8), (5, 7)], "t_hair")
        hp = c.part[1 + b][8]
        for x in (12, 13, 14):
            c._set(x, 6 + b, "t_hair", hp)
        c.dot(12, 9 + b, "eye")
        c.dot(12, 10 + b, "eye")
        c.dot(13, 12 + b, "mouth")
        # scarf and its tail flying behind
        c.rows(13 + b, [(6, 13), (5, 13), (6, 12)], "t_scarf")
        tail = 1 if frame in (1, 3) else 0
        c.rows(15 + b, [(3, 6), (2 - tail, 5), (2 - tail, 4)], "t_scarf")
        # near arm, in front, swinging against the near leg
        c.line(10, 17 + b, 10 + sw * 2, 23 + b, 2, "t_tunic")
        c.rect(10 + sw * 2, 24 + b, 11 + sw * 2, 25 + b, "t_skin")
    return c


# ------------------------------------------------------------------ Wenda
def wenda(direction, frame):
    """Second hero: tall, long crimson hair, green long coat with gold trim. 26x46."""
    c = Canvas(26, 46)
    b = BOB[frame]
    lift = LIFT[frame]
    ground = 44
    if direction in ("down", "up"):
        front = direction == "down"
        sw = SWING[frame]
        legs_front(c, 9, 13, 4, 34 + b, ground, lift, "w_legs", "w_boot", 4)
        # coat: narrow shoulders, fitted waist, a skirt that flares
        c.rows(17 + b, [(8, 17), (7, 18), (7, 18), (7, 18), (7, 18), (7, 18), (8, 17), (8, 17), (8, 17),
                        (8, 17), (7, 18), (7, 18), (6, 19), (6, 19), (5, 20), (5, 20), (4, 21)], "w_coat")
        c.rect(8, 26 + b, 17, 26 + b, "w_trim")
        if front:
            c.rows(17 + b, [(11, 14), (11, 14), (11, 14), (12, 13), (12, 13)], "w_shirt")
            for y in range(22 + b, 34 + b):
                c.dot(12, y, "gold")
            c.dot(12, 26 + b, "goldd")
            for y in range(27 + b, 34 + b):
                c.dot(13, y, ("w_coat", 0))
        else:
            # from behind: a round crown, then the hair falls narrower than the shoulders, so
            # the coat's shoulders and sleeves show beside it, and ends in a point
            hair = c.rows(1 + b, [(10, 15), (8, 17), (7, 18)] + [(6, 19)] * 7 + [(7, 18)] * 4 + [(8, 17)] * 11 +
                          [(9, 16), (10, 15), (11, 14), (12, 13)], "w_hair")
            for y in range(9 + b, 27 + b):
                c.dot(11 if (y // 4) % 2 else 10, y, ("w_hair", 1))
                c.dot(14 if (y // 4) % 2 else 15, y, ("w_hair", 1))
            # the shine across the crown
            for x in range(10, 16):
                c.dot(x, 4 + b, ("w_hair", 3))
            for x in (8, 9, 16, 17):
                c.dot(x, 5 + b, ("w_hair", 3))
        # arms hang in front of the skirt, with gold cuffs
        for (x0, dy) in ((5, -sw), (19, sw)):
            c.rect(x0, 18 + b, x0 + 1, 28 + b + dy, "w_coat")
            c.rect(x0, 29 + b + dy, x0 + 1, 29 + b + dy, "w_trim")
            c.rect(x0, 30 + b + dy, x0 + 1, 31 + b + dy, "w_skin")
        if front:
            # head
            c.rows(5 + b, [(9, 16), (8, 17), (8, 17), (8, 17), (8, 17), (8, 17), (8, 17), (8, 17), (9, 16), (10, 15)], "w_skin")
            c.rect(11, 15 + b, 14, 16 + b, "w_skin")
            hair = c.rows(1 + b, [(10, 15), (8, 17), (7, 18), (6, 19), (6, 19), (6, 19), (6, 9)], "w_hair")
            for x in (10, 11, 12, 16, 17, 18, 19):
                c._set(x, 7 + b, "w_hair", hair)
            c._set(10, 8 + b, "w_hair", hair)
            # two long locks in front of the shoulders
            c.rows(8 + b, [(6, 8), (6, 8), (6, 8), (6, 8), (6, 8), (6, 9), (6, 9), (6, 9), (6, 9), (6, 9), (6, 9),
                           (6, 8), (6, 8), (7, 8), (7, 8), (7, 7)], "w_hair", hair)
            c.rows(8 + b, [(17, 19), (17, 19), (17, 19), (17, 19), (17, 19), (16, 19), (16, 19), (16, 19), (16, 19),
                           (16, 19), (16, 19), (17, 19), (17, 19), (17, 18), (17, 18), (18, 18)], "w_hair", hair)
            for ex in (10, 15):
                c.dot(ex, 10 + b, "eye")
                c.dot(ex, 11 + b, "eye")
            c.dot(10, 10 + b, "eyew")
            c.dot(15, 10 + b, "eyew")
            c.dot(9, 9 + b, ("w_hair", 0))
            c.dot(16, 9 + b, ("w_hair", 0))
            c.dot(12, 13 + b, "mouth")
            c.rows(15 + b, [(9, 10), (9, 10)], "w_trim")
            c.rows(15 + b, [(15, 16), (15, 16)], "w_trim")
    else:
        near, far = STRIDE[frame]
        sw = SWING[frame]
        hipx = 13
        # hair behind
        c.rows(6 + b, [(5, 12)] * 16 + [(5, 11), (6, 10), (7, 9)], "w_hair")
        leg_side(c, hipx - 1, 34 + b, hipx - 1 + far, ground, 4, "w_legs", "w_boot", 4, toe=1)
        c.line(12, 20 + b, 12 - sw * 2, 29 + b, 2, "w_coat")
        spans = [(10, 16), (9, 17), (9, 17), (9, 17), (9, 17), (9, 17), (9, 17), (9, 17), (9, 17), (10, 16),
                 (9, 17), (9, 18), (8, 18), (8, 19), (8, 19), (7, 19), (7, 20)]
        if frame in (1, 3):
            spans[-1] = (6, 20)
            spans[-2] = (7, 20)
        c.rows(17 + b, spans, "w_coat")
        c.rect(9, 26 + b, 17, 26 + b, "w_trim")
        for y in range(27 + b, 34 + b):
            c.dot(17 if y < 29 + b else 18, y, "gold")
        leg_side(c, hipx, 34 + b, hipx + near, ground, 4, "w_legs", "w_boot", 4, toe=1)
        # head
        c.rows(5 + b, [(9, 16), (8, 17), (8, 17), (8, 17), (8, 18), (8, 18), (8, 17), (8, 17), (9, 16), (10, 15)], "w_skin")
        c.rect(11, 15 + b, 14, 16 + b, "w_skin")
        hair = c.rows(1 + b, [(10, 15), (8, 17), (7, 18), (6, 18), (6, 18), (6, 13), (6, 12), (6, 12), (6, 12), (6, 12), (6, 11), (6, 11), (6, 11), (6, 10)], "w_hair")
        for x in (14, 15, 16, 17):
            c._set(x, 6 + b, "w_hair", hair)
        c.dot(15, 10 + b, "eye")
        c.dot(15, 11 + b, "eye")
        c.dot(16, 13 + b, "mouth")
        c.rows(15 + b, [(10, 14), (9, 14), (9, 15)], "w_trim")
        # near arm
        c.line(13, 20 + b, 13 + sw * 2, 28 + b, 2, "w_coat")
        c.rect(13 + sw * 2, 29 + b, 14 + sw * 2, 30 + b, "w_skin")
    return c


# ----------------------------------------------------------------- Oberin
def lens(c, x, y):
    """One round lens of Oberin's glasses, 3 px wide, its top-left rim at (x, y)."""
    for (dx, dy) in ((0, 0), (1, 0), (2, 0), (0, 1), (2, 1), (1, 2)):
        c.dot(x + dx, y + dy, "rim")
    c.dot(x + 1, y + 1, "lens")


def oberin(direction, frame, blush=False):
    """Third hero: round mage in a floppy blue hat and a long robe, round glasses. 24x44."""
    c = Canvas(24, 44)
    b = BOB[frame]
    lift = LIFT[frame]
    ground = 42
    if direction in ("down", "up"):
        front = direction == "down"
        # feet peek out under the robe
        legs_front(c, 7, 13, 4, 36 + b, ground, lift, "o_robe", "o_shoe", 2, toe=1)
        sw = SWING[frame]
        c.rows(22 + b, [(3, 5), (2, 5), (2, 5), (2, 5), (2, 5), (2, 5), (2, 5), (2, 5)], "o_robe")
        c.rows(22 + b, [(18, 20), (18, 21), (18, 21), (18, 21), (18, 21), (18, 21), (18, 21), (18, 21)], "o_robe")
        c.rect(2, 30 + b - sw, 4, 31 + b - sw, "o_skin")
        c.rect(19, 30 + b + sw, 21, 31 + b + sw, "o_skin")
        # round robe
        c.rows(20 + b, [(7, 16), (6, 17), (5, 18), (5, 18), (5, 18), (5, 18), (5, 18), (5, 18), (5, 18), (5, 18),
                        (5, 18), (5, 18), (5, 18), (5, 18), (5, 18), (5, 18), (6, 17), (6, 17), (6, 17)], "o_robe")
        c.rect(5, 36 + b, 18, 37 + b, "o_band")
        if front:
            c.rect(11, 22 + b, 12, 35 + b, "o_band")
            c.dot(11, 26 + b, "gold")
            c.dot(11, 30 + b, "gold")
        # face
        c.ellipse(11.5, 15.5 + b, 6, 5, "o_skin")
        if front:
            c.rows(15 + b, [(5, 6), (5, 6)], "o_hair")
            c.rows(15 + b, [(17, 18), (17, 18)], "o_hair")
            # glasses
            for gx in (8, 13):
                lens(c, gx, 15 + b)
            c.dot(9, 15 + b, "glint")
            c.dot(14, 15 + b, "glint")
            c.dot(11, 16 + b, "rim")
            c.dot(12, 16 + b, "rim")
            c.dot(11, 18 + b, "mouth")
            c.dot(12, 18 + b, "mouth")
            if blush:
                c.dot(7, 18 + b, "blush")
                c.dot(16, 18 + b, "blush")
        else:
            c.rows(14 + b, [(6, 17), (6, 17), (6, 17), (6, 17), (7, 16)], "o_hair")
            for x in range(7, 17, 3):
                c.dot(x, 15 + b, ("o_hair", 1))
                c.dot(x + 1, 17 + b, ("o_hair", 1))
        # scarf
        c.rows(19 + b, [(6, 17), (5, 18), (6, 17)], "o_scarf")
        if front:
            c.rows(22 + b, [(14, 16), (14, 16), (15, 16), (15, 16)], "o_scarf")
        # hat: wide floppy brim, tall crown bending to the side
        c.rows(11 + b, [(2, 21), (1, 22), (2, 21)], "o_hat")
        c.rows(1 + b, [(14, 16), (13, 16), (12, 15), (11, 15), (10, 15), (9, 15), (8, 15), (7, 16), (7, 16), (6, 17)], "o_hat")
        c.rows(3 + b, [(17, 18), (17, 19), (18, 19)], "o_hat")
        c.rect(6, 10 + b, 17, 10 + b, "o_band")
        if front:
            c.dot(12, 7 + b, "star")
            c.dot(11, 8 + b, "star")
            c.dot(13, 8 + b, "star")
            c.dot(12, 8 + b, "spark")
            c.dot(12, 9 + b, "star")
    else:
        near, far = STRIDE[frame]
        sw = SWING[frame]
        # near and far feet under the robe
        hipx = 11
        leg_side(c, hipx - 1, 36 + b, hipx - 1 + far // 2, ground, 3, "o_robe", "o_shoe", 2, toe=2)
        leg_side(c, hipx + 1, 36 + b, hipx + 1 + near // 2, ground, 3, "o_robe", "o_shoe", 2, toe=2)
        c.line(11, 23 + b, 11 - sw * 2, 29 + b, 3, "o_robe")
        c.rows(20 + b, [(8, 15), (7, 16), (6, 17), (6, 17), (6, 17), (6, 17), (6, 17), (6, 17), (6, 17), (6, 17),
                        (6, 17), (6, 17), (6, 17), (6, 17), (6, 17), (6, 17), (7, 16), (7, 16), (7, 16)], "o_robe")
        c.rect(6, 36 + b, 17, 37 + b, "o_band")
        if frame in (1, 3):
            c.rect(5, 36 + b, 5, 37 + b, "o_band", c.part[36 + b][6])
        c.ellipse(12, 15.5 + b, 5.5, 5, "o_skin")
        c.rows(14 + b, [(6, 9), (6, 9), (6, 9), (7, 9), (8, 9)], "o_hair")
        lens(c, 14, 15 + b)
        c.dot(13, 16 + b, "rim")
        c.dot(15, 15 + b, "glint")
        c.dot(16, 18 + b, "mouth")
        if blush:
            c.clear(13, 16 + b)
            c.dot(13, 16 + b, None)
            c.dot(13, 18 + b, "blush")
            c.dot(14, 18 + b, "blush")
            c.dot(17, 18 + b, "blush")
        c.rows(19 + b, [(7, 16), (6, 17), (7, 16)], "o_scarf")
        c.rows(20 + b, [(3, 6), (2, 5), (2, 4)], "o_scarf")
        c.rows(11 + b, [(1, 21), (0, 22), (2, 20)], "o_hat")
        c.rows(1 + b, [(6, 8), (6, 9), (7, 10), (7, 11), (7, 12), (7, 13), (7, 14), (7, 15), (6, 16), (5, 17)], "o_hat")
        c.rows(2 + b, [(4, 5), (3, 5), (3, 4)], "o_hat")
        c.rect(6, 10 + b, 17, 10 + b, "o_band")
        c.dot(13, 7 + b, "star")
        c.dot(12, 8 + b, "star")
        c.dot(14, 8 + b, "star")
        c.dot(13, 8 + b, "spark")
        c.dot(13, 9 + b, "star")
        c.line(13, 23 + b, 13 + sw * 2, 29 + b, 3, "o_robe")
        c.rect(13 + sw * 2, 30 + b, 15 + sw * 2, 31 + b, "o_skin")
    if blush and direction in ("right", "left"):
        # a small heart over the head
        for (x, y) in ((1, 3), (3, 3), (0, 4), (1, 4), (2, 4), (3, 4), (4, 4), (1, 5), (2, 5), (3, 5), (2, 6)):
            c.dot(19 + x, y - 3 + b, "heart")
        c.dot(20, 1 + b, "eyew")
    return c


# ------------------------------------------------------------------ props
def solid_block():
    """A wall tile: dark stone with mortar lines. 20x20, one frame."""
    c = Canvas(20, 20)
    c.rect(0, 0, 19, 19, "p_stone")
    rows = []
    g = [[None] * 20 for _ in range(20)]
    ramp = MATERIALS["p_stone"]
    for y in range(20):
        for x in range(20):
            g[y][x] = ramp[2]
    for y in (0, 10):
        for x in range(20):
            g[y][x] = ramp[0]
    for (y0, xs) in ((1, (0, 10)), (11, (5, 15))):
        for y in range(y0, y0 + 9):
            for x in xs:
                g[y][x] = ramp[0]
    for (y0, x0s) in ((1, (1, 11)), (11, (6, 16, 0))):
        for x0 in x0s:
            for x in range(x0, min(x0 + 4, 20)):
                g[y0][x] = ramp[3]
            g[y0 + 1][x0] = ramp[3]
    for (y0, x1s) in ((9, (9, 19)), (19, (4, 14))):
        for x1 in x1s:
            for x in range(max(0, x1 - 6), x1 + 1):
                g[y0][x] = ramp[1]
    rows.append(g)
    return rows


def sign_post():
    """An `Interactable` prop: a wooden sign on a post. 20x28."""
    c = Canvas(20, 28)
    c.rect(9, 12, 10, 26, "p_wood")
    c.rows(2, [(2, 17), (1, 18), (1, 18), (1, 18), (1, 18), (1, 18), (1, 18), (1, 18), (1, 18), (2, 17)], "p_wood")
    for x in range(4, 16, 2):
        c.dot(x, 5, "ink")
    for x in range(4, 13, 2):
        c.dot(x, 8, "ink")
    return c


def lantern_ghost(frame):
    """`InteractableSolid`: a shy floating lantern spirit. 20x30, two frames."""
    c = Canvas(20, 30)
    f = frame % 2
    c.ellipse(10, 13 + f, 7, 8, "p_ghost")
    c.rows(19 + f, [(3, 16), (3, 16), (3, 5), (3, 4)], "p_ghost", c.part[13 + f][10])
    p = c.part[13 + f][10]
    for x in (8, 9, 10, 11) if f == 0 else (6, 7, 8):
        c._set(x, 21 + f, "p_ghost", p)
    for x in (13, 14, 15, 16):
        c._set(x, 21 + f, "p_ghost", p)
    c._set(15, 22 + f, "p_ghost", p)
    c._set(16, 22 + f, "p_ghost", p)
    c.dot(7, 12 + f, "eye")
    c.dot(7, 13 + f, "eye")
    c.dot(12, 12 + f, "eye")
    c.dot(12, 13 + f, "eye")
    c.dot(6, 15 + f, "blush")
    c.dot(13, 15 + f, "blush")
    # its little flame
    c.rows(2 + f, [(10, 10), (9, 11), (9, 11), (9, 11)], "p_flame")
    c.dot(10, 4 + f, "spark")
    return c


def hero_mask():
    """The leader's footprint for walls: the lower body, 20x38 like its pictures."""
    g = [[None] * 20 for _ in range(38)]
    for y in range(26, 38):
        for x in range(3, 17):
            g[y][x] = "ffffff"
    return g


# ------------------------------------------------------------------ output
def to_text(name, frames, precise=False, origin=(0, 0), comment="", maker="field_sprites.py"):
    return sk.sprite_text(name, frames, maker, comment or "field actor picture", origin, precise)


def hero_frames(fn, key, direction, **kw):
    frames = []
    for f in range(4):
        if direction == "left":
            c = fn("right", f, **kw).mirrored()
        else:
            c = fn(direction, f, **kw)
        frames.append(c.shaded(OUTLINES[key]))
    return frames


def all_sprites():
    sprites = []  # (name, frames, precise, comment)
    heroes = (("tarn", tarn, "t", "_dark", "Tarn walking"),
              ("wenda", wenda, "w", "_dark", "Wenda walking"),
              ("oberin", oberin, "o", "", "Oberin walking"))
    for hero, fn, key, suffix, what in heroes:
        for d, letter in (("down", "d"), ("right", "r"), ("up", "u"), ("left", "l")):
            sprites.append(("spr_%s%s%s" % (hero, letter, suffix), hero_frames(fn, key, d), False,
                            "%s %s, 4 frames" % (what, d)))
    for d, letter in (("right", "r"), ("left", "l")):
        sprites.append(("spr_oberin%s_blush" % letter, hero_frames(oberin, "o", d, blush=True), False,
                        "Oberin blushing, facing %s" % d))
    sprites.append(("spr_tarn_mask", [hero_mask()], True, "the leader's footprint against walls"))
    sprites.append(("spr_solidblock", solid_block(), False, "wall tile"))
    sprites.append(("spr_signpost", [sign_post().shaded(OUTLINES["p"])], False, "a sign to read"))
    sprites.append(("spr_lanternghost", [lantern_ghost(f).shaded(OUTLINES["p"]) for f in range(2)], False,
                    "the shy lantern spirit that talks"))
    return sprites


write_png = sk.write_png


def preview(path, sprites, scale=4):
    sk.preview_sheet(path, [frames for _, frames, _, _ in sprites], scale)


def main():
    sprites = all_sprites()
    for name, frames, precise, comment in sprites:
        sk.write_sprite(OUT_DIR, name, frames, "field_sprites.py", comment, precise=precise)
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2], sprites)


if __name__ == "__main__":
    main()
