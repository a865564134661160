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
