"""The 33 obstacles. Each model faces the runner coming up +z, stands on its own origin at ground
level and keeps within its lane (x within +-0.72) unless it is made to span the road.

Its hit boxes are empty nodes beside the look (see kit.collider), so the obstacle template takes
looks and colliders from one file; a node named "Obstacle" carries what the obstacle is for the
runner and the autopilot: "obstacleType" (the autopilot's class), "defaultAnimation" and
"defaultHitSound" (the crash the runner plays), "smash" (1 where a hit knocks the colliders off).

The shape says what to do: low and wide means jump, a gap under a body means slide, a tall body
means change lane, a ramp with arrows means ride up.
"""

import math
import random

from kit import (Model, Node, collider, slope_box, gem, star2, box, cylinder, cone, blob, bar, prism_xy,
                 circle2, hexc, mix, shade, vgrad, rot_x, rot_y, rot_z,
                 Geo, sag_line, rope, flag, scl, IDENTITY)
from pieces import TRUNK, TRUNK_DARK, LEAF_GREENS, FLOWERS, WHITE

BLOCK = 0  # the default layer: harmful
WALKABLE = 14
SLIDABLE = 15  # slide under: the sliding runner's rays leave it out
RAMP = 17

RED = hexc("#ff4d5e")
YELLOW = hexc("#ffd23f")
ORANGE = hexc("#ff9a3d")
DARK = hexc("#3b3f55")
STEEL = hexc("#9aa3b5")
WOOD = hexc("#c98a5a")
WOOD_DARK = hexc("#9a6a48")


def obstacle(name, kind, animation="HIT_LARGE", sound="STANDARD", smash=False):
    model = Model(name)
    look = model.node(Node("Look"))
    model.node(Node("Obstacle", extras={"obstacleType": kind, "defaultAnimation": animation,
                                        "defaultHitSound": sound, "smash": 1 if smash else 0}))
    return model, look


def hit(model, name, lo, hi, layer=BLOCK, tag=None, parent=None):
    center = tuple((a + b) / 2 for a, b in zip(lo, hi))
    size = tuple(b - a for a, b in zip(lo, hi))
    node = collider(name, center, size, layer, tag)
    (parent.child(node) if parent else model.node(node))
    return node


# ---- jump over


def barricade():
    model, look = obstacle("Pet_Barricade", "JUMP", "HIT_JUMP", "WOOD", smash=True)
    g = look.geo()
    for x in (-0.62, 0.62):
        box(g, (x - 0.16, 0, -0.2), (x + 0.16, 0.06, 0.2), DARK, skip=("-y",))
        box(g, (x - 0.05, 0.06, -0.05), (x + 0.05, 0.52, 0.05), WHITE, skip=("-y",))
        blob(g, (x, 0.6, 0), (0.09, 0.09, 0.09), ORANGE, subdiv=0)
    # The striped board: red and white blocks, slanted stripes read from far away.
    n = 6
    for i in range(n):
        x0 = -0.7 + 1.4 * i / n
        x1 = -0.7 + 1.4 * (i + 1) / n
        box(g, (x0, 0.2, -0.05), (x1, 0.5, 0.05), RED if i % 2 == 0 else WHITE)
    hit(model, "Hit", (-0.7, 0, -0.15), (0.7, 0.55, 0.15))
    return model


def bench():
    model, look = obstacle("Pet_Bench", "JUMP", "HIT_JUMP", "WOOD", smash=True)
    g = look.geo()
    for x in (-0.55, 0.55):
        box(g, (x - 0.06, 0, -0.2), (x + 0.06, 0.4, 0.2), DARK, skip=("-y",))
    for k, z in enumerate((-0.2, -0.07, 0.06, 0.19)):
        box(g, (-0.72, 0.4, z - 0.055), (0.72, 0.48, z + 0.055),
            shade(WOOD, 1.0 if k % 2 == 0 else 0.9))
    # A cushion of flowers on the seat: a bench no one sits on in a park run.
    for x in (-0.4, 0.0, 0.4):
        blob(g, (x, 0.52, 0), (0.08, 0.05, 0.08), FLOWERS[int(x * 5) % 5], subdiv=0)
    hit(model, "Hit", (-0.72, 0, -0.25), (0.72, 0.5, 0.25))
    return model


def hydrant():
    model, look = obstacle("Pet_Hydrant", "JUMP", "HIT_JUMP", "METAL")
    g = look.geo()
    red = hexc("#ff4f5a")
    # Chunky, so it reads from far away: a wide foot, a fat body, big yellow caps each side.
    cylinder(g, (0, 0, 0), 0.3, 0.07, 8, DARK)
    cylinder(g, (0, 0.07, 0), 0.21, 0.33, 8, vgrad(shade(red, 0.8), red, 0.07, 0.4))
    cylinder(g, (0, 0.4, 0), 0.26, 0.06, 8, red)
    cylinder(g, (0, 0.46, 0), 0.2, 0.05, 8, red, r_top=0.14)
    gem(g, (0, 0.53, 0), (0.12, 0.05, 0.12), YELLOW)
    for x in (-1, 1):
        bar(g, (x * 0.18, 0.27, 0), (x * 0.36, 0.27, 0), 0.08, 6, YELLOW)
    bar(g, (0, 0.27, -0.16), (0, 0.27, -0.3), 0.09, 6, YELLOW)
    hit(model, "Hit", (-0.4, 0, -0.32), (0.4, 0.55, 0.32))
    return model


def wooden_log():
    model, look = obstacle("Pet_WoodenLog", "JUMP", "HIT_JUMP", "WOOD")
    g = look.geo()
    piece = Geo()
    cylinder(piece, (0, 0, 0), 0.25, 1.5, 9, vgrad(shade(TRUNK, 0.75), TRUNK, -0.25, 0.25),
             caps=(False, False))
    g.merge(piece, rot_z(-90), (-0.75, 0.25, 0))
    for x in (-0.75, 0.75):
        # The cut ends: pale wood with a ring.
        pts = [(x, 0.25 + 0.25 * math.cos(a), 0.25 * math.sin(a))
               for a in (2 * math.pi * k / 9 + math.pi / 9 for k in range(9))]
        out = (1 if x > 0 else -1, 0, 0)
        g.poly(pts, hexc("#f1d3a5"), out)
        ring = [(x + out[0] * 0.005, 0.25 + 0.14 * math.cos(a), 0.14 * math.sin(a))
                for a in (2 * math.pi * k / 9 for k in range(9))]
        g.poly(ring, hexc("#d9b07c"), out)
    # A red toadstool and moss on top, within the jump's height.
    cylinder(g, (0.35, 0.46, 0), 0.04, 0.06, 5, WHITE)
    cylinder(g, (0.35, 0.5, 0), 0.11, 0.04, 7, hexc("#ff4d5e"), r_top=0.02)
    blob(g, (-0.3, 0.48, 0.02), (0.16, 0.04, 0.12), hexc("#7fcf6a"), subdiv=0)
    hit(model, "Hit", (-0.75, 0, -0.27), (0.75, 0.5, 0.27))
    return model


def bird_nest():
    model, look = obstacle("Pet_BirdNest", "JUMP", "HIT_JUMP", "BIRDS")
    g = look.geo()
    straw = hexc("#d9a659")
    rng = random.Random(13)
    cylinder(g, (0, 0, 0), 0.56, 0.38, 10, vgrad(shade(straw, 0.8), straw, 0, 0.38),
             r_top=0.64, caps=(False, False))
    cylinder(g, (0, 0.3, 0), 0.5, 0.02, 10, hexc("#a87a3c"))
    for k in range(14):
        a = 2 * math.pi * k / 14
        x, z = math.cos(a) * 0.62, math.sin(a) * 0.62
        bar(g, (x - math.sin(a) * 0.2, 0.38 + rng.uniform(-0.04, 0.04), z + math.cos(a) * 0.2),
            (x + math.sin(a) * 0.2, 0.36, z - math.cos(a) * 0.2), 0.035, 3, shade(straw, 1.1),
            caps=False)
    for x, z in ((-0.2, 0.05), (0.15, -0.12), (0.12, 0.2)):
        blob(g, (x, 0.42, z), (0.1, 0.13, 0.1), hexc("#9fe0ff"), subdiv=0)
    # A chick peeping out.
    blob(g, (0.0, 0.5, -0.2), (0.14, 0.14, 0.14), YELLOW, subdiv=0)
    cone(g, (0.0, 0.52, -0.33), 0.04, 0.06, 4, ORANGE)
    hit(model, "Hit", (-0.64, 0, -0.64), (0.64, 0.5, 0.64))
    return model


def pond():
    model, look = obstacle("Pet_Pond", "JUMP", "SWIM", "POND")
    g = look.geo()
    water = hexc("#4fb6ee")
    rim = [(0.72 * math.cos(a), 1.3 * math.sin(a)) for a in
           (2 * math.pi * k / 12 for k in range(12))]
    g.poly([(x, 0.012, z) for x, z in rim], hexc("#bfe2b0"), (0, 1, 0))
    inner = [(x * 0.86, z * 0.9) for x, z in rim]
    g.poly([(x, 0.025, z) for x, z in inner], lambda p: mix(hexc("#2e8fd6"), water,
                                                           min(abs(p[2]) / 1.2, 1)), (0, 1, 0))
    rng = random.Random(4)
    for k in range(10):
        a = 2 * math.pi * k / 10 + 0.2
        blob(g, (0.74 * math.cos(a), 0.05, 1.33 * math.sin(a)), (0.14, 0.09, 0.18),
             hexc("#eceae6"), subdiv=0)
    for z, x in ((-1.15, 0.5), (1.1, -0.5)):
        for k in range(3):
            top = (x + (k - 1) * 0.08, 0.55 + k * 0.06, z)
            g.tri((x + (k - 1) * 0.08 - 0.03, 0.0, z), (x + (k - 1) * 0.08 + 0.03, 0.0, z), top,
                  hexc("#5faa4f"), (0, 0, -1))
            g.tri((x + (k - 1) * 0.08 - 0.03, 0.0, z), (x + (k - 1) * 0.08 + 0.03, 0.0, z), top,
                  hexc("#5faa4f"), (0, 0, 1))
            blob(g, (top[0], top[1] - 0.08, z), (0.035, 0.08, 0.035), hexc("#8a5a44"), subdiv=0)
    # The moving water: two ripple rings that grow and a lily pad that bobs.
    ripples = []
    for k, (x, z) in enumerate(((-0.15, -0.35), (0.2, 0.45))):
        node = look.child(Node(f"Ripple{k}", (x, 0.032, z)))
        rg = node.geo()
        outer = circle2(0, 0, 0.3, 10)
        innr = circle2(0, 0, 0.25, 10)
        for i in range(10):
            j = (i + 1) % 10
            rg.quad((outer[i][0], 0, outer[i][1]), (outer[j][0], 0, outer[j][1]),
                    (innr[j][0], 0, innr[j][1]), (innr[i][0], 0, innr[i][1]), hexc("#d8f1ff"),
                    (0, 1, 0))
        ripples.append(node)
    pad = look.child(Node("LilyPad", (0.25, 0.035, -0.55)))
    pg = pad.geo()
    pts = circle2(0, 0, 0.2, 8)[:7]
    pg.poly([(x, 0, z) for x, z in pts] + [(0, 0, 0)], hexc("#5fbf72"), (0, 1, 0))
    blob(pg, (0.02, 0.04, 0.02), (0.07, 0.05, 0.07), hexc("#ffb3d1"), subdiv=0)
    times = [0.0, 0.75, 1.5]
    model.animate("idle", [
        (ripples[0], "scale", times, [(0.4, 1, 0.4), (1.4, 1, 1.4), (0.4, 1, 0.4)]),
        (ripples[1], "scale", times, [(1.2, 1, 1.2), (0.5, 1, 0.5), (1.2, 1, 1.2)]),
        (pad, "translation", times, [(0.25, 0.035, -0.55), (0.2, 0.035, -0.5),
                                     (0.25, 0.035, -0.55)]),
        (pad, "rotation", times, [rot_y(0), rot_y(20), rot_y(0)]),
    ])
    # The water is ground the pet drowns in when it lands there.
    hit(model, "Water", (-0.62, 0.0, -1.15), (0.62, 0.04, 1.15), WALKABLE, "Water")
    return model


def hoop():
    model, look = obstacle("Pet_Hoop", "JUMP", "HIT_JUMP", "METAL")
    g = look.geo()
    colors = [hexc(c) for c in ("#ff5d8f", "#ffb63a", "#ffe45e", "#6ee08a", "#5ab8ff",
                                "#a98bff")]
    cy, r = 1.32, 0.8  # big enough for a jumping pony to pass through
    n = 18
    for i in range(n):
        a0, a1 = 2 * math.pi * i / n, 2 * math.pi * (i + 1) / n
        p0 = (math.sin(a0) * r, cy - math.cos(a0) * r, 0)
        p1 = (math.sin(a1) * r, cy - math.cos(a1) * r, 0)
        bar(g, p0, p1, 0.07, 5, colors[i % len(colors)], caps=False)
    # Two feet and the lower rim make the part a pet must clear.
    for x in (-0.45, 0.45):
        box(g, (x - 0.08, 0, -0.3), (x + 0.08, 0.08, 0.3), DARK, skip=("-y",))
        bar(g, (x, 0.06, 0), (x * 0.4, cy - r + 0.02, 0), 0.04, 4, STEEL)
    box(g, (-0.3, 0.42, -0.06), (0.3, 0.52, 0.06), DARK)
    for x in (-0.15, 0.15):
        bar(g, (x, cy + r, 0), (x, cy + r + 0.35, 0), 0.02, 3, WHITE)
        g.quad((x, cy + r + 0.35, 0), (x + 0.22, cy + r + 0.28, 0), (x + 0.22, cy + r + 0.16, 0),
               (x, cy + r + 0.22, 0), colors[0 if x < 0 else 4], (0, 0, -1), two_sided=True)
    hit(model, "Hit", (-0.6, 0, -0.3), (0.6, 0.52, 0.3))
    return model


# ---- slide under


def two_posts(g, height, color_a, color_b, x=0.68, bands=6):
    for sx in (-x, x):
        box(g, (sx - 0.16, 0, -0.16), (sx + 0.16, 0.07, 0.16), DARK, skip=("-y",))
        for k in range(bands):
            y0, y1 = 0.07 + (height - 0.07) * k / bands, 0.07 + (height - 0.07) * (k + 1) / bands
            cylinder(g, (sx, y0, 0), 0.06, y1 - y0, 6, color_a if k % 2 == 0 else color_b,
                     caps=(False, k == bands - 1))


def bunting():
    model, look = obstacle("Pet_Bunting", "DUCK", "HIT_DUCK", "STANDARD")
    g = look.geo()
    two_posts(g, 1.8, WHITE, hexc("#ff5d8f"))
    colors = [hexc(c) for c in ("#ff5d8f", "#ffd23f", "#5ab8ff", "#a98bff", "#6ee08a")]
    for y, drop, n in ((1.7, 0.42, 6), (1.42, 0.36, 5)):
        pts = sag_line((-0.66, y, 0), (0.66, y, 0), 0.08, n)
        rope(g, pts, 0.012, WHITE)
        for i in range(n):
            flag(g, pts[i], pts[i + 1], drop, colors[(i + int(y * 10)) % len(colors)])
    blob(g, (-0.68, 1.86, 0), (0.09, 0.09, 0.09), YELLOW, subdiv=0)
    blob(g, (0.68, 1.86, 0), (0.09, 0.09, 0.09), YELLOW, subdiv=0)
    hit(model, "Hit", (-0.72, 0, -0.12), (0.72, 1.82, 0.12), SLIDABLE)
    return model


def duck_sign():
    model, look = obstacle("Pet_DuckSign", "DUCK", "HIT_DUCK", "METAL")
    g = look.geo()
    two_posts(g, 2.1, WHITE, hexc("#3b3f55"), bands=2)
    # A yellow board with a duck on it and arrows pointing down: duck!
    box(g, (-0.72, 0.95, -0.05), (0.72, 1.95, 0.05), hexc("#ffc93a"))
    g.poly([(-0.66, 1.0, -0.06), (-0.66, 1.9, -0.06), (0.66, 1.9, -0.06), (0.66, 1.0, -0.06)],
           hexc("#ffe27a"), (0, 0, -1))
    duck = Geo()
    body = [(math.cos(a) * 0.26, math.sin(a) * 0.15) for a in
            (2 * math.pi * k / 10 for k in range(10))]
    prism_xy(duck, body, -0.01, 0.0, hexc("#3b3f55"))
    prism_xy(duck, circle2(0.2, 0.17, 0.11, 8), -0.01, 0.0, hexc("#3b3f55"))
    prism_xy(duck, [(0.3, 0.2), (0.42, 0.15), (0.3, 0.12)], -0.01, 0.0, ORANGE)
    g.merge(duck, IDENTITY, (-0.1, 1.6, -0.06))
    for x in (-0.35, 0.35):
        chevron = [(x - 0.14, 1.32), (x, 1.16), (x + 0.14, 1.32), (x + 0.14, 1.24), (x, 1.08),
                   (x - 0.14, 1.24)]
        prism_xy(g, chevron, -0.075, -0.06, RED)
    hit(model, "Hit", (-0.76, 0, -0.12), (0.76, 2.1, 0.12), SLIDABLE)
    return model


def tree_branch(name="Pet_TreeBranch", mirror=1):
    model, look = obstacle(name, "DUCK", "HIT_DUCK", "WOOD")
    g = look.geo()
    rng = random.Random(9 if mirror > 0 else 10)
    # The bough comes in from a tree beside the road and hangs across the lane.
    pts = [(-0.8 * mirror, 0.95, 0.0), (0.0, 1.05, 0.0), (0.8 * mirror, 1.2, 0.0),
           (1.3 * mirror, 1.9, 0.05), (1.7 * mirror, 3.0, 0.1)]
    for i in range(len(pts) - 1):
        bar(g, pts[i], pts[i + 1], 0.12 - i * 0.012 + (0.04 if i >= 2 else 0), 6,
            vgrad(TRUNK_DARK, TRUNK, 0.8, 1.4))
    for x, y, r in ((-0.55, 1.35, 0.38), (-0.05, 1.45, 0.42), (0.45, 1.5, 0.4),
                    (0.9, 1.75, 0.45), (1.4, 2.5, 0.55)):
        c = rng.choice(LEAF_GREENS)
        blob(g, (x * mirror, y, rng.uniform(-0.1, 0.1)), (r, r * 0.8, r),
             vgrad(shade(c, 0.8), shade(c, 1.1), y - r, y + r), subdiv=0, rng=rng, wobble=0.1)
    # Leaves hanging below the bough show where the gap ends.
    for x in (-0.5, 0.1, 0.55):
        blob(g, (x * mirror, 0.9, 0.05), (0.16, 0.14, 0.14), rng.choice(LEAF_GREENS), subdiv=0)
    hit(model, "Hit", (-0.75, 0, -0.4), (0.75, 1.85, 0.4), SLIDABLE)
    return model


def flying_birds():
    model, look = obstacle("Pet_FlyingBirds", "DUCK", "HIT_DUCK", "BIRDS")
    colors = [hexc("#2f8cff"), hexc("#ff4f8b"), hexc("#ffb000")]
    channels = []
    times = [0.0, 0.18, 0.36]
    for k, (x, y, z) in enumerate(((-0.3, 1.22, 0.0), (0.05, 1.48, 0.2), (0.32, 1.14, -0.15))):
        # Big, bright birds with a wide span: a flock at head height says "slide" from afar.
        bird = look.child(Node(f"Bird{k}", (x, y, z), s=(1.6, 1.6, 1.6)))
        bg = bird.geo()
        c = colors[k]
        blob(bg, (0, 0, 0), (0.16, 0.14, 0.2), vgrad(shade(c, 0.85), shade(c, 1.1), -0.1, 0.1),
             subdiv=0)
        blob(bg, (0, 0.1, -0.17), (0.1, 0.1, 0.1), c, subdiv=0)
        cone_piece = Geo()
        cone(cone_piece, (0, 0, 0), 0.04, 0.1, 4, ORANGE)
        bg.merge(cone_piece, rot_x(-90), (0, 0.09, -0.25))
        for sx in (-1, 1):
            wing = bird.child(Node(f"Wing{k}{'L' if sx < 0 else 'R'}", (sx * 0.1, 0.04, 0)))
            wg = wing.geo()
            wg.quad((0, 0, -0.1), (0, 0, 0.12), (sx * 0.3, 0.02, 0.06), (sx * 0.27, 0.02, -0.12),
                    shade(c, 1.15), (0, 1, 0), two_sided=True)
            up, down = rot_z(40 * sx), rot_z(-30 * sx)
            phase = [up, down, up] if k % 2 == 0 else [down, up, down]
            channels.append((wing, "rotation", times, phase))
        channels.append((bird, "translation", times,
                         [(x, y, z), (x, y + 0.06, z), (x, y, z)]))
    model.animate("idle", channels)
    hit(model, "Hit", (-0.72, 0, -0.35), (0.72, 1.7, 0.35), SLIDABLE)
    return model


def telephone_line():
    model, look = obstacle("Pet_TeleophoneLine", "DUCKORJUMP", "HIT_DUCK", "METAL")
    g = look.geo()
    # Two poles at the road's edges, and a line hanging down across every lane.
    for x in (-2.75, 2.75):
        cylinder(g, (x, 0, 0), 0.1, 3.4, 6, vgrad(WOOD_DARK, WOOD, 0, 3.4))
        box(g, (x - 0.45, 3.05, -0.05), (x + 0.45, 3.15, 0.05), WOOD_DARK)
    for k, z in enumerate((-0.04, 0.04)):
        pts = ([(-2.6, 3.1, z)] + sag_line((-2.3, 0.95, z), (2.3, 0.95, z), 0.15, 8) +
               [(2.6, 3.1, z)])
        rope(g, pts, 0.025, hexc("#2f3345"))
    # Little birds sitting on the line, and a warning tag hanging from it.
    for x, c in ((-1.5, hexc("#6ab8ff")), (0.0, hexc("#ff8fb1")), (1.5, hexc("#ffd23f"))):
        sag = 0.15 * 4 * ((x + 2.3) / 4.6) * (1 - (x + 2.3) / 4.6)
        y = 0.95 - sag
        blob(g, (x + 0.2, y + 0.1, 0), (0.09, 0.08, 0.11), c, subdiv=0)
        g.poly([(x - 0.12, y - 0.02, -0.05), (x + 0.12, y - 0.02, -0.05),
                (x + 0.12, y - 0.18, -0.05), (x - 0.12, y - 0.18, -0.05)], YELLOW, (0, 0, -1))
        g.poly([(x - 0.12, y - 0.02, 0.05), (x + 0.12, y - 0.02, 0.05),
                (x + 0.12, y - 0.18, 0.05), (x - 0.12, y - 0.18, 0.05)], YELLOW, (0, 0, 1))
    hit(model, "Hit", (-2.3, 0, -0.12), (2.3, 0.92, 0.12), SLIDABLE)
    return model


# ---- change lane


def post_box():
    model, look = obstacle("Pet_PostBox", "LARGE", "HIT_LARGE", "METAL")
    g = look.geo()
    red = hexc("#f4474f")
    cylinder(g, (0, 0, 0), 0.42, 0.12, 10, DARK)
    cylinder(g, (0, 0.12, 0), 0.35, 1.35, 10, vgrad(shade(red, 0.8), red, 0.1, 1.4),
             caps=(False, False))
    cylinder(g, (0, 1.47, 0), 0.4, 0.1, 10, red)
    blob(g, (0, 1.57, 0), (0.36, 0.22, 0.36), shade(red, 1.05), subdiv=1)
    g.poly([(-0.18, 1.15, -0.352), (0.18, 1.15, -0.352), (0.18, 1.22, -0.352),
            (-0.18, 1.22, -0.352)], DARK, (0, 0, -1))
    g.poly([(-0.15, 0.75, -0.352), (0.15, 0.75, -0.352), (0.15, 0.98, -0.352),
            (-0.15, 0.98, -0.352)], YELLOW, (0, 0, -1))
    blob(g, (0, 1.82, 0), (0.08, 0.08, 0.08), YELLOW, subdiv=0)
    hit(model, "Hit", (-0.42, 0, -0.42), (0.42, 1.85, 0.42))
    return model


def trash_can():
    model, look = obstacle("Pet_TrashCan", "LARGE", "HIT_LARGE", "METAL", smash=True)
    g = look.geo()
    green = hexc("#3fb57a")
    box(g, (-0.5, 0.1, -0.42), (0.5, 1.5, 0.42), vgrad(shade(green, 0.75), green, 0.1, 1.5),
        skip=("-y",))
    box(g, (-0.55, 1.5, -0.5), (0.55, 1.66, 0.46), shade(green, 1.1))
    box(g, (-0.3, 1.66, 0.25), (0.3, 1.74, 0.36), DARK)
    for x in (-0.42, 0.42):
        piece = Geo()
        cylinder(piece, (0, 0, 0), 0.12, 0.1, 8, DARK)
        g.merge(piece, rot_z(90), (x + (0.05 if x > 0 else -0.05), 0.12, 0.3))
    # A recycling heart on the front.
    heart = []
    for i in range(12):
        t = 2 * math.pi * i / 12
        hx = 16 * math.sin(t) ** 3
        hy = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        heart.append((hx * 0.012, 0.85 + hy * 0.012))
    prism_xy(g, heart, -0.44, -0.42, WHITE)
    hit(model, "Hit", (-0.55, 0, -0.5), (0.55, 1.75, 0.5))
    return model


def tree():
    model, look = obstacle("Pet_Tree", "LARGE", "HIT_LARGE", "WOOD")
    g = look.geo()
    # A tall fir in a striped tub, a star on top: no tree along the streets looks like it, and
    # its height says "go round".
    for k in range(3):
        c = hexc("#ffffff") if k % 2 == 0 else hexc("#3f7fe0")
        cylinder(g, (0, k * 0.16, 0), 0.52 + k * 0.02, 0.16, 10, c, r_top=0.54 + k * 0.02,
                 caps=(False, k == 2))
    cylinder(g, (0, 0.48, 0), 0.12, 0.3, 6, TRUNK, caps=(False, False))
    green = hexc("#2fa35a")
    for k, (y, r, h) in enumerate(((0.7, 0.72, 1.1), (1.35, 0.58, 1.0), (1.95, 0.42, 0.95))):
        cone(g, (0, y, 0), r, h, 8, vgrad(shade(green, 0.75), shade(green, 1.1), y, y + h))
    star = Geo()
    prism_xy(star, star2(0, 0, 0.2, 0.09), -0.04, 0.04, YELLOW)
    g.merge(star, IDENTITY, (0, 3.0, 0))
    rng = random.Random(21)
    for k in range(7):
        a = 2 * math.pi * k / 7
        y = 0.9 + k * 0.28
        r = 0.62 - k * 0.06
        gem(g, (math.cos(a) * r, y, math.sin(a) * r), (0.07, 0.07, 0.07),
            rng.choice((hexc("#ff4d5e"), hexc("#ffd23f"), hexc("#ff8fd0"))))
    hit(model, "Tub", (-0.56, 0, -0.56), (0.56, 0.48, 0.56))
    hit(model, "Crown", (-0.72, 0.48, -0.72), (0.72, 3.2, 0.72))
    return model


# ---- ride


def ramp_paint(g, z0, y0, z1, y1, x0, x1, deck, arrow, skirt, stripe):
    """A sloped deck with arrows pointing up it and striped skirts down its sides."""
    def at(z):
        return y0 + (y1 - y0) * (z - z0) / (z1 - z0) if z1 != z0 else y0
    g.poly([(x0, y0, z0), (x0, y1, z1), (x1, y1, z1), (x1, y0, z0)], deck, (0, 1, -(y1 - y0) /
                                                                            (z1 - z0)))
    length = z1 - z0
    n = max(1, int(abs(length) / 1.6))
    for i in range(n):
        zc = z0 + length * (i + 0.5) / n
        # A chevron pointing along the slope: the runner rides up (or down) it.
        w, d = 0.42, 0.35 * (1 if length > 0 else -1)
        pts = [(-w, zc - d * 0.6), (0, zc + d * 0.4), (w, zc - d * 0.6), (w, zc - d * 0.2),
               (0, zc + d * 0.8), (-w, zc - d * 0.2)]
        for a, b, c in ((0, 1, 4), (0, 4, 5), (1, 2, 3), (1, 3, 4)):
            g.tri((pts[a][0], at(pts[a][1]) + 0.012, pts[a][1]),
                  (pts[b][0], at(pts[b][1]) + 0.012, pts[b][1]),
                  (pts[c][0], at(pts[c][1]) + 0.012, pts[c][1]), arrow, (0, 1, 0))
    for x, out in ((x0, -1), (x1, 1)):
        m = max(1, int(abs(length) / 0.8))
        for i in range(m):
            za = z0 + length * i / m
            zb = z0 + length * (i + 1) / m
            c = skirt if i % 2 == 0 else stripe
            g.poly([(x, 0, za), (x, 0, zb), (x, at(zb), zb), (x, at(za), za)], c, (out, 0, 0))


def deck_box(g, z0, z1, h, x0, x1, deck, skirt, stripe, front=True, back=True):
    """A flat raised deck, its sides and faces striped."""
    g.poly([(x0, h, z0), (x0, h, z1), (x1, h, z1), (x1, h, z0)], deck, (0, 1, 0))
    m = max(1, int((z1 - z0) / 0.8))
    for x, out in ((x0, -1), (x1, 1)):
        for i in range(m):
            za = z0 + (z1 - z0) * i / m
            zb = z0 + (z1 - z0) * (i + 1) / m
            g.poly([(x, 0, za), (x, 0, zb), (x, h, zb), (x, h, za)],
                   skirt if i % 2 == 0 else stripe, (out, 0, 0))
    for z, out, on in ((z0, -1, front), (z1, 1, back)):
        if on:
            n = 5
            for i in range(n):
                xa, xb = x0 + (x1 - x0) * i / n, x0 + (x1 - x0) * (i + 1) / n
                g.poly([(xa, 0, z), (xb, 0, z), (xb, h, z), (xa, h, z)],
                       stripe if i % 2 == 0 else skirt, (0, 0, out))


RAMP_COLOURS = {
    "Blue": dict(deck=hexc("#5b8ff0"), arrow=hexc("#ffffff"), skirt=hexc("#3e6fcf"),
                 stripe=hexc("#ffd23f")),
    "Pink": dict(deck=hexc("#ff8fb8"), arrow=hexc("#fffbe8"), skirt=hexc("#ec6fa0"),
                 stripe=hexc("#ffffff")),
}
RAMP_SIZES = {"Small": (0.9, 5.0), "Long": (1.8, 10.0)}
HALF_W = 0.7


def ramp_piece(colour, size, kind):
    """One piece of the modular ramps: the whole hump, its rising start, its raised middle or
    its falling end. Pieces join end to end: a Up ends where a Platform starts, at height H."""
    h, length = RAMP_SIZES[size]
    c = RAMP_COLOURS[colour]
    suffix = {"Whole": "", "Up": "Up", "Platform": "Platform", "Down": "Down"}[kind]
    kinds = {"Whole": "RAMP", "Up": "RAMP_START", "Platform": "RAMP_MIDDLE", "Down": "RAMP_END"}
    model, look = obstacle(f"Pet_Ramp{colour}{size}{suffix}", kinds[kind], "HIT_LARGE",
                           "METAL" if colour == "Blue" else "WOOD")
    g = look.geo()
    x0, x1 = -HALF_W, HALF_W
    args = (c["deck"], c["arrow"], c["skirt"], c["stripe"])
    if kind == "Whole":
        za, zb, zc, zd = -1.25 * length, -0.25 * length, 0.25 * length, 1.25 * length
        ramp_paint(g, za, 0.0, zb, h, x0, x1, *args)
        deck_box(g, zb, zc, h, x0, x1, c["deck"], c["skirt"], c["stripe"], False, False)
        ramp_paint(g, zd, 0.0, zc, h, x0, x1, *args)
        model.node(slope_box("Up", za, 0.0, zb, h, x0, x1, 0.2, RAMP, "Ramp"))
        model.node(collider("Top", (0, h - 0.1, 0), (x1 - x0, 0.2, zc - zb), WALKABLE))
        model.node(slope_box("Down", zc, h, zd, 0.0, x0, x1, 0.2, RAMP, "Ramp"))
        body_top = 0.6 * h - 0.3
        hit(model, "Body", (x0, 0, zb - 0.4 * length), (x1, body_top, zc + 0.4 * length))
        hit(model, "Core", (x0, 0, zb), (x1, h - 0.3, zc))
    elif kind == "Up":
        za, zb = -0.5 * length, 0.5 * length
        ramp_paint(g, za, 0.0, zb, h, x0, x1, *args)
        model.node(slope_box("Slope", za, 0.0, zb, h, x0, x1, 0.2, RAMP, "Ramp"))
        hit(model, "Body", (x0, 0, 0.1 * length), (x1, 0.6 * h - 0.3, zb))
    elif kind == "Down":
        za, zb = -0.5 * length, 0.5 * length
        ramp_paint(g, zb, 0.0, za, h, x0, x1, *args)
        # Its high end faces a runner on the ground: a wall.
        deck_box(g, za, za + 0.001, h, x0, x1, c["deck"], c["skirt"], c["stripe"], True, False)
        model.node(slope_box("Slope", za, h, zb, 0.0, x0, x1, 0.2, RAMP, "Ramp"))
        hit(model, "Body", (x0, 0, za), (x1, 0.6 * h - 0.3, -0.1 * length))
    else:
        za, zb = -0.5 * length, 0.5 * length
        deck_box(g, za, zb, h, x0, x1, c["deck"], c["skirt"], c["stripe"])
        model.node(collider("Top", (0, h - 0.1, 0), (x1 - x0, 0.2, length), WALKABLE))
        hit(model, "Body", (x0, 0, za), (x1, h - 0.3, zb))
    # Legs under raised decks.
    return model


def kicker_ramp():
    model, look = obstacle("Pet_Ramp", "RAMP", "HIT_LARGE", "WOOD")
    g = look.geo()
    c = dict(deck=hexc("#ffb347"), arrow=hexc("#ffffff"), skirt=hexc("#f08a2c"),
             stripe=hexc("#fff1d6"))
    ramp_paint(g, -2.0, 0.0, 2.0, 1.0, -HALF_W, HALF_W, c["deck"], c["arrow"], c["skirt"],
               c["stripe"])
    deck_box(g, 2.0, 2.001, 1.0, -HALF_W, HALF_W, c["deck"], c["skirt"], c["stripe"], False, True)
    model.node(slope_box("Slope", -2.0, 0.0, 2.0, 1.0, -HALF_W, HALF_W, 0.2, RAMP, "Ramp"))
    hit(model, "Body", (-HALF_W, 0, 1.0), (HALF_W, 0.45, 2.0))
    return model


def approach_arrows(g, z_mouth, color=WHITE):
    """Two chevrons painted on the road before a way in: run in here."""
    for k in range(2):
        zc = z_mouth - 0.9 - k * 0.8
        pts = [(-0.35, zc), (0, zc + 0.4), (0.35, zc), (0.35, zc + 0.15), (0, zc + 0.55),
               (-0.35, zc + 0.15)]
        for a, b, c in ((0, 1, 4), (0, 4, 5), (1, 2, 3), (1, 3, 4)):
            g.tri((pts[a][0], 0.01, pts[a][1]), (pts[b][0], 0.01, pts[b][1]),
                  (pts[c][0], 0.01, pts[c][1]), color, (0, 1, 0))


def tunnel():
    model, look = obstacle("Pet_Tunnel", "RAMP_START", "HIT_LARGE", "METAL")
    g = look.geo()
    colors = [hexc("#7ed6c4"), hexc("#ffffff")]
    length, r, wall = 5.0, 0.78, 0.12
    n = 10
    rings = 8
    for j in range(rings):
        za = -length / 2 + length * j / rings
        zb = -length / 2 + length * (j + 1) / rings
        c = colors[j % 2]
        for i in range(n):
            a0, a1 = math.pi * i / n, math.pi * (i + 1) / n
            p = [(-math.cos(a) * (r + wall), 0.75 + math.sin(a) * (r + wall)) for a in (a0, a1)]
            q = [(-math.cos(a) * r, 0.75 + math.sin(a) * r) for a in (a0, a1)]
            mid = (a0 + a1) / 2
            out = (-math.cos(mid), math.sin(mid), 0)
            g.quad((p[0][0], p[0][1], za), (p[0][0], p[0][1], zb), (p[1][0], p[1][1], zb),
                   (p[1][0], p[1][1], za), c, out)
            g.quad((q[0][0], q[0][1], za), (q[0][0], q[0][1], zb), (q[1][0], q[1][1], zb),
                   (q[1][0], q[1][1], za), shade(c, 0.7), scl(out, -1))
    # Straight walls below the arch, and the rim of each mouth.
    for x, out in ((-(r + wall), -1), (r + wall, 1)):
        g.poly([(x, 0, -length / 2), (x, 0, length / 2), (x, 0.75, length / 2),
                (x, 0.75, -length / 2)], colors[0], (out, 0, 0))
    for z, out in ((-length / 2, -1), (length / 2, 1)):
        pts_o = [(-math.cos(math.pi * i / n) * (r + wall), 0.75 + math.sin(math.pi * i / n) *
                  (r + wall)) for i in range(n + 1)]
        pts_i = [(-math.cos(math.pi * i / n) * r, 0.75 + math.sin(math.pi * i / n) * r)
                 for i in range(n + 1)]
        for i in range(n):
            g.quad((pts_o[i][0], pts_o[i][1], z), (pts_o[i + 1][0], pts_o[i + 1][1], z),
                   (pts_i[i + 1][0], pts_i[i + 1][1], z), (pts_i[i][0], pts_i[i][1], z),
                   hexc("#ffd23f"), (0, 0, out))
        for x in (-(r + wall), r):
            g.poly([(x, 0, z), (x + wall, 0, z), (x + wall, 0.75, z), (x, 0.75, z)],
                   hexc("#ffd23f"), (0, 0, out))
    approach_arrows(g, -length / 2)
    # Inside it is a pipe: the runner is held in its lane until it comes out.
    pipe = model.node(Node("Pipe", extras={"tag": "Pipe"}))
    hit(model, "Inside", (-r, 0, -length / 2), (r, 1.5, length / 2), parent=pipe)
    hit(model, "WallLeft", (-(r + wall), 0, -length / 2), (-r, 1.55, length / 2))
    hit(model, "WallRight", (r, 0, -length / 2), (r + wall, 1.55, length / 2))
    return model


def slide():
    model, look = obstacle("Pet_Slide", "RAMP_START", "HIT_LARGE", "STANDARD")
    g = look.geo()
    blue, white = hexc("#5ab8ff"), hexc("#ffffff")
    z0, z1 = -3.0, 5.0
    # A playground slide laid flat on the road: a chute with rails that the pet belly-slides
    # down, under a striped hood at its mouth.
    g.poly([(-0.6, 0.1, z0), (-0.6, 0.1, z1), (0.6, 0.1, z1), (0.6, 0.1, z0)],
           vgrad(hexc("#ffe45e"), hexc("#ffd23f"), 0, 1), (0, 1, 0))
    for k in range(int((z1 - z0) / 0.8)):
        za = z0 + k * 0.8
        g.poly([(-0.06, 0.106, za + 0.2), (-0.06, 0.106, za + 0.5), (0.06, 0.106, za + 0.5),
                (0.06, 0.106, za + 0.2)], WHITE, (0, 1, 0))
    for x, out in ((-0.66, -1), (0.66, 1)):
        box(g, (min(x, x + out * 0.08) - 0.0, 0, z0), (max(x, x + out * 0.08), 0.38, z1),
            blue if x < 0 else blue, skip=("-y",), top=white)
    box(g, (-0.66, 0, z0 - 0.01), (0.66, 0.1, z1), hexc("#e0b73a"), skip=("-y", "+y"))
    n = 8
    for i in range(n):
        a0, a1 = math.pi * i / n, math.pi * (i + 1) / n
        c = (blue, white)[i % 2]
        p = [(-math.cos(a) * 0.74, 0.38 + math.sin(a) * 1.0) for a in (a0, a1)]
        g.quad((p[0][0], p[0][1], z0), (p[0][0], p[0][1], z0 + 1.2), (p[1][0], p[1][1], z0 + 1.2),
               (p[1][0], p[1][1], z0), c, (-math.cos((a0 + a1) / 2), math.sin((a0 + a1) / 2), 0))
        g.quad((p[0][0], p[0][1], z0), (p[0][0], p[0][1], z0 + 1.2), (p[1][0], p[1][1], z0 + 1.2),
               (p[1][0], p[1][1], z0), shade(c, 0.7),
               (math.cos((a0 + a1) / 2), -math.sin((a0 + a1) / 2), 0))
    approach_arrows(g, z0, hexc("#ffe45e"))
    # Hitting the mouth starts the belly slide; the chute is the slide surface.
    start = model.node(Node("SlideStart", extras={"tag": "SlideStart"}))
    hit(model, "Mouth", (-0.6, 0.1, z0 - 0.1), (0.6, 1.3, z0 + 0.1), parent=start)
    hit(model, "Chute", (-0.6, 0.0, z0), (0.6, 0.1, z1), WALKABLE, "Slide")
    hit(model, "RailLeft", (-0.74, 0, z0), (-0.6, 0.38, z1))
    hit(model, "RailRight", (0.6, 0, z0), (0.74, 0.38, z1))
    return model


def harmful_first(make):
    """The obstacle's point test looks at the first box in the model: put the boxes that harm
    (the default layer) ahead of ramps, decks and water, keeping their order otherwise."""
    def build():
        model = make()
        def rank(node):
            layer = node.extras.get("layer")
            return 0 if layer == BLOCK else (1 if layer is not None else 2)
        look = [n for n in model.roots if n.name in ("Look", "Obstacle")]
        rest = [n for n in model.roots if n not in look]
        model.roots = look + sorted(rest, key=rank)
        return model
    return build


OBSTACLES = [
    ("Obstacles/Scamperly/Pet_Barricade", barricade),
    ("Obstacles/Scamperly/Pet_Bench", bench),
    ("Obstacles/Scamperly/Pet_FlyingBirds", flying_birds),
    ("Obstacles/Scamperly/Pet_Hydrant", hydrant),
    ("Obstacles/Scamperly/Pet_Pond", pond),
    ("Obstacles/Scamperly/Pet_PostBox", post_box),
    ("Obstacles/Scamperly/Pet_TeleophoneLine", telephone_line),
    ("Obstacles/Scamperly/Pet_TrashCan", trash_can),
    ("Obstacles/Scamperly/Pet_Tree", tree),
    ("Obstacles/Scamperly/Pet_TreeBranch", lambda: tree_branch()),
    ("Obstacles/Scamperly/Pet_TreeBranchFlipped",
     lambda: tree_branch("Pet_TreeBranchFlipped", -1)),
    ("Obstacles/Scamperly/Pet_WoodenLog", wooden_log),
    ("Obstacles/Scamperly/Pet_Bunting", bunting),
    ("Obstacles/Scamperly/Pet_BirdNest", bird_nest),
    ("Obstacles/Scamperly/Pet_Ramp", kicker_ramp),
    ("Obstacles/Scamperly/Pet_Tunnel", tunnel),
    ("Obstacles/Scamperly/Pet_Hoop", hoop),
    ("Obstacles/Scamperly/Pet_DuckSign", duck_sign),
    ("Obstacles/Scamperly/Pet_Slide", slide),
] + [
    (f"Obstacles/Scamperly/Ramps/Pet_Ramp{colour}{size}{suffix}",
     (lambda c=colour, s=size, k=kind: ramp_piece(c, s, k)))
    for colour in ("Blue", "Pink")
    for size, kinds in (("Long", ("Whole", "Down", "Platform", "Up")),
                        ("Small", ("Whole", "Down", "Up")))
    for kind in kinds
    for suffix in [{"Whole": "", "Up": "Up", "Platform": "Platform", "Down": "Down"}[kind]]
]
OBSTACLES = [(path, harmful_first(make)) for path, make in OBSTACLES]
