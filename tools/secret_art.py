#!/usr/bin/env python3
"""The art of the game's secrets: the summoned cat, the puff of smoke, the vapour pixel the
dissolving dog breaks into, the crash-like closing screen's two pictures and the quiet
picture that closes the dog ending."""
import math
import sys

import spritekit as kit

MAKER = "secret_art.py"


def canvas(w, h):
    return [[None] * w for _ in range(h)]


def disc(c, cx, cy, r, col):
    for y in range(len(c)):
        for x in range(len(c[0])):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                c[y][x] = col


def rect(c, x0, y0, x1, y1, col):
    for y in range(max(0, y0), min(len(c), y1 + 1)):
        for x in range(max(0, x0), min(len(c[0]), x1 + 1)):
            c[y][x] = col


def cat(tail_up):
    """A grey tabby sitting side-on, its tail curling up or flicking down."""
    fur, dark, ink, eye, nose = "9a9aa6", "6c6c7a", "26222e", "e8d25a", "e88aa0"
    c = canvas(32, 32)
    disc(c, 14, 21, 8, fur)           # body
    rect(c, 8, 22, 20, 29, fur)
    disc(c, 21, 11, 6, fur)           # head
    for i in range(4):                # ears
        rect(c, 16 + i // 2, 4 + i, 17 + i // 2, 5 + i, fur)
        rect(c, 25 - i // 2, 4 + i, 26 - i // 2, 5 + i, fur)
    for y in (17, 21, 25):            # stripes
        rect(c, 9, y, 15, y, dark)
    rect(c, 10, 29, 12, 30, dark)     # paws
    rect(c, 17, 29, 19, 30, dark)
    c[10][19] = ink; c[10][23] = ink  # eyes
    c[9][19] = eye; c[9][23] = eye
    c[13][21] = nose
    for x in (24, 25, 26):            # whiskers
        c[13][x] = ink
    if tail_up:
        for t in range(10):
            rect(c, 5 - (t > 6), 26 - t * 2, 6 - (t > 6), 27 - t * 2, dark)
    else:
        for t in range(7):
            rect(c, 6 - t, 28 - t // 2, 7 - t, 29 - t // 2, dark)
    # outline
    out = [row[:] for row in c]
    for y in range(32):
        for x in range(32):
            if c[y][x] is None and any(0 <= y + dy < 32 and 0 <= x + dx < 32 and c[y + dy][x + dx] not in (None, ink)
                                       for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                out[y][x] = ink
    return out


def puff(step):
    """A soft round puff of smoke, swelling a little over its frames."""
    c = canvas(16, 16)
    r = 4 + step
    for y in range(16):
        for x in range(16):
            d = math.hypot(x - 7.5, y - 7.5)
            if d <= r:
                shade = 255 - int(40 * d / r)
                a = 255 if d < r - 1.5 else 170
                c[y][x] = (shade, shade, shade, a)
    return c


def vapour(step, frames):
    """A 2-pixel speck, white (the maker tints it), thinning away over its frames."""
    c = canvas(2, 2)
    a = int(255 * (1 - step / frames))
    cells = [(0, 0), (1, 0), (0, 1), (1, 1)] if step < frames // 2 else [(0, 0)]
    for x, y in cells:
        c[y][x] = (255, 255, 255, max(a, 40)) if step else (255, 255, 255)
    return c


def glitched(second):
    """The crash-like screen at quarter size: torn bands of colour, then a frozen blue error."""
    w, h = 160, 120
    c = canvas(w, h)
    if not second:
        cols = ["ff00ff", "00ffff", "ffff00", "ff0000", "00ff00", "0000ff", "ffffff", "000000"]
        for y in range(h):
            band = (y * 7 + (y // 9) * 13) % len(cols)
            shift = (y * y * 31) % 23
            for x in range(w):
                c[y][x] = cols[(band + (x + shift) // 20) % len(cols)]
    else:
        rect(c, 0, 0, w - 1, h - 1, "1a2a9a")
        rect(c, 20, 30, 139, 33, "e8e8f0")   # lines of "text"
        for i, ln in enumerate((90, 70, 110, 40)):
            rect(c, 20, 44 + i * 10, 20 + ln, 46 + i * 10, "b8c0e8")
        rect(c, 20, 96, 24, 100, "e8e8f0")   # a cursor
        for y in range(0, h, 17):            # a few torn rows
            for x in range(w):
                if (x * 13 + y) % 29 < 4:
                    c[y][x] = "ff00ff"
    return c


def closing_picture():
    """A night sky with a crescent moon over a floor, for the sleeping dog of the dog ending's close."""
    w, h = 64, 40
    c = canvas(w, h)
    disc(c, 50, 9, 6, "f2e6a8")
    disc(c, 53, 7, 5, None)
    for sx, sy in ((8, 6), (20, 3), (31, 10), (40, 4), (14, 14)):
        c[sy][sx] = "d8d8f0"
    rect(c, 0, 33, w - 1, h - 1, "2a2a44")       # the floor
    return c


def main():
    d = kit.sprites_dir("hidden")
    kit.write_sprite(d, "spr_cat", [cat(True), cat(False)], MAKER, "the summoned cat, 2 frames", origin=(16, 16))
    kit.write_sprite(d, "spr_wyndog_poof", [puff(i) for i in range(4)], MAKER, "a puff of smoke, 4 frames",
                     origin=(8, 8))
    frames = 16
    kit.write_sprite(d, "spr_vaporpixel", [vapour(i, frames) for i in range(frames)], MAKER,
                     "a speck of the dissolving dog; its frames are its lifetime")
    kit.write_sprite(d, "spr_glitched", [glitched(False), glitched(True)], MAKER,
                     "the crash-like closing screen at quarter size, 2 frames")
    kit.write_sprite(d, "spr_dog_ending", [closing_picture()], MAKER, "the dog ending's closing picture")
    if "--preview" in sys.argv:
        out = sys.argv[sys.argv.index("--preview") + 1]
        kit.preview_sheet(out + "/secret_art.png", [[cat(True), cat(False)], [puff(i) for i in range(4)],
                                                     [closing_picture()], [glitched(False), glitched(True)]])


if __name__ == "__main__":
    main()
