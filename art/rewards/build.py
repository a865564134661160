"""Writes the gift boxes, the jackpot and the models of their prizes into assets/Rewards/.
Usage: build.py ASSETS

The boxes rest in their clip "Base Stack" and play "Open": a shake that grows, a squash, and the
lid bursting off. The prizes turn slowly in "idle". All of them stand on the interface, facing
its camera, about a unit high.
"""

import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "world"))

from kit import (Geo, Model, Node, box, cylinder, cone, blob, bar, prism_xy, star2, circle2, hexc,  # noqa: E402
                 shade, vgrad, rot_x, rot_y, rot_z, spin_clip, IDENTITY)

TURN_SECONDS = 3.2  # a prize on the interface turns at half a pickup's pace
GOLD = hexc("#ffc83d")
GOLD_DARK = hexc("#e89a1c")
GOLD_LIGHT = hexc("#fff0a0")
BUDGET = 3000


# ---- the boxes

def gift_box(name, body, ribbon, size=0.5):
    """A box and its lid, the lid a child so it can burst away on its own."""
    m = Model(name)
    root = m.node(Node("Box"))
    h = size
    g = root.geo()
    box(g, (-h, 0, -h), (h, 1.5 * h, h), vgrad(shade(body, 0.8), body, 0, 1.5 * h))
    for a, b in (((-0.12 * h, -0.01, -h - 0.01), (0.12 * h, 1.5 * h, h + 0.01)),
                 ((-h - 0.01, -0.01, -0.12 * h), (h + 0.01, 1.5 * h, 0.12 * h))):
        box(g, a, b, ribbon)
    lid = root.child(Node("Lid", t=(0, 1.5 * h, 0)))
    lg = lid.geo()
    box(lg, (-1.1 * h, 0, -1.1 * h), (1.1 * h, 0.3 * h, 1.1 * h), shade(body, 1.1))
    for a, b in (((-0.13 * h, -0.01, -1.12 * h), (0.13 * h, 0.31 * h, 1.12 * h)),
                 ((-1.12 * h, -0.01, -0.13 * h), (1.12 * h, 0.31 * h, 0.13 * h))):
        box(lg, a, b, ribbon)
    for sx in (-1, 1):
        loop = [(0, 0.3 * h), (sx * 0.55 * h, 0.8 * h), (sx * 0.72 * h, 0.55 * h),
                (sx * 0.3 * h, 0.3 * h)]
        prism_xy(lg, loop if sx > 0 else list(reversed(loop)), -0.1 * h, 0.1 * h, ribbon)
    blob(lg, (0, 0.38 * h, 0), (0.14 * h, 0.14 * h, 0.14 * h), shade(ribbon, 0.9), subdiv=1)

    m.animate("Base Stack", [(root, "rotation", [0, 0.1], [IDENTITY, IDENTITY]),
                             (root, "scale", [0, 0.1], [(1, 1, 1), (1, 1, 1)]),
                             (lid, "translation", [0, 0.1], [(0, 1.5 * h, 0)] * 2),
                             (lid, "rotation", [0, 0.1], [IDENTITY, IDENTITY]),
                             (lid, "scale", [0, 0.1], [(1, 1, 1), (1, 1, 1)])],
              {"wrap": "clamp"})
    # The shake grows for 0.7 s, the box squashes and springs, and the lid flies up and off.
    shake_t = [0.1 * k for k in range(8)]
    shake = [rot_z(((-1) ** k) * 4 * (k + 1) / 2) for k in range(8)]
    shake[-1] = IDENTITY
    open_t = shake_t + [0.8, 0.95, 1.1]
    rotations = shake + [IDENTITY, IDENTITY, IDENTITY]
    scales = [(1, 1, 1)] * 7 + [(1.12, 0.82, 1.12), (0.92, 1.15, 0.92), (1, 1, 1),
                                (1, 1, 1)]
    lid_t = [0, 0.7, 0.85, 1.1, 1.4]
    lid_at = [(0, 1.5 * h, 0), (0, 1.5 * h, 0), (0.2 * h, 2.6 * h, -0.3 * h),
              (0.9 * h, 4.0 * h, -0.8 * h), (1.6 * h, 4.6 * h, -1.5 * h)]
    lid_turn = [IDENTITY, IDENTITY, rot_z(-25), rot_z(-70), rot_z(-110)]
    lid_size = [(1, 1, 1), (1, 1, 1), (1, 1, 1), (0.6, 0.6, 0.6), (0.001, 0.001, 0.001)]
    m.animate("Open", [(root, "rotation", open_t, rotations),
                       (root, "scale", open_t, scales),
                       (lid, "translation", lid_t, lid_at),
                       (lid, "rotation", lid_t, lid_turn),
                       (lid, "scale", lid_t, lid_size)], {"wrap": "clamp"})
    return m


def jackpot():
    """A heap of gold that throws its coins high: the one-in-a-million prize."""
    m = Model("Jackpot")
    root = m.node(Node("Jackpot"))
    g = root.geo()
    for k in range(9):
        a = 2 * math.pi * k / 9
        cylinder(g, (math.cos(a) * 0.28, 0, math.sin(a) * 0.28), 0.16, 0.05, 10, GOLD_DARK)
    blob(g, (0, 0.05, 0), (0.45, 0.22, 0.45), vgrad(GOLD_DARK, GOLD, 0, 0.27), subdiv=2)
    coins = []
    for k in range(10):
        coin = root.child(Node(f"Coin{k + 1}", t=(0, 0.15, 0)))
        cg = coin.geo()
        ring = circle2(0, 0, 0.13, 10)
        prism_xy(cg, ring, -0.025, 0.025, GOLD)
        prism_xy(cg, star2(0, 0, 0.08, 0.035), -0.03, 0.03, GOLD_LIGHT)
        coins.append(coin)
    rest = [(coin, "translation", [0, 0.1], [(0, 0.15, 0)] * 2) for coin in coins]
    m.animate("Base Stack", rest, {"wrap": "clamp"})
    channels = []
    for k, coin in enumerate(coins):
        a = 2 * math.pi * k / len(coins)
        far = 0.6 + 0.25 * (k % 3)
        times = [0, 0.15, 0.45, 0.8, 1.2]
        path = [(0, 0.15, 0), (math.cos(a) * far * 0.3, 1.0, math.sin(a) * 0.2),
                (math.cos(a) * far * 0.8, 1.6 - 0.1 * (k % 4), math.sin(a) * 0.3),
                (math.cos(a) * far, 1.2, math.sin(a) * 0.35),
                (math.cos(a) * far * 1.1, 0.6, math.sin(a) * 0.4)]
        channels.append((coin, "translation", times, path))
        channels.append((coin, "rotation", times, [rot_y(0), rot_x(90 * 1), rot_x(180),
                                                    rot_x(270), rot_x(360)]))
    m.animate("Open", channels, {"wrap": "clamp"})
    return m


# ---- the prizes

def carrot():
    m = Model("Carrot")
    n = m.node(Node("Carrot"))
    g = n.geo()
    orange = hexc("#ff8a2a")
    cone(g, (0, 0.7, 0), 0.2, -0.7, 10, vgrad(shade(orange, 0.85), orange, 0, 0.7))
    cylinder(g, (0, 0.68, 0), 0.2, 0.04, 10, shade(orange, 1.05))
    for k, y in enumerate((0.2, 0.35, 0.5)):
        cylinder(g, (0, y, 0), 0.2 * (y / 0.7) + 0.012, 0.012, 10, shade(orange, 0.8))
    green = hexc("#5fd16a")
    for k in range(5):
        a = 2 * math.pi * k / 5
        tip = (math.cos(a) * 0.16, 1.05 + 0.05 * (k % 2), math.sin(a) * 0.16)
        bar(g, (0, 0.7, 0), tip, 0.035, 5, vgrad(shade(green, 0.8), green, 0.7, 1.1))
    spin_clip(m, n, TURN_SECONDS)
    return m


def horseshoe():
    m = Model("HorseShoe")
    n = m.node(Node("HorseShoe"))
    g = n.geo()
    steel = hexc("#dfe6f2")
    steps = 14
    r = 0.32
    for i in range(steps):
        a0 = math.pi * (-0.15 + 1.3 * i / steps)
        a1 = math.pi * (-0.15 + 1.3 * (i + 1) / steps)
        p0 = (math.cos(a0) * r, 0.45 + math.sin(a0) * r, 0)
        p1 = (math.cos(a1) * r, 0.45 + math.sin(a1) * r, 0)
        bar(g, p0, p1, 0.075, 6, vgrad(shade(steel, 0.8), steel, 0.1, 0.8), caps=False)
    for i in range(7):
        a = math.pi * (0.0 + 1.0 * i / 6)
        blob(g, (math.cos(a) * r, 0.45 + math.sin(a) * r, -0.075), (0.025, 0.025, 0.02),
             hexc("#9aa3b5"), subdiv=0)
    for a in (-0.15, 1.15):
        p = (math.cos(math.pi * a) * r, 0.45 + math.sin(math.pi * a) * r, 0)
        blob(g, p, (0.085, 0.085, 0.085), steel, subdiv=1)
    spin_clip(m, n, TURN_SECONDS)
    return m


def horn():
    """A unicorn's horn: a twisted cone in pearl and gold."""
    m = Model("Horn")
    n = m.node(Node("Horn"))
    g = n.geo()
    pearl, pink = hexc("#fff4fb"), hexc("#ffb3e0")
    rings = 9
    for k in range(rings):
        y0, y1 = 1.0 * k / rings, 1.0 * (k + 1) / rings
        r0, r1 = 0.2 * (1 - y0) + 0.01, 0.2 * (1 - y1) + 0.01
        colour = pink if k % 2 else pearl
        cylinder(g, (0, y0, 0), r0, y1 - y0, 10, colour, r_top=r1, phase=k * 0.35)
    cylinder(g, (0, -0.06, 0), 0.25, 0.08, 12, GOLD)
    spin_clip(m, n, TURN_SECONDS)
    return m


def coin_face(g, x, y, z, r, turn):
    """A coin standing up, turned about the vertical by `turn` degrees, its star facing out."""
    ring = circle2(0, 0, r, 14)
    face = Geo()
    prism_xy(face, ring, -0.035, 0.035, vgrad(GOLD_DARK, GOLD, -r, r))
    prism_xy(face, star2(0, 0, r * 0.62, r * 0.27), -0.04, 0.04, GOLD_LIGHT)
    g.merge(face, rot_y(turn), (x, y, z))


def coins(name, standing, heap):
    """A few coins standing in a fan on a low heap of lying ones."""
    m = Model(name)
    n = m.node(Node(name))
    g = n.geo()
    for k in range(heap):
        a = 2 * math.pi * k / max(heap, 1)
        r = 0.0 if k == 0 else 0.2
        cylinder(g, (math.cos(a) * r, 0.05 * (k % 3), math.sin(a) * r), 0.17, 0.05, 14,
                 vgrad(GOLD_DARK, GOLD, 0, 0.05))
    for k in range(standing):
        spread = k - (standing - 1) / 2
        coin_face(g, spread * 0.3, 0.42 + 0.06 * (k % 2), 0.05 * abs(spread), 0.26,
                  -spread * 18)
    spin_clip(m, n, TURN_SECONDS)
    return m


def gem_prize():
    m = Model("Gem")
    n = m.node(Node("Gem"))
    g = n.geo()
    pink, light = hexc("#ff4fb4"), hexc("#ffc4ea")
    top, bottom = (0, 0.78, 0), (0, 0.0, 0)
    ring = [(math.cos(2 * math.pi * k / 8) * 0.34, 0.5, math.sin(2 * math.pi * k / 8) * 0.34)
            for k in range(8)]
    crown = [(math.cos(2 * math.pi * k / 8 + 0.39) * 0.2, 0.7,
              math.sin(2 * math.pi * k / 8 + 0.39) * 0.2) for k in range(8)]
    for k in range(8):
        a, b = ring[k], ring[(k + 1) % 8]
        g.tri(a, b, bottom, shade(pink, 0.8 + 0.05 * (k % 3)))
        g.tri(b, a, crown[k], light if k % 2 else pink)
        g.tri(crown[k], crown[(k + 1) % 8], b, shade(light, 0.95))
        g.tri(crown[(k + 1) % 8], crown[k], top, light)
    spin_clip(m, n, TURN_SECONDS)
    return m


def shield_badge(g, x=0.0, z=0.0, scale=1.0):
    rainbow = [hexc(c) for c in ("#ff5d73", "#ff9f43", "#ffe45e", "#6ee08a", "#4fc3ff",
                                 "#b58bff")]
    outline = [(0, 0.9), (0.38, 0.8), (0.42, 0.45), (0.3, 0.18), (0, 0.0), (-0.3, 0.18),
               (-0.42, 0.45), (-0.38, 0.8)]
    pts = [(x + px * scale, py * scale) for px, py in outline]
    prism_xy(g, pts, z - 0.06 * scale, z + 0.06 * scale, hexc("#ffffff"))
    for k, c in enumerate(rainbow):
        y0 = (0.78 - 0.11 * k) * scale
        y1 = (0.78 - 0.11 * (k + 1)) * scale
        w0 = (0.34 - 0.04 * k) * scale
        w1 = (0.34 - 0.04 * (k + 1)) * scale
        for zz, flip in ((z - 0.065 * scale, -1), (z + 0.065 * scale, 1)):
            quad = [(x - w0, y0, zz), (x + w0, y0, zz), (x + w1, y1, zz), (x - w1, y1, zz)]
            g.poly(quad if flip > 0 else list(reversed(quad)), c, (0, 0, flip))


def shields(name, count):
    m = Model(name)
    n = m.node(Node(name))
    g = n.geo()
    for k in range(count):
        shield_badge(g, (k - (count - 1) / 2) * 0.5, -0.1 * k, 0.95 - 0.1 * (count - 1))
    spin_clip(m, n, TURN_SECONDS)
    return m


def arrow(g, x, scale):
    """The head start: a fat arrow pointing up, with a flame under it."""
    green, flame = hexc("#5fe06a"), hexc("#ff9f43")
    shaft = [(-0.14, 0.2), (0.14, 0.2), (0.14, 0.55), (0.3, 0.55), (0, 0.95), (-0.3, 0.55),
             (-0.14, 0.55)]
    prism_xy(g, [(x + px * scale, py * scale) for px, py in shaft], -0.08 * scale,
             0.08 * scale, vgrad(shade(green, 0.8), green, 0.2 * scale, 0.95 * scale))
    cone(g, (x, 0.2 * scale, 0), 0.13 * scale, -0.2 * scale, 8, flame)


def head_starts(name, count):
    m = Model(name)
    n = m.node(Node(name))
    g = n.geo()
    for k in range(count):
        arrow(g, (k - (count - 1) / 2) * 0.42, 1.0 - 0.1 * (count - 1))
    spin_clip(m, n, TURN_SECONDS)
    return m


MODELS = [
    ("Rewards/GiftBox", lambda: gift_box("GiftBox", hexc("#ff7fb6"), hexc("#ffe45e"))),
    ("Rewards/MegaGiftBox", lambda: gift_box("MegaGiftBox", hexc("#9a6bff"), hexc("#ffd23d"),
                                              0.62)),
    ("Rewards/Jackpot", jackpot),
    ("Rewards/Carrot", carrot),
    ("Rewards/HorseShoe", horseshoe),
    ("Rewards/Horn", horn),
    ("Rewards/SmallCoins", lambda: coins("SmallCoins", 1, 3)),
    ("Rewards/BigCoins", lambda: coins("BigCoins", 3, 9)),
    ("Rewards/Gem", gem_prize),
    ("Rewards/Shield", lambda: shields("Shield", 1)),
    ("Rewards/DoubleShield", lambda: shields("DoubleShield", 2)),
    ("Rewards/HeadStart", lambda: head_starts("HeadStart", 1)),
    ("Rewards/DoubleHeadStart", lambda: head_starts("DoubleHeadStart", 2)),
]


def main():
    assets = sys.argv[1]
    ok = True
    for path, make in MODELS:
        model = make()
        file = os.path.join(assets, path + ".glb")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        model.write(file)
        tris = model.triangles()
        over = "" if tris <= BUDGET else f"  OVER {BUDGET}"
        ok &= not over
        print(f"{path}: {tris} triangles, {os.path.getsize(file) // 1024} KB{over}")
    if not ok:
        sys.exit("some models are over their triangle budget")


if __name__ == "__main__":
    main()
