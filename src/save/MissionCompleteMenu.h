#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Text;
}
class Mission;

// The mission-complete screen: the rank header and the three slot missions slide in; each
// completed mission's star flies into the header, a full header slides away for a fresh one, and
// the finished mission slides out for its slide-in twin. Then the screen leaves for the end-of-run
// screen. It is the one screen that drives the rank-star path of the missions.
//
// The game gives it no place in its menus: whoever shows it assigns the three missions first.
class MissionCompleteMenu final : public IMenu {
public:
    // One mission's row, and its twin that slides in when the row is done.
    struct MissionTabObject {
        int pos = 0;  // 0, 1 or 2
        engine::Handle<engine::GameObject> ParentObject;
        engine::Handle<engine::ui::Text> Description, Progress;
        std::vector<engine::Handle<engine::GameObject>> Stars;
        engine::Handle<engine::GameObject> StarHolder, Complete;
        std::int32_t starsOnMission = 0;

        void SetMissionText(const Mission& mission);
        void UpdateStars(const Mission& mission);
        void UpdateWithMission(Mission& mission, MissionCompleteMenu& screen);
    };
    // The rank header: its name and its stars.
    struct RankObject {
        engine::Handle<engine::GameObject> ParentObject;
        engine::Handle<engine::ui::Text> Rank, Description;
        std::vector<engine::Handle<engine::GameObject>> Stars;
        engine::Handle<engine::GameObject> StarHolder;
        // The stars the header has taken in toward its rank.
        std::int32_t starsInRank = 0;

        void UpdateStars();
        void SetText();
    };

    static constexpr float kStarSpacing = 0.13f;
    static constexpr float kSlideTime = 0.4f;
    static constexpr float kOffscreenX = -10;
    static constexpr float kSlideAside = 3;  // a finished row or header slides this far right

    // Resting and waiting places, in the board's units.
    engine::Vec3 RankPos{0, 0.69f, 2.5f};
    engine::Vec3 SlideInRankPos{-5, 0.69f, 2.5f};
    std::array<engine::Vec3, 3> MissionPos{engine::Vec3{0, 0.1937f, 2.5f},
                                           engine::Vec3{0, -0.1963f, 2.5f},
                                           engine::Vec3{0, -0.6263f, 2.5f}};
    std::array<engine::Vec3, 3> SlideInMissionPos{engine::Vec3{-5, 0.1937f, 2.5f},
                                                  engine::Vec3{-5, -0.1963f, 2.5f},
                                                  engine::Vec3{-5, -0.6263f, 2.5f}};
    float STAR_SPACING = 0;  // kept; nothing reads it

    // Scene-set.
    std::array<MissionTabObject, 3> MissionTabs, SlideInMissionsTabs;
    RankObject Rank, SlideInRank;

    // The missions shown, slot A, B and C; assigned by whoever shows the screen.
    Mission* currentMissionA = nullptr;
    Mission* currentMissionB = nullptr;
    Mission* currentMissionC = nullptr;

    bool showingSlideRank = false;
    std::array<bool, 3> showingSlideMission{};
    bool isAnimating = false;
    float xoffscreenOffset = kOffscreenX;
    std::int32_t currentMission = 0;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void BackButtonOnClick();
    void UpdateMissionTab(int tabPos);
    void UpdateAllMissionTabs();

    // The header on show now, and the one waiting.
    RankObject& ShownRank() { return showingSlideRank ? SlideInRank : Rank; }
    // A completed row's stars fly to the header on show, then the row slides out.
    engine::Routine MoveStars(MissionTabObject& row, std::function<void()> finishAction);

private:
    Mission* MissionAt(int pos) const;
    void NextRow();
    engine::Routine AnimatedShow(std::function<void()> finishAction);
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    engine::Routine SlideOutMission(int pos);
    engine::Routine SlideOutRank();
    static void MoveTo(const engine::Handle<engine::GameObject>& object, engine::Vec3 place);
    static void PlaceAt(const engine::Handle<engine::GameObject>& object, engine::Vec3 place);
};
