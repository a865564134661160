/*
 * Supplies the name tables behind FromMemberName and MemberName, one for each level enumeration.
 * Both functions walk a table from its start and stop at the first match, so row order decides
 * which name is written when two rows share a value. Loading goes from name to value and writing
 * from value to name through the same rows, so the two directions agree. The level files hold the
 * names, not the numbers: renaming a member changes what the files must say, while renumbering one
 * does not.
 */
#include "track/LevelNames.h"

#include <array>

// Each name is spelled from the member itself, so a table cannot drift from its enumeration.
#define MEMBER(type, name) \
    EnumMember<type> { #name, type::name }

template <>
std::span<const EnumMember<enCellType>> MembersOf() {
    // Static, because the span returned below only points at the array; a local array would be
    // gone by the time the caller reads it. The same holds for every table here.
    static constexpr std::array kMembers{
        MEMBER(enCellType, StartTile), MEMBER(enCellType, Run),
        MEMBER(enCellType, CrossRoad), MEMBER(enCellType, AreaTransition),
        MEMBER(enCellType, CoinBurst),
    };
    // The array's length is deduced from its rows and carried over into the span, so a new row
    // needs no count changed elsewhere.
    return kMembers;
}

template <>
std::span<const EnumMember<enCellDir>> MembersOf() {
    // A misspelled member does not compile, but a forgotten one does: its name would then be
    // refused on loading, and MemberName would answer empty text for its value.
    static constexpr std::array kMembers{
        MEMBER(enCellDir, North), MEMBER(enCellDir, East),       MEMBER(enCellDir, West),
        MEMBER(enCellDir, South), MEMBER(enCellDir, NorthSouth), MEMBER(enCellDir, EastWest),
        MEMBER(enCellDir, None),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<enCellSubTheme>> MembersOf() {
    // The digit is part of the name: "City1" is found, while "City" or "city1" is not.
    static constexpr std::array kMembers{
        MEMBER(enCellSubTheme, Default), MEMBER(enCellSubTheme, City1),
        MEMBER(enCellSubTheme, Park1),   MEMBER(enCellSubTheme, City2),
        MEMBER(enCellSubTheme, Park2),   MEMBER(enCellSubTheme, Tutorial),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<enCellTheme>> MembersOf() {
    // A table of one row still works as a check: any other theme name in a level file finds no
    // match and raises an Error.
    static constexpr std::array kMembers{
        MEMBER(enCellTheme, NewYork),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<SegmentSpawnLoc>> MembersOf() {
    // Names are compared whole, so the shared beginnings of City, City2, FromCity and FromCity2
    // cannot be confused, whatever the order of the rows.
    static constexpr std::array kMembers{
        MEMBER(SegmentSpawnLoc, Anywhere),  MEMBER(SegmentSpawnLoc, City),
        MEMBER(SegmentSpawnLoc, City2),     MEMBER(SegmentSpawnLoc, Park),
        MEMBER(SegmentSpawnLoc, Park2),     MEMBER(SegmentSpawnLoc, FromCity),
        MEMBER(SegmentSpawnLoc, FromCity2), MEMBER(SegmentSpawnLoc, FromPark),
        MEMBER(SegmentSpawnLoc, FromPark2), MEMBER(SegmentSpawnLoc, Tutorial),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<WZObstacleType>> MembersOf() {
    // The longest table, with 33 rows. A lookup compares row by row, so RAMP_PINK_SMALL_UP or an
    // unknown name takes 33 comparisons, and BARRICADE takes one.
    static constexpr std::array kMembers{
        MEMBER(WZObstacleType, BARRICADE),
        MEMBER(WZObstacleType, BENCH),
        MEMBER(WZObstacleType, FLYING_BIRDS),
        MEMBER(WZObstacleType, HYDRANT),
        MEMBER(WZObstacleType, POND),
        MEMBER(WZObstacleType, POST_BOX),
        MEMBER(WZObstacleType, TELEPHONE_LINE),
        MEMBER(WZObstacleType, TRASH_CAN),
        MEMBER(WZObstacleType, TREE),
        MEMBER(WZObstacleType, TREE_BRANCH),
        MEMBER(WZObstacleType, TREE_BRANCH_FLIPPED),
        MEMBER(WZObstacleType, WOODEN_LOG),
        MEMBER(WZObstacleType, BUNTING),
        MEMBER(WZObstacleType, BIRD_NEST),
        MEMBER(WZObstacleType, RAMP),
        MEMBER(WZObstacleType, TUNNEL),
        MEMBER(WZObstacleType, HOOP),
        MEMBER(WZObstacleType, SIGN_DUCK),
        MEMBER(WZObstacleType, SLIDE),
        MEMBER(WZObstacleType, RAMP_BLUE_LONG),
        MEMBER(WZObstacleType, RAMP_BLUE_LONG_DOWN),
        MEMBER(WZObstacleType, RAMP_BLUE_LONG_PLATFORM),
        MEMBER(WZObstacleType, RAMP_BLUE_LONG_UP),
        MEMBER(WZObstacleType, RAMP_BLUE_SMALL),
        MEMBER(WZObstacleType, RAMP_BLUE_SMALL_DOWN),
        MEMBER(WZObstacleType, RAMP_BLUE_SMALL_UP),
        MEMBER(WZObstacleType, RAMP_PINK_LONG),
        MEMBER(WZObstacleType, RAMP_PINK_LONG_DOWN),
        MEMBER(WZObstacleType, RAMP_PINK_LONG_PLATFORM),
        MEMBER(WZObstacleType, RAMP_PINK_LONG_UP),
        MEMBER(WZObstacleType, RAMP_PINK_SMALL),
        MEMBER(WZObstacleType, RAMP_PINK_SMALL_DOWN),
        MEMBER(WZObstacleType, RAMP_PINK_SMALL_UP),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<ObstacleWrapMode>> MembersOf() {
    // Once and Clamp share one value. Either name loads, but MemberName meets Once first, so a
    // value read from "Clamp" is written back as "Once". Swapping the two rows would change what
    // is written.
    static constexpr std::array kMembers{
        MEMBER(ObstacleWrapMode, Default),  MEMBER(ObstacleWrapMode, Once),
        MEMBER(ObstacleWrapMode, Clamp),    MEMBER(ObstacleWrapMode, Loop),
        MEMBER(ObstacleWrapMode, PingPong), MEMBER(ObstacleWrapMode, ClampForever),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<PowerUpType>> MembersOf() {
    // Random is a member like the others here: its name loads as the value Random, and no choice
    // of a power-up is made at this point.
    static constexpr std::array kMembers{
        MEMBER(PowerUpType, Invincibility),   MEMBER(PowerUpType, Sprint),
        MEMBER(PowerUpType, CoinMultiplier),  MEMBER(PowerUpType, Magnet),
        MEMBER(PowerUpType, ScoreMultiplier), MEMBER(PowerUpType, DailyTaskLetter),
        MEMBER(PowerUpType, Random),          MEMBER(PowerUpType, MonthlyCollectable),
        MEMBER(PowerUpType, MysteryBox),      MEMBER(PowerUpType, DoubleJump),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<CoinCurveGenerator::JumpType>> MembersOf() {
    using JumpType = CoinCurveGenerator::JumpType;
    // The alias keeps the rows short and does not reach the files: the macro makes text of the
    // member alone, so the stored name is "RAMP", without any type in front.
    static constexpr std::array kMembers{
        MEMBER(JumpType, STANDARD),
        MEMBER(JumpType, SPRING),
        MEMBER(JumpType, RAMP),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<WZObstacleDefinition::AnimationType>> MembersOf() {
    using AnimationType = WZObstacleDefinition::AnimationType;
    // DEFAULT is also a member of the two sound enumerations below. They do not clash, because the
    // enumeration asked for selects the table, so the key being read decides which DEFAULT is
    // meant.
    static constexpr std::array kMembers{
        MEMBER(AnimationType, HIT_LARGE), MEMBER(AnimationType, HIT_MOVING),
        MEMBER(AnimationType, HIT_DUCK),  MEMBER(AnimationType, HIT_JUMP),
        MEMBER(AnimationType, DEFAULT),   MEMBER(AnimationType, HIT_BANANA),
        MEMBER(AnimationType, SWIM),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<WZObstacleDefinition::HitSound>> MembersOf() {
    using HitSound = WZObstacleDefinition::HitSound;
    // POND and STANDARD also occur in other tables, as an obstacle and as a jump type; here they
    // give only the hit sound.
    static constexpr std::array kMembers{
        MEMBER(HitSound, DEFAULT), MEMBER(HitSound, POND),     MEMBER(HitSound, BIRDS),
        MEMBER(HitSound, WATER),   MEMBER(HitSound, STANDARD), MEMBER(HitSound, METAL),
        MEMBER(HitSound, WOOD),
    };
    return kMembers;
}

template <>
std::span<const EnumMember<WZObstacleDefinition::IdleSound>> MembersOf() {
    using IdleSound = WZObstacleDefinition::IdleSound;
    // DEFAULT has to be spelled out to load through this table. Empty text matches no row, so a
    // loader that allows it must pass its own value for that case.
    static constexpr std::array kMembers{
        MEMBER(IdleSound, DEFAULT),
        MEMBER(IdleSound, BUS_STATIONARY),
        MEMBER(IdleSound, BUS_MOVING),
    };
    return kMembers;
}

#undef MEMBER
