/*
 * Runs the options card: it slides in from the right on Show and out to the left on close, and its
 * rows are laid out afresh at each show from the player's region and age. Start wires the buttons
 * and the sound switch; the page, mail and consent taps are ignored once the card is leaving. The
 * sound switch works through AudioManager's mute state, which Show reads back so that the switch
 * matches it. The menu is popped only in the slide-out's callback.
 */
#include "screens/title/MenuOptions.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/ZQUtility.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "platform/Links.h"
#include "platform/PreferenceStore.h"
#include "platform/Program.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "save/SaveData.h"
#include "screens/ScreenText.h"
#include "services/BrackwellAdManager.h"
#include "services/ConsentKeys.h"
#include "services/PluginInterface.h"
#include "services/ZQConsentForm.h"
#include "services/rating/Rate1.h"
#include "track/csVelloway.h"

using screens::SetShown;

namespace {

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

void Place(const engine::Handle<engine::GameObject>& object, engine::Vec3 place) {
    if (object) object->GetTransform().SetLocalPosition(place);
}

// Gives the game object behind a component handle, or nullptr for an unset one, so callers need no
// test of their own before asking for the owner.
template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& item) {
    return item ? &item->Owner() : nullptr;
}

void OpenPublisherPage(const char* page) {
    // The page constants begin with a slash, so the site key and the page join directly: the key's
    // text followed by "/tos".
    platform::Links::Open(PluginInterface::GetKey("Links/Site") + page);
}

}  // namespace

void MenuOptions::Start() {
    // Muted music stays silent, whichever of the sound board and this screen starts first.
    engine::AudioSource* music = AudioManager::MusicSource();
    if (music && !SaveData::GetBoolSecure(AudioManager::MUSIC_MUTED, false))
        music->SetVolume(SaveData::Music());
    // Buttons the scene leaves unset are passed over, so a layout may lack any of them.
    const auto bind = [this](const engine::Handle<engine::ui::Button>& button, auto action) {
        if (button) button->OnClick.Subscribe(*this, action);
    };
    // Bound without the wrapper below, since CloseButtonOnClick tests m_Animating itself.
    bind(CloseButton, [this] { CloseButtonOnClick(); });
    // Taps that land while the card slides away are for a screen that is going.
    const auto unlessLeaving = [this](void (MenuOptions::*action)()) {
        // The flag is read at the moment of the tap, not when the button is bound.
        return [this, action] {
            if (!m_Animating) (this->*action)();
        };
    };
    bind(TermsBtn, unlessLeaving(&MenuOptions::TermsClick));
    bind(PrivacyBtn, unlessLeaving(&MenuOptions::PrivacyClick));
    bind(EmailBtn, unlessLeaving(&MenuOptions::EmailClick));
    bind(ConsentButton, unlessLeaving(&MenuOptions::ConsentClick));
    if (SoundToggle)
        SoundToggle->OnToggled.Subscribe(*this, [this](bool on) { Sound_OnToggle(on); });
    if (bottomPanel) origBottomPanelPos = RestOf(*bottomPanel);
    m_Lift.Record(*this);
}

void MenuOptions::Show() {
    IMenu::Show();
    // Does nothing while the banner has not loaded; the request is not remembered for later.
    PluginInterface::AdsInstance().Banner.Show(
        PluginInterface::BrackwellAdManager::AdPosition::Bottom);
    platform::Analytics::LogScreen("Settings", "MenuOptions");
    // The switch shows sound on, the manager keeps music muted, hence the negation: MusicMuted
    // true puts the switch off.
    if (SoundToggle) SoundToggle->SetIsOn(!AudioManager::MusicMuted, false);
    LayOutByRegion();
    if (bottomPanel) {
        // The rest place is taken before the panel is moved aside; read afterwards, it could
        // include the offset and the card would settle in the wrong spot.
        origBottomPanelPos = RestOf(*bottomPanel);
        bottomPanel->GetTransform().SetLocalPosition(origBottomPanelPos + RightOffset);
        ZQUtility::TweenPositionEaseInOut(*bottomPanel, TWEEN_POSITION_TIME, origBottomPanelPos);
    }
    screens::SetText(versionText.Get(), "v " + platform::Program::Version());
}

// Where consent applies, the consent button takes the middle and the two pages share a row
// beneath it; elsewhere the pages stand in a column. Children are not asked again.
void MenuOptions::LayOutByRegion() {
    // An unknown region counts as one where consent applies, so the button is offered until the
    // region is known to be outside.
    if (ZQConsentForm::isInEEAOrUnknown) {
        SetShown(ObjectOf(ConsentButton), true);
        Place(Sound, kConsentSound);
        if (ConsentButton) ConsentButton->GetTransform().SetLocalPosition(kConsentButton);
        if (PrivacyBtn) PrivacyBtn->GetTransform().SetLocalPosition(kConsentPrivacy);
        if (TermsBtn) TermsBtn->GetTransform().SetLocalPosition(kConsentTerms);
    } else {
        SetShown(ObjectOf(ConsentButton), false);
        Place(Sound, kPlainSound);
        if (PrivacyBtn) PrivacyBtn->GetTransform().SetLocalPosition(kPlainPrivacy);
        if (TermsBtn) TermsBtn->GetTransform().SetLocalPosition(kPlainTerms);
    }
    // Comes after the region's choice because it overrides it: at age 12 the button is hidden even
    // where consent applies, while at 13 the region's choice stands. The other rows keep their
    // places.
    if (platform::PreferenceStore::Shared().GetInt(ConsentKeys::kPlayerAge) <= kYoungestAsked)
        SetShown(ObjectOf(ConsentButton), false);
}

void MenuOptions::StartCameraTransition() {
    if (csVelloway* controller = csVelloway::Instance.Get())
        controller->ApplyCameraTransform(CutsceneCameraTransform::WZR2_OPTIONS);
}

// ---- the controls

void MenuOptions::Sound_OnToggle(bool isOn) {
    // The switch speaks of sound being on, the calls below of it being muted: off arrives as false
    // and mutes effects, music and obstacles together.
    const bool muted = !isOn;
    AudioManager::MuteSFX(muted, false);
    AudioManager::MuteMusic(muted, false);
    if (csVelloway* controller = csVelloway::Instance.Get()) controller->MuteObstacles(muted);
}

void MenuOptions::TermsClick() { OpenPublisherPage(kTermsPage); }
void MenuOptions::PrivacyClick() { OpenPublisherPage(kPrivacyPage); }
void MenuOptions::EmailClick() { platform::Links::Open(Rate2::SupportMailLink()); }

void MenuOptions::ConsentClick() {
    if (NMenuManager* menus = Menus()) menus->DisplayConsentForm();
}

void MenuOptions::OnMusicSliderChanged(float value) {
    // Changes only the live volume; nothing is written to the save here.
    if (engine::AudioSource* music = AudioManager::MusicSource()) music->SetVolume(value);
}

void MenuOptions::OnBackButtonPressed() {
    if (!ZQConsentForm::showing) CloseButtonOnClick();
}

void MenuOptions::CloseButtonOnClick() {
    // Guards both ways out, the close button and the back button: a second press during the slide
    // would otherwise pop another menu.
    if (m_Animating || ZQConsentForm::showing) return;
    SetShown(ObjectOf(Banner), false);
    SetShown(AdIcon.Get(), false);
    // The banner goes at once rather than with the card, so it is already hidden when the menu
    // beneath comes back.
    PluginInterface::AdsInstance().Banner.Hide();
    SlideOut({{bottomPanel.Get(), LeftOffset}}, [] {
        if (NMenuManager* menus = Menus()) menus->PopMenu();
    });
}
