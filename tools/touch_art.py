#!/usr/bin/env python3
"""Draws the touch layer's pictures (pads, buttons, the joystick, the editor's labels) and writes
them as sprite texts.

Run from the repository root:  python3 tools/touch_art.py
The written files under assets/sprites/touch/ are committed; run this again only to change the
art. Round shapes are computed here; lettering uses GNU Unifont through tools/frontend_art.py.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import frontend_art  # noqa: E402
from frontend_art import (CLEAR, Canvas, Mask, any_of, but_not, padded, paint,  # noqa: E402
                          ramp, rect, round_rect, text_mask)

OUT = frontend_art.sk.sprites_dir("touch")

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
INK = (20, 22, 34)          # outlines
FACE = [(120, 126, 150), (70, 74, 96), (44, 46, 62)]          # a control at rest, top to bottom
LIT = [(250, 250, 255), (200, 206, 228), (150, 156, 186)]     # a control held down


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return but_not(circle(cx, cy, r_out), circle(cx, cy, r_in))


def triangle(ax, ay, bx, by, cx, cy):
    def f(x, y):
        d1 = (x - bx) * (ay - by) - (ax - bx) * (y - by)
        d2 = (x - cx) * (by - cy) - (bx - cx) * (y - cy)
        d3 = (x - ax) * (cy - ay) - (cx - ax) * (y - ay)
        neg = d1 < 0 or d2 < 0 or d3 < 0
        pos = d1 > 0 or d2 > 0 or d3 > 0
        return not (neg and pos)
    return f


def arrow(cx, cy, size, direction):
    """A filled triangle pointing right, up, left or down (0, 90, 180, 270)."""
    a = math.radians(direction)
    pts = []
    for k, rad in ((0, size), (140, size), (-140, size)):
        t = a + math.radians(k)
        pts += [cx + rad * math.cos(t), cy - rad * math.sin(t)]
    return triangle(*pts)


def vertical_shade(cv, mask, stops, steps=4):
    x0, y0, x1, y1 = mask.bounds()
    paint(cv, mask, lambda x, y: ramp(stops, (y - y0) / max(1, y1 - y0), steps))


def outlined(w, h, shape, stops, ink=INK):
    """A shape shaded top to bottom with a one-pixel outline inside the canvas."""
    body = Mask(w, h).fill(shape)
    core = Mask(w, h)
    for y in range(h):
        for x in range(w):
            if body.get(x, y) and all(body.get(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                core.set(x, y)
    cv = Canvas(w, h)
    paint(cv, body, lambda x, y: ink)
    vertical_shade(cv, core, stops)
    return cv


def stamp(cv, mask, ox, oy, colour):
    for y in range(mask.h):
        for x in range(mask.w):
            if mask.on[y][x]:
                cv.set(x + ox, y + oy, colour)


def centred_text(cv, text, colour, dy=0):
    m = text_mask(text, 1, bold=True)
    x0, y0, x1, y1 = m.bounds()
    ox = (cv.w - (x1 - x0 + 1)) // 2 - x0
    oy = (cv.h - (y1 - y0 + 1)) // 2 - y0 + dy
    stamp(cv, m.grown(1), ox, oy, INK)
    stamp(cv, m, ox, oy, colour)


# ---------------------------------------------------------------- the fixed layout's pad

def mobilekey_pad():
    """64 x 64, drawn at double size with its centre on the pad's centre (140, 360)."""
    s = 64
    c = s / 2.0
    cv = Canvas(s, s)
    paint(cv, Mask(s, s).fill(circle(c, c, 31.5)), lambda x, y: (30, 32, 48, 160))
    paint(cv, Mask(s, s).fill(ring(c, c, 31.5, 30)), lambda x, y: (90, 96, 124, 200))
    cross = any_of(round_rect(22, 4, 42, 60, 5), round_rect(4, 22, 60, 42, 5))
    cv.paste(outlined(s, s, cross, FACE), 0, 0)
    paint(cv, Mask(s, s).fill(circle(c, c, 5)), lambda x, y: (44, 46, 62))
    for d, (ax, ay) in ((0, (51.5, c)), (90, (c, 12.5)), (180, (12.5, c)), (270, (c, 51.5))):
        stamp(cv, Mask(s, s).fill(arrow(ax, ay, 6, d)), 0, 0, (230, 232, 245))
    return [cv]


# ---------------------------------------------------------------- buttons

BTN_W, BTN_H = 27, 29


def button_frames(label, stops_up=FACE, stops_down=LIT, text_up=WHITE, text_down=INK):
    frames = []
    for stops, tc in ((stops_up, text_up), (stops_down, text_down)):
        cv = outlined(BTN_W, BTN_H, round_rect(0, 0, BTN_W, BTN_H, 8), stops)
        # a rim of light along the top
        for x in range(7, BTN_W - 7):
            cv.set(x, 2, ramp(stops, 0, 2) if stops is stops_down else (170, 176, 200))
        if callable(label):
            stamp(cv, Mask(BTN_W, BTN_H).fill(label), 0, 0, tc)
        else:
            centred_text(cv, label, tc)
        frames.append(cv)
    return frames


def arrow_button(direction):
    return button_frames(arrow(BTN_W / 2.0, BTN_H / 2.0, 8.5, direction))


def small_key(icon):
    """The settings and keyboard keys: 19 x 25, a second frame while held."""
    w, h = 19, 25
    frames = []
    for stops, ic in ((FACE, WHITE), (LIT, INK)):
        cv = outlined(w, h, round_rect(0, 0, w, h, 5), stops)
        stamp(cv, Mask(w, h).fill(icon(w / 2.0, h / 2.0)), 0, 0, ic)
        frames.append(cv)
    return frames


def gear(cx, cy):
    def f(x, y):
        r = math.hypot(x - cx, y - cy)
        a = math.atan2(y - cy, x - cx)
        tooth = 6.8 if math.cos(8 * a) > 0.2 else 5.2
        return r <= tooth and r > 2.2
    return f


def keyboard_icon(cx, cy):
    keys = []
    for row in range(3):
        for col in range(3):
            keys.append(rect(cx - 6.5 + col * 4.5, cy - 7 + row * 4.5, cx - 3.5 + col * 4.5, cy - 4 + row * 4.5))
    keys.append(rect(cx - 6.5, cy + 6.5, cx + 6.5, cy + 9))
    return any_of(*keys)


# ---------------------------------------------------------------- the joystick

def joybase():
    s = 59
    c = s / 2.0
    # Look 0: a round well with four notches; look 1: a square plate with a cross groove.
    f0 = Canvas(s, s)
    paint(f0, Mask(s, s).fill(circle(c, c, 29.4)), lambda x, y: INK)
    well = Mask(s, s).fill(circle(c, c, 28.2))
    paint(f0, well, lambda x, y: ramp([(52, 56, 78), (36, 38, 54), (24, 26, 38)], (x + y) / (2 * s), 4))
    paint(f0, Mask(s, s).fill(ring(c, c, 28.2, 26.4)), lambda x, y: (96, 102, 130))
    for d, (ax, ay) in ((0, (c + 23, c)), (90, (c, c - 23)), (180, (c - 23, c)), (270, (c, c + 23))):
        stamp(f0, Mask(s, s).fill(arrow(ax, ay, 3.6, d)), 0, 0, (200, 204, 226))
    f1 = outlined(s, s, round_rect(0.5, 0.5, s - 0.5, s - 0.5, 10), [(64, 70, 96), (40, 42, 60), (28, 30, 44)])
    groove = any_of(rect(c - 4, 6, c + 4, s - 6), rect(6, c - 4, s - 6, c + 4))
    paint(f1, Mask(s, s).fill(groove), lambda x, y: (18, 20, 30))
    for d, (ax, ay) in ((0, (c + 22, c)), (90, (c, c - 22)), (180, (c - 22, c)), (270, (c, c + 22))):
        stamp(f1, Mask(s, s).fill(arrow(ax, ay, 3.2, d)), 0, 0, (220, 224, 240))
    return [f0, f1]


def joyknob():
    s = 41
    c = s / 2.0
    f0 = Canvas(s, s)
    paint(f0, Mask(s, s).fill(circle(c, c, 20.4)), lambda x, y: INK)
    ball = Mask(s, s).fill(circle(c, c, 19.2))
    # lit from the upper left
    paint(f0, ball, lambda x, y: ramp([(236, 238, 250), (170, 176, 204), (100, 106, 140), (60, 64, 90)],
                                      math.hypot(x - c + 7, y - c + 7) / 30.0, 6))
    paint(f0, Mask(s, s).fill(circle(c - 7, c - 8, 3.2)), lambda x, y: WHITE)
    f1 = Canvas(s, s)
    paint(f1, Mask(s, s).fill(circle(c, c, 20.4)), lambda x, y: INK)
    paint(f1, Mask(s, s).fill(circle(c, c, 19.2)), lambda x, y: (200, 206, 228))
    paint(f1, Mask(s, s).fill(circle(c, c, 13.5)), lambda x, y: INK)
    paint(f1, Mask(s, s).fill(circle(c, c, 12.3)), lambda x, y: (120, 128, 160))
    return [f0, f1]


# ---------------------------------------------------------------- the editor

def label(texts, height=13, width=None):
    """Frame 0 in English, frame 1 in Chinese; white lettering with a dark outline."""
    masks = [padded(text_mask(t, 1, bold=True), 1) for t in texts]
    w = width or max(m.w for m in masks)
    frames = []
    for m in masks:
        cv = Canvas(w, max(height, m.h))
        ox = (w - m.w) // 2 if width else 0
        stamp(cv, m.grown(1), ox, 0, INK)
        stamp(cv, m, ox, 0, WHITE)
        frames.append(cv)
    h = max(f.h for f in frames)
    for f in frames:
        f.h = h
        while len(f.px) < h:
            f.px.append([CLEAR] * f.w)
    return frames


def arrow_pair():
    w, h = 61, 9
    cv = Canvas(w, h)
    for cx, d in ((7, 180), (53, 0)):
        m = Mask(w, h).fill(arrow(cx + 0.5, 4.5, 5.2, d))
        stamp(cv, m.grown(1), 0, 0, INK)
        stamp(cv, m, 0, 0, WHITE)
    return [cv]


def reset_button():
    w, h = 80, 16
    frames = []
    for t in ("RESET", "重置"):
        cv = outlined(w, h, round_rect(0, 0, w, h, 5), [(190, 60, 60), (140, 34, 40), (100, 20, 28)])
        centred_text(cv, t, WHITE)
        frames.append(cv)
    return frames


def black():
    w, h = 64, 48
    cv = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            cv.set(x, y, BLACK)
    return [cv]


# ---------------------------------------------------------------- output

def write_sprite(name, frames, origin=(0, 0)):
    frontend_art.write_sprite(name, frames, origin, maker="touch_art.py", folder=OUT)


def main():
    write_sprite("spr_mobilekey", mobilekey_pad())
    write_sprite("spr_z_button", button_frames("Z"))
    write_sprite("spr_x_button", button_frames("X"))
    write_sprite("spr_c_button", button_frames("C"))
    write_sprite("spr_button_h", button_frames("H"))
    write_sprite("spr_button_restart", button_frames("F2"))
    for name, d in (("spr_button_right", 0), ("spr_button_up", 90), ("spr_button_left", 180), ("spr_button_down", 270)):
        write_sprite(name, arrow_button(d))
    write_sprite("spr_settings_mobile", small_key(gear))
    write_sprite("spr_mobile_pad", small_key(keyboard_icon))
    write_sprite("spr_joybase", joybase())
    write_sprite("spr_joystick", joyknob())
    write_sprite("spr_black_mobile", black())
    # The editor: rows are 18 pixels high at double size; labels stand centred on them.
    write_sprite("spr_arrow_leftright_mobile", arrow_pair(), origin=(10, 0))
    for name, texts in (("spr_button_scale", ("BUTTON SIZE", "按键大小")),
                        ("spr_analog_scale", ("MOVE PAD SIZE", "方向控件大小")),
                        ("spr_analog_type", ("STICK LOOK", "摇杆样式")),
                        ("spr_controls_opacity", ("OPACITY", "不透明度"))):
        write_sprite(name, label(texts), origin=(0, 4))
    write_sprite("spr_controls_config", label(("TOUCH CONTROLS", "触控按键设置"), width=120), origin=(10, 0))
    write_sprite("spr_reset_config", reset_button(), origin=(0, 2))


if __name__ == "__main__":
    main()
