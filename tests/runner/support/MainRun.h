#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "runner/GamePlayer.h"
#include "runner/input/Swipe.h"
#include "support/GameRig.h"
#include "track/ZQTile.h"

class csVelloway;
class PlayerMovement;
class stCell;

namespace runnertest {

// The real game scene "main", headless, on a level of the test's own: the world's cell,
// obstacle and pickup models, the pets, the menus' manager and the runner as the game builds
// them. Runs start as the title's play button starts them, and gestures go in as touches.
class MainRun {
public:
    struct Options {
        std::string Tiles;
        std::string Segments;
        bool TutorialDone = true;
        rig::GameRig::Options Rig;
    };

    explicit MainRun(Options options);

    // The title's play button; then frames until the camera's glide has ended.
    void Play();
    // Frames until the pet has come this far along the track; false when it never does.
    bool RunTo(float z, double timeout = 120);
    void Swipe(Swipe::SwipeDirection direction);
    // Ends the run as the end-of-run screen does, banking it when it was lost, or as the pause
    // screen's way back to the title does when the pet is still running; the title's state.
    void EndRun();
    // An obstacle of the kind placed on the track as a tile places it, at its rest position.
    engine::GameObject& AddObstacle(WZObstacleType kind, engine::Vec3 at);
    // A power-up of the scene's own models on the cell under the point.
    void AddPowerUp(PowerUpType kind, engine::Vec3 at);
    stCell& CellAt(float z) const;

    GamePlayer& Runner() const;
    csVelloway& Track() const;
    PlayerMovement& Movement() const;
    engine::Vec3 PetPosition() const;
    bool Alive() const { return IsAlive(Runner().currentPlayerState); }

    rig::GameRig game;

private:
    std::deque<WZObstacleDefinition> m_Obstacles;  // as a tile's, they outlive their obstacles
};

// A segments file of one segment of the named tile, used in every area.
std::string OneTileSegments(std::string_view tile);

}  // namespace runnertest
