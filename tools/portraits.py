"""The speaker portraits of the dialogue box, built with tools/portrait_paint.py.

Each character is a bust (hair, head, neck, clothes) drawn once, with the face's
features (brows, eyes, mouth and extras such as blush, tears or sweat) stamped on per
expression. Faces with a moving mouth get a shut and an open frame per expression.
"""
from portrait_paint import Picture, SHADOW

# ----------------------------------------------------------------- palettes
SKIN = ["6e3430", "a35a4a", "d9957a", "f6cfb0", "fff0dc"]

WENDA = {
    "skin": SKIN,
    "hair": ["3a0614", "6a0f26", "93183a", "bf2a4c", "e65a78"],
    "coat": ["0a2214", "163e26", "22603a", "2f8250", "52ae72"],
    "trim": ["4a300a", "8a6216", "c09230", "ecc456", "fff0a0"],
    "shirt": ["4a4650", "8e8a96", "c8c4d0", "eeeaf2", "ffffff"],
}
WENDA_FEATURES = {
    "k": "2a0c18",  # lashes and lines
    "d": "7a3a0c",  # iris, dark
    "i": "c8822a",  # iris
    "l": "f0c060",  # iris, light
    "L": "fff0b0",
    "w": "fbf6f0",  # white of the eye
    "h": "ffffff",  # highlight
    "s": "d9957a",  # skin shadow
    "b": "f49a9a",  # blush
    "m": "7a2a2a",  # mouth
    "t": "ffffff",  # teeth
    "g": "d8606a",  # tongue
    "r": "a35a4a",  # brow
    "e": "8fd0ff",  # tears
    "E": "d8f0ff",
    "a": "5a0a18",  # anger mark
}


# ----------------------------------------------------------------- features
# Patches are drawn for the viewer's left eye and mirrored for the right one.
EYES = {
    "open": [
        "..kkkk.",
        ".kkkkkk",
        "kwddhhw",
        ".wddidw",
        ".wdilLw",
        "..sss..",
    ],
    "wide": [
        "..kkkk.",
        ".kwwwwk",
        "kwddhhw",
        ".wddidw",
        ".wdilLw",
        ".wwwww.",
        "..sss..",
    ],
    "half": [
        ".......",
        ".......",
        ".kkkkkk",
        "kkkkkkk",
        ".wdilLw",
        "..sss..",
    ],
    "closed": [
        ".......",
        ".......",
        ".......",
        "kk...kk",
        ".kkkkk.",
    ],
    "happy": [
        ".......",
        ".......",
        "..kkk..",
        ".kk.kk.",
        "kk...kk",
    ],
    "narrow": [
        ".......",
        "kkkk...",
        ".kkkkkk",
        "kwddhhw",
        ".wdilLw",
        "..sss..",
    ],
    "side": [  # looking away, to the viewer's left
        "..kkkk.",
        ".kkkkkk",
        "kddhwww",
        ".ddiwww",
        ".ilLwww",
        "..sss..",
    ],
    "up": [  # looking up
        "..kkkk.",
        ".kddhhk",
        "kwddidw",
        ".wdilLw",
        ".wwwwww",
        "..sss..",
    ],
    "tearful": [
        "..kkkk.",
        ".kkkkkk",
        "kwddhhw",
        ".wdhidw",
        ".wdilhw",
        ".eEEEe.",
    ],
}

BROWS = {
    "calm": [".rrrr..", "r......"],
    "up": ["....rr.", ".rrr..r"],  # raised at the inner end: worry
    "down": ["r......", ".rrrrr."],  # lowered at the inner end: resolve, anger
    "high": ["..rrr..", ".r...r."],
    "flat": [".rrrrrr", "......."],
}

MOUTHS = {
    # name: (shut, open)
    "smile": (["m...m", ".mmm."], [".mmm.", "mgggm", ".mmm."]),
    "flat": (["mmmm"], [".mm.", "mggm", ".mm."]),
    "frown": ([".mmm.", "m...m"], [".mmm.", "mgggm", "m...m"]),
    "grin": (["mmmmmm", "mttttm", ".mmmm."], ["mmmmmm", "mttttm", "mggggm", ".mmmm."]),
    "o": ([".mm.", "m..m", ".mm."], [".mm.", "mggm", "mggm", ".mm."]),
    "small": (["mm"], ["mm", "mm"]),
    "wavy": (["m.m.m", ".m.m."], ["m.m.m", "mgggm", ".mmm."]),
    "teeth": (["mmmmm", "mtttm", "mmmmm"], ["mmmmm", "mtttm", "mgggm", "mmmmm"]),
    "smirk": (["....m", "mmmm."], ["...mm", "mmgm.", ".mm.."]),
}


class Expression:
    def __init__(self, eyes, brows, mouth, blush=False, sweat=False, tears=False, anger=False):
        self.eyes, self.brows, self.mouth = eyes, brows, mouth
        self.blush, self.sweat, self.tears, self.anger = blush, sweat, tears, anger


# Expressions 0 to 14, in the order the game's texts use them.
EXPRESSIONS = [
    Expression("open", "calm", "smile"),              # 0 at ease
    Expression("happy", "high", "smile"),              # 1 pleased
    Expression("narrow", "down", "flat"),              # 2 stern
    Expression("wide", "high", "o"),                   # 3 startled
    Expression("open", "up", "frown"),                 # 4 sad
    Expression("open", "up", "wavy", sweat=True),      # 5 flustered
    Expression("happy", "high", "grin"),               # 6 eager
    Expression("half", "flat", "flat"),                # 7 unimpressed
    Expression("open", "high", "grin"),                # 8 cheering
    Expression("side", "up", "small", blush=True),     # 9 bashful
    Expression("narrow", "down", "teeth", anger=True),  # 10 angry
    Expression("tearful", "up", "frown", tears=True),  # 11 crying
    Expression("half", "calm", "smirk"),               # 12 smug
    Expression("up", "high", "small"),                 # 13 pondering
    Expression("closed", "calm", "flat"),              # 14 eyes shut
]


def features(pic, colours, ex, mouth_open, eye_l, eye_r, brow_y, mouth_c):
    """Stamps expression `ex`: eyes with their top-left corners at eye_l and eye_r (the right one
    mirrored), brows at brow_y, the mouth centred on mouth_c."""
    eyes = EYES[ex.eyes]
    pic.stamp(eye_l[0], eye_l[1], eyes, colours)
    pic.stamp(eye_r[0], eye_r[1], eyes, colours, mirror=True)
    brow = BROWS[ex.brows]
    pic.stamp(eye_l[0], brow_y, brow, colours)
    pic.stamp(eye_r[0], brow_y, brow, colours, mirror=True)
    rows = MOUTHS[ex.mouth][1 if mouth_open else 0]
    w = len(rows[0])
    pic.stamp(mouth_c[0] - w // 2, mouth_c[1], rows, colours)
    if ex.blush:
        for x0 in (eye_l[0], eye_r[0] + 1):
            for dx in range(1, 5):
                pic.dot(x0 + dx, eye_l[1] + 6, colours["b"])
            for dx in (2, 4):
                pic.dot(x0 + dx, eye_l[1] + 7, colours["b"])
    if ex.tears:
        for x0 in (eye_l[0] + 1, eye_r[0] + 4):
            for dy in range(5, 9):
                pic.dot(x0, eye_l[1] + dy, colours["e"])
            pic.dot(x0, eye_l[1] + 9, colours["E"])
    if ex.sweat:
        sx, sy = eye_r[0] + 7, eye_r[1] - 4
        pic.stamp(sx, sy, ["..e.", ".eE.", "eEEe", "eEEe", ".ee."], colours)
    if ex.anger:
        ax, ay = eye_r[0] + 6, brow_y - 6
        pic.stamp(ax, ay, [".a.a.", "aa.aa", ".....", "aa.aa", ".a.a."], colours)


# ----------------------------------------------------------------- Wenda
def line_dots(pic, pts, colour):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        n = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
        for i in range(n + 1):
            t = i / n
            pic.dot(int(round(x0 + (x1 - x0) * t)), int(round(y0 + (y1 - y0) * t)), colour)


def mirror_pts(pts, w):
    return [(w - x, y) for x, y in pts]


def wenda_base():
    """Wenda, 52x54: long crimson hair framing the face, a green coat with a gold-trimmed
    high collar over a white shirt."""
    w = 52
    pic = Picture(w, 54, WENDA, "1a0810")
    pic.poly([(11, 12), (41, 12), (45, 22), (46, 34), (47, 45), (50.5, 54), (44, 51.5), (40, 54), (12, 54),
              (8, 51.5), (1.5, 54), (5, 45), (6, 34), (7, 22)], "hair")
    neck = pic.rect(22, 35, 30, 45, "skin", band=1)
    pic.poly([(1, 54), (4, 47), (12, 43), (21, 41), (31, 41), (40, 43), (48, 47), (51, 54)], "coat")
    shirt = pic.poly([(21, 41), (31, 41), (26, 51)], "shirt")
    lapel = [(14, 43), (20, 37.5), (23, 41), (26, 51), (19, 48)]
    lapel_l = pic.poly(lapel, "coat")
    lapel_r = pic.poly(mirror_pts(lapel, w), "coat")
    face = pic.poly([(15, 13), (37, 13), (38, 22), (37.5, 28), (35, 33), (31, 37), (26, 39), (21, 37),
                     (17, 33), (14.5, 28), (14, 22)], "skin")
    crown = pic.new_part("hair")
    pic.fill_ellipse(26, 13.5, 15, 10.5, crown, clip=lambda x, y: y < 15)
    pic.fill_poly([(24.5, 4.5), (26, 1), (30.5, 0), (28, 2), (27.5, 4.5)], crown)
    # the fringe: strands of different lengths over the forehead
    pic.fill_poly([(12, 10), (40, 10), (39.5, 19), (38, 23), (36.5, 16.5), (34, 21), (32, 15), (29.5, 20),
                   (27.5, 14.5), (25, 20), (22.5, 15), (20, 21.5), (17.5, 16), (15.5, 22.5), (13, 19)], crown)
    lock = [(11, 13), (16.5, 15), (17.5, 21), (16.5, 28), (15, 36), (14, 44), (12, 51.5), (10, 47), (9.5, 38),
            (10.5, 26)]
    lock_l = pic.poly(lock, "hair")
    lock_r = pic.poly(mirror_pts(lock, w), "hair")
    # strands on the crown and the locks
    deep = WENDA["hair"][1]
    for x0, y0, x1, y1 in ((20, 6, 18.5, 15), (26, 5, 25.5, 13), (32, 6, 33.5, 14), (13, 20, 12, 40),
                           (39, 20, 40, 40), (22.5, 9, 22, 15), (29.5, 8, 30, 14)):
        line_dots(pic, [(x0, y0), (x1, y1)], deep)
    for x, y in ((17, 6), (18, 5), (19, 5), (20, 4)):
        pic.dot(x, y, WENDA["hair"][4])
    # gold trim along the lapels' inner edges and down the front
    for y in range(41, 52):
        t = (y - 41) / 10.0
        xl = int(round(23 + 3 * t))
        pic.dot(xl - 1, y, WENDA["trim"][3])
        pic.dot(w - xl, y, WENDA["trim"][2])
    pic.cast([crown], face, dy=1, depth=2)
    pic.cast([lock_l], face, dx=1, dy=0, depth=1)
    pic.cast([face], neck, dy=1, depth=3)
    pic.cast([lapel_l, lapel_r], shirt, dy=1, depth=1)
    pic.shadow_region(neck, lambda x, y: x >= 28, SHADOW)
    return pic


def wenda_picture(e, mouth_open, variant=False):
    pic = wenda_base()
    ex = EXPRESSIONS[e]
    colours = dict(WENDA_FEATURES)
    features(pic, colours, ex, mouth_open, (17, 23), (28, 23), 21, (26, 33))
    pic.dot(26, 30, WENDA["skin"][2])  # the nose
    if variant:
        # the sheet variant wears a gold hair clip
        pic.stamp(35, 10, [".tt", "ttt", "tt."], {"t": WENDA["trim"][3]})
    return pic.render()


# ----------------------------------------------------------------- Oberin
OBERIN = {
    "skin": ["5a3a30", "9a6a54", "c8967a", "ecc2a0", "ffe4cc"],
    "hat": ["0a0f2a", "16204a", "223274", "2f4aa2", "5272cc"],
    "robe": ["0c1230", "1a2656", "27387e", "3550a6", "5a76cc"],
    "band": ["5a5040", "968a6c", "c8b88e", "e8dab4", "fff6dc"],
    "scarf": ["4a2e08", "8a5c12", "c28a20", "eab848", "fde08a"],
    "hair": ["4a3c26", "8a7450", "bca47a", "e2d2a4", "fbf2d0"],
}
OBERIN_FEATURES = dict(WENDA_FEATURES)
OBERIN_FEATURES.update({
    "k": "1c1a30", "d": "2c5a3a", "i": "4a8a5a", "l": "8cc48a", "L": "d8f4c8",
    "s": "c8967a", "r": "a08a60", "m": "6a3430", "b": "f0a090",
})
RIM = "2a2a40"
GLARE = "ffffff"
LENS = "dff2ff"
STAR = [
    "..y..",
    ".yyy.",
    "yyYyy",
    ".y.y.",
]


def oberin_base(hat=True):
    """Oberin, 66x66: a tall blue pointed hat with a cream band and a gold star, soft cream
    hair, round glasses, a gold scarf over a blue robe."""
    pic = Picture(64, 66, OBERIN, "0c0c1c")
    pic.poly([(0, 66), (3, 60), (12, 54.5), (26, 51.5), (46, 51.5), (58, 54.5), (62, 60), (63, 66)], "robe")
    neck = pic.rect(31, 44, 41, 52, "skin", band=1)
    scarf = pic.poly([(24, 48.5), (48, 48.5), (51, 53), (45, 56.5), (27, 56.5), (21, 53)], "scarf")
    tail = pic.poly([(40, 53), (47, 53), (49, 66), (41, 66)], "scarf")
    for y in range(57, 66, 3):
        for x in range(41, 49):
            pic.dot(x, y, OBERIN["scarf"][2]) if pic.at(x, y) == tail else None
    # fluffy hair behind the ears and below the brim
    side_l = pic.ellipse(24.5, 32, 5, 9, "hair")
    side_r = pic.ellipse(47.5, 32, 5, 9, "hair")
    face = pic.poly([(25, 23), (47, 23), (48, 31), (47.5, 37), (45, 42), (41, 46), (36, 48), (31, 46), (27, 42),
                     (24.5, 37), (24, 31)], "skin")
    fringe = pic.poly([(23.5, 20), (48.5, 20), (48, 28), (45.5, 26), (43, 29.5), (40.5, 26.5), (38, 29),
                       (35.5, 26), (33, 29), (30.5, 26.5), (28, 29.5), (26, 27), (24, 29)], "hair")
    if hat:
        cone = pic.poly([(23, 20), (29, 11), (35, 5), (42, 1.5), (50, 0.5), (57, 3), (61, 8.5), (57, 6.5),
                         (51, 5), (47, 8), (45.5, 13), (49, 20)], "hat")
        band = pic.poly([(25.5, 14.5), (46.5, 14.5), (48, 19.5), (24, 19.5)], "band")
        brim = pic.ellipse(36, 21.5, 21.5, 4, "hat")
        pic.stamp(33, 6, STAR, {"y": OBERIN["scarf"][3], "Y": "fff6c0"})
        for x, y in ((31, 10), (37, 4), (43, 2)):
            pic.dot(x, y, OBERIN["hat"][4])
        pic.cast([brim], face, dy=1, depth=2)
        pic.cast([brim], fringe, dy=1, depth=1)
        pic.cast([band], cone, dy=-1, depth=0)
    else:
        # the hair's own crown where the hat would sit
        crown = pic.ellipse(36, 20.5, 14, 8, "hair")
        pic.fill_poly([(35, 14), (38, 8.5), (40.5, 7.5), (40, 10), (42, 13)], crown)
        pic.fill_poly([(22.5, 19), (49.5, 19), (48.5, 27), (45.5, 25), (43, 28.5), (40.5, 25.5), (38, 28.5),
                       (35.5, 25.5), (33, 28.5), (30.5, 25.5), (28, 28.5), (25.5, 25.5), (23.5, 27.5)], crown)
        for x0, y0, x1, y1 in ((29, 15, 27.5, 21), (35, 14, 34.5, 20), (42, 14.5, 43.5, 21)):
            line_dots(pic, [(x0, y0), (x1, y1)], OBERIN["hair"][2])
        pic.cast([crown], face, dy=1, depth=2)
    pic.cast([fringe], face, dy=1, depth=1)
    pic.cast([face], neck, dy=1, depth=3)
    pic.cast([scarf], tail, dy=1, depth=0)
    del side_l, side_r
    return pic


def glasses(pic, eye_l, eye_r):
    """Round lenses around the eyes: a dark rim, a faint tint at the lower edge and a glare."""
    for ex, ey in (eye_l, eye_r):
        cx, cy = ex + 3.5, ey + 3
        for y in range(int(cy) - 6, int(cy) + 7):
            for x in range(int(cx) - 6, int(cx) + 7):
                d = ((x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2) ** 0.5
                if 4.6 <= d < 5.6:
                    pic.dot(x, y, RIM)
        for i in range(3):
            pic.dot(int(cx) + 1 + i, int(cy) - 3 + i, GLARE) if i == 0 else pic.dot(int(cx) + 2 + i - 1, int(cy) - 3 + i, LENS)
    # the bridge
    for x in range(eye_l[0] + 9, eye_r[0]):
        pic.dot(x, eye_l[1] + 2, RIM)


def oberin_picture(e, mouth_open, hat=True, specs=True):
    pic = oberin_base(hat)
    ex = EXPRESSIONS[e]
    eye_l, eye_r = (27, 32), (38, 32)
    features(pic, OBERIN_FEATURES, ex, mouth_open, eye_l, eye_r, 29, (36, 43))
    pic.dot(36, 39, OBERIN["skin"][2])
    if specs:
        glasses(pic, eye_l, eye_r)
    return pic.render()


# Expressions whose sheet frame shows the mouth open.
OPEN_IN_SHEET = {3, 6, 8, 10}


# ----------------------------------------------------------------- Tarn
TARN = {
    "skin": ["6a3428", "a8604a", "d8987a", "f2c4a0", "ffe2c6"],
    "hair": ["1e0e0a", "3e1e14", "6a3620", "93522e", "bc7a4a"],
    "tunic": ["0a2626", "16484a", "236c6a", "2f9088", "5cbcb0"],
    "scarf": ["3a0810", "741620", "a8242a", "d63c36", "f6705a"],
}
TARN_FEATURES = dict(WENDA_FEATURES)
TARN_FEATURES.update({
    "k": "1e0c0c", "d": "3a2014", "i": "6a4028", "l": "a87448", "L": "e0b888",
    "s": "d8987a", "r": "4a2418", "m": "6a2a24",
})


def tarn_base():
    """Tarn, 60x64: short messy chestnut hair, a red scarf wound high, a teal tunic."""
    pic = Picture(60, 64, TARN, "140a10")
    pic.poly([(0, 64), (3, 58), (12, 53.5), (24, 51.5), (42, 51.5), (54, 53.5), (57, 58), (60, 64)], "tunic")
    neck = pic.rect(28, 43, 38, 52, "skin", band=1)
    tail = pic.poly([(17, 51), (25, 53), (19, 60), (11, 64), (8, 64), (13, 57)], "scarf")
    scarf = pic.poly([(19, 46.5), (47, 46.5), (49.5, 52.5), (43, 56), (23, 56), (16.5, 52.5)], "scarf")
    pic.ellipse(21.5, 35, 2.5, 4, "skin", band=1)
    pic.ellipse(44.5, 35, 2.5, 4, "skin", band=1)
    face = pic.poly([(22, 22), (44, 22), (45, 30), (44.5, 36), (42, 41), (38, 45), (33, 47), (28, 45), (24, 41),
                     (21.5, 36), (21, 30)], "skin")
    crown = pic.ellipse(33, 19, 13.5, 8, "hair")
    pic.fill_poly([(19, 16), (47, 16), (46.5, 27), (44.5, 24), (43, 29), (40.5, 24.5), (38, 28), (35.5, 23.5),
                   (33.5, 28.5), (30.5, 23.5), (28.5, 27.5), (26, 24), (24, 29), (21.5, 25), (19.5, 28)], crown)
    for spike in ([(21, 16), (18.5, 9), (26, 12.5)], [(27, 13), (28.5, 5.5), (33, 11.5)],
                  [(33, 11.5), (38.5, 4), (39.5, 12.5)], [(40, 13), (47.5, 8.5), (45.5, 17)],
                  [(20, 21), (15, 18.5), (19.5, 26)], [(46, 21), (51, 17.5), (46.5, 26)]):
        pic.fill_poly(spike, crown)
    deep = TARN["hair"][1]
    for strand in ([(24, 14), (25, 19), (24, 23)], [(30, 11), (31, 17), (30, 22)], [(37, 10), (36.5, 16), (37, 22)],
                   [(42, 13), (42, 19), (41, 23)]):
        line_dots(pic, strand, deep)
    line_dots(pic, [(27, 8), (29, 7)], TARN["hair"][4])
    line_dots(pic, [(21, 12), (22, 11)], TARN["hair"][4])
    # the scarf's folds
    for x0 in (25, 33, 41):
        line_dots(pic, [(x0, 48), (x0 - 1, 54)], TARN["scarf"][2])
    pic.cast([crown], face, dy=1, depth=2)
    pic.cast([face], neck, dy=1, depth=3)
    pic.cast([scarf], tail, dx=-1, dy=1, depth=1)
    return pic


def tarn_picture(e, mouth_open):
    pic = tarn_base()
    features(pic, TARN_FEATURES, EXPRESSIONS[e], mouth_open, (24, 31), (35, 31), 29, (33, 42))
    pic.dot(33, 38, TARN["skin"][2])
    return pic.render()


# ----------------------------------------------------------------- Zorbo
ZORBO = {
    "paint": ["3a2a4a", "7a6a96", "b8aed0", "e8e4f2", "ffffff"],
    "left": ["1e0a30", "3c1660", "5c248c", "7e3ab8", "a866e0"],
    "right": ["06262a", "0c4a50", "147074", "1e9a98", "52cec4"],
    "band": ["140a1a", "2a1838", "40284e", "5a3a6a", "7e5a90"],
    "bell": ["4a300a", "8a6216", "c09230", "ecc456", "fff0a0"],
    "ruff": ["2e2440", "7a7090", "bab2cc", "e6e2f0", "ffffff"],
    "ruff2": ["1e0a30", "3c1660", "5c248c", "7e3ab8", "a866e0"],
}
ZORBO_FEATURES = dict(WENDA_FEATURES)
ZORBO_FEATURES.update({
    "k": "1a0a22", "d": "6a0a2a", "i": "c01a4a", "l": "f25a7a", "L": "ffc0d0",
    "s": "b8aed0", "r": "2a1838", "m": "3a0a1a", "g": "c83a5a", "b": "f08ab0",
})
# The jester grins through nearly everything.
ZORBO_MOUTH = {"smile": "grin", "flat": "smirk", "small": "smirk"}


def zorbo_picture(e):
    """Zorbo, 66x66: a two-horned hat, purple and teal, with gold bells; a white-painted face
    with diamonds under the eyes; a pointed ruff."""
    pic = Picture(64, 66, ZORBO, "0e0614")
    pic.poly([(2, 66), (7, 56), (20, 51), (52, 51), (59, 56), (63, 66)], "ruff2")
    neck = pic.rect(31, 45, 41, 52, "paint", band=1)
    ruff = []
    for i in range(8):
        x0 = 11 + i * 7
        ruff.append(pic.poly([(x0 - 5, 49.5), (x0 + 5, 49.5), (x0, 60 - abs(i - 3.5))],
                             "ruff" if i % 2 == 0 else "right"))
    face = pic.poly([(25, 26), (47, 26), (48, 34), (47, 40), (44, 45), (40, 48), (36, 49.5), (32, 48), (28, 45),
                     (25, 40), (24, 34)], "paint")
    horn_l = pic.poly([(24, 24), (31, 19), (26, 11), (16, 5), (5, 6), (2, 13), (8, 12), (15, 14)], "left")
    horn_r = pic.poly([(48, 24), (41, 19), (46, 11), (55, 5), (62, 7), (62.5, 13), (57.5, 11.5), (51, 14)], "right")
    band = pic.poly([(22.5, 27.5), (49.5, 27.5), (48.5, 20.5), (23.5, 20.5)], "band")
    for cx, cy in ((4, 15), (59.5, 15)):
        pic.ellipse(cx, cy, 3.2, 3.2, "bell", band=1)
    for x in range(24, 49, 4):
        pic.dot(x, 24, ZORBO["bell"][3])
    ex = EXPRESSIONS[e]
    mouth = ZORBO_MOUTH.get(ex.mouth, ex.mouth)
    ex = Expression(ex.eyes, ex.brows, mouth, ex.blush, ex.sweat, ex.tears, ex.anger)
    eye_l, eye_r = (27, 32), (38, 32)
    # painted diamonds under the eyes
    for cx in (eye_l[0] + 3, eye_r[0] + 3):
        pic.stamp(cx - 1, eye_l[1] + 6, [".p.", "ppp", ".p."], {"p": ZORBO["left"][2]})
    features(pic, ZORBO_FEATURES, ex, e in OPEN_IN_SHEET, eye_l, eye_r, 29, (36, 43))
    pic.stamp(35, 39, ["rr", "rr"], {"r": "d8283c"})  # the round red nose
    pic.cast([band], face, dy=1, depth=2)
    pic.cast([face], neck, dy=1, depth=3)
    del ruff, horn_l, horn_r
    return pic.render()


# ----------------------------------------------------------------- the lantern spirit
GHOST = {
    "body": ["3a4a6a", "6e86b0", "a8c0e4", "d4e4f8", "f6fbff"],
    "flame": ["7a2a08", "d2661a", "f08a2a", "f6b83a", "fff08a"],
    "wick": ["2a1a10", "503420", "7a5230", "a47a4c", "c89a6a"],
}
GHOST_EYES = {
    "open": [".kk.", "khkk", "kkkk", ".kk."],
    "happy": ["....", ".kk.", "k..k", "...."],
    "wide": [".kk.", "khhk", "kkkk", "kkkk", ".kk."],
    "down": ["....", "kkkk", "khkk", ".kk."],
    "closed": ["....", "....", "kkkk", "...."],
    "tear": [".kk.", "khkk", "kkkk", ".ee."],
}
# frame: (eyes, mouth rows, blush, tears, sweat)
GHOST_FRAMES = [
    ("open", [".kk."], True, False, False),           # 0 shy
    ("happy", ["k..k", ".kk."], True, False, False),  # 1 glad
    ("wide", [".kk.", "k..k", ".kk."], False, False, False),  # 2 startled
    ("down", ["....", ".kk.", "k..k"], False, True, False),   # 3 sad
    ("wide", ["k.k.k", ".k.k."], False, False, True),  # 4 frightened
    ("closed", [".kk."], True, False, False),         # 5 bashful
]


def ghost_picture(frame):
    """The lantern spirit, 56x54: a soft pale body with a small flame on its head."""
    eyes, mouth, blush, tears, sweat = GHOST_FRAMES[frame]
    pic = Picture(56, 54, GHOST, "0e0c16")
    body = pic.poly([(10, 32), (12, 22), (18, 15), (28, 12), (38, 15), (44, 22), (46, 32), (47, 44), (51, 54),
                     (5, 54), (9, 44)], "body")
    pic.rect(26, 8, 29, 12, "wick", band=1)
    flame = pic.poly([(27.5, 0), (31, 4), (32.5, 8), (30.5, 10.5), (24.5, 10.5), (22.5, 8), (24, 4)], "flame")
    pic.stamp(26, 5, [".y.", "yyy", "yYy"], {"y": GHOST["flame"][4], "Y": "ffffff"})
    colours = {"k": "1a1020", "h": "ffffff", "e": "8fd0ff", "b": "f4a0b4", "E": "d8f0ff"}
    for x0 in (17, 35):
        pic.stamp(x0, 28, GHOST_EYES[eyes], colours)
    w = len(mouth[0])
    pic.stamp(28 - w // 2, 36, mouth, colours)
    if blush:
        for x0 in (14, 37):
            pic.stamp(x0, 34, ["bbbb", ".bb."], colours)
    if tears:
        for x0 in (18, 36):
            pic.stamp(x0, 33, ["e", "e", "E"], colours)
    if sweat:
        pic.stamp(42, 20, ["..e.", ".eE.", "eEEe", ".ee."], colours)
    pic.cast([flame], body, dy=1, depth=0)
    return pic.render()


# ----------------------------------------------------------------- the dog
DOG = {
    "fur": ["4a3e3a", "9a8e86", "cfc6bc", "f2ece4", "ffffff"],
    "ear": ["2a1608", "5a3416", "845024", "a86c36", "c89050"],
    "collar": ["3a0810", "741620", "a8242a", "d63c36", "f6705a"],
    "tag": ["4a300a", "8a6216", "c09230", "ecc456", "fff0a0"],
}
DOG_FRAMES = [
    # eyes, mouth, tongue
    ("open", "pant"),   # 0 happy, panting
    ("open", "bark"),   # 1 barking
    ("wide", "shut"),   # 2 curious
    ("down", "shut"),   # 3 sad
    ("closed", "shut"),  # 4 sleepy
    ("happy", "bark"),  # 5 overjoyed
]
DOG_MOUTHS = {
    "shut": ["k..k", ".kk."],
    "pant": ["k....k", ".kkkk.", ".kggk.", "..gg.."],
    "bark": [".kkkk.", "kggggk", "kggggk", ".kkkk."],
}


def dog_picture(frame):
    """The dog, 52x58: a white puppy with one brown ear, a red collar and a gold tag."""
    eyes, mouth = DOG_FRAMES[frame]
    pic = Picture(52, 58, DOG, "140c0a")
    pic.poly([(6, 58), (10, 48), (18, 44), (34, 44), (42, 48), (46, 58)], "fur")
    collar = pic.poly([(14, 44), (38, 44), (39, 49), (13, 49)], "collar")
    pic.ellipse(26, 51.5, 3, 3, "tag", band=1)
    head = pic.ellipse(26, 29, 15.5, 14, "fur")
    ear_l = pic.poly([(13, 17), (6, 20), (4, 32), (8, 36), (12, 28)], "ear")
    ear_r = pic.poly([(39, 17), (46, 20), (48, 32), (44, 36), (40, 28)], "fur")
    snout = pic.ellipse(26, 37, 8, 5.5, "fur")
    # the brown patch round one eye
    pic.shadow_region(head, lambda x, y: (x - 19) ** 2 + (y - 27) ** 2 < 22, 2)
    colours = {"k": "1a1010", "h": "ffffff", "g": "e0607a", "n": "241818"}
    eye_rows = {
        "open": [".kk.", "khkk", "kkkk", ".kk."],
        "wide": [".kk.", "khhk", "kkkk", "kkkk", ".kk."],
        "down": ["....", "kkkk", "khkk", ".kk."],
        "closed": ["....", "....", "kkkk", "...."],
        "happy": ["....", ".kk.", "k..k", "...."],
    }[eyes]
    for x0 in (17, 31):
        pic.stamp(x0, 25, eye_rows, colours)
    pic.stamp(23, 33, [".nnnnn.", "nnhnnnn", ".nnnnn.", "...n..."], colours)
    rows = DOG_MOUTHS[mouth]
    pic.stamp(26 - len(rows[0]) // 2, 37, rows, colours)
    pic.cast([collar], head, dy=-1, depth=0)
    del ear_l, ear_r, snout
    return pic.render()


# ----------------------------------------------------------------- list
def all_portraits():
    out = []
    for e in range(14):
        out.append(("spr_face_wenda_%d" % e, [wenda_picture(e, False), wenda_picture(e, True)],
                    "Wenda's portrait, expression %d: mouth shut, open" % e))
    out.append(("spr_face_wenda_sheet", [wenda_picture(e, False, True) for e in range(15)],
                "Wenda's portrait variant, one frame per expression"))
    for e in range(10):
        out.append(("spr_face_tarn_%d" % e, [tarn_picture(e, False), tarn_picture(e, True)],
                    "Tarn's portrait, expression %d: mouth shut, open" % e))
    for name, kw, what in (("spr_face_oberin", {}, "Oberin's portrait"),
                           ("spr_face_oberin_b", {"hat": False}, "Oberin's portrait without his hat"),
                           ("spr_face_oberin_c", {"hat": False, "specs": False},
                            "Oberin's portrait without hat or glasses")):
        out.append((name, [oberin_picture(e, e in OPEN_IN_SHEET, **kw) for e in range(15)],
                    what + ", one frame per expression"))
    out.append(("spr_face_zorbo", [zorbo_picture(e) for e in range(15)],
                "Zorbo's portrait, one frame per expression"))
    out.append(("spr_face_ghost", [ghost_picture(f) for f in range(len(GHOST_FRAMES))],
                "the lantern spirit's portrait, one frame per expression"))
    out.append(("spr_face_dog", [dog_picture(f) for f in range(len(DOG_FRAMES))],
                "the dog's portrait, one frame per expression"))
    return out
