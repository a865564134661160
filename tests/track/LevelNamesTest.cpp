/*
 * Pins the member names and numbers of the level enumerations, so that renaming, reordering or
 * adding a member fails a test before it changes how level files are read. ExpectMembers compares
 * one enumeration with a list of names and values, and Numbered builds that list where the values
 * simply count up from 0. Two further tests cover a value with two names and the turn that belongs
 * to a cell direction.
 */
#include <cctype>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "track/LevelNames.h"

namespace {

// The names and numbers the level files and the game have always agreed on, member by member.
template <class E>
void ExpectMembers(const std::vector<std::pair<std::string_view, int>>& expected) {
    // The loop below looks up the listed names and would not notice an additional member; the size
    // check does.
    ASSERT_EQ(MembersOf<E>().size(), expected.size());
    for (const auto& [name, value] : expected) {
        const std::optional<E> member = FromMemberName<E>(name);
        // Must stop the helper on an unknown name, since the next line reads the optional's value.
        ASSERT_TRUE(member.has_value()) << name;
        EXPECT_EQ(int(*member), value) << name;
        // Letter case matters: what the editor writes is the exact name.
        std::string shouted{name};
        // The cast matters because toupper is undefined for a negative char other than EOF.
        for (char& c : shouted) c = char(std::toupper(static_cast<unsigned char>(c)));
        std::string quiet{name};
        for (char& c : quiet) c = char(std::tolower(static_cast<unsigned char>(c)));
        for (const std::string& other : {shouted, quiet}) {
            // A name already in one case equals its own variant: "BENCH" shouted is still "BENCH",
            // so just "bench" is tried.
            if (other == name) continue;
            EXPECT_FALSE(FromMemberName<E>(other)) << other;
        }
    }
    EXPECT_FALSE(FromMemberName<E>(""));
    // A number written as text is no name, even where a member has that value.
    EXPECT_FALSE(FromMemberName<E>("0"));
}

std::vector<std::pair<std::string_view, int>> Numbered(const std::vector<std::string_view>& names) {
    std::vector<std::pair<std::string_view, int>> members;
    // The size is read before the entry is added, so the first name gets 0, the second 1. The
    // views point at the caller's string literals, which outlive the list.
    for (std::string_view name : names) members.emplace_back(name, int(members.size()));
    return members;
}

TEST(LevelNames, EveryEnumerationGoesByItsExactMemberNames) {
    // The place in the list is the number, so a name put in the middle would shift the value of
    // those after it.
    ExpectMembers<enCellType>(
        Numbered({"StartTile", "Run", "CrossRoad", "AreaTransition", "CoinBurst"}));
    ExpectMembers<enCellDir>(
        Numbered({"North", "East", "West", "South", "NorthSouth", "EastWest", "None"}));
    ExpectMembers<enCellSubTheme>(
        Numbered({"Default", "City1", "Park1", "City2", "Park2", "Tutorial"}));
    ExpectMembers<enCellTheme>(Numbered({"NewYork"}));
    ExpectMembers<SegmentSpawnLoc>(
        Numbered({"Anywhere", "City", "City2", "Park", "Park2", "FromCity", "FromCity2", "FromPark",
                  "FromPark2", "Tutorial"}));
    // The numbers also show up in the names of placed obstacles: HYDRANT is 3 and TREE is 8.
    ExpectMembers<WZObstacleType>(Numbered({
        "BARRICADE",
        "BENCH",
        "FLYING_BIRDS",
        "HYDRANT",
        "POND",
        "POST_BOX",
        "TELEPHONE_LINE",
        "TRASH_CAN",
        "TREE",
        "TREE_BRANCH",
        "TREE_BRANCH_FLIPPED",
        "WOODEN_LOG",
        "BUNTING",
        "BIRD_NEST",
        "RAMP",
        "TUNNEL",
        "HOOP",
        "SIGN_DUCK",
        "SLIDE",
        "RAMP_BLUE_LONG",
        "RAMP_BLUE_LONG_DOWN",
        "RAMP_BLUE_LONG_PLATFORM",
        "RAMP_BLUE_LONG_UP",
        "RAMP_BLUE_SMALL",
        "RAMP_BLUE_SMALL_DOWN",
        "RAMP_BLUE_SMALL_UP",
        "RAMP_PINK_LONG",
        "RAMP_PINK_LONG_DOWN",
        "RAMP_PINK_LONG_PLATFORM",
        "RAMP_PINK_LONG_UP",
        "RAMP_PINK_SMALL",
        "RAMP_PINK_SMALL_DOWN",
        "RAMP_PINK_SMALL_UP",
    }));
    // Written out in pairs because the values skip 3 and 5 to 7, and because Once and Clamp share
    // 1. Both names count as members, which makes six names for five values.
    ExpectMembers<ObstacleWrapMode>({{"Default", 0},
                                     {"Once", 1},
                                     {"Clamp", 1},
                                     {"Loop", 2},
                                     {"PingPong", 4},
                                     {"ClampForever", 8}});
    ExpectMembers<PowerUpType>(
        Numbered({"Invincibility", "Sprint", "CoinMultiplier", "Magnet", "ScoreMultiplier",
                  "DailyTaskLetter", "Random", "MonthlyCollectable", "MysteryBox", "DoubleJump"}));
    ExpectMembers<CoinCurveGenerator::JumpType>(Numbered({"STANDARD", "SPRING", "RAMP"}));
    ExpectMembers<WZObstacleDefinition::AnimationType>(Numbered(
        {"HIT_LARGE", "HIT_MOVING", "HIT_DUCK", "HIT_JUMP", "DEFAULT", "HIT_BANANA", "SWIM"}));
    ExpectMembers<WZObstacleDefinition::HitSound>(
        Numbered({"DEFAULT", "POND", "BIRDS", "WATER", "STANDARD", "METAL", "WOOD"}));
    ExpectMembers<WZObstacleDefinition::IdleSound>(
        Numbered({"DEFAULT", "BUS_STATIONARY", "BUS_MOVING"}));
}

TEST(LevelNames, AValueWithTwoNamesIsWrittenByItsFirst) {
    EXPECT_EQ(ObstacleWrapMode::Clamp, ObstacleWrapMode::Once);
    // Reading accepts either name, but the value keeps no trace of which was used: "Clamp" read
    // and written again becomes "Once".
    EXPECT_EQ(MemberName(ObstacleWrapMode::Clamp), "Once");
    EXPECT_EQ(MemberName(SegmentSpawnLoc::FromPark2), "FromPark2");
}

TEST(LevelNames, OnlyTheFourCompassHeadingsTurnATile) {
    EXPECT_EQ(YawDegrees(enCellDir::North), 0);
    EXPECT_EQ(YawDegrees(enCellDir::East), 90);
    // The angle does not follow from the member's number: West is 2 and turns 270, South is 3 and
    // turns 180.
    EXPECT_EQ(YawDegrees(enCellDir::West), 270);
    EXPECT_EQ(YawDegrees(enCellDir::South), 180);
    // These give 0, the same as North, so a yaw of 0 does not say that a cell has a heading.
    for (enCellDir still : {enCellDir::NorthSouth, enCellDir::EastWest, enCellDir::None})
        EXPECT_EQ(YawDegrees(still), 0);
}

}  // namespace
