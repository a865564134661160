# Reads and rewrites a binary glTF file, to add what the exporter leaves out (how each clip wraps,
# the rest scale of nodes that stay folded away until a clip opens them) and to make the clips
# small: keys that a straight line between their neighbours already gives are dropped, channels
# that never move keep one key, and rotations are stored as normalised 16-bit numbers.
import json
import math
import struct

MAGIC = 0x46546C67
JSON_CHUNK = 0x4E4F534A
BIN_CHUNK = 0x004E4942
FLOAT = 5126
SHORT = 5122
WIDTH = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
SIZE = {5120: 1, 5121: 1, 5122: 2, 5123: 2, 5125: 4, 5126: 4}

# How far a dropped key may be from the line that replaces it.
ROTATION_TOLERANCE = math.radians(0.35)
TRANSLATION_TOLERANCE = 0.0006
SCALE_TOLERANCE = 0.002


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, version, length = struct.unpack_from("<III", data, 0)
    if magic != MAGIC or version != 2:
        raise ValueError(path + " is not glTF 2.0 binary")
    offset = 12
    doc, binary = None, b""
    while offset < length:
        size, kind = struct.unpack_from("<II", data, offset)
        chunk = data[offset + 8:offset + 8 + size]
        if kind == JSON_CHUNK:
            doc = json.loads(chunk.decode("utf-8"))
        elif kind == BIN_CHUNK:
            binary = chunk
        offset += 8 + size
    return doc, binary


def write(path, doc, binary):
    text = json.dumps(doc, separators=(",", ":"), sort_keys=True).encode("utf-8")
    text += b" " * ((4 - len(text) % 4) % 4)
    binary = bytes(binary) + b"\0" * ((4 - len(binary) % 4) % 4)
    total = 12 + 8 + len(text) + (8 + len(binary) if binary else 0)
    with open(path, "wb") as f:
        f.write(struct.pack("<III", MAGIC, 2, total))
        f.write(struct.pack("<II", len(text), JSON_CHUNK))
        f.write(text)
        if binary:
            f.write(struct.pack("<II", len(binary), BIN_CHUNK))
            f.write(binary)


def floats(doc, binary, index):
    accessor = doc["accessors"][index]
    view = doc["bufferViews"][accessor["bufferView"]]
    width = WIDTH[accessor["type"]]
    if accessor["componentType"] != FLOAT:
        raise ValueError("expected floats in accessor %d" % index)
    start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
    stride = view.get("byteStride", 4 * width)
    out = []
    for i in range(accessor["count"]):
        out.append(struct.unpack_from("<%df" % width, binary, start + i * stride))
    return out


# ---- key reduction


def slerp(a, b, t):
    dot = sum(x * y for x, y in zip(a, b))
    if dot < 0:
        b = tuple(-x for x in b)
        dot = -dot
    if dot > 0.9995:
        v = tuple(x + (y - x) * t for x, y in zip(a, b))
    else:
        theta = math.acos(dot)
        s = math.sin(theta)
        wa, wb = math.sin((1 - t) * theta) / s, math.sin(t * theta) / s
        v = tuple(x * wa + y * wb for x, y in zip(a, b))
    n = math.sqrt(sum(x * x for x in v)) or 1.0
    return tuple(x / n for x in v)


def error(path, times, values, i, j, k):
    t = (times[k] - times[i]) / ((times[j] - times[i]) or 1.0)
    if path == "rotation":
        q = slerp(values[i], values[j], t)
        dot = min(1.0, abs(sum(x * y for x, y in zip(q, values[k]))))
        return 2 * math.acos(dot) / ROTATION_TOLERANCE
    guess = [a + (b - a) * t for a, b in zip(values[i], values[j])]
    tolerance = TRANSLATION_TOLERANCE if path == "translation" else SCALE_TOLERANCE
    return max(abs(g - v) for g, v in zip(guess, values[k])) / tolerance


def simplify(path, times, values):
    if all(max(abs(a - b) for a, b in zip(values[0], v)) < 1e-6 for v in values):
        return [times[0]], [values[0]]
    keep = [0]
    i = 0
    n = len(times)
    while i < n - 1:
        # Reach as far as a straight line still passes within tolerance of every key skipped.
        j = i + 1
        while j + 1 < n and all(error(path, times, values, i, j + 1, k) <= 1
                                 for k in range(i + 1, j + 1)):
            j += 1
        keep.append(j)
        i = j
    return [times[k] for k in keep], [values[k] for k in keep]


def at_rest(path, base, value):
    if path == "rotation":
        return 2 * math.acos(min(1.0, abs(sum(x * y for x, y in zip(base, value))))) < 1e-4
    return max(abs(a - b) for a, b in zip(base, value)) < 1e-5


def pad(binary):
    binary.extend(b"\0" * ((4 - len(binary) % 4) % 4))


def compact_animations(doc, binary, dropped=()):
    used_by_clips = set(dropped)
    for animation in doc.get("animations", []):
        for sampler in animation["samplers"]:
            used_by_clips.add(sampler["input"])
            used_by_clips.add(sampler["output"])
    # Decode every clip first, while the old buffer is still whole.
    decoded = []
    for animation in doc.get("animations", []):
        paths = {}
        for channel in animation["channels"]:
            paths[channel["sampler"]] = channel["target"]["path"]
        for s, sampler in enumerate(animation["samplers"]):
            times = [v[0] for v in floats(doc, binary, sampler["input"])]
            values = floats(doc, binary, sampler["output"])
            decoded.append((sampler, paths.get(s, "translation"), times, values))
    # Everything that is not a clip keeps its bytes and its place in the lists.
    out = bytearray()
    views = []
    view_map = {}
    accessors = []
    accessor_map = {}

    def keep_view(old):
        if old not in view_map:
            view = dict(doc["bufferViews"][old])
            start = view.get("byteOffset", 0)
            pad(out)
            chunk = binary[start:start + view["byteLength"]]
            view["byteOffset"] = len(out)
            out.extend(chunk)
            view_map[old] = len(views)
            views.append(view)
        return view_map[old]

    for a, accessor in enumerate(doc["accessors"]):
        if a in used_by_clips:
            continue
        if "bufferView" in accessor:
            accessor["bufferView"] = keep_view(accessor["bufferView"])
        accessor_map[a] = len(accessors)
        accessors.append(accessor)
    for image in doc.get("images", []):
        if "bufferView" in image:
            image["bufferView"] = keep_view(image["bufferView"])
    for mesh in doc.get("meshes", []):
        for primitive in mesh["primitives"]:
            primitive["attributes"] = {k: accessor_map[v] for k, v in primitive["attributes"].items()}
            if "indices" in primitive:
                primitive["indices"] = accessor_map[primitive["indices"]]
    for skin in doc.get("skins", []):
        if "inverseBindMatrices" in skin:
            skin["inverseBindMatrices"] = accessor_map[skin["inverseBindMatrices"]]

    # Channels that never leave the rest pose in any clip are dropped: nothing moves them.
    rest = {}
    for n, node in enumerate(doc.get("nodes", [])):
        rest[(n, "translation")] = tuple(node.get("translation", (0, 0, 0)))
        rest[(n, "rotation")] = tuple(node.get("rotation", (0, 0, 0, 1)))
        rest[(n, "scale")] = tuple(node.get("scale", (1, 1, 1)))
    still = {}
    owners = {}
    for animation in doc.get("animations", []):
        for channel in animation["channels"]:
            owners[id(animation["samplers"][channel["sampler"]])] = (
                channel["target"].get("node"), channel["target"]["path"])
    for sampler, path, times, values in decoded:
        key = owners[id(sampler)]
        base = rest.get(key)
        quiet = base is not None and all(at_rest(path, base, v) for v in values)
        still[key] = still.get(key, True) and quiet
    for animation in doc.get("animations", []):
        keep_channels = []
        for channel in animation["channels"]:
            target = (channel["target"].get("node"), channel["target"]["path"])
            if not still.get(target, False):
                keep_channels.append(channel)
        animation["channels"] = keep_channels

    # The clips, reduced. Samplers whose keys fall at the same times share them; all the numbers
    # of the clips go in two views, one of floats and one of packed rotations.
    used = set()
    for animation in doc.get("animations", []):
        for channel in animation["channels"]:
            used.add(id(animation["samplers"][channel["sampler"]]))
    numbers = bytearray()
    rotations = bytearray()
    float_view = len(views)
    rotation_view = len(views) + 1
    shared_times = {}
    for sampler, path, times, values in decoded:
        if id(sampler) not in used:
            continue
        if sampler["interpolation"] != "LINEAR":
            raise ValueError("only linear keys are reduced")
        times, values = simplify(path, times, values)
        key = tuple(round(t, 5) for t in times)
        if key not in shared_times:
            accessors.append({"bufferView": float_view, "byteOffset": len(numbers),
                              "count": len(times), "componentType": FLOAT, "type": "SCALAR",
                              "min": [min(times)], "max": [max(times)]})
            numbers.extend(struct.pack("<%df" % len(times), *times))
            shared_times[key] = len(accessors) - 1
        sampler["input"] = shared_times[key]
        if path == "rotation":
            accessors.append({"bufferView": rotation_view, "byteOffset": len(rotations),
                              "count": len(values), "componentType": SHORT, "normalized": True,
                              "type": "VEC4"})
            for q in values:
                n = math.sqrt(sum(x * x for x in q)) or 1.0
                rotations.extend(struct.pack("<4h", *[max(-32767, min(32767, round(x / n * 32767)))
                                                      for x in q]))
        else:
            flat = [x for v in values for x in v]
            accessors.append({"bufferView": float_view, "byteOffset": len(numbers),
                              "count": len(values), "componentType": FLOAT, "type": "VEC3"})
            numbers.extend(struct.pack("<%df" % len(flat), *flat))
        sampler["output"] = len(accessors) - 1
    # Samplers no channel uses any more go, and the channels point at the ones left.
    for animation in doc.get("animations", []):
        kept = []
        index = {}
        for channel in animation["channels"]:
            old = channel["sampler"]
            if old not in index:
                index[old] = len(kept)
                kept.append(animation["samplers"][old])
            channel["sampler"] = index[old]
        animation["samplers"] = kept
    if numbers or rotations:
        pad(out)
        views.append({"buffer": 0, "byteOffset": len(out), "byteLength": len(numbers)})
        out.extend(numbers)
        pad(out)
        views.append({"buffer": 0, "byteOffset": len(out), "byteLength": len(rotations)})
        out.extend(rotations)
    doc["accessors"] = accessors
    pad(out)
    doc["bufferViews"] = views
    doc["buffers"] = [{"byteLength": len(out)}]
    return out


def narrow_attributes(doc, binary):
    """Colours and skin weights as normalised 16-bit numbers: half the bytes, no visible loss."""
    out = bytearray(binary)
    for mesh in doc.get("meshes", []):
        for primitive in mesh["primitives"]:
            for name in ("COLOR_0", "WEIGHTS_0"):
                index = primitive["attributes"].get(name)
                if index is None:
                    continue
                accessor = doc["accessors"][index]
                if accessor["componentType"] != FLOAT:
                    continue
                values = floats(doc, bytes(out), index)
                packed = bytearray()
                for v in values:
                    q = [max(0, min(65535, round(x * 65535))) for x in v]
                    if name == "WEIGHTS_0":
                        # The weights must still add up to one exactly.
                        q[q.index(max(q))] += 65535 - sum(q)
                    packed.extend(struct.pack("<%dH" % len(q), *q))
                pad(out)
                doc["bufferViews"].append({"buffer": 0, "byteOffset": len(out),
                                           "byteLength": len(packed), "target": 34962})
                out.extend(packed)
                accessor.update({"bufferView": len(doc["bufferViews"]) - 1, "byteOffset": 0,
                                 "componentType": 5123, "normalized": True})
                accessor.pop("min", None)
                accessor.pop("max", None)
    return bytes(out)


def finish(path, wraps, folded=()):
    """wraps: clip name to "loop", "once" or "clamp", in the order the clips should have; the
    first is the one a model plays by default."""
    doc, binary = read(path)
    order = {name: i for i, name in enumerate(wraps)}
    # The exporter also writes an empty clip for a marker parented to a bone: it goes.
    dropped = set()
    for animation in doc.get("animations", []):
        if animation.get("name") not in order:
            for sampler in animation["samplers"]:
                dropped.update((sampler["input"], sampler["output"]))
    doc["animations"] = sorted((a for a in doc.get("animations", []) if a.get("name") in order),
                               key=lambda a: order[a["name"]])
    for animation in doc.get("animations", []):
        wrap = wraps.get(animation.get("name"))
        extras = animation.get("extras", {})
        extras.pop("wrap", None)
        if wrap and wrap != "loop":
            extras["wrap"] = wrap
        if extras:
            animation["extras"] = extras
        else:
            animation.pop("extras", None)
    for node in doc.get("nodes", []):
        if node.get("name") in folded:
            node["scale"] = [0.001, 0.001, 0.001]
    doc.get("asset", {}).pop("generator", None)
    binary = narrow_attributes(doc, binary)
    binary = compact_animations(doc, binary, dropped)
    # glTF allows no empty lists: a model without clips has no clip list at all.
    for key in ("animations", "skins", "samplers", "textures", "images"):
        if key in doc and not doc[key]:
            del doc[key]
    write(path, doc, binary)
