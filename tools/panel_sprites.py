#!/usr/bin/env python3
"""Draws the party panel's, the tension bar's and the battle effects' pixel art.

    tools/panel_sprites.py                 writes assets/sprites/battle/panel/*.spr
    tools/panel_sprites.py --preview F.png also writes a contact sheet at 3x

The heads share the field sprites' colour ramps (tools/field_sprites.py), so a hero looks
the same in the panel as on the field. Letters come from two small bitmap fonts.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import spritekit as sk  # noqa: E402

OUT_DIR = sk.sprites_dir("battle", "panel")

# Colour ramps: dark line, shadow, base, light (as on the field).
RAMP = {
    "t_skin": ("7a4034", "c88466", "efbc96", "ffdcbc"),
    "t_hair": ("24120e", "52281a", "834526", "b26a3e"),
    "t_tunic": ("0f3434", "1c5e5c", "2b8a84", "58bcb0"),
    "t_scarf": ("460c14", "8a1a22", "c8322e", "f06a4e"),
    "w_skin": ("7a4c3c", "d09c7e", "f6d0b0", "fff0dc"),
    "w_hair": ("340818", "70142e", "a82446", "de5670"),
    "w_coat": ("0c2818", "1a462c", "2a6a42", "4a9a62"),
    "w_trim": ("4a3a10", "8a6a1e", "c8a030", "f2d462"),
    "o_skin": ("6a463a", "c08c6c", "e8bc98", "ffe0c4"),
    "o_hat": ("0e1434", "1c285c", "2c408c", "4862bc"),
    "o_robe": ("141a3a", "243266", "344a94", "5470c4"),
    "o_scarf": ("4a2e08", "8a5c12", "c28a20", "eab848"),
    "o_hair": ("564630", "968056", "c8b27c", "eee0b0"),
}
EYE, EYEW, MOUTH, LENS, RIM = "1a1020", "ffffff", "8a3a34", "bfe6ff", "2a2a40"
OUTLINE = "140a12"

# ------------------------------------------------------------------ fonts
# 5x7 capitals for names and labels.
F5 = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "I": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}
# 3x5 capitals for the button captions.
F3 = {
    "A": [".#.", "#.#", "###", "#.#", "#.#"], "C": [".##", "#..", "#..", "#..", ".##"],
    "D": ["##.", "#.#", "#.#", "#.#", "##."], "E": ["###", "#..", "##.", "#..", "###"],
    "F": ["###", "#..", "##.", "#..", "#.."], "G": [".##", "#..", "#.#", "#.#", ".##"],
    "H": ["#.#", "#.#", "###", "#.#", "#.#"], "I": ["###", ".#.", ".#.", ".#.", "###"],
    "M": ["#.#", "###", "###", "#.#", "#.#"], "N": ["##.", "#.#", "#.#", "#.#", "#.#"],
    "P": ["##.", "#.#", "##.", "#..", "#.."], "R": ["##.", "#.#", "##.", "#.#", "#.#"],
    "S": [".##", "#..", ".#.", "..#", "##."], "T": ["###", ".#.", ".#.", ".#.", ".#."],
}

# 9x9 command icons ('#' the colour, 'o' a darker detail).
ICONS = {
    "fight": ["........#", ".......##", "......##.", ".....##..", "o...##...", ".o.##....", "..##.....",
              ".o.o.....", "o...o...."],
    "act": [".#######.", "#.......#", "#.o.o.o.#", "#.......#", ".#######.", "...#.....", "..#......",
            ".........", "........."],
    "magic": ["....#....", "....#....", "...###...", "#########", ".#######.", "..#####..", "..##.##..",
              ".##...##.", ".#.....#."],
    "item": ["...###...", "....#....", "...###...", "..#...#..", ".#.ooo.#.", ".#ooooo#.", ".#ooooo#.",
             "..#ooo#..", "...###..."],
    "spare": [".##...##.", "#..#.#..#", "#...#...#", "#.......#", ".#.....#.", "..#...#..", "...#.#...",
              "....#....", "........."],
    "defend": ["#########", "#ooooooo#", "#ooo#ooo#", "#oo###oo#", ".#oo#oo#.", ".#ooooo#.", "..#ooo#..",
               "...#o#...", "....#...."],
}


# ------------------------------------------------------------------ canvas
class Canvas(sk.Grid):
    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def ellipse(self, cx, cy, rx, ry, c, cond=lambda x, y: True):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1 and cond(x, y):
                    self.set(x, y, c)

    def bitmap(self, rows, x0, y0, colours, sx=1, sy=1):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch in colours:
                    for dy in range(sy):
                        for dx in range(sx):
                            self.set(x0 + i * sx + dx, y0 + j * sy + dy, colours[ch])

    def text(self, s, x, y, colour, font=F5, sx=1, sy=1, gap=1, bold=False):
        for ch in s:
            rows = font[ch]
            if bold:
                rows = ["".join("#" if r[i] == "#" or (i > 0 and r[i - 1] == "#") else "." for i in range(len(r)))
                        + ("#" if r[-1] == "#" else ".") for r in rows]
            self.bitmap(rows, x, y, {"#": colour}, sx, sy)
            x += len(rows[0]) * sx + gap

    def outline(self, colour, diagonal=False):
        """Rings the drawn pixels with `colour` on the transparent ones next to them."""
        ring = []
        steps = [(1, 0), (-1, 0), (0, 1), (0, -1)]
        if diagonal:
            steps += [(1, 1), (1, -1), (-1, 1), (-1, -1)]
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] is None and any(self.get(x + dx, y + dy) not in (None, "ring")
                                                 for dx, dy in steps):
                    ring.append((x, y))
        for x, y in ring:
            self.px[y][x] = colour

    def shade(self, base, shadow, light):
        """Light from the upper left: base pixels that border another colour low-right darken."""
        out = [row[:] for row in self.px]
        for y in range(self.h):
            for x in range(self.w):
                if self.px[y][x] != base:
                    continue
                if self.get(x + 1, y + 1) != base or self.get(x, y + 2) != base:
                    out[y][x] = shadow
                elif self.get(x - 1, y - 1) != base:
                    out[y][x] = light
        self.px = out

    def text_width(self, s, font=F5, sx=1, gap=1):
        return sum(len(font[c][0]) * sx + gap for c in s) - gap


def text_sprite(s, colour, sx=2, sy=2, pad=1):
    w = sum(len(F5[c][0]) * sx + 1 for c in s) - 1 + 2 * pad
    c = Canvas(w, 7 * sy + 2 * pad)
    c.text(s, pad, pad, colour, F5, sx, sy)
    c.outline("000000", diagonal=True)
    return c


# ------------------------------------------------------------------ heads
HEAD_W, HEAD_H = 34, 24


def head(hero, mood=""):
    """A hero's head and shoulders, 3/4 to the right, in a 24 px square at the left.
    mood "hurt" squeezes the eyes shut over a frown; "chosen" gives smiling eyes and mouth."""
    c = Canvas(HEAD_W, HEAD_H)
    p = {"t": "t", "w": "w", "o": "o"}[hero]
    skin = RAMP[p + "_skin"]
    cx, cy = 12, 13
    # shoulders and collar
    if hero == "t":
        c.ellipse(12, 25, 11, 5, RAMP["t_tunic"][2])
        c.ellipse(12, 20.5, 7, 2.6, RAMP["t_scarf"][2])
        c.rect(15, 20, 18, 23, RAMP["t_scarf"][2])
    elif hero == "w":
        c.ellipse(12, 25, 11, 5, RAMP["w_coat"][2])
        c.rect(11, 20, 13, 23, RAMP["w_trim"][2])
    else:
        c.ellipse(12, 25, 11, 5, RAMP["o_robe"][2])
        c.ellipse(12, 20.5, 7.5, 2.6, RAMP["o_scarf"][2])
    # hair behind the face
    if hero == "w":
        c.ellipse(12, 14, 9.5, 9.5, RAMP["w_hair"][2], lambda x, y: y < 23)
    if hero == "o":
        c.ellipse(12, 15, 8.5, 6, RAMP["o_hair"][2], lambda x, y: y < 20)
    # face
    c.ellipse(cx + 0.5, cy, 6.5, 6.8, skin[2])
    # hair over the face
    if hero == "t":
        c.ellipse(12, 9.5, 8.5, 6.5, RAMP["t_hair"][2], lambda x, y: y <= 9 or x <= 5 or (y <= 11 and x % 3 != 0))
        c.set(19, 10, RAMP["t_hair"][2])
        c.set(20, 8, RAMP["t_hair"][2])
    elif hero == "w":
        c.ellipse(12, 9.5, 8.5, 6, RAMP["w_hair"][2], lambda x, y: y <= 9 or (y <= 10 and x % 4 != 1) or x <= 5)
    else:
        # the hat: a wide brim and a cone leaning back, with its gold star
        c.ellipse(12, 9, 11, 2.2, RAMP["o_hat"][2])
        for y in range(0, 9):
            half = (y + 1) * 0.65
            mid = 11 - (8 - y) * 0.3
            c.rect(int(mid - half), y, int(mid + half), y, RAMP["o_hat"][2])
        c.bitmap([".#.", "###", ".#."], 10, 4, {"#": RAMP["o_scarf"][3]})
    # eyes and mouth
    ey = 13
    for ex in (10, 15):
        if mood == "hurt":  # shut tight: a slant towards the nose
            c.set(ex - 1 if ex < 12 else ex + 1, ey, EYE)
            c.set(ex, ey + 1, EYE)
        elif mood == "chosen":  # a happy arch
            c.set(ex, ey, EYE)
            c.set(ex - 1, ey + 1, EYE)
            c.set(ex + 1, ey + 1, EYE)
        else:
            c.set(ex, ey, EYE)
            c.set(ex, ey + 1, EYE)
    if hero == "w" and not mood:
        c.set(9, ey - 1, EYE)
        c.set(16, ey - 1, EYE)
    if hero == "o":
        for ex in (9, 14):
            c.rect(ex, ey - 1, ex + 2, ey + 1, LENS)
            c.set(ex + 1, ey, EYE)
        c.rect(12, ey - 1, 13, ey - 1, RIM)
    if mood == "hurt":  # a frown and a drop of sweat
        c.rect(12, 17, 15, 17, MOUTH)
        c.set(11, 18, MOUTH)
        c.set(16, 18, MOUTH)
        c.rect(19, 11, 19, 13, SWEAT)
        c.set(18, 12, SWEAT)
        c.set(20, 12, SWEAT)
        c.rect(19, 13, 19, 13, "ffffff")
    elif mood == "chosen":  # a smile and flushed cheeks
        c.set(11, 16, MOUTH)
        c.rect(12, 17, 15, 17, MOUTH)
        c.set(16, 16, MOUTH)
        for bx in (8, 17):
            c.rect(bx, 15, bx + 1, 15, BLUSH)
    else:
        c.set(13, 17, MOUTH)
        c.set(14, 17, MOUTH)
    # shading per material, then the outline
    for name, ramp in RAMP.items():
        if name.startswith(p + "_"):
            c.shade(ramp[2], ramp[1], ramp[3])
    c.outline(OUTLINE)
    return c


# Head frames by the hero's choice: 0 normal, 1 FIGHT, 2 spell, 3 item, 4 DEFEND, 5 hurt, 6 ACT,
# 7 chosen in the party menu, 10 SPARE.
BADGES = {1: ("fight", "ffffff"), 2: ("magic", "f2d462"), 3: ("item", "7ad6ff"), 4: ("defend", "58bcb0"),
          6: ("act", "ffffff"), 10: ("spare", "ffe14a")}


MOODS = {5: "hurt", 7: "chosen"}
SWEAT, BLUSH = "7ad6ff", "f07a7a"


def head_frames(hero):
    frames = []
    for f in range(11):
        c = head(hero, MOODS.get(f, ""))
        if f in BADGES:
            icon, colour = BADGES[f]
            b = Canvas(11, 11)
            b.bitmap(ICONS[icon], 1, 1, {"#": colour, "o": shade_of(colour)})
            b.outline("000000", diagonal=True)
            for y in range(11):
                for x in range(11):
                    if b.px[y][x]:
                        c.set(22 + x, 12 + y, b.px[y][x])
        frames.append(c)
    return frames


def shade_of(hexc, k=0.55):
    r, g, b = (int(hexc[i:i + 2], 16) for i in (0, 2, 4))
    return "%02x%02x%02x" % (int(r * k), int(g * k), int(b * k))


# ------------------------------------------------------------------ buttons
BTN_W, BTN_H = 31, 24
ORANGE, YELLOW = "ff8a22", "ffee22"


def button(icon, caption, frame):
    c = Canvas(BTN_W, BTN_H)
    edge = {0: ORANGE, 1: YELLOW, 2: "ffffff"}[frame]
    c.rect(0, 0, BTN_W - 1, BTN_H - 1, edge)
    c.rect(1, 1, BTN_W - 2, BTN_H - 2, "000000" if frame < 2 else "fffbe0")
    ink = edge if frame < 2 else "fff4a0"
    c.bitmap(ICONS[icon], (BTN_W - 9) // 2, 3, {"#": ink, "o": shade_of(ink) if frame < 2 else "ffe060"})
    tw = c.text_width(caption, F3)
    c.text(caption, (BTN_W - tw) // 2, 16, ink, F3)
    return c


# ------------------------------------------------------------------ tension bar and labels
BAR_W, BAR_H = 25, 196


def tension_bar():
    frame = Canvas(BAR_W, BAR_H)
    rim, inner = "ffffff", "c05a10"
    for (x0, x1) in ((0, 2), (BAR_W - 3, BAR_W - 1)):
        frame.rect(x0, 0, x1, BAR_H - 1, rim)
    frame.rect(0, 0, BAR_W - 1, 2, rim)
    frame.rect(0, BAR_H - 3, BAR_W - 1, BAR_H - 1, rim)
    frame.rect(2, 2, 2, BAR_H - 3, inner)
    frame.rect(BAR_W - 3, 2, BAR_W - 3, BAR_H - 3, inner)
    back = Canvas(BAR_W, BAR_H)
    back.rect(3, 3, BAR_W - 4, BAR_H - 4, "2a0808")
    for y in range(3 + 19, BAR_H - 3, 19):  # faint notches every tenth
        back.rect(3, y, 6, y, "4a1a10")
    return [frame, back]


def tp_logo():
    c = Canvas(27, 17)
    c.text("TP", 1, 1, ORANGE, F5, 2, 2)
    c.outline("000000", diagonal=True)
    return c


def marker():
    c = Canvas(BAR_W - 6, 2)
    c.rect(0, 0, BAR_W - 7, 1, "ffffff")
    return c


def labels():
    """MISS, DOWN, the full-HP MAX and the revival UP, white (tinted when drawn), right-aligned."""
    words = ["MISS", "DOWN", "MAX", "UP"]
    w = max(text_sprite(s, "ffffff").w for s in words)
    frames = []
    for s in words:
        t = text_sprite(s, "ffffff")
        c = Canvas(w, t.h)
        for y in range(t.h):
            for x in range(t.w):
                c.px[y][w - t.w + x] = t.px[y][x]
        frames.append(c)
    return frames


# ------------------------------------------------------------------ sparkles and slashes
def star_frames(size, colour, core):
    frames = []
    for k, r in enumerate((1, 2, 3, 2)):
        c = Canvas(size, size)
        m = size // 2
        for d in range(-r - 1, r + 2):
            c.set(m + d, m, colour)
            c.set(m, m + d, colour)
        if r >= 2:
            for d in (-1, 1):
                c.set(m + d, m + d, colour)
                c.set(m + d, m - d, colour)
        c.set(m, m, core)
        frames.append(c)
    return frames


def slash_frames(kind):
    """A cut across the target, drawn on in three or four frames and fading at the end."""
    size = 24
    frames = []
    steps = 3 if kind == "cut" else 4
    for f in range(steps):
        c = Canvas(size, size)
        reach = int((f + 1) / steps * size * 1.2)
        fade = f == steps - 1
        col, edge = ("ffffff", "c8e8ff") if not fade else ("c8e8ff", "6a8aa8")
        lines = {"cut": [(0, 0, 1)], "mash1": [(0, 0, 1), (6, 0, 1)], "mash2": [(0, 4, 1), (4, 0, 1), (-4, 8, 1)],
                 "slap1": [(0, 0, -1)]}[kind]
        for ox, oy, dirn in lines:
            for i in range(min(reach, size)):
                x = ox + i if dirn > 0 else size - 1 - i + ox
                y = oy + i
                c.set(x, y, col)
                c.set(x + 1, y, edge)
                if kind == "slap1":
                    c.set(x - 1, y, edge)
        frames.append(c)
    return frames


# ------------------------------------------------------------------ output
def write_sprite(name, frames, comment, origin=(0, 0)):
    sk.write_sprite(OUT_DIR, name, [f.px for f in frames], "panel_sprites.py", comment, origin)
    return frames


def build():
    s = []
    for hero, name in (("t", "tarn"), ("w", "wenda"), ("o", "oberin")):
        s.append(write_sprite("spr_head" + name, head_frames(hero),
                              "The party panel's head of %s; frames by the chosen command" % name.title()))
        s.append(write_sprite("spr_bname" + name, [text_name(name.upper())], "%s's name in the panel" % name.title()))
    hp = Canvas(12, 8)
    hp.text("HP", 0, 0, "ffffff", F3, 2, 1, 0) if False else hp.text("HP", 1, 1, "ffffff", F3)
    hp.outline("000000")
    s.append(write_sprite("spr_hpname", [hp], "The HP label of the panel"))
    sl = Canvas(7, 11)
    for i in range(8):
        sl.set(5 - i * 5 // 7, 1 + i, "ffffff")
    sl.outline("202020")
    s.append(write_sprite("spr_hpslash", [sl], "The slash between HP and maximum HP"))
    for icon, cap in (("fight", "FIGHT"), ("act", "ACT"), ("magic", "MAGIC"), ("item", "ITEM"), ("spare", "SPARE"),
                      ("defend", "DEFEND")):
        name = {"magic": "spr_btmagic", "act": "spr_btact"}.get(icon, "spr_bt" + icon)
        cap = cap if c_fits(cap) else cap[:5]
        s.append(write_sprite(name, [button(icon, cap, f) for f in range(3)],
                              "Command button %s: normal, highlighted, glow" % cap))
    s.append(write_sprite("spr_tensionbar", tension_bar(), "The TP gauge: frame, then its back"))
    s.append(write_sprite("spr_tplogo", [tp_logo()], "The TP logo beside the gauge"))
    s.append(write_sprite("spr_tensionmarker", [marker()], "The line at the top of the TP fill"))
    lab = labels()
    s.append(write_sprite("spr_battlemsg", lab, "Popup labels: miss, down, full HP, revived", (lab[0].w - 1, 0)))
    up = text_sprite("ATK UP", "ffffff")
    s.append(write_sprite("spr_attackup", [up], "Popup label: attack up", (up.w - 1, 0)))
    s.append(write_sprite("spr_sparestar_anim", star_frames(9, "ffe14a", "ffffff"), "A spare star twinkling"))
    s.append(write_sprite("spr_healstar", star_frames(9, "ffffff", "ffffff"), "A heal sparkle (tinted when drawn)"))
    for kind, name in (("cut", "spr_attack_cut"), ("mash1", "spr_attack_mash1"), ("mash2", "spr_attack_mash2"),
                       ("slap1", "spr_attack_slap1")):
        s.append(write_sprite(name, slash_frames(kind), "A hit slash", (12, 12)))
    return s


def c_fits(cap):
    return Canvas(1, 1).text_width(cap, F3) <= BTN_W - 4


def text_name(s):
    c = Canvas(Canvas(1, 1).text_width(s, F5, 1, 2) + len(s) + 3, 17)
    c.text(s, 1, 1, "ffffff", F5, 1, 2, 2, bold=True)
    c.outline("000000", diagonal=True)
    return c


def preview(sheets, path, scale=3):
    sk.preview_sheet(path, [[f.px for f in fr] for fr in sheets], scale, 2, (60, 50, 70, 255))


if __name__ == "__main__":
    sheets = build()
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sheets, sys.argv[2])
