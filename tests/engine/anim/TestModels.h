#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <vector>

#include <gmock/gmock.h>

#include "engine/anim/Model.h"

namespace testmodels {

// The engine's test model, as the bytes of a .glb file (the same bytes on every call), written
// the way an exporter writes glTF: right-handed, fronts winding counter-clockwise.
//
//   Armature/Lower/Upper  two bones, 1 apart up y; the armature stands at z = 0.5
//   Bar                   a 0.2 x 2 x 0.2 bar around them, skinned to them, orange to yellow;
//                         its node stands at the origin
//   Sign                  a static post (vertex colours, see-through) and a textured face,
//                         at (1, 0, 0.25) turned 30 degrees about y, with custom properties
//                         solid = true, kind = "sign", height = 1.5
//
// Clips: "Wave" (1 s: Upper rolls to 40 degrees and back about z; Lower steps to
// (0.25, 0, 0.5) at 0.5 s; Upper stretches to 1.2 high at 0.5 s), "Idle" (2 s: Upper nods to
// 20 degrees about x at 1 s while Lower rises to 0.1) and "Bow" (0.5 s, marked to play once:
// Upper nods to 60 degrees).
std::vector<std::uint8_t> SkinnedBar();

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

// Writes the bytes into the player's resource folder as "Test/<name>.glb" and loads that
// resource. Run it inside a GameRig, which gives the test a resource folder of its own.
std::shared_ptr<engine::Model> Load(const std::vector<std::uint8_t>& bytes,
                                    const std::string& name = "SkinnedBar");

// A vector or quaternion within 1e-5 of the expected one, component by component.
MATCHER_P(Near, expected, "") {
    for (int i = 0; i < expected.length(); ++i)
        if (std::abs(arg[i] - expected[i]) > 1e-5f) return false;
    return true;
}

// The same rotation as the expected quaternion (q and -q are one rotation).
MATCHER_P(SameRotation, expected, "") { return std::abs(glm::dot(arg, expected)) > 1 - 1e-6f; }

}  // namespace testmodels

namespace glm {

template <length_t L, class T, qualifier Q>
void PrintTo(const vec<L, T, Q>& v, std::ostream* out) {
    *out << "(";
    for (length_t i = 0; i < L; ++i) *out << (i ? ", " : "") << v[i];
    *out << ")";
}

template <class T, qualifier Q>
void PrintTo(const qua<T, Q>& q, std::ostream* out) {
    *out << "quat(w " << q.w << ", " << q.x << ", " << q.y << ", " << q.z << ")";
}

}  // namespace glm
