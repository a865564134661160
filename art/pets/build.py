# Builds one pet in Blender and writes its run model and its title model.
# Usage: blender -b -t 1 --python-exit-code 1 -P build.py -- NAME ASSETS_DIR
import math
import os
import random
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector
from mathutils.bvhtree import BVHTree

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import anim  # noqa: E402
import attachments  # noqa: E402
import face  # noqa: E402
import glb  # noqa: E402
import pets  # noqa: E402
from rig import Layout  # noqa: E402
from shapes import Part, align_z, bezier, ellipsoid_matrix, star_outline, tube  # noqa: E402

# The most triangles one pet may draw: its body and face, its mane, and the largest of its tails
# and of its saddles (one of each shows at a time; the others stay hidden).
TRIANGLE_BUDGET = 3960
VOXEL = 0.0105  # fine enough for the muzzle and hooves, coarse enough to stay quick
AO_RAYS = 20
AO_REACH = 0.16
AO_TINT = (0.60, 0.52, 0.80)  # shadowed creases go lilac, never grey
SKIN_LIFT = 0.0


def srgb_to_linear(c):
    return tuple(x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in c)


def reset():
    bpy.ops.wm.read_factory_settings(use_empty=True)
    scene = bpy.context.scene
    scene.render.fps = anim.FPS
    return scene


# ---- the body


def dense_body(layout):
    mesh = bpy.data.meshes.new("Dense")
    bm = bmesh.new()
    for centre, radii, rotation, _ in layout.body_parts():
        bmesh.ops.create_uvsphere(bm, u_segments=28, v_segments=16, radius=1.0,
                                  matrix=ellipsoid_matrix(centre, radii, rotation))
    bm.to_mesh(mesh)
    bm.free()
    obj = bpy.data.objects.new("Dense", mesh)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    remesh = obj.modifiers.new("Remesh", "REMESH")
    remesh.mode = "VOXEL"
    remesh.voxel_size = VOXEL
    remesh.adaptivity = 0.0
    bpy.ops.object.modifier_apply(modifier=remesh.name)
    smooth = obj.modifiers.new("Smooth", "SMOOTH")
    smooth.factor = 0.6
    smooth.iterations = 6
    bpy.ops.object.modifier_apply(modifier=smooth.name)
    return obj


def decimated(dense, triangles):
    obj = dense.copy()
    obj.data = dense.data.copy()
    obj.name = "Low"
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    tri = obj.modifiers.new("Triangulate", "TRIANGULATE")
    bpy.ops.object.modifier_apply(modifier=tri.name)
    current = len(obj.data.polygons)
    dec = obj.modifiers.new("Decimate", "DECIMATE")
    dec.decimate_type = "COLLAPSE"
    dec.use_symmetry = False
    dec.ratio = min(1.0, triangles / max(current, 1))
    bpy.ops.object.modifier_apply(modifier=dec.name)
    tri = obj.modifiers.new("Triangulate", "TRIANGULATE")
    bpy.ops.object.modifier_apply(modifier=tri.name)
    return obj


def part_from_object(obj):
    part = Part()
    mesh = obj.data
    for v in mesh.vertices:
        part.add_vert(obj.matrix_world @ v.co)
    for poly in mesh.polygons:
        corners = list(poly.vertices)
        for k in range(1, len(corners) - 1):
            part.add_tri(corners[0], corners[k], corners[k + 1])
    return part


def bvh_of(*parts):
    verts, tris = [], []
    for part in parts:
        base = len(verts)
        verts += part.verts
        tris += [(a + base, b + base, c + base) for a, b, c in part.tris]
    return BVHTree.FromPolygons(verts, tris)


# ---- pieces that keep their own shape: hooves, ears, horns


def hooves(layout, pet):
    part = Part()
    for name, x, y, front in layout.legs():
        r = layout.leg_r * 1.16
        shade = tuple(c * 0.75 for c in pet["hoof"])
        rings = [(0.0, r * 1.02, shade), (0.012, r * 1.08, pet["hoof"]),
                 (0.06, r * 0.98, pet["hoof"]), (0.082, r * 0.86, pet["hoof"])]
        sides = 10
        idx = []
        for z, radius, color in rings:
            ring = []
            for s in range(sides):
                a = 2 * math.pi * s / sides
                ring.append(part.add_vert((x + radius * math.cos(a), y + radius * math.sin(a) * 1.05,
                                           z), {"Shin" + name: 1.0}))
            idx.append((ring, color))
        for k in range(len(idx) - 1):
            ring_a, ca = idx[k]
            ring_b, cb = idx[k + 1]
            for s in range(sides):
                a, b = ring_a[s], ring_a[(s + 1) % sides]
                c, d = ring_b[(s + 1) % sides], ring_b[s]
                part.add_tri(a, b, c, colors=(ca, ca, cb))
                part.add_tri(a, c, d, colors=(ca, cb, cb))
        bottom = part.add_vert((x, y, 0.0), {"Shin" + name: 1.0})
        ring, _ = idx[0]
        for s in range(sides):
            part.add_tri(bottom, ring[(s + 1) % sides], ring[s], color=shade)
        if pet["fetlocks"]:
            part.extend(fetlock(layout, name, x, y, pet["fetlocks"]))
    return part


def fetlock(layout, name, x, y, color):
    """A ring of soft tufts over the hoof."""
    part = Part()
    r = layout.leg_r
    for k in range(4):
        a = 2 * math.pi * k / 4 + 0.4
        base = Vector((x + math.cos(a) * r * 0.85, y + math.sin(a) * r * 0.85, 0.13))
        out = Vector((math.cos(a), math.sin(a), 0))
        pts = [base, base + out * 0.02 + Vector((0, 0, -0.025)), base + out * 0.032 +
               Vector((0, 0, -0.06))]
        tuft = tube(pts, [0.032, 0.026, 0.006], 4, colors=[color, color, color])
        tuft.bones = [{"Shin" + name: 1.0}] * len(tuft.verts)
        part.extend(tuft)
    return part


def ear(layout, pet, sx):
    """An ear: a cupped leaf, its inside a soft pink."""
    kind = pet["ears"]
    size = pet["earSize"]
    length = {"pony": 0.13, "donkey": 0.22, "deer": 0.13}[kind] * size
    width = {"pony": 0.058, "donkey": 0.062, "deer": 0.07}[kind] * size
    part = Part()
    rings = 6
    sides = 10
    tip_mark = {m[0]: m[1] for m in pet["markings"]}.get("earTips")
    idx = []
    for i in range(rings):
        t = i / (rings - 1)
        w = width * math.sin(math.pi * (0.18 + 0.82 * t)) ** 0.8 * (1 - t) ** 0.5 + 0.002
        ring = []
        for s in range(sides):
            a = 2 * math.pi * s / sides
            px = math.cos(a) * w
            py = math.sin(a) * w * 0.55
            if py > 0:
                py *= 0.35  # the cup: the front is flatter than the back
            ring.append((px, py, t * length))
        idx.append(ring)
    # Place: tilt outwards and a little back; deer ears stick out sideways.
    base = Vector((sx * 0.1 * pet["head"], layout.head.y - 0.02, layout.head.z + layout.head_r * 0.62))
    tilt_out = {"pony": 18, "donkey": 14, "deer": 62}[kind]
    tilt_back = {"pony": -8, "donkey": -16, "deer": 0}[kind]
    turn = Matrix.Rotation(math.radians(-sx * tilt_out), 3, "Y") @ Matrix.Rotation(
        math.radians(tilt_back), 3, "X") @ Matrix.Rotation(math.radians(sx * 20), 3, "Z")
    verts = []
    for i, ring in enumerate(idx):
        row = []
        for s, (px, py, pz) in enumerate(ring):
            p = base + turn @ Vector((px, py, pz))
            row.append(part.add_vert(p, {"Ear." + ("L" if sx < 0 else "R"): 1.0}))
        verts.append(row)
    for i in range(rings - 1):
        t = i / (rings - 1)
        for s in range(sides):
            a, b = verts[i][s], verts[i][(s + 1) % sides]
            c, d = verts[i + 1][(s + 1) % sides], verts[i + 1][s]
            mid = 2 * math.pi * (s + 0.5) / sides
            inner = math.sin(mid) > 0.3 and 0.12 < t < 0.8
            color = pet["innerEar"] if inner else pet["coat"]
            if tip_mark and t >= 0.6:
                color = tip_mark
            part.add_tri(a, b, c, color=color)
            part.add_tri(a, c, d, color=color)
    tip = part.add_vert(base + turn @ Vector((0, 0, length * 1.04)),
                        {"Ear." + ("L" if sx < 0 else "R"): 1.0})
    for s in range(sides):
        part.add_tri(verts[-1][s], verts[-1][(s + 1) % sides], tip,
                     color=tip_mark if tip_mark else pet["coat"])
    return part


def horn(layout, pet):
    """A unicorn's spiral horn, gold at the root and pale at the tip."""
    head = layout.head
    base = Vector((0, head.y + layout.head_r * 0.45, head.z + layout.head_r * 0.78))
    direction = Vector((0, 0.45, 1)).normalized()
    part = Part()
    rings, sides, length = 9, 8, 0.21
    rows = []
    for i in range(rings):
        t = i / (rings - 1)
        row = []
        for s in range(sides):
            a = 2 * math.pi * s / sides + t * 7.0
            r = 0.036 * (1 - t) ** 0.9 * (0.86 + 0.14 * math.cos(2 * (2 * math.pi * s / sides) + t * 14))
            frame = align_z(direction)
            p = base + frame @ Vector((math.cos(a) * r, math.sin(a) * r, t * length))
            row.append(part.add_vert(p, {"Head": 1.0}))
        rows.append(row)
    pale = face.mix(pet["horn"], (1, 1, 0.9), 0.6)
    for i in range(rings - 1):
        for s in range(sides):
            a, b = rows[i][s], rows[i][(s + 1) % sides]
            c, d = rows[i + 1][(s + 1) % sides], rows[i + 1][s]
            ca = face.mix(pet["horn"], pale, i / (rings - 1))
            cb = face.mix(pet["horn"], pale, (i + 1) / (rings - 1))
            part.add_tri(a, b, c, colors=(ca, ca, cb))
            part.add_tri(a, c, d, colors=(ca, cb, cb))
    return part


def antlers(layout, pet):
    part = Part()
    head = layout.head
    color = pet["antlers"]
    for sx in (1, -1):
        root = Vector((sx * 0.06, head.y - 0.01, head.z + layout.head_r * 0.8))
        beam = bezier(root, root + Vector((sx * 0.05, -0.02, 0.08)),
                      root + Vector((sx * 0.1, -0.07, 0.14)), root + Vector((sx * 0.08, -0.03, 0.22)), 6)
        part.extend(tube(beam, [0.017, 0.015, 0.013, 0.011, 0.009, 0.006], 6,
                         colors=[color] * 6))
        for at, lean, length in ((1, Vector((sx * 0.0, 0.06, 0.05)), 1.0),
                                 (3, Vector((sx * 0.05, 0.04, 0.05)), 0.9),
                                 (4, Vector((-sx * 0.01, 0.05, 0.04)), 0.7)):
            p = beam[at]
            tine = [p, p + lean * 0.5 * length, p + lean * length + Vector((0, 0, 0.01))]
            part.extend(tube(tine, [0.01, 0.008, 0.005], 5, colors=[color] * 3))
    part.bones = [{"Head": 1.0}] * len(part.verts)
    return part


def red_nose(layout, pet):
    m = layout.muzzle
    centre = Vector((0, m.y + layout.muzzle_r[1] * 0.92, m.z + 0.018))
    part = Part()
    bm = bmesh.new()
    bmesh.ops.create_icosphere(bm, subdivisions=2, radius=0.034, matrix=Matrix.Translation(centre))
    base = len(part.verts)
    for v in bm.verts:
        part.add_vert(v.co.copy(), {"Head": 1.0})
    light = face.mix(pet["nose"], (1, 1, 1), 0.5)
    for f in bm.faces:
        a, b, c = [v.index + base for v in f.verts]
        top = sum((v.co.z for v in f.verts)) / 3 > centre.z + 0.022
        part.add_tri(a, b, c, color=light if top else pet["nose"])
    bm.free()
    return part


def dizzy_stars(layout):
    """Little stars that circle the head after a crash; folded away at every other time."""
    part = Part()
    centre = layout.dizzy
    for k in range(5):
        a = 2 * math.pi * k / 5
        c = centre + Vector((math.cos(a) * 0.17, math.sin(a) * 0.17, 0.02 * math.sin(3 * a)))
        outline = star_outline(5, 0.035, 0.016)
        for facing in (1, -1):
            ring = [part.add_vert(c + Vector((x * math.cos(a + math.pi / 2) * 1, y * 0 + x *
                                              math.sin(a + math.pi / 2), y)) +
                                  Vector((math.cos(a), math.sin(a), 0)) * 0.004 * facing)
                    for x, y in outline]
            mid = part.add_vert(c + Vector((math.cos(a), math.sin(a), 0)) * 0.006 * facing)
            for i in range(len(ring)):
                j = (i + 1) % len(ring)
                if facing > 0:
                    part.add_tri(mid, ring[j], ring[i], color=(1.0, 0.86, 0.25))
                else:
                    part.add_tri(mid, ring[i], ring[j], color=(1.0, 0.86, 0.25))
    part.bones = [{"Dizzy": 1.0}] * len(part.verts)
    return part


# ---- weights, occlusion and colour


def body_weights(layout, p):
    weights = {}
    for centre, radii, rotation, bone in layout.body_parts():
        local = p - Vector(centre)
        if rotation is not None:
            local = rotation.transposed() @ local
        s = Vector((local.x / radii[0], local.y / radii[1], local.z / radii[2])).length
        w = math.exp(-9.0 * max(s - 1.0, 0.0)) * (1.0 + max(0.0, 1.0 - s))
        weights[bone] = weights.get(bone, 0.0) + w
    return normalise(weights)


def normalise(weights):
    top = sorted(weights.items(), key=lambda kv: -kv[1])[:4]
    total = sum(w for _, w in top) or 1.0
    return {b: w / total for b, w in top if w / total > 0.01}


def vertex_normals(part):
    normals = [Vector((0, 0, 0)) for _ in part.verts]
    for a, b, c in part.tris:
        n = (part.verts[b] - part.verts[a]).cross(part.verts[c] - part.verts[a])
        for i in (a, b, c):
            normals[i] += n
    return [n.normalized() if n.length > 0 else Vector((0, 0, 1)) for n in normals]


def occlusion(part, bvh, rng):
    """How open each vertex is to the sky around it, 0 (buried) to 1 (open)."""
    normals = vertex_normals(part)
    dirs = []
    for k in range(AO_RAYS):
        # Spread over the hemisphere, leaning to the normal.
        u = (k + 0.5) / AO_RAYS
        phi = k * 2.399963
        r = math.sqrt(u)
        dirs.append(Vector((r * math.cos(phi), r * math.sin(phi), math.sqrt(1 - u))))
    out = []
    for p, n in zip(part.verts, normals):
        frame = align_z(n)
        open_rays = 0
        for d in dirs:
            w = frame @ d
            hit = bvh.ray_cast(p + n * 0.003, w, AO_REACH)
            if hit[0] is None:
                open_rays += 1
        out.append(open_rays / AO_RAYS)
    del rng
    return out


def shade(part, bvh):
    ao = occlusion(part, bvh, None)
    for t, (a, b, c) in enumerate(part.tris):
        colors = []
        for corner, i in enumerate((a, b, c)):
            base = part.colors[t][corner]
            k = 0.45 + 0.55 * ao[i]
            tint = tuple(AO_TINT[j] + (1 - AO_TINT[j]) * k for j in range(3))
            colors.append(tuple(base[j] * tint[j] for j in range(3)))
        part.colors[t] = tuple(colors)


# ---- Blender objects


def make_object(name, part, armature, with_uv, fallback_weights):
    """A skinned Blender object of a part. Colours go on the points (the exporter reads corner
    colours by point anyway), so a point is split wherever its corners differ in colour or
    texture coordinates."""
    mesh = bpy.data.meshes.new(name)
    points = []
    origin = []
    lookup = {}
    faces = []
    for t, tri in enumerate(part.tris):
        if len(set(tri)) < 3:
            continue
        face = []
        for k, vi in enumerate(tri):
            color = tuple(round(x, 4) for x in part.colors[t][k])
            coords = tuple(round(x, 5) for x in part.uvs[t][k]) if part.uvs[t] else (0.5, 0.5)
            key = (vi, color, coords if with_uv else None)
            if key not in lookup:
                lookup[key] = len(points)
                points.append((vi, color, coords))
                origin.append(vi)
            face.append(lookup[key])
        faces.append(face)
    mesh.from_pydata([tuple(part.verts[vi]) for vi, _, _ in points], [], faces)
    if with_uv:
        mesh.uv_layers.new(name="UVMap")
    mesh.color_attributes.new("Color", "FLOAT_COLOR", "POINT")
    # Adding a layer moves the others, so look both up again.
    attr = mesh.color_attributes["Color"]
    mesh.color_attributes.active_color = attr
    mesh.color_attributes.render_color_index = 0
    for i, (_, color, _) in enumerate(points):
        c = srgb_to_linear(color)
        attr.data[i].color = (c[0], c[1], c[2], 1.0)
    if with_uv:
        uv = mesh.uv_layers["UVMap"]
        for poly in mesh.polygons:
            for vi, loop_index in zip(poly.vertices, poly.loop_indices):
                uv.data[loop_index].uv = points[vi][2]
    for poly in mesh.polygons:
        poly.use_smooth = True
    obj = bpy.data.objects.new(name, mesh)
    bpy.context.scene.collection.objects.link(obj)
    material = bpy.data.materials.new(name)
    material.use_nodes = True
    material.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (1, 1, 1, 1)
    material.node_tree.nodes["Principled BSDF"].inputs["Roughness"].default_value = 1.0
    material.node_tree.nodes["Principled BSDF"].inputs["Specular"].default_value = 0.0
    mesh.materials.append(material)
    if armature is None:
        return obj, origin
    groups = {}
    weights_of = {}
    for i, vi in enumerate(origin):
        if vi not in weights_of:
            weights_of[vi] = part.bones[vi] or fallback_weights(part.verts[vi])
        for bone, w in weights_of[vi].items():
            if bone not in groups:
                groups[bone] = obj.vertex_groups.new(name=bone)
            groups[bone].add([i], w, "REPLACE")
    obj.parent = armature
    mod = obj.modifiers.new("Armature", "ARMATURE")
    mod.object = armature
    return obj, origin


def transfer_normals(obj, origin, dense, skin_count):
    """The low body borrows the dense body's normals, so it shades as smoothly as the dense one
    did; the face and markings on it take the same normals, so they light like the coat."""
    bpy.context.view_layer.objects.active = obj
    obj.data.use_auto_smooth = True
    obj.data.auto_smooth_angle = math.pi
    group = obj.vertex_groups.new(name="_skin")
    group.add([i for i, vi in enumerate(origin) if vi < skin_count], 1.0, "REPLACE")
    mod = obj.modifiers.new("Normals", "DATA_TRANSFER")
    mod.object = dense
    mod.use_loop_data = True
    mod.data_types_loops = {"CUSTOM_NORMAL"}
    mod.loop_mapping = "POLYINTERP_NEAREST"
    mod.vertex_group = group.name
    # Keep it ahead of the armature so it is applied to the rest shape.
    while obj.modifiers[0].name != mod.name:
        bpy.ops.object.modifier_move_up(modifier=mod.name)
    bpy.ops.object.modifier_apply(modifier=mod.name)
    obj.vertex_groups.remove(obj.vertex_groups["_skin"])


def make_armature(layout):
    data = bpy.data.armatures.new("Armature")
    obj = bpy.data.objects.new("Armature", data)
    bpy.context.scene.collection.objects.link(obj)
    bpy.context.view_layer.objects.active = obj
    bpy.ops.object.mode_set(mode="EDIT")
    for name, head, parent in layout.bones():
        bone = data.edit_bones.new(name)
        bone.head = head
        bone.tail = head + Vector((0, 0.05, 0))
        bone.roll = 0.0
        if parent:
            bone.parent = data.edit_bones[parent]
            bone.use_connect = False
    bpy.ops.object.mode_set(mode="OBJECT")
    for pose_bone in obj.pose.bones:
        pose_bone.rotation_mode = "XYZ"
    return obj


def add_clips(armature, clips):
    armature.animation_data_create()
    ad = armature.animation_data
    for track in list(ad.nla_tracks):
        ad.nla_tracks.remove(track)
    for clip in clips:
        action = bpy.data.actions.new(clip.name)
        action["wrap"] = clip.wrap
        ad.action = action
        frames = max(1, round(clip.length * anim.FPS))
        for f in range(frames + 1):
            t = min(f / anim.FPS, clip.length)
            pose = clip.pose(t).out([pb.name for pb in armature.pose.bones])
            for pb in armature.pose.bones:
                rot, loc, scale = pose[pb.name]
                pb.rotation_euler = tuple(math.radians(a) for a in rot)
                pb.location = loc
                pb.scale = scale
                pb.keyframe_insert("rotation_euler", frame=f)
                pb.keyframe_insert("location", frame=f)
                pb.keyframe_insert("scale", frame=f)
        for fc in action.fcurves:
            for kp in fc.keyframe_points:
                kp.interpolation = "LINEAR"
        ad.action = None
        track = ad.nla_tracks.new()
        track.name = clip.name
        track.strips.new(clip.name, 0, action)
    for pb in armature.pose.bones:
        pb.rotation_euler = (0, 0, 0)
        pb.location = (0, 0, 0)
        pb.scale = (1, 1, 1)


def export(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bpy.ops.export_scene.gltf(
        filepath=path, export_format="GLB", export_colors=True, export_extras=True,
        export_animations=True, export_nla_strips=True, export_force_sampling=True,
        export_optimize_animation_size=False, export_def_bones=False, export_skins=True,
        export_all_influences=False, export_morph=False, export_lights=False,
        export_cameras=False, export_texcoords=True, export_normals=True,
        export_tangents=False, export_yup=True, export_apply=False,
        export_reset_pose_bones=True, export_current_frame=False, use_selection=True)


# ---- the whole pet


def build(pet, assets):
    reset()
    layout = Layout(pet)
    rng = random.Random(pet["id"])

    # Pieces with shapes of their own.
    rigid = Part()
    rigid.extend(hooves(layout, pet))
    rigid.extend(ear(layout, pet, 1))
    rigid.extend(ear(layout, pet, -1))
    if pet["horn"]:
        rigid.extend(horn(layout, pet))
    if pet["antlers"]:
        rigid.extend(antlers(layout, pet))
    if pet["nose"]:
        rigid.extend(red_nose(layout, pet))
    stars = dizzy_stars(layout)

    dense = dense_body(layout)
    dense_part = part_from_object(dense)
    dense_bvh = bvh_of(dense_part)

    # Hair and saddles first: what they take decides what the body may have.
    slots = {
        "Mane": attachments.mane(layout, pet["maneStyle"]),
        "Tail1": attachments.flowing_tail(layout),
        "Tail2": attachments.curly_tail(layout),
        "Tail3": attachments.braided_tail(layout),
        "Saddle1": attachments.blanket_saddle(layout, dense_bvh),
        "Saddle2": attachments.riding_saddle(layout, dense_bvh),
        "Saddle3": attachments.winged_saddle(layout, dense_bvh),
    }
    # The face costs about the same on every pet; measure it on the dense body.
    trial = face.Painter(dense_bvh)
    face.paint_face(trial, layout, pet)
    face.paint_markings(trial, layout, pet)
    others = (len(rigid.tris) + len(stars.tris) + len(trial.part.tris) + len(slots["Mane"].tris) +
              max(len(slots[n].tris) for n in ("Tail1", "Tail2", "Tail3")) +
              max(len(slots[n].tris) for n in ("Saddle1", "Saddle2", "Saddle3")))
    print("budget: others", others, "body", TRIANGLE_BUDGET - others,
          {n: len(p.tris) for n, p in slots.items()}, "face", len(trial.part.tris),
          "rigid", len(rigid.tris))
    body_budget = TRIANGLE_BUDGET - others
    low = decimated(dense, body_budget)
    body = part_from_object(low)
    skin_count = len(body.verts)
    coat = []
    normals = vertex_normals(body)
    for p, n in zip(body.verts, normals):
        coat.append(face.coat_color(pet, layout, p, n))
    for t, (a, b, c) in enumerate(body.tris):
        body.colors[t] = (coat[a], coat[b], coat[c])
    low_bvh = bvh_of(body)
    painter = face.Painter(low_bvh)
    face.paint_face(painter, layout, pet)
    face.paint_markings(painter, layout, pet)
    body.extend(painter.part)
    decal_end = len(body.verts)
    body.extend(rigid)

    # Occlusion: the body under its mane, each slot against the body.
    shade(body, bvh_of(body, slots["Mane"]))
    for name, part in slots.items():
        shade(part, bvh_of(body, part))
    run_body = Part()
    run_body.extend(body)
    run_body.extend(stars)

    bpy.data.objects.remove(low, do_unlink=True)

    def weights_of(p):
        return body_weights(layout, p)

    for mode in ("run", "title"):
        # A fresh scene for each model keeps the two files independent.
        for obj in list(bpy.data.objects):
            if obj.name != "Dense":
                bpy.data.objects.remove(obj, do_unlink=True)
        for action in list(bpy.data.actions):
            bpy.data.actions.remove(action)
        for mesh in list(bpy.data.meshes):
            if mesh.users == 0:
                bpy.data.meshes.remove(mesh)
        for material in list(bpy.data.materials):
            if material.users == 0:
                bpy.data.materials.remove(material)
        armature = make_armature(layout)
        source = run_body if mode == "run" else body
        body_obj, origin = make_object("Body", source, armature, False, weights_of)
        transfer_normals(body_obj, origin, dense, decal_end)
        for name, part in slots.items():
            obj, _ = make_object(name, part, armature, True, weights_of)
            obj["attachment"] = name
        if mode == "run":
            magnet = bpy.data.objects.new("MagnetController", None)
            bpy.context.scene.collection.objects.link(magnet)
            magnet.parent = armature
            magnet.parent_type = "BONE"
            magnet.parent_bone = "Head"
            bpy.context.view_layer.update()
            # The helmet sits 0.25 above this point and 0.1 behind it.
            top = layout.head + Vector((0, 0.06, layout.head_r * 0.95 - 0.25 + 0.03))
            magnet.matrix_world = Matrix.Translation(top)
            magnet["component"] = "MagnetController"
        clips = anim.clips(layout, mode)
        add_clips(armature, clips)
        if mode == "title":
            armature.rotation_euler = (0, 0, math.pi)
        path = os.path.join(assets, "Characters", (pet["run"] if mode == "run" else pet["title"]) + ".glb")
        for obj in bpy.data.objects:
            obj.select_set(obj.name != "Dense")
        export(path)
        glb.finish(path, {c.name: c.wrap for c in clips}, folded=["Dizzy"])
        print("built", path, os.path.getsize(path))


def main():
    args = sys.argv[sys.argv.index("--") + 1:]
    build(pets.by_name(args[0]), args[1])


if __name__ == "__main__":
    main()
