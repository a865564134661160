# The magnet helmet a pet wears while the magnet runs: a round cap in red and white with a big
# horseshoe magnet on top. Its origin is the crown of the head it sits on; it faces +y.
# Usage: blender -b -t 1 --python-exit-code 1 -P helmet.py -- ASSETS_DIR
import math
import os
import sys

import bpy
from mathutils import Vector

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import build  # noqa: E402
import glb  # noqa: E402
from shapes import Part, tube  # noqa: E402

RED = (0.93, 0.2, 0.24)
WHITE = (0.97, 0.96, 1.0)
SILVER = (0.8, 0.84, 0.92)


def cap():
    """A dome over the crown, striped red and white from front to back, with a rolled rim."""
    part = Part()
    centre = Vector((0, 0, -0.175))
    radius = 0.19
    rings, sides = 7, 20
    rows = []
    for i in range(rings + 1):
        # From the top of the dome down to where it stops, above the eyes.
        polar = math.radians(2 + 66 * i / rings)
        row = []
        for s in range(sides):
            a = 2 * math.pi * s / sides
            p = centre + Vector((math.sin(polar) * math.cos(a), math.sin(polar) * math.sin(a),
                                 math.cos(polar))) * radius
            row.append(part.add_vert(p))
        rows.append(row)
    top = part.add_vert(centre + Vector((0, 0, radius)))
    for s in range(sides):
        color = RED if (s // 2) % 2 == 0 else WHITE
        part.add_tri(top, rows[0][s], rows[0][(s + 1) % sides], color=color)
        for i in range(rings):
            a, b = rows[i][s], rows[i][(s + 1) % sides]
            c, d = rows[i + 1][(s + 1) % sides], rows[i + 1][s]
            part.add_tri(a, d, c, color=color)
            part.add_tri(a, c, b, color=color)
    rim = [part.verts[i] for i in rows[-1]] + [part.verts[rows[-1][0]]]
    part.extend(tube(rim, [0.016] * len(rim), 6, colors=[WHITE] * len(rim), cap=False))
    return part


def magnet():
    """A red horseshoe magnet standing on top, its silver tips pointing up."""
    part = Part()
    points = []
    for k in range(9):
        a = math.pi * k / 8
        points.append(Vector((0.075 * math.cos(a), 0, 0.11 - 0.07 * math.sin(a))))
    points = [Vector((0.075, 0, 0.17))] + points + [Vector((-0.075, 0, 0.17))]
    colors = [SILVER] + [RED] * 9 + [SILVER]
    colors[1] = colors[-2] = SILVER
    part.extend(tube(points, [0.032] * len(points), 8, colors=colors))
    return part


def main():
    assets = sys.argv[sys.argv.index("--") + 1]
    build.reset()
    helmet = Part()
    helmet.extend(cap())
    helmet.extend(magnet())
    build.shade(helmet, build.bvh_of(helmet))
    obj, _ = build.make_object("MagnetHelmet", helmet, None, False, None)
    obj.select_set(True)
    path = os.path.join(assets, "Characters", "Attachments", "MagnetHelmet.glb")
    build.export(path)
    glb.finish(path, {})
    print("built", path, os.path.getsize(path))


main()
