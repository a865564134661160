# The cosmetic catalogue: every tail, saddle and mane the shop sells, with its name, its words,
# its price and the little texture that colours the slot it is shown on. Writes
# assets/Characters/Catalogue.json and assets/Characters/Attachments/Textures/*.png.
# Usage: python3 catalogue.py ASSETS_DIR
import json
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 16, 32
TEXTURES = "Characters/Attachments/Textures"


def rgb(hexcode):
    hexcode = hexcode.lstrip("#")
    return tuple(int(hexcode[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def write_png(path, pixels):
    """Rows of (r, g, b) or (r, g, b, a) texels; a texel without alpha is opaque."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for texel in row:
            raw.extend(texel if len(texel) == 4 else (*texel, 255))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---- how a texture's texels map to the model (see the attachment layouts)
# Column x covers u in [x/16, (x+1)/16); row y covers v from the top of the picture, where the
# root of a lock (v = 0 on the model) lands at the bottom row.


def along(y):
    """0 at a lock's root, 1 at its tip."""
    return 1.0 - (y + 0.5) / HEIGHT


def hair_slot(x):
    return min(max(((x + 0.5) / WIDTH / 0.75 - 0.02) / 0.96, 0.0), 1.0)


def sheen(color, t):
    # A soft band of light a third of the way down every lock.
    k = math.exp(-((t - 0.3) / 0.09) ** 2) * 0.28
    return mix(color, (255, 255, 255), k)


def hair_texture(recipe):
    style = recipe["style"]
    colors = [rgb(c) for c in recipe["colors"]]
    accent = rgb(recipe.get("accent", recipe["colors"][-1]))
    pixels = []
    for y in range(HEIGHT):
        t = along(y)
        row = []
        for x in range(WIDTH):
            if x >= 12:
                row.append(mix(accent, (255, 255, 255), 0.25 * (1 - t)))
                continue
            s = hair_slot(x)
            if style == "ombre":
                c = mix(colors[0], colors[1], t ** 0.9)
            elif style == "alternate":
                c = colors[int(s * 5.999) % len(colors)]
                c = mix(c, mix(c, (255, 255, 255), 0.35), t * 0.5)
            elif style == "rainbow":
                k = s * (len(colors) - 1)
                i = min(int(k), len(colors) - 2)
                c = mix(colors[i], colors[i + 1], k - i)
            elif style == "tips":
                c = mix(colors[0], colors[1], min(max((t - 0.55) / 0.3, 0.0), 1.0))
            elif style == "streaks":
                c = colors[1] if int(s * 5.999) in (1, 4) else colors[0]
                c = mix(c, colors[-1], max(0.0, t - 0.7) * 1.5) if len(colors) > 2 else c
            elif style == "stripes":
                c = colors[int(t * 4.999) % len(colors)]
            else:
                raise ValueError(style)
            row.append(sheen(c, t))
        pixels.append(row)
    return pixels


# ---- mane shapes
# Every pet carries one mane mesh, locks of it at known columns of the texture: the crown's curls
# (or a donkey's first tufts) in columns 0 to 4, the locks down the neck in 5 to 11. A mane's
# texture cuts its shape out of that mesh: each column keeps its locks from the root up to a
# length (0 hides them, 1 keeps them whole), and the game draws the rest as a hole.
CROWN = range(0, 5)
NECK = range(5, 12)
NECK_ODD = (5, 8, 11)  # every other lock down the neck, the ones that fall furthest out


def shape_length(shape, x):
    crown = x in CROWN
    if shape == "full":
        return 1.0
    if shape == "bob":  # everything trimmed to a rounded bob
        return 0.7 if crown else 0.5
    if shape == "forelock":  # one curl over the brow, the neck locks long and sleek
        return (1.0 if x == 3 else 0.0) if crown else 1.0
    if shape == "quiff":  # a big quiff on top, the neck cropped short
        return 1.0 if crown else 0.38
    if shape == "layered":  # long and short locks in turn down the neck
        return 1.0 if crown or x in NECK_ODD else 0.5
    if shape == "spikes":  # short upright spikes all along the crest
        return 0.5 if crown else 0.3
    if shape == "swoop":  # no forelock; long at the front of the neck, short at the withers
        return 0.0 if crown else (1.0 if x < 9 else 0.42)
    if shape == "wild":  # a full crown, and the neck locks long and short the other way round
        return 1.0 if crown else (0.6 if x in NECK_ODD else 1.0)
    raise ValueError(shape)


def cut_out(pixels, shape):
    """The texels of a hair texture beyond each column's length made transparent."""
    out = []
    for y, row in enumerate(pixels):
        t = along(y)
        out.append([(*c, 255) if x >= 12 or t <= shape_length(shape, x) else (*c, 0)
                    for x, c in enumerate(row)])
    return out


def saddle_texture(recipe):
    cloth = recipe["cloth"]
    base = [rgb(c) for c in cloth["colors"]]
    trim = rgb(recipe["trim"])
    accent = [rgb(c) for c in recipe["accent"]]
    metal = rgb(recipe.get("metal", "#e8c45a"))
    pixels = []
    for y in range(HEIGHT):
        v = along(y)
        row = []
        for x in range(WIDTH):
            if x < 8:
                a = x / 7.0
                style = cloth["style"]
                if style == "solid":
                    c = base[0]
                elif style == "stripes":
                    c = base[int(v * 5.999) % len(base)]
                elif style == "bands":  # across the back
                    c = base[int(a * 3.999) % len(base)]
                elif style == "plaid":
                    c = mix(base[0], base[1], 0.5 * ((int(v * 6) % 2) + (int(a * 4) % 2)))
                elif style == "rainbow":
                    k = v * (len(base) - 1)
                    i = min(int(k), len(base) - 2)
                    c = mix(base[i], base[i + 1], k - i)
                elif style == "stars":
                    c = base[0]
                    if (int(v * 8) + int(a * 4)) % 3 == 0 and (int(v * 16) % 2 == 0):
                        c = base[1]
                else:
                    raise ValueError(style)
                row.append(c)
            elif x < 12:
                row.append(trim)
            elif x < 15:
                row.append(mix(accent[0], accent[-1], v))
            else:
                row.append(metal)
        pixels.append(row)
    return pixels


# ---- the catalogue

TAILS = [
    ("Candy Floss", "Soft as a cloud and twice as sweet.", 0, "Tail1",
     {"style": "ombre", "colors": ["#ff4f9a", "#ffa8d8"]}),
    ("Sunny Swish", "A swish of sunshine behind you.", 250, "Tail1",
     {"style": "ombre", "colors": ["#ffd23f", "#ff8a3d"]}),
    ("Bubblegum Curls", "Bouncy curls that boing with every stride.", 400, "Tail2",
     {"style": "ombre", "colors": ["#ff7ab8", "#ffc4e1"]}),
    ("Primrose Plait", "A neat plait with a buttercup bow.", 600, "Tail3",
     {"style": "ombre", "colors": ["#fff1c9", "#ffe08a"], "accent": "#ffc21f"}),
    ("Ocean Wave", "Ripples from aqua down to the deep.", 800, "Tail1",
     {"style": "ombre", "colors": ["#2e7fe0", "#5ee6e6"]}),
    ("Lavender Loops", "Loops of lavender that smell of summer.", 1000, "Tail2",
     {"style": "ombre", "colors": ["#9a6ee8", "#d9c2ff"]}),
    ("Cocoa Plait", "Chocolate braid, strawberry bow.", 1200, "Tail3",
     {"style": "ombre", "colors": ["#7a4a2e", "#b07a50"], "accent": "#ff7eb6"}),
    ("Rainbow Ribbons", "Every colour at once. Why choose?", 2500, "Tail1",
     {"style": "rainbow", "colors": ["#ff5a5a", "#ffb13d", "#ffe34d", "#5fd46a", "#4fa8ff",
                                     "#a070ff"]}),
    ("Mint Twist", "Cool, fresh and twisty.", 1500, "Tail2",
     {"style": "ombre", "colors": ["#3fcf9f", "#bff5df"]}),
    ("Starlight Braid", "Midnight blue with tips of gold.", 3000, "Tail3",
     {"style": "tips", "colors": ["#2b3a8f", "#ffd75e"], "accent": "#ffd75e"}),
    ("Flame Flicker", "Red at the root, fire at the tips.", 2000, "Tail1",
     {"style": "tips", "colors": ["#e8322e", "#ffd43d"]}),
    ("Snowdrift Curls", "Curls of fresh snow with a frosty glint.", 1800, "Tail2",
     {"style": "alternate", "colors": ["#ffffff", "#a9dcff"]}),
    ("Berry Bow", "Raspberry plait with a snow-white bow.", 2200, "Tail3",
     {"style": "ombre", "colors": ["#d6286e", "#ff6fa2"], "accent": "#ffffff"}),
    ("Midnight Mist", "Indigo fading into violet dusk.", 2600, "Tail1",
     {"style": "ombre", "colors": ["#2f2a7a", "#a45cff"]}),
    ("Lemon Drop Curls", "Zesty curls of lemon and lime.", 1600, "Tail2",
     {"style": "alternate", "colors": ["#ffe94d", "#a9e34b"]}),
    ("Royal Plait", "Purple plait, golden bow. Very grand.", 4000, "Tail3",
     {"style": "ombre", "colors": ["#6a2fb0", "#a866e8"], "accent": "#ffc93d"}),
    ("Peachy Keen", "Peach and coral, soft as a summer evening.", 1400, "Tail1",
     {"style": "ombre", "colors": ["#ff8a70", "#ffd0a8"]}),
    ("Sea Foam Curls", "Teal and white, like waves on the sand.", 2400, "Tail2",
     {"style": "alternate", "colors": ["#1fb5a8", "#e8fffb"]}),
    ("Tutti Frutti Braid", "Three fruity strands in one plait.", 3500, "Tail3",
     {"style": "alternate", "colors": ["#ff5f8f", "#ffcf3d", "#56d67a"], "accent": "#7ac8ff"}),
    ("Storm Cloud", "Grey as thunder, silver as rain.", 2800, "Tail1",
     {"style": "tips", "colors": ["#6c6f86", "#e9ecff"]}),
    ("Cotton Candy Curls", "Pink and blue, spun at the fair.", 3200, "Tail2",
     {"style": "alternate", "colors": ["#ff9ccf", "#9fd4ff"]}),
    ("Golden Hour", "Glows like the sun going down.", 5000, "Tail1",
     {"style": "ombre", "colors": ["#e89a1c", "#fff0a0"]}),
    ("Dream Braid", "Pastel strands and a pearly bow.", 6000, "Tail3",
     {"style": "alternate", "colors": ["#ffb3d9", "#b8e6ff", "#d8c2ff"], "accent": "#fffaf0"}),
]

MANES = [
    ("Candy Floss", "Pink locks, soft as spun sugar.", 0,
     {"shape": "full", "style": "ombre", "colors": ["#ff4f9a", "#ffa8d8"]}),
    ("Sunny Side", "A golden bob that catches the light.", 500,
     {"shape": "bob", "style": "ombre", "colors": ["#ffbf2e", "#fff08a"]}),
    ("Ocean Breeze", "One blue curl on the brow, the rest sleek as a wave.", 900,
     {"shape": "forelock", "style": "alternate", "colors": ["#3a8cff", "#5fe0ef", "#2d5fd1"]}),
    ("Lavender Field", "A lavender quiff, cropped short down the neck.", 1300,
     {"shape": "quiff", "style": "ombre", "colors": ["#8a55e0", "#e2ccff"]}),
    ("Mint Whirl", "Long and short mint locks, layered like leaves.", 1700,
     {"shape": "layered", "style": "ombre", "colors": ["#2fbf8a", "#c5f7e0"]}),
    ("Fireside", "Short spikes of red and gold that flicker like flames.", 2200,
     {"shape": "spikes", "style": "tips", "colors": ["#e0302a", "#ffcf3d"]}),
    ("Night Sky", "Deep blue with silver streaks, swept back, no forelock.", 3000,
     {"shape": "swoop", "style": "streaks", "colors": ["#27307a", "#dfe6ff"]}),
    ("Rainbow Parade", "Every lock a different colour, and a different length!", 5000,
     {"shape": "wild", "style": "rainbow", "colors": ["#ff5a5a", "#ffb13d", "#ffe34d", "#5fd46a", "#4fa8ff",
                                     "#a070ff"]}),
]

SADDLES = [
    ("No Saddle", "Nothing but the wind on your back.", 0, "SaddleEmpty", None),
    ("Picnic Blanket", "Red gingham, ready for sandwiches.", 300, "Saddle1",
     {"cloth": {"style": "plaid", "colors": ["#ffffff", "#e8403a"]}, "trim": "#c92d2d",
      "accent": ["#ffffff", "#ffffff"]}),
    ("Sky Blanket", "Blue as a summer sky, with a cloud-white trim.", 500, "Saddle1",
     {"cloth": {"style": "solid", "colors": ["#5fb4ff"]}, "trim": "#ffffff",
      "accent": ["#ffffff", "#ffffff"]}),
    ("Classic Saddle", "A proper saddle for a proper pony.", 800, "Saddle2",
     {"cloth": {"style": "solid", "colors": ["#fff1d6"]}, "trim": "#d8403a",
      "accent": ["#8a4e2b", "#b06a3a"]}),
    ("Angel Wings", "Little white wings. You might just fly.", 2500, "Saddle3",
     {"cloth": {"style": "solid", "colors": ["#ffffff"]}, "trim": "#ffd24d",
      "accent": ["#ffffff", "#fff4d8"]}),
    ("Sunflower Blanket", "Sunny yellow with orange stripes.", 1000, "Saddle1",
     {"cloth": {"style": "stripes", "colors": ["#ffd93d", "#ff9a2e"]}, "trim": "#8a5a2b",
      "accent": ["#8a5a2b", "#8a5a2b"]}),
    ("Rodeo Saddle", "Tan leather and turquoise. Yee-haw!", 1500, "Saddle2",
     {"cloth": {"style": "bands", "colors": ["#2fc4c0", "#f4e2c0"]}, "trim": "#1e8f8c",
      "accent": ["#c98a4a", "#e0a868"], "metal": "#cfd8e0"}),
    ("Butterfly Wings", "Orange and pink, fluttering as you run.", 3000, "Saddle3",
     {"cloth": {"style": "solid", "colors": ["#ff9a3d"]}, "trim": "#ff5f9e",
      "accent": ["#ff8a2e", "#ff5fa8"]}),
    ("Royal Caparison", "Velvet purple, trimmed with gold.", 2000, "Saddle1",
     {"cloth": {"style": "solid", "colors": ["#6a2fb0"]}, "trim": "#ffc93d",
      "accent": ["#ffc93d", "#ffc93d"]}),
    ("Candy Stripe Blanket", "Pink and white, like a stick of rock.", 1200, "Saddle1",
     {"cloth": {"style": "stripes", "colors": ["#ff6fae", "#ffffff"]}, "trim": "#ff3d8f",
      "accent": ["#ffffff", "#ffffff"]}),
    ("Show Jumper", "Smart navy and white for the big day.", 2200, "Saddle2",
     {"cloth": {"style": "solid", "colors": ["#ffffff"]}, "trim": "#233a8f",
      "accent": ["#2a2430", "#4a4252"], "metal": "#d8dde6"}),
    ("Fairy Wings", "Mint and lilac wings with a shimmer.", 3500, "Saddle3",
     {"cloth": {"style": "solid", "colors": ["#c7f5e4"]}, "trim": "#b58cff",
      "accent": ["#8ff0cf", "#d2b4ff"]}),
    ("Starry Night Blanket", "Deep blue, sprinkled with golden stars.", 2600, "Saddle1",
     {"cloth": {"style": "stars", "colors": ["#23306e", "#ffd75e"]}, "trim": "#ffd75e",
      "accent": ["#ffd75e", "#ffd75e"]}),
    ("Racing Saddle", "Red and fast. Mostly red.", 2800, "Saddle2",
     {"cloth": {"style": "plaid", "colors": ["#ffffff", "#2b2b35"]}, "trim": "#e8322e",
      "accent": ["#e8322e", "#ff5a4a"], "metal": "#d8dde6"}),
    ("Dragonfly Wings", "Teal and blue, quick as a dragonfly.", 4000, "Saddle3",
     {"cloth": {"style": "solid", "colors": ["#1fb5a8"]}, "trim": "#2d6fe0",
      "accent": ["#2fd6c8", "#3a7cff"]}),
    ("Rainbow Blanket", "A stripe of every colour.", 4500, "Saddle1",
     {"cloth": {"style": "rainbow", "colors": ["#ff5a5a", "#ffb13d", "#ffe34d", "#5fd46a",
                                               "#4fa8ff", "#a070ff"]}, "trim": "#ffffff",
      "accent": ["#ffffff", "#ffffff"]}),
    ("Golden Wings", "Shining gold wings for a champion.", 6000, "Saddle3",
     {"cloth": {"style": "solid", "colors": ["#ffe08a"]}, "trim": "#e8a81c",
      "accent": ["#f0b020", "#fff2b8"]}),
]


def main():
    assets = sys.argv[1]
    folder = os.path.join(assets, *TEXTURES.split("/"))
    os.makedirs(folder, exist_ok=True)
    records = []

    def add(kind, index, name, words, price, slot, texture_name, pixels, cutout=False):
        material = None
        if pixels is not None:
            write_png(os.path.join(folder, texture_name + ".png"), pixels)
            material = {"texture": TEXTURES + "/" + texture_name, "color": [1, 1, 1, 1]}
            if cutout:
                material["cutout"] = True
        records.append({"list": kind, "index": index, "name": name, "description": words,
                        "price": price, "slot": slot, "owned": price == 0,
                        "material": material})

    for i, (name, words, price, slot, recipe) in enumerate(TAILS):
        add("Tails", i, name, words, price, slot, "Tail%02d" % (i + 1), hair_texture(recipe))
    for i, (name, words, price, slot, recipe) in enumerate(SADDLES):
        add("Saddles", i, name, words, price, slot, "Saddle%02d" % i,
            saddle_texture(recipe) if recipe else None)
    for i, (name, words, price, recipe) in enumerate(MANES):
        add("Manes", i, name, words, price, "Mane", "Mane%02d" % (i + 1),
            cut_out(hair_texture(recipe), recipe["shape"]), cutout=True)
    with open(os.path.join(assets, "Characters", "Catalogue.json"), "w") as f:
        json.dump({"items": records}, f, indent=1, ensure_ascii=False)
        f.write("\n")


main()
