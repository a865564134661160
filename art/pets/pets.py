# The nine pets: shape, coat, markings and the files each becomes.
# Blender space: z up, the pet faces +y, one unit is one metre; a pony stands about 0.95 high.
# Colours are as picked (sRGB, 0..1).


def rgb(hexcode):
    hexcode = hexcode.lstrip("#")
    return tuple(int(hexcode[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


# What every pony shares; each pet below changes what makes it itself.
BASE = {
    "kind": "pony",
    "scale": 1.0,         # the whole pet
    "girth": 1.0,         # barrel width and depth
    "leg": 1.0,           # leg length
    "legThick": 1.0,
    "head": 1.0,          # head size
    "muzzle": 1.0,
    "ears": "pony",       # pony, donkey, deer
    "earSize": 1.0,
    "coat": rgb("#ffffff"),
    "coatShade": rgb("#f3e6f7"),  # belly and inner legs
    "muzzleColor": rgb("#ffd9e4"),
    "innerEar": rgb("#ffb7cc"),
    "hoof": rgb("#8e5bc8"),
    "iris": rgb("#23b3c9"),
    "irisDark": rgb("#0e5d83"),
    "blush": rgb("#ff9db8"),
    "lashes": True,
    "horn": None,         # colour of a unicorn's horn
    "antlers": None,
    "nose": None,         # a big round nose (the reindeer's)
    "fetlocks": None,     # colour of fluffy tufts above the hooves
    "markings": [],
    "maneStyle": "pony",  # pony, short (a donkey's brush), ruff (a reindeer's)
}

PETS = [
    dict(BASE, id=0, name="Blaze", run="Pony/Blaze", title="Pony/TitleAnims/BlazeTitle",
         coat=rgb("#f0873c"), coatShade=rgb("#e0703a"), muzzleColor=rgb("#ffe3cf"),
         hoof=rgb("#6b3a2a"), iris=rgb("#3aa85a"), irisDark=rgb("#1d5e32"),
         innerEar=rgb("#ffc2a0"), blush=rgb("#ff8a7a"),
         markings=[("blaze", rgb("#fff6ec")), ("socks", rgb("#fff1dc"), ["BL", "BR"], 0.16),
                   ("flames", rgb("#ffd34d"))]),
    dict(BASE, id=1, name="Buttercup", run="Pony/Buttercup", title="Pony/TitleAnims/ButtercupTitle",
         coat=rgb("#ffd95a"), coatShade=rgb("#f4c446"), muzzleColor=rgb("#fff4cf"),
         hoof=rgb("#e0812f"), iris=rgb("#8b5cd6"), irisDark=rgb("#45258a"), girth=1.06,
         innerEar=rgb("#ffc98a"), blush=rgb("#ff9a7e"),
         markings=[("socks", rgb("#fffbe8"), ["FL", "FR", "BL", "BR"], 0.12),
                   ("flowers", rgb("#ffffff"), rgb("#ff9a2e"))]),
    dict(BASE, id=2, name="Donkey", kind="donkey", run="Pony/Donkey", title="Pony/TitleAnims/DonkeyTitle",
         coat=rgb("#a7a2b4"), coatShade=rgb("#8f899d"), muzzleColor=rgb("#f6f2f4"),
         hoof=rgb("#4d4458"), iris=rgb("#8a5a34"), irisDark=rgb("#4a2c16"), ears="donkey",
         earSize=1.0, head=1.06, muzzle=1.15, leg=0.94, legThick=0.92, lashes=False,
         innerEar=rgb("#f2d3dc"), blush=rgb("#f59ab0"), maneStyle="short",
         markings=[("belly", rgb("#eeeaf0")), ("stripe", rgb("#5f586c")),
                   ("eyeRings", rgb("#f3f0f4")), ("earTips", rgb("#4a4352"))]),
    dict(BASE, id=3, name="Misty", run="Pony/Misty", title="Pony/TitleAnims/MistyTitle",
         coat=rgb("#c2b4e6"), coatShade=rgb("#ad9fd8"), muzzleColor=rgb("#ece6fb"),
         hoof=rgb("#5b63b5"), iris=rgb("#3f8be0"), irisDark=rgb("#1e3f8f"), scale=0.95,
         head=1.05, innerEar=rgb("#f4c9e9"), blush=rgb("#f7a1cf"),
         markings=[("dapples", rgb("#ece6fb")), ("star", rgb("#ffffff"))]),
    dict(BASE, id=4, name="Shadow", run="Pony/Shadow", title="Pony/TitleAnims/ShadowTitle",
         coat=rgb("#4a4a72"), coatShade=rgb("#3a3a5e"), muzzleColor=rgb("#6b6a96"),
         hoof=rgb("#23213a"), iris=rgb("#f2b33d"), irisDark=rgb("#9a5d12"), leg=1.08,
         girth=0.94, innerEar=rgb("#9d8cc8"), blush=rgb("#c78bc8"),
         markings=[("moon", rgb("#fff2b8")), ("freckles", rgb("#b8b6ee")),
                   ("stockings", rgb("#2c2b48"))]),
    dict(BASE, id=5, name="Snowy", run="Pony/Snowy", title="Pony/TitleAnims/SnowyTitle",
         coat=rgb("#f7fbff"), coatShade=rgb("#dfeefa"), muzzleColor=rgb("#e4f1fb"),
         hoof=rgb("#6aa7d8"), iris=rgb("#4fc3e8"), irisDark=rgb("#1b6aa8"),
         innerEar=rgb("#c8e4f8"), blush=rgb("#b7d9f5"), fetlocks=rgb("#ffffff"),
         markings=[("frost", rgb("#bfe0f7")), ("snowflake", rgb("#86c3ee"))]),
    dict(BASE, id=6, name="Sugar Lump", run="Pony/SugarLump", title="Pony/TitleAnims/SugarLumpTitle",
         coat=rgb("#ffb3cf"), coatShade=rgb("#f79cbd"), muzzleColor=rgb("#ffe1ec"),
         hoof=rgb("#c45a8e"), iris=rgb("#d0527e"), irisDark=rgb("#7e1f4a"), girth=1.18,
         leg=0.9, legThick=1.1, scale=0.96, innerEar=rgb("#ffd6e6"), blush=rgb("#ff7aa6"),
         markings=[("patches", rgb("#fffafc")), ("cubes", rgb("#ffffff"))]),
    dict(BASE, id=7, name="Sweetie", run="Pony/Sweetie", title="Pony/TitleAnims/SweetieTitle",
         coat=rgb("#fff7fb"), coatShade=rgb("#f6e5f3"), muzzleColor=rgb("#ffe4ef"),
         hoof=rgb("#b06ad8"), iris=rgb("#e0569b"), irisDark=rgb("#7a1f5e"),
         horn=rgb("#ffd56a"), innerEar=rgb("#ffc4dc"), blush=rgb("#ff93bd"),
         markings=[("hearts", rgb("#ff7fb4"))]),
    dict(BASE, id=8, name="Reindeer", kind="deer", run="Pet/Reindeer", title="Pet/TitleAnims/Reindeer",
         coat=rgb("#a8683e"), coatShade=rgb("#8e5532"), muzzleColor=rgb("#f3dcc0"),
         hoof=rgb("#3f2a22"), iris=rgb("#6b3d1f"), irisDark=rgb("#2e160a"), ears="deer",
         antlers=rgb("#f2dcae"), nose=rgb("#ff3b3b"), leg=1.04, legThick=0.9, lashes=True,
         innerEar=rgb("#f6cfb0"), blush=rgb("#ff8e76"), maneStyle="ruff",
         markings=[("belly", rgb("#f6e3c6")), ("fawnSpots", rgb("#f6e3c6"))]),
]


def by_name(name):
    for pet in PETS:
        if pet["name"].replace(" ", "") == name.replace(" ", ""):
            return pet
    raise KeyError(name)
