// Every test begins on the game as a fresh process has it: no objects in its scenes, time at its
// start, and the statics that outlive scenes at their start values. CTest gives each test a
// process of its own, but a run of many tests in one process must not let one test's game leak
// into the next; the rig hangs this on GoogleTest's start of each test.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/DrawingSettings.h"
#include "core/ScreenOrientationHandler.h"
#include "core/ScreenShotUtility.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/util/REUtility.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/Clock.h"
#include "platform/Reachability.h"
#include "save/DailyTaskManager.h"
#include "save/Mission.h"
#include "save/TempData.h"
#include "screens/run/MenuResurrection.h"
#include "services/PluginInterface.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQHouseAdSlot.h"
#include "track/CoinCurveGenerator.h"
#include "track/WZSegmentManager.h"
#include "track/ZQSmartMaterial.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace rig {
namespace {

// The statics that outlive scenes, each with the value it had before the first test began: the
// value a fresh start of the game gives it.
class StartValues {
public:
    StartValues() {
        KeepRunState();
        KeepProgress();
        KeepServices();
        KeepEditor();
        KeepTrack();
        Keep(DrawingSettings::ScaleType);
        Keep(ScreenOrientationHandler::lastScreenOrientation);
        Keep(ScreenShotUtility::index);
        Keep(AudioManager::SFXMuted);
        Keep(AudioManager::MusicMuted);
    }

    void Restore() const {
        for (const auto& restore : m_Restores) restore();
    }

private:
    template <class T>
    void Keep(T& value) {
        m_Restores.push_back([&value, start = value] { value = start; });
    }

    void KeepRunState() {
        Keep(TempData::GameState);
        Keep(TempData::IsPaused);
        Keep(TempData::WatchingVid);
        Keep(TempData::InCutscene);
        Keep(TempData::IsInTutorial);
        Keep(TempData::IsInvincible);
        Keep(TempData::HasSeenDeathScreenThisRun);
        Keep(TempData::CurrentCharacterCostume);
        Keep(TempData::CharacterUsedOnRun);
        Keep(TempData::CharacterCostumeUsedOnRun);
        Keep(TempData::PlayerPosition);
        Keep(TempData::TileSpawnList);
        Keep(TempData::CurrentTheme);
        Keep(TempData::CurrentSubTheme);
        Keep(TempData::PlayerCurrentCell);
        Keep(TempData::PlayerTimer);
        Keep(TempData::PlayerRunSpeed);
        Keep(TempData::HelicopterMod);
        Keep(TempData::UpdateTimeMultiplier);
        Keep(TempData::TutorialSpeed);
        Keep(TempData::ShowEndTutorial);
        Keep(TempData::ChavTilesRemaining);
        Keep(TempData::ChavsSpawned);
        Keep(TempData::ChavsAboutToSpawn);
        Keep(TempData::CoinsCollectedOnRun);
        Keep(TempData::HasDoubleCoinsUpgrade);
        Keep(TempData::CoinsMissed);
        Keep(TempData::DistanceThisRun);
        Keep(TempData::ScoreThisRun);
        Keep(TempData::HitHighscore);
        Keep(TempData::BestScore);
        Keep(TempData::InnerScoreMultiplier);
        Keep(TempData::CoinMultiplier);
        Keep(TempData::ScoreCoinMultiplier);
        Keep(TempData::PowerupsCollected);
        Keep(TempData::CoinSprint);
        Keep(TempData::CoinSprintValue);
        Keep(TempData::CoinSprintTime);
        Keep(TempData::CoinSprintEnabled);
        Keep(TempData::ShouldDeathRocket);
        Keep(TempData::SuperBoostLevel);
        Keep(TempData::IsSuperBoosting);
        Keep(TempData::SuperBoostTime);
        Keep(TempData::GliderPower);
        Keep(TempData::BoostTimeRemaining);
        Keep(TempData::InvincibilityTimeRemaining);
        Keep(TempData::InvincibilityCooldown);
        Keep(TempData::MagnetTimeRemaining);
        Keep(TempData::SprintTimeRemaining);
        Keep(TempData::CoinMultiplierTimeRemaining);
        Keep(TempData::ScoreMultiplierTimeRemaining);
        Keep(TempData::DoubleJumpTimeRemaining);
        Keep(TempData::ResurrectionsThisRun);
        Keep(TempData::IsResurrectionActive);
        Keep(TempData::IsSuperResurrectionActive);
        Keep(TempData::ResurrectionTimeLeft);
        Keep(TempData::BoughtResurrectionsThisRun);
        Keep(TempData::FreeResurrectionsThisRun);
        Keep(TempData::OptionSensitivity);
        Keep(TempData::OptionMusicVolume);
        Keep(TempData::OptionSoundVolume);
        Keep(MenuResurrection::InResMenu);
    }

    void KeepProgress() {
        Keep(Mission::CurrentRank);
        Keep(Mission::CurrentMultiplier);
        Keep(Mission::StarsInRank);
        Keep(Mission::CurrentMissionA);
        Keep(Mission::CurrentMissionB);
        Keep(Mission::CurrentMissionC);
        Keep(Mission::M_IsRankDirty);
        Keep(Mission::MissionList);
        Keep(DailyTaskManager::SpawningLetters);
        Keep(DailyTaskManager::LetterObject);
    }

    void KeepServices() {
        Keep(ZQConsentForm::showing);
        Keep(ZQConsentForm::isInEEAOrUnknown);
        Keep(ZQConsentForm::downloadedEEALocation);
        Keep(ZQHouseAdSlot::currentAdIndex);
        Keep(ZQHouseAdSlot::isFirstAdSet);
        Keep(csVelloway::isOnline);
    }

    void KeepEditor() {
        Keep(REMain::IsInTestingMode);
        Keep(REMain::TestingSpeed);
        Keep(REMain::IsIncrementingSpeed);
        Keep(REDataStore::ServiceAddress);
        Keep(REDataStore::IsDownloadingNewData);
        Keep(REDataStore::RequestsInProgress);
        Keep(RESettings::Gridstep);
        Keep(RESettings::GridColor);
        Keep(RESettings::LineObstaclePositionColor);
        Keep(RESettings::BoundsColor);
        Keep(RESettings::CoinHeightCurve);
        Keep(RESettings::CoinLength);
        Keep(RESettings::CoinNumberPerSpawn);
        Keep(REUtility::DrawCalls);
    }

    void KeepTrack() {
        Keep(WZSegmentManager::Segments);
        Keep(WZSegmentManager::SortedSegments);
        Keep(WZSegmentManager::HasSortedLists);
        Keep(WZSegmentManager::timeSinceTransition);
        Keep(CoinCurveGenerator::curveStartOffset);
        Keep(CoinCurveGenerator::curveEndOffset);
        Keep(stCell::idIndex);
        Keep(ZQSmartMaterial::UsingLightmaps);
    }

    std::vector<std::function<void()>> m_Restores;
};

class FreshGame final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        // Taken before the first test, when every static has its start value.
        static const StartValues start;
        if (m_Started++ == 0) return;
        // The objects go first: their OnDestroy may still set statics.
        engine::World::Instance().Empty();
        engine::Time::Reset();
        // A clock an earlier test installed has gone with that test.
        static platform::SystemClock system;
        platform::Clock::Install(system);
        start.Restore();
        // What nothing holds any more is read again, from the next test's folder.
        engine::Resources::UnloadUnused();
        PluginInterface::ForgetKeys();
        platform::ForceReachability(std::nullopt);
        platform::ForceNetworkInterface(std::nullopt);
        platform::SetServiceHost("");
    }

    int m_Started = 0;
};

const bool g_Listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshGame);
    return true;
}();

}  // namespace
}  // namespace rig
