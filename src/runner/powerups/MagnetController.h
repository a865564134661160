#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// On the pet model: shows the magnet helmet while the magnet power-up runs.
class MagnetController final : public engine::Component {
public:
    // Where the helmet sits on the pet's head.
    static inline const engine::Vec3 kHelmetPlace{0, 0.25f, -0.1f};

    // Takes the helmet, puts it on this object and hides it. The runner's transform is not used.
    void Setup(engine::GameObject& helmet, engine::Transform* playerTransform);
    void ShowMagnetHelmet();
    void HideMagnetHelmet();
    void HideHelmet() { isActive = false; }
    bool IsActive() const { return isActive; }
    bool IsMagnetActive() const { return isMagnetActive; }

    engine::Handle<engine::GameObject> MagnetHelmet;

private:
    bool isActive = false;
    bool isMagnetActive = false;
};
