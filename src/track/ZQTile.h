#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "track/CoinCurveGenerator.h"
#include "track/LevelTypes.h"

// The parts of an authored tile. Offsets are relative to the position of the cell built from the
// tile, in the tile's own frame, where the track runs along +z; whoever places them turns them
// by the cell's heading. Lists keep the order of the level file.

// One coin arc, laid by the coin curve generator.
struct ZQCoinCurveDefinition {
    CoinCurveGenerator::JumpType JumpType = CoinCurveGenerator::JumpType::STANDARD;
    engine::Vec3 Position{0};  // the start of the arc
    std::int32_t MinCoins = 0;
    std::int32_t MaxCoins = 0;
    bool FromCenter = false;
};

// One power-up slot; whether and with what it is filled is decided when the cell is dressed.
struct ZQPowerupDefinition {
    PowerUpType Type = PowerUpType::Invincibility;
    engine::Vec3 Position{0};
    float Chance = 100.0f;  // percent
    // When set, the slot uses the game-wide power-up chance instead of Chance.
    bool UseGlobalPowerupChance = true;
};

// One obstacle on a tile.
struct WZObstacleDefinition {
    // The runner's death animation for a hit; DEFAULT leaves the model's own.
    enum class AnimationType : std::int32_t {
        HIT_LARGE = 0,
        HIT_MOVING = 1,
        HIT_DUCK = 2,
        HIT_JUMP = 3,
        DEFAULT = 4,
        HIT_BANANA = 5,
        SWIM = 6,
    };
    // The sound of a hit; DEFAULT leaves the model's own.
    enum class HitSound : std::int32_t {
        DEFAULT = 0,
        POND = 1,
        BIRDS = 2,
        WATER = 3,
        STANDARD = 4,
        METAL = 5,
        WOOD = 6,
    };
    // The obstacle's own looping sound; anything but DEFAULT makes the model's loop play.
    enum class IdleSound : std::int32_t {
        DEFAULT = 0,
        BUS_STATIONARY = 1,
        BUS_MOVING = 2,
    };

    WZObstacleType Type = WZObstacleType::BARRICADE;
    // Node 0 is the rest position; further nodes form the movement path.
    std::vector<engine::Vec3> PositionNodes;
    // Euler degrees; node 0 is the rest rotation, further nodes form the rotation path.
    std::vector<engine::Vec3> RotationNodes;
    ObstacleWrapMode NodeWrapMode = ObstacleWrapMode::Default;
    float MovementSpeed = 0;  // units per second
    float RotationSpeed = 0;
    // The obstacle moves, and turns, only while the runner is closer than these along z.
    float MovementActivationDistance = 0;
    float RotationActivationDistance = 0;
    // Coins that ride on the obstacle, in the obstacle's own frame.
    std::vector<engine::Vec3> CoinLocations;
    AnimationType animationToPlay = AnimationType::DEFAULT;
    HitSound hitSoundToPlay = HitSound::DEFAULT;
    IdleSound idleSoundToPlay = IdleSound::DEFAULT;
};

// One authored piece of track and what stands on it. The tile loader makes each tile once; the
// loader's dictionary, the segments that list it and the cells built from it share it. Nothing
// changes a tile after loading but the runner, which blanks the name of a tutorial tile once its
// step is done, so later cells from that tile no longer teach it.
struct ZQTile {
    std::string Name;  // unique; segments list tiles by it
    enCellType Type = enCellType::StartTile;
    std::vector<engine::Vec3> CoinLocations;  // single coins
    std::vector<ZQCoinCurveDefinition> CoinCurves;
    std::vector<ZQPowerupDefinition> Powerups;
    std::vector<WZObstacleDefinition> Obstacles;

    // A bare straight, "Straight empty", that the track queues wherever it must grow without
    // content. It is in no loader's dictionary and lives for the process.
    static const std::shared_ptr<ZQTile>& StraightEmpty();
};
