#include "screens/run/MenuPlay.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/Reachability.h"
#include "runner/GamePlayer.h"
#include "runner/powerups/PowerBar.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/ScreenText.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "track/ZQTile.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

using engine::Vec3;
using screens::SetShown;
using screens::SetText;

namespace {

// The shield icon blinks through its cooldown: hidden in the first and third quarter of every
// second that is left.
bool ShieldBlinkHidden(float cooldown) {
    const float fraction = cooldown - std::floor(cooldown);
    return fraction < 0.25f || (fraction > 0.5f && fraction < 0.75f);
}

float Share(float remaining, float length) {
    return remaining <= 0 || length <= 0 ? 0.0f : remaining / length;
}

// The tutorial's prompts, by the end of the tutorial tile's name. A row with an arrow points it
// the way the swipe goes; a gate holds the prompt back until the runner is that far into the
// tile, so the jump and slide prompts come when they can be acted on.
struct TutorialArrow {
    Vec3 Angle;
    Vec3 Offset;
};
struct TutorialPrompt {
    std::string_view Suffix;
    std::string_view Text;
    std::optional<TutorialArrow> Arrow;
    float Gate = 0;
    bool TapHint = false;
};

constexpr TutorialArrow kLeft{{0, 0, 90}, {1, 0, 0}};
constexpr TutorialArrow kRight{{0, 0, -90}, {-1, 0, 0}};
constexpr TutorialArrow kUp{{0, 0, 0}, {0, -1, 0}};
constexpr TutorialArrow kDown{{0, 0, 180}, {0, 1, 0}};
// The prompts show from where the runner takes their gesture: one that showed sooner would
// refuse a player who obeys it at once, and stay up.
constexpr float kJumpGate = GamePlayer::kTutorialJumpFrom;
constexpr float kSlideGate = GamePlayer::kTutorialSlideFrom;
constexpr std::string_view kGreat = "Great! Let's Keep Running!";
constexpr std::string_view kTutorialPrefix = "Tutorial";
constexpr std::string_view kFreeMove = "FreeMove fill";

const std::array kTutorialPrompts{
    TutorialPrompt{"Introduction", "Let's gallop!"},
    TutorialPrompt{"Swipe Left", "Swipe Left To Move!", kLeft},
    TutorialPrompt{"Swipe Right", "Swipe Right!", kRight},
    TutorialPrompt{"Jumping", "Swipe Up To\nJump!", kUp, kJumpGate},
    TutorialPrompt{"Jumping 2", "Swipe Up!", kUp, kJumpGate},
    TutorialPrompt{"Swipe Left 2", "Swipe Left!", kLeft},
    TutorialPrompt{"Sliding", "Swipe Down To Slide!", kDown, kSlideGate},
    TutorialPrompt{"Sliding 2", "Swipe Down!", kDown, kSlideGate},
    TutorialPrompt{"Coins", "Collect Coins!"},
    TutorialPrompt{"Invincibility", "Double Tap For Rainbow Shield!", {}, 0, true},
    TutorialPrompt{"End", kGreat},
};

float LengthSquared(Vec3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

bool Resting(Vec3 offset) {
    return std::abs(offset.x) <= MenuPlay::kArrowRest &&
           std::abs(offset.y) <= MenuPlay::kArrowRest && std::abs(offset.z) <= MenuPlay::kArrowRest;
}

float TowardZero(float value, float step) {
    if (std::abs(value) <= MenuPlay::kArrowRest) return value;
    return value > 0 ? std::max(value - step, 0.0f) : std::min(value + step, 0.0f);
}

void LogButton(std::string_view event, std::string_view button) {
    platform::Analytics::LogEvent(event, "ButtonClicked", button);
}

}  // namespace

// ---- the screen

void MenuPlay::Start() {
    if (PauseButton) PauseButton->OnClick.Subscribe(*this, [this] { PauseButtonOnClick(); });
    if (SuperBoostButton)
        SuperBoostButton->OnClick.Subscribe(*this, [this] { SuperBoostButtonOnClick(); });
    if (DeathRocketButton)
        DeathRocketButton->OnClick.Subscribe(*this, [this] { DeathRocketButtonOnClick(); });
    // The head-start and rocket buttons stand in the bottom corners: the banner would hide them.
    m_Lift.Record(*this, {SuperBoostButton ? &SuperBoostButton->Owner() : nullptr,
                          DeathRocketButton ? &DeathRocketButton->Owner() : nullptr});
    m_PlayerObject = engine::FindObjectOfType<GamePlayer>();
}

void MenuPlay::Show() {
    IMenu::Show();
    // Like every screen's banner, the run's waits for the advert region and, where the law asks,
    // for the player's consent choice.
    if (platform::CurrentReachability() != platform::Reachability::NotReachable &&
        ZQConsentForm::AdvertsAllowed()) {
        PluginInterface::AdsInstance().Banner.Show(
            PluginInterface::BrackwellAdManager::AdPosition::Bottom);
        if (Banner) {
            Banner->Owner().SetActive(true);
            constexpr float kPerUnit = engine::ui::Canvas::kCanvasUnitsPerUnit;
            Banner->SetSize({csVelloway::PaddedBannerWidth() / kPerUnit,
                             csVelloway::PaddedBannerHeight() / kPerUnit});
        }
        SetShown(AdIcon.Get(), true);
        showBanner = true;
    }
    platform::Analytics::LogScreen("inGame", "MenuPlay");
    ResetNotifications();
    if (TempData::SuperBoostLevel == 0) {
        SetShown(boostBarSprite ? &boostBarSprite->Owner() : nullptr, false);
        SetShown(boostArrow ? &boostArrow->Owner() : nullptr, false);
        SetShown(boostTxt.Get(), false);
    }
    UpdateCoinDisplay();
    UpdateMultiplier();
    if (TempData::GameState == GameState::Playing &&
        TempData::DistanceThisRun >= kPauseButtonDistance)
        ShowPause();
    SetShown(ResumeCountdownLabel ? &ResumeCountdownLabel->Owner() : nullptr, false);
    SetShown(SuperBoostButton ? &SuperBoostButton->Owner() : nullptr,
             SaveData::SuperBoost() >= 1 && SaveData::CompletedTutorial() &&
                 TempData::DistanceThisRun <= kSuperBoostDistance);
}

// The display's work goes on while the panel is hidden: only the banner lift needs it showing.
void MenuPlay::Update() {
    m_Lift.Update(*this);
    HideSuperBoostWhenLate();
    ShowShieldStock();
    ShowScore();
    ShowCoinSprint();
    ShowPowerBars();
    if (ZQMsgBox::IsShowingDialog()) PauseButtonOnClick();
    ShowTutorial();
}

// ---- the display

void MenuPlay::PauseButtonOnClick() {
    if (!m_PlayerObject) m_PlayerObject = GamePlayer::m_GamePlayer;
    if (const GamePlayer* runner = m_PlayerObject.Get())
        if (runner->currentPlayerState == PlayerState::Dead) return;
    if (TempData::GameState != GameState::Playing) return;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayPauseMenu();
    LogButton("InGameButtons", "Pause");
}

void MenuPlay::UpdateCoinDisplay() {
    SetText(CoinText.Get(), screens::WithSeparators(TempData::CoinsCollectedOnRun));
}

void MenuPlay::UpdateMultiplier() {
    engine::ui::Text* text = ScoreMultiplierText.Get();
    if (!text) return;
    const int multiplier = TempData::ScoreMultiplier();
    SetShown(&text->Owner(), multiplier >= 2);
    if (multiplier >= 2) SetText(text, fmt::format("X{}", multiplier));
}

void MenuPlay::ShowPause() { SetShown(PauseButton ? &PauseButton->Owner() : nullptr, true); }

void MenuPlay::HidePauseButton() { SetShown(PauseButton ? &PauseButton->Owner() : nullptr, false); }

void MenuPlay::ShowShieldStock() const {
    const int stock = SaveData::Helmet();
    if (stock < 1) {
        SetShown(shields.Get(), false);
        return;
    }
    SetText(shieldTxt.Get(), fmt::format("{}", stock));
    const float cooldown = TempData::InvincibilityCooldown;
    SetShown(shields.Get(), !(cooldown > 0 && ShieldBlinkHidden(cooldown)));
}

void MenuPlay::ShowScore() const {
    SetText(ScoreText.Get(), screens::WithSeparators(TempData::ScoreThisRun));
}

void MenuPlay::ShowCoinSprint() const {
    float fill = 0;
    engine::ParticleSystem* stars = StarBar.Get();
    if (TempData::CoinSprintEnabled) {
        fill = Share(TempData::CoinSprintTime, SaveData::CoinBoostTimes[SaveData::CoinBoost()]);
        if (stars) {
            SetShown(&stars->Owner(), true);
            if (!stars->IsPlaying()) stars->Play();
            stars->GetTransform().SetLocalScale({1, 1, fill});
            stars->GetTransform().SetLocalPosition({0, 5 * fill - 5, 0});
        }
    } else {
        if (stars) {
            stars->Stop();
            SetShown(&stars->Owner(), false);
        }
        if (TempData::CoinSprintValue > 0)
            fill = float(TempData::CoinSprint) / float(TempData::CoinSprintValue);
    }
    if (staminaBar) staminaBar->SetClipRect({{0, 0}, {1, std::clamp(fill, 0.0f, 1.0f)}});
    SetShown(CoinBoostTxt.Get(), TempData::CoinSprintEnabled);
}

void MenuPlay::ShowPowerBars() const {
    using Type = PowerBar::PowerType;
    std::array<std::pair<Type, float>, 4> shares{{
        {Type::Magnet,
         Share(TempData::MagnetTimeRemaining, SaveData::MagnetLengths[SaveData::Magnet()])},
        {Type::DoubleJump, Share(TempData::DoubleJumpTimeRemaining,
                                 SaveData::DoubleJumpLengths[SaveData::DoubleJump()])},
        {Type::Shield, Share(TempData::InvincibilityTimeRemaining, SaveData::InvincibilityTime)},
        {Type::X2, Share(TempData::ScoreMultiplierTimeRemaining,
                         SaveData::ScoreMultiplierLengths[SaveData::DoubleScore()])},
    }};
    // Two power-ups at once count toward the mission; the shield is not one of them.
    const int running = (shares[0].second > 0) + (shares[1].second > 0) + (shares[3].second > 0);
    if (running >= 2) Mission::AddProgressToMissions(MissionType::MultPowerUps, 1);
    std::stable_sort(shares.begin(), shares.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    const std::array<PowerBar*, 4> bars{powerBar1.Get(), powerBar2.Get(), powerBar3.Get(),
                                        powerBar4.Get()};
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) bars[i]->SetValues(shares[i].first, shares[i].second);
}

// ---- the tutorial

// The prompt is shown or hidden once a frame, after the rules have decided.
void MenuPlay::ShowTutorial() {
    if (TempData::ShowEndTutorial && endTutorialTime > 0) {
        SetShown(tutorial.Get(), true);
        SetText(tutorialText.Get(), std::string{kGreat});
        endTutorialTime -= engine::Time::DeltaTime();
        return;
    }
    const stCell* cell = TempData::PlayerCurrentCell.get();
    const ZQTile* tile = cell ? cell->TileDefinition.get() : nullptr;
    if (!tile) {
        SetShown(tutorial.Get(), false);
        return;
    }
    if (!tile->Name.starts_with(kTutorialPrefix)) {
        SetShown(tutorial.Get(), false);
        HideTutorialArrow();
        return;
    }
    SetShown(tapClip.Get(), false);
    SetShown(tutorial.Get(), ShowTutorialTile(tile->Name));
}

bool MenuPlay::ShowTutorialTile(std::string_view tileName) {
    for (const TutorialPrompt& prompt : kTutorialPrompts) {
        if (!tileName.ends_with(prompt.Suffix)) continue;
        // A prompt without a gate shows from the tile's very start, where the timer is 0.
        if (prompt.Gate > 0 && TempData::PlayerTimer <= prompt.Gate) return false;
        // Once a prompt, by its tile's name (the texts break lines): what a player was asked,
        // and when, reads off the log.
        if (tutorialText && tutorialText->String() != prompt.Text)
            Log::Info("Tutorial asks: {}", prompt.Suffix);
        SetText(tutorialText.Get(), std::string{prompt.Text});
        if (prompt.Arrow) ShowTutArrow(prompt.Arrow->Angle, prompt.Arrow->Offset);
        if (prompt.TapHint) SetShown(tapClip.Get(), true);
        return true;
    }
    if (tileName.find(kFreeMove) != std::string_view::npos) return false;
    HideTutorialArrow();
    return true;
}

void MenuPlay::HideTutorialArrow() const {
    SetShown(tutArrow ? &tutArrow->Owner() : nullptr, false);
}

void MenuPlay::ShowTutArrow(Vec3 angle, Vec3 offset) {
    engine::ui::Sprite* arrow = tutArrow.Get();
    if (!arrow || arrow->Owner().ActiveSelf()) return;
    Log::Info("ShowTutArrow");
    arrow->Owner().SetActive(true);
    arrow->GetTransform().SetLocalEulerAngles(angle);
    arrow->GetTransform().SetLocalPosition(offset * kArrowStart);
    // A new arrow takes over from the one before: two slides would pull it both ways.
    m_ArrowFade.Stop();
    m_ArrowSlide.Stop();
    m_ArrowFade = StartRoutine(FadeInArrow());
    m_ArrowSlide = StartRoutine(SlideArrow(offset));
}

engine::Routine MenuPlay::FadeInArrow() {
    const engine::Handle<engine::ui::Sprite> arrow = tutArrow;
    if (arrow) arrow->SetAlpha(0);
    while (arrow && arrow->Alpha() < 1) {
        AWAIT(engine::EndOfFrame());
        if (arrow) arrow->SetAlpha(arrow->Alpha() + kArrowFadeRate * engine::Time::DeltaTime());
    }
    if (arrow) arrow->SetAlpha(1);
}

// The arrow travels in the swipe's direction and rests kArrowStart x kArrowRest from its anchor;
// an offset that starts within a tenth of the anchor goes straight to it.
engine::Routine MenuPlay::SlideArrow(Vec3 offset) {
    const engine::Handle<engine::ui::Sprite> arrow = tutArrow;
    while (arrow && LengthSquared(offset) > 0.01f && !Resting(offset)) {
        AWAIT(engine::EndOfFrame());
        const float step = kArrowSpeed * engine::Time::DeltaTime();
        offset = {TowardZero(offset.x, step), TowardZero(offset.y, step),
                  TowardZero(offset.z, step)};
        if (arrow) arrow->GetTransform().SetLocalPosition(offset * kArrowStart);
    }
    if (arrow && LengthSquared(offset) <= 0.01f) arrow->GetTransform().SetLocalPosition(Vec3{0});
}

// ---- dormant

void MenuPlay::ShowPowerups() {
    HidePauseButton();
    SetShown(DeathRocketButtonObject.Get(), true);
    SetShown(SuperBoostButton ? &SuperBoostButton->Owner() : nullptr, true);
}

void MenuPlay::UpdateGliderBar() {
    constexpr float kGliderDrain = 0.1f;  // of the bar per second
    TempData::GliderPower =
        std::clamp(TempData::GliderPower - kGliderDrain * engine::Time::DeltaTime(), 0.0f, 1.0f);
}
