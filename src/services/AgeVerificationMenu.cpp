/*
 * Asks the player's age with a slider, stores it with the starting consent values, and decides
 * from age, connection and region what comes next. Continue is the hub: it writes the preferences
 * first, then starts the adverts where the branch calls for it, sets the consent form and opens
 * the main menu. That order matters because the advert manager works out its rating from the
 * stored age as soon as it is created.
 */
#include "services/AgeVerificationMenu.h"

#include <cmath>

#include <fmt/core.h>

#include "core/InternetConnectionHandler.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "services/BrackwellAdManager.h"
#include "services/PluginInterface.h"
#include "services/ZQConsentForm.h"

namespace {

constexpr const char* kTermsPage = "/tos";
constexpr const char* kPrivacyPage = "/familyfocusedprivacypolicy/";

platform::PreferenceStore& Prefs() { return platform::PreferenceStore::Shared(); }

void OpenPublisherPage(const char* page) {
    platform::Links::Open(PluginInterface::GetKey("Links/Site") + page);
}

// Writes the four values together, so that a passed gate has an age and a consent state beside it.
// `picked` tells whether the consent question counts as answered.
void Store(int age, int picked, int personalised) {
    Prefs().SetInt(ConsentKeys::kPlayerAge, age);
    Prefs().SetInt(ConsentKeys::kAgeSet, 1);
    Prefs().SetInt(ConsentKeys::kHasPickedConsent, picked);
    Prefs().SetInt(ConsentKeys::kPersonalisedAdsAllowed, personalised);
}

void ShowMainMenu() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayMainMenu();
}

void SetConsentForm(bool shown) {
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (!menus) return;
    if (shown)
        menus->DisplayConsentForm();
    else
        menus->HideConsentForm();
}

}  // namespace

void AgeVerificationMenu::Start() {
    if (TOSButton) TOSButton->OnClick.Subscribe(*this, [this] { TermsClick(); });
    if (PrivacyButton) PrivacyButton->OnClick.Subscribe(*this, [this] { PrivacyClick(); });
    if (continueBtn) {
        continueBtn->OnClick.Subscribe(*this, [this] { Continue(); });
        // Hidden until the slider is moved, so the player cannot accept an age that was never
        // chosen.
        continueBtn->Owner().SetActive(false);
    }
}

void AgeVerificationMenu::Show() {
    IMenu::Show();
    // The sprite interface stays hidden behind the gate until Continue brings it back.
    if (spriteUiRoot) spriteUiRoot->SetActive(false);
}

void AgeVerificationMenu::SliderValueChanged() {
    if (continueBtn) continueBtn->Owner().SetActive(true);
    // The slider's value is a fraction of the range: 0 gives sliderMinimum, 1 gives kMaxAge, and
    // 0.5 the age halfway between, rounded to a whole year.
    const float value = ageSlider ? ageSlider->Value() : 0;
    // Halves go to the even neighbour, as the slider's own rounding does.
    age = int(std::nearbyint(float(sliderMinimum) + value * float(kMaxAge - sliderMinimum)));
    // The top of the range stands for that age and above, so it is shown with a plus sign.
    if (ageText)
        ageText->SetText(age == kMaxAge ? fmt::format("{}+", kMaxAge) : std::to_string(age));
    Log::Info("Age gate: {}", age);
}

void AgeVerificationMenu::TermsClick() { OpenPublisherPage(kTermsPage); }
void AgeVerificationMenu::PrivacyClick() { OpenPublisherPage(kPrivacyPage); }

void AgeVerificationMenu::Continue() {
    if (spriteUiRoot) spriteUiRoot->SetActive(true);
    if (mainPanel) mainPanel->SetActive(false);
    auto& ads = PluginInterface::AdsInstance();
    if (age < kConsentAge) {
        // For a player below the consent age the question is stored as already answered, with
        // personalised adverts refused, so the form is kept hidden.
        Store(age, 1, 0);
        Log::Info("GDPR | UNDER 13");
        ZQConsentForm::LogConsentState();
        SetConsentForm(false);
        ShowMainMenu();
        ads.Create();
        return;
    }
    // Players old enough start as not yet asked and with personalised adverts off; only the
    // outside-region branch below may raise the second value at once.
    Store(age, 0, 0);
    if (!InternetConnectionHandler::HasInternet()) {
        Log::Info("GDPR | NO CONNECTION | OVER 12");
        SetConsentForm(false);
    } else if (!ZQConsentForm::isInEEAOrUnknown) {
        Log::Info("GDPR | VPN OR OUTSIDE EU | OVER 12");
        // Personalised adverts wait for the region's answer: a player who is in the area but
        // passed the gate before it came must not get them unasked. The answer switches them on
        // outside the area.
        Prefs().SetInt(ConsentKeys::kPersonalisedAdsAllowed,
                       ZQConsentForm::downloadedEEALocation ? 1 : 0);
        // Follows the preference write, so that requests built once the network has started carry
        // the new value.
        ads.Create();
        SetConsentForm(false);
    } else {
        Log::Info("GDPR | CONNECTION AND IN EU | OVER 12");
        ads.Create();
        // The form is asked for before the main menu is displayed by the shared ending below.
        SetConsentForm(true);
    }
    ZQConsentForm::LogConsentState();
    ShowMainMenu();
}
