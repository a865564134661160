/*
 * Runs the prize wheel from the video request to the announcement of the win. Spin draws a prize,
 * has it paid, saved and painted on a segment, then turns the wheel by a distance picked from that
 * segment's window, so the outcome is settled before anything moves. Stopped then releases the top
 * bar's counters, announces the win and brings the buttons back. m_Spinning blocks a second spin
 * and the Home button's exit, and m_ShowsWin tells the next spin to refresh the face first.
 */
#include "screens/rewards/MenuWheelSpin.h"

#include <cmath>

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuTopBar.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "platform/Analytics.h"
#include "save/SaveData.h"
#include "services/VideoRewardHelper.h"

namespace {

using Kind = CardRewards::RewardType;
using Segment = MenuWheelSpin::Segment;
using Card = MenuWheelSpin::MysteryCard;

// Each row gives the kind, the announcement, the segment's label, the picture, its scale and the
// rarity. The amounts in the texts must agree with those in Pay, and the rarity must be spelled as
// in kWindows for a stopping place to be found.
const std::array<MenuWheelSpin::Prize, 9> kPrizes{{
    {Kind::coins5k, "5000 COINS!", "x5000!", &Card::Coins, 1, "rare"},
    {Kind::coins2k, "2000 COINS!", "x2000!", &Card::Coins, 1, "uncommon"},
    {Kind::coins500, "500 COINS!", "x500!", &Card::Coins, 1, "common"},
    {Kind::coins100, "100 COINS!", "x100!", &Card::Coins, 1, "common"},
    {Kind::gems5, "5 GEMS!", "x5!", &Card::Gems, 0.7f, "common"},
    {Kind::gems3, "3 GEMS!", "x3!", &Card::Gems, 0.7f, "common"},
    {Kind::gems50, "50 GEMS!", "x50!", &Card::Gems, 0.7f, "rare"},
    {Kind::shield, "SHIELD!", "x1!", &Card::Shield, 0.6f, "uncommon"},
    {Kind::superBoost, "SUPER BOOST!", "x1!", &Card::SuperBoost, 0.6f, "uncommon"},
}};

// The two places where a prize of one rarity may stop: a segment and the range of clockwise
// degrees that brings it under the pointer. A range must lie within its segment, or the wheel
// would stop on another prize.
struct RarityWindows {
    std::string_view Rarity;
    MenuWheelSpin::Window Slot1, Slot2;
};
constexpr std::array<RarityWindows, 4> kWindows{{
    {"common", {Segment::Orange, 10, 40}, {Segment::LighBlue, 190, 210}},
    {"rare", {Segment::Red, 50, 85}, {Segment::LightGreen, 230, 260}},
    {"uncommon", {Segment::Purple, 95, 125}, {Segment::Green, 280, 300}},
    {"ultra rare", {Segment::Blue, 140, 170}, {Segment::Yellow, 320, 350}},
}};

// The order in which decoys fill the empty segments.
constexpr std::array kDecoyOrder{Segment::Blue,  Segment::Yellow,    Segment::Purple,
                                 Segment::Green, Segment::Orange,    Segment::LighBlue,
                                 Segment::Red,   Segment::LightGreen};

// Adds the prize to the balance and saves it at once. The amounts are written out here and not
// read from kPrizes, so a changed prize has to be changed in both places.
void Pay(Kind kind) {
    const auto coins = [](int amount) {
        SaveData::SetCoins(SaveData::Coins() + amount);
        SaveData::SaveCoins();
        platform::Analytics::EarnCurrency("coins", std::to_string(amount));
    };
    const auto gems = [](int amount) {
        SaveData::SetGems(SaveData::Gems() + amount);
        SaveData::SaveAll();
        platform::Analytics::EarnCurrency("gems", std::to_string(amount));
    };
    switch (kind) {
        case Kind::coins5k:
            return coins(5000);
        case Kind::coins2k:
            return coins(2000);
        case Kind::coins500:
            return coins(500);
        case Kind::coins100:
            return coins(100);
        case Kind::gems5:
            return gems(5);
        case Kind::gems3:
            return gems(3);
        case Kind::gems50:
            return gems(50);
        case Kind::shield:
            SaveData::SetHelmet(SaveData::Helmet() + 1);
            return SaveData::SaveAll();
        case Kind::superBoost:
            SaveData::SetSuperBoost(SaveData::SuperBoost() + 1);
            return SaveData::SaveAll();
    }
}

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

}  // namespace

// A kind without a row gets the first one, 5000 coins, so a new kind needs a row in kPrizes as
// well as a case in Pay.
const MenuWheelSpin::Prize& MenuWheelSpin::PrizeOf(RewardType kind) {
    for (const Prize& prize : kPrizes)
        if (prize.Kind == kind) return prize;
    return kPrizes.front();
}

// Slot 1 picks the first window and any other number the second. Null means the rarity has no row;
// otherwise the pointer stays valid, as the table is static.
const MenuWheelSpin::Window* MenuWheelSpin::WindowOf(std::string_view rarityName, int slot) {
    for (const RarityWindows& windows : kWindows)
        if (windows.Rarity == rarityName) return slot == 1 ? &windows.Slot1 : &windows.Slot2;
    return nullptr;
}

void MenuWheelSpin::Start() {
    if (HomeBtn) HomeBtn->OnClick.Subscribe(*this, [this] { BackButtonOnClick(); });
    if (TapToSpin) TapToSpin->OnClick.Subscribe(*this, [this] { TapToSpinOnClick(); });
    cardRewardsManager = std::make_unique<CardRewardsManager>();
}

// ---- the face

void MenuWheelSpin::Paint(Segment at, const Prize& prize, bool scaled) {
    const std::size_t index = std::size_t(at);
    if (engine::ui::Sprite* sprite = card.Segments[index].Get()) {
        // The prize names a field of the card, and that field holds the picture's name.
        sprite->SetSpriteName(card.*prize.Sprite);
        if (scaled) sprite->GetTransform().SetLocalScale(engine::Vec3{prize.Scale});
    }
    if (engine::ui::Text* text = card.Texts[index].Get()) text->SetText(std::string{prize.Label});
}

// Fills the whole face with random decoys, none of which is paid. Each pass draws one prize and
// puts it on the first segment in kDecoyOrder still unpainted, so the same prize may appear more
// than once.
void MenuWheelSpin::AssignSpritesEverywhere() {
    m_ShowsWin = false;
    std::array<bool, kSegments> painted{};
    for (int decoy = 0; decoy < kSegments; ++decoy) {
        // Without a reward manager to draw from, each decoy is 100 coins.
        const Prize& prize =
            PrizeOf(CardRewardsManager::Instance
                        ? CardRewardsManager::Instance->GetRandomCardReward().Reward
                        : Kind::coins100);
        for (const Segment at : kDecoyOrder) {
            if (painted[std::size_t(at)]) continue;
            Paint(at, prize, true);
            painted[std::size_t(at)] = true;
            break;
        }
    }
}

MenuWheelSpin::Segment MenuWheelSpin::SegmentAtPointer() const {
    if (!spinner) return Segment::Orange;
    // The wheel turns clockwise, so its z angle runs negative.
    const float turned = -spinner->GetTransform().LocalEulerAngles().z;
    // Brings any angle into 0 to 360: a z of 260 gives -260 and then 100, the same as a z of -100.
    const float degrees = std::fmod(std::fmod(turned, 360.0f) + 360.0f, 360.0f);
    return Segment(int(degrees / kSegmentDegrees) % kSegments);
}

// ---- showing and leaving

void MenuWheelSpin::Show() {
    platform::Analytics::LogScreen("Wheel_Spin", "MenuWheelSpin");
    if (!m_Spinning) UpdateUI();
    if (TapToSpinText) TapToSpinText->SetActive(true);
    if (PrizeText) PrizeText->Owner().SetActive(false);
    // The rest mark's rotation puts the wheel back upright, whatever angle the last spin left.
    if (spinner && spinnerPos)
        spinner->GetTransform().SetLocalRotation(spinnerPos->GetTransform().LocalRotation());
    IMenu::Show();
    if (TapToSpin) TapToSpin->Owner().SetActive(true);
    if (!hadFirstSpin) UpdateUI();
}

// Whatever ends the screen, the bar goes back to the balance.
void MenuWheelSpin::Hide() {
    if (topBar) topBar->ReleaseCounts();
    IMenu::Hide();
}

// Spinning hides Home until the win is acknowledged, so testing the button also keeps the back key
// from leaving under the win's box.
void MenuWheelSpin::OnBackButtonPressed() {
    if (HomeBtn && HomeBtn->Owner().ActiveInHierarchy() && !m_Spinning) BackButtonOnClick();
}

void MenuWheelSpin::BackButtonOnClick() {
    if (m_Spinning) return;
    if (NMenuManager* menus = Menus()) menus->ClearToMainMenu();
}

void MenuWheelSpin::BackButtonPressed() {
    if (IsPanelShowing())
        if (NMenuManager* menus = Menus()) menus->ClearToMainMenu();
}

void MenuWheelSpin::CardClicked() { StartRoutine(DelayedExit()); }

void MenuWheelSpin::ShowButtons(bool shown) {
    for (const auto* button : {&HomeBtn, &TapToSpin})
        if (*button) (*button)->Owner().SetActive(shown);
}

// Only asks for the video; the wheel is turned by Spin.
void MenuWheelSpin::TapToSpinOnClick() {
    if (m_Spinning) return;
    GameAudioController::PlayMenuForward();
    VideoRewardHelper::Instance()->WatchVideoSpinWheel();
}

// ---- the spin

engine::Routine MenuWheelSpin::Spin() {
    if (m_Spinning) co_return;  // a second payout for the same spin turns nothing
    // Set before the first wait, so a second call in the same frame is already refused.
    m_Spinning = true;
    ShowButtons(false);
    AWAIT(engine::NextFrame());
    GameAudioController::PlayMenuForward();
    // The decoys of the spin before stayed up while its win showed.
    if (m_ShowsWin) UpdateUI();
    if (!cardRewardsManager) cardRewardsManager = std::make_unique<CardRewardsManager>();
    const Kind drawn = cardRewardsManager->GetRandomCardReward().Reward;
    // The prize is paid and stored before the wheel moves; the top bar tells of it only when
    // the wheel has stopped on it.
    if (topBar) topBar->HoldCounts();
    // Has to come before the distance is picked, since it sets the rarity and slot that choose the
    // window.
    SetSpriteAndTextForReward(PrizeOf(drawn));
    // The windows are measured from an upright wheel. An angle left from the last spin would be
    // added to the distance and bring a different segment to the pointer.
    if (spinner) spinner->GetTransform().SetLocalRotation(engine::Identity());
    if (PrizeText) PrizeText->Owner().SetActive(false);
    if (const Window* window = WindowOf(rarity, segment))
        distanceToSpin = engine::Random::Range(window->From, window->To + 1);
    hadFirstSpin = true;
    AWAIT(StartRoutine(RotateCentreSpinner(float(distanceToSpin))));
}

// Settles the win. For 50 gems, which are rare, slot 2 paints LightGreen and leaves Spin to pick a
// distance from 230 to 260. The slot is drawn as 1 or 2.
void MenuWheelSpin::SetSpriteAndTextForReward(const Prize& prize) {
    if (PrizeText) PrizeText->SetText(std::string{prize.Text});
    rarity = prize.Rarity;
    segment = engine::Random::Range(1, 3);
    Pay(prize.Kind);
    if (const Window* window = WindowOf(rarity, segment)) Paint(window->Stop, prize, false);
    m_ShowsWin = true;
    SaveData::SaveAll();
}

// Turns the wheel through the extra turns plus the distance, dropping to a half, a third and a
// quarter of full speed as the remainder shrinks. kFullTurns has to be whole turns, or every
// window would be shifted.
engine::Routine MenuWheelSpin::RotateCentreSpinner(float distance) {
    totalDistance = distance + kFullTurns;
    distanceTraveled = 0;
    // The wheel halts on the first step that passes kStopShort before the total, so the exact
    // angle varies a little with the frame time.
    while (distanceTraveled <= totalDistance - kStopShort) {
        const float left = totalDistance - distanceTraveled;
        const float factor = left >= kFirstSlow    ? 1.0f
                             : left >= kSecondSlow ? 1.0f / 2
                             : left >= kLastSlow   ? 1.0f / 3
                                                   : 1.0f / 4;
        const float step = kSpeed * factor * engine::Time::DeltaTime();
        if (spinner) {
            engine::Transform& wheel = spinner->GetTransform();
            wheel.SetLocalRotation(wheel.LocalRotation() * engine::Euler({0, 0, -step}));
        }
        // Counted even without a spinner, so the loop still ends and Stopped still releases the
        // buttons and counters.
        distanceTraveled += step;
        AWAIT(engine::NextFrame());
    }
    Stopped();
}

// Ends the spin: the flag and the counters are released first, then the win is announced.
void MenuWheelSpin::Stopped() {
    m_Spinning = false;
    if (topBar) topBar->ReleaseCounts();
    const std::string prize = PrizeText ? PrizeText->String() : std::string{};
    if (!ZQMsgBox::IsShowingDialog()) {
        // The box may outlast the screen, so its answer goes through a handle that is tested
        // before use.
        const engine::Handle<MenuWheelSpin> self = this;
        ZQMsgBox::Show("SPINNER WINNER!", "You've Won " + prize + "!", ZQMsgBoxType::OK,
                       [self](ZQMsgBoxResponse answer) {
                           if (answer == ZQMsgBoxResponse::OK && self) self->ShowButtons(true);
                       });
    } else {
        ShowButtons(true);  // the win's box cannot show, so nothing else would bring them back
    }
    // The decoys are not drawn anew here but at the next spin or showing: repainting now would
    // put some other prize under the pointer while the box announces the one won.
    if (TapToSpinText) TapToSpinText->SetActive(false);
    // The prize's name takes the place of the invitation to spin, which stands at the same spot.
    if (PrizeText) PrizeText->Owner().SetActive(true);
    StartRoutine(DelayedExit());
}

// Closes nothing: it shows the prize text again one frame later, so a hide in the frame of the
// call does not last.
engine::Routine MenuWheelSpin::DelayedExit() {
    AWAIT(engine::NextFrame());
    if (PrizeText) PrizeText->Owner().SetActive(true);
}

// Moves nothing itself; it keeps m_Animating set for 0.05 + 0.25 = 0.3 seconds. The flag is
// cleared before the action runs, so the action may start something that checks it.
engine::Routine MenuWheelSpin::AnimatedShow(std::function<void()> finishAction) {
    m_Animating = true;
    AWAIT(engine::Wait(0.05f));
    AWAIT(engine::Wait(0.25f));
    m_Animating = false;
    if (finishAction) finishAction();
}

// The counterpart for hiding, with the same 0.3 seconds and the same order at the end.
engine::Routine MenuWheelSpin::AnimatedHide(std::function<void()> finishAction) {
    m_Animating = true;
    AWAIT(engine::Wait(0.3f));
    m_Animating = false;
    if (finishAction) finishAction();
}
