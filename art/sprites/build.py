#!/usr/bin/python3
"""Draws every interface sprite with rsvg-convert and packs them into one atlas, the resource
"UI/Interface" (assets/UI/Interface.atlas over assets/UI/InterfaceSheet.png), so a whole screen
draws from one texture. The big one-off pictures (the logo, the prize wheel, the notification
icons) become pictures of their own, assets/UI/<name>.png.

Usage: build.py ASSETS_UI_FOLDER
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy
from PIL import Image

from families import family_sprites
from icons import GLYPHS, OBJECTS, S
from pictures import STANDALONE, picture_sprites

SHEET_WIDTH = 2048
GUTTER = 6  # transparent pixels between sprites, so filtering and mipmaps never mix neighbours
BLEED_STEPS = 8  # how far colours spread into the gutters, for the same reason

# Names the game asks for that are the same picture as another sprite.
ALIASES = {
    "pet_coin": "coin",
    "pet_gem": "gem",
    "prize_coins": "reward_coins2",
    "prize_shield": "shield",
    "prize_superBoost": "store_boosterArrow",
}


def all_sprites():
    sprites = family_sprites()
    for name, text in {**GLYPHS, **OBJECTS}.items():
        sprites[name] = (S, S, text, None)
    sprites.update(picture_sprites())
    return sprites


def render(svg_text, folder, name):
    source = folder / f"{name}.svg"
    target = folder / f"{name}.png"
    source.write_text(svg_text)
    subprocess.run(["rsvg-convert", "--format", "png", "--output", str(target), str(source)], check=True)
    return Image.open(target).convert("RGBA")


def pack(sizes):
    """The shortest of a few skyline packings, each placing the sprites in another order."""
    orders = [
        lambda n: (-sizes[n][1], -sizes[n][0], n),
        lambda n: (-sizes[n][0] * sizes[n][1], n),
        lambda n: (-max(sizes[n]), n),
    ]
    return min((pack_in(sorted(sizes, key=order), sizes) for order in orders), key=lambda p: p[1])


def pack_in(order, sizes):
    """Skyline packing: each sprite goes where its bottom edge ends highest, leftmost on a tie,
    so sprites of very different heights share rows without much waste."""
    skyline = numpy.full(SHEET_WIDTH, GUTTER, dtype=numpy.int64)
    places = {}
    for name in order:
        w, h = sizes[name]
        span = w + GUTTER
        tops = numpy.lib.stride_tricks.sliding_window_view(skyline[GUTTER:], span).max(axis=1)
        x = int(numpy.argmin(tops)) + GUTTER
        y = int(tops[x - GUTTER])
        places[name] = (x, y)
        skyline[x : x + span] = y + h + GUTTER
    height = int(skyline.max())
    return places, (height + 3) // 4 * 4


def bleed(sheet):
    """Spreads the colour of each sprite's edge into the clear pixels around it. The pixels stay
    clear, but a filtered sample at an edge no longer pulls in black."""
    pixels = numpy.asarray(sheet, dtype=numpy.float32)
    rgb, alpha = pixels[..., :3], pixels[..., 3]
    known = alpha > 0
    colour = rgb * known[..., None]
    weight = known.astype(numpy.float32)
    for _ in range(BLEED_STEPS):
        total = numpy.zeros_like(colour)
        count = numpy.zeros_like(weight)
        for dy, dx in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            total += numpy.roll(colour, (dy, dx), axis=(0, 1))
            count += numpy.roll(weight, (dy, dx), axis=(0, 1))
        fresh = (~known) & (count > 0)
        colour[fresh] = total[fresh] / count[fresh][:, None]
        weight[fresh] = 1
        known = known | fresh
    out = numpy.dstack([numpy.where(alpha[..., None] > 0, rgb, colour), alpha])
    return Image.fromarray(out.round().clip(0, 255).astype(numpy.uint8), "RGBA")


def build(out):
    out.mkdir(parents=True, exist_ok=True)
    sprites = all_sprites()
    missing = [a for a, target in ALIASES.items() if target not in sprites]
    if missing:
        sys.exit(f"build.py: aliases of nothing: {missing}")
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch)
        pictures = {name: render(text, folder, name) for name, (_, _, text, _) in sprites.items()}
        for name, make in STANDALONE.items():
            render(make(), folder, name).save(out / f"{name}.png", optimize=True)

    sizes = {name: picture.size for name, picture in pictures.items()}
    places, height = pack(sizes)
    sheet = Image.new("RGBA", (SHEET_WIDTH, height), (0, 0, 0, 0))
    for name, picture in pictures.items():
        sheet.paste(picture, places[name])
    bleed(sheet).save(out / "InterfaceSheet.png", optimize=True)

    frames = {}
    for name in sorted(list(sprites) + list(ALIASES)):
        source = ALIASES.get(name, name)
        (x, y), (w, h) = places[source], sizes[source]
        frame = {"rect": [x, y, w, h]}
        if sprites[source][3]:
            frame["border"] = [round(b) for b in sprites[source][3]]
        frames[name] = frame
    atlas = {"picture": "UI/InterfaceSheet", "sprites": frames}
    (out / "Interface.atlas").write_text(json.dumps(atlas, indent=1, sort_keys=True) + "\n")
    print(f"build.py: {len(frames)} sprites on a {SHEET_WIDTH} x {height} sheet")


if __name__ == "__main__":
    build(Path(sys.argv[1]))
