"""Pickups, the things the runner wears and the small effects' models: coins, power-ups, the gift
box, the daily word's letter tag, the magnet helmet and basket, the rainbow shield and wall, the
blob shadow, clouds and the far backdrop, and the plain models of the dormant traffic.
"""

import math
import random

from kit import (Model, Node, Material, box, cylinder, cone, blob, bar, prism_xy,
                 star2, circle2, hexc, mix, shade, vgrad, rot_x, rot_z, Geo, png, norm,
                 sub, add, scl, spin_clip, IDENTITY)
from pieces import WHITE, FLOWERS

TURN_SECONDS = 1.6  # a pickup floating on the track turns once round in this long
GOLD = hexc("#ffc83d")
GOLD_DARK = hexc("#e89a1c")
GOLD_LIGHT = hexc("#fff0a0")
RAINBOW = [hexc(c) for c in ("#ff5d73", "#ff9f43", "#ffe45e", "#6ee08a", "#4fc3ff", "#6f8cff",
                             "#b58bff")]


def upright(g, piece, y=0.0):
    """Stands a piece drawn in x and y (facing -z) as it is: a coin faces the runner."""
    g.merge(piece, IDENTITY, (0, y, 0))


def coin_geo(face, rim, emblem, emblem_pts, r=0.32, depth=0.07, sides=12):
    """A coin standing up to face the runner: a rim, two faces lighter at the top, and a raised
    emblem on each face. 64 triangles."""
    g = Geo()
    ring = circle2(0, 0, r, sides, math.pi / sides)
    prism_xy(g, ring, -depth / 2, depth / 2, rim, caps=False)
    grad = vgrad(shade(face, 0.92), shade(face, 1.08), -r, r)
    g.poly([(x, y, -depth / 2) for x, y in ring], grad, (0, 0, -1))
    g.poly([(x, y, depth / 2) for x, y in ring], grad, (0, 0, 1))
    for z, out in ((-depth / 2 - 0.008, -1), (depth / 2 + 0.008, 1)):
        pts = [(x, y, z) for x, y in emblem_pts]
        c = (sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts), z)
        for i in range(len(pts)):
            g.tri(c, pts[i], pts[(i + 1) % len(pts)], emblem, (0, 0, out))
    return g


def coin():
    m = Model("Coin")
    n = m.node(Node("Coin"))
    n.geo().merge(coin_geo(GOLD, GOLD_DARK, GOLD_LIGHT, star2(0, 0.01, 0.21, 0.09)))
    return m


def special_coin():
    m = Model("CoinSpecial")
    n = m.node(Node("Coin"))
    heart = []
    for i in range(10):
        t = 2 * math.pi * i / 10
        hx = 16 * math.sin(t) ** 3
        hy = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        heart.append((hx * 0.012, hy * 0.012 + 0.02))
    n.geo().merge(coin_geo(hexc("#ff8fd0"), hexc("#c45ad8"), WHITE, heart))
    return m


def magnet():
    m = Model("Magnet2")
    n = m.node(Node("Magnet"))
    g = n.geo()
    red, silver = hexc("#ff4d5e"), hexc("#e8eef8")
    # A horseshoe magnet standing up, open end down.
    steps = 9
    r = 0.2
    for i in range(steps):
        a0 = math.pi * i / steps
        a1 = math.pi * (i + 1) / steps
        p0 = (math.cos(a0) * r, 0.12 + math.sin(a0) * r, 0)
        p1 = (math.cos(a1) * r, 0.12 + math.sin(a1) * r, 0)
        bar(g, p0, p1, 0.085, 6, red, caps=False)
    for x in (-r, r):
        bar(g, (x, 0.12, 0), (x, -0.05, 0), 0.085, 6, red, caps=False)
        bar(g, (x, -0.05, 0), (x, -0.2, 0), 0.085, 6, silver)
    for x, y in ((-0.34, 0.3), (0.36, 0.34), (0.0, 0.48)):
        blob(g, (x, y, 0), (0.04, 0.04, 0.04), hexc("#fff3a0"), subdiv=0)
    spin_clip(m, n, TURN_SECONDS)
    return m


def ribbon_xy(g, pts, width, z, color, out):
    """A flat stroke through points in x and y, lying on the plane z and facing `out`."""
    for i in range(len(pts) - 1):
        (x0, y0), (x1, y1) = pts[i], pts[i + 1]
        d = norm((x1 - x0, y1 - y0, 0))
        n = (-d[1] * width / 2, d[0] * width / 2)
        # Overlap each piece a little so the joins show no gaps.
        e = (d[0] * width * 0.3, d[1] * width * 0.3)
        g.poly([(x0 - n[0] - e[0], y0 - n[1] - e[1], z), (x1 - n[0] + e[0], y1 - n[1] + e[1], z),
                (x1 + n[0] + e[0], y1 + n[1] + e[1], z), (x0 + n[0] - e[0], y0 + n[1] - e[1], z)],
               color, (0, 0, out))


def x_two(g, z, out, color):
    """The badge's "x2", read the right way round from the side it faces."""
    def at(pts):
        # Seen from -z, +x is on the right; from +z, on the left.
        return [(-x if out > 0 else x, y) for x, y in pts]
    ribbon_xy(g, at([(-0.22, -0.08), (-0.06, 0.08)]), 0.06, z, color, out)
    ribbon_xy(g, at([(-0.22, 0.08), (-0.06, -0.08)]), 0.06, z, color, out)
    two = [(0.0, 0.1)] + [(0.1 + math.cos(a) * 0.1, 0.1 + math.sin(a) * 0.09)
                          for a in (math.radians(d) for d in (160, 110, 60, 10, -40))]
    two += [(0.0, -0.13), (0.21, -0.13)]
    ribbon_xy(g, at(two), 0.065, z, color, out)


def double_score():
    m = Model("Double Score")
    n = m.node(Node("Badge"))
    g = n.geo()
    prism_xy(g, star2(0, 0, 0.42, 0.3, points=8, phase=90), -0.06, 0.06,
             vgrad(hexc("#8a5cff"), hexc("#c9a8ff"), -0.4, 0.4))
    prism_xy(g, circle2(0, 0, 0.3, 14), -0.08, 0.08, WHITE)
    # "x2" on both faces.
    x_two(g, -0.085, -1, hexc("#ff4d8d"))
    x_two(g, 0.085, 1, hexc("#ff4d8d"))
    spin_clip(m, n, TURN_SECONDS)
    return m


def double_jump():
    m = Model("Sprint")
    n = m.node(Node("Spring"))
    g = n.geo()
    # A spring with little wings: jump twice.
    coil = []
    for i in range(25):
        a = 2 * math.pi * i / 8
        coil.append((math.cos(a) * 0.16, -0.2 + i * 0.017, math.sin(a) * 0.16))
    for i in range(len(coil) - 1):
        bar(g, coil[i], coil[i + 1], 0.03, 4, hexc("#9fe6ff"), caps=False)
    cylinder(g, (0, -0.26, 0), 0.2, 0.06, 10, hexc("#4fc3ff"))
    cylinder(g, (0, 0.21, 0), 0.2, 0.06, 10, hexc("#4fc3ff"))
    for sx in (-1, 1):
        feathers = [(0.0, 0.0), (0.32, 0.16), (0.42, 0.04), (0.36, -0.04), (0.4, -0.12),
                    (0.3, -0.14)]
        prism_xy(g, [(sx * (0.2 + x), 0.1 + y) for x, y in feathers], -0.02, 0.02, WHITE)
    spin_clip(m, n, TURN_SECONDS)
    return m


def shield_pickup():
    m = Model("Invincibility")
    n = m.node(Node("Shield"))
    g = n.geo()
    outline = [(0, -0.42), (0.3, -0.22), (0.36, 0.18), (0.34, 0.34), (0.0, 0.38), (-0.34, 0.34),
               (-0.36, 0.18), (-0.3, -0.22)]
    prism_xy(g, outline, -0.06, 0.06, WHITE)
    # Rainbow bands across both faces.
    for k, c in enumerate(RAINBOW[:6]):
        y0, y1 = 0.3 - k * 0.11, 0.3 - (k + 1) * 0.11
        half0 = 0.3 - max(0, -y0) * 0.6
        half1 = 0.3 - max(0, -y1) * 0.6
        for z, out in ((-0.065, -1), (0.065, 1)):
            g.poly([(-half0, y0, z), (half0, y0, z), (half1, y1, z), (-half1, y1, z)], c,
                   (0, 0, out))
    spin_clip(m, n, TURN_SECONDS)
    return m


def gift_box():
    m = Model("GiftBox")
    n = m.node(Node("Gift"))
    g = n.geo()
    pink, ribbon = hexc("#ff7fb6"), hexc("#ffe45e")
    box(g, (-0.26, -0.26, -0.26), (0.26, 0.18, 0.26), vgrad(shade(pink, 0.85), pink, -0.26,
                                                            0.18))
    box(g, (-0.3, 0.18, -0.3), (0.3, 0.3, 0.3), shade(pink, 1.08))
    for a, b in (((-0.06, -0.262, -0.31), (0.06, 0.31, 0.31)),
                 ((-0.31, -0.262, -0.06), (0.31, 0.31, 0.06))):
        box(g, a, b, ribbon)
    for sx in (-1, 1):
        loop = [(0, 0.3), (sx * 0.2, 0.46), (sx * 0.26, 0.38), (sx * 0.12, 0.3)]
        prism_xy(g, loop if sx > 0 else list(reversed(loop)), -0.05, 0.05, ribbon)
    blob(g, (0, 0.33, 0), (0.06, 0.06, 0.06), shade(ribbon, 0.9), subdiv=0)
    spin_clip(m, n, TURN_SECONDS)
    return m


def pet_tag(letter_png):
    """The daily word's letter: a bone-shaped name tag; the game puts the letter's picture on
    its "Letter" faces (the node marked letterMaterial)."""
    m = Model("PetTag")
    m.material(Material("Letter", texture=letter_png))
    n = m.node(Node("Tag"))
    g = n.geo()
    gold = hexc("#ffd45e")
    bone = []
    for k in range(20):
        a = 2 * math.pi * k / 20
        bone.append((math.cos(a) * 0.3, math.sin(a) * 0.3))
    prism_xy(g, bone, -0.045, 0.045, vgrad(shade(gold, 0.85), gold, -0.3, 0.3))
    for sx in (-1, 1):
        for sy in (-1, 1):
            prism_xy(g, circle2(sx * 0.3, sy * 0.12, 0.1, 8), -0.04, 0.04, gold)
    # The ring it would hang from.
    for i in range(8):
        a0, a1 = 2 * math.pi * i / 8, 2 * math.pi * (i + 1) / 8
        bar(g, (math.cos(a0) * 0.07, 0.36 + math.sin(a0) * 0.07, 0),
            (math.cos(a1) * 0.07, 0.36 + math.sin(a1) * 0.07, 0), 0.018, 3, hexc("#c9ced8"),
            caps=False)
    face = n.child(Node("Letter", extras={"letterMaterial": 1}))
    fg = face.geo("Letter")
    disc = circle2(0, 0, 0.24, 16)
    for z, out, flip in ((-0.05, -1, 1), (0.05, 1, -1)):
        pts = [(x, y, z) for x, y in disc]
        uvs = [(0.5 + flip * x / 0.48, 0.5 - y / 0.48) for x, y in disc]
        fg.poly(pts, WHITE, (0, 0, out), uvs=uvs)
    spin_clip(m, n, TURN_SECONDS)
    return m


def sprint_bolt():
    m = Model("mesh_pickup_sprint")
    n = m.node(Node("Bolt"))
    g = n.geo()
    pts = [(0.08, 0.42), (-0.22, 0.0), (-0.02, 0.0), (-0.12, -0.42), (0.22, 0.06), (0.02, 0.06)]
    for piece in ([0, 1, 2, 5], [2, 3, 4, 5]):
        prism_xy(g, [pts[i] for i in piece], -0.06, 0.06, vgrad(hexc("#ffb020"),
                                                                hexc("#fff06a"), -0.4, 0.4))
    spin_clip(m, n, TURN_SECONDS)
    return m


def slow_time():
    m = Model("mesh_pickup_slowtime")
    n = m.node(Node("Hourglass"))
    g = n.geo()
    for y in (-0.34, 0.28):
        cylinder(g, (0, y, 0), 0.22, 0.06, 8, hexc("#b07a52"))
    cylinder(g, (0, -0.28, 0), 0.17, 0.28, 8, hexc("#bfe8ff"), r_top=0.03, caps=(False, False))
    cylinder(g, (0, 0.0, 0), 0.03, 0.28, 8, hexc("#bfe8ff"), r_top=0.17, caps=(False, False))
    cylinder(g, (0, -0.28, 0), 0.13, 0.1, 8, hexc("#ffd45e"), r_top=0.09)
    for x in (-0.19, 0.19):
        bar(g, (x, -0.3, 0), (x, 0.3, 0), 0.02, 4, hexc("#8a5a44"))
    spin_clip(m, n, TURN_SECONDS)
    return m


def magnet_helmet():
    m = Model("MagnetHelmet")
    n = m.node(Node("Helmet"))
    g = n.geo()
    shell = hexc("#ff6f86")
    for a, b, c in [f for f in _dome(0.26, 8, 3)]:
        mid = scl(add(add(a, b), c), 1 / 3)
        g.tri(a, b, c, vgrad(shade(shell, 0.85), shade(shell, 1.1), 0, 0.26), norm(mid))
    cylinder(g, (0, -0.01, 0), 0.27, 0.04, 8, WHITE, caps=(False, False))
    # The magnet on top says what it does.
    red, silver = hexc("#ff3d4f"), hexc("#e8eef8")
    for i in range(6):
        a0, a1 = math.pi * i / 6, math.pi * (i + 1) / 6
        bar(g, (math.cos(a0) * 0.09, 0.36 + math.sin(a0) * 0.09, 0),
            (math.cos(a1) * 0.09, 0.36 + math.sin(a1) * 0.09, 0), 0.035, 5, red, caps=False)
    for x in (-0.09, 0.09):
        bar(g, (x, 0.36, 0), (x, 0.25, 0), 0.035, 5, silver)
    return m


def _dome(r, segs, rings):
    faces = []
    for j in range(rings):
        p0, p1 = math.pi / 2 * j / rings, math.pi / 2 * (j + 1) / rings
        for i in range(segs):
            a0, a1 = 2 * math.pi * i / segs, 2 * math.pi * (i + 1) / segs

            def pt(p, a):
                return (math.cos(a) * math.cos(p) * r, math.sin(p) * r, math.sin(a) * math.cos(p) * r)
            faces.append((pt(p0, a0), pt(p0, a1), pt(p1, a1)))
            if j < rings - 1:
                faces.append((pt(p0, a0), pt(p1, a1), pt(p1, a0)))
    return faces


def basket():
    m = Model("Basket")
    n = m.node(Node("Basket"))
    g = n.geo()
    wicker = hexc("#d9a659")
    cylinder(g, (0, 0, 0), 0.2, 0.22, 8, vgrad(shade(wicker, 0.8), wicker, 0, 0.22), r_top=0.25)
    for y in (0.07, 0.15):
        cylinder(g, (0, y, 0), 0.23 + y * 0.2, 0.025, 8, shade(wicker, 0.85), caps=(False, False))
    steps = 8
    for i in range(steps):
        a0, a1 = math.pi * i / steps, math.pi * (i + 1) / steps
        bar(g, (math.cos(a0) * 0.24, 0.22 + math.sin(a0) * 0.22, 0),
            (math.cos(a1) * 0.24, 0.22 + math.sin(a1) * 0.22, 0), 0.02, 4, shade(wicker, 0.9),
            caps=False)
    rng = random.Random(3)
    for x, z in ((-0.08, 0.05), (0.09, -0.04), (0.0, 0.1)):
        blob(g, (x, 0.25, z), (0.07, 0.05, 0.07), rng.choice(FLOWERS), subdiv=0)
    return m


def rainbow_shield():
    """A soap bubble of rainbow light around the pet; the game fades it with "_Alpha". Both of the
    cameras that see it look along the road, one behind the pet and one before it, so the bubble
    is all but clear where it faces them and bright towards its rim, and the pet shows through."""
    m = Model("RainbowShield")
    m.material(Material("Rainbow", blend="BLEND", unlit=True))
    n = m.node(Node("Shield"))
    g = n.geo("Rainbow")
    from kit import ico_faces
    r = (0.75, 0.82, 0.95)

    def paint(p):
        t = (p[1] - 0.5) / r[1] * 0.5 + 0.5
        i = min(int(t * (len(RAINBOW) - 1)), len(RAINBOW) - 2)
        f = t * (len(RAINBOW) - 1) - i
        colour = shade(mix(RAINBOW[i], RAINBOW[i + 1], f), 1.15)
        toward = abs(p[2] / r[2])  # 1 where the bubble faces along the road, 0 at its rim
        return (*colour, 0.12 + 0.78 * (1 - toward) ** 1.6)

    for a, b, c in ico_faces(2):
        pa = (a[0] * r[0], a[1] * r[1] + 0.5, a[2] * r[2])
        pb = (b[0] * r[0], b[1] * r[1] + 0.5, b[2] * r[2])
        pc = (c[0] * r[0], c[1] * r[1] + 0.5, c[2] * r[2])
        g.tri(pa, pb, pc, paint, norm(sub(scl(add(add(pa, pb), pc), 1 / 3), (0, 0.5, 0))))
    return m


def rainbow_wall():
    """The coin sprint's rainbow: an arch standing across the road, pivoting on the middle of its
    base, drawn on both sides since it turns half round as it sweeps."""
    m = Model("RainbowWall")
    m.material(Material("Glow", unlit=True, double_sided=True))
    n = m.node(Node("Rainbow"))
    g = n.geo("Glow")
    outer, band, segs = 7.0, 0.42, 24
    for k, c in enumerate(RAINBOW):
        r0, r1 = outer - k * band, outer - (k + 1) * band
        for i in range(segs):
            a0, a1 = math.pi * i / segs, math.pi * (i + 1) / segs
            g.quad((math.cos(a0) * r0, math.sin(a0) * r0, 0), (math.cos(a1) * r0,
                   math.sin(a1) * r0, 0), (math.cos(a1) * r1, math.sin(a1) * r1, 0),
                   (math.cos(a0) * r1, math.sin(a0) * r1, 0), c, (0, 0, -1))
    # Two puffy clouds at its feet.
    for x in (-outer + 1.4, outer - 1.4):
        for dx, dy, s in ((-0.6, 0.3, 0.8), (0.4, 0.4, 0.95), (0.0, 0.9, 0.8)):
            blob(g, (x + dx, dy, 0), (s, s * 0.8, s * 0.7), WHITE, subdiv=1)
    return m


def blob_texture(size, shape):
    px = bytearray(size * size * 4)
    for y in range(size):
        for x in range(size):
            u, v = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            a = shape(u, v)
            a = max(0.0, min(1.0, a))
            i = (y * size + x) * 4
            px[i:i + 4] = bytes((255, 255, 255, int(a * 255 + 0.5)))
    return png(size, size, px)


def soft_disc(u, v):
    d = math.sqrt(u * u + v * v)
    return (1 - d) ** 1.6 if d < 1 else 0.0


def shadow():
    m = Model("Shadow")
    m.material(Material("Shade", blend="BLEND", unlit=True, color=(0.32, 0.22, 0.42, 0.55),
                        texture=blob_texture(64, soft_disc)))
    n = m.node(Node("Shadow"))
    g = n.geo("Shade")
    # A pony's size at a scale of 1: narrower than it is long.
    g.quad((-0.45, 0, -0.65), (-0.45, 0, 0.65), (0.45, 0, 0.65), (0.45, 0, -0.65), WHITE,
           (0, 1, 0), uvs=[(0, 0), (0, 1), (1, 1), (1, 0)])
    return m


CLOUD_DROP = 10.0  # the cells ask for clouds 24-29 up; they hang lower to show in the run's sky


def cloud(seed):
    m = Model(f"Cloud{seed}")
    n = m.node(Node("Cloud"))
    g = n.geo()
    rng = random.Random(seed)
    puffs = rng.randint(4, 6)
    for k in range(puffs):
        x = (k - (puffs - 1) / 2) * rng.uniform(1.6, 2.2)
        r = rng.uniform(1.6, 2.6) * (1.2 if abs(k - puffs / 2) < 1.5 else 0.9)
        blob(g, (x, -CLOUD_DROP + r * 0.3, rng.uniform(-0.8, 0.8)), (r, r * 0.8, r * 0.9),
             vgrad(hexc("#dfe8ff"), hexc("#ffffff"), -CLOUD_DROP - 0.5, -CLOUD_DROP + 2.5),
             subdiv=1, rng=rng, wobble=0.06)
    return m


def backdrop():
    """What the haze leaves at the end of the street: pastel hills, a far town and clouds, on a
    sheet kept 130 ahead of the camera and drawn without light or haze."""
    m = Model("Backdrop")
    n = m.node(Node("Backdrop"))
    g = n.geo()
    haze = hexc("#dbe6fa")
    ground = -2.14  # where the ground meets the sheet, seen from the camera's height
    z = 0.0
    # The band below the skyline, in the haze's own colour, covers the track's far end.
    g.poly([(-70, -30, z), (-70, ground + 0.6, z), (70, ground + 0.6, z), (70, -30, z)], haze,
           (0, 0, -1))
    rng = random.Random(17)
    # Hills: two rows, the far one paler.
    for row, (color, top, zoff) in enumerate(((hexc("#c6d8ee"), 7.0, 0.4),
                                              (hexc("#b5dcc4"), 4.5, 0.2))):
        x = -70.0
        pts = [(x, ground)]
        while x < 70:
            x += rng.uniform(6, 11)
            pts.append((x, ground + rng.uniform(top * 0.5, top)))
        pts.append((70, ground))
        for i in range(len(pts) - 2):
            a, b = pts[i + 1], pts[i + 2]
            base = ground - 0.5
            g.poly([(pts[i + 1][0], base, z - zoff), (a[0], a[1], z - zoff),
                    (b[0], b[1], z - zoff), (b[0], base, z - zoff)],
                   vgrad(mix(color, haze, 0.6), color, ground, ground + top), (0, 0, -1))
    # A far town on the hills: towers and roofs in pale pastels.
    x = -38.0
    while x < 38:
        w = rng.uniform(2.0, 4.0)
        h = rng.uniform(3.0, 8.0)
        c = mix(rng.choice([hexc("#e8c9e8"), hexc("#f3d6c6"), hexc("#cfd7f3")]), haze, 0.35)
        g.poly([(x, ground, z - 0.6), (x, ground + h, z - 0.6), (x + w, ground + h, z - 0.6),
                (x + w, ground, z - 0.6)], c, (0, 0, -1))
        if rng.random() < 0.6:
            g.tri((x - 0.2, ground + h, z - 0.6), (x + w / 2, ground + h + w * 0.6, z - 0.6),
                  (x + w + 0.2, ground + h, z - 0.6), mix(hexc("#b59ad8"), haze, 0.35),
                  (0, 0, -1))
        x += w + rng.uniform(0.5, 6.0)
    # Clouds high up, crisp white with a blue-grey belly.
    for k in range(7):
        cx = rng.uniform(-45, 45)
        cy = rng.uniform(14, 30)
        for j in range(rng.randint(3, 5)):
            r = rng.uniform(2.2, 3.8)
            px = cx + (j - 2) * r * 0.9
            pts = circle2(px, cy + rng.uniform(-0.5, 1.2), r, 10)
            g.poly([(p[0], p[1], z - 1.0 - 0.01 * j) for p in pts],
                   vgrad(hexc("#e6eeff"), hexc("#ffffff"), cy - r, cy + r * 0.3), (0, 0, -1))
        g.poly([(cx - 7, cy - 1.5, z - 1.05), (cx - 7, cy, z - 1.05), (cx + 7, cy, z - 1.05),
                (cx + 7, cy - 1.5, z - 1.05)], hexc("#e6eeff"), (0, 0, -1))
    return m


# ---- the dormant traffic: plain models for the dumper, its trash, pedestrians and cars


def dumper_truck():
    m = Model("DumperTruck")
    n = m.node(Node("Truck"))
    g = n.geo()
    yellow, dark = hexc("#ffc93a"), hexc("#3b3f55")
    box(g, (-0.9, 0.35, -2.2), (0.9, 1.6, -0.8), yellow, skip=("-y",))
    box(g, (-0.8, 1.0, -2.25), (0.8, 1.5, -2.2), hexc("#9fd0ff"))
    box(g, (-0.95, 0.5, -0.7), (0.95, 1.2, 2.2), shade(yellow, 0.9), skip=("-y",))
    box(g, (-1.0, 1.2, -0.7), (1.0, 1.9, 2.3), hexc("#ff8a3d"))
    for z in (-1.6, 0.6, 1.7):
        for x in (-0.95, 0.95):
            piece = Geo()
            cylinder(piece, (0, 0, 0), 0.38, 0.3, 10, dark)
            g.merge(piece, rot_z(90 if x > 0 else -90), (x, 0.38, z))
    return m


def trash(kind):
    """A piece of trash as the dumper throws it: drawn at a fifth of its size with its top along
    +z, since the dumper stands it up (pitch -90) and scales it by five."""
    m = Model(f"Trash{kind}")
    n = m.node(Node("Trash"))
    g = n.geo()
    s = 0.2
    if kind == 1:
        blob(g, (0, 0, 0.12 * s), (0.22 * s, 0.2 * s, 0.18 * s), hexc("#4a5a7a"), subdiv=0)
        cone(g, (0, 0, 0), 0.05 * s, 0.1 * s, 4, hexc("#4a5a7a"))
    elif kind == 2:
        piece = Geo()
        cylinder(piece, (0, 0, 0), 0.07 * s, 0.22 * s, 8, hexc("#e8eef8"))
        g.merge(piece, rot_x(-90))
    else:
        box(g, (-0.15 * s, -0.12 * s, 0), (0.15 * s, 0.12 * s, 0.2 * s), hexc("#d9a659"))
    return m


def pedestrian(kind):
    """A friendly passer-by who walks towards the runner (it faces -z) with a bobbing walk."""
    m = Model(f"Pedestrian{kind}")
    body = m.node(Node("Body"))
    g = body.geo()
    if kind == 1:  # a duck
        blob(g, (0, 0.45, 0), (0.28, 0.3, 0.32), hexc("#ffffff"), subdiv=1)
        blob(g, (0, 0.85, -0.12), (0.18, 0.18, 0.18), hexc("#ffffff"), subdiv=1)
        piece = Geo()
        cone(piece, (0, 0, 0), 0.07, 0.14, 4, hexc("#ff9a3d"))
        g.merge(piece, rot_x(-90), (0, 0.82, -0.28))
        for x in (-0.1, 0.1):
            box(g, (x - 0.05, 0, -0.12), (x + 0.05, 0.18, 0.0), hexc("#ff9a3d"))
    else:  # a bunny
        blob(g, (0, 0.42, 0), (0.26, 0.32, 0.24), hexc("#d8c3f0"), subdiv=1)
        blob(g, (0, 0.88, -0.02), (0.2, 0.19, 0.19), hexc("#e6d6f7"), subdiv=1)
        for x in (-0.08, 0.08):
            blob(g, (x, 1.2, 0.0), (0.05, 0.2, 0.04), hexc("#e6d6f7"), subdiv=0)
            blob(g, (x, 0.08, -0.05), (0.08, 0.07, 0.12), hexc("#e6d6f7"), subdiv=0)
    times = [0.0, 0.2, 0.4]
    m.animate("run", [(body, "translation", times, [(0, 0, 0), (0, 0.06, 0), (0, 0, 0)]),
                      (body, "rotation", times, [rot_z(4), rot_z(-4), rot_z(4)])])
    return m


def car(kind):
    """A small round car that crosses a cell; it faces -z, which the crossing turns to +x."""
    m = Model(f"Car{kind}")
    n = m.node(Node("Car"))
    g = n.geo()
    paint = hexc("#ff7a8a") if kind == 1 else hexc("#6fc3ff")
    box(g, (-0.8, 0.3, -1.6), (0.8, 0.9, 1.6), vgrad(shade(paint, 0.85), paint, 0.3, 0.9),
        skip=("-y",))
    box(g, (-0.7, 0.9, -0.8), (0.7, 1.45, 0.9), shade(paint, 1.05))
    for z, out in ((-0.81, -1), (0.91, 1)):
        g.poly([(-0.6, 0.95, z), (0.6, 0.95, z), (0.6, 1.38, z), (-0.6, 1.38, z)],
               hexc("#cfe6ff"), (0, 0, out))
    for z in (-1.0, 1.0):
        for x in (-0.8, 0.8):
            piece = Geo()
            cylinder(piece, (0, 0, 0), 0.3, 0.22, 10, hexc("#3b3f55"))
            g.merge(piece, rot_z(90 if x > 0 else -90), (x, 0.3, z))
    blob(g, (-0.5, 0.65, -1.62), (0.12, 0.1, 0.04), hexc("#fff3a0"), subdiv=0)
    blob(g, (0.5, 0.65, -1.62), (0.12, 0.1, 0.04), hexc("#fff3a0"), subdiv=0)
    return m
