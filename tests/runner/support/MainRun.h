#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "runner/GamePlayer.h"
#include "runner/input/Swipe.h"
#include "support/GameRig.h"

class csVelloway;
class PlayerMovement;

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

    GamePlayer& Runner() const;
    csVelloway& Track() const;
    PlayerMovement& Movement() const;
    engine::Vec3 PetPosition() const;
    bool Alive() const { return IsAlive(Runner().currentPlayerState); }

    rig::GameRig game;
};

// A segments file of one segment of the named tile, used in every area.
std::string OneTileSegments(std::string_view tile);

}  // namespace runnertest
