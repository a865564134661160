/*
 * Sets the height from a sine, at most 0.02 either side of the starting height, while x and z
 * follow the parent if there is one.
 */
#include "track/scenery/MeshFloat.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void MeshFloat::Update() {
    m_ActiveTime += engine::Time::DeltaTime();
    if (m_ActiveTime <= kSettle) return;
    const engine::Transform* parent = GetTransform().Parent();
    const engine::Vec3 under = parent ? parent->Position() : GetTransform().Position();
    GetTransform().SetPosition(
        {under.x, m_YOffset + std::sin(m_ActiveTime * Speed) * Height, under.z});
}
