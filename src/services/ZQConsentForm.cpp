/*
 * Settles whether adverts may run and whether they may be personalised. Awake starts two polling
 * loops: one asks the network for the player's region until an answer comes, the other watches for
 * the moment to offer the form. They meet in the static region fields, which outlive the scene,
 * while the player's answer is kept in the preferences. Answer stores the choice, restarts the
 * advert network and closes the form; the stored answer also ends the display loop.
 */
#include "services/ZQConsentForm.h"

#include "core/InternetConnectionHandler.h"
#include "core/JsonNode.h"
#include "engine/Systems.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/WebClient.h"
#include "save/TempData.h"
#include "services/BrackwellAdManager.h"
#include "services/PluginInterface.h"
#include "services/houseads/ZQHouseAdManager.h"

namespace {

// Game seconds between asks for the region, and between looks whether to offer the form.
constexpr double kRegionRetry = 1;
constexpr double kDisplayCheck = 0.7;
// Players of this age or more decide about personalised adverts themselves.
constexpr int kConsentAge = 13;
// Below this the adverts are never personalised, whatever the region.
constexpr int kYoungestPersonalised = 12;
constexpr const char* kRegionMember = "is_request_in_eea_or_unknown";

platform::PreferenceStore& Prefs() { return platform::PreferenceStore::Shared(); }
int Pref(std::string_view key) { return Prefs().GetInt(key); }
bool Online() { return InternetConnectionHandler::HasInternet(); }

void ShowBannerFrame(IMenu& form, bool shown) {
    if (form.Banner) form.Banner->Owner().SetActive(shown);
    if (form.AdIcon) form.AdIcon->SetActive(shown);
}

}  // namespace

bool ZQConsentForm::isGermany() { return Pref(kIsGermany) > 0; }

void ZQConsentForm::SetIsGermany(bool inGermany) { Prefs().SetInt(kIsGermany, inGermany ? 1 : 0); }

// Anything but exactly "DE" stores 0, even over an earlier 1.
bool ZQConsentForm::RefreshIsGermany() {
    SetIsGermany(PluginInterface::HouseAdInstance().m_CountryCode == "DE");
    return isGermany();
}

bool ZQConsentForm::AdvertsAllowed() {
    if (!downloadedEEALocation) return false;
    // What counts is that the question is settled, not how: a player in the area who chose No also
    // has 1 here and gets adverts. With 0 stored, the same player gets none.
    return !isInEEAOrUnknown || Pref(kHasPickedConsent) == 1;
}

void ZQConsentForm::LogConsentState() {
    Log::Info(
        "GDPR | age {} | consent settled {} | personalised adverts {} | in area {} | "
        "region known {}",
        Pref(ConsentKeys::kPlayerAge), Pref(kHasPickedConsent),
        Pref(ConsentKeys::kPersonalisedAdsAllowed), isInEEAOrUnknown, downloadedEEALocation);
}

void ZQConsentForm::Awake() {
    StartRoutine(RegionLoop());
    StartRoutine(DisplayLoop());
}

void ZQConsentForm::Start() {
    if (YesButton) YesButton->OnClick.Subscribe(*this, [this] { YesOnClick(); });
    if (NoButton) NoButton->OnClick.Subscribe(*this, [this] { NoOnClick(); });
    consentOpen = false;
}

engine::Routine ZQConsentForm::RegionLoop() {
    // Each pass starts a check without waiting for it, so several can be open at once; RegionCheck
    // accepts only the first answer. The region flag is static, so in a later scene the loop ends
    // at once if the answer is already in.
    while (!downloadedEEALocation) {
        if (Online()) {
            Log::Info("GDPR | CONNECTION ESTABLISHED | INIT LOOP");
            StartRoutine(RegionCheck());
        }
        AWAIT(engine::Wait(kRegionRetry));
    }
}

engine::Routine ZQConsentForm::RegionCheck() {
    const std::string host = PluginInterface::GetKey("Consent/RegionHost");
    std::shared_ptr<platform::WebRequest> request =
        engine::Systems::Web().Get(host + std::string{kRegionPath});
    AWAIT(engine::WaitUntil([request] { return request->IsDone(); }));
    // Said once a start: the checks go on every second, and the adverts wait meanwhile.
    static bool told = false;
    if (!request->Succeeded() && !told) {
        told = true;
        if (host.empty())
            Log::Warning("GDPR | no consent region address is set: adverts wait for one");
        else
            Log::Warning("GDPR | the consent region does not answer ({}): adverts wait for it",
                         request->Error());
    }
    // A failed request, unreadable text or a reply that is not an object leaves the region
    // unknown, and the loop asks again.
    const std::optional<JsonNode> reply =
        request->Succeeded() ? JsonNode::Parse(request->Text()) : std::nullopt;
    // Checks overlap when the network is slow; only the first answer counts, so the adverts are
    // not started again for each.
    if (reply && reply->IsObject() && !downloadedEEALocation) {
        const bool inArea = (*reply)[kRegionMember].Text() == "true";
        downloadedEEALocation = true;
        Log::Info("GDPR | region answer: in the area or unknown {}", inArea);
        isInEEAOrUnknown = inArea;
        // The personalisation setting is stored before the advert network starts below. Outside
        // the area, age 20 with no choice made gives 1; age 11 gives 0 in any region; age 12
        // matches neither branch and keeps what was stored. In the area, a player of 13 or more
        // also keeps the stored value until answering.
        const int age = Pref(ConsentKeys::kPlayerAge);
        if (!inArea && age >= kConsentAge && Pref(kHasPickedConsent) == 0)
            Prefs().SetInt(ConsentKeys::kPersonalisedAdsAllowed, 1);
        else if (age < kYoungestPersonalised)
            Prefs().SetInt(ConsentKeys::kPersonalisedAdsAllowed, 0);
        PluginInterface::AdsInstance().Create();
    }
    // Reached after a failed check too, so the stored Germany mark follows the feed's country even
    // while the region is unknown.
    const std::string& country = PluginInterface::HouseAdInstance().m_CountryCode;
    Log::Info("GDPR | Country Code = {}", country);
    SetIsGermany(country == "DE");
}

engine::Routine ZQConsentForm::DisplayLoop() {
    while (Pref(kHasPickedConsent) == 0) {
        // Every condition must hold in the same pass. The area flag starts out false, so the form
        // is not offered before the region answer. Once consentOpen is set, a form closed without
        // an answer is not offered again by this component.
        if (Online() && TempData::GameState == GameState::MainMenu &&
            Pref(ConsentKeys::kAgeSet) == 1 && Pref(ConsentKeys::kPlayerAge) >= kConsentAge &&
            !consentOpen && isInEEAOrUnknown) {
            consentOpen = true;
            Log::Info("GDPR | CONSENT UPDATE CALLED");
            if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayConsentForm();
        }
        AWAIT(engine::Wait(kDisplayCheck));
    }
}

void ZQConsentForm::Show() {
    // Stopped first, as a routine left over from an earlier close could otherwise put the banner
    // back while the form is up.
    m_BannerBack.Stop();
    PluginInterface::AdsInstance().Banner.Hide();
    ShowBannerFrame(*this, false);
    if (Panel) Panel->SetActive(true);
    showing = true;
}

void ZQConsentForm::Hide() {
    // Cleared before the routine starts, because settingsUp answers no for as long as the form is
    // showing.
    showing = false;
    if (settingsMenu && settingsMenu->ActiveInHierarchy()) {
        // A routine from an earlier close is ended, so at most one handles the banner.
        m_BannerBack.Stop();
        m_BannerBack = StartRoutine(BannerBackOverSettings());
        ShowBannerFrame(*this, true);
    }
    IMenu::Hide();
}

// The banner goes back under the options at once; the answer's restart of the advert network
// then replaces it with a new, hidden one, which is shown in turn once it has loaded. Nothing is
// shown once the options are leaving or gone, or the form is up again.
engine::Routine ZQConsentForm::BannerBackOverSettings() {
    auto& banner = PluginInterface::AdsInstance().Banner;
    // Both waits below test this as well, so leaving the options ends them instead of holding the
    // routine open. An options screen that is still animating counts as leaving.
    const auto settingsUp = [this] {
        if (showing || !settingsMenu || !settingsMenu->ActiveInHierarchy()) return false;
        const IMenu* settings = settingsMenu->GetComponentInParent<IMenu>();
        return !settings || !settings->IsAnimating();
    };
    constexpr auto kBottom = PluginInterface::BrackwellAdManager::AdPosition::Bottom;
    banner.Show(kBottom);
    // The order of the waits matters: the old banner may still count as loaded, so this one waits
    // for it to stop showing before the next looks for the new one's load. If the banner is never
    // replaced, the wait lasts until the options go. The lambdas may refer to locals because these
    // live in the coroutine's frame across each wait.
    AWAIT(engine::WaitUntil([&] { return !settingsUp() || !banner.isShowing; }));
    AWAIT(engine::WaitUntil([&] { return !settingsUp() || banner.bannerLoaded; }));
    if (settingsUp()) banner.Show(kBottom);
}

void ZQConsentForm::YesOnClick() { Answer(true); }

void ZQConsentForm::NoOnClick() { Answer(false); }

void ZQConsentForm::Answer(bool personalised) {
    // Both values are stored before the restart below, so the new requests can carry the choice.
    Prefs().SetInt(ConsentKeys::kPersonalisedAdsAllowed, personalised ? 1 : 0);
    Prefs().SetInt(kHasPickedConsent, 1);
    Log::Info("GDPR | CONSENT {} CLICKED", personalised ? "YES" : "NO");
    auto& ads = PluginInterface::AdsInstance();
    ads.Create();
    // Comes before the form closes, because closing it over the options puts the banner back;
    // hiding it afterwards would undo that.
    ads.Banner.Hide();
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->HideConsentForm();
    LogConsentState();
}

void ZQConsentForm::ManagePrefsOnClick() {
    if (Screen1) Screen1->SetActive(false);
    if (Screen2) Screen2->SetActive(true);
}
