#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "runner/GamePlayer.h"
#include "runner/PowerUpObject.h"
#include "support/GameRig.h"

class csSmoothFollow;
class PlayerMovement;
class csVelloway;
class Coin;
class InputManager;
namespace engine {
class Camera;
}

namespace runnertest {

// A game scene for the runner's tests: the camera with its follow rig, the touch input, a
// straight track of cells with ground and a stand-in run controller, the coin pool, the pet
// registry holding the test pet, the menu manager and the runner, driven each frame the way the
// run controller drives it. The tutorial counts as done unless a test says otherwise.
class RunStage {
public:
    struct Options {
        int Cells = 12;
        bool TutorialDone = true;
        bool Autopilot = false;
        rig::GameRig::Options Rig;
    };

    RunStage() : RunStage(Options{}) {}
    explicit RunStage(Options options);

    // As the menus' play button: the run state reset, the runner made on the first cell, play.
    void StartRun();
    // A started run, past the camera's glide, with the pet off the title's line.
    void StartRunning();
    PlayerMovement& Movement() const;
    // Frames until the pet has come this far along the track; false when it never does.
    bool RunTo(float z, double timeout = 120);

    // A box obstacle: a root with the collider as its child, as the track's obstacles are made.
    engine::GameObject& AddBox(engine::Vec3 centre, engine::Vec3 size, int layer = 0,
                               std::string tag = "Untagged");
    // A walkable surface (ground, platform top, ramp) as a mesh-free box on the walkable layer.
    engine::GameObject& AddSurface(engine::Vec3 centre, engine::Vec3 size,
                                   std::string tag = "Untagged",
                                   engine::Vec3 eulerDegrees = engine::Vec3{0});
    Coin& AddCoin(int cell, engine::Vec3 position);
    PowerUpObject& AddPowerUp(int cell, PowerUpType type, engine::Vec3 position);
    void NameTile(int cell, std::string name);

    engine::Vec3 PetPosition() const;
    // Touches as a player makes them: a quick swipe from the middle of the screen.
    void Swipe(Swipe::SwipeDirection direction);
    void DoubleTap();

    rig::GameRig game;
    Options options;

private:
    void Build();

public:
    GamePlayer* runner = nullptr;
    csVelloway* velloway = nullptr;
    InputManager* input = nullptr;
    engine::Camera* camera = nullptr;
    csSmoothFollow* follow = nullptr;
};

}  // namespace runnertest
