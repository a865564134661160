#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "runner/GamePlayer.h"
#include "runner/PowerUpObject.h"
#include "support/GameRig.h"
#include "track/ZQTile.h"

class csSmoothFollow;
class csVelloway;
class Coin;
class InputManager;
class PlayerMovement;
class stCell;
namespace engine {
class Camera;
}

namespace runnertest {

// A game scene for the runner's tests, headless: the camera with its follow rig, the touch
// input, the run controller with the real track (its loaders, object pool, coin pool, clouds,
// daily word and menu manager) over cell models whose ground is a box on the walkable layer, the
// pet registry holding the test pet, and the runner. The level is a plain road unless a test
// gives its own tiles and segments. The tutorial counts as done unless a test says otherwise.
class RunStage {
public:
    struct Options {
        std::string Tiles;     // the level's tiles file; empty for a plain road
        std::string Segments;  // and its segments file
        bool TutorialDone = true;
        bool Autopilot = false;
        // The start track's coins are taken away, so that a test counts only its own.
        bool ClearStartingCoins = true;
        // Scene-set fields of the runner, and the save as the scene finds it when it wakes.
        std::function<void(GamePlayer&)> SetUp;
        rig::GameRig::Options Rig;
    };

    RunStage() : RunStage(Options{}) {}
    explicit RunStage(const Options& options);

    // As the menus' play button: the run controller starts a run on the track laid.
    void StartRun();
    // A started run, past the camera's glide, with the pet off the title's line.
    void StartRunning();
    // As the end-of-run screen's buttons do once a run is over: a fresh start track, the title.
    void EndRun();
    // Frames until the pet has come this far along the track; false when it never does.
    bool RunTo(float z, double timeout = 120);

    // An obstacle of the cell under `centre`, made as the track makes them: a pooled model with
    // its override on the root and a box collider (of this size, layer and tag) on a child.
    engine::GameObject& AddBox(engine::Vec3 centre, engine::Vec3 size, int layer = 0,
                               std::string tag = "Untagged");
    // A surface to stand on (a platform's top, a ramp, water) on the walkable layer.
    engine::GameObject& AddSurface(engine::Vec3 centre, engine::Vec3 size,
                                   std::string tag = "Untagged",
                                   engine::Vec3 eulerDegrees = engine::Vec3{0});
    // A coin from the pool on the cell under the position.
    Coin& AddCoin(engine::Vec3 position);
    PowerUpObject& AddPowerUp(PowerUpType type, engine::Vec3 position);
    // The placed cell under a point of the track.
    stCell& CellAt(float z) const;

    engine::Vec3 PetPosition() const;
    PlayerMovement& Movement() const;
    // The menu manager's stack from the bottom, by screen name; "+" marks a shown screen.
    std::vector<std::string> Screens() const;
    // Touches as a player makes them: a quick swipe from the middle of the screen.
    void Swipe(Swipe::SwipeDirection direction);
    void DoubleTap();

    rig::GameRig game;
    Options options;
    GamePlayer* runner = nullptr;
    csVelloway* velloway = nullptr;
    InputManager* input = nullptr;
    engine::Camera* camera = nullptr;
    csSmoothFollow* follow = nullptr;

private:
    void Build();
    std::deque<WZObstacleDefinition> m_Obstacles;  // a tile's would outlive its obstacles too
};

}  // namespace runnertest
