#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// A ball in the world inside which the runner may not jump. Zones stand where the scene puts
// them, not on cells. Every zone of the loaded scene is listed from its start until it is
// destroyed, and the runner's jump asks the list.
class NoJumpZone final : public engine::Component {
public:
    float Radius = 1;  // scene-set

    // False while the zone's object is inactive; otherwise whether the point lies strictly
    // inside the ball.
    bool IsVectorInZone(engine::Vec3 position) const;
    // Whether any listed zone holds the point.
    static bool IsInNoJumpZone(engine::Vec3 position);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // NOLINTNEXTLINE(bugprone-reserved-identifier): the registry keeps the name it is known by
    static inline std::vector<engine::Handle<NoJumpZone>> _JumpZones;
};
