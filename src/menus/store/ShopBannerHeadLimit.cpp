/*
 * Restores the starting local height before comparing world heights, so an object pushed down
 * earlier can rise again once the limit moves up.
 */
#include "menus/store/ShopBannerHeadLimit.h"

#include "engine/core/GameObject.h"

void ShopBannerHeadLimit::Start() { m_OrigLocalY = GetTransform().LocalPosition().y; }

void ShopBannerHeadLimit::LateUpdate() {
    engine::Transform& transform = GetTransform();
    engine::Vec3 local = transform.LocalPosition();
    local.y = m_OrigLocalY;
    transform.SetLocalPosition(local);
    if (!yLimit) return;
    const float limit = yLimit->GetTransform().Position().y;
    engine::Vec3 world = transform.Position();
    if (world.y <= limit) return;
    world.y = limit;
    transform.SetPosition(world);
}
