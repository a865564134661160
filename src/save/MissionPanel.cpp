/*
 * Shows the missions in slots A, B and C as three rows and lets the player pay coins to finish
 * one. Show and SkipMission both go through UpdateAllMissionTabs, which lets Mission refill the
 * slots first and then redraws each row from its slot. A skip sets the mission's progress to its
 * goal, redraws, and leaves the multiplier and set labels to UpdateProgressBar at the end of the
 * frame. The panel keeps no copy of the rank or the slots; it reads them from Mission's static
 * state on each redraw.
 */
#include "save/MissionPanel.h"

#include <array>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/Log.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"

namespace {

// Takes game objects themselves; the template below takes parts such as labels and sprites and
// switches the object that owns them. A plain function wins over a template, so game objects come
// here. Empty handles are skipped in both.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <class Part>
void Show(const engine::Handle<Part>& part, bool shown) {
    if (Part* p = part.Get()) p->Owner().SetActive(shown);
}

void Write(const engine::Handle<engine::ui::Text>& label, std::string text) {
    if (engine::ui::Text* l = label.Get()) l->SetText(std::move(text));
}

// Rounds to the nearest whole number, halves away from zero: 1234.5 becomes 1235 before grouping.
std::string Grouped(double value) {
    return ZQUtility::NumberWithCommas(std::int64_t(std::llround(value)));
}

}  // namespace

// ---- a row

void MissionTabObject::UpdateWithMission(Mission& mission, bool resetPos) {
    // A placeholder has no goal to show, so only its description stays. The early return also
    // leaves currentMission, activeStars and the row's position as they were.
    if (mission.Type() == MissionType::NoMoreMissions) {
        Show(SkipMissionButton, false);
        Show(costTxt, false);
        Show(barHolder, false);
        Write(Description, Mission::GenerateDescriptionFromMission(mission));
        Show(completeTick, false);
        for (const auto& star : Stars) Show(star, false);
        Write(Progress, "");
        return;
    }
    // Undoes what a placeholder may have hidden earlier, since the same row objects are used for
    // every mission.
    Show(SkipMissionButton, true);
    Show(costTxt, true);
    Show(barHolder, true);
    // The resting place is read only once, on the first real mission, because on later calls the
    // row may have been moved away from it.
    if (startPos == kNoStartPos && ParentObject)
        startPos = ParentObject->GetTransform().LocalPosition();
    const bool done = mission.Progress() >= float(mission.Goal());
    Write(Skip, done ? "COMPLETE" : "SKIP");
    Show(completeTick, done);
    Show(costTxt, !done);
    Show(SkipMissionButton, !done);
    for (const auto& star : Stars) Show(star, false);
    Write(Description, Mission::GenerateDescriptionFromMission(mission));
    // One star lights index 0. A count of 0 would wrap to a huge index, which the size check below
    // turns away.
    const std::size_t lit = std::size_t(mission.Stars() - 1);
    if (lit < Stars.size()) {
        Show(Stars[lit], true);
        activeStars = std::int32_t(lit);
    }
    Write(Progress, fmt::format("{} / {}", Grouped(mission.Progress()), Grouped(mission.Goal())));
    currentMission = &mission;
    if (resetPos) ResetToStartPos();
    // The bar is cut to the finished share of its width: progress 30 of 120 gives 0.25.
    if (engine::ui::Sprite* bar = progressBar.Get())
        bar->SetClipRect({{0, 0}, {mission.Progress() / float(mission.Goal()), 1}});
    Write(costTxt, fmt::format("{}", mission.Cost()));
}

// Clearing IsAnimating also lets FinishMissionOnClick accept taps on this row again.
void MissionTabObject::ResetToStartPos() {
    if (ParentObject) ParentObject->GetTransform().SetLocalPosition(startPos);
    IsAnimating = false;
}

// ---- the panel

void MissionPanel::Awake() {
    RoutineQueue.clear();
    const std::array<void (MissionPanel::*)(), 3> handlers{&MissionPanel::FinishMissionAOnClick,
                                                           &MissionPanel::FinishMissionBOnClick,
                                                           &MissionPanel::FinishMissionCOnClick};
    // Each button gets its own copy of its handler, because the array is local and gone once Awake
    // returns.
    for (std::size_t row = 0; row < MissionTabs.size(); ++row)
        if (engine::ui::Button* skip = MissionTabs[row].SkipMissionButton.Get())
            skip->OnClick.Subscribe(*this, [this, handler = handlers[row]] { (this->*handler)(); });
}

void MissionPanel::Show() {
    // Routines still queued from an earlier showing are dropped, so they cannot start on the fresh
    // rows.
    RoutineQueue.clear();
    runningRoutine = false;
    UpdateAllMissionTabs();
    SetMultiplierText(Mission::CurrentRank);
}

// Any row other than 0 and 1 reads slot C.
std::int32_t MissionPanel::SlotOf(int row) {
    switch (row) {
        case 0:
            return Mission::CurrentMissionA;
        case 1:
            return Mission::CurrentMissionB;
        default:
            return Mission::CurrentMissionC;
    }
}

void MissionPanel::UpdateAllMissionTabs() {
    // Has to come first: when all three missions are complete it puts new ones into the slots, and
    // the rows below must draw those.
    Mission::UpdateCurrentMissionSet();
    UpdateMissionTabA();
    UpdateMissionTabB();
    UpdateMissionTabC();
}

void MissionPanel::UpdateMissionTabA() {
    MissionTabs[0].UpdateWithMission(Mission::MissionList[std::size_t(SlotOf(0))], true);
}

void MissionPanel::UpdateMissionTabB() {
    MissionTabs[1].UpdateWithMission(Mission::MissionList[std::size_t(SlotOf(1))], true);
}

void MissionPanel::UpdateMissionTabC() {
    MissionTabs[2].UpdateWithMission(Mission::MissionList[std::size_t(SlotOf(2))], true);
}

// The argument is ignored; the labels follow the rank Mission holds at the moment of the call. A
// CurrentMultiplier of 0 shows as x1.
void MissionPanel::SetMultiplierText(int /*currentRank*/) {
    Write(CurrentMultiplier, fmt::format("x{}", Mission::CurrentMultiplier + 1));
    int complete = 0;
    for (int row = 0; row < 3; ++row)
        complete += Mission::MissionList[std::size_t(SlotOf(row))].IsComplete() ? 1 : 0;
    // A rank outside the 99 entries shows 0 stars; a negative one wraps to a huge index and fails
    // the same test.
    const std::size_t rank = std::size_t(Mission::CurrentRank);
    const int stars = rank < Mission::Ranks.size() ? Mission::Ranks[rank].StarsInLevel : 0;
    // "Set 1 - Complete: 0/3" read as a set already finished: the set's number stands alone,
    // and "Complete:" goes with the count it introduces.
    Write(ProgressToNext, fmt::format("Complete: {}/{}", complete, stars));
    Write(MissionSetText, fmt::format("Set {}", Mission::CurrentRank));
}

void MissionPanel::FinishMissionOnClick(int row) {
    const std::int32_t slot = SlotOf(row);
    // The slot is checked before it is used as an index into the 61 missions, and a row in motion
    // takes no taps.
    if (slot < 0 || slot >= Mission::kMissionCount || MissionTabs[std::size_t(row)].IsAnimating)
        return;
    SkipMission(Mission::MissionList[std::size_t(slot)], 0);
}

void MissionPanel::SkipMission(Mission& missionToSkip, int /*abc*/) {
    // A mission already at its goal is left alone before any coins come into play.
    if (missionToSkip.Progress() >= float(missionToSkip.Goal())) return;
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (!menus) return;
    if (menus->CanSpendAmountAndPurchase(missionToSkip.Cost()) !=
        NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) {
        // The menu is given the shortfall, not the price: a cost of 500 with 320 coins held asks
        // for 180.
        menus->DisplayNotEnoughCoinsMenu(missionToSkip.Cost() - SaveData::Coins());
        return;
    }
    const int rank = Mission::CurrentRank;
    // Reaching the goal also marks the mission complete, which UpdateAllMissionTabs below relies
    // on to hand out the next set.
    missionToSkip.SetProgress(float(missionToSkip.Goal()));
    Mission::SaveAll();
    if (!RoutineQueue.empty() || runningRoutine) {
        RoutineQueue.push_back(UpdateProgressBar(0, 0, rank));
        Log::Info("SIZE {}", RoutineQueue.size());
    } else {
        StartRoutine(UpdateProgressBar(0, 0, rank));
    }
    UpdateAllMissionTabs();
    // Comes last, so it follows the slot and rank changes that the redraw may have made.
    SaveData::SaveAll();
}

engine::Routine MissionPanel::UpdateProgressBar(int /*stars*/, int /*missionCurrentStars*/,
                                                int currentRank) {
    // Waiting for the end of the frame lets SkipMission finish its redraw first, so the labels
    // show the new set and rank.
    AWAIT(engine::EndOfFrame());
    SetMultiplierText(currentRank);
    if (!RoutineQueue.empty()) {
        // Moved out before the pop, which destroys the queue's element. Each routine starts the
        // one behind it, so they run in order.
        engine::Routine next = std::move(RoutineQueue.front());
        RoutineQueue.pop_front();
        StartRoutine(std::move(next));
    }
}

engine::Routine MissionPanel::ScaleUpDown(engine::GameObject* objToScale, engine::Vec3 scaleTo,
                                          float time) {
    // Held as a handle because the object may go away between frames; it is tested again before
    // each use.
    const engine::Handle<engine::GameObject> target = objToScale;
    if (!target) co_return;
    const engine::Vec3 from = target->GetTransform().LocalScale();
    const float half = time / 2;
    const std::array<std::pair<engine::Vec3, engine::Vec3>, 2> halves{
        {{from, scaleTo}, {scaleTo, from}}};
    for (const auto& [start, end] : halves) {
        float elapsed = 0;
        // For a time of 0.4, each half lasts 0.2 s. The last step is capped at 1, so a half ends
        // exactly on its end scale even when a frame overshoots. A time of 0 skips both loops, and
        // with them the division by half.
        while (elapsed < half) {
            // A starting run ends the effect at once and leaves the scale where it stands; a pause
            // only stops the clock.
            if (TempData::GameState == GameState::Playing) co_return;
            if (TempData::GameState != GameState::Pause) elapsed += engine::Time::DeltaTime();
            if (target)
                target->GetTransform().SetLocalScale(
                    glm::mix(start, end, std::min(elapsed / half, 1.0f)));
            AWAIT(engine::NextFrame());
        }
    }
}
