/*
 * Opens the options from the title as a player would and checks the sound switch, the consent
 * button, the banner, the links and the way out. Several tests leave the screen and show it again
 * after changing a static flag, because the layout, the switch or the banner is brought up to date
 * by a showing. Mute flags, region, age and online state belong to the process, so cases that need
 * a clean start run in a fresh one, and the restart test links two processes through a save
 * folder.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Program.h"
#include "save/SaveData.h"
#include "screens/ScreenStage.h"
#include "screens/title/MenuMain2.h"
#include "screens/title/MenuOptions.h"
#include "services/BrackwellAdManager.h"
#include "services/ConsentKeys.h"
#include "services/PluginInterface.h"
#include "services/ZQConsentForm.h"
#include "support/AdvertNetwork.h"
#include "support/FreshProcess.h"
#include "track/csVelloway.h"

namespace {

using screenstage::ScreenStage;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The service keys a stage can be given. The links test passes them in and expects its addresses
// to be built from these two values.
constexpr std::string_view kKeys =
    R"({"Links": {"Site": "https://scamperly.example", "Support": "help@scamperly.example"}})";

// The options, opened from the title by its button, the slides done.
struct Options {
    // Declared before screen, whose initialiser reads the manager that exists once the stage has
    // loaded.
    ScreenStage stage;
    MenuOptions& screen = *NMenuManager::Manager->m_MenuSettings;

    // Needs no finished tutorial, since the title offers its options button before that too. The
    // sounds of the way here are dropped at the end, so a test hears what it does itself.
    explicit Options(const screenstage::Setup& setup = {}) : stage(setup) {
        stage.game.Run(0.5);
        stage.TapOn(*NMenuManager::Manager->m_MenuMain2->Settings);
        stage.game.Run(1);  // the title's leave, then the options' slide
        stage.Sounds();
    }
};

// A null item counts as not shown, and so does one whose parent is switched off.
bool Shown(const engine::Component* item) { return item && item->Owner().ActiveInHierarchy(); }

TEST(Options, TheSwitchMutesEverySoundAndKeepsItsChoiceAfterARestart) {
    const rig::TempFolder save;
    EXPECT_TRUE(rig::InFreshProcess([&] {
        Options options{{.rig = {.DataRoot = save.Path()}}};
        ASSERT_EQ(NMenuManager::Manager->TopMenu(), &options.screen);
        EXPECT_TRUE(options.screen.SoundToggle->IsOn());
        options.stage.TapOn(*options.screen.SoundToggle);
        EXPECT_FALSE(options.screen.SoundToggle->IsOn());
        EXPECT_TRUE(AudioManager::SFXMuted);
        EXPECT_TRUE(AudioManager::MusicMuted);
        EXPECT_EQ(AudioManager::MusicSource()->Volume(), 0);
        // The fallback is the opposite of the expected value, here and in the second process, so a
        // key that was not written fails the check and cannot pass by default.
        EXPECT_TRUE(SaveData::GetBoolSecure(AudioManager::SOUND_MUTED, false));
        EXPECT_TRUE(SaveData::GetBoolSecure(AudioManager::MUSIC_MUTED, false));
        options.stage.TapOn(*options.screen.CloseButton);
        options.stage.game.Run(0.5);
        // The process ends without a real quit, so the test has to write the save itself for the
        // next one to read.
        SaveData::SaveAll();  // as quitting does
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        Options options{{.rig = {.DataRoot = save.Path()}}};
        // Nothing has been tapped on this screen yet, so the switch shows what was loaded from the
        // folder.
        EXPECT_FALSE(options.screen.SoundToggle->IsOn());
        EXPECT_EQ(AudioManager::MusicSource()->Volume(), 0);
        options.stage.TapOn(*options.screen.SoundToggle);
        EXPECT_FALSE(AudioManager::SFXMuted);
        EXPECT_FALSE(AudioManager::MusicMuted);
        EXPECT_EQ(AudioManager::MusicSource()->Volume(), 1);
        EXPECT_FALSE(SaveData::GetBoolSecure(AudioManager::SOUND_MUTED, true));
        EXPECT_FALSE(SaveData::GetBoolSecure(AudioManager::MUSIC_MUTED, true));
    }));
}

TEST(Options, TheSwitchFollowsTheMusicWhateverTheEffects) {
    Options options;
    options.stage.PressBack();
    options.stage.game.Run(0.5);
    // Mutes the effects while the screen is away, so the next showing has to work the switch out
    // anew. Effects off and music on must read as on.
    AudioManager::MuteSFX(true, false);
    NMenuManager::Manager->DisplaySettingsMenu();
    EXPECT_TRUE(options.screen.SoundToggle->IsOn());
}

struct RegionCase {
    const char* Why;
    bool InEEA;
    int Age;
    bool ConsentShown;
    // Expected local positions of the two buttons, which depend on the region.
    engine::Vec3 Privacy, Terms;
};

// The ages 12 and 13 stand on either side of the limit. The 12-year-old in the region gets no
// consent button but still the same places as the 13-year-old, side by side at x 2.9 and -2.9: the
// layout follows the region and the button follows region and age. Outside it both move to the
// middle, one above the other.
TEST(Options, TheConsentButtonIsOfferedOnlyWhereConsentAppliesAndToPlayersOver12) {
    const std::vector<RegionCase> cases{
        {"12 in the EEA", true, 12, false, {2.9f, -2.5f, -0.1f}, {-2.9f, -2.5f, -0.1f}},
        {"13 in the EEA", true, 13, true, {2.9f, -2.5f, -0.1f}, {-2.9f, -2.5f, -0.1f}},
        {"outside the EEA", false, 30, false, {0, 0, -0.1f}, {0, -2.5f, -0.1f}},
    };
    for (const RegionCase& region : cases) {
        SCOPED_TRACE(region.Why);
        EXPECT_TRUE(rig::InFreshProcess([&] {
            Options options{{.beforeLoad = [&] {
                platform::PreferenceStore::Shared().SetInt(ConsentKeys::kPlayerAge, region.Age);
                // Answered before, so the form does not come up of itself.
                platform::PreferenceStore::Shared().SetInt(ConsentKeys::kHasPickedConsent, 1);
            }}};
            // Set after the options were first opened, so they are closed and shown again for the
            // new region to take effect.
            ZQConsentForm::isInEEAOrUnknown = region.InEEA;
            options.stage.PressBack();
            options.stage.game.Run(0.5);
            NMenuManager::Manager->DisplaySettingsMenu();
            options.stage.game.Run(1);
            EXPECT_EQ(Shown(options.screen.ConsentButton.Get()), region.ConsentShown);
            EXPECT_EQ(options.screen.PrivacyBtn->GetTransform().LocalPosition(), region.Privacy);
            EXPECT_EQ(options.screen.TermsBtn->GetTransform().LocalPosition(), region.Terms);
            for (const auto* button :
                 {&options.screen.PrivacyBtn, &options.screen.TermsBtn, &options.screen.EmailBtn})
                options.stage.TapOn(**button);  // each on screen and uncovered
            if (region.ConsentShown) {
                options.stage.TapOn(*options.screen.ConsentButton);
                EXPECT_TRUE(ZQConsentForm::showing);
                // The back key must neither close the form nor reach the options beneath it, which
                // stay on top of the stack.
                options.stage.PressBack();  // the form must be answered first
                options.stage.game.Run(0.5);
                EXPECT_EQ(NMenuManager::Manager->TopMenu(), &options.screen);
            }
        }));
    }
}

// The form opened from the options takes the banner away while it asks; answered, it gives the
// banner back to the options, which are still up, at once and again after the advert network's
// restart that the answer asks for, which replaces the banner with a hidden one.
TEST(Options, TheBannerComesBackOnceTheConsentFormOpenedHereIsAnswered) {
    // Declared before the options, so it is destroyed after them and is there for as long as the
    // stage runs.
    rig::AdvertNetwork network;
    Options options{{.beforeLoad = [] {
        platform::PreferenceStore::Shared().SetInt(ConsentKeys::kPlayerAge, 30);
        platform::PreferenceStore::Shared().SetInt(ConsentKeys::kHasPickedConsent, 1);
    }}};
    ZQConsentForm::downloadedEEALocation = true;
    ZQConsentForm::isInEEAOrUnknown = true;
    csVelloway::isOnline = true;
    auto& banner = PluginInterface::AdsInstance().Banner;
    ASSERT_TRUE(network.StartAndLoad(options.stage.game));
    // Leaves and returns once the network has an advert loaded, so that the banner is asked for by
    // an ordinary showing.
    options.stage.PressBack();
    options.stage.game.Run(0.5);
    NMenuManager::Manager->DisplaySettingsMenu();
    options.stage.game.Run(1);
    ASSERT_TRUE(banner.isShowing);
    // Both answers are given in turn on the same stage, so the second round also shows that the
    // first left the screen and the banner in working order.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        options.stage.TapOn(*options.screen.ConsentButton);
        ASSERT_TRUE(ZQConsentForm::showing);
        EXPECT_FALSE(banner.isShowing);
        EXPECT_FALSE(options.screen.AdIcon->ActiveSelf());
        ZQConsentForm& form = *NMenuManager::Manager->m_ConsentForm;
        options.stage.TapOn(yes ? *form.YesButton : *form.NoButton);
        EXPECT_FALSE(ZQConsentForm::showing);
        // Read straight after the answer, with no frames run: this is the return of the old
        // banner, before the restart.
        EXPECT_TRUE(banner.isShowing);
        // The flag above is the game's own record, while this asks the network's side, so the two
        // cannot drift apart unnoticed.
        EXPECT_TRUE(network->BannerVisible());
        EXPECT_TRUE(options.screen.AdIcon->ActiveInHierarchy());
        EXPECT_TRUE(options.screen.Banner->Owner().ActiveInHierarchy());
        EXPECT_EQ(NMenuManager::Manager->TopMenu(), &options.screen);
        ASSERT_TRUE(options.stage.game.RunUntilReplied(
            [&] { return options.stage.game.Logged("Adverts: the advert network has started"); }));
        ASSERT_TRUE(network.Settle(options.stage.game));
        // Gives the new banner two frames to be shown, as the restart leaves it hidden.
        options.stage.game.Frames(2);
        EXPECT_TRUE(banner.isShowing) << "after the restart";
        EXPECT_TRUE(network->BannerVisible()) << "after the restart";
    }
    // Leaving the options takes the banner with them, and nothing brings it back.
    options.stage.TapOn(*options.screen.CloseButton);
    options.stage.game.Run(1);
    EXPECT_FALSE(banner.isShowing);
}

TEST(Options, TheLinksOpenThePublishersPagesAndAMailWithTheDeviceAndVersion) {
    Options options{{.keys = std::string{kKeys}}};
    // The order of the taps is the order of the links below: terms, privacy, mail.
    options.stage.TapOn(*options.screen.TermsBtn);
    options.stage.TapOn(*options.screen.PrivacyBtn);
    options.stage.TapOn(*options.screen.EmailBtn);
    const std::vector<std::string>& links = options.stage.game.OpenedLinks();
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0], "https://scamperly.example/tos");
    EXPECT_EQ(links[1], "https://scamperly.example/privacy");
    // Spaces must arrive as %20, line breaks as %0A and colons as %3A, so the subject and body
    // survive inside a mail link.
    EXPECT_THAT(
        links[2],
        HasSubstr("mailto:help@scamperly.example?subject=What%20I%20think%20of%20" +
                  platform::Program::ProductName() + "&body=%0A%0A%0A%0A%0A%0A%0Amodel%3A"));
    EXPECT_THAT(links[2], HasSubstr("%0Aversion%3A"));
    // In a mail link a plus is a plain character and not a space, so form-style encoding would put
    // plus signs into the subject.
    EXPECT_THAT(links[2], Not(HasSubstr("+")));
    EXPECT_EQ(options.screen.versionText->String(), "v " + platform::Program::Version());
}

TEST(Options, TwoQuickClosesLeaveOnceAndTakeTheBannerAway) {
    Options options;
    EXPECT_THAT(options.stage.Reported("screen_shown", "screen"), ElementsAre("Main", "Settings"));
    options.stage.TapOn(*options.screen.CloseButton);
    // The second tap lands before any time is run. A second leave would be heard as a second
    // MenuBack.
    options.stage.TapOn(*options.screen.CloseButton);
    // The banner goes with the tap itself, before the slide is over, so no time is run first.
    EXPECT_FALSE(PluginInterface::AdsInstance().Banner.isShowing);
    options.stage.game.Run(0.5);
    EXPECT_THAT(options.stage.Stack(), ElementsAre("MainMenu"));
    const std::vector<std::string> heard = options.stage.Sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "MenuBack"), 1);
}

}  // namespace
