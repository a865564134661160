# The seven cosmetic slots every pet carries: three tails, three saddles and a mane. Each is a
# Part with texture coordinates laid out the same way on every pet, so one catalogue texture
# dresses any of them:
#   hair (manes, tails): u in [0, 0.75) says which lock (u = 0.75 * slot), v runs root to tip;
#                        u in [0.75, 1) is the accent (a bow, a bead), v across it.
#   saddles:             u in [0, 0.5) the cloth, [0.5, 0.75) its trim, [0.75, 1) the accent
#                        (a seat, a buckle, wings), v along each piece.
import math

from mathutils import Vector

from rig import tail_chain_weights
from shapes import Part, bezier, tube

WHITE = (1, 1, 1)


def hair_uv(slot):
    return 0.75 * (0.02 + 0.96 * slot)


ACCENT_U = 0.875
TRIM_U = 0.625


def cloth_u(a):
    return 0.05 + 0.4 * min(max(a, 0.0), 1.0)


def lock(points, root_radius, sides, slot, bones, shade=0.82, flat=1.0, profile=None):
    """One tapered lock; roots a little darker, so the hair has depth in any colour."""
    n = len(points)
    radii = []
    colors = []
    for i in range(n):
        t = i / (n - 1)
        if profile:
            r = profile(t)
        else:
            r = (1.0 - t) ** 0.8 * (1.0 + 0.35 * math.sin(math.pi * min(t * 1.6, 1.0)))
        radii.append(max(root_radius * r, 0.004))
        g = shade + (1.0 - shade) * min(t * 2.0, 1.0)
        colors.append((g, g * 0.97, 1.0 if g < 1 else 1.0))
    part = tube(points, radii, sides, colors=colors, uv_u=hair_uv(slot), flat=flat)
    if callable(bones):
        # Weights that change along the lock (a tail bends).
        count = len(part.verts)
        ring = sides
        for i in range(count):
            t = min((i // ring) / (n - 1), 1.0)
            part.bones[i] = bones(t)
    else:
        part.bones = [bones] * len(part.verts)
    return part


# ---- manes


def mane(layout, style):
    if style == "short":
        return donkey_brush(layout)
    if style == "ruff":
        return deer_ruff(layout)
    return pony_mane(layout)


def crest_point(layout, s):
    """The crest of the head and neck, from the forelock (s = 0) to the withers (s = 1)."""
    h = layout.head
    r = layout.head_r
    p0 = Vector((0, h.y + r * 0.55, h.z + r * 0.78))
    p1 = Vector((0, h.y - r * 0.1, h.z + r * 1.02))
    p2 = Vector((0, layout.neck_top.y - 0.07, layout.neck_top.z + 0.02))
    p3 = Vector((0, layout.neck_base.y - 0.09, layout.neck_base.z + 0.06))
    return _bez(p0, p1, p2, p3, s)


def _bez(p0, p1, p2, p3, t):
    u = 1 - t
    return p0 * u * u * u + p1 * 3 * u * u * t + p2 * 3 * u * t * t + p3 * t * t * t


def crest_bones(s):
    if s < 0.35:
        return {"Head": 1.0}
    if s < 0.6:
        return {"Head": 0.5, "Neck": 0.5}
    if s < 0.9:
        return {"Neck": 1.0}
    return {"Neck": 0.6, "Spine": 0.4}


def puffy(t):
    """A lock that swells just after its root and tapers to a soft point."""
    return (0.62 + 0.6 * math.sin(math.pi * min(t * 1.3, 1.0)) ** 0.7) * (1.0 - t) ** 0.55


def pony_mane(layout):
    """A big soft mane: a pompadour of fat curls on the crown sweeping over the brow, and locks
    falling down the left side of the neck, each flicking out at its tip."""
    part = Part()
    r = layout.head_r
    k = r / 0.168
    crown = crest_point(layout, 0.2)
    # The pompadour: three curls, the biggest over to the right eye.
    curls = [
        ((0.0, 0.0, 0.0), (0.04, 0.07, 0.09), (0.1, 0.15, 0.05), (0.12, 0.16, -0.05), 0.08, 0.0),
        ((-0.02, -0.03, 0.0), (-0.06, 0.04, 0.1), (-0.11, 0.1, 0.04), (-0.12, 0.1, -0.05),
         0.07, 0.15),
        ((0.0, -0.07, -0.01), (0.02, -0.06, 0.11), (0.02, 0.04, 0.13), (0.02, 0.1, 0.07), 0.075,
         0.3),
    ]
    for p0, p1, p2, p3, radius, slot in curls:
        pts = bezier(crown + Vector(p0) * k, crown + Vector(p1) * k, crown + Vector(p2) * k,
                     crown + Vector(p3) * k, 8)
        part.extend(lock(pts, radius * k, 7, slot, {"Head": 1.0}, profile=puffy))
    # Down the neck: fat locks falling to the pet's left (-x), a little longer each.
    count = 5
    for i in range(count):
        s = 0.36 + 0.62 * i / (count - 1)
        root = crest_point(layout, s)
        fall = 0.15 + 0.06 * i / (count - 1)
        out = -1 if i % 2 == 0 else -0.75
        pts = bezier(root, root + Vector((out * 0.09, -0.04, 0.07)),
                     root + Vector((out * 0.17, -0.08, -fall * 0.35)),
                     root + Vector((out * 0.14, -0.15 - 0.02 * i, -fall)), 7)
        part.extend(lock(pts, 0.066 - 0.003 * i, 6, 0.45 + 0.55 * i / (count - 1),
                         crest_bones(s), profile=puffy))
    # A short lock on the right of the neck so the crest is never bare from behind.
    root = crest_point(layout, 0.6)
    pts = bezier(root, root + Vector((0.06, -0.03, 0.05)), root + Vector((0.1, -0.07, -0.02)),
                 root + Vector((0.09, -0.1, -0.09)), 6)
    part.extend(lock(pts, 0.055, 6, 0.6, crest_bones(0.6), profile=puffy))
    return part


def donkey_brush(layout):
    """An upright brush of short tufts along the crest."""
    part = Part()
    count = 9
    for i in range(count):
        s = 0.12 + 0.86 * i / (count - 1)
        root = crest_point(layout, s) + Vector((0, 0, -0.015))
        up = Vector((0, -0.03 - 0.03 * s, 0.1 - 0.025 * s))
        pts = [root, root + up * 0.5, root + up + Vector((0, -0.015, 0))]
        part.extend(lock(pts, 0.045, 6, i / (count - 1), crest_bones(s), flat=0.6,
                         profile=lambda t: 1.0 - 0.85 * t))
    return part


def deer_ruff(layout):
    """A fluffy ruff under the throat and a tuft between the antlers."""
    part = Part()
    base = layout.neck_base
    top = layout.neck_top
    for i in range(7):
        a = (i - 3) / 3.0
        s = 0.25 + 0.5 * abs(a)
        root = base + (top - base) * (0.55 - 0.2 * abs(a)) + Vector((a * 0.07, 0.075, -0.02))
        pts = bezier(root, root + Vector((a * 0.03, 0.06, -0.03)),
                     root + Vector((a * 0.05, 0.06, -0.09)),
                     root + Vector((a * 0.06, 0.02, -0.14 + 0.03 * abs(a))), 5)
        part.extend(lock(pts, 0.05, 6, s, {"Neck": 0.7, "Spine": 0.3}))
    root = crest_point(layout, 0.16)
    pts = bezier(root, root + Vector((0.0, 0.05, 0.05)), root + Vector((0.03, 0.1, 0.04)),
                 root + Vector((0.05, 0.12, -0.02)), 5)
    part.extend(lock(pts, 0.045, 6, 0.0, {"Head": 1.0}))
    return part


# ---- tails


def tail_root(layout):
    return layout.tail_root + Vector((0, 0.02, 0.0))


def flowing_tail(layout):
    """Tail1: five long locks that flow back and fall in an S."""
    part = Part()
    root = tail_root(layout)
    locks = [(0.0, 0.0, 0.085, 0.0), (0.05, 0.02, 0.068, 0.25), (-0.05, 0.02, 0.068, 0.5),
             (0.025, -0.035, 0.06, 0.75), (-0.025, -0.035, 0.06, 1.0)]
    for dx, dz, radius, slot in locks:
        r0 = root + Vector((dx * 0.4, 0, dz * 0.4))
        pts = bezier(r0, r0 + Vector((dx, -0.16, 0.1 + dz)),
                     r0 + Vector((dx * 2.2, -0.3, -0.08 + dz)),
                     r0 + Vector((dx * 1.5 + 0.03, -0.26, -0.32 + dz)), 7)
        part.extend(lock(pts, radius, 6, slot, tail_chain_weights, profile=puffy))
    return part


def curly_tail(layout):
    """Tail2: a short, bouncy bunch of corkscrew curls."""
    part = Part()
    root = tail_root(layout)
    for i, (dx, dz, slot) in enumerate(((0.0, 0.02, 0.0), (0.05, -0.02, 0.33), (-0.05, -0.02, 0.66),
                                        (0.0, -0.05, 1.0))):
        pts = []
        turns = 1.6
        n = 10
        for k in range(n):
            t = k / (n - 1)
            a = 2 * math.pi * turns * t + i * 1.7
            radius = 0.06 * (1 - 0.3 * t)
            centre = root + Vector((dx * (0.5 + t), -0.06 - 0.26 * t, dz - 0.16 * t * t + 0.05 * t))
            pts.append(centre + Vector((math.cos(a) * radius, math.sin(a) * radius * 0.5,
                                        math.sin(a) * radius)))
        part.extend(lock(pts, 0.05, 6, slot, tail_chain_weights,
                         profile=lambda t: 1.0 - 0.55 * t))
    return part


def braided_tail(layout):
    """Tail3: a plait of three strands with a bow at the top and a tuft at the end."""
    part = Part()
    root = tail_root(layout)
    spine = bezier(root, root + Vector((0, -0.12, 0.06)), root + Vector((0, -0.24, -0.04)),
                   root + Vector((0, -0.27, -0.26)), 10)
    for strand in range(3):
        pts = []
        for k, p in enumerate(spine):
            t = k / (len(spine) - 1)
            a = 2 * math.pi * (strand / 3.0 + t * 2.2)
            w = 0.026 * (1 - 0.35 * t)
            pts.append(p + Vector((math.cos(a) * w, 0, 0)) + Vector((0, math.sin(a) * w * 0.6,
                                                                       math.sin(a) * w * 0.4)))
        part.extend(lock(pts, 0.026, 5, strand * 0.33, tail_chain_weights,
                         profile=lambda t: 1.0 - 0.3 * t))
    # The tuft that comes out of the end of the plait.
    end = spine[-1]
    for dx, slot in ((0.02, 0.2), (-0.02, 0.5), (0.0, 0.8)):
        pts = bezier(end, end + Vector((dx, -0.02, -0.04)), end + Vector((dx * 2, -0.01, -0.08)),
                     end + Vector((dx * 2.5, 0.02, -0.12)), 5)
        part.extend(lock(pts, 0.035, 5, slot, {"TailEnd": 1.0}))
    part.extend(bow(root + Vector((0, -0.04, 0.045)), 0.055, {"TailBase": 1.0}))
    return part


def bow(center, size, bones):
    """A ribbon bow: two loops and a knot, in the accent colour."""
    part = Part()
    for side in (1, -1):
        pts = [center + Vector((side * size * f, 0, size * 0.35 * math.sin(math.pi * f)))
               for f in (0.0, 0.35, 0.7, 1.0)]
        part.extend(tube(pts, [size * 0.18, size * 0.36, size * 0.4, size * 0.2], 5,
                         uv_u=ACCENT_U, flat=0.45))
    knot = tube([center + Vector((0, -0.01, 0)), center + Vector((0, 0.012, 0))],
                [size * 0.2, size * 0.2], 6, uv_u=ACCENT_U)
    part.extend(knot)
    for side in (1, -1):
        pts = [center, center + Vector((side * size * 0.35, -0.01, -size * 0.6)),
               center + Vector((side * size * 0.5, -0.01, -size * 1.0))]
        part.extend(tube(pts, [size * 0.12, size * 0.15, size * 0.05], 4, uv_u=ACCENT_U,
                         flat=0.4))
    part.bones = [bones] * len(part.verts)
    return part


# ---- saddles


class Drape:
    """Casts points onto the pet's back: angle round the barrel from the top, and distance
    along it."""

    def __init__(self, layout, bvh):
        self.layout = layout
        self.bvh = bvh

    def point(self, angle, y, lift):
        centre = Vector((0, y, self.layout.body_z - 0.02))
        direction = Vector((math.sin(angle), 0, math.cos(angle)))
        origin = centre + direction * 0.6
        hit, normal, _, _ = self.bvh.ray_cast(origin, -direction, 1.0)
        # Where the neck rises out of the back the first thing a ray meets is the neck; the
        # saddle keeps to the barrel there.
        rx, _, rz = self.layout.body_r
        barrel = 1.0 / math.sqrt((direction.x / rx) ** 2 + (direction.z / rz) ** 2)
        if hit is None or (hit - centre).length > barrel * 1.12:
            return centre + direction * (barrel * 1.02 + lift), direction
        return hit + normal * lift, normal


def grid_sheet(drape, angles, ys, lift, u_of, v_of, thickness=0.012):
    """A padded sheet over the back: a top face, an edge strip and an underside lip."""
    part = Part()
    rows = []
    for y in ys:
        row = []
        for a in angles:
            p, n = drape.point(a, y, lift + thickness)
            row.append(part.add_vert(p))
        rows.append(row)
    for j in range(len(ys) - 1):
        for i in range(len(angles) - 1):
            a, b = rows[j][i], rows[j][i + 1]
            c, d = rows[j + 1][i + 1], rows[j + 1][i]
            uv = [(u_of(ii, jj), v_of(ii, jj)) for ii, jj in ((i, j), (i + 1, j), (i + 1, j + 1),
                                                               (i, j + 1))]
            # Each quad takes one region, so the trim has a crisp edge.
            u = u_of(i + 0.5, j + 0.5)
            uv = [(u, v) for _, v in uv]
            part.add_tri(a, b, c, uv=(uv[0], uv[1], uv[2]))
            part.add_tri(a, c, d, uv=(uv[0], uv[2], uv[3]))
    # The edge all the way round drops onto the coat, so the sheet looks thick.
    border = ([rows[0][i] for i in range(len(angles))] +
              [rows[j][-1] for j in range(1, len(ys))] +
              [rows[-1][i] for i in range(len(angles) - 2, -1, -1)] +
              [rows[j][0] for j in range(len(ys) - 2, 0, -1)])
    lower = []
    for index in border:
        p = part.verts[index]
        centre = Vector((0, p.y, drape.layout.body_z - 0.02))
        inward = (centre - p).normalized()
        lower.append(part.add_vert(p + inward * (thickness + 0.004)))
    count = len(border)
    shade = (0.8, 0.78, 0.86)
    for k in range(count):
        a, b = border[k], border[(k + 1) % count]
        c, d = lower[(k + 1) % count], lower[k]
        uv = (TRIM_U, 0.5)
        part.add_tri(a, c, b, color=shade, uv=(uv, uv, uv))
        part.add_tri(a, d, c, color=shade, uv=(uv, uv, uv))
    return part


def saddle_weights(part, layout):
    for i, p in enumerate(part.verts):
        t = min(max((p.y - layout.back_y) / (layout.front_y - layout.back_y), 0.0), 1.0)
        part.bones[i] = {"Spine": t, "Hips": 1.0 - t} if 0 < t < 1 else (
            {"Spine": 1.0} if t >= 1 else {"Hips": 1.0})


def blanket_saddle(layout, bvh):
    """Saddle1: a soft blanket with a trim all round and tassels at the corners."""
    drape = Drape(layout, bvh)
    angles = [math.radians(a) for a in (-74, -62, -40, -14, 14, 40, 62, 74)]
    ys = [-0.15, -0.125, -0.07, -0.01, 0.04, 0.065]

    def u_of(i, j):
        edge = i < 1 or i > len(angles) - 2 or j < 1 or j > len(ys) - 2
        return TRIM_U if edge else cloth_u(abs(i - (len(angles) - 1) / 2) / 3.0)

    def v_of(i, j):
        return j / (len(ys) - 1)

    part = grid_sheet(drape, angles, ys, 0.0, u_of, v_of)
    for side in (1, -1):
        for y in (ys[0] + 0.01, ys[-1] - 0.01):
            p, n = drape.point(side * math.radians(76), y, 0.012)
            pts = [p, p + Vector((side * 0.01, 0, -0.035)), p + Vector((side * 0.012, 0, -0.06))]
            part.extend(tube(pts, [0.008, 0.012, 0.016], 5, uv_u=ACCENT_U))
    saddle_weights(part, layout)
    return part


def riding_saddle(layout, bvh):
    """Saddle2: a riding saddle: a cloth under a padded seat, a horn in front, stirrups."""
    drape = Drape(layout, bvh)
    angles = [math.radians(a) for a in (-66, -50, -22, 0, 22, 50, 66)]
    ys = [-0.15, -0.125, -0.04, 0.045, 0.07]

    def u_of(i, j):
        edge = i < 1 or i > len(angles) - 2 or j < 1 or j > len(ys) - 2
        return TRIM_U if edge else cloth_u(0.5)

    part = grid_sheet(drape, angles, ys, 0.0, u_of, lambda i, j: j / (len(ys) - 1))
    # The seat: a dished cushion with a raised back (cantle) and a pommel with a horn.
    seat_angles = [math.radians(a) for a in (-40, -20, 0, 20, 40)]
    seat_ys = [-0.125, -0.09, -0.04, 0.01, 0.035]
    rows = []
    for j, y in enumerate(seat_ys):
        row = []
        for i, a in enumerate(seat_angles):
            rise = 0.03 + (0.035 if j == 0 else 0) + (0.03 if j == len(seat_ys) - 1 else 0)
            rise -= 0.012 * (1 - abs(i - 2) / 2) * (0 < j < len(seat_ys) - 1)
            p, n = drape.point(a, y, 0.012 + rise)
            row.append(part.add_vert(p))
        rows.append(row)
    for j in range(len(seat_ys) - 1):
        for i in range(len(seat_angles) - 1):
            a, b = rows[j][i], rows[j][i + 1]
            c, d = rows[j + 1][i + 1], rows[j + 1][i]
            uv = (ACCENT_U, 0.3 + 0.1 * j)
            part.add_tri(a, b, c, uv=(uv, uv, uv))
            part.add_tri(a, c, d, uv=(uv, uv, uv))
    # The seat's sides down to the cloth.
    for edge in ([rows[j][0] for j in range(len(seat_ys))], [rows[j][-1] for j in range(len(seat_ys))],
                 rows[0], rows[-1]):
        for k in range(len(edge) - 1):
            p, q = part.verts[edge[k]], part.verts[edge[k + 1]]
            centre_p = Vector((0, p.y, layout.body_z - 0.02))
            centre_q = Vector((0, q.y, layout.body_z - 0.02))
            pd = part.add_vert(p + (centre_p - p).normalized() * 0.03)
            qd = part.add_vert(q + (centre_q - q).normalized() * 0.03)
            uv = (ACCENT_U, 0.2)
            shade = (0.78, 0.74, 0.82)
            part.add_tri(edge[k], qd, edge[k + 1], color=shade, uv=(uv, uv, uv))
            part.add_tri(edge[k], pd, qd, color=shade, uv=(uv, uv, uv))
            part.add_tri(edge[k], edge[k + 1], qd, color=shade, uv=(uv, uv, uv))
            part.add_tri(edge[k], qd, pd, color=shade, uv=(uv, uv, uv))
    top, _ = drape.point(0, 0.04, 0.06)
    part.extend(tube([top, top + Vector((0, 0.012, 0.03)), top + Vector((0, 0.016, 0.045))],
                     [0.018, 0.012, 0.02], 6, uv_u=ACCENT_U))
    # Straps and stirrups.
    for side in (1, -1):
        strap_top, _ = drape.point(side * math.radians(64), -0.04, 0.012)
        strap_low, _ = drape.point(side * math.radians(112), -0.04, 0.006)
        mid = (strap_top + strap_low) / 2 + Vector((side * 0.012, 0, 0))
        part.extend(tube([strap_top, mid, strap_low], [0.008, 0.008, 0.008], 4, uv_u=TRIM_U,
                         cap=False, flat=0.35))
        ring_centre = strap_low + Vector((side * 0.012, 0, -0.025))
        ring = [ring_centre + Vector((0, 0.022 * math.cos(a), 0.02 * math.sin(a)))
                for a in [2 * math.pi * k / 8 for k in range(9)]]
        part.extend(tube(ring, [0.006] * 9, 4, uv_u=ACCENT_U + 0.1, cap=False))
    saddle_weights(part, layout)
    return part


def winged_saddle(layout, bvh):
    """Saddle3: a little pad with a pair of feathered wings."""
    drape = Drape(layout, bvh)
    angles = [math.radians(a) for a in (-52, -36, -12, 12, 36, 52)]
    ys = [-0.1, -0.08, 0.0, 0.03]

    def u_of(i, j):
        edge = i < 1 or i > len(angles) - 2 or j < 1 or j > len(ys) - 2
        return TRIM_U if edge else cloth_u(0.3)

    part = grid_sheet(drape, angles, ys, 0.0, u_of, lambda i, j: j / (len(ys) - 1))
    saddle_weights(part, layout)
    for side, bone in ((-1, "Wing.L"), (1, "Wing.R")):
        wing = feathered_wing(side)
        root, _ = drape.point(side * math.radians(48), -0.035, 0.01)
        for i, v in enumerate(wing.verts):
            wing.verts[i] = v + root
        wing.bones = [{bone: 1.0}] * len(wing.verts)
        part.extend(wing)
    return part


def feathered_wing(side):
    """A wing in the pet's side plane, swept back and up, three rounded feathers at its edge."""
    part = Part()
    outline = [(0.0, 0.0), (0.05, 0.09), (0.02, 0.17), (-0.04, 0.2), (-0.08, 0.15), (-0.11, 0.17),
               (-0.15, 0.11), (-0.16, 0.13), (-0.19, 0.06), (-0.12, 0.0), (-0.05, -0.02)]
    # (along the body, out and up) in the wing's plane, tilted outward by 30 degrees.
    tilt = math.radians(48)
    thickness = 0.008
    grow = 1.55

    def place(y, r, off):
        y, r = y * grow, r * grow
        out = r * math.sin(tilt)
        up = r * math.cos(tilt)
        return Vector((side * (out + off), y * 0.9, up * 0.75))

    for face, off in ((1, thickness), (-1, -thickness)):
        centre = part.add_vert(place(-0.06, 0.07, off * 0.5))
        ring = [part.add_vert(place(y, r, off * 0.5)) for y, r in outline]
        count = len(ring)
        for k in range(count):
            a, b = ring[k], ring[(k + 1) % count]
            ya, ra = outline[k]
            yb, rb = outline[(k + 1) % count]
            uv_c = (ACCENT_U, 0.3)
            uv_a = (ACCENT_U, min(math.hypot(ya + 0.06, ra - 0.07) / 0.16, 1.0))
            uv_b = (ACCENT_U, min(math.hypot(yb + 0.06, rb - 0.07) / 0.16, 1.0))
            if face * side > 0:
                part.add_tri(centre, a, b, uv=(uv_c, uv_a, uv_b))
            else:
                part.add_tri(centre, b, a, uv=(uv_c, uv_b, uv_a))
    return part
