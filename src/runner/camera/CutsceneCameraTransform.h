#pragma once

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// A pose of the main camera behind the menus: where it stands and how it is turned. The field of
// view travels with the pose but nothing applies it; placing the camera leaves its lens alone.
struct CutsceneCameraTransform {
    // What a pose nobody has filled in carries as its lens.
    static constexpr float kDefaultFOV = 34.71f;

    engine::Vec3 CamPosition{0};
    engine::Vec3 CamRotation{0};  // Euler degrees: x pitch, y yaw, z roll
    float CamFOV = kDefaultFOV;

    // Puts a camera at the pose: its world position and its rotation, the lens left alone.
    void ApplyTo(engine::Transform& camera) const;

    // The named poses of the title and menu screens. The title and the first-play poses are
    // equal but separate, so either can be moved on its own.
    static const CutsceneCameraTransform WZR2_MAINMENU;
    static const CutsceneCameraTransform MAIN_MENU_FIRST_PLAY;
    static const CutsceneCameraTransform WZR2_STORE;
    static const CutsceneCameraTransform WZR2_MORECOINS;
    static const CutsceneCameraTransform WZR2_OPTIONS;
    static const CutsceneCameraTransform WZR2_COSTUMES;
    static const CutsceneCameraTransform WZR2_MISSIONS;
    static const CutsceneCameraTransform WZR2_ACHIEVEMENTS;
};
