# Where a pet's joints are, and which shapes its body is made of. Both follow from the pet's
# proportions, so the body, the skeleton and the clips always agree.
import math

from mathutils import Vector

from shapes import align_z


class Layout:
    def __init__(self, pet):
        g = pet["girth"]
        leg = pet["leg"]
        head = pet["head"]
        self.pet = pet
        self.kind = pet["kind"]
        self.leg_x = 0.085 * g
        self.front_y = 0.15
        self.back_y = -0.15
        self.leg_top = 0.30 * leg
        self.knee = 0.16 * leg
        self.leg_r = 0.056 * pet["legThick"]
        self.body_z = self.leg_top + 0.10
        self.body_r = (0.165 * g, 0.25, 0.15 * g)
        self.neck_base = Vector((0, 0.16, self.body_z + 0.07))
        self.neck_top = Vector((0, 0.215, self.body_z + 0.26))
        self.head_r = 0.168 * head
        self.head = Vector((0, 0.235, self.body_z + 0.36))
        m = pet["muzzle"]
        self.muzzle = Vector((0, self.head.y + 0.135 * head * (0.9 + 0.1 * m),
                              self.head.z - 0.075 * head))
        self.muzzle_r = (0.112 * head, 0.098 * head * m, 0.084 * head)
        self.tail_root = Vector((0, -0.37, self.body_z + 0.07))
        self.dizzy = Vector((0, self.head.y, self.head.z + self.head_r + 0.1))

    def legs(self):
        """Each leg: name, x, y, whether it is a front leg. The pet faces +y, so its left is -x."""
        return [("FL", -self.leg_x, self.front_y, True), ("FR", self.leg_x, self.front_y, True),
                ("BL", -self.leg_x, self.back_y, False), ("BR", self.leg_x, self.back_y, False)]

    def bones(self):
        """Bones: name, head position, parent. Every bone points along +y with no roll, so its
        local axes are the pet's own: x pitches, y rolls, z turns."""
        bz = self.body_z
        out = [
            ("Root", Vector((0, 0, 0)), None),
            ("Hips", Vector((0, -0.03, bz)), "Root"),
            ("Spine", Vector((0, 0.1, bz + 0.02)), "Hips"),
            ("Neck", self.neck_base.copy(), "Spine"),
            ("Head", self.neck_top.copy(), "Neck"),
            ("Ear.L", Vector((-0.1, self.head.y - 0.03, self.head.z + 0.12)), "Head"),
            ("Ear.R", Vector((0.1, self.head.y - 0.03, self.head.z + 0.12)), "Head"),
            ("TailBase", self.tail_root.copy(), "Hips"),
            ("TailMid", self.tail_root + Vector((0, -0.09, -0.05)), "TailBase"),
            ("TailEnd", self.tail_root + Vector((0, -0.16, -0.16)), "TailMid"),
            ("Dizzy", self.dizzy.copy(), "Head"),
        ]
        for name, x, y, front in self.legs():
            top = Vector((x, y, self.leg_top + 0.04))
            out.append(("Leg" + name, top, "Spine" if front else "Hips"))
            out.append(("Shin" + name, Vector((x, y, self.knee)), "Leg" + name))
        for side, sx in (("L", -1), ("R", 1)):
            out.append(("Wing." + side, Vector((sx * 0.15 * self.pet["girth"], 0.0, bz + 0.12)),
                        "Spine"))
        return out

    def body_parts(self):
        """Ellipsoids that make up the body: centre, radii, rotation, bone."""
        bz = self.body_z
        g = self.pet["girth"]
        h = self.head_r
        parts = [
            ((0, -0.01, bz), self.body_r, None, "Hips"),
            ((0, 0.13, bz + 0.03), (0.15 * g, 0.15, 0.155 * g), None, "Spine"),
            ((0, -0.15, bz + 0.02), (0.162 * g, 0.15, 0.15 * g), None, "Hips"),
        ]
        neck_mid = (self.neck_base + self.neck_top) / 2
        neck_dir = self.neck_top - self.neck_base
        parts.append((tuple(neck_mid), (0.085, 0.09, neck_dir.length / 2 + 0.07),
                      align_z(neck_dir), "Neck"))
        parts.append((tuple(self.head), (h, h * 0.96, h * 0.9), None, "Head"))
        parts.append((tuple(self.muzzle), self.muzzle_r, None, "Head"))
        for sx in (1, -1):
            parts.append(((sx * 0.075 * self.pet["head"], self.head.y + 0.05, self.head.z - 0.06),
                          (0.075, 0.075, 0.07), None, "Head"))
        r = self.leg_r
        for name, x, y, front in self.legs():
            top = self.leg_top + 0.04
            upper_mid = (top + self.knee) / 2
            parts.append(((x, y, upper_mid), (r * 1.12, r * 1.12, (top - self.knee) / 2 + 0.04),
                          None, "Leg" + name))
            lower_mid = (self.knee + 0.05) / 2
            parts.append(((x, y, lower_mid + 0.01), (r * 0.95, r * 0.95, (self.knee - 0.05) / 2 + 0.04),
                          None, "Shin" + name))
            if not front:
                parts.append(((x * 1.05, y - 0.01, self.leg_top + 0.02),
                              (0.085 * g, 0.11, 0.12), None, "Leg" + name))
            else:
                parts.append(((x, y + 0.005, self.leg_top + 0.04),
                              (0.075 * g, 0.085, 0.1), None, "Leg" + name))
        return parts


def tail_chain_weights(t):
    """Weights of the tail's three bones at a point t (0 root .. 1 tip) along a lock."""
    centres = (0.0, 0.45, 1.0)
    w = [max(0.0, 1.0 - abs(t - c) / 0.5) for c in centres]
    total = sum(w) or 1.0
    return {"TailBase": w[0] / total, "TailMid": w[1] / total, "TailEnd": w[2] / total}


def deg(v):
    return math.radians(v)
