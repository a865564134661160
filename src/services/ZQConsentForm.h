#pragma once

#include <string_view>

#include "engine/core/Routine.h"
#include "menus/IMenu.h"
#include "services/ConsentKeys.h"

namespace engine::ui {
class Button;
}

// The data-consent form, a pop-up the menu manager shows beside its stack, and the player's
// consent state: where the advert network places the player, and whether the player has settled
// the consent question. Players of 13 or more whose request comes from the European Economic Area
// or an unknown region are asked once, on the main menu; the options screen opens the form at
// any time. Every answer starts the advert network again, so later requests carry it.
//
// Its object wakes the two loops that ask the network for the region and offer the form; like
// every screen it sits on an object that stays active.
class ZQConsentForm final : public IMenu {
public:
    static constexpr std::string_view kHasPickedConsent = ConsentKeys::kHasPickedConsent;
    static constexpr std::string_view kIsGermany = ConsentKeys::kIsGermany;
    static constexpr std::string_view kRegionPath = "/getconfig/pubvendors";

    // The form is on screen; the front end's back keys do nothing meanwhile.
    static inline bool showing = false;
    // The advert network's answer on the player's region, and whether it has come; neither is
    // stored, so each start asks again. Until the answer comes the request counts as from outside
    // the area.
    static inline bool isInEEAOrUnknown = false;
    static inline bool downloadedEEALocation = false;

    // The last region check found the player in Germany, where the store and the rewards have
    // variants of their own. Stored, so it holds until the next check.
    static bool isGermany();
    static void SetIsGermany(bool inGermany);
    // Takes the country from the house-advert feed's last reply, as the store screens do when
    // they open; true for Germany.
    static bool RefreshIsGermany();

    // The consent rule: the region is known, and the player is outside the European Economic
    // Area or has settled the consent question. The banner and most rewarded videos wait for it.
    static bool AdvertsAllowed();
    // The player's age and choices, for the log.
    static void LogConsentState();

    void Show() override;
    void Hide() override;
    void YesOnClick();
    void NoOnClick();
    // The second page, with the choices explained.
    void ManagePrefsOnClick();

    // The display loop has opened the form in this scene.
    bool consentOpen = false;

    // Scene-set: the two pages, the two answers, and the options screen it may stand over.
    engine::Handle<engine::GameObject> Screen1;
    engine::Handle<engine::GameObject> Screen2;
    engine::Handle<engine::ui::Button> YesButton;
    engine::Handle<engine::ui::Button> NoButton;
    engine::Handle<engine::GameObject> settingsMenu;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine RegionLoop();
    engine::Routine RegionCheck();
    engine::Routine DisplayLoop();
    engine::Routine BannerBackOverSettings();
    void Answer(bool personalised);

    engine::RoutineHandle m_BannerBack;
};
