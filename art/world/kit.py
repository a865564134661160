"""The modelling kit of the world: flat-shaded, vertex-coloured geometry and a glTF 2.0 writer.

Everything is built in the game's own space (x right, y up, z forward, the way a run goes) and
mirrored into glTF's right-handed space only when written, so every number in these scripts is
the number the game sees. Colours are picked as sRGB and written as linear vertex colours.
"""

import json
import math
import struct
import zlib

# ---- colours


def hexc(text):
    """An sRGB colour from "#rrggbb"."""
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(c, f):
    """A colour made darker (f < 1) or lighter towards white (f > 1)."""
    if f <= 1:
        return tuple(x * f for x in c)
    return mix(c, (1, 1, 1), min(f - 1, 1))


def to_linear(c):
    return tuple(x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in c)


def vgrad(bottom, top, y0, y1):
    """Paint that runs from one colour at height y0 to another at y1."""
    def paint(p):
        t = 0.0 if y1 == y0 else min(max((p[1] - y0) / (y1 - y0), 0.0), 1.0)
        return mix(bottom, top, t)
    return paint


def paint_at(paint, p):
    return paint(p) if callable(paint) else paint


# ---- vectors and rotations (engine space)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scl(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    length = math.sqrt(dot(a, a))
    return (0.0, 1.0, 0.0) if length == 0 else scl(a, 1 / length)


def lerp3(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t)


def rot_x(deg):
    """Pitch: positive tips +z downwards, as the game's Euler x does."""
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((1, 0, 0), (0, c, -s), (0, s, c))


def rot_y(deg):
    """Yaw: positive turns +z towards +x, as the game's Euler y does."""
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, 0, s), (0, 1, 0), (-s, 0, c))


def rot_z(deg):
    """Roll: positive turns +x towards +y, as the game's Euler z does."""
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, -s, 0), (s, c, 0), (0, 0, 1))


IDENTITY = ((1, 0, 0), (0, 1, 0), (0, 0, 1))


def mat_mul(a, b):
    return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3))
                 for i in range(3))


def mat_vec(m, v):
    return (dot(m[0], v), dot(m[1], v), dot(m[2], v))


def euler(x=0.0, y=0.0, z=0.0):
    """The game's Euler order: roll first, then pitch, then yaw."""
    return mat_mul(rot_y(y), mat_mul(rot_x(x), rot_z(z)))


def mat_to_quat(m):
    """(x, y, z, w) of a rotation matrix (rows)."""
    trace = m[0][0] + m[1][1] + m[2][2]
    if trace > 0:
        s = math.sqrt(trace + 1.0) * 2
        w, x = 0.25 * s, (m[2][1] - m[1][2]) / s
        y, z = (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s
    elif m[0][0] > m[1][1] and m[0][0] > m[2][2]:
        s = math.sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2
        w, x = (m[2][1] - m[1][2]) / s, 0.25 * s
        y, z = (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s
    elif m[1][1] > m[2][2]:
        s = math.sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2
        w, x = (m[0][2] - m[2][0]) / s, (m[0][1] + m[1][0]) / s
        y, z = 0.25 * s, (m[1][2] + m[2][1]) / s
    else:
        s = math.sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2
        w, x = (m[1][0] - m[0][1]) / s, (m[0][2] + m[2][0]) / s
        y, z = (m[1][2] + m[2][1]) / s, 0.25 * s
    return (x, y, z, w)


# ---- geometry


class Geo:
    """Triangles with one normal per face (the chunky flat look) and a colour per corner."""

    def __init__(self):
        self.tris = []  # (p0, p1, p2, normal, c0, c1, c2, uv0, uv1, uv2)

    def __len__(self):
        return len(self.tris)

    def tri(self, a, b, c, paint, out=None, uvs=None):
        n = norm(cross(sub(b, a), sub(c, a)))
        if out is not None:
            if dot(n, out) < 0:
                b, c = c, b
                if uvs:
                    uvs = (uvs[0], uvs[2], uvs[1])
                n = scl(n, -1)
        self.tris.append((a, b, c, n, paint_at(paint, a), paint_at(paint, b), paint_at(paint, c),
                          *(uvs or (None, None, None))))

    def poly(self, pts, paint, out=None, uvs=None):
        """A convex polygon, fanned from its first corner."""
        if out is None:
            out = norm(cross(sub(pts[1], pts[0]), sub(pts[2], pts[0])))
        for i in range(1, len(pts) - 1):
            self.tri(pts[0], pts[i], pts[i + 1], paint, out,
                     (uvs[0], uvs[i], uvs[i + 1]) if uvs else None)

    def quad(self, a, b, c, d, paint, out=None, two_sided=False, uvs=None):
        self.poly([a, b, c, d], paint, out, uvs)
        if two_sided:
            o = out if out is not None else norm(cross(sub(b, a), sub(c, a)))
            self.poly([a, b, c, d], paint, scl(o, -1), uvs)

    def merge(self, other, m=IDENTITY, t=(0, 0, 0), s=(1, 1, 1)):
        """Adds another piece, scaled, turned and moved."""
        def place(p):
            return add(mat_vec(m, (p[0] * s[0], p[1] * s[1], p[2] * s[2])), t)
        flip = s[0] * s[1] * s[2] < 0
        for tr in other.tris:
            a, b, c = place(tr[0]), place(tr[1]), place(tr[2])
            n = norm(mat_vec(m, (tr[3][0] / s[0], tr[3][1] / s[1], tr[3][2] / s[2])))
            ca, cb, cc = tr[4], tr[5], tr[6]
            ua, ub, uc = tr[7], tr[8], tr[9]
            if flip:
                b, c, cb, cc, ub, uc = c, b, cc, cb, uc, ub
            self.tris.append((a, b, c, n, ca, cb, cc, ua, ub, uc))
        return self

    def recolor(self, fn):
        """Repaints every corner: fn(point, colour) -> colour."""
        self.tris = [(t[0], t[1], t[2], t[3], fn(t[0], t[4]), fn(t[1], t[5]), fn(t[2], t[6]),
                      t[7], t[8], t[9]) for t in self.tris]
        return self

    def bounds(self):
        pts = [p for t in self.tris for p in t[:3]]
        lo = tuple(min(p[i] for p in pts) for i in range(3))
        hi = tuple(max(p[i] for p in pts) for i in range(3))
        return lo, hi


def box(g, lo, hi, paint, skip=(), top=None):
    """An axis-aligned box; `skip` names faces to leave out ("-y" under things on the ground);
    `top` paints the top face differently."""
    x0, y0, z0 = lo
    x1, y1, z1 = hi
    faces = {
        "+x": ((x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)),
        "-x": ((x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)),
        "+y": ((x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0)),
        "-y": ((x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)),
        "+z": ((x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)),
        "-z": ((x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0)),
    }
    outs = {"+x": (1, 0, 0), "-x": (-1, 0, 0), "+y": (0, 1, 0), "-y": (0, -1, 0),
            "+z": (0, 0, 1), "-z": (0, 0, -1)}
    for name, pts in faces.items():
        if name in skip:
            continue
        g.poly(list(pts), top if (name == "+y" and top is not None) else paint, outs[name])


def ring_points(cx, cz, r, sides, y, phase=0.0):
    return [(cx + r * math.sin(phase + 2 * math.pi * i / sides), y,
             cz + r * math.cos(phase + 2 * math.pi * i / sides)) for i in range(sides)]


def cylinder(g, base, r, h, sides, paint, r_top=None, caps=(False, True), phase=None):
    """An upright cylinder or frustum standing on `base`."""
    r_top = r if r_top is None else r_top
    ph = math.pi / sides if phase is None else phase
    bot = ring_points(base[0], base[2], r, sides, base[1], ph)
    topr = ring_points(base[0], base[2], r_top, sides, base[1] + h, ph)
    for i in range(sides):
        j = (i + 1) % sides
        mid = scl(add(add(bot[i], bot[j]), add(topr[i], topr[j])), 0.25)
        out = norm(sub(mid, (base[0], mid[1], base[2])))
        if r_top > 0:
            g.quad(bot[i], bot[j], topr[j], topr[i], paint, out)
        else:
            g.tri(bot[i], bot[j], topr[0], paint, out)
    if caps[0]:
        g.poly(list(reversed(bot)), paint, (0, -1, 0))
    if caps[1] and r_top > 0:
        g.poly(topr, paint, (0, 1, 0))


def cone(g, base, r, h, sides, paint):
    tip = (base[0], base[1] + h, base[2])
    pts = ring_points(base[0], base[2], r, sides, base[1], math.pi / sides)
    for i in range(sides):
        j = (i + 1) % sides
        mid = scl(add(add(pts[i], pts[j]), tip), 1 / 3)
        g.tri(pts[i], pts[j], tip, paint, norm(sub(mid, (base[0], base[1] + h * 0.3, base[2]))))


def bar(g, a, b, r, sides, paint, caps=True):
    """A cylinder from point a to point b."""
    piece = Geo()
    length = math.dist(a, b)
    cylinder(piece, (0, 0, 0), r, length, sides, paint, caps=(caps, caps))
    d = norm(sub(b, a))
    m = frame_from_up(d)
    g.merge(piece, m, a)


def frame_from_up(up):
    """A rotation taking +y to `up`."""
    up = norm(up)
    helper = (0, 0, 1) if abs(up[2]) < 0.9 else (1, 0, 0)
    x = norm(cross(up, helper))
    z = cross(x, up)
    # Columns are the new axes.
    return ((x[0], up[0], z[0]), (x[1], up[1], z[1]), (x[2], up[2], z[2]))


_ICO = None


def _icosahedron():
    t = (1 + math.sqrt(5)) / 2
    v = [(-1, t, 0), (1, t, 0), (-1, -t, 0), (1, -t, 0), (0, -1, t), (0, 1, t), (0, -1, -t),
         (0, 1, -t), (t, 0, -1), (t, 0, 1), (-t, 0, -1), (-t, 0, 1)]
    v = [norm(p) for p in v]
    f = [(0, 11, 5), (0, 5, 1), (0, 1, 7), (0, 7, 10), (0, 10, 11), (1, 5, 9), (5, 11, 4),
         (11, 10, 2), (10, 7, 6), (7, 1, 8), (3, 9, 4), (3, 4, 2), (3, 2, 6), (3, 6, 8),
         (3, 8, 9), (4, 9, 5), (2, 4, 11), (6, 2, 10), (8, 6, 7), (9, 8, 1)]
    return v, f


def ico_faces(subdiv):
    v, f = _icosahedron()
    faces = [(v[a], v[b], v[c]) for a, b, c in f]
    for _ in range(subdiv):
        nxt = []
        for a, b, c in faces:
            ab, bc, ca = norm(lerp3(a, b, .5)), norm(lerp3(b, c, .5)), norm(lerp3(c, a, .5))
            nxt += [(a, ab, ca), (b, bc, ab), (c, ca, bc), (ab, bc, ca)]
        faces = nxt
    return faces


def blob(g, center, radii, paint, subdiv=1, rng=None, wobble=0.0):
    """A faceted ball (a tree's crown, a bush, a cloud puff)."""
    cache = {}

    def place(p):
        key = (round(p[0], 5), round(p[1], 5), round(p[2], 5))
        if key not in cache:
            k = 1.0 + (rng.uniform(-wobble, wobble) if rng and wobble else 0.0)
            cache[key] = (center[0] + p[0] * radii[0] * k, center[1] + p[1] * radii[1] * k,
                          center[2] + p[2] * radii[2] * k)
        return cache[key]

    for a, b, c in ico_faces(subdiv):
        pa, pb, pc = place(a), place(b), place(c)
        mid = scl(add(add(pa, pb), pc), 1 / 3)
        g.tri(pa, pb, pc, paint, norm(sub(mid, center)))


def gem(g, center, radii, paint):
    """An eight-sided ball for small things (a bulb, a flower): a third of the cheapest blob."""
    cx, cy, cz = center
    rx, ry, rz = radii
    top, bottom = (cx, cy + ry, cz), (cx, cy - ry, cz)
    ring = [(cx + rx, cy, cz), (cx, cy, cz + rz), (cx - rx, cy, cz), (cx, cy, cz - rz)]
    for i in range(4):
        a, b = ring[i], ring[(i + 1) % 4]
        for tip in (top, bottom):
            mid = scl(add(add(a, b), tip), 1 / 3)
            g.tri(a, b, tip, paint, norm(sub(mid, center)))


def prism_xy(g, pts2, z0, z1, paint, caps=True):
    """A flat shape drawn in x (across) and y (up), given depth along z."""
    n = len(pts2)
    front = [(x, y, z0) for x, y in pts2]
    back = [(x, y, z1) for x, y in pts2]
    ccw = area2(pts2) > 0
    for i in range(n):
        j = (i + 1) % n
        edge = (pts2[j][0] - pts2[i][0], pts2[j][1] - pts2[i][1])
        side = norm((edge[1], -edge[0], 0)) if ccw else norm((-edge[1], edge[0], 0))
        g.quad(front[i], front[j], back[j], back[i], paint, side)
    if caps:
        tri_fill(g, front, paint, (0, 0, -1))
        tri_fill(g, back, paint, (0, 0, 1))


def prism_xz(g, pts2, y0, y1, paint, caps=(False, True), side_paint=None):
    """A flat shape drawn in x and z (seen from above), raised from y0 to y1."""
    n = len(pts2)
    bot = [(x, y0, z) for x, z in pts2]
    topp = [(x, y1, z) for x, z in pts2]
    ccw = area2(pts2) > 0
    for i in range(n):
        j = (i + 1) % n
        edge = (pts2[j][0] - pts2[i][0], pts2[j][1] - pts2[i][1])
        side = norm((edge[1], 0, -edge[0])) if ccw else norm((-edge[1], 0, edge[0]))
        g.quad(bot[i], bot[j], topp[j], topp[i], side_paint or paint, side)
    if caps[0]:
        tri_fill(g, bot, paint, (0, -1, 0))
    if caps[1]:
        tri_fill(g, topp, paint, (0, 1, 0))


def area2(pts2):
    return sum(pts2[i][0] * pts2[(i + 1) % len(pts2)][1] - pts2[(i + 1) % len(pts2)][0] *
               pts2[i][1] for i in range(len(pts2)))


def tri_fill(g, pts, paint, out):
    """Fills a simple polygon (convex or star-shaped about its centre) in a fan from its centre
    when it is not convex."""
    if is_convex(pts, out):
        g.poly(pts, paint, out)
        return
    c = scl(tuple(sum(p[i] for p in pts) for i in range(3)), 1 / len(pts))
    for i in range(len(pts)):
        g.tri(c, pts[i], pts[(i + 1) % len(pts)], paint, out)


def is_convex(pts, out):
    n = len(pts)
    for i in range(n):
        a, b, c = pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
        if dot(cross(sub(b, a), sub(c, b)), out) < -1e-9:
            return False
    return True


def star2(cx, cy, r_out, r_in, points=5, phase=90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(phase + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def circle2(cx, cy, r, sides, phase=0.0):
    return [(cx + r * math.cos(phase + 2 * math.pi * i / sides),
             cy + r * math.sin(phase + 2 * math.pi * i / sides)) for i in range(sides)]


def flag(g, a, b, drop, paint):
    """A pennant hanging from the line a..b, drawn on both sides."""
    tip = (a[0] + (b[0] - a[0]) / 2, min(a[1], b[1]) - drop, a[2] + (b[2] - a[2]) / 2)
    out = norm(cross(sub(b, a), sub(tip, a)))
    g.tri(a, b, tip, paint, out)
    g.tri(a, b, tip, paint, scl(out, -1))


def sag_line(a, b, sag, n):
    """Points of a rope hanging between a and b."""
    pts = []
    for i in range(n + 1):
        t = i / n
        p = lerp3(a, b, t)
        pts.append((p[0], p[1] - sag * 4 * t * (1 - t), p[2]))
    return pts


def rope(g, pts, r, paint):
    """A thin square rope through points (cheap: two crossed ribbons)."""
    for i in range(len(pts) - 1):
        a, b = pts[i], pts[i + 1]
        d = norm(sub(b, a))
        side = norm(cross(d, (0, 1, 0))) if abs(d[1]) < 0.95 else (1, 0, 0)
        up = norm(cross(side, d))
        # One ribbon standing up, seen from both sides: a rope across the street shows its
        # height to a camera looking along the street.
        o = scl(up, r)
        q = (sub(a, o), sub(b, o), add(b, o), add(a, o))
        g.quad(*q, paint, cross(d, up), two_sided=True)


# ---- pictures


def png(width, height, rgba):
    """A PNG file of 8-bit RGBA rows (bytes, width * height * 4)."""
    raw = b"".join(b"\x00" + bytes(rgba[y * width * 4:(y + 1) * width * 4])
                   for y in range(height))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6,
                                                              0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# ---- models


class Node:
    """One node of a model: a name, a pose, geometry by material, custom properties, children."""

    def __init__(self, name, t=(0, 0, 0), m=IDENTITY, s=(1, 1, 1), extras=None):
        self.name, self.t, self.m, self.s = name, t, m, s
        self.extras = dict(extras or {})
        self.parts = {}  # material name -> Geo
        self.children = []

    def geo(self, material="Paint"):
        return self.parts.setdefault(material, Geo())

    def child(self, node):
        self.children.append(node)
        return node


class Material:
    def __init__(self, name, blend="OPAQUE", double_sided=False, unlit=False, texture=None,
                 color=(1, 1, 1, 1), repeat=False):
        self.name, self.blend, self.double_sided = name, blend, double_sided
        self.unlit, self.texture, self.color, self.repeat = unlit, texture, color, repeat


PAINT = Material("Paint")


class Model:
    def __init__(self, name):
        self.name = name
        self.roots = []
        self.materials = {"Paint": PAINT}
        self.animations = []  # (name, [(node, path, times, values)], extras)

    def node(self, node):
        self.roots.append(node)
        return node

    def material(self, mat):
        self.materials[mat.name] = mat
        return mat

    def animate(self, name, channels, extras=None):
        self.animations.append((name, channels, extras or {}))

    def triangles(self):
        total = 0

        def walk(n):
            nonlocal total
            total += sum(len(g) for g in n.parts.values())
            for c in n.children:
                walk(c)
        for r in self.roots:
            walk(r)
        return total

    def write(self, path):
        with open(path, "wb") as f:
            f.write(GlbWriter(self).build())


def spin_clip(model, node, seconds):
    """The clip "idle": the node turns once round the vertical in `seconds`."""
    times = [seconds * k / 4 for k in range(5)]
    model.animate("idle", [(node, "rotation", times, [rot_y(90 * k) for k in range(5)])])


def collider(name, center, size, layer, tag=None, m=IDENTITY, extra=None):
    """A hit box: an empty node whose custom properties say what the game builds there. The node
    stands at the box's centre, turned with the box; the sizes are along the node's own axes."""
    props = {"collider": "box", "layer": layer, "sizeX": round(size[0], 4),
             "sizeY": round(size[1], 4), "sizeZ": round(size[2], 4)}
    if tag:
        props["tag"] = tag
    props.update(extra or {})
    return Node(name, center, m, extras=props)


def slope_box(name, z0, y0, z1, y1, x0, x1, thickness, layer, tag=None):
    """A thin box whose top face runs from (z0, y0) to (z1, y1): the walking face of a ramp."""
    length = math.hypot(z1 - z0, y1 - y0)
    angle = math.degrees(math.atan2(y1 - y0, z1 - z0))  # rising towards +z
    m = rot_x(-angle)
    up = mat_vec(m, (0, 1, 0))
    mid = ((x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2)
    center = sub(mid, scl(up, thickness / 2))
    return collider(name, center, (x1 - x0, thickness, length), layer, tag, m)


class GlbWriter:
    def __init__(self, model):
        self.model = model
        self.bin = bytearray()
        self.gltf = {"asset": {"version": "2.0", "generator": "Scamperly world kit"},
                     "scene": 0, "scenes": [{"name": model.name, "nodes": []}],
                     "nodes": [], "meshes": [], "materials": [], "accessors": [],
                     "bufferViews": [], "buffers": []}
        self.material_index = {}
        self.node_index = {}

    def view(self, data, target=None):
        while len(self.bin) % 4:
            self.bin.append(0)
        entry = {"buffer": 0, "byteOffset": len(self.bin), "byteLength": len(data)}
        if target:
            entry["target"] = target
        self.bin += data
        self.gltf["bufferViews"].append(entry)
        return len(self.gltf["bufferViews"]) - 1

    def accessor(self, data, ctype, count, kind, target=None, normalized=False, lo=None,
                 hi=None):
        acc = {"bufferView": self.view(data, target), "componentType": ctype, "count": count,
               "type": kind}
        if normalized:
            acc["normalized"] = True
        if lo is not None:
            acc["min"], acc["max"] = lo, hi
        self.gltf["accessors"].append(acc)
        return len(self.gltf["accessors"]) - 1

    def material(self, name):
        if name in self.material_index:
            return self.material_index[name]
        mat = self.model.materials[name]
        entry = {"name": mat.name, "pbrMetallicRoughness": {
            "baseColorFactor": list(mat.color), "metallicFactor": 0.0, "roughnessFactor": 1.0}}
        if mat.blend != "OPAQUE":
            entry["alphaMode"] = mat.blend
        if mat.double_sided:
            entry["doubleSided"] = True
        if mat.unlit:
            entry["extensions"] = {"KHR_materials_unlit": {}}
            self.gltf.setdefault("extensionsUsed", [])
            if "KHR_materials_unlit" not in self.gltf["extensionsUsed"]:
                self.gltf["extensionsUsed"].append("KHR_materials_unlit")
        if mat.texture is not None:
            image = self.view(mat.texture)
            self.gltf.setdefault("images", []).append({"bufferView": image,
                                                       "mimeType": "image/png"})
            # Sampler 0 clamps (a picture on a face), sampler 1 repeats (a fence along a road).
            self.gltf.setdefault("samplers", [
                {"magFilter": 9729, "minFilter": 9987, "wrapS": 33071, "wrapT": 33071},
                {"magFilter": 9729, "minFilter": 9987, "wrapS": 10497, "wrapT": 10497}])
            self.gltf.setdefault("textures", []).append(
                {"sampler": 1 if mat.repeat else 0, "source": len(self.gltf["images"]) - 1})
            entry["pbrMetallicRoughness"]["baseColorTexture"] = {
                "index": len(self.gltf["textures"]) - 1}
        self.gltf["materials"].append(entry)
        self.material_index[name] = len(self.gltf["materials"]) - 1
        return self.material_index[name]

    def primitive(self, geo, material_name):
        verts, index, lookup = [], [], {}
        textured = self.model.materials[material_name].texture is not None
        for tr in geo.tris:
            n = (tr[3][0], tr[3][1], -tr[3][2])
            # Mirroring z turns the winding over, so the corners go out in the other order.
            for k in (0, 2, 1):
                p = tr[k]
                # A paint may give a fourth value, the corner's opacity, which stays as it is.
                c = to_linear(tr[4 + k][:3])
                alpha = tr[4 + k][3] if len(tr[4 + k]) > 3 else 1.0
                uv = tr[7 + k] or (0.0, 0.0)
                key = (round(p[0], 5), round(p[1], 5), round(-p[2], 5),
                       round(n[0], 4), round(n[1], 4), round(n[2], 4),
                       int(round(c[0] * 255)), int(round(c[1] * 255)), int(round(c[2] * 255)),
                       round(uv[0], 5), round(uv[1], 5), int(round(alpha * 255)))
                if key not in lookup:
                    lookup[key] = len(verts)
                    verts.append(key)
                index.append(lookup[key])
        pos = b"".join(struct.pack("<3f", *v[0:3]) for v in verts)
        nrm = b"".join(struct.pack("<3f", *v[3:6]) for v in verts)
        col = b"".join(struct.pack("<4B", v[6], v[7], v[8], v[11]) for v in verts)
        lo = [min(v[i] for v in verts) for i in range(3)]
        hi = [max(v[i] for v in verts) for i in range(3)]
        attrs = {
            "POSITION": self.accessor(pos, 5126, len(verts), "VEC3", 34962, lo=lo, hi=hi),
            "NORMAL": self.accessor(nrm, 5126, len(verts), "VEC3", 34962),
            "COLOR_0": self.accessor(col, 5121, len(verts), "VEC4", 34962, normalized=True),
        }
        if textured:
            uvs = b"".join(struct.pack("<2f", v[9], v[10]) for v in verts)
            attrs["TEXCOORD_0"] = self.accessor(uvs, 5126, len(verts), "VEC2", 34962)
        wide = len(verts) > 65535
        idx = b"".join(struct.pack("<I" if wide else "<H", i) for i in index)
        return {"attributes": attrs,
                "indices": self.accessor(idx, 5125 if wide else 5123, len(index), "SCALAR",
                                         34963),
                "material": self.material(material_name)}

    def add_node(self, node):
        entry = {"name": node.name}
        self.gltf["nodes"].append(entry)
        i = len(self.gltf["nodes"]) - 1
        self.node_index[id(node)] = i
        if node.t != (0, 0, 0):
            entry["translation"] = [node.t[0], node.t[1], -node.t[2]]
        if node.m != IDENTITY:
            q = mat_to_quat(node.m)
            entry["rotation"] = [-q[0], -q[1], q[2], q[3]]
        if node.s != (1, 1, 1):
            entry["scale"] = list(node.s)
        if node.extras:
            entry["extras"] = node.extras
        parts = [(name, g) for name, g in node.parts.items() if len(g)]
        if parts:
            self.gltf["meshes"].append({"name": node.name,
                                        "primitives": [self.primitive(g, name)
                                                       for name, g in parts]})
            entry["mesh"] = len(self.gltf["meshes"]) - 1
        kids = [self.add_node(c) for c in node.children]
        if kids:
            entry["children"] = kids
        return i

    def add_animation(self, name, channels, extras):
        anim = {"name": name, "channels": [], "samplers": []}
        for node, path, times, values in channels:
            t_acc = self.accessor(b"".join(struct.pack("<f", t) for t in times), 5126,
                                  len(times), "SCALAR", lo=[min(times)], hi=[max(times)])
            if path == "translation":
                data = b"".join(struct.pack("<3f", v[0], v[1], -v[2]) for v in values)
                kind = "VEC3"
            elif path == "scale":
                data = b"".join(struct.pack("<3f", *v) for v in values)
                kind = "VEC3"
            else:
                quats = [mat_to_quat(v) for v in values]
                data = b"".join(struct.pack("<4f", -q[0], -q[1], q[2], q[3]) for q in quats)
                kind = "VEC4"
            v_acc = self.accessor(data, 5126, len(values), kind)
            anim["samplers"].append({"input": t_acc, "output": v_acc, "interpolation": "LINEAR"})
            anim["channels"].append({"sampler": len(anim["samplers"]) - 1,
                                     "target": {"node": self.node_index[id(node)], "path": path}})
        if extras:
            anim["extras"] = extras
        self.gltf.setdefault("animations", []).append(anim)

    def build(self):
        for root in self.model.roots:
            self.gltf["scenes"][0]["nodes"].append(self.add_node(root))
        for name, channels, extras in self.model.animations:
            self.add_animation(name, channels, extras)
        for key in ("meshes", "materials", "accessors", "bufferViews"):
            if not self.gltf[key]:
                del self.gltf[key]
        while len(self.bin) % 4:
            self.bin.append(0)
        self.gltf["buffers"] = [{"byteLength": len(self.bin)}]
        text = json.dumps(self.gltf, separators=(",", ":")).encode()
        while len(text) % 4:
            text += b" "
        total = 12 + 8 + len(text) + 8 + len(self.bin)
        return (struct.pack("<III", 0x46546C67, 2, total) +
                struct.pack("<II", len(text), 0x4E4F534A) + text +
                struct.pack("<II", len(self.bin), 0x004E4942) + bytes(self.bin))
