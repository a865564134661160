#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

// Small scenes for the collision tests: each helper makes one object with one collider.
namespace engine::shapes {

constexpr float kTolerance = 1e-4f;  // what the game may rely on, anywhere along a run

inline void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

inline GameObject& Place(Vec3 position, int layer = 0, Transform* parent = nullptr) {
    GameObject& object = GameObject::Create("Shape", parent);
    object.GetTransform().SetLocalPosition(position);
    object.SetLayer(layer);
    return object;
}

inline BoxCollider& Box(Vec3 position, Vec3 size, int layer = 0, Transform* parent = nullptr) {
    BoxCollider& box = Place(position, layer, parent).AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
}

inline SphereCollider& Ball(Vec3 position, float radius, int layer = 0) {
    SphereCollider& ball = Place(position, layer).AddComponent<SphereCollider>();
    ball.SetRadius(radius);
    return ball;
}

// A slope 2 wide (x from -1 to 1) that rises from y 0 at z 0 to `height` at z 4, as two
// triangles with no underside.
inline std::shared_ptr<Mesh> RampMesh(float height = 1) {
    MeshData data;
    data.Positions = {{-1, 0, 0}, {1, 0, 0}, {1, height, 4}, {-1, height, 4}};
    data.Indices = {0, 2, 1, 0, 3, 2};
    return std::make_shared<Mesh>(std::move(data));
}

inline MeshCollider& Ramp(Vec3 position, std::shared_ptr<Mesh> mesh, int layer = 0) {
    MeshCollider& ramp = Place(position, layer).AddComponent<MeshCollider>();
    ramp.SetSharedMesh(std::move(mesh));
    return ramp;
}

}  // namespace engine::shapes
