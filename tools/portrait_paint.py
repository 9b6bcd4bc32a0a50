"""A small painter for dialogue portraits: layered shapes with automatic shading.

A picture is built from parts (shapes in one material), each drawn in front of the
ones before it. Shading comes afterwards from the parts' shapes: light from the upper
left gives a bright rim on upper and left edges and a shadow band on lower and right
ones; a part behind another gets a dark line along the edge where the front part
covers it, and cast shadows are asked for explicitly. Facial features are then stamped
on top as small letter patches with their own colours.
"""

# A material is a ramp of five colours: line, deep shadow, shadow, base, light.
LINE, DEEP, SHADOW, BASE, LIGHT = range(5)


class Picture:
    def __init__(self, w, h, materials, outline):
        self.w, self.h = w, h
        self.materials = materials
        self.outline = outline
        self.part = [[-1] * w for _ in range(h)]
        self.parts = []  # per part: dict(mat=, rim=, band=)
        self.level = {}  # (x, y) -> forced ramp level (cast shadows)
        self.detail = {}  # (x, y) -> colour or None (erased)

    # ------------------------------------------------------------ shapes
    def new_part(self, mat, rim=True, band=2, lines=True):
        self.parts.append({"mat": mat, "rim": rim, "band": band, "lines": lines})
        return len(self.parts) - 1

    def _set(self, x, y, p):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.part[y][x] = p

    def inside(self, x, y, p):
        return 0 <= x < self.w and 0 <= y < self.h and self.part[y][x] == p

    def at(self, x, y):
        if 0 <= x < self.w and 0 <= y < self.h:
            return self.part[y][x]
        return -1

    def poly(self, pts, mat, **kw):
        """Filled polygon: every pixel whose centre lies inside."""
        p = self.new_part(mat, **kw)
        self.fill_poly(pts, p)
        return p

    def fill_poly(self, pts, p, clip=None):
        ys = [q[1] for q in pts]
        for y in range(int(min(ys)) - 1, int(max(ys)) + 2):
            cy = y + 0.5
            xs = []
            n = len(pts)
            for i in range(n):
                x0, y0 = pts[i]
                x1, y1 = pts[(i + 1) % n]
                if (y0 <= cy < y1) or (y1 <= cy < y0):
                    xs.append(x0 + (cy - y0) * (x1 - x0) / (y1 - y0))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(a - 1), int(b + 2)):
                    if a <= x + 0.5 < b and (clip is None or clip(x, y)):
                        self._set(x, y, p)

    def ellipse(self, cx, cy, rx, ry, mat, **kw):
        p = self.new_part(mat, **kw)
        self.fill_ellipse(cx, cy, rx, ry, p)
        return p

    def fill_ellipse(self, cx, cy, rx, ry, p, clip=None):
        for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
            for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
                dx = (x + 0.5 - cx) / rx
                dy = (y + 0.5 - cy) / ry
                if dx * dx + dy * dy <= 1.0 and (clip is None or clip(x, y)):
                    self._set(x, y, p)

    def rect(self, x0, y0, x1, y1, mat, **kw):
        p = self.new_part(mat, **kw)
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self._set(x, y, p)
        return p

    def erase(self, pts):
        """Clears a polygon of every part (cut-outs)."""
        self.fill_poly(pts, -1)

    def recolour(self, p, mat):
        self.parts[p]["mat"] = mat

    # ---------------------------------------------------------- shading
    def cast(self, front, back, dx=0, dy=1, depth=2):
        """Pixels of `back` within `depth` steps of (dx, dy) from a `front` pixel get shadow."""
        fronts = front if isinstance(front, (list, tuple)) else [front]
        for y in range(self.h):
            for x in range(self.w):
                if self.part[y][x] not in fronts:
                    continue
                for k in range(1, depth + 1):
                    xx, yy = x + dx * k, y + dy * k
                    if self.inside(xx, yy, back):
                        self.level[(xx, yy)] = min(self.level.get((xx, yy), BASE), SHADOW if k > 1 or depth == 1 else DEEP)

    def shadow_region(self, back, test, level=SHADOW):
        for y in range(self.h):
            for x in range(self.w):
                if self.part[y][x] == back and test(x, y):
                    self.level[(x, y)] = min(self.level.get((x, y), BASE), level)

    def dot(self, x, y, colour):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.detail[(x, y)] = colour

    def stamp(self, x0, y0, rows, colours, mirror=False):
        """Letter patch: each letter a colour from `colours`; '.' leaves the pixel, '_' erases it."""
        for j, row in enumerate(rows):
            cells = row[::-1] if mirror else row
            for i, ch in enumerate(cells):
                if ch == ".":
                    continue
                self.detail[(x0 + i, y0 + j)] = None if ch == "_" else colours[ch]

    def render(self):
        """Colours as RRGGBB strings, None transparent."""
        out = [[None] * self.w for _ in range(self.h)]
        for y in range(self.h):
            for x in range(self.w):
                p = self.part[y][x]
                if p < 0:
                    continue
                info = self.parts[p]
                ramp = self.materials[info["mat"]]
                level = BASE
                nb = [self.at(x + dx, y + dy) for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0))]
                front = [q for q in nb if q > p]
                if front and info["lines"] and any(self.parts[q]["mat"] != info["mat"] for q in front):
                    level = LINE
                elif front:
                    level = DEEP
                else:
                    band = info["band"]
                    lower_right = any(not self.inside(x + k, y, p) or not self.inside(x, y + k, p)
                                      for k in range(1, band + 1))
                    upper_left = not self.inside(x - 1, y, p) or not self.inside(x, y - 1, p)
                    if lower_right and band > 0:
                        level = SHADOW
                    elif upper_left and info["rim"]:
                        level = LIGHT
                forced = self.level.get((x, y))
                if forced is not None and level != LINE:
                    level = min(level, forced)
                out[y][x] = ramp[level]
        for (x, y), c in self.detail.items():
            out[y][x] = c
        lined = [row[:] for row in out]
        for y in range(self.h):
            for x in range(self.w):
                if out[y][x] is not None:
                    continue
                for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    xx, yy = x + dx, y + dy
                    if 0 <= xx < self.w and 0 <= yy < self.h and out[yy][xx] is not None:
                        lined[y][x] = self.outline
                        break
        return lined
