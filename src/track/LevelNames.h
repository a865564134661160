#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "track/CoinCurveGenerator.h"
#include "track/LevelTypes.h"
#include "track/ZQTile.h"

// The member names by which the level files store each level enumeration. Whatever writes a
// level file writes these names, and the loaders accept nothing else: letter case matters.

template <class E>
struct EnumMember {
    std::string_view Name;
    E Value;
};

// Every member of a level enumeration, in the order of its values; a value with two names
// (ObstacleWrapMode's Once and Clamp) appears twice.
template <class E>
std::span<const EnumMember<E>> MembersOf();

template <>
std::span<const EnumMember<enCellType>> MembersOf();
template <>
std::span<const EnumMember<enCellDir>> MembersOf();
template <>
std::span<const EnumMember<enCellSubTheme>> MembersOf();
template <>
std::span<const EnumMember<enCellTheme>> MembersOf();
template <>
std::span<const EnumMember<SegmentSpawnLoc>> MembersOf();
template <>
std::span<const EnumMember<WZObstacleType>> MembersOf();
template <>
std::span<const EnumMember<ObstacleWrapMode>> MembersOf();
template <>
std::span<const EnumMember<PowerUpType>> MembersOf();
template <>
std::span<const EnumMember<CoinCurveGenerator::JumpType>> MembersOf();
template <>
std::span<const EnumMember<WZObstacleDefinition::AnimationType>> MembersOf();
template <>
std::span<const EnumMember<WZObstacleDefinition::HitSound>> MembersOf();
template <>
std::span<const EnumMember<WZObstacleDefinition::IdleSound>> MembersOf();

// The member of exactly this name, or nothing.
template <class E>
std::optional<E> FromMemberName(std::string_view name) {
    for (const EnumMember<E>& member : MembersOf<E>())
        if (member.Name == name) return member.Value;
    return std::nullopt;
}

// The first name of the value, or empty text for a value that is not a member.
template <class E>
std::string_view MemberName(E value) {
    for (const EnumMember<E>& member : MembersOf<E>())
        if (member.Value == value) return member.Name;
    return {};
}
