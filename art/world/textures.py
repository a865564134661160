"""Pictures of the world: the daily word's letters and the particles' soft shapes."""

import math
import os
import subprocess
import tempfile

from kit import png

LETTER_SIZE = 128
# Every letter a word of the day can hold, in both cases: the game asks for the letter exactly
# as the word writes it.
LETTERS = [chr(c) for c in range(ord("A"), ord("Z") + 1)] + \
          [chr(c) for c in range(ord("a"), ord("z") + 1)]

LETTER_SVG = """<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 128 128">
  <circle cx="64" cy="64" r="62" fill="#ffd45e"/>
  <circle cx="64" cy="64" r="54" fill="#fff8e6"/>
  <circle cx="64" cy="64" r="54" fill="none" stroke="#ffb3d1" stroke-width="4"/>
  <text x="64" y="{baseline}" text-anchor="middle" font-family="Dosis" font-weight="800"
        font-size="{size}" fill="#8a4fe0" stroke="#ffffff" stroke-width="6"
        paint-order="stroke" stroke-linejoin="round">{letter}</text>
</svg>
"""


def letter_png(letter):
    lower = letter.islower()
    svg = LETTER_SVG.format(s=LETTER_SIZE, letter=letter, size=96 if lower else 88,
                            baseline=88 if lower else 95)
    with tempfile.TemporaryDirectory() as folder:
        source = os.path.join(folder, "letter.svg")
        target = os.path.join(folder, "letter.png")
        with open(source, "w") as f:
            f.write(svg)
        subprocess.run(["rsvg-convert", "--format", "png", "--output", target, source],
                       check=True)
        with open(target, "rb") as f:
            return f.read()


def grey_alpha(size, shape):
    px = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            a = max(0.0, min(1.0, shape(u, v)))
            i = (y * size + x) * 4
            px[i:i + 4] = bytes((255, 255, 255, int(a * 255 + 0.5)))
    return png(size, size, px)


def sparkle(u, v):
    """A four-pointed star with a soft glow."""
    d = math.hypot(u, v)
    rays = max(0.0, 1 - abs(u) * 9) * max(0.0, 1 - abs(v)) + \
        max(0.0, 1 - abs(v) * 9) * max(0.0, 1 - abs(u))
    glow = max(0.0, 1 - d * 1.6) ** 2
    return rays * 0.9 + glow


def smoke(u, v):
    """A soft puff, lumpy at its edge."""
    a = math.atan2(v, u)
    d = math.hypot(u, v) / (0.82 + 0.08 * math.sin(a * 5) + 0.05 * math.cos(a * 3))
    return (1 - d) ** 1.2 if d < 1 else 0.0


def drop(u, v):
    d = math.hypot(u, v * 0.9)
    return (1 - d ** 4) if d < 1 else 0.0


EFFECTS = [("Effects/Sparkle", sparkle), ("Effects/Smoke", smoke), ("Effects/Drop", drop)]


# ---- road surfaces: tileable pictures near white, multiplied by the road's own colours, so half
# the screen has grain without costing triangles


def _value_noise(size, cells, seed):
    """Smooth noise in 0..1 that wraps at the picture's edges."""
    import random
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(x, y):
        fx, fy = x / size * cells, y / size * cells
        x0, y0 = int(fx) % cells, int(fy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = fx - int(fx), fy - int(fy)
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = grid[y0][x0] + (grid[y0][x1] - grid[y0][x0]) * tx
        b = grid[y1][x0] + (grid[y1][x1] - grid[y1][x0]) * tx
        return a + (b - a) * ty
    return at


def _picture(size, shade_at):
    px = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            r, g, b = shade_at(x, y)
            i = (y * size + x) * 4
            px[i:i + 4] = bytes((max(0, min(255, int(r))), max(0, min(255, int(g))),
                                 max(0, min(255, int(b))), 255))
    return png(size, size, px)


def asphalt(size=128):
    import random
    coarse, fine = _value_noise(size, 8, 1), _value_noise(size, 32, 2)
    rng = random.Random(3)
    specks = {(rng.randrange(size), rng.randrange(size)): rng.choice((-34, 26))
              for _ in range(260)}

    def at(x, y):
        v = 228 + (coarse(x, y) - 0.5) * 26 + (fine(x, y) - 0.5) * 22 + specks.get((x, y), 0)
        return v, v, v + 4
    return _picture(size, at)


def cobbles(size=128, rows=8):
    """Rounded setts in courses, every other course shifted half a stone."""
    fine = _value_noise(size, 32, 5)
    h = size / rows
    w = size / 5

    def at(x, y):
        row = int(y / h)
        shift = (w / 2) if row % 2 else 0
        cx = ((x + shift) % w) / w - 0.5
        cy = (y % h) / h - 0.5
        edge = max(abs(cx) * 2, abs(cy) * 2)
        stone = (edge < 0.84)
        tone = (hash((row, int((x + shift) // w) % 5)) % 7) * 4
        if not stone:
            return 188, 188, 194
        lit = 224 + tone - 14 * cy - 8 * cx + (fine(x, y) - 0.5) * 16
        if edge > 0.7:
            lit -= (edge - 0.7) * 90
        return lit, lit, lit + 3
    return _picture(size, at)


def dirt(size=128):
    import random
    coarse, fine = _value_noise(size, 6, 7), _value_noise(size, 24, 8)
    rng = random.Random(9)
    pebbles = []
    for _ in range(40):
        pebbles.append((rng.randrange(size), rng.randrange(size), rng.uniform(1.2, 2.6),
                        rng.choice((-40, 22))))

    def at(x, y):
        v = 230 + (coarse(x, y) - 0.5) * 30 + (fine(x, y) - 0.5) * 20
        for px, py, r, d in pebbles:
            dx = min(abs(x - px), size - abs(x - px))
            dy = min(abs(y - py), size - abs(y - py))
            if dx * dx + dy * dy < r * r:
                v += d
                break
        return v, v * 0.98, v * 0.95
    return _picture(size, at)


def grass(size=128):
    import random
    coarse = _value_noise(size, 8, 11)
    rng = random.Random(12)
    blades = {}
    for _ in range(700):
        x, y = rng.randrange(size), rng.randrange(size)
        d = rng.choice((-40, -24, 24, 36))
        for k in range(rng.randint(2, 4)):
            blades[(x, (y - k) % size)] = d
    def at(x, y):
        v = 226 + (coarse(x, y) - 0.5) * 24 + blades.get((x, y), 0)
        return v * 0.97, v, v * 0.95
    return _picture(size, at)


ROADS = {"City1": asphalt, "City2": cobbles, "Park1": dirt, "Park2": grass}
ROAD_TILE = 39.99 / 20  # a picture's width in units: a whole number of them fill a cell
# Cobbles repeat twice as often: setts are small stones.
ROAD_TILES = {"City1": ROAD_TILE, "City2": ROAD_TILE / 2, "Park1": ROAD_TILE, "Park2": ROAD_TILE}
