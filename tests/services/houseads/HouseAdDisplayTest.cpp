/*
 * Shows house adverts from a feed served on the loopback and checks the renderers, the sliding
 * carousel and the full-screen advert. Display::Serve writes the settings, routes the feed and its
 * picture, and returns once the feed has been read; after that, each Enable of a renderer asks for
 * the next advert of its slot and type. The carousel and full-screen tests need no feed and set
 * their components up by hand.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "platform/Image.h"
#include "platform/Reachability.h"
#include "services/houseads/ZQAdRenderer.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/GameRig.h"
#include "support/LoopbackServer.h"

namespace {

using rig::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;

// Serve writes this as the game's own package, and adverts for it are passed over when a renderer
// picks.
constexpr const char* kOurs = "com.example.ours";

std::string Ad(std::string_view slot, std::string_view package, std::string_view picture) {
    return fmt::format(R"(<ad slotid="{}" updatetime="1" adurl="{}" imgurl="{}" x="" y="" )"
                       R"(active="1"/>)",
                       slot, package, picture);
}

// The house adverts of a feed served on the loopback, with their pictures.
class Display : public testing::Test {
protected:
    void Serve(const std::vector<std::string>& ads) {
        // The settings are read once, at the first lookup, so they must be written before
        // HouseAdInstance is used. The doubled braces are fmt's escapes for single ones.
        m_Game.WriteResource("Keys.json",
                             fmt::format(R"({{"HouseAds": {{"AndroidLink": "{}"}}, )"
                                         R"("BaseLibrary": {{"AndroidPackage": "{}"}}}})",
                                         m_Server.Url("/ads"), kOurs));
        std::string xml = "<feed>";
        for (const auto& ad : ads) xml += ad;
        xml += "</feed>";
        // The manager adds /true to the configured address when it asks for the feed, so the route
        // carries that ending.
        m_Server.Route("GET", "/ads/true",
                       [xml](const auto&) { return LoopbackServer::Reply{.Body = xml}; });
        m_Server.Route("GET", "/p.png", [](const auto&) {
            const auto png = platform::Image{32, 32}.EncodePng();
            return LoopbackServer::Reply{
                .Body = std::string{reinterpret_cast<const char*>(png.data()), png.size()}};
        });
        auto& houseAds = PluginInterface::HouseAdInstance();
        houseAds.GetXMLFromServer(true);
        ASSERT_TRUE(m_Game.RunUntilReplied([&] { return houseAds.downloaded; }));
        m_Game.Run(2.5);  // the slot cache is emptied once the attempt has ended
    }

    std::string Picture() const { return m_Server.Url("/p.png"); }

    // Slot and type are filled in before a test calls Enable, since Enable picks the advert by
    // them.
    ZQAdRenderer& Quad(std::string slot, AdvertType type) {
        auto& sprite = engine::ui::Image(m_Canvas, slot + "Quad", "", {4, 4});
        auto& quad = sprite.Owner().AddComponent<ZQAdRenderer>();
        quad.slotName = std::move(slot);
        quad.advertType = type;
        return quad;
    }

    // A renderer without an advert reads as "none", which lets the tests compare plain strings and
    // never follow a null advert.
    std::string Shown(const ZQAdRenderer& quad) const {
        return quad.advert ? quad.advert->adURL : "none";
    }

    rig::GameRig m_Game;
    LoopbackServer m_Server;
    engine::ui::Canvas& m_Canvas = engine::ui::MakeCanvas("Canvas", glm::ivec2{540, 960});
};

TEST_F(Display, ASlotOfOnlyOurOwnGameFallsBackAndMayShowNothing) {
    Serve({Ad("MENU", kOurs, Picture()), Ad("ENDOFLEVEL", "com.example.kite", Picture()),
           Ad("INTERSTITIAL", kOurs, Picture())});
    // MENU holds only our own game, so both renderers go to a fallback slot: the small one to
    // ENDOFLEVEL, which has the kite, the full-screen one to INTERSTITIAL, which is ours again and
    // leaves it with nothing.
    ZQAdRenderer& small = Quad("MENU", AdvertType::Small);
    ZQAdRenderer& full = Quad("MENU", AdvertType::FullScreen);
    small.Enable();
    full.Enable();
    EXPECT_EQ(Shown(small), "com.example.kite");
    EXPECT_EQ(Shown(full), "none") << "its fallback is our own game too";
}

TEST_F(Display, SmallAndFullScreenRenderersKeepTheirOwnRotation) {
    // The name SLOT also collects SLOT_2 and SLOT_3, last entry first, which gives the order c, b,
    // a. Each type starts at c and moves to b on its second turn; with one shared position the
    // four answers would be c, b, a, c.
    Serve({Ad("SLOT", "a", Picture()), Ad("SLOT_2", "b", Picture()), Ad("SLOT_3", "c", Picture())});
    ZQAdRenderer& small = Quad("SLOT", AdvertType::Small);
    ZQAdRenderer& full = Quad("SLOT", AdvertType::FullScreen);
    ZQAdRenderer& off = Quad("SLOT", AdvertType::Inactive);
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i) {
        small.Enable();
        shown.push_back(Shown(small));
        off.Enable();
        full.Enable();
        shown.push_back(Shown(full));
    }
    EXPECT_THAT(shown, ElementsAre("c", "c", "b", "b"));
    EXPECT_EQ(Shown(off), "none") << "an inactive renderer takes no turn";
}

TEST_F(Display, TheQuadShowsThePictureAndATapOpensTheStoreOnlyOnline) {
    Serve({Ad("MENU", "com.example.kite", Picture())});
    // Pictures arrive after the feed itself. Enabling the quad earlier could find an advert whose
    // image is still null.
    ASSERT_TRUE(m_Game.RunUntilReplied(
        [] { return PluginInterface::HouseAdInstance().Adverts()->front()->image != nullptr; }));
    ZQAdRenderer& quad = Quad("MENU", AdvertType::Small);
    quad.Enable();
    EXPECT_EQ(quad.GetComponent<engine::ui::Sprite>()->Frame().Picture, quad.advert->image);
    platform::ForceReachability(platform::Reachability::NotReachable);
    quad.Click();
    EXPECT_THAT(m_Game.OpenedLinks(), IsEmpty());
    platform::ForceReachability(std::nullopt);
    quad.Click();
    EXPECT_THAT(m_Game.OpenedLinks(), ElementsAre("market://details?id=com.example.kite"));
    EXPECT_TRUE(m_Game.Reported("HouseAd"));
    quad.Close();
    EXPECT_FALSE(quad.Owner().ActiveSelf());
}

// Where a carousel's holder stands, sampled once a second of real time.
std::vector<float> Heights(rig::GameRig& game, const HouseAdCarousel& carousel, int seconds) {
    std::vector<float> heights;
    for (int second = 0; second < seconds; ++second) {
        game.Run(1);
        // Rounded so that the resting places compare as whole numbers despite floating-point
        // remainders.
        heights.push_back(std::round(carousel.adHolder->GetTransform().LocalPosition().y));
    }
    return heights;
}

TEST(HouseAdCarousel, ThreeAdvertsPingPongEveryEightSecondsWhateverTheTimeScale) {
    rig::GameRig game;
    auto& holder = engine::GameObject::Create("Holder");
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Ad", &holder.GetTransform());
    auto& object = engine::GameObject::Create("Carousel");
    // Kept inactive until adHolder is set, so that the carousel finds its holder when the object
    // is activated.
    object.SetActive(false);
    auto& carousel = object.AddComponent<HouseAdCarousel>();
    carousel.adHolder = &holder;
    object.SetActive(true);
    engine::Time::SetTimeScale(0);  // the game paused: the carousel goes on
    const std::vector<float> heights = Heights(game, carousel, 44);
    engine::Time::SetTimeScale(1);
    // 5 s of rest, a 3 s slide to 16, rest, to 32, rest, back to 16, rest, to 0: sampled in the
    // middle of each rest (the n-th sample is taken n + 1 seconds in).
    EXPECT_EQ(heights[2], 0);
    EXPECT_EQ(heights[9], 16);
    EXPECT_EQ(heights[17], 32);
    EXPECT_EQ(heights[25], 16);
    // This sample is taken at 34 s. Four periods of 8 s end at 32 s, with the holder at 16, 32, 16
    // and then 0, and the rest at 0 lasts until 37 s.
    EXPECT_EQ(heights[33], 0);
    EXPECT_EQ(heights[41], 16);
    // Six seconds in, the first slide, from 5 s to 8 s, is under way.
    EXPECT_GT(heights[5], 0);
    EXPECT_LT(heights[5], 16) << "on its way";
}

TEST(HouseAdCarousel, OneAdvertSlidesBetweenNoughtAndOneStep) {
    rig::GameRig game;
    auto& holder = engine::GameObject::Create("Holder");
    engine::GameObject::Create("Ad", &holder.GetTransform());
    auto& object = engine::GameObject::Create("Carousel");
    object.SetActive(false);
    auto& carousel = object.AddComponent<HouseAdCarousel>();
    carousel.adHolder = &holder;
    carousel.verticalScrolling = false;
    object.SetActive(true);
    std::vector<float> across;
    // Shifts the samples to 10, 18, 26 and 34 s. The slides end at 8, 16, 24 and 32 s, so each
    // sample falls two seconds into a rest.
    game.Run(2);
    for (int i = 0; i < 4; ++i) {
        game.Run(8);  // the middle of each rest
        across.push_back(std::round(holder.GetTransform().LocalPosition().x));
    }
    EXPECT_THAT(across, ElementsAre(16, 0, 16, 0));
}

TEST(FullScreenAdvert, ALinkAskedForBeforeAPictureWasChosenDoesNothing) {
    rig::GameRig game;
    auto& object = engine::GameObject::Create("HouseAd");
    auto& advert = object.AddComponent<FullScreenHouseAd>();
    advert.houseAdObject = &object;
    advert.quadMaterial = std::make_shared<engine::Material>(engine::Shader::Unlit);
    advert.adTextures = {engine::Texture::Solid(engine::Vec4{1}),
                         engine::Texture::Solid(engine::Vec4{0.5f})};
    advert.androidAdLinks = {"market://details?id=one", "market://details?id=two"};
    // No picture has been chosen yet, so there is no link to go with it and nothing may open.
    advert.GoToLink();
    EXPECT_THAT(game.OpenedLinks(), IsEmpty());
    advert.SetNewTexture();
    advert.GoToLink();
    EXPECT_EQ(advert.quadMaterial->MainTexture(), advert.adTextures[0]);
    advert.SetNewTexture();
    advert.SetNewTexture();  // a third picture the scene did not give
    // The first SetNewTexture chose index 0, so the third stands at 2, while the lists end at
    // index 1. GoToLink then opens nothing, and the only link on record is the one from index 0.
    EXPECT_EQ(advert.textureIndex, 2);
    advert.GoToLink();
    EXPECT_THAT(game.OpenedLinks(), ElementsAre("market://details?id=one"));
    EXPECT_TRUE(game.Logged("Texture Index: 2"));
    advert.CloseAd();
    EXPECT_FALSE(object.ActiveSelf());
}

}  // namespace
