#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "track/LevelTypes.h"
#include "track/ZQTile.h"

// The segment chooser: it decides which authored run of tiles the track gets next. Its segment
// store is static and outlives scene changes; the segment loader fills it once per process, and
// the level editor empties it before it hands a trial run to the game scene.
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
    };

    // Per location, the segments of the level data in file order. Anywhere has no entry: its
    // segments are in every other location's list.
    static inline std::map<SegmentSpawnLoc, std::vector<std::shared_ptr<WZSegment>>> Segments;
    // Whether the chooser's speed tiers match Segments; cleared when Segments is refilled.
    static inline bool HasSortedLists = false;
    // Seconds of play since the last area-change draw.
    static inline float timeSinceTransition = 0;
};
