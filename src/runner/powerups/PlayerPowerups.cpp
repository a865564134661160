/*
 * Turns pickups into timers and counts those timers down. UpdatePowerUpCollisions tests the
 * current cell's power-ups against the pet and sets a timer or pays out at once; UpdatePowerups
 * then takes the frame time off and ends effects such as the magnet helmet and the score
 * multiplier. The timers are shared through TempData, and their lengths come from tables in
 * SaveData. Start has to run first, since the helmet and the shield's look go through the
 * controller and material it stores.
 */
#include "runner/powerups/PlayerPowerups.h"

#include <cmath>

#include "core/GameAudioController.h"
#include "engine/render/Material.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "runner/powerups/MagnetController.h"
#include "save/DailyTaskManager.h"
#include "save/Mission.h"
#include "save/Saturating.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/WZSegmentManager.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace {

constexpr const char* kAlpha = "_Alpha";

// Coins that start the next coin sprint: each sprint asks for more, up to a ceiling.
std::int32_t NextSprintValue(std::int32_t value) {
    switch (value) {
        case 200:
            return 500;
        case 500:
            return 800;
        case 800:
            return 1200;
        default:
            return value;
    }
}

// The table's entry for an upgrade level, held within its bounds: with 5 entries, level 7 reads
// entry 4 and level -1 reads entry 0.
template <std::size_t N>
float LengthAt(const std::array<float, N>& table, std::int32_t level) {
    return table[std::size_t(std::clamp<std::int32_t>(level, 0, std::int32_t(N) - 1))];
}

void Progress(MissionType type) { Mission::AddProgressToMissions(type, 1); }

void UpdateMultiplierDisplay() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->UpdateMultiplyerDisplay();
}

}  // namespace

void PlayerPowerups::Start(MagnetController* controller,
                           std::shared_ptr<engine::Material> rainbow) {
    magnetController = controller;
    rainbowMaterial = std::move(rainbow);
    CanDoubleJump = false;
}

void PlayerPowerups::SetRainbowAlpha(float alpha) const {
    if (rainbowMaterial) rainbowMaterial->SetFloat(kAlpha, alpha);
}

void PlayerPowerups::UpdatePowerUpCollisions(engine::Vec3 playerPosition) {
    stCell* cell = TempData::PlayerCurrentCell.get();
    if (!cell) return;
    std::vector<PowerUpObject>& powerUps = cell->PowerUps;
    // Runs from the back because a picked-up entry is erased inside the loop: the erase moves only
    // entries already looked at, so none is skipped.
    for (std::size_t i = powerUps.size(); i-- > 0;) {
        const engine::Transform* model = powerUps[i].mesh ? powerUps[i].mesh->Transform() : nullptr;
        if (!model) continue;
        const engine::Vec3 gap = glm::abs(model->Position() - playerPosition);
        // The reach is a box, not a sphere: gaps of 0.4 in x, 0.9 in y and 0.4 in z pick it up,
        // while exactly 0.5 in x does not.
        if (gap.x >= kPickupAcross || gap.z >= kPickupAcross || gap.y >= kPickupHeight) continue;

        Progress(MissionType::PickUpPowerup);
        // The timed kinds set their timer rather than add to it, so a second magnet brings the
        // time back to one full length.
        switch (powerUps[i].type) {
            case PowerUpType::Sprint:
                GameAudioController::PlayPowerUp();
                TempData::BoostTimeRemaining =
                    LengthAt(SaveData::SprintLengths, SaveData::DoubleJump());
                break;
            case PowerUpType::Magnet:
                GameAudioController::PlayPowerUp();
                TempData::MagnetTimeRemaining =
                    LengthAt(SaveData::MagnetLengths, SaveData::Magnet());
                if (MagnetController* magnet = magnetController.Get()) magnet->ShowMagnetHelmet();
                GameAudioController::PlayMagnet();
                Progress(MissionType::PickUpMagnet);
                break;
            case PowerUpType::ScoreMultiplier:
                GameAudioController::PlayPowerUp();
                TempData::ScoreMultiplierTimeRemaining =
                    LengthAt(SaveData::ScoreMultiplierLengths, SaveData::DoubleScore());
                TempData::SetScoreMultiplier(2);
                UpdateMultiplierDisplay();
                Progress(MissionType::PickupDoubleScore);
                break;
            case PowerUpType::DailyTaskLetter:
                if (DailyTaskManager* daily = DailyTaskManager::Manager.Get()) daily->AwardLetter();
                GameAudioController::PlayPickupLetter();
                break;
            case PowerUpType::MysteryBox:
                SaveData::SetUnopenedBoxes(AddSaturated(SaveData::UnopenedBoxes(), 1));
                if (NMenuManager* menus = NMenuManager::Manager.Get())
                    menus->SendNotification("you got a gift box!", "");
                Progress(MissionType::CollectMysteryBoxes);
                break;
            case PowerUpType::DoubleJump:
                GameAudioController::PlayPowerUp();
                TempData::DoubleJumpTimeRemaining =
                    LengthAt(SaveData::DoubleJumpLengths, SaveData::DoubleJump());
                CanDoubleJump = true;
                Progress(MissionType::PickupDoubleJump);
                break;
            default:
                break;
        }
        TempData::PowerupsCollected = AddSaturated(TempData::PowerupsCollected, 1);
        powerUps[i].Release();
        powerUps.erase(powerUps.begin() + std::ptrdiff_t(i));
    }
}

// CoinSprintEnabled keeps UpdatePowerups from starting a second sprint while this one runs. The
// target is raised here, at the start, so a sprint begun at 200 coins leaves 500 as the next
// target.
void PlayerPowerups::StartCoinSprint() {
    TempData::CoinSprintEnabled = true;
    if (TempData::CurrentSubTheme == enCellSubTheme::Tutorial)
        TempData::CurrentSubTheme = enCellSubTheme::Default;
    if (csVelloway* velloway = csVelloway::Instance.Get()) velloway->ShowRainbow();
    TempData::CoinSprintValue = NextSprintValue(TempData::CoinSprintValue);
    TempData::CoinSprintTime = LengthAt(SaveData::CoinBoostTimes, SaveData::CoinBoost());
}

void PlayerPowerups::EndCoinSprint() {
    // The count must go back to 0 together with the flag; a count still at or above the target
    // would start a new sprint on the next frame.
    TempData::CoinSprint = 0;
    TempData::CoinSprintEnabled = false;
    // The tutorial ends with its first coin sprint.
    const bool endTutorial = !SaveData::CompletedTutorial();
    // The answer is taken before the save flag is set below, because DestroyAndCreate needs it
    // afterwards.
    if (endTutorial) {
        TempData::CurrentSubTheme = enCellSubTheme::Default;
        SaveData::SetCompletedTutorial(true);
        platform::Analytics::LogEvent("tutorial_complete", "step", "complete");
        Log::Info("Tutorial complete");
        TempData::ShowEndTutorial = true;
    }
    WZSegmentManager::timeSinceTransition = 0;
    if (csVelloway* velloway = csVelloway::Instance.Get())
        velloway->DestroyAndCreate(endTutorial, true);
}

// The cooldown counts down only while no shield time is left. The frame that ends the shield sets
// the cooldown, and the next frame takes the early return, so the ending runs once per shield.
void PlayerPowerups::UpdateShield(float dT) {
    if (TempData::InvincibilityTimeRemaining <= 0) {
        if (TempData::InvincibilityCooldown > 0) TempData::InvincibilityCooldown -= dT;
        return;
    }
    TempData::InvincibilityTimeRemaining -= dT;
    const float left = TempData::InvincibilityTimeRemaining;
    if (left >= kShieldBlinkFrom) return;
    if (left <= 0) {
        SetRainbowAlpha(0);
        GameAudioController::StopShield();
        TempData::InvincibilityCooldown = kShieldCooldown;
    } else {
        // The whole part of the time left times 8 picks the phase: 0.95 s gives 7, which is odd,
        // so the rainbow is off; 0.8 s gives 6, so it is on.
        const bool odd = int(std::trunc(left * kShieldBlinkRate)) % 2 == 1;
        SetRainbowAlpha(odd ? 0 : 1);
    }
}

void PlayerPowerups::UpdatePowerups(float dT) {
    if (TempData::CoinSprint >= TempData::CoinSprintValue && !TempData::CoinSprintEnabled) {
        StartCoinSprint();
    } else if (TempData::CoinSprintEnabled) {
        TempData::CoinSprintTime -= dT;
        if (TempData::CoinSprintTime <= kSprintRunOut) EndCoinSprint();
    }

    if (TempData::MagnetTimeRemaining > 0) {
        TempData::MagnetTimeRemaining -= dT;
        // Tested only while the timer was still running, so the helmet and the sound are put away
        // once, on the frame that reaches 0.
        if (TempData::MagnetTimeRemaining <= 0) {
            if (MagnetController* magnet = magnetController.Get()) magnet->HideMagnetHelmet();
            GameAudioController::StopMagnet();
        }
    }
    if (TempData::BoostTimeRemaining > 0) TempData::BoostTimeRemaining -= dT;
    UpdateShield(dT);
    if (TempData::SprintTimeRemaining > 0) TempData::SprintTimeRemaining -= dT;
    if (TempData::CoinMultiplierTimeRemaining > 0) {
        TempData::CoinMultiplierTimeRemaining -= dT;
    } else {
        TempData::CoinMultiplier = 1;
    }
    if (TempData::ScoreMultiplierTimeRemaining > 0) {
        // Reached on the frame after the timer runs out. With the multiplier back at 1 the branch
        // is skipped, so the display is not refreshed every frame.
        TempData::ScoreMultiplierTimeRemaining -= dT;
    } else if (TempData::InnerScoreMultiplier > 1) {
        TempData::SetScoreMultiplier(1);
        UpdateMultiplierDisplay();
    }
    if (TempData::DoubleJumpTimeRemaining > 0) {
        TempData::DoubleJumpTimeRemaining -= dT;
    } else {
        CanDoubleJump = false;
    }
}

// Sets the full shield time without looking at the cooldown, so whether a shield may start is the
// caller's decision.
void PlayerPowerups::StartShield() {
    Progress(MissionType::UseHelmet);
    TempData::InvincibilityTimeRemaining = SaveData::InvincibilityTime;
    GameAudioController::PlayShield();
    SetRainbowAlpha(kShieldAlpha);
}
