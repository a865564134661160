/*
 * Keeps one shared list of the started zones and answers a point query by asking them in turn
 * until one holds it.
 */
#include "track/NoJumpZone.h"

#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "engine/core/GameObject.h"

void NoJumpZone::Start() { _JumpZones.emplace_back(this); }

void NoJumpZone::OnDestroy() {
    // The sweep also drops handles whose zone is already gone.
    std::erase_if(_JumpZones, [this](const engine::Handle<NoJumpZone>& zone) {
        return !zone || zone.Get() == this;
    });
}

bool NoJumpZone::IsVectorInZone(engine::Vec3 position) const {
    if (!Owner().ActiveInHierarchy()) return false;
    // Squares are compared: with Radius 2, a point 2 away gives 4 < 4, so it is outside.
    return glm::distance2(position, GetTransform().Position()) < Radius * Radius;
}

bool NoJumpZone::IsInNoJumpZone(engine::Vec3 position) {
    return std::ranges::any_of(_JumpZones, [position](const engine::Handle<NoJumpZone>& zone) {
        return zone && zone->IsVectorInZone(position);
    });
}
