#pragma once

#include <string>

#include "engine/core/Math.h"
#include "runner/GamePlayer.h"
#include "runner/input/Swipe.h"
#include "support/GameRig.h"
#include "track/LevelTypes.h"

class csVelloway;
class stCell;
class WZObstacle;
namespace engine::ui {
class Interactive;
}

namespace scenes_test {

// The real game scene "main", headless, with a level of its own (a plain road unless a test
// gives tiles and segments): the world's models, the real runner on a real pet, the touch input
// and the camera rig. Runs start as the menus' play button starts them; swipes are real drags.
class RealRun {
public:
    struct Options {
        std::string Tiles;
        std::string Segments;
        bool ShippedLevel = false;  // the level in assets/, in place of the tiles and segments
        bool TutorialDone = true;
        // The player has passed the age gate, so the interface opens on the title, not the gate.
        bool AgeSet = false;
        rig::GameRig::Options Rig;
    };

    RealRun() : RealRun(Options{}) {}
    explicit RealRun(const Options& options);

    // The play button: a run starts on the track laid, and the camera glides behind the pet.
    void Play();
    // Play, past the glide, with the pet running from the start line.
    void PlayRunning();
    // Back to the title from any state of a run, as the pause screen's home button goes: a
    // fresh start track.
    void BackToTitle();
    // Frames until the pet is this far along the track; false when it never gets there.
    bool RunTo(float z, double timeout = 120);

    // A quick swipe from the middle of the screen, as a player makes one.
    void Swipe(Swipe::SwipeDirection direction);
    // A real touch at the middle of the item's place on the interface. It fails the test when
    // something else lies over that place, so a covered button cannot pass for a working one.
    void TapOn(const engine::ui::Interactive& item);
    void TapOn(const engine::Component& component);

    // An obstacle of the kind as the track makes one, standing on the cell under `at`.
    WZObstacle& PlaceObstacle(WZObstacleType kind, engine::Vec3 at);
    stCell& CellAt(float z) const;

    GamePlayer& Runner() const { return *GamePlayer::m_GamePlayer; }
    csVelloway& Track() const;
    engine::Vec3 Pet() const;
    bool Alive() const { return IsAlive(Runner().currentPlayerState); }

    rig::GameRig Game;

private:
    void WriteLevel(const Options& options);
};

// A quick swipe from the middle of the screen, as a player makes one.
void SwipeFromTheMiddle(rig::GameRig& game, Swipe::SwipeDirection direction);

}  // namespace scenes_test
