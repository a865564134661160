#pragma once

#include "engine/core/Component.h"

// A gentle bob over its parent once it has stood still for two seconds.
class MeshFloat final : public engine::Component {
public:
    static constexpr float Height = 0.02f;  // of the bob
    static constexpr float Speed = 5;       // radians a second
    static constexpr float kSettle = 2;     // seconds before it starts

protected:
    void Start() override { m_YOffset = GetTransform().Position().y; }
    void Update() override;

private:
    float m_ActiveTime = 0;
    float m_YOffset = 0;
};
