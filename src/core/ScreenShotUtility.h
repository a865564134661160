#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// A development aid for store pictures: A saves the screen as the next free
// "Screenshots/Screenshot-<n>.png" in the data folder, Q shows or hides the menus listed in the
// scene, so a shot can show the world alone.
class ScreenShotUtility final : public engine::Component {
public:
    // The number tried first for the next screenshot.
    static inline int index = 0;

    // Scene-set: the menus that Q toggles.
    std::vector<engine::Handle<engine::GameObject>> menus;

protected:
    void Update() override;

private:
    static void Capture();
};
