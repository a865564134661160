#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Model.h"
#include "engine/core/Resources.h"
#include "runner/motion/PlayerAnimation.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/PetCatalogue.h"
#include "scenes/TrackLook.h"
#include "scenes/WorldLook.h"
#include "scenes/support/RealRun.h"
#include "track/SpokeCharacterAssetData.h"
#include "track/SpokeEnvironmentManager.h"
#include "track/csVelloway.h"

namespace scenes_test {
namespace {

using Direction = Swipe::SwipeDirection;
namespace world = scenes::world;

// Every clip the runner's animation asks a run model for, by the names the code itself holds.
constexpr std::array kRunnerClips{PlayerAnimation::RUN,
                                  PlayerAnimation::MOVE_LEFT,
                                  PlayerAnimation::MOVE_RIGHT,
                                  PlayerAnimation::JUMP1,
                                  PlayerAnimation::JUMP2,
                                  PlayerAnimation::JUMP3,
                                  PlayerAnimation::JUMP_DROP,
                                  PlayerAnimation::SLIDE1,
                                  PlayerAnimation::SLIDE2,
                                  PlayerAnimation::SLIDE3,
                                  PlayerAnimation::HIT_LARGE,
                                  PlayerAnimation::STUMBLE_LEFT,
                                  PlayerAnimation::HEAD_TURN,
                                  PlayerAnimation::BOOST,
                                  PlayerAnimation::RIDE_DEATH_ROCKET,
                                  PlayerAnimation::START_DEATH_ROCKET,
                                  PlayerAnimation::END_DEATH_ROCKET};

bool Loads(std::string_view path) {
    return engine::Resources::Load<engine::Model>(path) != nullptr;
}

// The paths come from the code's own tables, not from a copy of them, so a path that changes in
// the code and not in the assets is caught here.
TEST(ResourcePaths, EveryModelTheRegistriesAndTheSceneNameIsAmongTheAssets) {
    RealRun run;  // the game scene registers its templates and sets the search folders
    std::vector<std::string_view> paths;
    ASSERT_FALSE(SpokeEnvironmentManager::Instance().AssetData.empty())
        << "the registries name no model";
    for (const auto& entry : SpokeEnvironmentManager::Instance().AssetData)
        paths.emplace_back(entry->Path);
    const std::vector<std::string> trackModels = scenes::track::TrackModels();
    paths.insert(paths.end(), trackModels.begin(), trackModels.end());
    for (const auto& table :
         {SpokeBikeCharacterModelPaths::Run, SpokeBikeCharacterModelPaths::Title})
        paths.insert(paths.end(), table.begin(), table.end());
    for (std::string_view path :
         {world::kShadow, world::kRainbowShield, world::kBackdrop, world::kMagnetHelmet,
          world::kBasket, world::kDumperTruck, scenes::kMagnetHelmetModel})
        paths.push_back(path);
    for (const std::span<const std::string_view> list :
         {std::span<const std::string_view>{world::kTrash}, {world::kPedestrians}, {world::kCars}})
        paths.insert(paths.end(), list.begin(), list.end());
    for (std::string_view path : paths) EXPECT_TRUE(Loads(path)) << path;
    for (std::string_view path :
         {world::kSparkleTexture, world::kSmokeTexture, world::kDropTexture})
        EXPECT_NE(engine::Resources::Load<engine::Texture>(path), nullptr) << path;
}

TEST(ResourcePaths, EveryRunModelHasEveryClipTheRunnerPlays) {
    RealRun run;
    for (std::string_view path : SpokeBikeCharacterModelPaths::Run) {
        const auto model = engine::Resources::Load<engine::Model>(path);
        ASSERT_NE(model, nullptr) << path;
        for (std::string_view clip : kRunnerClips)
            EXPECT_NE(model->Clip(clip), nullptr) << path << " has no clip " << clip;
    }
}

// A run as a player has it, on every pet: turns, a stumble off the outer lane, jumps, a
// slide, a super boost, a crash and a revive, the way home. Whatever the scene loads or
// plays on the way must be there: the log tells of any resource or clip it missed.
TEST(ResourcePaths, RunsOnEveryPetAskForNoResourceOrClipThatIsNotThere) {
    RealRun run;
    for (int pet = 0; pet < SpokeCharacterBikeIds::kCount; ++pet) {
        SaveData::SetCurrentCharacter(pet);
        run.PlayRunning();
        ASSERT_TRUE(run.Alive()) << "pet " << pet;
        for (Direction move : {Direction::Left, Direction::Left, Direction::Right, Direction::Up,
                               Direction::Down, Direction::Right}) {
            run.Swipe(move);
            run.Game.Run(0.6);
        }
        TempData::SuperBoostLevel = 1;  // as the heads-up display's button starts one
        TempData::IsSuperBoosting = true;
        run.Game.Run(16);
        run.PlaceObstacle(WZObstacleType::POST_BOX, {run.Pet().x, 0, run.Pet().z + 8});
        run.Game.Run(3);
        ASSERT_TRUE(run.Runner().m_IsInResurrectionMenu) << "pet " << pet;
        run.Runner().OnMenuResurrect();
        run.Game.Run(1);
        ASSERT_TRUE(run.Alive()) << "pet " << pet;
        run.Swipe(Direction::Up);
        run.Game.Run(2);
        run.BackToTitle();
        run.Game.Frames(2);
    }
    for (const rig::LogLine& line : run.Game.LogLines()) {
        EXPECT_FALSE(line.Text.starts_with("Resources:")) << line.Text;
        EXPECT_FALSE(line.Text.starts_with("Animation:")) << line.Text;
    }
}

}  // namespace
}  // namespace scenes_test
