#!/usr/bin/env python3
"""Draws the front end's pictures (logo, captions, hint, banner) and writes them as sprite texts.

Run from the repository root:  python3 tools/frontend_art.py
The written files under assets/sprites/frontend/ are committed; run this again only to change
the art. Lettering uses the glyphs of GNU Unifont (Debian package `unifont`, font licence
with embedding exception); everything else is drawn by the shapes below.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spritekit as sk  # noqa: E402

OUT = sk.sprites_dir("frontend")
UNIFONT = "/usr/share/unifont/unifont.hex"

CLEAR = None


# ---------------------------------------------------------------- canvas

Canvas = sk.Grid  # pixels hold (r, g, b) or (r, g, b, alpha) tuples, or CLEAR


class Mask:
    """A set of solid pixels on a grid."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.on = [[False] * w for _ in range(h)]

    def get(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h and self.on[y][x]

    def set(self, x, y, v=True):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.on[y][x] = v

    def fill(self, pred):
        for y in range(self.h):
            for x in range(self.w):
                if pred(x + 0.5, y + 0.5):
                    self.on[y][x] = True
        return self

    def union(self, other, ox=0, oy=0):
        for y in range(other.h):
            for x in range(other.w):
                if other.on[y][x]:
                    self.set(x + ox, y + oy)
        return self

    def minus(self, other):
        for y in range(self.h):
            for x in range(self.w):
                if other.get(x, y):
                    self.on[y][x] = False
        return self

    def grown(self, r):
        """Dilation by a disc of radius r."""
        out = Mask(self.w, self.h)
        offs = [(dx, dy) for dy in range(-r, r + 1) for dx in range(-r, r + 1) if dx * dx + dy * dy <= r * r + r]
        for y in range(self.h):
            for x in range(self.w):
                if self.on[y][x]:
                    for dx, dy in offs:
                        out.set(x + dx, y + dy)
        return out

    def shifted(self, dx, dy):
        out = Mask(self.w, self.h)
        for y in range(self.h):
            for x in range(self.w):
                if self.on[y][x]:
                    out.set(x + dx, y + dy)
        return out

    def bounds(self):
        xs = [x for y in range(self.h) for x in range(self.w) if self.on[y][x]]
        ys = [y for y in range(self.h) for x in range(self.w) if self.on[y][x]]
        return min(xs), min(ys), max(xs), max(ys)


def paint(canvas, mask, colour_at):
    for y in range(mask.h):
        for x in range(mask.w):
            if mask.on[y][x]:
                canvas.set(x, y, colour_at(x, y))


def lerp_rgb(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def ramp(stops, t, steps):
    """Colour at t in [0, 1] along the stops, banded into `steps` flat levels (pixel-art shading)."""
    t = max(0.0, min(0.9999, t))
    t = math.floor(t * steps) / (steps - 1) if steps > 1 else 0
    t = min(1.0, t)
    seg = t * (len(stops) - 1)
    i = min(int(seg), len(stops) - 2)
    return lerp_rgb(stops[i], stops[i + 1], seg - i)


# ---------------------------------------------------------------- shapes

def seg_dist(px, py, ax, ay, bx, by):
    vx, vy = bx - ax, by - ay
    wx, wy = px - ax, py - ay
    L = vx * vx + vy * vy
    t = 0 if L == 0 else max(0.0, min(1.0, (wx * vx + wy * vy) / L))
    dx, dy = wx - t * vx, wy - t * vy
    return math.hypot(dx, dy)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def round_rect(x0, y0, x1, y1, r):
    def f(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return f


def stroke(ax, ay, bx, by, half):
    return lambda x, y: seg_dist(x, y, ax, ay, bx, by) <= half


def any_of(*fs):
    return lambda x, y: any(f(x, y) for f in fs)


def but_not(f, g):
    return lambda x, y: f(x, y) and not g(x, y)


def heart(cx, cy, w, h=None):
    """A heart centred near (cx, cy), about w pixels across and h (default w) high."""
    h = w if h is None else h
    def f(x, y):
        u = (x - cx) / (w / 2.0) * 1.12
        v = -(y - cy) / (h / 2.0) * 1.12 + 0.12
        return (u * u + v * v - 1) ** 3 - u * u * v * v * v <= 0
    return f


# ---------------------------------------------------------------- lettering

_glyphs = None


def glyph(ch):
    global _glyphs
    if _glyphs is None:
        _glyphs = {}
        with open(UNIFONT) as f:
            for line in f:
                code, bits = line.strip().split(":")
                _glyphs[int(code, 16)] = bits
    bits = _glyphs[ord(ch)]
    w = len(bits) // 4  # 16 rows of w bits, w/4 hex digits each
    digits = w // 4
    rows = []
    for r in range(16):
        v = int(bits[r * digits:(r + 1) * digits], 16)
        rows.append([(v >> (w - 1 - c)) & 1 == 1 for c in range(w)])
    return rows


def text_mask(text, scale=1, bold=True, spacing=0):
    """The text in Unifont glyphs, emboldened by one source pixel, scaled by a whole factor."""
    cols = []
    for ch in text:
        g = glyph(ch)
        w = len(g[0])
        if ch == " ":
            w = 6
        for c in range(w):
            cols.append([g[r][c] if c < len(g[r]) else False for r in range(16)])
        cols.extend([[False] * 16] * spacing)
    # Unifont leaves the top and bottom rows mostly empty; keep the rows in use.
    used = [r for r in range(16) if any(col[r] for col in cols)]
    top, bottom = (min(used), max(used)) if used else (0, 15)
    top = min(top, 2)
    bottom = max(bottom, 14)
    w = len(cols) + (1 if bold else 0)
    h = bottom - top + 1
    m = Mask(w * scale, h * scale)
    for c, col in enumerate(cols):
        for r in range(top, bottom + 1):
            if col[r]:
                for bx in range(2 if bold else 1):
                    for sy in range(scale):
                        for sx in range(scale):
                            m.set((c + bx) * scale + sx, (r - top) * scale + sy)
    return m


def padded(mask, pad):
    out = Mask(mask.w + 2 * pad, mask.h + 2 * pad)
    return out.union(mask, pad, pad)


BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def caption_art(text, scale, top_light=WHITE, bottom_light=(200, 200, 214), outline=2, drop=2):
    """White lettering shaded toward grey, with a black outline and a drop shadow; the game tints it."""
    core = padded(text_mask(text, scale), outline + drop + 1)
    edge = core.grown(outline)
    shadow = edge.shifted(drop, drop)
    cv = Canvas(core.w, core.h)
    paint(cv, shadow, lambda x, y: (24, 16, 40))
    paint(cv, edge, lambda x, y: BLACK)
    x0, y0, x1, y1 = core.bounds()
    paint(cv, core, lambda x, y: ramp([top_light, bottom_light], (y - y0) / max(1, y1 - y0), 4))
    return cv


# ---------------------------------------------------------------- output
def write_sprite(name, frames, origin=(0, 0), filename=None, maker="frontend_art.py", folder=OUT):
    w, h = frames[0].w, frames[0].h
    sk.write_sprite(folder, name, [[row[:w] for row in fr.px[:h]] for fr in frames], maker, origin=origin,
                    filename=filename)


# ---------------------------------------------------------------- the logo

LOGO_W, LOGO_H = 340, 82
LETTER_H = 50
STEM = 12  # stroke width


def letter_shapes(x0, y0):
    """The five letters as shape functions, left to right, and the total width."""
    H, S = LETTER_H, STEM
    h = S / 2
    shapes = []
    x = x0
    # Z
    w = 40
    shapes.append(any_of(rect(x, y0, x + w, y0 + S), rect(x, y0 + H - S, x + w, y0 + H),
                         stroke(x + w - h - 1, y0 + S - 1, x + h + 1, y0 + H - S + 1, h + 0.6)))
    x += w + 8
    # O
    w = 42
    shapes.append(but_not(round_rect(x, y0, x + w, y0 + H, 17), round_rect(x + S, y0 + S, x + w - S, y0 + H - S, 6)))
    x += w + 8
    # R
    w = 42
    bowl = but_not(round_rect(x, y0, x + w, y0 + 29, 12), round_rect(x + S, y0 + S, x + w - S, y0 + 29 - S, 3))
    shapes.append(any_of(rect(x, y0, x + S, y0 + H), bowl, rect(x, y0, x + w - 12, y0 + S),
                         stroke(x + 20, y0 + 26, x + w - h, y0 + H - h, h)))
    x += w + 8
    # B
    w = 42
    top = but_not(round_rect(x, y0, x + w - 3, y0 + 27, 11), round_rect(x + S, y0 + S, x + w - 3 - S, y0 + 27 - S, 3))
    bot = but_not(round_rect(x, y0 + 23, x + w, y0 + H, 12), round_rect(x + S, y0 + 23 + S, x + w - S, y0 + H - S, 3))
    shapes.append(any_of(rect(x, y0, x + S, y0 + H), top, bot))
    x += w + 8
    # O
    w = 42
    shapes.append(but_not(round_rect(x, y0, x + w, y0 + H, 17), round_rect(x + S, y0 + S, x + w - S, y0 + H - S, 6)))
    x += w
    return shapes, x - x0


GOLD = [(255, 252, 210), (255, 226, 96), (255, 176, 40), (222, 104, 24)]
RED = [(255, 120, 140), (236, 34, 64), (150, 8, 40)]
PLUM = (70, 20, 92)


HEART_W, HEART_H = 58, 70  # the heart stands between the second and fourth letters


def logo_pictures():
    """The logo, and its heart as the radiate phase keeps it: the heart lies in front of the
    outer letters and behind the middle one, so the heart picture (heart and middle letter)
    drawn over the logo changes nothing, and stays whole once the letters around it fade."""
    lx = (LOGO_W - letter_shapes(0, 0)[1]) // 2
    ly = (LOGO_H - LETTER_H) // 2
    shapes = letter_shapes(lx, ly)[0]
    letters = Mask(LOGO_W, LOGO_H)
    for f in shapes:
        letters.fill(f)

    def letter_layers(fs):
        core = Mask(LOGO_W, LOGO_H)
        for f in fs:
            core.fill(f)
        edge = core.grown(2)
        extrude = Mask(LOGO_W, LOGO_H)
        for d in range(1, 5):
            extrude.union(edge.shifted(d, d))
        return core, edge, extrude

    outer = letter_layers(shapes[:2] + shapes[3:])
    middle = letter_layers(shapes[2:3])

    hc_x, hc_y = LOGO_W / 2, LOGO_H / 2 + 1
    heart_core = Mask(LOGO_W, LOGO_H).fill(heart(hc_x, hc_y, HEART_W, HEART_H))
    heart_edge = heart_core.grown(2)
    hx0, hy0, hx1, hy1 = heart_core.bounds()

    def heart_colour(x, y):
        # light from the upper left, a shine spot near the left lobe
        t = ((x - hx0) / (hx1 - hx0) * 0.35 + (y - hy0) / (hy1 - hy0) * 0.65)
        if (x - (hx0 + 12)) ** 2 / 1.6 + (y - (hy0 + 12)) ** 2 <= 20:
            return (255, 214, 222)
        return ramp(RED, t, 5)

    def letter_colour(x, y):
        t = (y - ly) / LETTER_H
        above = letters.get(x, y - 1)
        below = letters.get(x, y + 1)
        if not above and letters.get(x, y + 2):
            return (255, 255, 255)
        if not below:
            return (170, 70, 18)
        return ramp(GOLD, t, 7)

    def paint_letters(cv, layers):
        core, edge, extrude = layers
        paint(cv, extrude, lambda x, y: PLUM)
        paint(cv, edge, lambda x, y: BLACK)
        paint(cv, core, letter_colour)

    logo = Canvas(LOGO_W, LOGO_H)
    paint_letters(logo, outer)
    paint(logo, heart_edge, lambda x, y: BLACK)
    paint(logo, heart_core, heart_colour)
    paint_letters(logo, middle)

    # The logo's pixels inside the heart and the middle letter.
    keep = Mask(LOGO_W, LOGO_H).union(heart_edge).union(middle[1]).union(middle[2])
    cut = Canvas(LOGO_W, LOGO_H)
    for y in range(LOGO_H):
        for x in range(LOGO_W):
            if keep.get(x, y):
                cut.set(x, y, logo.get(x, y))
    return logo, cut


def sparkle(size, colours):
    """A four-pointed twinkle, brighter toward its upper-left point (so mirrored copies differ)."""
    cv = Canvas(size, size)
    c = (size - 1) / 2.0
    for y in range(size):
        for x in range(size):
            dx, dy = abs(x - c), abs(y - c)
            r = (dx ** 0.5 + dy ** 0.5) ** 2
            if r <= c * 1.05:
                t = r / (c * 1.05)
                if x < c and y < c:
                    t *= 0.6
                cv.set(x, y, ramp(colours, t, 4))
    return cv


def small_suit(kind, colours):
    size = 17
    m = Mask(size, size)
    if kind == "club":
        m.fill(any_of(lambda x, y: (x - 8.5) ** 2 + (y - 4.5) ** 2 <= 13,
                      lambda x, y: (x - 4.5) ** 2 + (y - 9) ** 2 <= 13,
                      lambda x, y: (x - 12.5) ** 2 + (y - 9) ** 2 <= 13,
                      rect(7.5, 7, 9.5, 15), rect(5, 14, 12, 16)))
    edge = m.grown(1)
    cv = Canvas(size, size)
    paint(cv, edge, lambda x, y: (30, 10, 50))
    x0, y0, x1, y1 = m.bounds()
    paint(cv, m, lambda x, y: ramp(colours, ((x - x0) + (y - y0)) / ((x1 - x0) + (y1 - y0)), 4))
    cv.set(6, 3, WHITE)
    cv.set(7, 3, WHITE)
    return cv


def subtitle():
    text = "THE  JESTER'S  GAME"
    core = padded(text_mask(text, 1, bold=True, spacing=1), 3)
    edge = core.grown(1)
    cv = Canvas(core.w, core.h)
    paint(cv, edge.shifted(1, 1), lambda x, y: (40, 10, 60))
    paint(cv, edge, lambda x, y: BLACK)
    x0, y0, x1, y1 = core.bounds()
    paint(cv, core, lambda x, y: ramp([(236, 214, 255), (196, 120, 255), (150, 70, 230)], (y - y0) / (y1 - y0), 4))
    # a diamond on each side
    wide = Canvas(cv.w + 40, cv.h)
    wide.paste(cv, 20, 0)
    for cx in (8, wide.w - 9):
        cy = wide.h // 2
        for dy in range(-5, 6):
            for dx in range(-5, 6):
                d = abs(dx) + abs(dy)
                if d <= 5:
                    wide.set(cx + dx, cy + dy, BLACK if d >= 4 else (255, 214, 96) if dy < 0 else (230, 140, 40))
    return wide


# ---------------------------------------------------------------- setup room pictures

def hint_frames():
    """The hint under the MODE icon: an arrow that bobs up toward it, over a small label."""
    label = caption_art("选个模式！", 1, outline=1, drop=1)
    w = max(label.w, 40) + 4
    h = label.h + 26
    frames = []
    for bob in (0, 2, 4, 2):
        cv = Canvas(w, h)
        ax = w // 2
        top = 2 + bob
        arrow = Mask(w, h)
        for y in range(12):
            for x in range(-y, y + 1):
                arrow.set(ax + x, top + y)
        arrow.fill(rect(ax - 4, top + 11, ax + 5, top + 20))
        paint(cv, arrow.grown(1), lambda x, y: BLACK)
        paint(cv, arrow, lambda x, y: ramp([(255, 255, 255), (255, 230, 120), (255, 160, 40)], (y - top) / 20, 3))
        cv.paste(label, (w - label.w) // 2, h - label.h)
        frames.append(cv)
    return frames


def banner_frames():
    text = caption_art("按 BACKSPACE 退出战斗", 2)
    pad_x, pad_y = 14, 6
    w, h = text.w + 2 * pad_x, text.h + 2 * pad_y
    front = Canvas(w, h)
    front.paste(text, pad_x, pad_y)
    plate = Canvas(w, h)
    body = Mask(w, h).fill(round_rect(0, -12, w, h, 10))
    paint(plate, body, lambda x, y: (0, 0, 0))
    rim = Mask(w, h).fill(round_rect(0, -12, w, h, 10)).minus(Mask(w, h).fill(round_rect(3, -12, w - 3, h - 3, 8)))
    paint(plate, rim, lambda x, y: (255, 255, 255))
    return [front, plate]


def soul_blur():
    """The questionnaire's cursor: a small red heart whose edge melts into a soft glow."""
    w, h = 20, 18
    cv = Canvas(w, h)
    core = heart(w / 2 - 0.5, h / 2 - 0.5, 12, 11)
    for y in range(h):
        for x in range(w):
            if core(x, y):
                lit = y < h / 2 - 1 and x < w / 2 - 1
                cv.set(x, y, (255, 96, 110) if lit else (236, 26, 52))
                continue
            # Distance to the heart's edge, sampled on a small grid: nearer means brighter.
            near = min((abs(dx) + abs(dy) for dx in range(-4, 5) for dy in range(-4, 5)
                        if core(x + dx, y + dy)), default=None)
            if near is not None:
                cv.set(x, y, (236, 40, 70, max(16, 150 - 34 * near)))
    return cv


def contact_back():
    """One quarter of the questionnaire's backdrop, its corner (0, 0) at the screen's centre:
    rings and rays spreading from the centre in dim blues, mirrored into the other quarters."""
    w, h = 80, 60
    cv = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            r = math.hypot(x + 0.5, y + 0.5)
            a = math.atan2(y + 0.5, x + 0.5)
            ring = (r % 12) < 2.0
            ray = (a * 180 / math.pi) % 15 < 1.6 and r > 8
            glow = math.floor(max(0.0, 1 - r / 100) * 6) / 6
            if ring and ray:
                cv.set(x, y, (170, 190, 255, 200))
            elif ring:
                cv.set(x, y, lerp_rgb((40, 60, 150), (120, 150, 240), glow) + (150,))
            elif ray:
                cv.set(x, y, (60, 80, 180, 110))
            elif glow > 0.2:
                cv.set(x, y, lerp_rgb((10, 12, 40), (30, 36, 110), glow) + (90,))
    return cv


def main():
    logo, heart_cut = logo_pictures()
    write_sprite("IMAGE_LOGO", [logo])
    write_sprite("IMAGE_LOGO_CENTER_HEART", [heart_cut])
    sp = sparkle(15, [(255, 255, 255), (255, 236, 150), (255, 150, 60)])
    write_sprite("IMAGE_LOGO_CENTER", [sp], origin=(7, 7))
    sub = subtitle()
    write_sprite("IMAGE_CHAOS", [sub], origin=(0, 0))
    write_sprite("IMAGE_CHAOS_CENTER", [small_suit("club", [(240, 220, 255), (190, 110, 255), (120, 50, 200)])],
                 origin=(8, 8))
    for name, text in (("spr_setup_welcome", "欢迎来到准备室！"),
                       ("spr_setup_message", "在菜单里整顿你的队伍"),
                       ("spr_setup_done", "准备好了就按 BACKSPACE 开战")):
        cv = caption_art(text, 2)
        write_sprite(name, [cv], origin=(cv.w // 2, cv.h // 2))
    hf = hint_frames()
    write_sprite("spr_pickmode", hf, origin=(hf[0].w // 2, 0))
    write_sprite("spr_exitmessage", banner_frames())
    write_sprite("IMAGE_SOUL_BLUR", [soul_blur()])
    write_sprite("IMAGE_CONTACT_BACK", [contact_back()])




def preview(path):
    """Writes every picture of this script on one dark sheet, at twice its size, as a PNG."""
    pics = []
    logo, heart_cut = logo_pictures()
    pics += [logo, heart_cut, sparkle(15, [(255, 255, 255), (255, 236, 150), (255, 150, 60)]), subtitle(),
             small_suit("club", [(240, 220, 255), (190, 110, 255), (120, 50, 200)])]
    pics += [caption_art(t, 2) for t in ("欢迎来到准备室！", "准备好了就按 BACKSPACE 开战")]
    pics += hint_frames() + banner_frames()
    pics += [soul_blur(), contact_back()]
    sk.preview_sheet(path, [[p.px] for p in pics], 2, 3, (40, 44, 70, 255))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2])
    else:
        main()
