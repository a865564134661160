/*
 * Plays the three mission rows as a chain of callbacks. Show fills the texts and stars,
 * AnimatedShow slides everything in, and its finish callback opens row 0. A row hands over through
 * NextRow, at once when there is nothing to celebrate or after the waits of MoveStars when its
 * goal is met, and stepping past row 2 closes the screen through BackButtonOnClick. MoveStars
 * changes the header on show and the static rank state of Mission, so the rows have to run one
 * after another. A mission pointer still null at Show leaves its row unfilled and is stepped over.
 */
#include "save/MissionCompleteMenu.h"

#include <algorithm>
#include <string>

#include "core/GameAudioController.h"
#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "save/Mission.h"
#include "services/ZQConsentForm.h"

namespace {

// Between the pieces of a slide, and after the last.
constexpr float kStagger = 0.05f;
constexpr float kLastStagger = 0.3f;
// Shorter than the 0.4 s slide, so the next piece sets off before the last one has landed.
constexpr float kStarFlightGap = 0.3f;
// Longer than the 0.4 s flight, so the star that fills the header lands before the header leaves.
constexpr float kFullRankPause = 0.6f;
// Covers a whole row swap: the twin starts after 0.3 s and slides for 0.4 s, so it rests at 0.7 s,
// before the next row begins.
constexpr float kRowDonePause = 1;
// The lit stars' holder sits this far below and in front of the row's middle.
constexpr float kHolderDrop = -0.07f;
constexpr float kHolderDepth = -0.1f;

void SetText(const engine::Handle<engine::ui::Text>& text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// Lit stars in a row from the holder's middle; the rest are hidden.
void LightStars(const std::vector<engine::Handle<engine::GameObject>>& stars,
                const engine::Handle<engine::GameObject>& holder, int lit) {
    // Star i sits at 0.13 * i inside the holder, and the holder moves left by half the row's width
    // to centre it. With 3 lit, the stars are at 0, 0.13 and 0.26 and the holder at -0.13; with 1
    // lit the holder stays at 0.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        const bool shown = int(i) < lit;
        stars[i]->SetActive(shown);
        if (shown)
            stars[i]->GetTransform().SetLocalPosition(
                {MissionCompleteMenu::kStarSpacing * float(i), 0, 0});
    }
    if (holder)
        holder->GetTransform().SetLocalPosition(
            {-float(lit - 1) * MissionCompleteMenu::kStarSpacing * 0.5f, kHolderDrop,
             kHolderDepth});
}

// The rank being worked on; the flight never takes the rank past the table's end.
const Mission::Rank& RankNow() {
    return Mission::Ranks[std::size_t(
        std::clamp(Mission::CurrentRank, 0, Mission::kRankCount - 1))];
}

bool IsPlaceholder(const Mission& mission) { return mission.Type() == MissionType::NoMoreMissions; }

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

}  // namespace

// ---- the row and the header

void MissionCompleteMenu::MissionTabObject::SetMissionText(const Mission& mission) {
    // Both numbers are cut to whole units, not rounded, so a progress of 999.7 toward 1000 still
    // reads as 999 and does not look finished early.
    SetText(Description, Mission::GenerateDescriptionFromMission(mission));
    if (IsPlaceholder(mission)) {
        SetText(Progress, "");
        return;
    }
    SetText(Progress, ZQUtility::NumberWithCommas(std::int64_t(mission.Progress())) + " / " +
                          ZQUtility::NumberWithCommas(std::int64_t(mission.Goal())));
}

// starsOnMission is also the number of stars MoveStars will fly, so this has to run before the row
// is played; a placeholder gets 0.
void MissionCompleteMenu::MissionTabObject::UpdateStars(const Mission& mission) {
    starsOnMission = IsPlaceholder(mission) ? 0 : mission.Stars();
    LightStars(Stars, StarHolder, starsOnMission);
}

void MissionCompleteMenu::MissionTabObject::UpdateWithMission(Mission& mission,
                                                              MissionCompleteMenu& screen) {
    if (IsPlaceholder(mission)) {
        // NextRow may run on through later rows before it returns. That does no harm to the texts
        // below, which belong to this row alone.
        screen.NextRow();
        SetText(Description, Mission::GenerateDescriptionFromMission(mission));
        SetText(Progress, "");
        return;
    }
    if (Complete) {
        if (mission.Progress() >= float(mission.Goal())) {
            // The next row is handed to the flight as its finish action, so it waits until this
            // row's stars have landed and the row has slid away.
            screen.StartRoutine(screen.MoveStars(*this, [&screen] { screen.NextRow(); }));
            Complete->SetActive(true);
        } else {
            Complete->SetActive(false);
            screen.NextRow();
        }
    }
    SetMissionText(mission);
}

void MissionCompleteMenu::RankObject::UpdateStars() {
    LightStars(Stars, StarHolder, RankNow().StarsInLevel);
}

// The leading :: is needed because this member's name hides the free helper of the same name.
void MissionCompleteMenu::RankObject::SetText() {
    ::SetText(Description, RankNow().Name);
    // What filling the header pays.
    ::SetText(Rank, "+" + std::to_string(RankNow().CoinReward));
}

// ---- the screen

Mission* MissionCompleteMenu::MissionAt(int pos) const {
    // Every position other than 0 and 1 gives slot C, so the range check belongs to the caller, as
    // in UpdateMissionTab.
    return pos == 0 ? currentMissionA : pos == 1 ? currentMissionB : currentMissionC;
}

void MissionCompleteMenu::Show() {
    IMenu::Show();
    platform::Analytics::LogScreen("Mission_Complete", "MenuMissionComplete");
    showingSlideMission.fill(false);
    for (int pos = 0; pos < 3; ++pos) {
        if (Mission* mission = MissionAt(pos)) {
            MissionTabs[std::size_t(pos)].SetMissionText(*mission);
            MissionTabs[std::size_t(pos)].UpdateStars(*mission);
        }
    }
    // Both headers start from the same stored star count and rank, so the waiting one already has
    // valid content before its first turn.
    for (RankObject* header : {&Rank, &SlideInRank}) {
        header->starsInRank = Mission::StarsInRank;
        header->SetText();
        header->UpdateStars();
    }
    StartRoutine(AnimatedShow([this] {
        currentMission = 0;
        UpdateMissionTab(0);
    }));
}

// Replays the chain from the first row without the slide-in.
void MissionCompleteMenu::UpdateAllMissionTabs() {
    currentMission = 0;
    UpdateMissionTab(0);
}

void MissionCompleteMenu::NextRow() { UpdateMissionTab(++currentMission); }

// Position 3, reached when the last row calls NextRow, is the normal way out, not an error.
void MissionCompleteMenu::UpdateMissionTab(int tabPos) {
    if (tabPos < 0 || tabPos > 2) {
        isAnimating = false;
        BackButtonOnClick();
        return;
    }
    isAnimating = true;
    Mission* mission = MissionAt(tabPos);
    if (!mission) {
        NextRow();  // nothing was assigned to this row
        return;
    }
    MissionTabs[std::size_t(tabPos)].UpdateWithMission(*mission, *this);
}

void MissionCompleteMenu::BackButtonOnClick() {
    if (ZQConsentForm::showing) return;
    // The manager is looked up when the slide is over, not when the button is pressed, and the
    // end-of-run menu opens only after both pops.
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* menus = Menus()) {
            menus->PopMenu();
            menus->PopMenu(false);
            menus->DisplayLevelEndMenu();
        }
    }));
}

// ---- the slides

void MissionCompleteMenu::MoveTo(const engine::Handle<engine::GameObject>& object,
                                 engine::Vec3 place) {
    if (object) ZQUtility::TweenPositionEaseInOut(*object, kSlideTime, place);
}

void MissionCompleteMenu::PlaceAt(const engine::Handle<engine::GameObject>& object,
                                  engine::Vec3 place) {
    if (object) object->GetTransform().SetLocalPosition(place);
}

// The pieces are first put at their waiting places, so a screen shown again starts from the same
// picture. The header then sets off at 0 s and the rows at 0.05, 0.10 and 0.15 s; the finish
// action runs at 0.45 s.
engine::Routine MissionCompleteMenu::AnimatedShow(std::function<void()> finishAction) {
    isAnimating = true;
    PlaceAt(Rank.ParentObject, {xoffscreenOffset, RankPos.y, RankPos.z});
    PlaceAt(SlideInRank.ParentObject, SlideInRankPos);
    for (std::size_t i = 0; i < 3; ++i) {
        PlaceAt(MissionTabs[i].ParentObject, {xoffscreenOffset, MissionPos[i].y, MissionPos[i].z});
        PlaceAt(SlideInMissionsTabs[i].ParentObject, SlideInMissionPos[i]);
    }
    MoveTo(Rank.ParentObject, RankPos);
    AWAIT(engine::Wait(kStagger));
    for (std::size_t i = 0; i < 3; ++i) {
        MoveTo(MissionTabs[i].ParentObject, MissionPos[i]);
        const float pause = i < 2 ? kStagger : kLastStagger;
        AWAIT(engine::Wait(pause));
    }
    isAnimating = false;
    if (finishAction) finishAction();
}

// Each place holds either the original piece or its slide-in twin, and the showing flags tell
// which one has to leave; the other is already out of the way.
engine::Routine MissionCompleteMenu::AnimatedHide(std::function<void()> finishAction) {
    GameAudioController::PlayMenuBack();
    isAnimating = true;
    if (showingSlideRank)
        MoveTo(SlideInRank.ParentObject, SlideInRankPos);
    else
        MoveTo(Rank.ParentObject, {xoffscreenOffset, RankPos.y, RankPos.z});
    AWAIT(engine::Wait(kStagger));
    for (std::size_t i = 0; i < 3; ++i) {
        if (showingSlideMission[i])
            MoveTo(SlideInMissionsTabs[i].ParentObject, SlideInMissionPos[i]);
        else
            MoveTo(MissionTabs[i].ParentObject,
                   {xoffscreenOffset, MissionPos[i].y, MissionPos[i].z});
        const float pause = i < 2 ? kStagger : kLastStagger;
        AWAIT(engine::Wait(pause));
    }
    isAnimating = false;
    if (finishAction) finishAction();
}

engine::Routine MissionCompleteMenu::SlideOutMission(int pos) {
    const auto i = std::size_t(pos);
    // Set before the first wait, so a hide that begins during the gap sends the twin away and not
    // the row that is already leaving.
    showingSlideMission[i] = true;
    MoveTo(MissionTabs[i].ParentObject, MissionPos[i] + engine::Vec3{kSlideAside, 0, 0});
    AWAIT(engine::Wait(kStarFlightGap));
    MoveTo(SlideInMissionsTabs[i].ParentObject, MissionPos[i]);
}

engine::Routine MissionCompleteMenu::SlideOutRank() {
    // Both headers are chosen before the first wait, because MoveStars flips showingSlideRank
    // right after starting this routine.
    RankObject& leaving = ShownRank();
    RankObject& coming = showingSlideRank ? Rank : SlideInRank;
    // After its own exit Rank rests 3 units to the right, so it is put back at x = -5 to come in
    // from the left again.
    if (showingSlideRank) PlaceAt(Rank.ParentObject, SlideInRankPos);
    MoveTo(leaving.ParentObject, RankPos + engine::Vec3{kSlideAside, 0, 0});
    AWAIT(engine::Wait(kStarFlightGap));
    MoveTo(coming.ParentObject, RankPos);
}

engine::Routine MissionCompleteMenu::MoveStars(MissionTabObject& row,
                                               std::function<void()> finishAction) {
    for (int s = 0; s < row.starsOnMission && s < int(row.Stars.size()); ++s) {
        RankObject& header = ShownRank();
        engine::GameObject* star = row.Stars[std::size_t(s)].Get();
        // A count beyond the drawn stars aims at the last one: with 3 stars and a count of 5, the
        // target is index 2.
        const int slot = std::clamp(header.starsInRank, 0, int(header.Stars.size()) - 1);
        engine::GameObject* target =
            header.Stars.empty() ? nullptr : header.Stars[std::size_t(slot)].Get();
        if (star && target) {
            // The tween takes a local place, so the world distance to the target is added to the
            // star's local position. The two agree as long as the star's parents neither turn nor
            // scale it.
            const engine::Vec3 to =
                star->GetTransform().LocalPosition() +
                (target->GetTransform().Position() - star->GetTransform().Position());
            ZQUtility::TweenPositionEaseInOut(*star, kSlideTime, to);
        }
        // The header counts the star it shows; the rank-star path below counts the mission's star
        // once, so a completed mission earns one star, not two.
        ++header.starsInRank;
        // With 3 stars in the level, counts 1 and 2 go on to the next star here, and count 3 falls
        // through to the rank change.
        if (header.starsInRank < RankNow().StarsInLevel) {
            Mission::M_IsRankDirty = true;
            AWAIT(engine::Wait(kStarFlightGap));
            continue;
        }
        AWAIT(engine::Wait(kFullRankPause));
        // The header's rank goes up, never past the last rank of the table.
        if (Mission::CurrentRank < Mission::kRankCount - 1) ++Mission::CurrentRank;
        header.starsInRank = 0;
        StartRoutine(SlideOutRank());
        showingSlideRank = !showingSlideRank;
        // From here ShownRank is the fresh header. It is reset and relabelled after the rank was
        // raised, because its texts and stars are read from RankNow.
        ShownRank().starsInRank = 0;
        ShownRank().SetText();
        ShownRank().UpdateStars();
        AWAIT(engine::Wait(kStarFlightGap));
        Mission::M_IsRankDirty = true;
        AWAIT(engine::Wait(kStarFlightGap));
    }
    // Runs once per row, after all its stars have flown, whatever their number.
    Mission::UpdateIndividualMission(row.pos);
    StartRoutine(SlideOutMission(row.pos));
    AWAIT(engine::Wait(kRowDonePause));
    // Starts the next row, or the exit after the last one, before this row's changes are written.
    if (finishAction) finishAction();
    Mission::SaveAll();
}
