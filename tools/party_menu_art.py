#!/usr/bin/env python3
"""Draws the party menu's pictures and writes them as sprite texts.

Run from the repository root:  python3 tools/party_menu_art.py  [--preview OUT.png]
The written files under assets/sprites/party_menu/ are committed; run this again only to change
the art. It shares the canvas, shapes and Unifont lettering of tools/frontend_art.py; the heads
are taken from the party panel's heads so the menu and the panel show the same faces.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frontend_art as fa  # noqa: E402
from frontend_art import Canvas, Mask, paint, ramp, rect, round_rect, stroke, any_of, heart, CLEAR  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "assets", "sprites", "party_menu")
BLACK, WHITE = (0, 0, 0), (255, 255, 255)
INK = (16, 10, 28)


def write_sprite(name, frames, origin=(0, 0)):
    w, h = frames[0].w, frames[0].h
    colours = []
    for fr in frames:
        for row in fr.px:
            for c in row:
                if c is not CLEAR and c not in colours:
                    colours.append(c)
    if len(colours) > len(fa.PAL_CHARS):
        sys.exit(f"{name}: {len(colours)} colours, at most {len(fa.PAL_CHARS)}")
    key = {c: fa.PAL_CHARS[i] for i, c in enumerate(colours)}
    lines = ["# Made by tools/party_menu_art.py; edit the script, not this file.",
             f"sprite {name}", f"size {w} {h}", f"origin {origin[0]} {origin[1]}", "palette"]
    lines += [f"{key[c]} {c[0]:02x}{c[1]:02x}{c[2]:02x}" for c in colours]
    for fr in frames:
        lines.append("frame")
        for row in fr.px:
            lines.append("".join("." if c is CLEAR else key[c] for c in row).rstrip("."))
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".spr"), "w") as f:
        f.write("\n".join(lines) + "\n")
    SHEET.extend(frames)


SHEET = []


def shaded(cv, mask, stops, steps=4, outline=INK, diagonal=False):
    """The mask shaded top to bottom (or along the diagonal) through the stops, with an outline."""
    if not mask.bounds_ok():
        return
    if outline is not None:
        paint(cv, mask.grown(1), lambda x, y: outline)
    x0, y0, x1, y1 = mask.bounds()
    span = max(1, (x1 - x0) + (y1 - y0)) if diagonal else max(1, y1 - y0)
    paint(cv, mask, lambda x, y: ramp(stops, (((x - x0) + (y - y0)) if diagonal else (y - y0)) / span, steps))


def _bounds_ok(self):
    return any(any(r) for r in self.on)


Mask.bounds_ok = _bounds_ok


def mask_of(w, h, f):
    return Mask(w, h).fill(f)


# ---------------------------------------------------------------- tiny letters for captions

TINY = {
    "A": ["010", "101", "111", "101", "101"], "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"], "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"], "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"], "H": ["101", "101", "111", "101", "101"],
    "I": ["111", "010", "010", "010", "111"], "K": ["101", "101", "110", "101", "101"],
    "L": ["100", "100", "100", "100", "111"], "M": ["10001", "11011", "10101", "10001", "10001"],
    "N": ["1001", "1101", "1011", "1001", "1001"], "O": ["010", "101", "101", "101", "010"],
    "P": ["110", "101", "110", "100", "100"], "Q": ["010", "101", "101", "110", "011"],
    "R": ["110", "101", "110", "101", "101"], "S": ["011", "100", "010", "001", "110"],
    "T": ["111", "010", "010", "010", "010"], "U": ["101", "101", "101", "101", "111"],
    "W": ["10001", "10001", "10101", "11011", "10001"], "Y": ["101", "101", "010", "010", "010"],
    " ": ["0", "0", "0", "0", "0"],
}


def tiny_mask(text):
    cols = []
    for ch in text:
        g = TINY[ch]
        for c in range(len(g[0])):
            cols.append([g[r][c] == "1" for r in range(5)])
        cols.append([False] * 5)
    m = Mask(len(cols), 5)
    for x, col in enumerate(cols):
        for y in range(5):
            if col[y]:
                m.set(x, y)
    return m


def captions():
    words = ["PARTY", "EQUIPPED", "ARMORS", "WEAPONS", "STATS", "SPELLS", "TP COST"]
    w, h = 44, 9
    frames = []
    for word in words:
        cv = Canvas(w, h)
        t = tiny_mask(word)
        body = Mask(w, h).union(t, 2, 2)
        paint(cv, body.grown(1).shifted(1, 1), lambda x, y: (60, 20, 80))
        paint(cv, body, lambda x, y: ramp([(255, 255, 255), (200, 200, 230)], (y - 2) / 4, 3))
        frames.append(cv)
    return frames


# ---------------------------------------------------------------- band pictures

def menu_descriptions():
    """The word of each top-bar entry, lettered for the band."""
    words = ["物品", "装备", "交谈", "能力", "设置", "模式"]
    frames = []
    for word in words:
        art = fa.caption_art(word, 1, top_light=(255, 255, 255), bottom_light=(190, 190, 214), outline=1, drop=1)
        cv = Canvas(44, 22)
        cv.paste(art, (44 - art.w) // 2, (22 - art.h) // 2)
        frames.append(cv)
    return frames


def pictogram(kind, w, h):
    """The symbol on a page icon, as a mask."""
    cx, cy = w / 2, h / 2
    if kind == "items":  # a round-bottomed potion flask
        return mask_of(w, h, any_of(lambda x, y: (x - cx) ** 2 + (y - cy - 3) ** 2 <= 36,
                                    rect(cx - 2, cy - 8, cx + 2, cy - 1), rect(cx - 3, cy - 9, cx + 3, cy - 7)))
    if kind == "equip":  # a sword pointing up
        return mask_of(w, h, any_of(rect(cx - 1.5, cy - 9, cx + 1.5, cy + 4), rect(cx - 5, cy + 3, cx + 5, cy + 5),
                                    rect(cx - 1, cy + 5, cx + 1, cy + 9), lambda x, y: abs(x - cx + 0.0) + (y - (cy - 10)) * -1 < -1.5 and y < cy - 8 and abs(x - cx) < 1.5))
    if kind == "power":  # a four-pointed star
        def star(x, y):
            dx, dy = abs(x - cx + 0.5), abs(y - cy + 0.5)
            return (dx ** 0.5 + dy ** 0.5) ** 2 <= 9.5
        return mask_of(w, h, star)
    if kind == "config":  # a cog
        def cog(x, y):
            dx, dy = x - cx + 0.5, y - cy + 0.5
            r = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            outer = 7.5 if math.cos(a * 8) > 0.2 else 5.5
            return 2.5 < r <= outer
        return mask_of(w, h, cog)
    if kind == "mode":  # a die showing five
        return mask_of(w, h, round_rect(cx - 7, cy - 7, cx + 7, cy + 7, 2))
    if kind == "talk":  # a speech balloon
        return mask_of(w, h, any_of(lambda x, y: ((x - cx) / 8) ** 2 + ((y - cy + 1) / 5.5) ** 2 <= 1,
                                    lambda x, y: cy + 3 <= y <= cy + 8 and cx - 5 <= x <= cx - 5 + (cy + 8 - y)))
    raise ValueError(kind)


def page_icon(kind):
    """Frames: 0 under the cursor, 1 resting, 2 its page open, 3 not yet visited (tinted by the game)."""
    w, h = 40, 24
    plate = mask_of(w, h, round_rect(1, 1, w - 1, h - 1, 5))
    sym = pictogram(kind, w, h)
    styles = [
        ([(255, 236, 140), (255, 170, 40)], [(255, 255, 255), (255, 240, 200)], (120, 60, 10)),  # cursor
        ([(70, 70, 110), (36, 36, 64)], [(200, 200, 220), (140, 140, 170)], (20, 20, 36)),      # resting
        ([(255, 150, 40), (200, 80, 10)], [(255, 255, 255), (255, 220, 160)], (90, 30, 0)),      # open
        ([(255, 255, 255), (190, 190, 190)], [(80, 80, 80), (40, 40, 40)], (60, 60, 60)),        # tinted
    ]
    frames = []
    for plate_stops, sym_stops, rim in styles:
        cv = Canvas(w, h)
        paint(cv, plate.grown(0), lambda x, y: rim)
        inner = mask_of(w, h, round_rect(2, 2, w - 2, h - 2, 4))
        shaded(cv, inner, plate_stops, 3, outline=None)
        shaded(cv, sym, sym_stops, 3, outline=INK)
        if kind == "mode":
            for px, py in ((-4, -4), (3, -4), (0, 0), (-4, 3), (3, 3)):
                for dx in range(2):
                    for dy in range(2):
                        cv.set(int(w / 2) + px + dx - 1, int(h / 2) + py + dy - 1, INK)
        frames.append(cv)
    return frames


def bt_heart():
    """The heart marker laid over an icon that has no cursor frame of its own."""
    cv = Canvas(40, 24)
    m = mask_of(40, 24, heart(6, 12, 9))
    paint(cv, m.grown(1), lambda x, y: INK)
    paint(cv, m, lambda x, y: (255, 30, 30))
    cv.set(4, 10, (255, 190, 190))
    return [cv]


# ---------------------------------------------------------------- item icons

ICON = 9


def icon(kind):
    cv = Canvas(ICON, ICON)
    W = ICON
    if kind == "star":
        m = mask_of(W, W, lambda x, y: (abs(x - 4) ** 0.5 + abs(y - 4) ** 0.5) ** 2 <= 4.2)
        shaded(cv, m, [(255, 255, 255), (200, 200, 230)], 2, outline=None)
    elif kind == "sword":
        for i in range(6):
            cv.set(2 + i, 6 - i, WHITE)
            cv.set(3 + i, 6 - i, (190, 190, 210))
        for p in ((1, 5), (2, 6), (3, 7), (1, 8), (0, 7)):
            cv.set(*p, (230, 180, 90))
    elif kind == "axe":
        for i in range(8):
            cv.set(2 + i // 2, 8 - i, (200, 140, 80))
        m = mask_of(W, W, lambda x, y: ((x - 6) / 3) ** 2 + ((y - 2.5) / 2.6) ** 2 <= 1 and x >= 4)
        paint(cv, m, lambda x, y: WHITE if x < 6 else (190, 190, 210))
    elif kind == "scarf":
        m = mask_of(W, W, any_of(rect(0, 1, 9, 4), rect(5, 3, 8, 9)))
        paint(cv, m, lambda x, y: WHITE if (x + y) % 3 else (200, 200, 220))
    elif kind == "armor":
        m = mask_of(W, W, lambda x, y: 1 <= x <= 7 and 1 <= y <= 8 and (y < 5 or abs(x - 4) <= 8 - y))
        shaded(cv, m, [(255, 255, 255), (180, 180, 200)], 2, outline=None)
        for y in range(2, 7):
            cv.set(4, y, (130, 130, 150))
    elif kind == "magic":
        m = mask_of(W, W, lambda x, y: (x - 4) ** 2 + (y - 4) ** 2 <= 12 and not ((x - 5.5) ** 2 + (y - 3) ** 2 <= 9))
        shaded(cv, m, [(255, 255, 255), (200, 200, 230)], 2, outline=None)
    elif kind == "tp":
        for p in ((0, 1), (1, 1), (2, 1), (1, 2), (1, 3), (1, 4), (4, 1), (5, 1), (4, 2), (6, 2), (4, 3), (5, 3), (4, 4)):
            cv.set(*p, WHITE)
        for p in ((1, 7), (2, 6), (3, 7), (4, 6), (5, 7), (6, 6), (7, 7)):
            cv.set(*p, (200, 200, 220))
    elif kind == "up":
        m = mask_of(W, W, lambda x, y: (y >= 1 and abs(x - 4) <= y - 1 and y <= 4) or (3 <= x <= 5 and 4 <= y <= 8))
        paint(cv, m, lambda x, y: WHITE)
    elif kind == "heart":
        m = mask_of(W, W, heart(4, 4.5, 8))
        paint(cv, m, lambda x, y: WHITE)
    elif kind == "guts":  # a flame
        m = mask_of(W, W, lambda x, y: ((x - 4) / 3.4) ** 2 + ((y - 5.5) / 3.2) ** 2 <= 1 or (abs(x - 4.5) <= (y - 0.5) * 0.6 and y < 5))
        paint(cv, m, lambda x, y: WHITE if (x - 4) ** 2 + (y - 6) ** 2 > 3 else (200, 200, 220))
    elif kind == "mercy":
        m = mask_of(W, W, heart(4, 4.5, 8))
        paint(cv, m, lambda x, y: WHITE)
        for y in range(2, 7):
            cv.set(4, y, (160, 160, 180))
    elif kind == "paw":
        m = mask_of(W, W, any_of(lambda x, y: ((x - 4) / 2.6) ** 2 + ((y - 6) / 2) ** 2 <= 1,
                                 lambda x, y: (x - 1) ** 2 + (y - 3) ** 2 <= 1.2, lambda x, y: (x - 3) ** 2 + (y - 1.5) ** 2 <= 1.2,
                                 lambda x, y: (x - 5.5) ** 2 + (y - 1.5) ** 2 <= 1.2, lambda x, y: (x - 7.5) ** 2 + (y - 3) ** 2 <= 1.2))
        paint(cv, m, lambda x, y: WHITE)
    elif kind == "fluff":
        m = mask_of(W, W, any_of(lambda x, y: (x - 2.5) ** 2 + (y - 5) ** 2 <= 5, lambda x, y: (x - 5) ** 2 + (y - 3.5) ** 2 <= 6,
                                 lambda x, y: (x - 6.5) ** 2 + (y - 6) ** 2 <= 4, rect(2, 5, 7, 8)))
        shaded(cv, m, [(255, 255, 255), (200, 200, 220)], 2, outline=None)
    elif kind == "skull":
        m = mask_of(W, W, any_of(lambda x, y: ((x - 4) / 3.6) ** 2 + ((y - 3.6) / 3.2) ** 2 <= 1, rect(2, 5, 7, 8)))
        paint(cv, m, lambda x, y: WHITE)
        for p in ((2, 3), (3, 3), (5, 3), (6, 3), (2, 4), (6, 4), (3, 7), (5, 7)):
            cv.set(*p, CLEAR)
    elif kind == "blank":
        pass
    return cv


ICONS = ["star", "sword", "axe", "scarf", "armor", "magic", "tp", "up", "heart", "guts", "mercy", "paw", "fluff", "skull"]


def slot_icons():
    """The worn-gear slots: each hero's weapon, then the two armor slots."""
    frames = []
    for kind in ("sword", "axe", "scarf", "armor", "ring"):
        cv = Canvas(12, 12)
        if kind == "ring":
            m = mask_of(12, 12, lambda x, y: 7 <= (x - 5.5) ** 2 + (y - 6.5) ** 2 <= 18)
            shaded(cv, m, [(255, 240, 160), (220, 160, 60)], 3)
            cv.set(5, 1, (140, 220, 255))
            cv.set(6, 1, (140, 220, 255))
            cv.set(5, 2, (80, 160, 230))
            cv.set(6, 2, (80, 160, 230))
        else:
            base = icon(kind)
            m = Mask(12, 12)
            for y in range(ICON):
                for x in range(ICON):
                    if base.px[y][x] is not CLEAR:
                        m.set(x + 1, y + 1)
            colours = {"sword": [(240, 240, 255), (150, 170, 220)], "axe": [(255, 220, 170), (200, 120, 60)],
                       "scarf": [(255, 120, 120), (190, 30, 40)], "armor": [(200, 230, 255), (90, 130, 200)]}[kind]
            shaded(cv, m, colours, 3, diagonal=True)
        frames.append(cv)
    return frames


# ---------------------------------------------------------------- heads, hearts, dog

def read_sprite(path):
    """Frame 0 of a sprite text as a canvas."""
    pal, rows, size, frames = {}, [], None, 0
    with open(path) as f:
        in_pal = False
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("#"):
                continue
            if line.startswith("size "):
                size = tuple(int(v) for v in line.split()[1:3])
            elif line == "palette":
                in_pal = True
            elif line == "frame":
                in_pal = False
                frames += 1
                if frames > 1:
                    break
            elif in_pal:
                k, v = line.split()[:2]
                pal[k] = (int(v[0:2], 16), int(v[2:4], 16), int(v[4:6], 16))
            elif frames == 1:
                rows.append(line)
    w, h = size
    cv = Canvas(w, h)
    for y, row in enumerate(rows[:h]):
        for x, ch in enumerate(row):
            if ch in pal:
                cv.set(x, y, pal[ch])
    return cv


def heads():
    panel = os.path.join(ROOT, "assets", "sprites", "battle", "panel")
    faces = [read_sprite(os.path.join(panel, f"spr_head{n}.spr")) for n in ("tarn", "wenda", "oberin")]
    w, h = faces[0].w, faces[0].h
    empty = Canvas(w, h)
    sil = Mask(w, h)
    for y in range(h):
        for x in range(w):
            if faces[0].px[y][x] is not CLEAR:
                sil.set(x, y)
    paint(empty, sil, lambda x, y: (50, 46, 64))
    paint(empty, sil.minus(sil.shifted(0, 0).grown(0)).union(Mask(w, h)), lambda x, y: (50, 46, 64))
    return [empty] + faces


def heart_arrows():
    frames = []
    for spread in (0, 1, 2, 1):
        cv = Canvas(34, 14)
        m = mask_of(34, 14, heart(16.5, 7, 13))
        paint(cv, m.grown(1), lambda x, y: INK)
        paint(cv, m, lambda x, y: (255, 30, 30) if y > 3 else (255, 120, 120))
        for side in (-1, 1):
            tip = 16.5 + side * (12 + spread)
            a = mask_of(34, 14, lambda x, y, t=tip, s=side: abs(y - 6.5) <= (x - t) * -s and abs(x - t) <= 3)
            paint(cv, a.grown(1), lambda x, y: INK)
            paint(cv, a, lambda x, y: WHITE)
        frames.append(cv)
    return frames


def sleeping_dog():
    frames = []
    for breath in range(4):
        cv = Canvas(30, 18)
        rise = 1 if breath in (1, 2) else 0
        body = mask_of(30, 18, lambda x, y: ((x - 14) / 10) ** 2 + ((y - 12.5 + rise * 0.5) / (4.5 + rise * 0.5)) ** 2 <= 1)
        head = mask_of(30, 18, lambda x, y: ((x - 6) / 5) ** 2 + ((y - 12) / 4) ** 2 <= 1)
        ear = mask_of(30, 18, lambda x, y: ((x - 4) / 2) ** 2 + ((y - 9.5) / 3) ** 2 <= 1)
        tail = mask_of(30, 18, stroke(23, 13, 27, 10, 1.2))
        dog = body.union(head).union(tail)
        paint(cv, dog.grown(1), lambda x, y: INK)
        paint(cv, dog, lambda x, y: (250, 250, 250) if y < 13 else (214, 214, 224))
        paint(cv, ear, lambda x, y: (120, 90, 70))
        for x in (5, 6):
            cv.set(x, 12, INK)   # closed eye
        cv.set(1, 13, INK)       # nose
        z = [(20, 6), (21, 6), (22, 6), (21, 7), (20, 8), (21, 8), (22, 8)]
        for i in range(min(breath + 1, 3) if breath < 3 else 2):
            for (zx, zy) in z:
                cv.set(zx + 3 * i - 8, zy - 3 * i - 2, (170, 200, 255))
        frames.append(cv)
    return frames


def main():
    write_sprite("spr_darkmenudesc", menu_descriptions())
    for name, kind in (("spr_darkitembt", "items"), ("spr_darkequipbt", "equip"), ("spr_darktalkbt", "talk"),
                       ("spr_darktechbt", "power"), ("spr_darkconfigbt", "config"), ("spr_darkmodebt", "mode")):
        write_sprite(name, page_icon(kind))
    write_sprite("spr_darkbt_heart", bt_heart())
    write_sprite("spr_dmenu_items", [icon(k) for k in ICONS])
    write_sprite("spr_dmenu_captions", captions())
    write_sprite("spr_dmenu_equip", slot_icons())
    write_sprite("spr_equipchar", heads())
    write_sprite("spr_heart_harrows", heart_arrows(), origin=(17, 7))
    write_sprite("spr_dog_sleep", sleeping_dog())


def preview(path):
    import struct
    import zlib
    main()
    W = max(p.w for p in SHEET) * 3 + 8
    H = sum(p.h * 3 + 4 for p in SHEET)
    sheet = [[(40, 44, 70)] * W for _ in range(H)]
    y = 0
    for p in SHEET:
        for py in range(p.h * 3):
            for px in range(p.w * 3):
                c = p.px[py // 3][px // 3]
                if c is not CLEAR:
                    sheet[y + py][4 + px] = c[:3]
        y += p.h * 3 + 4
    raw = b"".join(b"\0" + bytes(v for c in row for v in c) for row in sheet)

    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) + \
        chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        preview(sys.argv[2])
    else:
        main()
