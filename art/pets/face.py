# Everything drawn onto a pet's coat: eyes, mouth, blush and the markings that name it. Each is a
# flat shape laid over the body by casting rays from a centre inside it, so it hugs the surface.
import math

from mathutils import Matrix, Vector

from shapes import Part, circle, flame_outline, heart_outline, star_outline

LIFT = 0.0022   # above the coat
LAYER = 0.0011  # between stacked layers


def stroke_edges(path, width):
    """The two edges of a stroke along a 2D path: a pair of points for each point of the path.
    width is a number or a function of how far along the path (0..1)."""
    out = []
    for i, (x, y) in enumerate(path):
        a = path[max(i - 1, 0)]
        b = path[min(i + 1, len(path) - 1)]
        tx, ty = b[0] - a[0], b[1] - a[1]
        length = math.hypot(tx, ty) or 1.0
        nx, ny = -ty / length, tx / length
        w = width(i / (len(path) - 1)) if callable(width) else width
        out.append([(x + nx * w * s / 2, y + ny * w * s / 2) for s in (-1, 1)])
    return out


class Painter:
    def __init__(self, bvh):
        self.bvh = bvh
        self.part = Part()

    def surface(self, centre, direction):
        """Where a ray from inside the body meets its skin, and the skin's normal there."""
        far = centre + direction * 1.0
        hit, normal, _, _ = self.bvh.ray_cast(far, -direction, 1.0)
        if hit is None:
            return None, None
        return hit, normal

    def shape(self, centre, direction, up, outline, color, layer=0, colors=None, inner=None,
              spread=1.0):
        """Lays an outline (2D, in metres on the skin) over the body around the point where
        `direction` from `centre` meets it. `colors` gives one colour per outline point (and
        `inner` the centre's), for gradients."""
        anchor, normal = self.surface(centre, direction)
        if anchor is None:
            return
        side = up.cross(normal).normalized()
        upv = normal.cross(side).normalized()
        cx = sum(x for x, _ in outline) / len(outline)
        cy = sum(y for _, y in outline) / len(outline)
        pts2 = [(cx, cy)] + list(outline)
        index = []
        for x, y in pts2:
            # A point on the tangent plane, cast back onto the skin from the centre.
            target = anchor + side * x * spread + upv * y * spread
            ray = (target - centre).normalized()
            hit, n = self.surface(centre, ray)
            if hit is None:
                hit, n = target, normal
            index.append(self.part.add_vert(hit + n * (LIFT + LAYER * layer)))
        count = len(outline)
        for k in range(count):
            a, b = 1 + k, 1 + (k + 1) % count
            if colors:
                ca, cb = colors[k], colors[(k + 1) % count]
                cc = inner if inner else color
                self.part.add_tri(index[0], index[a], index[b], colors=(cc, ca, cb))
            else:
                self.part.add_tri(index[0], index[a], index[b], color=color)

    def band(self, centre, direction, up, path, width, color, layer=0):
        """A stroke along a 2D path of constant width (the mouth, a lid, a stripe)."""
        anchor, normal = self.surface(centre, direction)
        if anchor is None:
            return
        side = up.cross(normal).normalized()
        upv = normal.cross(side).normalized()
        rows = []
        for edges in stroke_edges(path, width):
            row = []
            for px, py in edges:
                target = anchor + side * px + upv * py
                hit, n = self.surface(centre, (target - centre).normalized())
                if hit is None:
                    hit, n = target, normal
                row.append(self.part.add_vert(hit + n * (LIFT + LAYER * layer)))
            rows.append(row)
        for i in range(len(rows) - 1):
            a, b = rows[i]
            c, d = rows[i + 1]
            self.facing(a, b, d, normal, color)
            self.facing(a, d, c, normal, color)

    def facing(self, a, b, c, normal, color):
        # A stroke may run either way; its triangles always face out of the skin.
        v = self.part.verts
        if (v[b] - v[a]).cross(v[c] - v[a]).dot(normal) < 0:
            b, c = c, b
        self.part.add_tri(a, b, c, color=color)


def yaw_pitch(yaw, pitch):
    """A direction from the head's centre: yaw to the pet's right (+x), pitch up."""
    y, p = math.radians(yaw), math.radians(pitch)
    return Vector((math.sin(y) * math.cos(p), math.cos(y) * math.cos(p), math.sin(p)))


def smoothstep(a, b, x):
    t = min(max((x - a) / (b - a), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


class EyeCap:
    """An eye: a shallow dome set into the head, more curved than the head so its edge sinks
    into the skin and its middle stands a little proud. Everything drawn on the eye lies on the
    dome, layer over layer, so no layer can cut through another."""

    RADIUS = 0.15    # of the dome's sphere
    PROUD = 0.013    # how far its middle stands out of the skin
    LAYER = 0.0013

    def __init__(self, painter, centre, direction, up):
        self.part = painter.part
        anchor, normal = painter.surface(centre, direction)
        self.anchor = anchor
        self.normal = normal
        self.side = up.cross(normal).normalized()
        self.up = normal.cross(self.side).normalized()

    def point(self, x, y, layer):
        rho2 = min(x * x + y * y, self.RADIUS * self.RADIUS * 0.98)
        height = self.PROUD + math.sqrt(self.RADIUS ** 2 - rho2) - self.RADIUS
        return (self.anchor + self.side * x + self.up * y +
                self.normal * (height + self.LAYER * layer))

    def disc(self, rx, ry, color_of, layer, cx=0.0, cy=0.0, segments=16, rings=2):
        """An ellipse in rings, coloured point by point by color_of(x, y) in units of its radii."""
        centre = self.part.add_vert(self.point(cx, cy, layer))
        colors = {centre: color_of(0.0, 0.0)}
        previous = [centre]
        for ring in range(1, rings + 1):
            f = ring / rings
            current = []
            for s in range(segments):
                a = 2 * math.pi * s / segments
                x, y = math.cos(a) * f, math.sin(a) * f
                index = self.part.add_vert(self.point(cx + x * rx, cy + y * ry, layer))
                colors[index] = color_of(x, y)
                current.append(index)
            for s in range(segments):
                a, b = current[s], current[(s + 1) % segments]
                if len(previous) == 1:
                    self.part.add_tri(previous[0], a, b,
                                      colors=(colors[previous[0]], colors[a], colors[b]))
                else:
                    pa, pb = previous[s], previous[(s + 1) % segments]
                    self.part.add_tri(pa, a, b, colors=(colors[pa], colors[a], colors[b]))
                    self.part.add_tri(pa, b, pb, colors=(colors[pa], colors[b], colors[pb]))
            previous = current
        return previous

    def skirt(self, rim, depth, color):
        """Takes the dome's rim down into the head, so no gap shows from the side."""
        count = len(rim)
        lower = [self.part.add_vert(self.part.verts[i] - self.normal * depth) for i in rim]
        for s in range(count):
            a, b = rim[s], rim[(s + 1) % count]
            c, d = lower[(s + 1) % count], lower[s]
            self.part.add_tri(a, c, b, color=color)
            self.part.add_tri(a, d, c, color=color)

    def stroke(self, path, width, color, layer):
        rows = [[self.part.add_vert(self.point(px, py, layer)) for px, py in edges]
                for edges in stroke_edges(path, width)]
        for i in range(len(rows) - 1):
            a, b = rows[i]
            c, d = rows[i + 1]
            for tri in ((a, b, d), (a, d, c)):
                v = [self.part.verts[k] for k in tri]
                if (v[1] - v[0]).cross(v[2] - v[0]).dot(self.normal) < 0:
                    tri = (tri[0], tri[2], tri[1])
                self.part.add_tri(*tri, color=color)


def paint_face(painter, layout, pet):
    head = layout.head
    up = Vector((0, 0, 1))
    size = pet["head"]
    eye_r = 0.076 * size
    dark = (0.11, 0.07, 0.2)
    rings = [m[1] for m in pet["markings"] if m[0] == "eyeRings"]
    for sx in (1, -1):
        d = yaw_pitch(sx * 38, 9)
        if rings:
            painter.shape(head, d, up, circle(eye_r * 1.4, eye_r * 1.45, 16), rings[0])
        eye = EyeCap(painter, head, d, up)
        if eye.anchor is None:
            continue
        rx, ry = eye_r * 0.92, eye_r * 1.08
        rim = eye.disc(rx, ry, lambda x, y: (1, 1, 1), 0)
        eye.skirt(rim, 0.024, dark)

        def iris_color(x, y):
            # Dark at the top, clear at the bottom, with a glow along the lower rim.
            t = smoothstep(-0.9, 0.7, -y)
            c = mix(pet["irisDark"], pet["iris"], t)
            glow = max(0.0, -y - 0.45) * max(0.0, 1 - abs(x)) * 1.1
            return mix(c, (1, 1, 1), min(glow, 0.45))

        eye.disc(rx * 0.86, ry * 0.86, iris_color, 1, cy=-ry * 0.06)
        eye.disc(rx * 0.44, ry * 0.48, lambda x, y: (0.08, 0.05, 0.15), 2, cy=-ry * 0.08,
                 segments=14)
        eye.disc(rx * 0.27, ry * 0.25, lambda x, y: (1, 1, 1), 3, cx=rx * 0.3, cy=ry * 0.3,
                 segments=12, rings=1)
        eye.disc(rx * 0.12, ry * 0.11, lambda x, y: (1, 1, 1), 3, cx=-rx * 0.34, cy=-ry * 0.4,
                 segments=8, rings=1)
        # The upper lid: a dark arc round the top of the white, thickest in the middle.
        lid = [(math.cos(a) * rx * 1.0, math.sin(a) * ry * 1.0)
               for a in [math.radians(v) for v in range(8, 176, 12)]]
        eye.stroke(lid, lambda t: eye_r * (0.08 + 0.16 * math.sin(math.pi * t)), dark, 4)
        if pet["lashes"]:
            outer = -sx  # the corner away from the nose (the skin's x runs towards the nose)
            for a, length in ((14, 0.5), (34, 0.46), (56, 0.36)):
                ang = math.radians(a)
                bx = outer * rx * math.cos(math.radians(a + 4))
                by = ry * math.sin(math.radians(a + 4))
                tip = (bx + outer * eye_r * length * math.cos(ang),
                       by + eye_r * length * math.sin(ang) + eye_r * 0.12)
                eye.stroke([(bx, by), ((bx + tip[0]) / 2, (by + tip[1]) / 2), tip],
                           lambda t: eye_r * 0.14 * (1 - t) + 0.0015, dark, 4)
        # Blush under the eye, towards the cheek.
        painter.shape(head, yaw_pitch(sx * 60, -16), up, circle(eye_r * 0.6, eye_r * 0.38, 12),
                      pet["blush"], layer=1)
    # Nostrils and a smile on the muzzle.
    muzzle = layout.muzzle
    for sx in (1, -1):
        d = Vector((sx * 0.42, 1.0, 0.3)).normalized()
        painter.shape(muzzle, d, up, circle(0.011 * size, 0.016 * size, 8, rotate=0.3 * sx),
                      mix(pet["muzzleColor"], (0.45, 0.2, 0.3), 0.6), layer=1)
    smile = [(x * 0.05 * size, -0.018 * size * math.cos(x * 1.4) + 0.006)
             for x in [v / 4.0 for v in range(-4, 5)]]
    painter.band(muzzle, Vector((0, 0.8, -0.6)).normalized(), up, smile,
                 lambda t: 0.006 * size * (0.6 + 0.6 * math.sin(math.pi * t)),
                 (0.45, 0.16, 0.25), layer=1)


def paint_markings(painter, layout, pet):
    up = Vector((0, 0, 1))
    head = layout.head
    flank_centre = Vector((0, -0.12, layout.body_z + 0.02))
    for marking in pet["markings"]:
        kind, color = marking[0], marking[1]
        if kind == "star":
            painter.shape(head, yaw_pitch(0, 30), up, star_outline(4, 0.042, 0.014), color)
        elif kind == "moon":
            outer = circle(0.036, 0.036, 16)
            crescent = [(x, y) for x, y in outer]
            crescent = [(x - 0.012 * (1 - abs(y) / 0.036) * 2.2 if x > -0.005 else x, y)
                        for x, y in crescent]
            painter.shape(head, yaw_pitch(0, 30), up, crescent, color)
        for sx in (1, -1):
            side = Vector((sx, 0, 0))
            if kind == "flames":
                for k, (dy, dz, s) in enumerate(((-0.05, 0.02, 0.045), (0.0, -0.035, 0.03))):
                    d = Vector((sx, dy * 4, dz * 4 + 0.2)).normalized()
                    painter.shape(flank_centre, d, up, flame_outline(s), color)
                    painter.shape(flank_centre, d, up, flame_outline(s * 0.55, cy=-s * 0.15),
                                  (1.0, 0.55, 0.2), layer=1)
            elif kind == "flowers":
                for k, (dy, dz, s) in enumerate(((-0.1, 0.15, 0.03), (0.12, 0.0, 0.022),
                                                 (-0.25, -0.1, 0.02))):
                    d = Vector((sx, dy, dz + 0.15)).normalized()
                    petals = []
                    for i in range(20):
                        a = 2 * math.pi * i / 20
                        r = s * (0.55 + 0.45 * abs(math.cos(2.5 * a)))
                        petals.append((r * math.cos(a), r * math.sin(a)))
                    painter.shape(flank_centre, d, up, petals, color)
                    painter.shape(flank_centre, d, up, circle(s * 0.32, s * 0.32, 8), marking[2],
                                  layer=1)
            elif kind == "dapples":
                spots = ((-0.3, 0.3, 0.03), (-0.15, 0.45, 0.025), (-0.45, 0.05, 0.028),
                         (-0.2, 0.0, 0.035), (0.0, 0.25, 0.022), (-0.55, 0.35, 0.02),
                         (0.1, -0.05, 0.02), (-0.35, -0.25, 0.024))
                for dy, dz, s in spots:
                    painter.shape(flank_centre, Vector((sx, dy, dz)).normalized(), up,
                                  circle(s, s * 0.9, 8), color)
            elif kind == "freckles":
                for dy, dz, s in ((-0.3, 0.35, 0.02), (-0.1, 0.5, 0.014), (-0.5, 0.1, 0.016),
                                  (0.05, 0.2, 0.012), (-0.25, 0.05, 0.012)):
                    painter.shape(flank_centre, Vector((sx, dy, dz)).normalized(), up,
                                  star_outline(4, s, s * 0.35), color)
            elif kind == "snowflake":
                d = Vector((sx, -0.2, 0.25)).normalized()
                for k in range(3):
                    a = math.pi * k / 3
                    ca, sa = math.cos(a), math.sin(a)
                    path = [(-0.04 * ca, -0.04 * sa), (0.04 * ca, 0.04 * sa)]
                    painter.band(flank_centre, d, up, path, 0.009, color)
                    for end in (1, -1):
                        bx, by = end * 0.026 * ca, end * 0.026 * sa
                        for turn in (0.6, -0.6):
                            ta = a + (0 if end > 0 else math.pi) + turn
                            painter.band(flank_centre, d, up,
                                         [(bx, by), (bx + 0.016 * math.cos(ta),
                                                     by + 0.016 * math.sin(ta))], 0.007, color)
            elif kind == "cubes":
                for dy, dz, s, turn in ((-0.2, 0.25, 0.026, 0.3), (0.05, 0.1, 0.02, -0.4),
                                        (-0.4, 0.0, 0.018, 0.1)):
                    square = [(s * math.cos(turn + a), s * math.sin(turn + a))
                              for a in (math.pi / 4, 3 * math.pi / 4, 5 * math.pi / 4,
                                        7 * math.pi / 4)]
                    d = Vector((sx, dy, dz)).normalized()
                    painter.shape(flank_centre, d, up, square, color)
                    inner = [(x * 0.6 + s * 0.1, y * 0.6 + s * 0.1) for x, y in square]
                    painter.shape(flank_centre, d, up, inner, (1.0, 0.9, 0.95), layer=1)
            elif kind == "hearts":
                for dy, dz, s in ((-0.2, 0.25, 0.06), (0.02, 0.08, 0.04), (-0.42, 0.02, 0.035)):
                    painter.shape(flank_centre, Vector((sx, dy, dz)).normalized(), up,
                                  heart_outline(s), color)
            elif kind == "fawnSpots":
                for dy, dz, s in ((-0.1, 0.6, 0.016), (-0.3, 0.55, 0.018), (-0.5, 0.45, 0.014),
                                  (0.1, 0.55, 0.014), (-0.2, 0.4, 0.013), (-0.4, 0.3, 0.012)):
                    painter.shape(flank_centre, Vector((sx, dy, dz)).normalized(), up,
                                  circle(s, s, 8), color)
        if kind == "stripe":
            # A dark line along the spine.
            back = Vector((0, 0.0, layout.body_z - 0.05))
            path = [(0.0, y) for y in (-0.24, -0.16, -0.08, 0.0, 0.08, 0.16)]
            painter.band(back, Vector((0, 0, 1)), Vector((0, 1, 0)), path, 0.03, color)


def coat_color(pet, layout, p, n):
    """The coat's colour at a point of the body, with its soft markings."""
    c = pet["coat"]
    # Belly and the insides of the legs a shade darker (or lighter, where marked).
    under = max(0.0, min(1.0, (-n.z - 0.2) * 1.6))
    c = mix(c, pet["coatShade"], under * 0.8)
    marks = {m[0]: m for m in pet["markings"]}
    if "belly" in marks:
        t = max(0.0, min(1.0, (-n.z - 0.1) * 2.5)) * (1 if p.z > layout.knee + 0.08 else 0.3)
        c = mix(c, marks["belly"][1], t)
    # The muzzle.
    m = layout.muzzle
    r = layout.muzzle_r
    local = Vector(((p.x - m.x) / r[0], (p.y - m.y) / r[1], (p.z - m.z) / r[2]))
    front = max(0.0, min(1.0, (1.25 - local.length) * 3.0 + (p.y - m.y) * 6))
    if p.y > layout.head.y + 0.02:
        c = mix(c, pet["muzzleColor"], front)
    if "blaze" in marks and n.y > 0.1 and p.y > layout.head.y - 0.02 and p.z > layout.muzzle.z - 0.02:
        # A white stripe down the middle of the face, narrow between the eyes.
        width = 0.028 + 0.03 * max(0.0, min(1.0, (layout.head.z + 0.02 - p.z) / 0.1))
        c = mix(c, marks["blaze"][1], smoothstep(0.012, -0.004, abs(p.x) - width))
    on_leg = p.z < layout.leg_top - 0.02 and abs(abs(p.x) - layout.leg_x) < 0.09
    if "socks" in marks:
        legs = marks["socks"][2]
        height = marks["socks"][3]
        for name, x, y, front_leg in layout.legs():
            if name in legs and abs(p.x - x) < 0.08 and abs(p.y - y) < 0.09:
                t = max(0.0, min(1.0, (height - p.z) / 0.025 + 0.5))
                c = mix(c, marks["socks"][1], t)
    if "stockings" in marks and on_leg:
        t = max(0.0, min(1.0, (0.24 - p.z) / 0.06))
        c = mix(c, marks["stockings"][1], t)
    if "frost" in marks and on_leg:
        t = max(0.0, min(1.0, (0.2 - p.z) / 0.1))
        c = mix(c, marks["frost"][1], t)
    if "patches" in marks:
        for cx, cy, cz, radius in ((0.12, -0.15, layout.body_z + 0.06, 0.1),
                                   (-0.12, 0.05, layout.body_z - 0.02, 0.09),
                                   (0.1, 0.16, layout.body_z + 0.1, 0.07),
                                   (-0.09, -0.2, layout.body_z + 0.1, 0.08),
                                   (0.0, 0.3, layout.head.z + 0.05, 0.06)):
            d = (p - Vector((cx, cy, cz))).length
            c = mix(c, marks["patches"][1], max(0.0, min(1.0, (radius - d) / 0.02)))
    return c
