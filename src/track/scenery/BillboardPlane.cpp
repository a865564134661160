/*
 * Finds the main camera once, at the start; without one the plane is left unturned.
 */
#include "track/scenery/BillboardPlane.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void BillboardPlane::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) m_Camera = &camera->Owner();
}

void BillboardPlane::Update() {
    const engine::GameObject* camera = m_Camera.Get();
    if (!camera) return;
    // LookAt comes first, and the quarter turn is then added to it.
    GetTransform().LookAt(camera->GetTransform().Position());
    GetTransform().Rotate(rotated ? engine::Vec3{90, 0, 0} : engine::Vec3{0, 0, 90});
}
