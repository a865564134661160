/*
 * Plays the services' screens (age gate, consent form, more-games list, rating prompt, adverts)
 * against a services process on this machine, and again with no services to talk to. The fixture
 * starts the game rig, then the advert network and the services, and only then builds the
 * interface scene, since the screens take the services' addresses from the settings. Its tests tap
 * canvas items, run frames until a reply arrives, and read the results from menu state, stored
 * preferences and opened links. One test draws the screens to PNG files instead of judging them.
 * The offline tests build their own rig and check the log for what the game says when no address
 * is set or no server answers.
 */
#include <chrono>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/OffscreenGpu.h"
#include "platform/PreferenceStore.h"
#include "platform/Program.h"
#include "save/SaveData.h"
#include "scenes/Scenes.h"
#include "scenes/screens/Interface.h"
#include "scenes/services/ServiceScreens.h"
#include "screens/rewards/MenuFreeCoinGem.h"
#include "services/AgeVerificationMenu.h"
#include "services/BrackwellAdManager.h"
#include "services/BrackwellMoreGamesManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "services/rating/Rate1.h"
#include "support/AdvertNetwork.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"
#include "support/ServicesProcess.h"

namespace scenes {
namespace {

namespace ui = engine::ui;

// The game's interface with the services' screens, talking to the real local services, which
// wrote their addresses into the settings as ./play has them do.
class ServiceScreens : public testing::Test {
protected:
    // The services get the path of the Keys.json in this rig's own data folder, so the addresses
    // they write there reach this game alone. The scene is loaded in the body, after every member
    // has been started.
    ServiceScreens()
        : m_Services{
              (m_Game.DataFolder() / "services").string(),
              {"--eea", "--keys", (m_Game.DataFolder() / "resources" / "Keys.json").string()}} {
        // The builder runs when the scene is loaded, not here, and it fills members of this
        // fixture through the captured pointer. m_Interface therefore holds nothing usable until
        // LoadNow has returned.
        engine::SceneManager::Register("Interface", {.Build = [this] {
                                           m_Interface = BuildInterface();
                                           m_Prompt = &BuildRatePrompt(*m_Interface.Canvas);
                                       }});
        engine::World::Instance().LoadNow("Interface");
        m_Prompt = engine::FindObjectOfType<Rate1>(true);
        m_Game.Frames();
    }

    // A real touch at the middle of the item's place on the screen.
    void TapOn(const engine::Component& item) {
        // The middle goes from the item's own space to the world, then into the canvas's space,
        // then to screen pixels, so it stays right for items nested under moved or scaled parents.
        // An item without a rectangle is tapped at its own origin.
        const std::optional<ui::Rect> area = ui::LocalRectOf(item.Owner());
        const engine::Vec2 middle = area ? area->Center() : engine::Vec2{0};
        const engine::Vec3 world = item.GetTransform().TransformPoint({middle, 0});
        const engine::Vec3 local = m_Interface.Canvas->GetTransform().InverseTransformPoint(world);
        m_Game.Tap(m_Interface.Canvas->CanvasToScreen(engine::Vec2{local}));
    }

    AgeVerificationMenu& Gate() { return *m_Interface.Menus->m_ageVerificationMenu; }
    ZQConsentForm& Form() { return *m_Interface.Menus->m_ConsentForm; }

    // The order of these members matters: m_Services is started with paths taken from
    // m_Game.DataFolder(), so m_Game has to be declared above it. Destruction runs the other way,
    // and the services go before the rig whose folder they were given.
    rig::GameRig m_Game;
    rig::AdvertNetwork m_Network;
    rig::ServicesProcess m_Services;
    Interface m_Interface;
    Rate1* m_Prompt = nullptr;
};

TEST_F(ServiceScreens, AFreshInstallPassesTheGateAndAnswersTheFormByTouch) {
    ASSERT_FALSE(m_Services.Address().empty());
    EXPECT_TRUE(Gate().IsPanelShowing());
    // The reply comes over HTTP some frames later, so frames are run until the flag is set. The
    // test stops here without it, as the consent steps below depend on the region.
    ASSERT_TRUE(m_Game.RunUntilReplied([] { return ZQConsentForm::downloadedEEALocation; }))
        << "the region answered over the loopback";
    EXPECT_TRUE(ZQConsentForm::isInEEAOrUnknown);
    // The slider holds a fraction of kMaxAge, not an age: 25 / kMaxAge goes in and the label reads
    // "25" again.
    Gate().ageSlider->SetValue(25.0f / AgeVerificationMenu::kMaxAge);
    EXPECT_EQ(Gate().ageText->String(), "25");
    TapOn(*Gate().continueBtn);
    EXPECT_EQ(platform::PreferenceStore::Shared().GetInt("PlayerAge"), 25);
    EXPECT_TRUE(ZQConsentForm::showing);
    TapOn(*Form().YesButton);
    EXPECT_FALSE(ZQConsentForm::showing);
    EXPECT_EQ(platform::PreferenceStore::Shared().GetInt("personalisedAdsAllowed"), 1);
}

TEST_F(ServiceScreens, TheMoreGamesListFillsFromTheLocalServicesWithoutTheGameItself) {
    auto* more = m_Interface.Menus->GetMoreGamesMenu();
    ASSERT_NE(more, nullptr);
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return more->gotImages; }));
    // The list names five games and one of them is this game, which gets no advert: 5 - 1 = 4.
    EXPECT_EQ(more->adverts.size(), 4u);
    EXPECT_EQ(more->numberOfGames, 5);

    // Four games fill one page: no arrows that would move nothing.
    m_Interface.Menus->DisplayMoreGames();
    m_Game.Run(0.6);
    EXPECT_TRUE(more->IsPanelShowing());
    EXPECT_FALSE(more->UpArrow->Owner().ActiveInHierarchy());
    EXPECT_FALSE(more->DownArrow->Owner().ActiveInHierarchy());
    EXPECT_TRUE(more->Back->Owner().ActiveInHierarchy());
}

TEST_F(ServiceScreens, TheRatingPromptSendsFourStarsToTheLocalStorePage) {
    Gate().ageSlider->SetValue(10.0f / AgeVerificationMenu::kMaxAge);  // no consent question
    // The gate is up from the start, so it has to be passed before the prompt can be used.
    TapOn(*Gate().continueBtn);
    m_Prompt->Owner().SetActive(true);
    m_Game.Frames();
    // The buttons count from zero, so index 3 is the fourth star and starsSelected becomes 4.
    // Choosing stars opens nothing yet; the tap on Stars5Btn sends the rating and hides the
    // prompt.
    TapOn(*m_Prompt->starButtons[3]);
    EXPECT_EQ(m_Prompt->starsSelected, 4);
    TapOn(*m_Prompt->Stars5Btn);
    EXPECT_FALSE(m_Prompt->Owner().ActiveSelf());
    // The count is asserted first because the next check reads element 0, which an empty list does
    // not have.
    ASSERT_EQ(m_Game.OpenedLinks().size(), 1u);
    EXPECT_THAT(m_Game.OpenedLinks()[0],
                testing::StartsWith(m_Services.Address() + "/store/apps/details?id="));
}

// Every link the menus open leads to a page the local services serve: a desktop's browser can
// show it, where the phone's store app scheme would open nothing.
TEST_F(ServiceScreens, TheGamesTilesAndThePageRewardsOpenPagesTheServicesServe) {
    Gate().ageSlider->SetValue(10.0f / AgeVerificationMenu::kMaxAge);  // no consent question
    TapOn(*Gate().continueBtn);
    auto* more = m_Interface.Menus->GetMoreGamesMenu();
    // The tile tapped below comes from the downloaded list, so the test waits for its images
    // before it opens the menu.
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return more->gotImages; }));
    m_Interface.Menus->DisplayMoreGames();
    m_Game.Run(1);
    const auto* tile = more->adParent->GetComponentInChildren<ui::Button>();
    ASSERT_NE(tile, nullptr);
    TapOn(*tile);
    m_Interface.Menus->PopMenu();
    m_Game.Run(1);

    auto* freeCoins = engine::FindObjectOfType<MenuFreeCoinGem>(true);
    ASSERT_NE(freeCoins, nullptr);
    m_Interface.Menus->DisplayFreeCoinsGemsMenu();
    m_Game.Run(1);
    TapOn(*freeCoins->LikeFacebook);
    TapOn(*freeCoins->LikeTwitter);
    EXPECT_TRUE(SaveData::Facebooked());
    EXPECT_TRUE(SaveData::Tweeted());

    const std::string& address = m_Services.Address();
    // ElementsAre also checks the order, which is that of the taps: the game's tile, then
    // Facebook, then Twitter.
    ASSERT_EQ(m_Game.OpenedLinks().size(), 3u);
    EXPECT_THAT(m_Game.OpenedLinks(),
                testing::ElementsAre(testing::StartsWith(address + "/store/apps/details?id="),
                                     address + "/social/facebook", address + "/social/twitter"));
    for (const std::string& link : m_Game.OpenedLinks()) {
        httplib::Client client{address};
        client.set_keep_alive(false);
        // The client already knows the address, so only the rest of the link is requested: address
        // + "/social/facebook" becomes "/social/facebook".
        const auto page = client.Get(link.substr(address.size()));
        // A request that got no response gives an empty result, which must not be dereferenced, so
        // this one is asserted before the status and body are read.
        ASSERT_TRUE(page) << link;
        EXPECT_EQ(page->status, 200) << link;
        EXPECT_THAT(page->body, testing::HasSubstr("<h1>")) << link;
    }
}

// Pictures of every service screen and advert form, for the eye: build/test-pictures/services-*.
TEST_F(ServiceScreens, Pictures) {
    std::string whyNot;
    const auto gpu = platform::OffscreenGpu::Create(540, 960, &whyNot);
    if (!gpu) GTEST_SKIP() << "No offscreen OpenGL ES 3.0 on this machine: " << whyNot;
    // The renderer draws into the framebuffer that gpu owns. It is declared after gpu and so is
    // destroyed before it.
    const auto renderer = engine::Systems::StartDrawing([&] {
        return engine::RenderTarget{gpu->Framebuffer(), 540, 960};
    });
    // The game scene's own camera clears each frame; this one stands in for it.
    auto& eye = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    eye.SetClearFlags(engine::CameraClear::SolidColor);
    eye.SetBackgroundColor({0.36f, 0.24f, 0.5f, 1});
    // An empty mask makes this camera draw no objects; it only fills the frame with the background
    // colour.
    eye.SetCullingMask(0);
    const auto folder = platform::Program::ExecutableFolder().parent_path() / "test-pictures";
    std::filesystem::create_directories(folder);
    // The game runs for `settle` seconds before the capture, so that opening movements are over.
    // The ASSERT leaves only this lambda: a failed capture marks the test as failed, yet the later
    // pictures are still tried.
    const auto shoot = [&](const std::string& name, double settle = 0.6) {
        m_Game.Run(settle);
        const auto picture = engine::Systems::CaptureScreen();
        ASSERT_NE(picture, nullptr);
        engine::ImageFile::WritePng(folder / ("services-" + name + ".png"), *picture);
    };

    ASSERT_TRUE(m_Game.RunUntilReplied([] { return ZQConsentForm::downloadedEEALocation; }));
    shoot("age-gate");
    Gate().ageSlider->SetValue(25.0f / AgeVerificationMenu::kMaxAge);
    shoot("age-gate-25");
    TapOn(*Gate().continueBtn);
    shoot("consent");
    TapOn(*Form().Screen1->GetComponentInChildren<ui::Button>());
    shoot("consent-more");
    TapOn(*Form().NoButton);
    EXPECT_FALSE(ZQConsentForm::showing);

    // The adverts have to be loaded before any of them is shown.
    ASSERT_TRUE(m_Network.StartAndLoad(m_Game));
    auto& ads = PluginInterface::AdsInstance();
    ads.Banner.Show(PluginInterface::BrackwellAdManager::AdPosition::Bottom);
    shoot("banner");
    ads.Interstitial.Show(nullptr);
    shoot("interstitial", 0.2);
    m_Network.TapClose(m_Game);
    ads.Banner.Hide();
    ads.Rewarded.Show(RewardType::Coins, [] {});
    shoot("video", 1);
    // The waits add up: this picture is taken 1 + 4.5 = 5.5 seconds after the video was shown,
    // with the same advert still open.
    shoot("video-earned", 4.5);
    m_Network.TapClose(m_Game);

    auto* more = m_Interface.Menus->GetMoreGamesMenu();
    ASSERT_TRUE(m_Game.RunUntilReplied([&] { return more->gotImages; }));
    m_Interface.Menus->DisplayMoreGames();
    shoot("more-games");
    m_Interface.Menus->PopMenu();

    m_Prompt->Owner().SetActive(true);
    m_Game.Frames();
    TapOn(*m_Prompt->starButtons[3]);
    shoot("rating");
    m_Prompt->Owner().SetActive(false);
    m_Prompt->rate2->SetActive(true);
    shoot("feedback");
    m_Prompt->rate2->SetActive(false);

    auto& videos = *VideoRewardHelper::Instance();
    videos.videoWatchedObject->SetActive(true);
    // The panel is switched on and its text set by hand, so no reward is granted for this picture.
    videos.rewardText->SetText("You earned 1000 coins");
    shoot("reward");
    videos.videoWatchedObject->SetActive(false);

    // The boot scene comes last because loading it leaves the interface scene that all the
    // pictures above use.
    RegisterAll();
    engine::World::Instance().LoadNow(kBootScene);
    shoot("boot", 0.1);
}

}  // namespace
}  // namespace scenes

namespace scenes {
namespace {

// The game started without ./play: the shipped settings, which name no service.
TEST(ServicesOffline, WithoutAddressesTheGameSaysSoAndPlaysOnWithoutAStall) {
    rig::GameRig game;
    rig::AdvertNetwork network;
    engine::SceneManager::Register("Interface", {.Build = [] { BuildInterface(); }});
    engine::World::Instance().LoadNow("Interface");
    PluginInterface::AdsInstance().Create();
    PluginInterface::HouseAdInstance().GetXMLFromServer(true);
    // Game time is measured against the real clock: five played seconds must pass in fewer than
    // five real ones, which a request that blocked the frame loop for long would prevent.
    const auto started = std::chrono::steady_clock::now();
    game.Run(5);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds{5})
        << "five seconds of play take no waiting";
    EXPECT_TRUE(game.Logged("ZQHouseAdManager: no house-advert address is set: no house adverts"));
    EXPECT_TRUE(game.Logged("KXMGManager: no games list address is set: no more games"));
    EXPECT_TRUE(game.Logged("GDPR | no consent region address is set"));
    EXPECT_FALSE(ZQConsentForm::downloadedEEALocation);
    // No services process runs in this test, so an advert that becomes ready here shows that
    // adverts do not depend on one.
    ASSERT_TRUE(network.Settle(game));
    EXPECT_TRUE(PluginInterface::AdsInstance().Rewarded.IsReady())
        << "the adverts themselves need no address";
}

// Said once in a start of the game, so the test is a start of its own.
TEST(ServicesOffline, AServerThatIsNotThereIsSaidOnceAndPlayGoesOn) {
    EXPECT_TRUE(rig::InFreshProcess([] {
        rig::GameRig game;
        // The services run just long enough to give an address. They are stopped when this lambda
        // returns, which leaves a well-formed address with nothing answering at it.
        const std::string gone = [&] {
            rig::ServicesProcess services{(game.DataFolder() / "services").string()};
            return services.Address();
        }();
        // Doubled braces come out of fmt as single ones, and {0} puts the same dead address in all
        // three places. The file is written before the scene is loaded, so the screens start with
        // it.
        game.WriteResource(
            "Keys.json",
            fmt::format(R"({{"Consent": {{"RegionHost": "{0}"}}, "HouseAds": )"
                        R"({{"AndroidLink": "{0}/ads"}}, "MoreGames": {{"Host": "{0}"}}}})",
                        gone));
        engine::SceneManager::Register("Interface", {.Build = [] { BuildInterface(); }});
        engine::World::Instance().LoadNow("Interface");
        PluginInterface::HouseAdInstance().GetXMLFromServer(true);
        ASSERT_TRUE(game.RunUntilReplied(
            [&] { return game.Logged("GDPR | the consent region does not answer"); }));
        ASSERT_TRUE(game.RunUntilReplied([&] { return game.Logged("Xml Download Error("); }));
        // Three more seconds give a repeated message time to appear before the lines are counted.
        game.Run(3);
        const auto told = std::ranges::count_if(game.LogLines(), [](const rig::LogLine& line) {
            return line.Text.starts_with("GDPR | the consent region does not answer");
        });
        EXPECT_EQ(told, 1);
    }));
}

}  // namespace
}  // namespace scenes
