#pragma once

#include <cstdint>

#include "engine/core/Math.h"

// The enumerations that the level files, the track and the runner share. The level files store
// each of them by member name (LevelNames.h); the numbers are what the game keeps in memory.

// The kind of a tile.
enum class enCellType : std::int32_t {
    StartTile = 0,
    Run = 1,
    CrossRoad = 2,
    AreaTransition = 3,
    CoinBurst = 4,
};

// The heading of a cell. The track built in play always runs North.
enum class enCellDir : std::int32_t {
    North = 0,  // along +z
    East = 1,   // along +x
    West = 2,   // along -x
    South = 3,  // along -z
    NorthSouth = 4,
    EastWest = 5,
    None = 6,
};

// The yaw in degrees by which a tile's offsets and rotations are turned on a cell of this
// heading. Tiles are authored facing North; the two-way headings and None turn nothing.
constexpr float YawDegrees(enCellDir direction) {
    switch (direction) {
        case enCellDir::East:
            return 90;
        case enCellDir::West:
            return 270;
        case enCellDir::South:
            return 180;
        default:
            return 0;
    }
}

// The way the track runs through a cell of this heading; the two-way headings and None count as
// North.
inline engine::Vec3 ForwardOf(enCellDir direction) {
    switch (direction) {
        case enCellDir::East:
            return engine::kRight;
        case enCellDir::West:
            return -engine::kRight;
        case enCellDir::South:
            return -engine::kForward;
        default:
            return engine::kForward;
    }
}

// The track area.
enum class enCellSubTheme : std::int32_t {
    Default = 0,
    City1 = 1,
    Park1 = 2,
    City2 = 3,
    Park2 = 4,
    Tutorial = 5,
};

enum class enCellTheme : std::int32_t {
    NewYork = 0,  // the only theme
};

// Where a segment may be used. The From... locations lead out of an area, around area changes.
enum class SegmentSpawnLoc : std::int32_t {
    Anywhere = 0,
    City = 1,
    City2 = 2,
    Park = 3,
    Park2 = 4,
    FromCity = 5,
    FromCity2 = 6,
    FromPark = 7,
    FromPark2 = 8,
    Tutorial = 9,
};

inline constexpr int kSegmentSpawnLocCount = 10;

// The obstacle kinds, each tied to one model template, in the order of the obstacle templates.
enum class WZObstacleType : std::int32_t {
    BARRICADE = 0,
    BENCH = 1,
    FLYING_BIRDS = 2,
    HYDRANT = 3,
    POND = 4,
    POST_BOX = 5,
    TELEPHONE_LINE = 6,
    TRASH_CAN = 7,
    TREE = 8,
    TREE_BRANCH = 9,
    TREE_BRANCH_FLIPPED = 10,
    WOODEN_LOG = 11,
    BUNTING = 12,
    BIRD_NEST = 13,
    RAMP = 14,
    TUNNEL = 15,
    HOOP = 16,
    SIGN_DUCK = 17,
    SLIDE = 18,
    RAMP_BLUE_LONG = 19,
    RAMP_BLUE_LONG_DOWN = 20,
    RAMP_BLUE_LONG_PLATFORM = 21,
    RAMP_BLUE_LONG_UP = 22,
    RAMP_BLUE_SMALL = 23,
    RAMP_BLUE_SMALL_DOWN = 24,
    RAMP_BLUE_SMALL_UP = 25,
    RAMP_PINK_LONG = 26,
    RAMP_PINK_LONG_DOWN = 27,
    RAMP_PINK_LONG_PLATFORM = 28,
    RAMP_PINK_LONG_UP = 29,
    RAMP_PINK_SMALL = 30,
    RAMP_PINK_SMALL_DOWN = 31,
    RAMP_PINK_SMALL_UP = 32,
};

inline constexpr int kObstacleTypeCount = 33;

// How an obstacle runs through its nodes. Only Once, Loop and PingPong can run; the level files
// may still name the others.
enum class ObstacleWrapMode : std::int32_t {
    Default = 0,
    Once = 1,  // through the nodes once, stopping at the last
    Clamp = 1,
    Loop = 2,      // after the last node, on with node 0
    PingPong = 4,  // forwards to the last node, backwards to node 0, and so on
    ClampForever = 8,
};

// The power-up kinds. The shop has a different enumeration of its own.
enum class PowerUpType : std::int32_t {
    Invincibility = 0,
    Sprint = 1,
    CoinMultiplier = 2,
    Magnet = 3,
    ScoreMultiplier = 4,
    DailyTaskLetter = 5,
    Random = 6,
    MonthlyCollectable = 7,
    MysteryBox = 8,
    DoubleJump = 9,
};
