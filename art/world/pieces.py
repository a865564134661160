"""Street furniture and scenery shared by the cells: roads, kerbs, houses, lamps, trees, fences.

Each piece adds triangles to a Geo in the cell's own space: the cell's centre at the origin, the
track running along +z from -19.995 to +19.995, lanes at x = -1.5, 0 and +1.5.
"""

import math

from kit import (Geo, gem, box, cylinder, cone, blob, bar, flag, sag_line, rope, prism_xy,
                 circle2, hexc, shade, vgrad, add, sub, scl, norm, rot_y)

HALF = 19.995  # half a cell's length
ROAD = 2.6  # half the road's width: the three lanes and a margin for a leaning pet
KERB = 0.14  # height of a city pavement

# ---- palettes (sRGB)

WHITE = hexc("#fbf7f2")
CREAM = hexc("#fff1d6")
GLASS = hexc("#8fb8e8")
GLASS_TOP = hexc("#cfe6ff")
DOOR = hexc("#7a4b6e")
FRAME = hexc("#ffffff")
TRUNK = hexc("#8a5a44")
TRUNK_DARK = hexc("#6b4234")
LEAF_GREENS = [hexc("#7fcf6a"), hexc("#5fbf72"), hexc("#9bdc6e")]
LEAF_PINKS = [hexc("#f7a8c8"), hexc("#f59ac0"), hexc("#ffc0d8")]
LEAF_ORANGES = [hexc("#ffb561"), hexc("#f9a04e")]
LEAF_YELLOWS = [hexc("#ffd866")]
FLOWERS = [hexc("#ff6f91"), hexc("#ffd23f"), hexc("#ffffff"), hexc("#b388ff"), hexc("#ff9e4a")]
GRASS = hexc("#8fd46a")
GRASS_DARK = hexc("#6fbf5a")
HEDGE = hexc("#4fae5e")


def noise(seed, *k):
    """A repeatable number in 0..1 for a key: colour jitter that is the same in every export."""
    h = seed * 374761393
    for v in k:
        h = (h ^ int(v * 1000 + 7919)) * 668265263 & 0xFFFFFFFF
    h ^= h >> 13
    h = h * 1274126177 & 0xFFFFFFFF
    return (h & 0xFFFF) / 65535.0


def jitter(c, amount, seed, p):
    f = 1 + (noise(seed, round(p[0], 2), round(p[2], 2)) - 0.5) * 2 * amount
    return tuple(min(max(x * f, 0), 1) for x in c)


# ---- ground


def strip_ground(g, xs, z0, z1, y, paint, step=4.0, seed=1, vary=0.0, tile=None):
    """A flat band of quads across the given x cuts and along z, its corners jittered in colour
    so a large surface does not look like plastic. With a tile size the quads carry texture
    coordinates that repeat every `tile` units, counted from the cell's start."""
    n = max(1, int(round((z1 - z0) / step)))
    for i in range(n):
        za = z0 + (z1 - z0) * i / n
        zb = z0 + (z1 - z0) * (i + 1) / n
        for j in range(len(xs) - 1):
            xa, xb = xs[j], xs[j + 1]
            pts = [(xa, y, za), (xa, y, zb), (xb, y, zb), (xb, y, za)]

            def col(p, seed=seed):
                base = paint(p) if callable(paint) else paint
                return jitter(base, vary, seed, p) if vary else base
            uvs = [(p[0] / tile, (p[2] + HALF) / tile) for p in pts] if tile else None
            g.poly(pts, col, (0, 1, 0), uvs=uvs)


def dashes(g, x, z0, z1, length, gap, width, y, paint, phase=0.0):
    z = z0 + phase
    while z < z1:
        za, zb = max(z, z0), min(z + length, z1)
        if zb > za + 0.05:
            g.poly([(x - width / 2, y, za), (x - width / 2, y, zb), (x + width / 2, y, zb),
                    (x + width / 2, y, za)], paint, (0, 1, 0))
        z += length + gap


def patch(g, cx, cz, r, sides, y, paint, seed, squash=1.0):
    pts = []
    for i in range(sides):
        a = 2 * math.pi * i / sides
        k = 0.7 + 0.6 * noise(seed, i)
        pts.append((cx + math.cos(a) * r * k, y, cz + math.sin(a) * r * k * squash))
    # Wound so the top faces up, whatever the jitter did.
    g.poly(pts, paint, (0, 1, 0))


def manhole(g, cx, cz, y, paint, rim):
    cyl = circle2(cx, cz, 0.42, 8)
    g.poly([(x, y, z) for x, z in cyl], rim, (0, 1, 0))
    inner = circle2(cx, cz, 0.34, 8)
    g.poly([(x, y + 0.004, z) for x, z in inner], paint, (0, 1, 0))
    for k in (-0.15, 0.0, 0.15):
        g.poly([(cx - 0.28, y + 0.008, cz + k - 0.025), (cx - 0.28, y + 0.008, cz + k + 0.025),
                (cx + 0.28, y + 0.008, cz + k + 0.025), (cx + 0.28, y + 0.008, cz + k - 0.025)],
               rim, (0, 1, 0))


def kerb_run(g, side, x_in, x_out, z0, z1, height, colors, block=1.3):
    """A kerb of alternating blocks along the road's edge; its face looks at the road."""
    n = max(2, 2 * int(round((z1 - z0) / block / 2)))  # even, so the colours alternate on
    for i in range(n):
        za = z0 + (z1 - z0) * i / n
        zb = z0 + (z1 - z0) * (i + 1) / n
        c = colors[i % len(colors)]
        lo_x, hi_x = (x_in, x_out) if side > 0 else (-x_out, -x_in)
        face_x = x_in * side
        g.poly([(lo_x, height, za), (lo_x, height, zb), (hi_x, height, zb), (hi_x, height, za)],
               c, (0, 1, 0))
        g.poly([(face_x, 0, za), (face_x, 0, zb), (face_x, height, zb), (face_x, height, za)],
               shade(c, 0.9), (-side, 0, 0))


def tiles(g, side, x0, x1, z0, z1, y, a, b, size=1.3, seed=3):
    """Paving of two tones in a checker."""
    nx = max(1, int(round((x1 - x0) / size)))
    # An even count along the street, so the checker carries on into the next cell.
    nz = max(2, 2 * int(round((z1 - z0) / size / 2)))
    for i in range(nz):
        za = z0 + (z1 - z0) * i / nz
        zb = z0 + (z1 - z0) * (i + 1) / nz
        for j in range(nx):
            xa = x0 + (x1 - x0) * j / nx
            xb = x0 + (x1 - x0) * (j + 1) / nx
            if side < 0:
                xa, xb = -xb, -xa
            c = a if (i + j) % 2 == 0 else b
            c = jitter(c, 0.03, seed, (xa, 0, za))
            g.poly([(xa, y, za), (xa, y, zb), (xb, y, zb), (xb, y, za)], c, (0, 1, 0))


# ---- houses


def window(g, side, x, y0, z0, w, h, frame=FRAME, box_colors=None, shutters=None, arch=False):
    """A window on a facade that faces the road (facade plane x, looking towards -side). With
    shutters the shutters frame it; otherwise a white frame and a glazing bar do."""
    out = (-side, 0, 0)
    xf = x - side * 0.02
    zc = z0 + w / 2
    if not shutters:
        g.poly([(xf, y0 - 0.06, z0 - 0.06), (xf, y0 - 0.06, z0 + w + 0.06),
                (xf, y0 + h + 0.06, z0 + w + 0.06), (xf, y0 + h + 0.06, z0 - 0.06)], frame, out)
    xg = x - side * 0.03
    glass = vgrad(GLASS, GLASS_TOP, y0, y0 + h)
    g.poly([(xg, y0, z0), (xg, y0, z0 + w), (xg, y0 + h, z0 + w), (xg, y0 + h, z0)], glass, out)
    if arch:
        top = [(xg, y0 + h, z0)]
        for i in range(4):
            a = math.pi * (i + 1) / 5
            top.append((xg, y0 + h + math.sin(a) * w / 2, zc - math.cos(a) * w / 2))
        top.append((xg, y0 + h, z0 + w))
        g.poly(top, glass, out)
    elif not shutters:
        xb = x - side * 0.04
        g.poly([(xb, y0 + h * 0.55, z0), (xb, y0 + h * 0.55, z0 + w), (xb, y0 + h * 0.55 + 0.05,
                z0 + w), (xb, y0 + h * 0.55 + 0.05, z0)], frame, out)
    if shutters:
        for zs in (z0 - 0.34, z0 + w + 0.04):
            g.poly([(xf, y0, zs), (xf, y0, zs + 0.3), (xf, y0 + h, zs + 0.3), (xf, y0 + h, zs)],
                   shutters, out)
    if box_colors:
        flower_box(g, side, x, y0 - 0.08, z0 - 0.08, w + 0.16, box_colors)


def flower_box(g, side, x, y, z0, length, colors):
    d = 0.26
    x0, x1 = sorted((x - side * d, x))
    box(g, (x0, y - 0.2, z0), (x1, y, z0 + length), colors[0], skip=("-y",))
    # Flowers as small four-sided tufts along the box.
    n = 3
    for i in range(n):
        zc = z0 + length * (i + 0.5) / n
        xc = x - side * d / 2
        c = colors[1 + i % (len(colors) - 1)]
        tip = (xc, y + 0.2, zc)
        pts = [(xc - 0.1, y, zc), (xc, y, zc + 0.12), (xc + 0.1, y, zc), (xc, y, zc - 0.12)]
        for k in range(4):
            a, b = pts[k], pts[(k + 1) % 4]
            g.tri(a, b, tip, c, norm(sub(scl(add(add(a, b), tip), 1 / 3), (xc, y, zc))))


def awning(g, side, x, y, z0, z1, colors, depth=1.0, drop=0.55, stripes=None):
    """A striped shop awning sloping down towards the road, with a scalloped valance."""
    stripes = stripes or max(2, int(round((z1 - z0) / 0.45)))
    xo = x - side * depth
    for i in range(stripes):
        za = z0 + (z1 - z0) * i / stripes
        zb = z0 + (z1 - z0) * (i + 1) / stripes
        c = colors[i % len(colors)]
        g.quad((x, y, za), (x, y, zb), (xo, y - drop, zb), (xo, y - drop, za), c,
               norm((-side * drop, depth, 0)))
        # The valance: one point per stripe, both faces.
        mid = (za + zb) / 2
        g.tri((xo, y - drop, za), (xo, y - drop, zb), (xo, y - drop - 0.28, mid), c,
              (-side, 0, 0))
        g.tri((xo, y - drop, za), (xo, y - drop, zb), (xo, y - drop - 0.28, mid),
              shade(c, 0.8), (side, 0, 0))
    # Sides of the awning, so it has thickness when seen along the street.
    for z in (z0, z1):
        g.tri((x, y, z), (xo, y - drop, z), (x, y - drop, z), shade(colors[0], 0.85),
              (0, 0, -1 if z == z0 else 1))


def house(g, side, x_front, z0, z1, height, wall, roof, trim, rng, style="gable",
          depth=4.2, shop=None, floors=2, seed=0, box_colors=None, shutters=None, arch=False,
          balcony=None, pots=True):
    """A town house on one side of the street (side +1 right, -1 left), its facade at x_front
    facing the road, standing from z0 to z1."""
    xb = x_front + side * depth
    lo_x, hi_x = sorted((x_front, xb))
    # Facades look across the street, out of the sun: paint them a touch lighter than picked so
    # they read as the pastels they are, darkening only near the pavement.
    wall = shade(wall, 1.1)
    wall_paint = vgrad(shade(wall, 0.9), wall, 0.0, height * 0.6)
    # The facade, the side a camera coming up the street sees, and the roof line. The far side
    # and the back are never seen.
    out = (-side, 0, 0)
    g.poly([(x_front, 0, z0), (x_front, 0, z1), (x_front, height, z1), (x_front, height, z0)],
           wall_paint, out)
    g.poly([(lo_x, 0, z0), (lo_x, height, z0), (hi_x, height, z0), (hi_x, 0, z0)],
           lambda p: shade(wall_paint(p), 0.92), (0, 0, -1))
    g.poly([(lo_x, 0, z1), (hi_x, 0, z1), (hi_x, height, z1), (lo_x, height, z1)],
           lambda p: shade(wall_paint(p), 0.8), (0, 0, 1))
    # A band of trim at the ground floor's top.
    xt = x_front - side * 0.06
    g.poly([(xt, 1.95, z0 - 0.03), (xt, 1.95, z1 + 0.03), (xt, 2.1, z1 + 0.03),
            (xt, 2.1, z0 - 0.03)], trim, out)
    if style == "gable":
        ridge = height + (z1 - z0) * 0.42
        # Gable end to the street: a triangle on the facade and two roof slopes.
        g.tri((x_front, height, z0), (x_front, height, z1), (x_front, ridge, (z0 + z1) / 2),
              wall, out)
        zm = (z0 + z1) / 2
        eave = 0.18
        for za, zb in ((z0 - eave, zm), (z1 + eave, zm)):
            ya = height - eave * (ridge - height) / ((z1 - z0) / 2)
            g.quad((x_front - side * 0.25, ya, za), (xb, ya, za), (xb, ridge + 0.02, zb),
                   (x_front - side * 0.25, ridge + 0.02, zb), roof,
                   norm((0, 1, (za - zb))))
            # The roof's thickness along its front edge.
            g.quad((x_front - side * 0.25, ya, za), (x_front - side * 0.25, ridge + 0.02, zb),
                   (x_front - side * 0.25, ridge - 0.14, zb),
                   (x_front - side * 0.25, ya - 0.16, za), shade(roof, 0.75), out)
    elif style == "flat":
        # A parapet and a cornice that sticks out a little.
        xc = x_front - side * 0.18
        box(g, (min(xc, x_front), height, z0 - 0.1), (max(xc, x_front) + 0.0, height + 0.22,
                                                       z1 + 0.1), trim, skip=("-y",))
        g.poly([(lo_x, height, z0), (lo_x, height, z1), (hi_x, height, z1), (hi_x, height, z0)],
               roof, (0, 1, 0))
    elif style == "step":
        # A stepped gable, the harbour town's look.
        steps = 3
        w = (z1 - z0)
        top = height
        for k in range(steps):
            inset = w * 0.16 * (k + 1)
            za, zb = z0 + inset, z1 - inset
            if zb - za < 0.6:
                break
            g.poly([(x_front, top, za), (x_front, top, zb), (x_front, top + 0.7, zb),
                    (x_front, top + 0.7, za)], wall_paint, out)
            g.poly([(x_front, top, z0 + w * 0.16 * k), (x_front, top, za), (x_front, top + 0.04,
                    za), (x_front, top + 0.04, z0 + w * 0.16 * k)], trim, out)
            g.poly([(x_front, top, zb), (x_front, top, z1 - w * 0.16 * k),
                    (x_front, top + 0.04, z1 - w * 0.16 * k), (x_front, top + 0.04, zb)], trim,
                   out)
            top += 0.7
        g.poly([(lo_x, height, z0), (lo_x, height, z1), (hi_x, height, z1), (hi_x, height, z0)],
               roof, (0, 1, 0))
    # Windows: upper floors; the ground floor has a door and, for shops, a big window.
    n_cols = 2 if (z1 - z0) > 3.2 else 1
    win_w = 0.9 if n_cols == 2 else 1.0
    for f in range(1, floors):
        y0 = 2.45 + (f - 1) * 1.75
        if y0 + 1.2 > height:
            break
        for c in range(n_cols):
            zc = z0 + (z1 - z0) * (c + 0.5) / n_cols
            window(g, side, x_front, y0, zc - win_w / 2, win_w, 1.15, trim,
                   box_colors if f == 1 else None, shutters, arch)
        if balcony and f == 1:
            xb2 = x_front - side * 0.45
            box(g, tuple(sorted((xb2, x_front))[0:1]) + (y0 - 0.16, z0 + 0.4),
                (sorted((xb2, x_front))[1], y0 - 0.08, z1 - 0.4), balcony)
            for k in range(int((z1 - z0 - 0.8) / 0.35) + 1):
                zr = z0 + 0.45 + k * 0.35
                if zr < z1 - 0.4:
                    bar(g, (xb2, y0 - 0.1, zr), (xb2, y0 + 0.35, zr), 0.025, 3, balcony, False)
            bar(g, (xb2, y0 + 0.35, z0 + 0.4), (xb2, y0 + 0.35, z1 - 0.4), 0.035, 3, balcony)
    # Door.
    zd = z0 + (z1 - z0) * (0.72 if shop else 0.5) - 0.45
    xf = x_front - side * 0.02
    g.poly([(xf, 0, zd - 0.08), (xf, 0, zd + 0.98), (xf, 1.72, zd + 0.98), (xf, 1.72, zd - 0.08)],
           trim, out)
    xd = x_front - side * 0.04
    g.poly([(xd, 0, zd), (xd, 0, zd + 0.9), (xd, 1.62, zd + 0.9), (xd, 1.62, zd)],
           vgrad(shade(DOOR, 0.8), DOOR, 0, 1.6), out)
    if pots and rng.random() < 0.5:
        # A pot of flowers by the door.
        zp = zd - 0.35 if zd - 0.35 > z0 + 0.3 else zd + 1.25
        xp = x_front - side * 0.35
        cylinder(g, (xp, KERB, zp), 0.2, 0.36, 6, rng.choice((hexc("#e98a6a"), hexc("#7ec8e3"),
                                                              hexc("#ffffff"))), r_top=0.24)
        gem(g, (xp, KERB + 0.5, zp), (0.24, 0.18, 0.24), rng.choice(LEAF_GREENS))
        gem(g, (xp, KERB + 0.64, zp), (0.1, 0.08, 0.1), rng.choice(FLOWERS))
    if shop:
        zs0, zs1 = z0 + 0.35, zd - 0.35
        if zs1 - zs0 > 0.8:
            window(g, side, x_front, 0.45, zs0, zs1 - zs0, 1.25, trim)
        awning(g, side, x_front - side * 0.02, 2.05, z0 + 0.1, z1 - 0.1, shop)
    return (lo_x, hi_x)


# ---- street furniture


def lamp_post(g, x, z, pole, glass=hexc("#fff4c2"), height=3.3, style="lantern"):
    cylinder(g, (x, 0, z), 0.14, 0.35, 6, shade(pole, 0.85))
    cylinder(g, (x, 0.35, z), 0.065, height - 0.35, 6, pole, caps=(False, False))
    if style == "lantern":
        cylinder(g, (x, height, z), 0.1, 0.1, 6, pole, r_top=0.2)
        cylinder(g, (x, height + 0.1, z), 0.2, 0.42, 6, glass, r_top=0.24, caps=(False, False))
        cylinder(g, (x, height + 0.52, z), 0.3, 0.22, 6, pole, r_top=0.05, caps=(True, False))
        cone(g, (x, height + 0.74, z), 0.05, 0.12, 4, pole)
    else:  # a round globe
        blob(g, (x, height + 0.22, z), (0.24, 0.24, 0.24), glass, subdiv=0)
        cylinder(g, (x, height - 0.05, z), 0.1, 0.08, 6, pole)


def tree(g, x, z, rng, crown_colors, height=2.6, radius=1.15, trunk=TRUNK, subdiv=1, lumps=1,
         planter=None):
    cylinder(g, (x, 0, z), 0.13, height, 5, vgrad(TRUNK_DARK, trunk, 0, height),
             caps=(False, False))
    c = rng.choice(crown_colors)
    lit = shade(c, 1.12)
    paint = vgrad(shade(c, 0.82), lit, height - radius * 0.4, height + radius * 1.3)
    blob(g, (x, height + radius * 0.6, z), (radius, radius * 0.92, radius), paint, subdiv=subdiv,
         rng=rng, wobble=0.08)
    for k in range(lumps - 1):
        a = rng.uniform(0, 2 * math.pi)
        r2 = radius * rng.uniform(0.55, 0.7)
        blob(g, (x + math.cos(a) * radius * 0.7, height + radius * rng.uniform(0.2, 0.8),
                 z + math.sin(a) * radius * 0.7), (r2, r2, r2), paint, subdiv=0)
    if planter:
        box(g, (x - 0.45, 0, z - 0.45), (x + 0.45, 0.42, z + 0.45), planter, skip=("-y",),
            top=hexc("#7a5a48"))


def cone_tree(g, x, z, rng, colors, height=4.0, radius=0.9):
    cylinder(g, (x, 0, z), 0.12, 0.8, 5, TRUNK, caps=(False, False))
    c = rng.choice(colors)
    cone(g, (x, 0.7, z), radius, height * 0.55, 7, vgrad(shade(c, 0.8), c, 0.7, 2.5))
    cone(g, (x, 0.7 + height * 0.35, z), radius * 0.75, height * 0.5, 7,
         vgrad(shade(c, 0.9), shade(c, 1.1), 1.5, height + 0.7))


def bush(g, x, z, r, color, flowers=None, rng=None, h=None):
    h = r * 0.8 if h is None else h
    blob(g, (x, h * 0.55, z), (r, h, r * 0.9), vgrad(shade(color, 0.78), shade(color, 1.1), 0,
                                                     h * 1.4), subdiv=0, rng=rng, wobble=0.12)
    if flowers and rng:
        for k in range(3):
            a = rng.uniform(0, 2 * math.pi)
            fx, fz = x + math.cos(a) * r * 0.6, z + math.sin(a) * r * 0.55
            fy = h * 1.05 + rng.uniform(-0.1, 0.08)
            c = rng.choice(flowers)
            gem(g, (fx, fy, fz), (0.13, 0.09, 0.13), c)


def picket_fence(g, x, z0, z1, color, height=0.85, gap=0.32):
    """White pickets with two rails, drawn as flat two-sided boards."""
    n = max(1, int((z1 - z0) / gap))
    for i in range(n + 1):
        z = z0 + (z1 - z0) * i / n
        w = 0.09
        pts = [(x, 0.0, z - w), (x, 0.0, z + w), (x, height - 0.08, z + w), (x, height, z),
               (x, height - 0.08, z - w)]
        g.poly(pts, vgrad(shade(color, 0.85), color, 0, height), (-1, 0, 0))
        g.poly(pts, shade(color, 0.9), (1, 0, 0))
    for y in (0.25, 0.6):
        g.quad((x + 0.02, y, z0), (x + 0.02, y, z1), (x + 0.02, y + 0.07, z1),
               (x + 0.02, y + 0.07, z0), shade(color, 0.92), (-1, 0, 0), two_sided=True)


def bunting_string(g, z, x0, x1, y, sag, colors, flags=11, drop=0.55):
    pts = sag_line((x0, y, z), (x1, y, z), sag, flags)
    rope(g, pts, 0.015, hexc("#f4f0ff"))
    for i in range(flags):
        a, b = pts[i], pts[i + 1]
        a2 = (a[0] + (b[0] - a[0]) * 0.08, a[1], a[2])
        b2 = (b[0] - (b[0] - a[0]) * 0.08, b[1], b[2])
        flag(g, a2, b2, drop, colors[i % len(colors)])


def bench(g, x, z, side, wood, metal):
    """A bench on the pavement facing the road."""
    for dz in (-0.6, 0.6):
        box(g, (x - 0.05 - 0.2, 0, z + dz - 0.04), (x + 0.2, 0.42, z + dz + 0.04), metal)
    box(g, (x - 0.25, 0.42, z - 0.8), (x + 0.25, 0.5, z + 0.8), wood)
    xb = x + side * 0.22
    box(g, (min(xb, xb + side * 0.06), 0.55, z - 0.8), (max(xb, xb + side * 0.06), 0.9,
                                                        z + 0.8), wood)


def planter_box(g, x, z, color, rng, w=0.9):
    box(g, (x - w / 2, 0, z - w / 2), (x + w / 2, 0.45, z + w / 2), color, skip=("-y",),
        top=hexc("#6b4e3d"))
    bush(g, x, z, w * 0.45, rng.choice(LEAF_GREENS), FLOWERS, rng, h=0.5)
    # The bush sits on the soil, not the street.
    return


def hill(g, x, z, rx, ry, rz, color, rng=None):
    blob(g, (x, -ry * 0.25, z), (rx, ry, rz), vgrad(shade(color, 0.9), shade(color, 1.06), 0, ry),
         subdiv=1, rng=rng, wobble=0.05)


def signpost(g, x, z, wood, boards):
    cylinder(g, (x, 0, z), 0.07, 2.2, 5, wood, caps=(False, True))
    for k, (yaw, c) in enumerate(boards):
        y = 1.55 + k * 0.32
        piece = Geo()
        pts = [(0.1, -0.11), (0.9, -0.11), (1.05, 0.0), (0.9, 0.11), (0.1, 0.11)]
        prism_xy(piece, pts, -0.03, 0.03, c)
        piece_m = rot_y(yaw)
        g.merge(piece, piece_m, (x, y, z))
