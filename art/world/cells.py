"""The 22 cell models: four areas (two towns, two parks), their crossroads, the twelve pieces that
join one area to another, and the two start tiles the title and options cameras look across.

A cell's model stands at the cell's centre; the track runs along +z from -19.995 to +19.995.
Each model is one mesh in one paint (plus cut-out pickets in the parks), so a cell costs one or two
draw calls, and it carries its ground as a hit box on the walking layer.
"""

import math
import random

from kit import (Model, Node, Material, collider, gem, box, cylinder, cone, blob, bar,
                 prism_xy, circle2, hexc, mix, shade, vgrad, png, rot_y, Geo, rope, sag_line)
from textures import ROADS, ROAD_TILE, ROAD_TILES
from pieces import (HALF, ROAD, KERB, WHITE, TRUNK, LEAF_GREENS, LEAF_PINKS, LEAF_ORANGES,
                    LEAF_YELLOWS, FLOWERS, GRASS, GRASS_DARK, strip_ground, dashes, patch,
                    manhole, kerb_run, tiles, house, lamp_post, tree, cone_tree, bush,
                    bunting_string, bench, planter_box, hill, signpost, noise)

WALKABLE = 14
GROUND_HALF_WIDTH = 3.0  # wider than the outer lanes plus a leaning pet

# ---- the areas' colours

CITY1 = dict(
    road=hexc("#8c89b4"), road_dark=hexc("#7a77a3"), patch=hexc("#9895c0"),
    line=hexc("#fdfcff"), kerb=(hexc("#f0646e"), hexc("#fdf6f4")), walk=(hexc("#f7dccb"),
                                                                        hexc("#f2cdbd")),
    walls=[hexc(c) for c in ("#b7a3ef", "#f6b7c9", "#a9dfe0", "#ffd7a3", "#f4a5a0", "#c9e7a9",
                             "#9fc4f4", "#ffc8e0")],
    roofs=[hexc(c) for c in ("#6f78c8", "#e07a9a", "#5aa7b0", "#d98a5e")],
    trim=WHITE,
    awnings=[(hexc("#ff6f86"), WHITE), (hexc("#6a8cff"), WHITE), (hexc("#29b8a8"), WHITE),
             (hexc("#b06cf0"), WHITE)],
    pole=hexc("#2f9c8f"),
    bunting=[hexc(c) for c in ("#ff6f91", "#ffd23f", "#6ad1ff", "#b388ff", "#7ee08a",
                               "#ff9e4a")],
)

CITY2 = dict(
    road=hexc("#6593a2"), road_dark=hexc("#557f8d"), patch=hexc("#7aa6b3"),
    line=hexc("#e8f6f7"), kerb=(hexc("#ede3d0"), hexc("#e2d6bf")), walk=(hexc("#f2b48f"),
                                                                        hexc("#fbe4cf")),
    walls=[hexc(c) for c in ("#fbf7f0", "#2f5d8a", "#ffd45e", "#5fc0b5", "#ff8f7a", "#b8e3d2",
                             "#f7efe0", "#4a7fb5")],
    roofs=[hexc(c) for c in ("#41506b", "#c8574a", "#36566e")],
    trim=hexc("#fffaf0"),
    awnings=[(hexc("#2c6fb8"), WHITE), (hexc("#ef5b5b"), WHITE), (hexc("#ffb63a"), WHITE)],
    pole=hexc("#243447"),
    shutters=[hexc(c) for c in ("#3d8fb8", "#2c9c8c", "#e9684f", "#4a6fd0")],
)

PARK1 = dict(
    road=hexc("#e8b77e"), road_dark=hexc("#d9a56c"), rut=hexc("#d49b62"), verge=GRASS,
    verge_dark=GRASS_DARK, fence=WHITE,
)

PARK2 = dict(
    road=hexc("#74bd62"), road_stripe=hexc("#92d378"), edge=hexc("#e9e0c8"), verge=hexc("#b4dc6c"),
    water=hexc("#5ab8e6"), water_deep=hexc("#3f93d6"), hedge=hexc("#3f9f5a"),
    lavender=hexc("#a98be8"), wood=hexc("#b07a52"),
)


def ground_collider():
    # The whole cell, a hair longer so the next cell's ground overlaps: no seam for the ground
    # ray to fall through.
    return collider("Ground", (0, -0.5, 0), (GROUND_HALF_WIDTH * 2, 1.0, HALF * 2 + 0.04),
                    WALKABLE)


# ---- City 1: pastel houses, striped awnings, bunting and teal lamps


def road_surface(node, area):
    return node.geo("Road" + area)


def city1_road(node, z0, z1, seed, paint=None):
    c = CITY1
    g = node.geo()
    base = paint or c["road"]

    def asphalt(p):
        # Wheels wear a slightly darker band down the middle of each lane.
        worn = max(0.0, 1 - min(abs(p[0] - lane) for lane in (-1.5, 0.0, 1.5)) / 0.45)
        return mix(base, c["road_dark"], 0.35 * worn)
    strip_ground(road_surface(node, "City1"), [-ROAD, -1.95, -1.05, -0.45, 0.45, 1.05, 1.95, ROAD],
                 z0, z1, 0.0, asphalt, step=5.0, seed=seed, vary=0.04, tile=ROAD_TILE)
    for x in (-0.75, 0.75):
        dashes(g, x, z0, z1, 2.4, 2.6, 0.14, 0.006, c["line"], phase=0.3)
    for x in (-2.38, 2.38):
        dashes(g, x, z0, z1, 3.0, 1.0, 0.09, 0.006, c["line"], phase=0.0)
    rng = random.Random(seed)
    # Seams where the road was laid in strips, patches and a manhole: the road is half the
    # picture, so it must not be a plain sheet.
    z = z0 + rng.uniform(2, 6)
    while z < z1 - 1:
        g.poly([(-ROAD, 0.002, z), (-ROAD, 0.002, z + 0.06), (ROAD, 0.002, z + 0.06),
                (ROAD, 0.002, z)], mix(base, c["road_dark"], 0.6), (0, 1, 0))
        z += rng.uniform(7, 11)
    for _ in range(7):
        cz = rng.uniform(z0 + 2, z1 - 2)
        patch(g, rng.choice((-1.5, 0, 1.5)) + rng.uniform(-0.4, 0.4), cz, rng.uniform(0.45, 0.9),
              7, 0.003, c["road_dark"] if rng.random() < 0.7 else c["patch"], rng.randint(0, 99),
              squash=rng.uniform(1.2, 2.2))
    # Fine cracks, filled with tar.
    for _ in range(5):
        x, z = rng.uniform(-2.2, 2.2), rng.uniform(z0 + 1, z1 - 1)
        pts = [(x, z)]
        for _ in range(3):
            x += rng.uniform(-0.35, 0.35)
            z += rng.uniform(0.3, 0.7)
            pts.append((x, z))
        for (xa, za), (xb, zb) in zip(pts, pts[1:]):
            g.poly([(xa - 0.025, 0.004, za), (xb - 0.025, 0.004, zb), (xb + 0.025, 0.004, zb),
                    (xa + 0.025, 0.004, za)], shade(c["road_dark"], 0.8), (0, 1, 0))
    manhole(g, rng.choice((-1.9, 1.9)), rng.uniform(z0 + 3, z1 - 3), 0.004, c["road_dark"],
            shade(c["road_dark"], 0.85))
    for side in (-1, 1):
        zd = z0 + rng.uniform(3, 8)
        while zd < z1 - 1:
            drain(g, side * 2.47, zd, shade(c["road_dark"], 0.7))
            zd += 13.33


def drain(g, x, z, color):
    g.poly([(x - 0.12, 0.005, z - 0.32), (x - 0.12, 0.005, z + 0.32), (x + 0.12, 0.005, z + 0.32),
            (x + 0.12, 0.005, z - 0.32)], color, (0, 1, 0))
    for k in range(4):
        zk = z - 0.24 + k * 0.16
        g.poly([(x - 0.1, 0.008, zk), (x - 0.1, 0.008, zk + 0.05), (x + 0.1, 0.008, zk + 0.05),
                (x + 0.1, 0.008, zk)], shade(color, 1.5), (0, 1, 0))


def city1_walk(g, side, z0, z1, seed, walk=None):
    c = CITY1
    kerb_run(g, side, ROAD, ROAD + 0.22, z0, z1, KERB, c["kerb"], block=2.0)
    tiles(g, side, ROAD + 0.22, FRONT + FRONT_STEP, z0, z1, KERB, *(walk or c["walk"]),
          size=1.3 + FRONT_STEP / 3, seed=seed)


FRONT = 5.4  # where the fronts of a street's houses stand, from the centre line
FRONT_STEP = 0.6  # how far a front may stand back: a row that steps shows its sides


def front(rng):
    return FRONT + rng.uniform(0, FRONT_STEP)


def city_block(g, side, z0, z1, rng, palette, style_fn, heights=(4.6, 6.8), gaps=(),
               widths=(3.5, 4.8)):
    """A row of houses along one side between z0 and z1, leaving the gaps open."""
    z = z0
    while z < z1 - 1.5:
        w = rng.uniform(*widths)
        zb = min(z + w, z1)
        if z1 - zb < 2.0:
            zb = z1
        if any(a < zb and z < b for a, b in gaps):
            z = zb
            continue
        style_fn(g, side, z, zb, rng, palette, heights)
        z = zb


def city1_house(g, side, z0, z1, rng, c, heights):
    wall = rng.choice(c["walls"])
    h = rng.uniform(*heights)
    shop = rng.choice(c["awnings"]) if rng.random() < 0.6 else None
    floors = 3 if h > 5.6 else 2
    boxes = rng.random() < 0.5 and not c.get("plain")
    house(g, side, front(rng) * side, z0, z1, h, wall, rng.choice(c["roofs"]), c["trim"], rng,
          style=rng.choice(("gable", "gable", "flat")), shop=shop, floors=floors,
          box_colors=[hexc("#8a5a44"), *FLOWERS[:3]] if boxes else None,
          depth=rng.uniform(3.6, 4.6), pots=not c.get("plain"))


def city1_street(g, z0, z1, rng, gaps_left=(), gaps_right=(), lamps=True, bunting=True,
                 trees=True, houses=True, plain=False):
    c = dict(CITY1, plain=plain)
    for side in (-1, 1):
        city1_walk(g, side, z0, z1, rng.randint(0, 999))
        gaps = gaps_left if side < 0 else gaps_right
        if houses:
            city_block(g, side, z0, z1, rng, c, city1_house, gaps=gaps)
        # Lamps and trees stand on the pavement, well clear of the road.
        n = int(round((z1 - z0) / 13.33))
        for k in range(n):
            z = z0 + (z1 - z0) * (k + 0.5) / n + side * 1.5
            if any(a - 1 < z < b + 1 for a, b in gaps):
                continue
            if lamps:
                lamp_post(g, side * 3.15, z, c["pole"])
            if trees and k % 2 == (0 if side < 0 else 1):
                zt = z + 6.0 if z + 6.0 < z1 - 1 else z - 6.0
                if not any(a - 1 < zt < b + 1 for a, b in gaps):
                    tree(g, side * 4.5, zt, rng, LEAF_PINKS + LEAF_GREENS, height=2.5,
                         radius=1.0, planter=hexc("#e9a0a6"))
    if bunting:
        n = int(round((z1 - z0) / 13.33))
        for k in range(n):
            z = z0 + (z1 - z0) * (k + 0.5) / n
            if any(a - 1 < z < b + 1 for a, b in tuple(gaps_left) + tuple(gaps_right)):
                continue
            bunting_string(g, z, -5.3, 5.3, 6.4, 1.0, c["bunting"], flags=12, drop=0.6)


def city_cross_street(g, zc, half, road, walk_colors, kerb_colors, rng, house_fn, palette,
                      far=36.0):
    """A side street crossing the main road at zc, half its width either side."""
    strip_ground(g, [-far, -ROAD], zc - half, zc + half, 0.0, road, step=half, seed=5,
                 vary=0.04)
    strip_ground(g, [ROAD, far], zc - half, zc + half, 0.0, road, step=half, seed=6, vary=0.04)
    # Its own pavements and the corner buildings' sides.
    for zs, sgn in ((zc - half, -1), (zc + half, 1)):
        for side in (-1, 1):
            x0, x1 = sorted((side * ROAD, side * far))
            z_in, z_out = sorted((zs, zs + sgn * 2.8))
            g.poly([(x0, KERB, z_in), (x0, KERB, z_out), (x1, KERB, z_out), (x1, KERB, z_in)],
                   walk_colors[0], (0, 1, 0))
            g.poly([(x0, 0, zs), (x1, 0, zs), (x1, KERB, zs), (x0, KERB, zs)], kerb_colors[0],
                   (0, 0, -sgn))
            # A long row of fronts along the side street: big, simple shapes.
            xs = 5.4 * side
            z_face = zs + sgn * 2.8
            x = xs
            while abs(x) < far - 2:
                w = rng.uniform(4.5, 6.5)
                xa, xb = sorted((x, x + side * w))
                h = rng.uniform(5, 9)
                wall = rng.choice(palette["walls"])
                zb = z_face + sgn * 4
                za, zz = sorted((z_face, zb))
                g.poly([(xa, 0, z_face), (xb, 0, z_face), (xb, h, z_face), (xa, h, z_face)],
                       vgrad(shade(wall, 0.85), wall, 0, h), (0, 0, -sgn))
                g.poly([(xa, h, za), (xa, h, zz), (xb, h, zz), (xb, h, za)],
                       rng.choice(palette["roofs"]), (0, 1, 0))
                # Two rows of windows as plain panes: enough at this distance.
                for row in (2.5, 4.4):
                    if row + 1.1 < h:
                        for col in range(2):
                            wx0 = xa + (xb - xa) * (0.18 + 0.44 * col)
                            wx1 = wx0 + (xb - xa) * 0.22
                            zf = z_face - sgn * 0.03
                            g.poly([(wx0, row, zf), (wx1, row, zf), (wx1, row + 1.0, zf),
                                    (wx0, row + 1.0, zf)], hexc("#9cc4ec"), (0, 0, -sgn))
                x += side * w


def zebra(g, z, color):
    # Six bars, the lane lines running between them.
    for k in range(6):
        x = -2.0 + k * 0.8 - 0.225
        g.poly([(x, 0.007, z - 0.9), (x, 0.007, z + 0.9), (x + 0.45, 0.007, z + 0.9),
                (x + 0.45, 0.007, z - 0.9)], color, (0, 1, 0))


def traffic_sign(g, x, z, pole, face, rim):
    cylinder(g, (x, 0, z), 0.05, 2.6, 5, pole, caps=(False, True))
    piece = Geo()
    prism_xy(piece, circle2(0, 0, 0.36, 8), -0.03, 0.03, rim)
    prism_xy(piece, circle2(0, 0, 0.3, 8), -0.045, -0.03, face)
    g.merge(piece, rot_y(0), (x, 2.75, z))


# ---- City 2: the harbour town, stepped gables, shutters, cobbles, globe lamps, string lights


def city2_road(node, z0, z1, seed, paint=None):
    c = CITY2
    g = node.geo()
    strip_ground(road_surface(node, "City2"), [-ROAD, -0.75, 0.75, ROAD], z0, z1, 0.0, c["road"],
                 step=5.0, seed=seed, vary=0.06, tile=ROAD_TILES["City2"])
    # Pale setts mark the lanes, in short runs.
    for x in (-0.75, 0.75):
        dashes(g, x, z0, z1, 1.2, 0.8, 0.16, 0.004, c["line"], phase=0.2)
    rng = random.Random(seed)
    # A gutter of darker setts along each kerb, and a few stones of another colour.
    for side in (-1, 1):
        x0, x1 = sorted((side * 2.25, side * 2.5))
        g.poly([(x0, 0.003, z0), (x0, 0.003, z1), (x1, 0.003, z1), (x1, 0.003, z0)],
               c["road_dark"], (0, 1, 0))


def city2_walk(g, side, z0, z1, seed):
    c = CITY2
    kerb_run(g, side, ROAD, ROAD + 0.25, z0, z1, KERB, c["kerb"], block=1.6)
    tiles(g, side, ROAD + 0.25, FRONT + FRONT_STEP, z0, z1, KERB, *c["walk"],
          size=1.4 + FRONT_STEP / 3, seed=seed)


def city2_house(g, side, z0, z1, rng, c, heights):
    wall = rng.choice(c["walls"])
    h = rng.uniform(5.2, 7.6)
    shop = rng.choice(c["awnings"]) if rng.random() < 0.4 else None
    x_front = front(rng)
    house(g, side, x_front * side, z0, z1, h, wall, rng.choice(c["roofs"]), c["trim"], rng,
          style=rng.choice(("step", "step", "flat")), shop=shop, floors=3,
          shutters=rng.choice(c["shutters"]), arch=rng.random() < 0.5,
          balcony=hexc("#243447") if rng.random() < 0.25 else None,
          box_colors=[hexc("#d9826b"), hexc("#ff5d73"), hexc("#ffffff")]
          if rng.random() < 0.4 else None, depth=rng.uniform(3.6, 4.4))
    # A flag sticking out of some fronts: colour at the height nobody runs at.
    if rng.random() < 0.35:
        zm = (z0 + z1) / 2
        x0 = x_front * side
        x1 = x0 - side * 1.1
        bar(g, (x0, 4.2, zm), (x1, 4.9, zm), 0.03, 4, hexc("#fdfdfd"))
        fl = rng.choice(c["shutters"])
        g.quad((x1 + side * 0.1, 4.85, zm), (x1 + side * 0.6, 4.55, zm),
               (x1 + side * 0.6, 3.85, zm), (x1 + side * 0.1, 4.15, zm), fl, (0, 0, -1),
               two_sided=True)


def string_lights(g, z, y, bulbs=14):
    pts = sag_line((-5.3, y, z), (5.3, y, z), 0.7, bulbs)
    rope(g, pts, 0.012, hexc("#2a2a3a"))
    for i, p in enumerate(pts[1:-1]):
        c = (hexc("#fff3a8"), hexc("#ffc46b"), hexc("#ffd9f0"))[i % 3]
        gem(g, (p[0], p[1] - 0.12, p[2]), (0.09, 0.12, 0.09), c)


def city2_street(g, z0, z1, rng, gaps_left=(), gaps_right=(), lights=True, houses=True):
    c = CITY2
    for side in (-1, 1):
        city2_walk(g, side, z0, z1, rng.randint(0, 999))
        gaps = gaps_left if side < 0 else gaps_right
        if houses:
            city_block(g, side, z0, z1, rng, c, city2_house, gaps=gaps, widths=(4.4, 5.8))
        n = int(round((z1 - z0) / 13.33))
        for k in range(n):
            z = z0 + (z1 - z0) * (k + 0.5) / n - side * 2.0
            if any(a - 1 < z < b + 1 for a, b in gaps):
                continue
            if k % 2 == 0:
                lamp_post(g, side * 3.0, z, c["pole"], glass=hexc("#fffbea"), height=3.0,
                          style="globe")
            else:
                # A bay tree in a tub.
                box(g, (side * 3.3 - 0.35, KERB, z - 0.35), (side * 3.3 + 0.35, KERB + 0.55,
                                                            z + 0.35), hexc("#2f6f9e"),
                    skip=("-y",), top=hexc("#6b4e3d"))
                cylinder(g, (side * 3.3, KERB + 0.5, z), 0.05, 1.1, 4, TRUNK, caps=(False, False))
                blob(g, (side * 3.3, KERB + 1.9, z), (0.55, 0.55, 0.55),
                     vgrad(hexc("#3f9a55"), hexc("#79cf6a"), KERB + 1.4, KERB + 2.4), subdiv=1)
            # Bollards at the kerb.
            cylinder(g, (side * 2.95, KERB, z + 4.0), 0.09, 0.6, 5, c["pole"], r_top=0.07)
    if lights:
        n = int(round((z1 - z0) / 13.33))
        for k in range(n):
            z = z0 + (z1 - z0) * (k + 0.5) / n
            if any(a - 1 < z < b + 1 for a, b in tuple(gaps_left) + tuple(gaps_right)):
                continue
            string_lights(g, z, 5.8)


# ---- Park 1: the dirt road between white picket fences, round pastel trees and flowers


def park1_road(node, z0, z1, seed, paint=None):
    c = PARK1
    g = node.geo()
    strip_ground(road_surface(node, "Park1"), [-ROAD, -2.0, -0.9, 0.9, 2.0, ROAD], z0, z1, 0.0,
                 paint or (lambda p: mix(c["road"], c["road_dark"],
                                         0.6 if abs(abs(p[0]) - 1.45) < 0.6 else 0.0)),
                 step=3.0, seed=seed, vary=0.05, tile=ROAD_TILE)
    rng = random.Random(seed)
    # Grass tufts and pebbles near the edges and between the lanes: detail where half the
    # screen looks.
    for _ in range(16):
        x = rng.choice((-1, 1)) * rng.uniform(0.6, 2.5)
        z = rng.uniform(z0 + 0.5, z1 - 0.5)
        tuft(g, x, z, rng)
    for _ in range(10):
        x = rng.uniform(-2.4, 2.4)
        z = rng.uniform(z0 + 0.5, z1 - 0.5)
        patch(g, x, z, rng.uniform(0.06, 0.14), 5, 0.01, hexc("#c99563"), rng.randint(0, 999))
    for _ in range(3):
        # Damp, darker dirt: the road's picture darkens it, so the patch is picked darker still.
        patch(g, rng.uniform(-1.8, 1.8), rng.uniform(z0 + 2, z1 - 2), rng.uniform(0.3, 0.55), 9,
              0.004, shade(c["road_dark"], 0.88), rng.randint(0, 999), squash=1.6)


def tuft(g, x, z, rng, color=None):
    color = color or rng.choice((hexc("#74c95c"), hexc("#5fb85a"), hexc("#8bd66a")))
    for k in range(3):
        a = rng.uniform(0, math.pi)
        dx, dz = math.cos(a) * 0.09, math.sin(a) * 0.09
        lean = rng.uniform(-0.06, 0.06)
        tip = (x + lean + (k - 1) * 0.05, 0.22 + rng.uniform(0, 0.08), z + lean)
        g.quad((x - dx, 0.0, z - dz), (x + dx, 0.0, z + dz), tip, tip, shade(color, 0.9))
        g.tri((x - dx, 0.0, z - dz), (x + dx, 0.0, z + dz), tip, color)
        g.tri((x + dx, 0.0, z + dz), (x - dx, 0.0, z - dz), tip, color)


def flower(g, x, z, y, color, rng):
    pts = [(x + math.cos(a) * 0.11, y, z + math.sin(a) * 0.11)
           for a in (2 * math.pi * i / 5 + rng.uniform(0, 1) for i in range(5))]
    g.poly(pts, color, (0, 1, 0))
    g.tri((x - 0.04, y + 0.01, z), (x, y + 0.01, z + 0.04), (x + 0.04, y + 0.01, z),
          hexc("#ffcf3a"), (0, 1, 0))


def verge(g, side, z0, z1, x0, x1, color, dark, seed, y=0.03):
    xs = [side * x0, side * (x0 + 1.2), side * x1]
    xs.sort()
    strip_ground(g, xs, z0, z1, y, lambda p: mix(color, dark, noise(seed, p[0], p[2]) * 0.7),
                 step=5.0, seed=seed)
    # A soft grass lip where the road meets the verge.
    xe = side * x0
    g.poly([(xe, 0.0, z0), (xe, 0.0, z1), (xe, y, z1), (xe, y, z0)], dark, (-side, 0, 0))


PICKET_TEXTURE = None


def picket_texture():
    """Eight pickets with their rails, white with a soft shade, gaps cut out."""
    global PICKET_TEXTURE
    if PICKET_TEXTURE:
        return PICKET_TEXTURE
    w, h = 128, 64
    px = bytearray(w * h * 4)
    for y in range(h):
        v = 1 - y / (h - 1)  # 0 at the bottom row of the picture, which is its last row
        for x in range(w):
            u = (x % 16) / 16.0
            picket = 0.18 < u < 0.82 and v < 0.86 - abs(u - 0.5) * 0.5
            rail = (0.22 < v < 0.32) or (0.6 < v < 0.7)
            on = picket or rail
            tone = 236 - int(30 * (1 - v)) if picket else 222
            i = (y * w + x) * 4
            px[i:i + 4] = bytes((tone, tone, min(255, tone + 6), 255 if on else 0))
    PICKET_TEXTURE = png(w, h, px)
    return PICKET_TEXTURE


def picket_run(node, x, z0, z1, height=0.9):
    """A picket fence as one textured, two-sided band: two triangles however long it is."""
    g = node.geo("Pickets")
    repeats = (z1 - z0) / 2.4
    uvs = [(0, 1), (repeats, 1), (repeats, 0), (0, 0)]
    g.quad((x, 0, z0), (x, 0, z1), (x, height, z1), (x, height, z0), WHITE, (-1, 0, 0),
           uvs=uvs)
    g.quad((x, 0, z0), (x, 0, z1), (x, height, z1), (x, height, z0), shade(WHITE, 0.92),
           (1, 0, 0), uvs=uvs)


def park1_side(node, g, side, z0, z1, rng, fence=True, gaps=()):
    c = PARK1
    verge(g, side, z0, z1, ROAD, 14.0, c["verge"], c["verge_dark"], rng.randint(0, 999))
    if fence:
        z = z0
        for a, b in sorted(gaps) + [(z1, z1)]:
            if a > z + 0.5:
                picket_run(node, side * 3.25, z, a)
            z = max(z, b)
    # Flowering bushes between the road and the fence, with loose flowers in the grass.
    z = z0 + rng.uniform(1.0, 3.0)
    while z < z1 - 1:
        if not any(a - 1 < z < b + 1 for a, b in gaps):
            bush(g, side * 2.95, z, 0.42, rng.choice(LEAF_GREENS), FLOWERS, rng, h=0.42)
        z += rng.uniform(5.5, 7.5)
    for _ in range(14):
        fx = side * rng.uniform(2.75, 3.15)
        fz = rng.uniform(z0 + 0.3, z1 - 0.3)
        if not any(a < fz < b for a, b in gaps):
            flower(g, fx, fz, 0.05, rng.choice(FLOWERS), rng)
    # Round trees in pastel colours beyond the fence; bigger and simpler further out.
    z = z0 + rng.uniform(0.5, 3)
    while z < z1 - 0.5:
        if not any(a - 2 < z < b + 2 for a, b in gaps):
            tree(g, side * rng.uniform(4.6, 5.6), z, rng,
                 LEAF_PINKS + LEAF_GREENS + LEAF_ORANGES + LEAF_YELLOWS,
                 height=rng.uniform(2.4, 3.2), radius=rng.uniform(1.2, 1.6), lumps=2)
        z += rng.uniform(5.5, 7.5)
    z = z0 + rng.uniform(2, 6)
    while z < z1:
        tree(g, side * rng.uniform(9, 12), z, rng, LEAF_GREENS + LEAF_PINKS + LEAF_ORANGES,
             height=rng.uniform(3.5, 4.5), radius=rng.uniform(2.0, 2.6), subdiv=0)
        z += rng.uniform(9, 13)
    for _ in range(6):
        flower(g, side * rng.uniform(3.6, 7.0), rng.uniform(z0 + 0.5, z1 - 0.5), 0.05,
               rng.choice(FLOWERS), rng)


def park1_street(node, g, z0, z1, rng, gaps_left=(), gaps_right=(), fence=True):
    for side in (-1, 1):
        park1_side(node, g, side, z0, z1, rng, fence,
                   gaps_left if side < 0 else gaps_right)


# ---- Park 2: the lakeside meadow, a mown grass road between box hedges, willows and lavender


def park2_road(node, z0, z1, seed, paint=None):
    c = PARK2
    g = node.geo()
    r = road_surface(node, "Park2")
    n = max(1, int(round((z1 - z0) / 2.0)))
    for i in range(n):
        za = z0 + (z1 - z0) * i / n
        zb = z0 + (z1 - z0) * (i + 1) / n
        # Mowing stripes.
        tone = c["road"] if i % 2 == 0 else c["road_stripe"]
        strip_ground(r, [-ROAD, -0.75, 0.75, ROAD], za, zb, 0.0,
                     lambda p, tone=tone: mix(tone, shade(tone, 0.94), noise(seed, p[0], p[2])),
                     step=zb - za, seed=seed, tile=ROAD_TILE)
    # A kerb of pale stones along both edges says where the lawn road ends.
    for side in (-1, 1):
        x0, x1 = sorted((side * (ROAD - 0.16), side * ROAD))
        n = max(2, int(round((z1 - z0) / 0.8)))
        for k in range(n):
            za = z0 + (z1 - z0) * k / n + 0.03
            zb = z0 + (z1 - z0) * (k + 1) / n - 0.03
            g.poly([(x0, 0.02, za), (x0, 0.02, zb), (x1, 0.02, zb), (x1, 0.02, za)],
                   c["edge"] if k % 2 == 0 else shade(c["edge"], 0.93), (0, 1, 0))
    # Small pale stepping stones down the lane lines, and daisies in the lawn.
    rng = random.Random(seed)
    for x in (-0.75, 0.75):
        z = z0 + 0.6
        while z < z1 - 0.4:
            stone = mix(c["edge"], hexc("#d6cdb8"), rng.random() * 0.6)
            patch(g, x + rng.uniform(-0.04, 0.04), z, 0.14, 7, 0.008, stone,
                  rng.randint(0, 999), squash=1.2)
            z += 1.25
    for _ in range(22):
        x = rng.uniform(-2.4, 2.4)
        if min(abs(x - 0.75), abs(x + 0.75)) < 0.2:
            continue
        daisy = rng.choice((hexc("#ffffff"), hexc("#ffffff"), hexc("#ffe86a"), hexc("#ffc2dd")))
        z = rng.uniform(z0 + 0.3, z1 - 0.3)
        g.poly([(x - 0.06, 0.006, z), (x, 0.006, z + 0.06), (x + 0.06, 0.006, z),
                (x, 0.006, z - 0.06)], daisy, (0, 1, 0))
    for _ in range(6):
        flower(g, rng.uniform(-2.3, 2.3), rng.uniform(z0 + 1, z1 - 1), 0.01,
               rng.choice((hexc("#ffffff"), hexc("#ffe86a"))), rng)


def hedge_run(g, side, z0, z1, color, x=2.85, h=0.55):
    x0, x1 = sorted((side * x, side * (x + 0.55)))
    box(g, (x0, 0, z0), (x1, h, z1), vgrad(shade(color, 0.78), color, 0, h), skip=("-y",),
        top=shade(color, 1.1))


def lake(g, side, z0, z1, rng, x0=4.2, x1=40.0):
    c = PARK2
    xa, xb = sorted((side * x0, side * x1))
    # The bank, then the water a little lower.
    g.poly([(side * 3.4, 0.03, z0), (side * 3.4, 0.03, z1), (side * x0, 0.03, z1),
            (side * x0, 0.03, z0)], c["verge"], (0, 1, 0))
    g.poly([(side * x0, 0.03, z0), (side * x0, 0.03, z1), (side * (x0 + 0.3), -0.2, z1),
            (side * (x0 + 0.3), -0.2, z0)], hexc("#c9b48a"), (-side, 1, 0))
    strip_ground(g, sorted([side * (x0 + 0.3), side * (x0 + 4), side * x1]), z0, z1, -0.2,
                 lambda p: mix(c["water"], c["water_deep"], min(abs(p[0]) / 25.0, 1)),
                 step=10.0, seed=7)
    for _ in range(5):
        lx = side * rng.uniform(x0 + 1.0, x0 + 7)
        lz = rng.uniform(z0 + 1, z1 - 1)
        pad = circle2(lx, lz, rng.uniform(0.35, 0.55), 7)
        g.poly([(p[0], -0.18, p[1]) for p in pad][:6], hexc("#5fbf72"), (0, 1, 0))
        if rng.random() < 0.5:
            flower(g, lx, lz, -0.16, hexc("#ffb3d1"), rng)
    for _ in range(6):
        rx = side * rng.uniform(x0 + 0.1, x0 + 0.6)
        rz = rng.uniform(z0 + 0.5, z1 - 0.5)
        for k in range(2):
            top = (rx + rng.uniform(-0.1, 0.1), rng.uniform(0.8, 1.3), rz + k * 0.1)
            g.tri((rx - 0.05, -0.2, rz + k * 0.1), (rx + 0.05, -0.2, rz + k * 0.1), top,
                  hexc("#6aa84f"), (0, 0, -1))
            g.tri((rx - 0.05, -0.2, rz + k * 0.1), (rx + 0.05, -0.2, rz + k * 0.1), top,
                  hexc("#6aa84f"), (0, 0, 1))


def willow(g, x, z, rng):
    cylinder(g, (x, 0, z), 0.2, 2.8, 5, vgrad(hexc("#6b4234"), hexc("#8a5a44"), 0, 2.8),
             caps=(False, False))
    c = rng.choice((hexc("#9ad86e"), hexc("#86cc66")))
    blob(g, (x, 3.4, z), (1.7, 1.1, 1.7), vgrad(shade(c, 0.85), shade(c, 1.1), 2.6, 4.4),
         subdiv=1, rng=rng, wobble=0.08)
    # Hanging curtains of leaves.
    for k in range(7):
        a = 2 * math.pi * k / 7 + rng.uniform(-0.2, 0.2)
        px, pz = x + math.cos(a) * 1.45, z + math.sin(a) * 1.45
        w = 0.4
        tx, tz = -math.sin(a) * w, math.cos(a) * w
        bottom = rng.uniform(0.9, 1.5)
        g.quad((px - tx, 3.2, pz - tz), (px + tx, 3.2, pz + tz),
               (px + tx * 0.5 + math.cos(a) * 0.15, bottom, pz + tz * 0.5 + math.sin(a) * 0.15),
               (px - tx * 0.5 + math.cos(a) * 0.15, bottom, pz - tz * 0.5 + math.sin(a) * 0.15),
               vgrad(shade(c, 0.8), c, bottom, 3.2), (math.cos(a), 0, math.sin(a)),
               two_sided=True)


def lavender_bed(g, side, z0, z1, x0, x1):
    """A bed of lavender: rows of purple tufts on dark soil."""
    c = PARK2
    xa, xb = sorted((side * x0, side * x1))
    g.poly([(xa, 0.035, z0), (xa, 0.035, z1), (xb, 0.035, z1), (xb, 0.035, z0)],
           hexc("#8a6a52"), (0, 1, 0))
    for row in range(2):
        x = xa + (xb - xa) * (row + 0.5) / 2
        n = int((z1 - z0) / 0.55)
        for k in range(n):
            z = z0 + (z1 - z0) * (k + 0.5) / n
            cone(g, (x, 0.03, z), 0.24, 0.55, 5,
                 vgrad(hexc("#6f9f5a"), shade(c["lavender"], 1.05), 0.05, 0.5))


def park2_side(g, side, z0, z1, rng, gaps=(), lake_side=-1):
    c = PARK2
    verge(g, side, z0, z1, ROAD, 3.4 if side == lake_side else 16.0, c["verge"],
          shade(c["verge"], 0.88), rng.randint(0, 999))
    # Box hedges along the road, broken every so often.
    z = z0
    while z < z1:
        zb = min(z + rng.uniform(5, 8), z1)
        if not any(a < zb and z < b for a, b in gaps):
            hedge_run(g, side, z + 0.3, zb - 0.3, c["hedge"])
        z = zb
    if side == lake_side:
        lake(g, side, z0, z1, rng)
        z = z0 + rng.uniform(2, 5)
        while z < z1 - 1:
            lamp_post(g, side * 3.55, z, hexc("#5b4636"), glass=hexc("#fff1b8"), height=2.4)
            z += 13.33
        # Ducks on the water and, now and then, a jetty out to them.
        for _ in range(3):
            duck(g, side * rng.uniform(6, 12), rng.uniform(z0 + 2, z1 - 2), rng)
        if z1 - z0 > 20 and rng.random() < 0.7:
            jetty(g, side, rng.uniform(z0 + 4, z1 - 8))
    else:
        z = z0 + rng.uniform(1, 4)
        while z < z1 - 1:
            if not any(a - 2 < z < b + 2 for a, b in gaps):
                if rng.random() < 0.5:
                    willow(g, side * rng.uniform(6.0, 7.0), z, rng)
                else:
                    tree(g, side * rng.uniform(5.5, 6.5), z, rng, LEAF_GREENS + LEAF_YELLOWS,
                         height=3.0, radius=1.5, lumps=2)
            z += rng.uniform(7, 10)
        lb0 = z0 + rng.uniform(0, 4)
        while lb0 < z1 - 6:
            if not any(a - 1 < lb0 + 3 < b + 1 for a, b in gaps):
                lavender_bed(g, side, lb0, lb0 + 5.5, 3.7, 4.7)
            lb0 += rng.uniform(9, 13)
        z = z0 + rng.uniform(3, 8)
        while z < z1:
            cone_tree(g, side * rng.uniform(11, 15), z, rng, [hexc("#3f9a55"), hexc("#4fae5e")],
                      height=rng.uniform(5, 7), radius=1.6)
            z += rng.uniform(6, 10)
    for _ in range(18):
        fx = side * rng.uniform(ROAD + 0.1, 2.8)
        flower(g, fx, rng.uniform(z0 + 0.3, z1 - 0.3), 0.05, rng.choice(FLOWERS), rng)
    if side != lake_side:
        # Wild flowers in the meadow beyond the hedge.
        for _ in range(24):
            flower(g, side * rng.uniform(3.5, 8.0), rng.uniform(z0 + 0.3, z1 - 0.3), 0.05,
                   rng.choice(FLOWERS), rng)


def duck(g, x, z, rng):
    c = rng.choice((hexc("#ffffff"), hexc("#ffe27a")))
    blob(g, (x, -0.12, z), (0.28, 0.2, 0.4), c, subdiv=0)
    blob(g, (x, 0.18, z - 0.28), (0.15, 0.15, 0.15), c, subdiv=0)
    gem(g, (x, 0.16, z - 0.45), (0.05, 0.04, 0.08), hexc("#ff9a3d"))


def jetty(g, side, z):
    wood = PARK2["wood"]
    x0, x1 = sorted((side * 4.0, side * 9.0))
    for k in range(8):
        xa = x0 + (x1 - x0) * k / 8
        xb = x0 + (x1 - x0) * (k + 1) / 8 - 0.05
        g.poly([(xa, 0.15, z), (xa, 0.15, z + 1.6), (xb, 0.15, z + 1.6), (xb, 0.15, z)],
               shade(wood, 1.0 if k % 2 == 0 else 0.9), (0, 1, 0))
    for x in (x0 + 1.5, x1 - 0.2):
        for dz in (0.1, 1.5):
            cylinder(g, (x, -0.6, z + dz), 0.08, 0.9, 5, shade(wood, 0.8))


def park2_street(g, z0, z1, rng, gaps_left=(), gaps_right=()):
    for side in (-1, 1):
        park2_side(g, side, z0, z1, rng, gaps_left if side < 0 else gaps_right)


# ---- the four areas as one table: a road painter, a street dresser, the gate that welcomes a
# runner into the area


class Area:
    def __init__(self, key, road, colour):
        self.key, self.road, self.colour = key, road, colour

    def street(self, node, g, z0, z1, rng, gaps_left=(), gaps_right=()):
        if self.key == "City1":
            city1_street(g, z0, z1, rng, gaps_left, gaps_right)
        elif self.key == "City2":
            city2_street(g, z0, z1, rng, gaps_left, gaps_right)
        elif self.key == "Park1":
            park1_street(node, g, z0, z1, rng, gaps_left, gaps_right)
        else:
            park2_street(g, z0, z1, rng, gaps_left, gaps_right)


AREAS = {
    "City1": Area("City1", city1_road, CITY1["road"]),
    "City2": Area("City2", city2_road, CITY2["road"]),
    "Park1": Area("Park1", park1_road, PARK1["road"]),
    "Park2": Area("Park2", park2_road, PARK2["road"]),
}


ROAD_PICTURES = {area: make() for area, make in ROADS.items()}


def cell_model(name):
    model = Model(name)
    # Pickets are bright white in any light, as painted wood in the sun looks.
    model.material(Material("Pickets", blend="MASK", texture=picket_texture(), repeat=True,
                            unlit=True))
    for area, picture in ROAD_PICTURES.items():
        model.material(Material("Road" + area, texture=picture, repeat=True))
    root = model.node(Node("Scenery"))
    model.node(ground_collider())
    return model, root


def straight(area, name, seed):
    model, root = cell_model(name)
    g = root.geo()
    rng = random.Random(seed)
    AREAS[area].road(root, -HALF, HALF, seed)
    AREAS[area].street(root, g, -HALF, HALF, rng)
    return model


# ---- crossroads


def city_crossroad(area, name, seed):
    model, root = cell_model(name)
    g = root.geo()
    rng = random.Random(seed)
    a = AREAS[area]
    a.road(root, -HALF, HALF, seed)
    gap = ((-5.6, 5.6),)
    a.street(root, g, -HALF, HALF, rng, gap, gap)
    c = CITY1 if area == "City1" else CITY2
    # The crossing street's surface joins the main road at its edges.
    city_cross_street(g, 0.0, 2.8, c["road"], c["walk"], c["kerb"], rng,
                      None, c)
    zebra(g, -7.2, c["line"])
    zebra(g, 7.2, c["line"])
    for x, z in ((-3.2, -6.0), (3.2, 6.0)):
        traffic_sign(g, x, z, hexc("#5d6b7a"), hexc("#4a7fe0"), WHITE)
    for x, z in ((3.2, -6.2), (-3.2, 6.2)):
        lamp_post(g, x, z, c["pole"], height=3.4)
    # Planters at the corners where the pavements turn.
    for x in (-4.3, 4.3):
        for z in (-4.0, 4.0):
            planter_box(g, x, z if abs(z) > 3 else z, hexc("#f0a0b4"), rng)
    return model


def park1_crossroad(name, seed):
    model, root = cell_model(name)
    g = root.geo()
    rng = random.Random(seed)
    park1_road(root, -HALF, HALF, seed)
    gap = ((-2.2, 2.2),)
    park1_street(root, g, -HALF, HALF, rng, gap, gap)
    # The crossing path runs off to both sides through the gaps in the fences.
    for side in (-1, 1):
        xa, xb = sorted((side * ROAD, side * 30.0))
        strip_ground(g, [xa, xb], -2.0, 2.0, 0.035, PARK1["road"], step=4.0, seed=9, vary=0.05)
    signpost(g, 3.0, 3.2, hexc("#9a6a48"), [(90, hexc("#fff4d6")), (-90, hexc("#ffe0a3")),
                                              (0, hexc("#fff4d6"))])
    bench(g, -4.2, 4.2, -1, hexc("#c98a5a"), hexc("#555a66"))
    bench(g, 4.2, -4.2, 1, hexc("#c98a5a"), hexc("#555a66"))
    for x, z in ((-3.2, -3.0), (3.2, -3.0), (-3.2, 3.0)):
        bush(g, x, z, 0.5, rng.choice(LEAF_GREENS), FLOWERS, rng, h=0.5)
    return model


def park2_crossroad(name, seed):
    model, root = cell_model(name)
    g = root.geo()
    rng = random.Random(seed)
    park2_road(root, -HALF, HALF, seed)
    gap = ((-2.4, 2.4),)
    park2_street(g, -HALF, HALF, rng, gap, gap)
    # A boardwalk crosses the road, out over the lake on one side and to a gazebo on the other.
    wood = PARK2["wood"]
    for k in range(10):
        za = -2.0 + k * 0.4
        shade_k = 1.0 if k % 2 == 0 else 0.92
        g.poly([(-ROAD, 0.012, za), (-ROAD, 0.012, za + 0.36), (ROAD, 0.012, za + 0.36),
                (ROAD, 0.012, za)], shade(wood, shade_k), (0, 1, 0))
    box(g, (-24.0, -0.05, -1.6), (-ROAD, 0.1, 1.6), shade(wood, 0.95), skip=("-y",))
    for x in range(-22, -3, 3):
        for z in (-1.5, 1.5):
            cylinder(g, (x, -0.5, z), 0.09, 1.4, 5, shade(wood, 0.8))
    gazebo(g, 7.5, 0.0)
    return model


def gazebo(g, x, z):
    c = hexc("#fbf5ff")
    box(g, (x - 2.2, 0, z - 2.2), (x + 2.2, 0.25, z + 2.2), hexc("#e8e0d2"), skip=("-y",))
    for k in range(6):
        a = 2 * math.pi * k / 6
        bar(g, (x + math.cos(a) * 1.9, 0.25, z + math.sin(a) * 1.9),
            (x + math.cos(a) * 1.9, 2.7, z + math.sin(a) * 1.9), 0.08, 5, c)
    cylinder(g, (x, 2.7, z), 2.5, 0.25, 6, c, phase=0.0)
    cone(g, (x, 2.95, z), 2.5, 1.5, 6, hexc("#d98aa8"))
    blob(g, (x, 4.5, z), (0.15, 0.15, 0.15), hexc("#ffd45e"), subdiv=0)


# ---- area changes: the old area up to a gate in the middle of the cell, the new one after it


def gate(g, area, rng):
    """The gateway that welcomes the runner into an area. Everything in reach of a running pet
    stays off the road; the arch passes far above any jump."""
    if area == "City1":
        for side in (-1, 1):
            box(g, (side * 3.4 - 0.45, 0, -0.45), (side * 3.4 + 0.45, 4.6, 0.45),
                vgrad(hexc("#e6a3b7"), hexc("#f7c6d4"), 0, 4.6), skip=("-y",),
                top=hexc("#ffffff"))
            planter_box(g, side * 3.4, 0.0, hexc("#ffffff"), rng, w=0.8)
        sign_arch(g, hexc("#b388ff"), hexc("#ffffff"), 4.6, 5.7)
        bunting_string(g, 0.3, -3.4, 3.4, 5.0, 0.6, CITY1["bunting"], flags=9, drop=0.45)
    elif area == "City2":
        for side in (-1, 1):
            for k in range(6):
                c = hexc("#ffffff") if k % 2 == 0 else hexc("#2c6fb8")
                cylinder(g, (side * 3.4, k * 0.8, 0), 0.42 - k * 0.02, 0.8, 8, c,
                         r_top=0.4 - k * 0.02, caps=(False, k == 5))
            blob(g, (side * 3.4, 5.15, 0), (0.35, 0.35, 0.35), hexc("#ffd45e"), subdiv=0)
        sign_arch(g, hexc("#2c6fb8"), hexc("#fffaf0"), 4.8, 5.9)
        string_lights(g, 0.3, 4.75, bulbs=10)
    elif area == "Park1":
        wood = hexc("#b98155")
        for side in (-1, 1):
            box(g, (side * 3.4 - 0.2, 0, -0.2), (side * 3.4 + 0.2, 4.8, 0.2), wood, skip=("-y",))
            for y in (1.2, 2.4, 3.6):
                bush(g, side * 3.4, 0.0, 0.42, rng.choice(LEAF_GREENS), FLOWERS, rng, h=y)
        sign_arch(g, wood, hexc("#fff4d6"), 4.8, 5.8)
        for k in range(9):
            x = -3.2 + k * 0.8
            blob(g, (x, 4.9 + math.sin(k) * 0.1, 0), (0.32, 0.28, 0.32),
                 rng.choice(LEAF_PINKS + LEAF_GREENS), subdiv=0)
    else:
        for side in (-1, 1):
            box(g, (side * 3.6 - 0.6, 0, -0.7), (side * 3.6 + 0.6, 4.6, 0.7),
                vgrad(shade(PARK2["hedge"], 0.75), PARK2["hedge"], 0, 4.6), skip=("-y",),
                top=shade(PARK2["hedge"], 1.12))
        box(g, (-4.2, 4.6, -0.7), (4.2, 5.6, 0.7), vgrad(shade(PARK2["hedge"], 0.8),
                                                        PARK2["hedge"], 4.6, 5.6),
            top=shade(PARK2["hedge"], 1.12))
        for k in range(7):
            blob(g, (-3 + k, 5.65, 0), (0.25, 0.2, 0.25), rng.choice(FLOWERS), subdiv=0)


def sign_arch(g, frame, face, y0, y1):
    """A board across the top of a gate with a heart on it."""
    box(g, (-3.0, y0, -0.12), (3.0, y1, 0.12), frame)
    g.poly([(-2.7, y0 + 0.12, -0.13), (-2.7, y1 - 0.12, -0.13), (2.7, y1 - 0.12, -0.13),
            (2.7, y0 + 0.12, -0.13)], face, (0, 0, -1))
    heart = []
    for i in range(12):
        t = 2 * math.pi * i / 12
        hx = 16 * math.sin(t) ** 3
        hy = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        heart.append((hx * 0.022, (y0 + y1) / 2 + hy * 0.022))
    prism_xy(g, heart, -0.2, -0.13, hexc("#ff5d8f"))


def transition(src, dst, name, seed):
    model, root = cell_model(name)
    g = root.geo()
    rng = random.Random(seed)
    AREAS[src].road(root, -HALF, 0.0, seed)
    AREAS[dst].road(root, 0.0, HALF, seed + 1)
    # A paved threshold under the gate hides where one road surface gives way to the other.
    for k in range(5):
        za = -1.0 + k * 0.4
        g.poly([(-ROAD, 0.01, za), (-ROAD, 0.01, za + 0.36), (ROAD, 0.01, za + 0.36),
                (ROAD, 0.01, za)], hexc("#f3e6d3") if k % 2 == 0 else hexc("#e6d6c0"),
               (0, 1, 0))
    AREAS[src].street(root, g, -HALF, -1.2, rng)
    AREAS[dst].street(root, g, 1.2, HALF, rng)
    # Ground under the gate where neither street reaches.
    for side in (-1, 1):
        xa, xb = sorted((side * ROAD, side * 16.0))
        g.poly([(xa, 0.02, -1.2), (xa, 0.02, 1.2), (xb, 0.02, 1.2), (xb, 0.02, -1.2)],
               hexc("#9ed66f"), (0, 1, 0))
    gate(g, dst, rng)
    return model


# ---- start tiles: the street the title stands in, closed off behind the runner


def town_hall(g, z, width=22.0):
    wall = hexc("#fbe3c8")
    box(g, (-width / 2, 0, z - 6), (width / 2, 8.5, z), vgrad(hexc("#e9c9ad"), wall, 0, 8.5),
        skip=("-y",), top=hexc("#d98a5e"))
    # A clock tower in the middle.
    box(g, (-1.8, 8.5, z - 4), (1.8, 13.0, z - 0.3), wall, skip=("-y",))
    cone(g, (0, 13.0, z - 2.15), 2.7, 3.0, 4, hexc("#7a6fd0"))
    cylinder(g, (0, 10.8, z - 0.25), 1.1, 0.08, 10, WHITE, caps=(False, True))
    g.poly([(-0.05, 10.8, z - 0.34), (0.05, 10.8, z - 0.34), (0.05, 11.6, z - 0.34),
            (-0.05, 11.6, z - 0.34)], hexc("#3b3355"), (0, 0, 1))
    g.poly([(0, 10.75, z - 0.34), (0, 10.85, z - 0.34), (0.6, 10.85, z - 0.34),
            (0.6, 10.75, z - 0.34)], hexc("#3b3355"), (0, 0, 1))
    for row in (1.0, 4.5):
        for k in range(7):
            x = -width / 2 + 1.6 + k * (width - 3.2) / 6 - 0.5
            if row < 2 and k == 3:
                # The big door.
                g.poly([(x - 0.4, 0, z + 0.02), (x + 1.4, 0, z + 0.02), (x + 1.4, 2.8, z + 0.02),
                        (x - 0.4, 2.8, z + 0.02)], hexc("#7a4b6e"), (0, 0, 1))
                continue
            g.poly([(x, row, z + 0.02), (x + 1.0, row, z + 0.02), (x + 1.0, row + 2.0, z + 0.02),
                    (x, row + 2.0, z + 0.02)], vgrad(hexc("#8fb8e8"), hexc("#cfe6ff"), row,
                                                      row + 2), (0, 0, 1))
    # Flags on the roof line.
    for x in (-8, -4, 4, 8):
        bar(g, (x, 8.5, z - 0.5), (x, 10.5, z - 0.5), 0.04, 4, WHITE)
        g.quad((x, 10.4, z - 0.5), (x + 1.0, 10.15, z - 0.5), (x + 1.0, 9.75, z - 0.5),
               (x, 9.95, z - 0.5), CITY1["bunting"][abs(x) % 5], (0, 0, 1), two_sided=True)


def fountain(g, x, z, water=hexc("#7cc8f2")):
    stone = hexc("#f1e4d6")
    cylinder(g, (x, 0, z), 1.6, 0.5, 10, stone)
    cylinder(g, (x, 0.48, z), 1.4, 0.03, 10, water)
    cylinder(g, (x, 0.5, z), 0.25, 1.2, 6, stone)
    cylinder(g, (x, 1.7, z), 0.75, 0.18, 10, stone, r_top=0.85)
    cylinder(g, (x, 1.86, z), 0.7, 0.02, 10, water)
    blob(g, (x, 2.2, z), (0.22, 0.45, 0.22), shade(water, 1.25), subdiv=0)


def cafe(g, x, z, rng, cloth):
    """A round table with a striped parasol."""
    cylinder(g, (x, 0, z), 0.05, 0.72, 4, hexc("#555a66"), caps=(False, False))
    cylinder(g, (x, 0.72, z), 0.45, 0.05, 8, WHITE)
    cylinder(g, (x, 0.77, z), 0.03, 1.6, 4, WHITE, caps=(False, False))
    for k in range(8):
        a0 = 2 * math.pi * k / 8
        a1 = 2 * math.pi * (k + 1) / 8
        c = cloth[k % 2]
        g.tri((x + math.cos(a0) * 1.3, 2.05, z + math.sin(a0) * 1.3),
              (x + math.cos(a1) * 1.3, 2.05, z + math.sin(a1) * 1.3), (x, 2.55, z), c)
        g.tri((x + math.cos(a0) * 1.3, 2.05, z + math.sin(a0) * 1.3),
              (x, 2.55, z), (x + math.cos(a1) * 1.3, 2.05, z + math.sin(a1) * 1.3),
              shade(c, 0.8))
    for dx in (-0.7, 0.7):
        box(g, (x + dx - 0.2, 0, z - 0.2), (x + dx + 0.2, 0.45, z + 0.2), hexc("#ff8fa8"),
            skip=("-y",))


def city_start(name, seed):
    model, root = cell_model(name)
    g = root.geo()
    rng = random.Random(seed)
    behind = -HALF - 10
    city1_road(root, behind, HALF, seed)
    # On the left, where the title camera looks, a small square with a fountain and a cafe.
    square = ((-16.0, 1.5),)
    city1_street(g, -HALF, HALF, rng, gaps_left=square, plain=True)
    # Behind the start only the houses the options camera sees, down to the town hall.
    city1_street(g, behind, -HALF, rng, lamps=False, bunting=False, trees=False, plain=True)
    tiles(g, -1, 5.4, 15.0, -16.0, 1.5, KERB, hexc("#f6e2cf"), hexc("#efd3bd"), size=2.2)
    # The title camera looks from the road's right towards (-9, -4.3), over the pet's back.
    fountain(g, -9.5, -4.3)
    for x, z in ((-6.4, -0.2), (-6.8, -9.6)):
        cafe(g, x, z, rng, (hexc("#ff6f86"), WHITE))
    for x, z in ((-4.2, -14.5), (-4.2, 0.2)):
        planter_box(g, x, z, hexc("#f0a0b4"), rng)
    for z in (-14.5, -3.0):
        tree(g, -13.5, z, rng, LEAF_PINKS, height=3.0, radius=1.5, lumps=2)
    # The houses that close the square.
    for z0, z1 in ((-16.0, -8.5), (-8.5, -1.5)):
        house(g, -1, -15.5, z0, z1, rng.uniform(5.5, 7.5), rng.choice(CITY1["walls"]),
              rng.choice(CITY1["roofs"]), WHITE, rng, style="gable",
              shop=rng.choice(CITY1["awnings"]), floors=3, depth=4.0)
    # Behind the start the street ends at the town hall, which the options camera looks at.
    town_hall(g, behind)
    return model


def barn(g, z):
    red = hexc("#e66a6a")
    box(g, (-7, 0, z - 8), (7, 5.0, z), vgrad(shade(red, 0.85), red, 0, 5), skip=("-y",))
    # The roof and the gable that faces down the road.
    g.tri((-7, 5.0, z), (7, 5.0, z), (0, 8.5, z), red, (0, 0, 1))
    for sgn in (-1, 1):
        g.quad((sgn * 7.4, 4.7, z + 0.3), (sgn * 7.4, 4.7, z - 8.3), (0, 8.7, z - 8.3),
               (0, 8.7, z + 0.3), hexc("#8a6fd0"), (sgn * 0.6, 1, 0))
    for sgn in (-1, 1):
        g.poly([(sgn * 0.1, 0, z + 0.02), (sgn * 2.4, 0, z + 0.02), (sgn * 2.4, 3.6, z + 0.02),
                (sgn * 0.1, 3.6, z + 0.02)], WHITE, (0, 0, 1))
        g.poly([(sgn * 0.3, 0.2, z + 0.04), (sgn * 2.2, 0.2, z + 0.04), (sgn * 2.2, 3.4, z + 0.04),
                (sgn * 0.3, 3.4, z + 0.04)], hexc("#c85050"), (0, 0, 1))
    # A horseshoe over the doors.
    ring = []
    for k in range(9):
        a = math.radians(200 + k * 140 / 8)
        ring.append((math.cos(a) * 0.7, 6.1 - math.sin(a) * 0.7))
    for i in range(len(ring) - 1):
        (x0, y0), (x1, y1) = ring[i], ring[i + 1]
        g.quad((x0 * 1.25, y0 + (y0 - 6.1) * 0.25, z + 0.05), (x1 * 1.25, y1 + (y1 - 6.1) * 0.25,
               z + 0.05), (x1, y1, z + 0.05), (x0, y0, z + 0.05), hexc("#ffd45e"), (0, 0, 1))


def park_start(name, seed):
    model, root = cell_model(name)
    g = root.geo()
    rng = random.Random(seed)
    behind = -HALF - 14
    park1_road(root, behind, HALF, seed)
    # The title camera looks across an open meadow with a pond and a big blossom tree.
    meadow = ((-15.0, 1.0),)
    park1_street(root, g, behind, HALF, rng, gaps_left=meadow)
    # The title camera looks from the road's right towards (-9, -4.3), over the pet's back.
    pond_x, pond_z = -9.0, -4.6
    pts = circle2(pond_x, pond_z, 2.6, 10)
    g.poly([(p[0], 0.045, p[1] * 0.7 + pond_z * 0.3) for p in pts], hexc("#69c3ee"),
           (0, 1, 0))
    for k in range(8):
        a = 2 * math.pi * k / 8
        blob(g, (pond_x + math.cos(a) * 2.7, 0.12, pond_z + math.sin(a) * 1.95),
             (0.45, 0.22, 0.35), hexc("#e8e2da"), subdiv=0)
    tree(g, -14.0, -2.5, rng, LEAF_PINKS, height=3.6, radius=2.4, lumps=3)
    tree(g, -7.0, -13.5, rng, LEAF_ORANGES, height=3.0, radius=1.7, lumps=2)
    for x, z in ((-4.2, -1.6), (-4.5, -10.5), (-11.5, -8.5), (-6.5, 0.5)):
        bush(g, x, z, 0.55, rng.choice(LEAF_GREENS), FLOWERS, rng, h=0.55)
    for _ in range(12):
        flower(g, rng.uniform(-12, -5), rng.uniform(-8, -1), 0.05, rng.choice(FLOWERS), rng)
    # Far behind the meadow, big trees and a hill close the title's view.
    for x, z in ((-20, -9), (-23, -4.5), (-19, -0.5), (-26, -12), (-27, 2.5), (-21, 5.5)):
        tree(g, x, z, rng, LEAF_GREENS + LEAF_PINKS + LEAF_ORANGES, height=rng.uniform(3.5, 5),
             radius=rng.uniform(2.4, 3.2), subdiv=0)
    hill(g, -45, -4, 22, 9, 16, hexc("#a8d98a"), rng)
    picket_run(root, -3.25, -15.0, -11.5)
    picket_run(root, -3.25, -3.0, 1.0)
    signpost(g, -3.7, -12.6, hexc("#9a6a48"), [(-90, hexc("#fff4d6")), (-70, hexc("#ffe0a3"))])
    # Behind the start the road ends at the stable.
    barn(g, behind)
    return model


def hills_ring(g, rng, colors):
    for k in range(10):
        a = rng.uniform(0, 2 * math.pi)
        hill(g, math.cos(a) * 60, math.sin(a) * 60, rng.uniform(14, 22), rng.uniform(6, 10),
             rng.uniform(14, 22), rng.choice(colors), rng)


# ---- the table of every cell model and where it goes


CELLS = [
    ("Env/Start/Pet_StartTile", lambda n: city_start(n, 101)),
    ("Env/Start/Pet_StartTile2", lambda n: park_start(n, 102)),
    ("Env/PetCity1/Pet_City_Var1_Tile_Straight", lambda n: straight("City1", n, 11)),
    ("Env/PetCity1/Pet_City_Var1_Tile_Crossroad", lambda n: city_crossroad("City1", n, 12)),
    ("Env/PetCity1/Pet_City_Var1_Tile_to_City2", lambda n: transition("City1", "City2", n, 13)),
    ("Env/PetCity1/Pet_City_Var1_Tile_to_Park1", lambda n: transition("City1", "Park1", n, 14)),
    ("Env/PetCity1/Pet_City_Var1_Tile_to_Park2", lambda n: transition("City1", "Park2", n, 15)),
    ("Env/PetPark1/Pet_Park_Var1_Tile_Straight", lambda n: straight("Park1", n, 21)),
    ("Env/PetPark1/Pet_Park_Var1_Tile_Crossroad", lambda n: park1_crossroad(n, 22)),
    ("Env/PetPark1/Pet_Park_Var1_Tile_to_City1", lambda n: transition("Park1", "City1", n, 23)),
    ("Env/PetPark1/Pet_Park_Var1_Tile_to_City2", lambda n: transition("Park1", "City2", n, 24)),
    ("Env/PetPark1/Pet_Park_Var1_Tile_to_Park2", lambda n: transition("Park1", "Park2", n, 25)),
    ("Env/PetCity2/Pet_City_Var2_Tile_Straight", lambda n: straight("City2", n, 31)),
    ("Env/PetCity2/Pet_City_Var2_Tile_Crossroad", lambda n: city_crossroad("City2", n, 32)),
    ("Env/PetCity2/Pet_City_Var2_Tile_to_City1", lambda n: transition("City2", "City1", n, 33)),
    ("Env/PetCity2/Pet_City_Var2_Tile_to_Park1", lambda n: transition("City2", "Park1", n, 34)),
    ("Env/PetCity2/Pet_City_Var2_Tile_to_Park2", lambda n: transition("City2", "Park2", n, 35)),
    ("Env/PetPark2/Pet_Park_Var2_Tile_Straight", lambda n: straight("Park2", n, 41)),
    ("Env/PetPark2/Pet_Park_Var2_Tile_Crossroad", lambda n: park2_crossroad(n, 42)),
    ("Env/PetPark2/Pet_Park_Var2_Tile_City1", lambda n: transition("Park2", "City1", n, 43)),
    ("Env/PetPark2/Pet_Park_Var2_Tile_City2", lambda n: transition("Park2", "City2", n, 44)),
    ("Env/PetPark2/Pet_Park_Var2_Tile_Park1", lambda n: transition("Park2", "Park1", n, 45)),
]
