#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class AttachmentManager;
class stCell;
struct CutsceneCameraTransform;

// The run controller of the game scene: it lays the track, starts and ends runs, and offers the
// runner and the menus its services. Reached through its static Instance.
class csVelloway final : public engine::Component {
public:
    static inline engine::Handle<csVelloway> Instance;

    std::vector<std::shared_ptr<stCell>> m_cells;  // the placed cells in track order

    void StopObstacleSounds();
    void StopObstacleMovement();
    // The obstacle collider that contains the point, or nullptr.
    engine::Transform* CheckIfCollides(engine::Vec3 point);
    void ShowRainbow();
    // Keeps the runner's cell and the next two and rebuilds the rest of the track.
    void DestroyAndCreate(bool endTutorial, bool fromCoinSprint);
    // Rebuilds the track from the origin with the runner on its first cell.
    void CreateResurrectionCells();
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool deferred);
    // Shows the chosen saddle, tail and mane on a pet model.
    void ChangeAttachments(AttachmentManager& attachments, bool isMenu);
};
