/*
 * Drives the age gate and the advert consent form on a staged main menu, with a loopback server
 * answering the region question. The fixture builds both panels while the stage is being
 * constructed, so each test starts from an unset age. From there a test sets the server's answer,
 * moves the slider and taps, then reads the outcome from stored preferences, static form flags,
 * log lines and the extras of the newest banner request. Region replies arrive asynchronously, so
 * tests wait for them before judging, and drain pending advert requests before counting new ones.
 */
#include <atomic>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuStage.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "save/TempData.h"
#include "services/AgeVerificationMenu.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/LoopbackServer.h"

namespace {

namespace ui = engine::ui;
using platform::AdFormat;
using rig::LoopbackServer;
using stage::MenuStage;

platform::PreferenceStore& Prefs() { return platform::PreferenceStore::Shared(); }

ui::Button& AddButton(ui::Parent parent, std::string name, engine::Vec2 at) {
    return ui::Image(parent, std::move(name), "", {3, 1.6f}, ui::Anchor::Center, at)
        .Owner()
        .AddComponent<ui::Button>();
}

// The ad network's region endpoint, answering once it is told where the player is.
class RegionServer {
public:
    // The handler looks up the answer at each request, so a call to Answer() takes effect from the
    // next request on without registering the route again.
    RegionServer() {
        m_Server.Route("GET", "/getconfig/pubvendors", [this](const auto&) {
            const int answer = m_Answer;
            // A 503 stands for "not known yet", which lets a test hold the region back and release
            // it later with Answer(0) or Answer(1).
            if (answer < 0) return LoopbackServer::Reply{.Status = 503, .Body = "busy"};
            return LoopbackServer::Reply{
                .Body = fmt::format(R"({{"is_request_in_eea_or_unknown": {}}})",
                                    answer == 1 ? "true" : "false"),
                .ContentType = "application/json"};
        });
    }
    // -1: no answer yet; 0: outside the area; 1: inside.
    void Answer(int inArea) { m_Answer = inArea; }
    // Doubled braces are fmt's escape for literal ones. Links.Site gets the /pages prefix, which
    // is why the terms link is later expected to end in /pages/tos.
    std::string Keys() const {
        return fmt::format(R"({{"Consent": {{"RegionHost": "{}"}}, "Links": {{"Site": "{}"}}}})",
                           m_Server.Url(""), m_Server.Url("/pages"));
    }

private:
    // Atomic because a test may change it while a request is being handled. Declared before
    // m_Server, it is also destroyed after it, so the handler that captured this does not outlive
    // the value it reads.
    std::atomic<int> m_Answer = -1;
    LoopbackServer m_Server;
};

// A fresh install: the age gate and the consent form over the main menu, the region endpoint on
// the loopback.
class Consent : public testing::Test {
protected:
    // Handing over Build as a callback lets the panels be filled in during the stage's own
    // construction. It therefore runs before the constructor of m_Game has returned.
    Consent() : m_Game{{.ageSet = false, .extra = [this] { Build(); }, .keys = m_Region.Keys()}} {}

    // Fills the fields that a scene would otherwise wire up. It may use m_Game.menus but not rely
    // on anything the stage sets up after calling back.
    void Build() {
        AgeVerificationMenu& gate = *m_Game.menus->m_ageVerificationMenu;
        m_Gate = &gate;
        auto& panel = ui::Element(*gate.Panel, "MainPanel", {10, 14});
        gate.mainPanel = &panel.Owner();
        gate.ageSlider = &ui::Element(panel, "Slider", {8, 1}, ui::Anchor::Center, {0, 2})
                              .Owner()
                              .AddComponent<ui::Slider>();
        // Without this subscription, SetValue() would move the slider but never reach
        // SliderValueChanged(), and the age, its label and the continue button would stay as they
        // were.
        gate.ageSlider->OnValueChanged.Subscribe(gate,
                                                 [&gate](float) { gate.SliderValueChanged(); });
        gate.ageText = &ui::Label(panel, "Age", "", {}, {4, 1.5f}, ui::Anchor::Center, {0, 4});
        gate.continueBtn = &AddButton(panel, "Continue", {0, -2});
        gate.TOSButton = &AddButton(panel, "Terms", {-3, -5});
        gate.PrivacyButton = &AddButton(panel, "Privacy", {3, -5});
        gate.spriteUiRoot = &engine::GameObject::Create("SpriteRoot");

        ZQConsentForm& form = *m_Game.menus->m_ConsentForm;
        m_Form = &form;
        form.Screen1 = &ui::Element(*form.Panel, "Screen1", {10, 14}).Owner();
        form.Screen2 = &ui::Element(*form.Panel, "Screen2", {10, 14}).Owner();
        // The form starts on Screen1, which holds the two answer buttons, with the second screen
        // hidden.
        form.Screen2->SetActive(false);
        form.YesButton = &AddButton(*form.Screen1, "Yes", {-3, -4});
        form.NoButton = &AddButton(*form.Screen1, "No", {3, -4});
    }

    // Slides the age in, as a finger would, and continues.
    void EnterAge(int age) {
        // The slider runs from 0 to 1, so the age is passed as a fraction of the maximum. With 65
        // at the top, age 13 becomes 0.2.
        m_Gate->ageSlider->SetValue(float(age) / AgeVerificationMenu::kMaxAge);
        m_Game.TapOn(*m_Gate->continueBtn);
    }

    // The network's newest banner request once everything asked of it has been answered.
    platform::AdRequest Settled() {
        // Settling comes first, as the list could otherwise still lack the request a test is
        // about. With no banner request at all, as can happen offline, a default one is returned,
        // because back() on an empty vector is undefined.
        EXPECT_TRUE(m_Game.adverts.Settle(m_Game.game));
        const auto requests = m_Game.adverts.RequestsOf(AdFormat::Banner);
        return requests.empty() ? platform::AdRequest{} : requests.back();
    }

    // Must stay ahead of m_Game, whose initialiser calls Keys(). Being destroyed after it, the
    // endpoint also remains up for as long as the game can ask.
    RegionServer m_Region;
    AgeVerificationMenu* m_Gate = nullptr;  // set while the stage builds, so declared first
    ZQConsentForm* m_Form = nullptr;
    MenuStage m_Game;
};

// One row of the age gate's table: the player, the connection and the region's answer at the
// gate and afterwards, and what the game stores, shows and asks the network for.
struct Row {
    const char* name;
    int age;
    bool online;
    int regionAtGate;  // -1 not answered yet, 0 outside, 1 inside
    int regionLater;   // the answer that comes afterwards
    // Expected 0 or 1 values of the stored preferences: the consent choice right after the gate,
    // then the personalised flag there and again after regionLater has arrived.
    int picked, personalisedAtGate, personalisedAfter;
    bool formShown;
    // Compared for online rows alone, since an offline gate sends no request that could carry it.
    const char* rating;
};

class AgeAndRegion : public Consent, public testing::WithParamInterface<Row> {};

TEST_P(AgeAndRegion, DecideTheConsentAndWhatReachesTheNetwork) {
    const Row& c = GetParam();
    if (!c.online) platform::ForceReachability(platform::Reachability::NotReachable);
    m_Region.Answer(c.regionAtGate);
    // With -1 the endpoint keeps answering 503, so waiting for the download here would fail the
    // row. Those rows go through the gate with the region unknown.
    if (c.regionAtGate >= 0) {
        ASSERT_TRUE(
            m_Game.game.RunUntilReplied([] { return ZQConsentForm::downloadedEEALocation; }));
    }
    PluginInterface::AdsInstance().Create();  // the boot scene's start
    Settled();
    // Taken after the boot requests have settled. Otherwise a late one could pass for the new
    // request that entering the age is expected to cause.
    const std::size_t before = m_Game.adverts->Requests().size();

    EnterAge(c.age);
    EXPECT_EQ(Prefs().GetInt("PlayerAge"), c.age);
    EXPECT_EQ(Prefs().GetInt("AgeSet"), 1);
    EXPECT_EQ(Prefs().GetInt("hasPickedConsent"), c.picked);
    EXPECT_EQ(Prefs().GetInt("personalisedAdsAllowed"), c.personalisedAtGate);
    EXPECT_EQ(ZQConsentForm::showing, c.formShown);
    EXPECT_TRUE(m_Gate->spriteUiRoot->ActiveSelf());
    const platform::AdRequest request = Settled();
    EXPECT_EQ(m_Game.adverts->Requests().size() > before, c.online) << "a restart";
    if (c.online) {
        EXPECT_EQ(request.Extra("max_ad_content_rating"), c.rating);
        // npa is the inverse of the stored flag: personalised 1 sends "0", and personalised 0
        // sends "1".
        EXPECT_EQ(request.Extra("npa"), c.personalisedAtGate ? "0" : "1");
        EXPECT_EQ(request.Extra("ChildDirectedTreatmentTag"), std::to_string(c.age));
    }

    // Second half of the row: the answer changes and the forced connection state is lifted, so a
    // row that was offline or unanswered can now learn its region. No further tap is made, so a
    // change in the flag comes from the reply itself.
    m_Region.Answer(c.regionLater);
    platform::ForceReachability(std::nullopt);
    ASSERT_TRUE(m_Game.game.RunUntilReplied([] { return ZQConsentForm::downloadedEEALocation; }));
    const platform::AdRequest later = Settled();
    EXPECT_EQ(Prefs().GetInt("personalisedAdsAllowed"), c.personalisedAfter);
    EXPECT_EQ(later.Extra("npa"), c.personalisedAfter ? "0" : "1");
}

// Ages 6 and 12 count as having picked and stay unpersonalised even outside the area. At 40 with a
// late answer, outside turns the flag from 0 to 1 while inside leaves it at 0. The form is
// expected at the gate just for age 16 with the region already known as inside. Ratings go G at 6,
// T at 12 and 13, MA at 16 and 40.
INSTANTIATE_TEST_SUITE_P(
    Gate, AgeAndRegion,
    testing::Values(Row{"AChild", 12, true, 0, 0, 1, 0, 0, false, "T"},
                    Row{"AYoungChildAnsweredLater", 6, true, -1, 0, 1, 0, 0, false, "G"},
                    Row{"Offline", 13, false, -1, 0, 0, 0, 1, false, "T"},
                    Row{"OutsideTheArea", 13, true, 0, 0, 0, 1, 1, false, "T"},
                    Row{"BeforeTheRegionIsKnown", 40, true, -1, 1, 0, 0, 0, false, "MA"},
                    Row{"OutsideKnownLater", 40, true, -1, 0, 0, 0, 1, false, "MA"},
                    Row{"InsideTheArea", 16, true, 1, 1, 0, 0, 0, true, "MA"}),
    [](const testing::TestParamInfo<Row>& row) { return std::string{row.param.name}; });

class FormAnswer : public Consent, public testing::WithParamInterface<bool> {};

TEST_P(FormAnswer, ReachesTheNextRequests) {
    const bool yes = GetParam();
    m_Region.Answer(1);
    // The region has to be known before the age is entered, or the gate would close without
    // opening the form, as in the BeforeTheRegionIsKnown row.
    ASSERT_TRUE(m_Game.game.RunUntilReplied([] { return ZQConsentForm::downloadedEEALocation; }));
    EnterAge(30);
    ASSERT_TRUE(ZQConsentForm::showing);
    EXPECT_FALSE(m_Game.menus->TopMenu() == nullptr) << "the main menu is under it";
    // Drains what the gate itself asked for, so the newest request read after the tap reflects the
    // answer given.
    Settled();
    m_Game.TapOn(yes ? *m_Form->YesButton : *m_Form->NoButton);
    EXPECT_FALSE(ZQConsentForm::showing);
    EXPECT_EQ(Prefs().GetInt("hasPickedConsent"), 1);
    EXPECT_EQ(Settled().Extra("npa"), yes ? "0" : "1");
    EXPECT_TRUE(
        m_Game.game.Logged(yes ? "GDPR | CONSENT YES CLICKED" : "GDPR | CONSENT NO CLICKED"));
    // Holds for No as well: refusing changes npa to "1" but does not stop adverts.
    EXPECT_TRUE(ZQConsentForm::AdvertsAllowed());
}

INSTANTIATE_TEST_SUITE_P(Consent, FormAnswer, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& answer) {
                             return std::string{answer.param ? "Yes" : "No"};
                         });

TEST_F(Consent, APlayerWhoPassedTheGateOfflineIsAskedOnceOnTheMainMenu) {
    platform::ForceReachability(platform::Reachability::NotReachable);
    EnterAge(20);
    m_Game.game.Run(3);
    EXPECT_FALSE(ZQConsentForm::showing);
    m_Region.Answer(1);
    platform::ForceReachability(std::nullopt);
    // Nothing is tapped after the connection returns, so the form has to open by itself from the
    // menu.
    ASSERT_TRUE(m_Game.game.RunUntilReplied([] { return ZQConsentForm::showing; }));
    EXPECT_TRUE(m_Game.game.Logged("GDPR | CONSENT UPDATE CALLED"));
    m_Game.menus->HideConsentForm();  // closed unanswered
    m_Game.game.Run(3);
    EXPECT_FALSE(ZQConsentForm::showing) << "at most once a scene";
    // Called directly because the form was closed above. Clearing consentOpen afterwards rules
    // that flag out as the reason the form stays away.
    m_Form->NoOnClick();
    m_Form->consentOpen = false;
    m_Game.game.Run(3);
    EXPECT_FALSE(ZQConsentForm::showing) << "settled: the loop has ended";
}

TEST_F(Consent, TheGateShowsSixtyFivePlusAtTheTopAndCannotBeLeftWithoutAnAge) {
    EXPECT_TRUE(m_Gate->IsPanelShowing());
    EXPECT_FALSE(m_Gate->spriteUiRoot->ActiveSelf());
    // The continue button stays hidden until the slider has moved, and Back does not dismiss the
    // panel either, so neither way leads past the gate.
    EXPECT_FALSE(m_Gate->continueBtn->Owner().ActiveSelf());
    m_Game.PressBack();
    EXPECT_TRUE(m_Gate->IsPanelShowing());
    m_Gate->ageSlider->SetValue(1);
    EXPECT_EQ(m_Gate->ageText->String(), "65+");
    EXPECT_TRUE(m_Gate->continueBtn->Owner().ActiveSelf());
    m_Gate->ageSlider->SetValue(0.5f / AgeVerificationMenu::kMaxAge * 25);  // 12.5: to the even
    // Halves go to the even neighbour, so 12.5 gives 12 where rounding half up would give 13.
    EXPECT_EQ(m_Gate->age, 12);
    m_Gate->ageSlider->SetValue(1);
    m_Game.TapOn(*m_Gate->continueBtn);
    EXPECT_EQ(Prefs().GetInt("PlayerAge"), 65);
    EXPECT_FALSE(m_Gate->mainPanel->ActiveSelf());
}

TEST_F(Consent, TheTermsAndPrivacyPagesOpenInTheBrowser) {
    m_Game.TapOn(*m_Gate->TOSButton);
    m_Game.TapOn(*m_Gate->PrivacyButton);
    ASSERT_EQ(m_Game.game.OpenedLinks().size(), 2u);
    EXPECT_THAT(m_Game.game.OpenedLinks()[0], testing::EndsWith("/pages/tos"));
    EXPECT_THAT(m_Game.game.OpenedLinks()[1],
                testing::EndsWith("/pages/familyfocusedprivacypolicy/"));
}

TEST_F(Consent, TheRegionCheckSetsTheGermanFlagFromTheFeedsCountry) {
    m_Region.Answer(0);
    // Set before the region reply is awaited, so the code is in place when the check runs.
    // Answering "outside" shows that the flag follows the country and not the region.
    PluginInterface::HouseAdInstance().m_CountryCode = "DE";
    ASSERT_TRUE(m_Game.game.RunUntilReplied([] { return ZQConsentForm::downloadedEEALocation; }));
    // The wait ends as soon as the download flag is seen, so further frames are run before the
    // results are read.
    m_Game.game.Frames();
    EXPECT_TRUE(ZQConsentForm::isGermany());
    EXPECT_EQ(Prefs().GetInt("isGermany"), 1);
    EXPECT_TRUE(m_Game.game.Logged("GDPR | Country Code = DE"));
}

}  // namespace
