#include "track/WZSegmentManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "menus/NMenuManager.h"
#include "platform/Log.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/LevelNames.h"

namespace {

using Location = SegmentSpawnLoc;

struct AreaLists {
    Location Normal;
    Location LeavingArea;  // the same as Normal where the area has no way out
};

AreaLists ListsOf(enCellSubTheme area) {
    switch (area) {
        case enCellSubTheme::Park1:
            return {Location::Park, Location::FromPark};
        case enCellSubTheme::City2:
            return {Location::City2, Location::FromCity2};
        case enCellSubTheme::Park2:
            return {Location::Park2, Location::FromPark2};
        case enCellSubTheme::Tutorial:
            return {Location::Tutorial, Location::Tutorial};
        default:
            return {Location::City, Location::FromCity};
    }
}

bool Fits(const WZSegmentManager::WZSegment& segment, float tierSpeed) {
    return segment.MinSpawnDistance <= tierSpeed &&
           (segment.MaxSpawnDistance == 0 || segment.MaxSpawnDistance >= tierSpeed);
}

// A segment can be drawn while it is not locked out and has tiles to lay: the level editor saves
// a segment before its author has given it any, and drawing one would grow the track by nothing.
bool Usable(const WZSegmentManager::WZSegment& segment) {
    return segment.CanUseSegment && !segment.Definitions.empty();
}

// The list of the location for the tier, or its tier-0 list when that one is empty.
const WZSegmentManager::SegmentList& TierList(Location location, std::size_t tier) {
    static const WZSegmentManager::SegmentList none;
    const auto sorted = WZSegmentManager::SortedSegments.find(location);
    if (sorted == WZSegmentManager::SortedSegments.end()) return none;
    return sorted->second[tier].empty() ? sorted->second[0] : sorted->second[tier];
}

// The timer's test: a draw that leaves the area once the interval has passed.
Location ChooseLocation() {
    const AreaLists lists = ListsOf(TempData::CurrentSubTheme);
    if (WZSegmentManager::timeSinceTransition < WZSegmentManager::kTransitionInterval)
        return lists.Normal;
    WZSegmentManager::timeSinceTransition = 0;
    return lists.LeavingArea;
}

}  // namespace

engine::Routine WZSegmentManager::WZSegment::LockSegmentForTime(std::shared_ptr<WZSegment> segment,
                                                                float t) {
    segment->CanUseSegment = false;
    AWAIT(engine::Wait(t));
    segment->CanUseSegment = true;
}

std::size_t WZSegmentManager::TierFor(float runSpeed) {
    for (std::size_t tier = 0; tier < spawnSpeeds.size(); ++tier)
        if (runSpeed <= spawnSpeeds[tier]) return tier;
    return 0;
}

void WZSegmentManager::SortSegments() {
    SortedSegments.clear();
    for (int at = int(Location::City); at < kSegmentSpawnLocCount; ++at) {
        const Location location{at};
        auto& tiers = SortedSegments[location];
        Log::Info("Checking key {}", MemberName(location));
        const auto segments = Segments.find(location);
        if (segments == Segments.end()) continue;
        for (std::size_t tier = 0; tier < spawnSpeeds.size(); ++tier)
            for (const auto& segment : segments->second)
                if (Fits(*segment, spawnSpeeds[tier])) tiers[tier].push_back(segment);
    }
    HasSortedLists = true;
}

std::shared_ptr<WZSegmentManager::WZSegment> WZSegmentManager::DrawSegment(std::size_t tier) {
    for (;;) {
        const Location location = ChooseLocation();
        const SegmentList& list = TierList(location, tier);
        // A locked draw is made again, so the draw ends as long as one segment is free.
        const bool anyFree =
            std::ranges::any_of(list, [](const auto& segment) { return Usable(*segment); });
        if (!anyFree) {
            // A way out of the area with nothing free gives way to the area's own list, as a
            // locked draw from it would: the timer has been reset, so the next pass draws there.
            if (location != ListsOf(TempData::CurrentSubTheme).Normal) continue;
            return nullptr;
        }
        const auto& segment = list[std::size_t(engine::Random::Range(0, int(list.size())))];
        if (Usable(*segment)) return segment;
    }
}

void WZSegmentManager::AddSegments(int numSegments) {
    if (!HasSortedLists) SortSegments();
    const std::size_t tier = TierFor(TempData::PlayerRunSpeed);
    for (int i = 0; i < numSegments; ++i) {
        const std::shared_ptr<WZSegment> segment = DrawSegment(tier);
        if (!segment) {
            // Once for each stretch without segments, not once for every tile of it.
            if (!s_ReportedNoSegment)
                Log::Warning(
                    "WZSegmentManager: no usable segment in {} at tier {}; the track "
                    "goes on with empty straights",
                    MemberName(TempData::CurrentSubTheme), tier);
            s_ReportedNoSegment = true;
            TempData::TileSpawnList.push_back(ZQTile::StraightEmpty());
            continue;
        }
        s_ReportedNoSegment = false;
        std::ranges::copy(segment->Definitions, std::back_inserter(TempData::TileSpawnList));
        if (segment->TimeUntilNextAllowed > 0)
            if (NMenuManager* menus = NMenuManager::Manager.Get())
                menus->StartRoutine(
                    WZSegment::LockSegmentForTime(segment, segment->TimeUntilNextAllowed));
    }
}

void WZSegmentManager::Update() {
    if (TempData::GameState == GameState::Playing && SaveData::CompletedTutorial() &&
        !TempData::IsPaused)
        timeSinceTransition += engine::Time::DeltaTime();
}

void WZSegmentManager::EditorReset() {
    SortedSegments.clear();
    Segments.clear();
}
