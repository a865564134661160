#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Button;
class Sprite;
class Text;
}  // namespace engine::ui
class Mission;

// One row of the missions panel: a mission's description, its progress as numbers and as a bar,
// its star, and either the skip button with the price in coins or the tick of a mission done.
// The display parts are set in the scene.
struct MissionTabObject {
    // The row's resting place before it has been taken.
    static constexpr engine::Vec3 kNoStartPos{0, 1000, 0};

    engine::Handle<engine::GameObject> ParentObject;
    engine::Handle<engine::ui::Sprite> progressBar;  // clipped to the share done
    engine::Handle<engine::ui::Text> costTxt;
    engine::Handle<engine::ui::Text> Description;
    engine::Handle<engine::ui::Text> Skip;  // the button's label
    engine::Handle<engine::ui::Text> Progress;
    std::vector<engine::Handle<engine::GameObject>> Stars;
    engine::Handle<engine::ui::Button> SkipMissionButton;
    Mission* currentMission = nullptr;
    Mission* nextMission = nullptr;  // kept with the row; nothing reads it
    engine::Vec3 startPos = kNoStartPos;
    std::int32_t activeStars = 0;
    bool IsAnimating = false;  // nothing sets it, so it never holds a skip back
    engine::Handle<engine::GameObject> barHolder;
    engine::Handle<engine::GameObject> completeTick;

    // Shows the mission in the row, and with `resetPos` puts the row back at its place.
    void UpdateWithMission(Mission& mission, bool resetPos);
    void ResetToStartPos();
};

// The player's current mission set, in the missions screen and the pause screen: three rows for
// slots A, B and C, and above them the multiplier, how many of the three are complete out of the
// stars the rank needs, and the number of the set. A skip completes a mission at once for its
// price in coins. The panel keeps no mission state: every show and every skip reads the slots
// again and redraws everything.
class MissionPanel final : public engine::Component {
public:
    // Scene-set.
    engine::Handle<engine::ui::Text> CurrentMultiplier;
    engine::Handle<engine::ui::Text> ProgressToNext;
    engine::Handle<engine::ui::Text> MissionSetText;
    std::array<MissionTabObject, 3> MissionTabs;  // slots A, B and C

    // The screens call this each time they show the panel; pending header refreshes are dropped.
    void Show();
    void UpdateAllMissionTabs();
    void UpdateMissionTabA();
    void UpdateMissionTabB();
    void UpdateMissionTabC();
    // Rewrites the header from the mission state; the rank is not used.
    void SetMultiplierText(int currentRank);
    void FinishMissionAOnClick() { FinishMissionOnClick(0); }
    void FinishMissionBOnClick() { FinishMissionOnClick(1); }
    void FinishMissionCOnClick() { FinishMissionOnClick(2); }
    // Completes the mission for its price, or opens the not-enough-coins pop-up with what is
    // missing.
    void SkipMission(Mission& missionToSkip, int abc);
    // The header's refresh after a skip, one frame later; the next waiting refresh follows it.
    engine::Routine UpdateProgressBar(int stars, int missionCurrentStars, int currentRank);
    // Scales the object to `scaleTo` and back over `time` seconds of unpaused menu time. Nothing
    // in the game starts it.
    engine::Routine ScaleUpDown(engine::GameObject* objToScale, engine::Vec3 scaleTo, float time);

    std::size_t PendingRefreshes() const { return RoutineQueue.size(); }

protected:
    void Awake() override;

private:
    void FinishMissionOnClick(int row);
    static std::int32_t SlotOf(int row);

    bool runningRoutine = false;  // cleared by Show and never set: the queue alone decides
    std::deque<engine::Routine> RoutineQueue;
};
