"""Builds the level from the lane charts: every tile and segment of charts/*.lanes becomes a record
of the two level files that the game loads and the level editor reads and rewrites,
assets/JSON/LevelData/ServerData_tiles.json and ServerData_segments.json.

The files are written exactly as the editor writes them (one line each, its keys in its order,
vectors as "x,y,z" with two decimals, numbers in the short general form, enumerations by member
name), and every coin is a coin set the editor can rebuild, so an editor that opens the level and
saves it again writes the same bytes. README.md beside this file describes the chart format.

Usage: build.py [--check]   (--check compares with the committed files instead of writing them)
"""

import json
import math
import pathlib
import re
import struct
import sys

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets"
OUT = ASSETS / "JSON" / "LevelData"
CHARTS = ["tutorial", "city1", "city2", "park1", "park2"]

HALF_TILE = 19.995  # a cell is 39.99 long and its tile's offsets are from its centre
LANES = {"L": -1.5, "C": 0.0, "R": 1.5}
COIN_Y = 0.5  # coins and power-ups float at the pet's middle
COIN_SPACING = 2.0  # along the track between the coins of a run
POLY_WARNING = 25000  # the editor lists segments heavier than this over six tiles

# The editor's global coin settings: a new coin set has this many coins over this length.
COINS_PER_SET = 4
COIN_SET_LENGTH = 8.0

LOCATIONS = ["Anywhere", "City", "City2", "Park", "Park2", "FromCity", "FromCity2", "FromPark",
             "FromPark2", "Tutorial"]
TILE_TYPES = ["StartTile", "Run", "CrossRoad", "AreaTransition", "CoinBurst"]

# ---- float32, as the editor computes coin positions


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def vec_text(v):
    parts = []
    for c in v:
        hundredths = abs(f32(c)) * 100
        # The editor prints in single precision; a value this close to a rounding tie could
        # print either way there, so no chart may produce one.
        if abs(hundredths - math.floor(hundredths) - 0.5) < 1e-3:
            raise ChartError(f"{c} is too close to a rounding tie at two decimals")
        parts.append(f"{f32(c):.2f}")
    return ",".join(parts)


def general(x):
    """A float in the editor's general number form: up to seven significant digits."""
    text = f"{f32(x):.7g}"
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = f"{mantissa}E{exponent[0]}{exponent[1:].zfill(2)}"
    return text


# ---- what the charts can place

class Kind:
    """An obstacle model: its member name, its model, where its chart row anchors it (the centre
    of a short piece; the near end of a long one, which then reaches `length` further) and, for
    pieces the pet runs on, the height of their surface along their length."""

    def __init__(self, member, model, length=0.0, surface=None, origin=None):
        self.member, self.model, self.length, self.surface = member, model, length, surface
        # How far the model's origin lies beyond its near end.
        self.origin = length / 2 if origin is None else origin


def rise(length, height):
    return [(0.0, 0.0), (length, height)]


def hump(up, flat, down, height):
    return [(0.0, 0.0), (up, height), (up + flat, height), (up + flat + down, 0.0)]


RAMPS = "Obstacles/Scamperly/Ramps/Pet_Ramp"
KINDS = {
    "bar": Kind("BARRICADE", "Obstacles/Scamperly/Pet_Barricade"),
    "bench": Kind("BENCH", "Obstacles/Scamperly/Pet_Bench"),
    "birds": Kind("FLYING_BIRDS", "Obstacles/Scamperly/Pet_FlyingBirds"),
    "hydrant": Kind("HYDRANT", "Obstacles/Scamperly/Pet_Hydrant"),
    "pond": Kind("POND", "Obstacles/Scamperly/Pet_Pond"),
    "post": Kind("POST_BOX", "Obstacles/Scamperly/Pet_PostBox"),
    "wire": Kind("TELEPHONE_LINE", "Obstacles/Scamperly/Pet_TeleophoneLine"),
    "trash": Kind("TRASH_CAN", "Obstacles/Scamperly/Pet_TrashCan"),
    "tree": Kind("TREE", "Obstacles/Scamperly/Pet_Tree"),
    "bough": Kind("TREE_BRANCH", "Obstacles/Scamperly/Pet_TreeBranch"),
    "bough2": Kind("TREE_BRANCH_FLIPPED", "Obstacles/Scamperly/Pet_TreeBranchFlipped"),
    "log": Kind("WOODEN_LOG", "Obstacles/Scamperly/Pet_WoodenLog"),
    "bunting": Kind("BUNTING", "Obstacles/Scamperly/Pet_Bunting"),
    "nest": Kind("BIRD_NEST", "Obstacles/Scamperly/Pet_BirdNest"),
    "kicker": Kind("RAMP", "Obstacles/Scamperly/Pet_Ramp", 4.0, rise(4.0, 1.0)),
    "tunnel": Kind("TUNNEL", "Obstacles/Scamperly/Pet_Tunnel", 5.0),
    "hoop": Kind("HOOP", "Obstacles/Scamperly/Pet_Hoop"),
    "duck": Kind("SIGN_DUCK", "Obstacles/Scamperly/Pet_DuckSign"),
    "slide": Kind("SLIDE", "Obstacles/Scamperly/Pet_Slide", 8.0, origin=3.0),
}
for colour in ("blue", "pink"):
    name = colour.capitalize()
    member = colour.upper()
    KINDS.update({
        f"{colour}": Kind(f"RAMP_{member}_LONG", f"{RAMPS}{name}Long", 25.0,
                          hump(10.0, 5.0, 10.0, 1.8)),
        f"{colour}-down": Kind(f"RAMP_{member}_LONG_DOWN", f"{RAMPS}{name}LongDown", 10.0,
                               [(0.0, 1.8), (10.0, 0.0)]),
        f"{colour}-deck": Kind(f"RAMP_{member}_LONG_PLATFORM", f"{RAMPS}{name}LongPlatform", 10.0,
                               [(0.0, 1.8), (10.0, 1.8)]),
        f"{colour}-up": Kind(f"RAMP_{member}_LONG_UP", f"{RAMPS}{name}LongUp", 10.0,
                             rise(10.0, 1.8)),
        f"{colour}-small": Kind(f"RAMP_{member}_SMALL", f"{RAMPS}{name}Small", 12.5,
                                hump(5.0, 2.5, 5.0, 0.9)),
        f"{colour}-small-down": Kind(f"RAMP_{member}_SMALL_DOWN", f"{RAMPS}{name}SmallDown", 5.0,
                                     [(0.0, 0.9), (5.0, 0.0)]),
        f"{colour}-small-up": Kind(f"RAMP_{member}_SMALL_UP", f"{RAMPS}{name}SmallUp", 5.0,
                                   rise(5.0, 0.9)),
    })

# Coin arcs: the game lays them over the jump at the run's own speed.
ARCS = {"arc": "STANDARD", "ramparc": "RAMP", "springarc": "SPRING"}
POWERUP_MODEL = "Powerups/Scamperly/GiftBox"  # the editor shows a Random slot as a gift box
COIN_MODEL = "Powerups/Scamperly/Coin"

# The editor's tile models, by tile type and the location of the segment that holds the tile.
TILE_MODELS = {
    ("Run", "City2"): "Env/PetCity2/Pet_City_Var2_Tile_Straight",
    ("Run", "Park"): "Env/PetPark1/Pet_Park_Var1_Tile_Straight",
    ("Run", "Park2"): "Env/PetPark2/Pet_Park_Var2_Tile_Straight",
    ("Run", None): "Env/PetCity1/Pet_City_Var1_Tile_Straight",
    ("CrossRoad", "City2"): "Env/PetCity2/Pet_City_Var2_Tile_Crossroad",
    ("CrossRoad", "Park"): "Env/PetPark1/Pet_Park_Var1_Tile_Crossroad",
    ("CrossRoad", "Park2"): "Env/PetPark2/Pet_Park_Var2_Tile_Crossroad",
    ("CrossRoad", None): "Env/PetCity1/Pet_City_Var1_Tile_Crossroad",
    (None, None): "Env/PetPark1/Pet_Park_Var1_Tile_to_City1",
}


class ChartError(Exception):
    pass


# ---- the tile's items

class CoinSet:
    """A straight run of coins as the editor keeps it: a start, offsets to its end, and a count
    relative to the editor's coins per set."""

    def __init__(self, position, x_offset, y_offset, count, spacing):
        if count < 2:
            raise ChartError("a coin run needs two coins or more")
        self.position = position
        self.x_offset, self.y_offset = x_offset, y_offset
        self.z_offset = spacing * (count - 1) - COIN_SET_LENGTH
        self.count_offset = count - COINS_PER_SET

    def coins(self):
        # As the editor computes them, in single precision: P + (E - P) * i * (1 / (n - 1)).
        n = COINS_PER_SET + self.count_offset
        p = [f32(c) for c in self.position]
        end = [f32(p[0] + f32(self.x_offset)), f32(p[1] + f32(self.y_offset)),
               f32(p[2] + f32(COIN_SET_LENGTH + f32(self.z_offset)))]
        step = f32(1.0 / (n - 1))
        out = []
        for i in range(n):
            t = f32(i * step)
            out.append([f32(p[k] + f32(f32(end[k] - p[k]) * t)) for k in range(3)])
        return out

    def editor_text(self):
        return ('{"Position":"%s","Curved":"False","XOffset":"%.2f","YOffset":"%.2f",'
                '"ZOffset":"%.2f","CoinNumOffset":"%d"}' % (vec_text(self.position),
                                                           self.x_offset, self.y_offset,
                                                           self.z_offset, self.count_offset))


class CoinCurve:
    def __init__(self, position, jump_type, min_coins=6, max_coins=12, from_center=True):
        self.position, self.jump_type = position, jump_type
        self.min_coins, self.max_coins = min_coins, max_coins
        self.from_center = from_center

    def text(self):
        return ('{"Position":"%s","CurrentSpeed":"0.3","MinCoins":"%d","MaxCoins":"%d",'
                '"JumpType":"%s","FromCenter":"%s"}' % (vec_text(self.position), self.min_coins,
                                                        self.max_coins, self.jump_type,
                                                        "True" if self.from_center else "False"))


class Obstacle:
    def __init__(self, kind, start, end, activation=0.0, speed=1.0):
        self.kind, self.start, self.end = kind, start, end
        self.activation, self.speed = activation, speed

    def text(self):
        zero = vec_text((0, 0, 0))
        return ('{"type":"%s","locationNodes":["%s","%s"],"rotationNodes":["%s","%s"],'
                '"CoinLocations":[],"CoinSetData":[],"scale":1,"activationDistance":%s,'
                '"rotationActivationDistance":0,"wrapMode":"","speed":%s,"rotationSpeed":1,'
                '"animation":"DEFAULT","hitSound":"DEFAULT","idleSound":"DEFAULT"}'
                % (self.kind.member, vec_text(self.start), vec_text(self.end), zero, zero,
                   general(self.activation), general(self.speed)))


class Tile:
    def __init__(self, name, where):
        self.name, self.where = name, where
        self.type = "Run"
        self.rows = []  # (z, [three lane fields]) as charted
        self.obstacles, self.powerups, self.coin_sets, self.curves = [], [], [], []

    def text(self):
        coins = ",".join(f'"{vec_text(c)}"' for s in self.coin_sets for c in s.coins())
        powerups = ",".join('{"type":"Random","chance":"0","location":"%s","UseGlobalChance":'
                            '"True"}' % vec_text(p) for p in self.powerups)
        return ('{"Name":"%s","Type":"%s","Powerups":[%s],"Obstacles":[%s],"CoinLocations":[%s],'
                '"CoinSetData":[%s],"CoinCurveData":[%s],"CameraEffect":""}'
                % (self.name, self.type, powerups, ",".join(o.text() for o in self.obstacles),
                   coins, ",".join(s.editor_text() for s in self.coin_sets),
                   ",".join(c.text() for c in self.curves)))

    def surface(self, lane, z):
        """The height the pet runs at in a lane: the ground, or the ramp pieces standing there."""
        height = 0.0
        for o in self.obstacles:
            if o.kind.surface is None or o.start[0] != LANES[lane]:
                continue
            near = o.start[2] - o.kind.origin
            points = o.kind.surface
            for (za, ya), (zb, yb) in zip(points, points[1:]):
                if near + za <= z <= near + zb and zb > za:
                    height = max(height, ya + (yb - ya) * (z - near - za) / (zb - za))
        return height


class Segment:
    def __init__(self, name, where):
        self.name, self.where = name, where
        self.location, self.min_speed, self.max_speed, self.tiles = None, None, None, []

    def text(self, tiles, polys):
        names = ",".join(f'"{t}"' for t in self.tiles)
        return ('{"Name":"%s","ShouldTest":"False","EditorDev":"False","MaxPolyCount":%d,'
                '"location":"%s","Tiles":[%s],"MinSpawnDistance":"%s","MaxSpawnDistance":"%s",'
                '"TimeUntilNextAllowed":"0"}' % (self.name, self.max_polys(tiles, polys),
                                                self.location, names, general(self.min_speed),
                                                general(self.max_speed)))

    def max_polys(self, tiles, polys):
        counts = [tile_polys(tiles[t], self.location, polys) for t in self.tiles]
        return max((sum(counts[i:i + 6]) for i in range(len(counts))), default=0)


# ---- reading the charts

NAME = re.compile(r"^[A-Za-z0-9 ,.'!&()-]+$")
RUN = re.compile(r"^o(\d+)(<<|>>|<|>)?(?:/(\d+(?:\.\d+)?))?$")
ARC = re.compile(r"^(arc|ramparc|springarc)(?:(\d+)-(\d+))?(!)?$")
MOVE = re.compile(r"^([a-z0-9-]+)->([LCR])(?::(\d+(?:\.\d+)?):(\d+(?:\.\d+)?))?$")
# A moving obstacle starts to move when the pet is this far away, and is in its new lane when the
# pet is this close, at any run speed: it moves with the run.
MOVE_FROM, MOVE_UNTIL = 30.0, 12.0


def checked_name(name, where):
    if not NAME.match(name):
        raise ChartError(f"{where}: a name may hold letters, digits, spaces and ,.'!&()- only")
    return name


def place(tile, lane, z, token, where):
    x = LANES[lane]
    move = MOVE.match(token)
    if move:
        kind = KINDS.get(move.group(1))
        if kind is None or kind.surface is not None or kind.length:
            raise ChartError(f"{where}: only a short obstacle can move, not {move.group(1)}")
        start_at = float(move.group(3) or MOVE_FROM)
        until = float(move.group(4) or MOVE_UNTIL)
        if until >= start_at:
            raise ChartError(f"{where}: a move must end closer than it starts")
        to = LANES[move.group(2)]
        # The pet covers 39.99 units per unit of run speed and the obstacle `speed` units, so
        # the obstacle keeps pace with the pet whatever the speed.
        speed = 39.99 * abs(to - x) / (start_at - until)
        tile.obstacles.append(Obstacle(kind, (x, 0.0, z), (to, 0.0, z), start_at, speed))
        return
    if token in KINDS:
        kind = KINDS[token]
        if z < -HALF_TILE or z + kind.length > HALF_TILE:
            raise ChartError(f"{where}: {token} reaches past the tile")
        origin = z + kind.origin
        tile.obstacles.append(Obstacle(kind, (x, 0.0, origin), (x, 0.0, origin)))
        return
    arc = ARC.match(token)
    if arc:
        counts = (int(arc.group(2)), int(arc.group(3))) if arc.group(2) else (6, 12)
        tile.curves.append(CoinCurve((x, COIN_Y + tile.surface(lane, z), z), ARCS[arc.group(1)],
                                     *counts, from_center=not arc.group(4)))
        return
    if token == "*":
        tile.powerups.append((x, COIN_Y + tile.surface(lane, z), z))
        return
    run = RUN.match(token)
    if run:
        count = int(run.group(1))
        shift = {None: 0, "<": -1, ">": 1, "<<": -2, ">>": 2}[run.group(2)] * 1.5
        spacing = float(run.group(3) or COIN_SPACING)
        end_z = z + spacing * (count - 1)
        if end_z > HALF_TILE or not -3 <= x + shift <= 3:
            raise ChartError(f"{where}: coin run {token} reaches past the tile")
        y0 = tile.surface(lane, z)
        end_lane = {-1.5: "L", 0.0: "C", 1.5: "R"}.get(x + shift)
        y1 = tile.surface(end_lane, end_z) if end_lane else y0
        middle = tile.surface(lane, (z + end_z) / 2)
        if shift == 0 and abs(middle - (y0 + y1) / 2) > 0.01:
            raise ChartError(f"{where}: coin run {token} bends over a ramp; split it")
        tile.coin_sets.append(CoinSet((x, COIN_Y + y0, z), shift, y1 - y0, count, spacing))
        return
    raise ChartError(f"{where}: unknown item {token!r}")


def parse(path, tiles, segments):
    lines = path.read_text().splitlines()
    current = None
    for number, raw in enumerate(lines, 1):
        where = f"{path.name}:{number}"
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        words = line.split()
        head = words[0]
        if current is None:
            if head == "tile":
                current = Tile(checked_name(line.split(None, 1)[1].strip(), where), where)
            elif head == "segment":
                current = Segment(checked_name(line.split(None, 1)[1].strip(), where), where)
            else:
                raise ChartError(f"{where}: expected a tile or a segment, not {head!r}")
            continue
        if head == "end":
            book = tiles if isinstance(current, Tile) else segments
            if current.name in book:
                raise ChartError(f"{where}: a second {current.name!r}")
            if isinstance(current, Segment):
                if current.location is None or current.min_speed is None or not current.tiles:
                    raise ChartError(f"{current.where}: a segment needs a place, speeds and tiles")
            else:
                build_tile(current)
            book[current.name] = current
            current = None
        elif isinstance(current, Tile):
            if head == "type":
                if words[1] not in TILE_TYPES:
                    raise ChartError(f"{where}: no tile type {words[1]!r}")
                current.type = words[1]
            elif head == "L" and words == ["L", "C", "R"]:
                pass
            else:
                if len(words) != 4:
                    raise ChartError(f"{where}: a row is z and three lanes")
                current.rows.append((float(words[0]), words[1:], where))
        else:
            if head == "place":
                if words[1] not in LOCATIONS[1:]:
                    raise ChartError(f"{where}: no place {words[1]!r} (Anywhere is not allowed)")
                current.location = words[1]
            elif head == "speeds":
                current.min_speed, current.max_speed = float(words[1]), float(words[2])
            else:
                current.tiles.append(line.strip())
    if current is not None:
        raise ChartError(f"{current.where}: no end")


def build_tile(tile):
    # Ramps first, so coins and power-ups on them can rise with their surface.
    ordered = sorted(((0 if KINDS.get(tok) and KINDS[tok].surface else 1, z, lane, tok, where)
                      for z, fields, where in tile.rows
                      for lane, field in zip("LCR", fields) if field != "."
                      for tok in field.split("+")), key=lambda item: item[0])
    for _, z, lane, token, where in ordered:
        if not -HALF_TILE <= z <= HALF_TILE:
            raise ChartError(f"{where}: z {z} is off the tile")
        place(tile, lane, z, token, where)


# ---- triangle counts, as the editor counts them


def model_triangles(resource):
    data = (ASSETS / f"{resource}.glb").read_bytes()
    length, _ = struct.unpack_from("<II", data, 12)
    doc = json.loads(data[20:20 + length])
    total = 0
    for node in doc.get("nodes", []):
        if "mesh" not in node:
            continue
        indices = 0
        for primitive in doc["meshes"][node["mesh"]]["primitives"]:
            accessor = primitive.get("indices", primitive["attributes"]["POSITION"])
            indices += doc["accessors"][accessor]["count"]
        total += indices // 3
    return total


class Polys(dict):
    def __missing__(self, resource):
        self[resource] = model_triangles(resource)
        return self[resource]


def tile_polys(tile, location, polys):
    kind = tile.type if tile.type in ("Run", "CrossRoad") else None
    place_key = location if location in ("City2", "Park", "Park2") and kind else None
    count = polys[TILE_MODELS[(kind, place_key)]]
    count += sum(polys[o.kind.model] for o in tile.obstacles)
    count += len(tile.powerups) * polys[POWERUP_MODEL]
    # The editor counts four coins for every coin set and coin curve.
    count += 4 * polys[COIN_MODEL] * (len(tile.coin_sets) + len(tile.curves))
    return count


# ---- the level


def build():
    tiles, segments = {}, {}
    for chart in CHARTS:
        parse(HERE / "charts" / f"{chart}.lanes", tiles, segments)
    for segment in segments.values():
        for name in segment.tiles:
            if name not in tiles:
                raise ChartError(f"{segment.where}: no tile {name!r}")
    polys = Polys()
    tiles_text = '{"Version":1,"Tiles":[%s]}' % ",".join(t.text() for t in tiles.values())
    segments_text = ('{"Version":1,"Level":"default","Segments":[%s]}'
                     % ",".join(s.text(tiles, polys) for s in segments.values()))
    heavy = [s.name for s in segments.values() if s.max_polys(tiles, polys) > POLY_WARNING]
    if heavy:
        raise ChartError(f"segments over the editor's poly warning: {', '.join(heavy)}")
    return tiles, segments, tiles_text, segments_text


def main(argv):
    try:
        tiles, segments, tiles_text, segments_text = build()
    except ChartError as error:
        print(f"levels: {error}", file=sys.stderr)
        return 1
    outputs = {OUT / "ServerData_tiles.json": tiles_text,
               OUT / "ServerData_segments.json": segments_text}
    if "--check" in argv:
        stale = [p.name for p, text in outputs.items()
                 if not p.exists() or p.read_text() != text]
        if stale:
            print(f"levels: out of date: {', '.join(stale)} (run art/levels/export)",
                  file=sys.stderr)
            return 1
    else:
        OUT.mkdir(parents=True, exist_ok=True)
        for path, text in outputs.items():
            path.write_text(text)
    coins = sum(len(c.coins()) for t in tiles.values() for c in t.coin_sets)
    print(f"levels: {len(tiles)} tiles, {len(segments)} segments, {coins} coins in sets",
          file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
