#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// A flat picture that keeps facing the main camera, turned a quarter about its own x axis (or z
// axis) so the quad's face, not its edge, looks back.
class BillboardPlane final : public engine::Component {
public:
    bool rotated = true;  // the quarter turn about x; otherwise about z

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> m_Camera;
};
