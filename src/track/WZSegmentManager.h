#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "track/LevelTypes.h"
#include "track/ZQTile.h"

// The segment chooser: it decides which authored run of tiles the track gets next. Segments of
// every area are sorted into eight speed tiers; a draw takes a random usable segment of the
// area's list for the tier of the run speed, and after 30 s of play one from the list that leads
// out of the area. The chosen segment's tiles go onto the run's tile queue
// (TempData::TileSpawnList).
//
// Its segment store is static and outlives scene changes; the segment loader fills it once per
// process, and the level editor empties it before it hands a trial run to the game scene.
class WZSegmentManager final {
public:
    // One authored run of tiles, shared by every location list that holds it.
    struct WZSegment {
        std::string Name;
        std::vector<std::shared_ptr<ZQTile>> Definitions;  // in track order
        bool CanUseSegment = true;                         // false while locked out after use
        float TimeUntilNextAllowed = 0;  // lock-out seconds after each use; 0 or less for none
        // Despite their names, the bounds of the run speed at which the segment may be used;
        // a maximum of 0 means no upper bound.
        float MinSpawnDistance = 0;
        float MaxSpawnDistance = 10;

        // Keeps the segment out of the draw for t seconds of game time. The routine holds the
        // segment, so a store emptied meanwhile cannot pull it away.
        static engine::Routine LockSegmentForTime(std::shared_ptr<WZSegment> segment, float t);
    };
    using SegmentList = std::vector<std::shared_ptr<WZSegment>>;

    // Seconds between draws from the list that leads out of the area.
    static constexpr float kTransitionInterval = 30;
    // The upper run speed of each tier.
    static constexpr std::array<float, 8> spawnSpeeds{0.45f, 0.5f, 0.55f, 0.6f,
                                                      0.65f, 0.7f, 0.75f, 0.8f};

    // Per location, the segments of the level data in file order. Anywhere has no entry: its
    // segments are in every other location's list.
    static inline std::map<SegmentSpawnLoc, SegmentList> Segments;
    // Per location and tier, the segments usable in that tier, in file order.
    static inline std::map<SegmentSpawnLoc, std::array<SegmentList, spawnSpeeds.size()>>
        SortedSegments;
    // Whether the chooser's speed tiers match Segments; cleared when Segments is refilled.
    static inline bool HasSortedLists = false;
    // Seconds of unpaused play after the tutorial since the last draw that left the area.
    static inline float timeSinceTransition = 0;

    // Appends the tiles of this many chosen segments to the tile queue. Where the area's list
    // has nothing to give (no segment for it, or every one locked out), an empty straight goes
    // onto the queue instead, so the track keeps growing.
    static void AddSegments(int numSegments);
    // The run controller's frame: advances the transition timer during unpaused play.
    static void Update();
    static void ResetData() { timeSinceTransition = 0; }
    // Rebuilds SortedSegments from Segments; a location without an entry sorts as empty.
    static void SortSegments();
    // The level editor's test button empties the store so the game scene can fill it again.
    static void EditorReset();

    // The tier of a run speed: the lowest whose upper speed it does not pass, else tier 0.
    static std::size_t TierFor(float runSpeed);

private:
    // One segment of the list that the area and the timer call for; null when that list holds
    // nothing that may be used.
    static std::shared_ptr<WZSegment> DrawSegment(std::size_t tier);

    static inline bool s_ReportedNoSegment = false;
};
