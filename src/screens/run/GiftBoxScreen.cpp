#include "screens/run/GiftBoxScreen.h"

#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "services/ZQConsentForm.h"

void GiftBoxScreen::Start() {
    if (tapBtn) tapBtn->OnClick.Subscribe(*this, [this] { TapClick(); });
    if (continueBtn) continueBtn->OnClick.Subscribe(*this, [this] { ContinueClick(); });
    RecordRest({mainPanel.Get()});
    m_Lift.Record(*this);
}

void GiftBoxScreen::SetShown(const engine::Handle<engine::GameObject>& part, bool shown) {
    if (part && part->ActiveSelf() != shown) part->SetActive(shown);
}

void GiftBoxScreen::SetShown(const engine::Handle<engine::ui::Button>& button, bool shown) {
    if (button && button->Owner().ActiveSelf() != shown) button->Owner().SetActive(shown);
}

// The rest clip from its start, held there: the box stands closed.
void GiftBoxScreen::Rest(engine::Animation* animation) {
    if (!animation || !animation->State(kRestClip)) return;
    animation->Rewind(kRestClip);
    animation->Play(kRestClip);
    animation->Sample();
    animation->Stop(kRestClip);
}

void GiftBoxScreen::ShowClosedBox(std::string_view screenName, std::string_view screenClass) {
    IMenu::Show();
    platform::Analytics::LogScreen(screenName, screenClass);
    // The timers of the box before must not reach this one: its continue button would let the
    // player past a box not yet opened.
    for (const engine::RoutineHandle& timer : m_Timers) timer.Stop();
    m_Timers.clear();
    for (const auto& prize : m_Prizes)
        if (prize) engine::GameObject::Destroy(prize.Get());
    m_Prizes.clear();
    Rest(boxAnimation.Get());
    SlideIn({{mainPanel.Get(), RightOffset}});
    SetShown(tapText, true);
    SetShown(youWon, false);
    m_PrizeNames.clear();
    if (prizeText) {
        prizeText->SetText("");
        SetShown(engine::Handle<engine::GameObject>{&prizeText->Owner()}, false);
    }
    SetShown(continueBtn, false);
    SetShown(tapBtn, true);
    m_Opened = false;
}

bool GiftBoxScreen::Open() {
    if (m_Opened) return false;
    m_Opened = true;
    SetShown(tapBtn, false);
    return true;
}

void GiftBoxScreen::After(float seconds, std::function<void()> step) {
    m_Timers.push_back(StartRoutine([seconds, step = std::move(step)]() -> engine::Routine {
        AWAIT(engine::Wait(seconds));
        step();
    }));
}

void GiftBoxScreen::AnnounceLater(bool banner) {
    After(kBannerDelay, [this, banner] {
        if (banner) SetShown(youWon, true);
        if (prizeText) SetShown(engine::Handle<engine::GameObject>{&prizeText->Owner()}, true);
    });
}

engine::GameObject* GiftBoxScreen::Reward(GiftBoxPrizes::Prize prize, engine::Vec3 location) {
    GiftBoxPrizes::Grant(prize);
    if (!m_PrizeNames.empty()) m_PrizeNames += " + ";
    m_PrizeNames += GiftBoxPrizes::Name(prize);
    if (prizeText) prizeText->SetText(m_PrizeNames);
    const engine::Template* model = prizes.Of(prize);
    if (!model || !*model) return nullptr;
    engine::GameObject& shown =
        model->Instantiate(BoxHolder ? &BoxHolder->GetTransform() : nullptr);
    if (BoxHolder) shown.SetLayerRecursively(BoxHolder->Layer());
    shown.GetTransform().SetLocalScale(engine::Vec3{0});
    engine::TweenScale::Begin(shown, kPrizeGrowTime, engine::Vec3{1},
                              {.Curve = engine::Ease::InOut, .Delay = kPrizeGrowDelay});
    shown.GetTransform().SetLocalPosition(location + kPrizeLift);
    m_Prizes.emplace_back(&shown);
    return &shown;
}

// Not while the back key's slide runs: that pops too, and would take the screen beneath.
void GiftBoxScreen::ContinueClick() {
    if (m_Animating) return;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
}

// The back key opens a closed box, as a tap would, so no box waiting after a run is lost; an
// open one slides away to the next screen.
void GiftBoxScreen::OnBackButtonPressed() {
    if (!m_Opened) {
        TapClick();
        return;
    }
    if (m_Animating || ZQConsentForm::showing) return;
    SlideOut({{mainPanel.Get(), LeftOffset}}, [] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    });
}
