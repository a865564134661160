#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Keeps a piece of the shop's layout from rising above a limit: after every frame it goes back
// to the height it started at and, when that stands above the limit object, down to the limit.
class ShopBannerHeadLimit final : public engine::Component {
public:
    // Scene-set: the object whose world height is the limit.
    engine::Handle<engine::GameObject> yLimit;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float m_OrigLocalY = 0;
};
