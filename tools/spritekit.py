"""What every art generator shares: where the sprite texts go, the one sprite text format
the game embeds, the pixel canvases the generators draw on, and a PNG encoder for their
preview sheets.

A generator draws its frames, then hands each sprite to `write_sprite`. Frames are lists of
rows; a pixel is None (clear), an "rrggbb" string, or an (r, g, b) or (r, g, b, alpha) tuple.
Setting ZORBO_SPRITES_OUT makes every generator write under that folder instead of
assets/sprites (tools/check_sprites.py regenerates everything there and compares).
"""
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@$%&*+=-<>?!/:;^~"


def sprites_dir(*parts):
    """The folder under assets/sprites (or under ZORBO_SPRITES_OUT) for a generator's files."""
    base = os.environ.get("ZORBO_SPRITES_OUT") or os.path.join(ROOT, "assets", "sprites")
    return os.path.join(base, *parts)


def colour_key(c):
    """A pixel's colour as the palette writes it: "rrggbb", with " alpha" when not opaque."""
    if isinstance(c, str):
        return c
    text = "%02x%02x%02x" % (c[0], c[1], c[2])
    return text + (" %d" % c[3] if len(c) == 4 else "")


def sprite_text(name, frames, maker, comment="", origin=(0, 0), precise=False):
    """The sprite text of `frames` (all of one size); `maker` is the generator's file name."""
    palette = {}
    for g in frames:
        for row in g:
            for col in row:
                if col is not None and colour_key(col) not in palette:
                    if len(palette) == len(CHARS):
                        raise SystemExit("%s: more than %d colours" % (name, len(CHARS)))
                    palette[colour_key(col)] = CHARS[len(palette)]
    h, w = len(frames[0]), len(frames[0][0])
    out = (["# " + comment] if comment else []) + ["# made by tools/%s; edit the script, not this file" % maker,
                                                   "sprite " + name, "size %d %d" % (w, h)]
    if tuple(origin) != (0, 0):
        out.append("origin %d %d" % tuple(origin))
    if precise:
        out.append("precise")
    out.append("palette")
    out += ["%s %s" % (ch, col) for col, ch in palette.items()]
    for g in frames:
        out.append("frame")
        for row in g:
            out.append("".join(palette[colour_key(col)] if col is not None else "." for col in row))
    return "\n".join(out) + "\n"


def keyed_frames(w, h, palette, frames):
    """Frames given as maps of (x, y) to a key of `palette`, a list of (key, colour) pairs, as
    rows of colours."""
    colour = dict(palette)
    return [[[colour.get(f.get((x, y))) for x in range(w)] for y in range(h)] for f in frames]


def write_sprite(folder, name, frames, maker, comment="", origin=(0, 0), precise=False, filename=None):
    """Writes NAME.spr (or FILENAME.spr) into `folder` (from sprites_dir) and returns its path."""
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, (filename or name) + ".spr")
    with open(path, "w") as f:
        f.write(sprite_text(name, frames, maker, comment, origin, precise))
    return path


def png_bytes(pixels, w, h):
    """An RGBA PNG of `pixels`: h rows of w * 4 byte values."""
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(t, data):
        c = struct.pack(">I", len(data)) + t + data
        return c + struct.pack(">I", zlib.crc32(t + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_png(path, pixels, w, h):
    with open(path, "wb") as f:
        f.write(png_bytes(pixels, w, h))


def rgba(col):
    """A pixel as an (r, g, b, a) tuple, or None when clear."""
    if col is None:
        return None
    if isinstance(col, str):
        return (int(col[0:2], 16), int(col[2:4], 16), int(col[4:6], 16), 255)
    return tuple(col) if len(col) == 4 else (col[0], col[1], col[2], 255)


def preview_sheet(path, rows_of_frames, scale=4, pad=4, background=(60, 56, 72, 255)):
    """A contact sheet: one row per sprite, its frames side by side, enlarged `scale` times."""
    width = max(sum(len(g[0]) + pad for g in frames) for frames in rows_of_frames) + pad
    height = sum(max(len(g) for g in frames) + pad for frames in rows_of_frames) + pad
    img = [[background] * (width * scale) for _ in range(height * scale)]
    y0 = pad
    for frames in rows_of_frames:
        x0 = pad
        for g in frames:
            for y, row in enumerate(g):
                for x, col in enumerate(row):
                    c = rgba(col)
                    if c is None:
                        continue
                    for yy in range(scale):
                        line = img[(y0 + y) * scale + yy]
                        for xx in range(scale):
                            line[(x0 + x) * scale + xx] = c
            x0 += len(g[0]) + pad
        y0 += max(len(g) for g in frames) + pad
    write_png(path, [[v for px in row for v in px] for row in img], width * scale, height * scale)


class Grid:
    """A plain pixel canvas: `px[y][x]` holds a colour or None, drawing outside is dropped."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[None] * w for _ in range(h)]

    def inside(self, x, y):
        return 0 <= x < self.w and 0 <= y < self.h

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else None

    def set(self, x, y, c):
        if self.inside(x, y):
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        for y in range(min(y0, y1), max(y0, y1) + 1):
            for x in range(min(x0, x1), max(x0, x1) + 1):
                self.set(x, y, c)

    def paste(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][x]
                if c is not None:
                    self.set(x + ox, y + oy, c)


class PartCanvas:
    """A canvas of painted parts: each pixel holds a material and the number of the part that
    painted it (later parts lie in front), and a detail colour drawn over the shading. The
    generators turn materials into colours with their own shaders."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.mat = [[None] * w for _ in range(h)]
        self.part = [[-1] * w for _ in range(h)]
        self.detail = [[None] * w for _ in range(h)]
        self.nparts = 0

    def new_part(self):
        self.nparts += 1
        return self.nparts

    def _set(self, x, y, m, p):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.mat[y][x] = m
            self.part[y][x] = p

    def clear(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.mat[y][x] = None
            self.part[y][x] = -1

    def dot(self, x, y, colour_key):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.detail[y][x] = colour_key
