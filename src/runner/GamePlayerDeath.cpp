// The end of a run and its way back: a fatal hit plays the death or, when one was armed, the
// death-rocket ride; then the pet is revived at once during a revive grace, or the revive offer
// opens, or the run ends, is banked and hands over to the screens that follow. The super boost
// lives here too, since its start and end change the runner's state.
#include <cmath>
#include <string>

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "runner/UnpausedWait.h"
#include "runner/camera/GameCamera.h"
#include "runner/motion/PlayerAnimation.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/motion/TrailEmitter.h"
#include "save/DailyTaskManager.h"
#include "save/Mission.h"
#include "save/Saturating.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/GameConstants.h"
#include "track/PoolingManager.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace {

// Runs this short count as dying early.
constexpr std::int32_t kEarlyDeathMetres = 100;
constexpr float kDeathAnimation = 1.6f;  // seconds before the decision
// The death-rocket ride: lift-off, flight, hover, fall, and the crash's own wait.
constexpr float kRocketSpeed = 4;
constexpr float kRocketSpent = 0.1f;
constexpr float kRocketLiftOffAfter = 1.25f;
constexpr float kRocketLiftSpeed = 10;
constexpr float kRocketFlight = 11;
constexpr float kRocketHover = 1.6f;
constexpr float kRocketFallSpeed = -5.4f;
constexpr float kRocketFall = 2;
constexpr float kReviveFlash = 0.5f;  // of white before the pet runs again
// A super boost: 15 s for the first of a run, 5 s more for each bought on top; the ride ends
// once 2 s are left.
constexpr float kSuperBoostSeconds = 15;
constexpr float kSuperBoostExtra = 5;
constexpr float kSuperBoostEndsAt = 2;
// A revive grace that begins this early in its cell ends at once.
constexpr float kGraceFrom = 0.3f;

// Names in the "Died" report keep to letters, digits and underscores.
std::string ReportName(std::string name) {
    for (char& c : name)
        if (c == ' ' || c == ':' || c == '-') c = '_';
    return name;
}

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

void SaveDailyWord() {
    if (const DailyTaskManager* daily = DailyTaskManager::Manager.Get()) daily->Save();
}

}  // namespace

void GamePlayer::KillPlayer(bool forceDeath, engine::Transform* hitObject, bool instantKill) {
    // A pet already down, or in the offer, is not killed again by what it lies in.
    if (!forceDeath && (!IsAlive(currentPlayerState) || m_DeathUnderway)) return;
    csVelloway* velloway = m_Velloway.Get();
    stCell* cell = TempData::PlayerCurrentCell.get();
    if (currentPlayerState == PlayerState::DeathRocket && !forceDeath && !instantKill) {
        // The rocket smashes through: the cell is cleared and the track ahead laid afresh.
        if (cell) cell->RemoveObstacles();
        if (velloway) velloway->DestroyAndCreate(false, false);
        if (playerMovement) playerMovement->m_PlayerSlide = 0;
        return;
    }

    TempData::AddDistanceToRun(std::int32_t(TempData::PlayerTimer * float(kCellMetres)));
    if (forceDeath) {
        // Leaving from the pause screen: nothing is banked, and it is no early death. The pause
        // screen has already reset the run, so its distance would read short however far the
        // pet had come, and every quit would count as dying in the first 100 m.
        m_Sequence.Stop();
        Mission::ResetOneRunMissions();
        ResetPlayerData();
        SaveDailyWord();
        CleanupPlayerObjects();
        return;
    }
    if (TempData::DistanceThisRun <= kEarlyDeathMetres)
        Mission::AddProgressToMissions(MissionType::DieBefore100, 1);

    if (!instantKill && playerMovement && playerAnim &&
        playerMovement->CheckDeathRocket(currentPlayerState, *playerAnim)) {
        m_Sequence = StartRoutine(DeathRocket());
        if (cell) cell->RemoveObstacles();
        if (velloway) velloway->DestroyAndCreate(false, false);
        return;
    }
    if (hitObject) {
        const std::string tile = cell && cell->TileDefinition ? cell->TileDefinition->Name : "";
        platform::Analytics::LogEvent(
            "Died", "deathtile", ReportName(tile) + "_" + ReportName(hitObject->Owner().Name()));
    }
    StartDeathSequence();
}

void GamePlayer::StartDeathSequence() {
    m_DeathUnderway = true;
    m_Sequence = StartRoutine(DeathAnimation());
}

engine::Routine GamePlayer::DeathAnimation() {
    if (engine::GameObject* shadow = m_PlayerShadow.Get()) shadow->SetActive(false);
    currentPlayerState = PlayerState::Dead;
    PutAwayPassedCoins();
    if (playerAnim) playerAnim->PlayDeathAnim(deathAnim);
    if (csVelloway* velloway = m_Velloway.Get()) velloway->StopObstacleMovement();
    AWAIT(WaitUnpaused(kDeathAnimation));
    if (RunStillOn()) DecideAfterDeath();
}

engine::Routine GamePlayer::DeathRocket() {
    rocketSpeed = kRocketSpeed;
    AWAIT(WaitUnpaused(kRocketLiftOffAfter));
    if (!RunStillOn()) co_return;
    playerMovement->m_PlayerJumpVelocity = kRocketLiftSpeed;
    AWAIT(WaitUnpaused(kRocketFlight));
    if (!RunStillOn()) co_return;
    rocketSpeed = kRocketSpent;
    playerMovement->EndDeathRocket(currentPlayerState, *playerAnim);
    AWAIT(WaitUnpaused(kRocketHover));
    if (!RunStillOn()) co_return;
    playerMovement->m_PlayerJumpVelocity = kRocketFallSpeed;
    AWAIT(WaitUnpaused(kRocketFall));
    if (!RunStillOn()) co_return;
    currentPlayerState = PlayerState::Dead;
    m_DeathUnderway = true;
    AWAIT(WaitUnpaused(kDeathAnimation));
    if (RunStillOn()) DecideAfterDeath();
}

void GamePlayer::DecideAfterDeath() {
    if (TempData::IsResurrectionActive || TempData::IsSuperResurrectionActive) {
        if (stCell* cell = TempData::PlayerCurrentCell.get()) cell->RezUsedOnCell = true;
        OnMenuResurrect();
    } else if (TempData::IsInTutorial || !GameConstants::UsingGems()) {
        SendToDeathMenu();
    } else {
        OpenResurrectionPrompt();
    }
}

void GamePlayer::OpenResurrectionPrompt() {
    m_IsInResurrectionMenu = true;
    if (NMenuManager* menus = Menus()) menus->OpenResurrectionMenu();
}

void GamePlayer::OnMenuResurrect() {
    if (NMenuManager* menus = Menus()) menus->OpenResurrectionWhiteBack();
    if (engine::ParticleSystem* smoke = m_Smoke.Get()) smoke->Play();
    m_Sequence = StartRoutine(Resurrection());
}

engine::Routine GamePlayer::Resurrection() {
    AWAIT(WaitUnpaused(kReviveFlash));
    if (!RunStillOn()) co_return;
    NMenuManager* menus = Menus();
    if (menus) menus->CloseResurrectionWhiteBack();
    currentPlayerState = PlayerState::Running;
    m_IsInResurrectionMenu = false;
    TempData::IsResurrectionActive = true;
    if (const stCell* diedOn = TempData::PlayerCurrentCell.get())
        m_PlayerDirection = diedOn->CellDirection;
    ResetHeight();
    if (playerAnim) playerAnim->SetState(PlayerAnimation::AnimationState::RUNNING);
    if (menus) menus->OnResurrectionUsed();
    GameAudioController::PlayResurrect();
    if (menus && menus->m_MenuNotEnoughGems && menus->m_MenuNotEnoughGems->IsPanelShowing())
        menus->HideNotEnoughGemsMenu();
    if (engine::GameObject* shadow = m_PlayerShadow.Get()) shadow->SetActive(true);
    Mission::AddProgressToMissions(MissionType::Revive, 1);
    if (csVelloway* velloway = m_Velloway.Get()) velloway->CreateResurrectionCells();
    // The new track starts at the origin: the sweep begins where the pet now stands.
    m_SweepFromHere = true;
    m_DeathUnderway = false;
}

void GamePlayer::UpdateResurrectionTimers() {
    if (!TempData::IsResurrectionActive) return;
    TempData::ResurrectionTimeLeft -= engine::Time::DeltaTime();
    if (TempData::ResurrectionTimeLeft > 0) return;
    if (TempData::PlayerTimer < kGraceFrom) {
        TempData::ResurrectionTimeLeft = 0;
        TempData::IsResurrectionActive = false;
        TempData::IsSuperResurrectionActive = false;
    } else if (stCell* cell = TempData::PlayerCurrentCell.get()) {
        cell->RezUsedOnCell = true;
    }
}

void GamePlayer::SendToDeathMenu() {
    if (m_RunBanked) return;  // a run is banked once, however its end is asked for
    m_RunBanked = true;
    m_Sequence.Stop();
    if (csVelloway* velloway = m_Velloway.Get()) velloway->StopObstacleSounds();
    Mission::ResetOneRunMissions();
    ResetPlayerData();
    TempData::GameState = GameState::Death;
    currentPlayerState = PlayerState::Dead;
    CleanupPlayerObjects();

    SavePlayerData();
    SaveData::SaveCoins();  // the run's coins reach the store before it is flushed
    SaveData::SaveAll();
    Mission::AddProgressToMissions(MissionType::PlayGame, 1);

    NMenuManager* menus = Menus();
    if (!menus) return;
    if (SaveData::UnopenedBoxes() <= 0 && SaveData::UnopenedMegaBoxes() <= 0) {
        TempData::HitHighscore ? menus->DisplayHighScores(false) : menus->OnDeathMenuShow();
        return;
    }
    // Pushed so that the last shows first and each one closed uncovers the next.
    menus->PopMenu(false);
    menus->PushDeathMenu();
    while (SaveData::UnopenedBoxes() > 1) {
        SaveData::SetUnopenedBoxes(SaveData::UnopenedBoxes() - 1);
        menus->PushGiftBoxMenu(false);
    }
    if (SaveData::UnopenedMegaBoxes() <= 0) {
        menus->PushGiftBoxMenu(true);
    } else {
        SaveData::SetUnopenedMegaBoxes(0);
        Log::Info("showing mega");
        if (SaveData::UnopenedBoxes() > 0) {
            SaveData::SetUnopenedBoxes(SaveData::UnopenedBoxes() - 1);
            menus->PushGiftBoxMenu(false);
        }
        menus->PushMegaGiftBoxMenu(true);
    }
    SaveData::SetUnopenedBoxes(0);
}

void GamePlayer::SavePlayerData() {
    const std::int32_t distance = TempData::DistanceThisRun;
    const std::int32_t coins = TempData::CoinsCollectedOnRun;
    SaveData::SetTotalDistance(AddSaturated(SaveData::TotalDistance(), distance));
    SaveData::SetTotalCoins(AddSaturated(SaveData::TotalCoins(), coins));
    if (coins > SaveData::MostCoins()) SaveData::SetMostCoins(coins);
    if (distance > SaveData::FurthestDistance()) SaveData::SetFurthestDistance(distance);
    SaveData::SetCoins(AddSaturated(SaveData::Coins(), coins));
    SaveDailyWord();
    Mission::SaveAll();
    // The best is the run's score as every screen shows it, to the nearest whole point: a best
    // cut short of it would read one point less on the new-best screen than on the results.
    const float shownScore = std::round(TempData::ScoreThisRun);
    if (shownScore > SaveData::BestScore()) {
        SaveData::SetBestScore(shownScore);
        TempData::BestScore = TruncateSaturated(shownScore);
        TempData::HitHighscore = true;
        platform::Analytics::LogEvent("new_highscore", "highscore", double(TempData::ScoreThisRun));
    }
}

void GamePlayer::ResetPlayerData() {
    TempData::ShouldDeathRocket = false;
    TempData::HelicopterMod = 1;
    TempData::PlayerRunSpeed = TempData::kStartRunSpeed;
    TempData::IsResurrectionActive = false;
    TempData::IsSuperResurrectionActive = false;
    TempData::InvincibilityTimeRemaining = 0;
    TempData::BoostTimeRemaining = 0;
    TempData::MagnetTimeRemaining = 0;
    TempData::CoinSprint = 0;
    TempData::SprintTimeRemaining = 0;
    TempData::CoinMultiplierTimeRemaining = 0;
    TempData::ScoreMultiplierTimeRemaining = 0;
    TempData::IsSuperBoosting = false;
    TempData::ChavTilesRemaining = 0;
    TempData::BoughtResurrectionsThisRun = 0;
    TempData::FreeResurrectionsThisRun = 0;
    timeRunning = 0;
    // A run left while the pet waits at a lesson must not leave the game's animations slowed to
    // its standstill: what is laid next would take that for its own speed.
    tutorialMult = 1;
    TempData::TutorialSpeed = 1;
    if (playerMovement) {
        playerMovement->m_tilt = 0;
        playerMovement->m_PlayerJumpHeight = 0;
        playerMovement->m_PlayerJumpVelocity = 0;
        playerMovement->m_PlayerSlide = 0;
    }
    m_Stumble = 0;
    currentPlayerState = PlayerState::Running;
    m_IsInResurrectionMenu = false;
    m_DeathUnderway = false;
}

void GamePlayer::CleanupPlayerObjects() {
    if (Trails::TrailEmitter* trail = trailEmmiter.Get()) trail->GetTransform().SetParent(nullptr);
    PoolingManager::Recycle(m_PlayerShadow.Get());
    m_PlayerShadow = nullptr;
    PoolingManager::Recycle(m_PlayerObject.Get());
    m_PlayerObject = nullptr;
    // The basket goes with the run even when no super boost came to take it.
    if (engine::GameObject* basket = m_Basket.Get()) engine::GameObject::Destroy(basket);
    m_Basket = nullptr;
    if (gameCamera) gameCamera->Cleanup();
}

void GamePlayer::StartSuperBoostIfAsked() {
    if (!TempData::IsSuperBoosting) return;
    if (TempData::SuperBoostLevel == 1) {
        currentPlayerState = PlayerState::SuperBoost;
        playerAnim->StartBoost();
        TempData::SuperBoostTime = kSuperBoostSeconds;
        StartRoutine(SuperBoostEnd());
    } else {
        TempData::SuperBoostTime += kSuperBoostExtra;
    }
    TempData::IsSuperBoosting = false;
}

engine::Routine GamePlayer::SuperBoostEnd() {
    while (TempData::SuperBoostTime > kSuperBoostEndsAt) {
        if (!RunStillOn()) co_return;
        if (!TempData::IsPaused) TempData::SuperBoostTime -= engine::Time::DeltaTime();
        AWAIT(engine::NextFrame());
    }
    if (currentPlayerState == PlayerState::SuperBoost) {
        GameAudioController::StopHeadStart();
        if (playerAnim) playerAnim->EndBoost();
    }
    for (;;) {
        if (!RunStillOn()) co_return;
        if (!TempData::IsPaused) TempData::SuperBoostTime -= engine::Time::DeltaTime();
        if (TempData::SuperBoostTime <= 0) break;
        AWAIT(engine::NextFrame());
    }
    if (currentPlayerState == PlayerState::SuperBoost) currentPlayerState = PlayerState::Running;
}
