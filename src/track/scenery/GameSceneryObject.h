#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class stCell;

// A piece of scenery that can slide along its cell, or across it, while the runner crosses the
// cell: it runs from half a cell ahead of the cell's centre to half a cell behind, against the
// runner. It may also turn about its own x axis. A piece without a cell stays where it stands.
class GameSceneryObject final : public engine::Component {
public:
    std::weak_ptr<stCell> CurrentCell;  // scene-set
    bool IsMoving = false;              // slides while the runner is on its cell
    bool IsOnCrossroad = false;         // across the cell's direction instead of along it
    float OffsetMultiplier = 1;         // scale, and sign, of the slide
    engine::Vec3 PositionOffset{0};
    float Rotation = 0;  // degrees a second about its own x axis
    std::string AnimationToPlayOnActivate;
    std::string AnimationToPlayOnStart;

    // Stands where it belongs at the runner's share t of the way through the cell.
    void PlaceFor(float t);

protected:
    void Start() override;
    void Update() override;

private:
    void PlayClip(const std::string& clip) const;
};
