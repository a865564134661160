/*
 * Gives menu screens their show and hide, their claim on the shared top bar and banner, and their
 * panel motions. The motions measure from RestOf, which keeps one record per panel in m_Rests, so
 * a panel must be recorded before anything moves it; the slide helpers see to this themselves.
 * SlideOut and GrowPopUp raise m_Animating, wait in a routine for as long as the tween takes, then
 * lower it, while SlideIn leaves it alone.
 */
#include "menus/IMenu.h"

#include <algorithm>

#include "core/GameAudioController.h"
#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "menus/MenuTopBar.h"
#include "menus/NMenuManager.h"
#include "platform/Log.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "track/csVelloway.h"

using engine::GameObject;
using engine::Vec3;

void IMenu::Show() {
    if (Panel) Panel->SetActive(true);
    ResetTopBar();
    // The frame and the marker start hidden even on screens that want the banner;
    // BannerLift::Update switches them on once the advert is showing.
    if (Banner) Banner->Owner().SetActive(false);
    if (AdIcon) AdIcon->SetActive(false);
    ApplyBannerRule();
}

void IMenu::ResetTopBar() {
    if (!topBar) return;
    topBar->SetShouldShow(showTopBar, showPlusButtons);
    topBar->SetMenu(this);
}

void IMenu::Hide() {
    if (Panel) Panel->SetActive(false);
}

void IMenu::OnBackButtonPressed() {
    // While the consent form is up the back key does nothing, so the screen on top of the stack
    // stays.
    if (ZQConsentForm::showing) return;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    Log::Warning("IMenu: OnBackButtonPressed Not Implemented!!!");
}

bool IMenu::IsPanelShowing() const { return Panel && Panel->ActiveSelf(); }

// Screens that want the banner show it only where the player may be shown adverts and the game
// is online; a screen that does not want it takes it away.
void IMenu::ApplyBannerRule() const {
    auto& banner = PluginInterface::AdsInstance().Banner;
    if (!showBanner) {
        if (banner.isShowing) banner.Hide();
        return;
    }
    // A banner carried over from the screen before stays as it is; the online and consent tests
    // below are made only to bring up a new one.
    if (banner.isShowing) return;
    if (csVelloway::isOnline && ZQConsentForm::AdvertsAllowed())
        banner.Show(PluginInterface::BrackwellAdManager::AdPosition::Bottom);
}

// ---- the motions

Vec3 IMenu::RestOf(GameObject& panel) {
    auto* element = panel.GetComponent<engine::ui::RectTransform>();
    const engine::Vec2 laidOut = element ? element->LaidOutPlace() : engine::Vec2{0};
    const auto known = std::find_if(m_Rests.begin(), m_Rests.end(),
                                    [&](const Rest& rest) { return rest.Panel == &panel; });
    // The first record is kept and only the layout's shift since then is added. A panel recorded
    // at (0, -3) with a layout place of (0, -3) rests at (0, -4) once its layout says (0, -4).
    if (known != m_Rests.end()) return known->Place + Vec3{laidOut - known->LaidOut, 0};
    // A panel built under a hidden screen has not been laid out yet; its rest is where its
    // layout will put it.
    if (element && !element->HasAwoken()) element->Relayout();
    const Vec3 rest = panel.GetTransform().LocalPosition();
    m_Rests.push_back({&panel, rest, laidOut});
    return rest;
}

void IMenu::RecordRest(std::initializer_list<GameObject*> panels) {
    for (GameObject* panel : panels)
        if (panel) RestOf(*panel);
}

// RestOf runs before SetLocalPosition, so a panel met here for the first time is recorded where it
// stood, not where it is being put.
void IMenu::PlaceFromRest(std::initializer_list<PanelMove> moves) {
    for (const PanelMove& move : moves)
        if (move.Panel)
            move.Panel->GetTransform().SetLocalPosition(RestOf(*move.Panel) + move.Offset);
}

void IMenu::SlideIn(std::initializer_list<PanelMove> from) {
    PlaceFromRest(from);
    for (const PanelMove& move : from)
        if (move.Panel)
            ZQUtility::TweenPositionEaseInOut(*move.Panel, TWEEN_POSITION_TIME,
                                              RestOf(*move.Panel));
}

void IMenu::SlideInStandard(GameObject* mainPanel, GameObject* bottomPanel) {
    SlideIn({{mainPanel, RightOffset}, {bottomPanel, DownOffset}});
}

engine::RoutineHandle IMenu::SlideOut(const std::vector<PanelMove>& to,
                                      std::function<void()> finish, SlideSound sound) {
    if (sound == SlideSound::MenuBack) GameAudioController::PlayMenuBack();
    m_Animating = true;
    for (const PanelMove& move : to)
        if (move.Panel)
            ZQUtility::TweenPositionEaseInOut(*move.Panel, TWEEN_POSITION_TIME,
                                              RestOf(*move.Panel) + move.Offset);
    return StartRoutine([this, finish = std::move(finish)]() -> engine::Routine {
        AWAIT(engine::Wait(TWEEN_POSITION_TIME));
        // The flag is still up while finish runs, so IsAnimating reads true inside it. An empty
        // finish is allowed, and the wait is just as long.
        if (finish) finish();
        m_Animating = false;
    });
}

engine::RoutineHandle IMenu::SlideOutStandard(GameObject* mainPanel, GameObject* bottomPanel,
                                              std::function<void()> finish) {
    return SlideOut({{mainPanel, LeftOffset}, {bottomPanel, DownOffset}}, std::move(finish));
}

void IMenu::GrowIn(GameObject& scaleParent, float seconds) {
    scaleParent.GetTransform().SetLocalScale(Vec3{kPopUpStartScale});
    ZQUtility::TweenScaleEaseInOut(scaleParent, seconds, Vec3{1});
}

bool IMenu::EscapeDown() {
    return engine::Input::GetKey(engine::Key::Escape) ||
           engine::Input::GetKeyDown(engine::Key::Escape);
}

engine::RoutineHandle IMenu::GrowPopUp(GameObject* scaleParent, float seconds) {
    m_Animating = true;
    // Without a scaleParent nothing grows, but taps are still held back for the full time.
    if (scaleParent) GrowIn(*scaleParent, seconds);
    return StartRoutine([this, seconds]() -> engine::Routine {
        AWAIT(engine::Wait(seconds));
        m_Animating = false;
    });
}
