#!/usr/bin/env python3
"""Draws the battle's pixel art and writes it as sprite texts.

    tools/battle_sprites.py                 writes assets/sprites/battle/*.spr
    tools/battle_sprites.py --preview F.png also writes a contact sheet at 4x

The heroes' battle poses reuse the field figures (tools/field_sprites.py): the
right-facing profile is set on a wider canvas and a weapon or a raised arm is
drawn over it, frame by frame. The backdrop is one 100 px tile of a faint grid.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import field_sprites as fs  # noqa: E402
import hero_battle_art as hb  # noqa: E402

OUT_DIR = fs.sk.sprites_dir("battle")

fs.MATERIALS.update({
    "b_blade": ("3a4456", "8896b0", "c8d4e6", "f4f8ff"),
    "b_hilt": ("2a1a0c", "6a4420", "a06a2e", "d8a050"),
    "b_axe": ("2e1c3a", "5a3a74", "8a62aa", "b896d6"),
    "b_staff": ("2a1a10", "5c3c1e", "8a6030", "b88c52"),
    "b_gem": ("3a0c2c", "a02070", "e050a8", "ffa0dc"),
})


def widen(c, w, h, dx, dy):
    """The figure `c` placed at (dx, dy) on a w x h canvas."""
    out = fs.Canvas(w, h)
    out.nparts = c.nparts
    for y in range(c.h):
        for x in range(c.w):
            if c.mat[y][x] is not None:
                out._set(x + dx, y + dy, c.mat[y][x], c.part[y][x])
            if c.detail[y][x]:
                out.dot(x + dx, y + dy, c.detail[y][x])
    return out


# ----------------------------------------------------------------- poses
# Frame by frame: the weapon swings from behind the head, over it, to the front.
def tarn_attack(frame):
    c = widen(fs.tarn("right", 0), 40, 42, 8, 4)
    hand = [(15, 22), (19, 14), (24, 22)][frame]
    tip = [(4, 4), (20, 0), (38, 26)][frame]
    c.line(18, 22, hand[0], hand[1], 2, "t_tunic")
    c.line(hand[0], hand[1], tip[0], tip[1], 2, "b_blade")
    c.rect(hand[0] - 1, hand[1] - 1, hand[0] + 1, hand[1] + 1, "b_hilt")
    return c


def wenda_attack(frame, armed=True):
    c = widen(fs.wenda("right", 0), 44, 52, 8, 6)
    hand = [(16, 26), (22, 16), (28, 26)][frame]
    c.line(20, 26, hand[0], hand[1], 3, "w_coat")
    if armed:
        head = [(6, 8), (24, 2), (40, 30)][frame]
        c.line(hand[0], hand[1], head[0], head[1], 2, "b_hilt")
        c.ellipse(head[0], head[1], 5, 4, "b_axe")
    else:
        c.ellipse(hand[0], hand[1], 2.5, 2.5, "w_skin")
    return c


def oberin_intro(frame):
    c = widen(fs.oberin("right", 0), 36, 50, 6, 8)
    top = [(22, 16), (24, 8), (26, 2)][frame]
    c.line(20, 30, top[0], top[1], 2, "b_staff")
    c.ellipse(top[0], top[1], 2.5, 2.5, "b_gem")
    if frame == 2:
        for (x, y) in ((top[0] - 4, top[1]), (top[0] + 4, top[1]), (top[0], top[1] + 5)):
            c.dot(x, y, "spark")
    return c


def wenda_wall():
    """Wenda in profile, a hand put out in front of her."""
    frames = []
    for f in range(4):
        c = widen(fs.wenda("right", f), 30, 46, 0, 0)
        c.line(15, 22, 25, 20, 3, "w_coat")
        c.ellipse(26, 20, 2, 2, "w_skin")
        frames.append(c.shaded(fs.OUTLINES["w"]))
    return frames


def backdrop():
    """A faint violet grid, one cell per 50 px, with a brighter dot at each crossing."""
    g = [[None] * 100 for _ in range(100)]
    for i in range(100):
        for k in (0, 50):
            g[k][i] = "2a1a3a"
            g[i][k] = "2a1a3a"
    for x in (0, 50):
        for y in (0, 50):
            g[y][x] = "5a3a7a"
    return [g]


def from_art(rows, colours):
    """A picture from rows of characters; '.' is transparent."""
    return [[colours[ch] if ch != "." else None for ch in row] for row in rows]


HEART = [
    "..RRRR....RRRR..",
    ".RRWWRR..RRRRRR.",
    "RRWWRRRRRRRRRRRR",
    "RRWRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRR",
    "RRRRRRRRRRRRRRRD",
    ".RRRRRRRRRRRRRD.",
    "..RRRRRRRRRRRD..",
    "...RRRRRRRRRD...",
    "....RRRRRRRD....",
    ".....RRRRRD.....",
    "......RRRD......",
    ".......RD.......",
]
TIRED = [
    "ZZZZZ.......",
    "...Z........",
    "..Z...zzzz..",
    ".Z......z...",
    "ZZZZZ..z....",
    "......zzzz..",
]
STAR = [
    "....Y....",
    "....Y....",
    "...YYY...",
    "YYYYWYYYY",
    ".YYWWWYY.",
    "..YYYYY..",
    ".YYY.YYY.",
    ".YY...YY.",
    "Y.......Y",
]
ARROW = [
    "WWWWWWWWW",
    ".WWWWWWW.",
    "..WWWWW..",
    "...WWW...",
    "....W....",
]


def on_the_actor(name, dx, dy):
    """The origin that puts a pose whose figure stands at (dx, dy) where the hero actor that
    follows it draws the same figure, so the hand-over does not jump."""
    fx, fy = hb.figure_offset(name)
    return dx - fx, dy - fy


# The battle poses' origins, by sprite.
ORIGINS = {
    "spr_tarnb_attack": on_the_actor("tarn", 8, 4),
    "spr_wendab_attack": on_the_actor("wenda", 8, 6),
    "spr_wendab_attack_unarmed": on_the_actor("wenda", 8, 6),
    "spr_oberinb_battleintro": on_the_actor("oberin", 6, 8),
}


def all_sprites():
    sprites = [
        ("spr_tarnb_attack", [tarn_attack(f).shaded(fs.OUTLINES["t"]) for f in range(3)],
         "Tarn's battle pose: the sword swings over, 3 frames"),
        ("spr_wendab_attack", [wenda_attack(f).shaded(fs.OUTLINES["w"]) for f in range(3)],
         "Wenda's battle pose: the axe swings over, 3 frames"),
        ("spr_wendab_attack_unarmed", [wenda_attack(f, False).shaded(fs.OUTLINES["w"]) for f in range(3)],
         "Wenda's battle pose without a weapon: a fist swings over, 3 frames"),
        ("spr_oberinb_battleintro", [oberin_intro(f).shaded(fs.OUTLINES["o"]) for f in range(3)],
         "Oberin's battle pose: the staff goes up and sparkles, 3 frames"),
        ("spr_wendar_wall", wenda_wall(), "Wenda facing right, a hand put out, 4 frames"),
        ("spr_battleback", backdrop(), "battle backdrop tile"),
        ("spr_heart", [from_art(HEART, {"R": "ff1a1a", "W": "ffb0b0", "D": "a00010"})], "the soul"),
        ("spr_tiredmark", [from_art(TIRED, {"Z": "40a0ff", "z": "80c8ff"})], "a tired monster's mark"),
        ("spr_sparestar", [from_art(STAR, {"Y": "ffe040", "W": "fffbe0"})], "a spareable monster's star"),
        ("spr_morearrow", [from_art(ARROW, {"W": "ffffff"})], "more entries below"),
    ]
    return sprites


def main():
    sprites = all_sprites()
    for name, frames, comment in sprites:
        fs.sk.write_sprite(OUT_DIR, name, frames, "battle_sprites.py", comment, ORIGINS.get(name, (0, 0)))
    if len(sys.argv) == 3 and sys.argv[1] == "--preview":
        fs.preview(sys.argv[2], [(n, fr, False, c) for n, fr, c in sprites])


if __name__ == "__main__":
    main()
