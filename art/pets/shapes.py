# Small geometry helpers shared by the pet builder: meshes as plain lists that become Blender
# objects at the end. Nothing here needs Blender, so shapes can be reasoned about on their own.
import math

from mathutils import Matrix, Vector


class Part:
    """A mesh under construction: vertices, triangles and what each corner carries."""

    def __init__(self):
        self.verts = []      # Vector
        self.tris = []       # (a, b, c)
        self.colors = []     # per triangle: three (r, g, b) in sRGB
        self.uvs = []        # per triangle: three (u, v), or None
        self.bones = []      # per vertex: {bone: weight} or None (weighted by position later)

    def add_vert(self, p, bones=None):
        self.verts.append(Vector(p))
        self.bones.append(bones)
        return len(self.verts) - 1

    def add_tri(self, a, b, c, color=(1, 1, 1), uv=None, colors=None):
        self.tris.append((a, b, c))
        self.colors.append(colors if colors else (color, color, color))
        self.uvs.append(uv)

    def extend(self, other):
        base = len(self.verts)
        self.verts += [v.copy() for v in other.verts]
        self.bones += other.bones
        self.tris += [(a + base, b + base, c + base) for a, b, c in other.tris]
        self.colors += other.colors
        self.uvs += other.uvs

    def transform(self, matrix):
        for i, v in enumerate(self.verts):
            self.verts[i] = matrix @ v


def ellipsoid_matrix(center, radii, rotation=None):
    rot = rotation if rotation is not None else Matrix.Identity(3)
    return Matrix.Translation(Vector(center)) @ rot.to_4x4() @ Matrix.Diagonal(
        (radii[0], radii[1], radii[2], 1))


def align_z(direction):
    """A rotation that takes +z onto the direction."""
    return Vector((0, 0, 1)).rotation_difference(Vector(direction).normalized()).to_matrix()


def tube(points, radii, sides, colors=None, uv_u=None, cap=True, twist=0.0, flat=1.0):
    """A tapered tube along a polyline: a lock of hair, a horn, an antler.
    radii: one per point. uv: u is fixed (which lock), v runs 0..1 root to tip.
    flat squashes the cross-section across its side axis (1 is round)."""
    part = Part()
    n = len(points)
    pts = [Vector(p) for p in points]
    # Frames that turn little from point to point, so the tube does not twist by itself.
    tangents = []
    for i in range(n):
        a = pts[max(i - 1, 0)]
        b = pts[min(i + 1, n - 1)]
        tangents.append((b - a).normalized())
    up = Vector((0, 0, 1)) if abs(tangents[0].z) < 0.9 else Vector((1, 0, 0))
    side = tangents[0].cross(up).normalized()
    rings = []
    length = [0.0]
    for i in range(1, n):
        length.append(length[-1] + (pts[i] - pts[i - 1]).length)
    total = length[-1] or 1.0
    for i in range(n):
        t = tangents[i]
        side = (side - t * side.dot(t)).normalized()
        normal = t.cross(side).normalized()
        ring = []
        for s in range(sides):
            a = 2 * math.pi * s / sides + twist * length[i] / total
            offset = (side * math.cos(a) * flat + normal * math.sin(a)) * radii[i]
            ring.append(part.add_vert(pts[i] + offset))
        rings.append(ring)
    vs = [length[i] / total for i in range(n)]
    for i in range(n - 1):
        for s in range(sides):
            a, b = rings[i][s], rings[i][(s + 1) % sides]
            c, d = rings[i + 1][(s + 1) % sides], rings[i + 1][s]
            ca = colors[i] if colors else (1, 1, 1)
            cb = colors[i + 1] if colors else (1, 1, 1)
            uva = (uv_u, vs[i]) if uv_u is not None else None
            uvb = (uv_u, vs[i + 1]) if uv_u is not None else None
            part.add_tri(a, b, c, colors=(ca, ca, cb),
                         uv=(uva, uva, uvb) if uva else None)
            part.add_tri(a, c, d, colors=(ca, cb, cb),
                         uv=(uva, uvb, uvb) if uva else None)
    if cap:
        tip = part.add_vert(pts[-1] + tangents[-1] * radii[-1] * 0.6)
        ct = colors[-1] if colors else (1, 1, 1)
        uvt = (uv_u, 1.0) if uv_u is not None else None
        for s in range(sides):
            a, b = rings[-1][s], rings[-1][(s + 1) % sides]
            part.add_tri(a, b, tip, color=ct, uv=(uvt, uvt, uvt) if uvt else None)
    return part


def bezier(p0, p1, p2, p3, count):
    out = []
    for i in range(count):
        t = i / (count - 1)
        u = 1 - t
        out.append(Vector(p0) * u * u * u + Vector(p1) * 3 * u * u * t +
                   Vector(p2) * 3 * u * t * t + Vector(p3) * t * t * t)
    return out


def polygon_fan(outline, center=None):
    """Triangles of a star-shaped outline as index triples into [center] + outline."""
    count = len(outline)
    return [(0, 1 + i, 1 + (i + 1) % count) for i in range(count)]


def circle(radius_x, radius_y, count, cx=0.0, cy=0.0, rotate=0.0):
    out = []
    for i in range(count):
        a = 2 * math.pi * i / count + rotate
        out.append((cx + radius_x * math.cos(a), cy + radius_y * math.sin(a)))
    return out


def star_outline(points, outer, inner, cx=0.0, cy=0.0, rotate=math.pi / 2):
    out = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = rotate + math.pi * i / points
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def heart_outline(size, count=16, cx=0.0, cy=0.0):
    out = []
    for i in range(count):
        t = 2 * math.pi * i / count
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        out.append((cx + x * size / 32, cy + (y + 2) * size / 32))
    return out


def flame_outline(size, cx=0.0, cy=0.0):
    # A teardrop with two licks, pointing up.
    pts = [(0.0, 1.0), (0.18, 0.62), (0.42, 0.72), (0.36, 0.34), (0.5, 0.0), (0.38, -0.36),
           (0.0, -0.5), (-0.38, -0.36), (-0.5, 0.0), (-0.4, 0.42), (-0.22, 0.3)]
    return [(cx + x * size, cy + y * size) for x, y in pts]
