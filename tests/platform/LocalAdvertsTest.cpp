/*
 * Runs adverts from the LocalAdverts network through creation, loading, showing, paying and
 * closing, and checks both what they report and which layers they put on the screen. Reports
 * arrive on another thread, so the tests count them in atomics and poll against a real-time
 * deadline, while a video's length follows a clock that the tests advance by hand. An advert has
 * to be seen loaded before a test shows it. From then on the screen size, touches and back key go
 * in through WhileCovering, and the picture is read back with Layers.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/LocalAdverts.h"

namespace {

using platform::AdFormat;
using platform::LocalAdverts;

constexpr glm::ivec2 kScreen{540, 960};

// Waits in real time for the network's thread.
bool Eventually(const std::function<bool()>& condition) {
    // Twenty seconds is only the ceiling for a failing condition: a true one returns at the next
    // poll, about a millisecond later.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}

// The counters are atomic because the network's thread raises them while the test thread polls.
// The callbacks hold this object's address, so it has to outlive the adverts that were given its
// events.
struct Heard {
    std::atomic<int> loaded = 0, opened = 0, closed = 0, rewards = 0;
    std::atomic<bool> offMainThread = true;
    std::thread::id main = std::this_thread::get_id();

    platform::AdEvents Events() {
        // Makes one callback per counter, taking whatever arguments its event carries. The inner
        // lambda refers to the counter itself, which belongs to this object, so it stays valid
        // after Events has returned.
        const auto note = [this](std::atomic<int>& count) {
            return [this, &count](auto&&...) {
                // The flag is written before the count, so a test that has seen the count rise can
                // already rely on the flag.
                if (std::this_thread::get_id() == main) offMainThread = false;
                ++count;
            };
        };
        return {.Loaded = note(loaded),
                .Opened = note(opened),
                .EarnedReward = note(rewards),
                .Closed = note(closed)};
    }
};

class Network : public testing::Test {
protected:
    // With no delay, a report comes as soon as the network's thread gets to it.
    Network() {
        platform::Clock::Install(m_Clock);
        m_Adverts.SetDelay(std::chrono::milliseconds{0});
    }

    // Members die in reverse order, so the clock outlasts the network. The adverts are locals of
    // the test bodies and are gone before any of these.
    platform::DrivenClock m_Clock;
    LocalAdverts m_Adverts;
    Heard m_Heard;
};

TEST_F(Network, ReportsComeFromItsOwnThreadAndADestroyedAdvertSaysNothingMore) {
    auto video = m_Adverts.Create({.Format = AdFormat::Rewarded, .Id = "v"}, m_Heard.Events());
    video->Load({});
    ASSERT_TRUE(Eventually([&] { return m_Heard.loaded == 1; }));
    EXPECT_TRUE(m_Heard.offMainThread);
    EXPECT_TRUE(video->IsLoaded());

    // The delay is raised only after loading, so it is the opening report that waits 100 ms. The
    // advert dies well within that time, and the 300 ms sleep leaves room for a stray report to
    // turn up.
    m_Adverts.SetDelay(std::chrono::milliseconds{100});
    video->Show();
    video.reset();  // before its opening is reported
    std::this_thread::sleep_for(std::chrono::milliseconds{300});
    EXPECT_EQ(m_Heard.opened, 0);
    EXPECT_FALSE(m_Adverts.FullScreenShowing());
}

TEST_F(Network, AVideoPaysAfterFiveSecondsAndTheBackKeyClosesIt) {
    auto video = m_Adverts.Create({.Format = AdFormat::Rewarded, .Id = "v"}, m_Heard.Events());
    video->Load({});
    ASSERT_TRUE(Eventually([&] { return video->IsLoaded(); }));
    video->Show();
    EXPECT_FALSE(video->IsLoaded()) << "a shown advert is spent";
    // The clock stands 0.1 s short of the full length here; the later step of 0.2 s takes it 0.1 s
    // past.
    m_Clock.Advance(LocalAdverts::kVideoSeconds - 0.1);
    m_Adverts.WhileCovering(kScreen, {}, false);
    // Real time for a reward sent too early to arrive, since a count read at once could miss it.
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
    EXPECT_EQ(m_Heard.rewards, 0);
    m_Clock.Advance(0.2);
    m_Adverts.WhileCovering(kScreen, {{10, 10}}, false);  // a tap away from the close button
    ASSERT_TRUE(Eventually([&] { return m_Heard.rewards == 1; }));
    // Earning the reward does not close the video; the player still has to leave it.
    EXPECT_TRUE(m_Adverts.FullScreenShowing());
    m_Adverts.WhileCovering(kScreen, {}, true);
    ASSERT_TRUE(Eventually([&] { return m_Heard.closed == 1; }));
    EXPECT_FALSE(m_Adverts.FullScreenShowing());
    // Closing after the reward must not pay a second time.
    EXPECT_EQ(m_Heard.rewards, 1);
}

TEST_F(Network, TheBannerLiesAlongTheBottomAndAFullScreenAdvertOverEverything) {
    auto banner = m_Adverts.Create({.Format = AdFormat::Banner, .Id = "b", .BannerWidth = 540},
                                   m_Heard.Events());
    // The size is known from the format and width alone, before anything is loaded.
    EXPECT_EQ(banner->SizeInPixels(), glm::ivec2(540, LocalAdverts::BannerHeight(540)));
    banner->Load({});
    ASSERT_TRUE(Eventually([&] { return banner->IsLoaded(); }));
    EXPECT_TRUE(m_Adverts.Layers(kScreen).empty()) << "loaded hidden";
    banner->Show();
    auto layers = m_Adverts.Layers(kScreen);
    ASSERT_FALSE(layers.empty());
    // Screen y runs upwards from the bottom edge, so the origin (0, 0) is the bottom left corner.
    // The first layer is the lowest and the last is drawn on top.
    EXPECT_EQ(layers.front().Origin, glm::vec2(0, 0));
    EXPECT_EQ(layers.front().Size, glm::vec2(540, LocalAdverts::BannerHeight(540)));
    ASSERT_NE(layers.back().Picture, nullptr) << "the shipped creatives are found";
    // The window turns landscape: a banner narrower than it stands in the middle, on a backdrop
    // no wider than itself; given a new width, it takes the height for that width.
    layers = m_Adverts.Layers({1600, 900});
    // Centred: (1600 - 540) / 2 = 530.
    EXPECT_EQ(layers.front().Origin, glm::vec2(530, 0));
    EXPECT_EQ(layers.front().Size, glm::vec2(540, LocalAdverts::BannerHeight(540)));
    banner->SetBannerWidth(450);
    EXPECT_EQ(banner->SizeInPixels(), glm::ivec2(450, LocalAdverts::BannerHeight(450)));
    banner->SetBannerWidth(540);

    auto interstitial =
        m_Adverts.Create({.Format = AdFormat::Interstitial, .Id = "i"}, m_Heard.Events());
    interstitial->Load({});
    ASSERT_TRUE(Eventually([&] { return interstitial->IsLoaded(); }));
    interstitial->Show();
    layers = m_Adverts.Layers(kScreen);
    EXPECT_EQ(layers.front().Size, glm::vec2(kScreen)) << "the banner is under it";
    const glm::vec2 close = LocalAdverts::CloseButton(kScreen);
    // Right of 432 and above 816 on a 540 by 960 screen, which is the top right corner.
    EXPECT_GT(close.x, 540 * 0.8f);
    EXPECT_GT(close.y, 960 * 0.85f);
    // A landscape window's button is as big and as far in as the same window's turned portrait.
    const glm::vec2 wide = glm::vec2(1600, 900) - LocalAdverts::CloseButton({1600, 900});
    const glm::vec2 tall = glm::vec2(900, 1600) - LocalAdverts::CloseButton({900, 1600});
    EXPECT_NEAR(wide.x, tall.x, 1e-3f);
    EXPECT_NEAR(wide.y, tall.y, 1e-3f);
    // The touch lands 20 pixels left of and above the button's centre. The advert must be gone
    // when the call returns, so nothing is waited for.
    m_Adverts.WhileCovering(kScreen, {close + glm::vec2{-20, 20}}, false);
    EXPECT_FALSE(m_Adverts.FullScreenShowing()) << "a finger near the corner button closes it";
}

// A phone taller than the creatives leaves room above and below the picture: it is filled in the
// colours of the picture's own top and bottom rows, up to the picture and no further.
TEST_F(Network, OnATallerScreenTheCreativeRunsOnToTheEdgesInItsOwnColours) {
    constexpr glm::ivec2 kTall{540, 1200};
    auto interstitial =
        m_Adverts.Create({.Format = AdFormat::Interstitial, .Id = "i"}, m_Heard.Events());
    interstitial->Load({});
    ASSERT_TRUE(Eventually([&] { return interstitial->IsLoaded(); }));
    interstitial->Show();
    const auto layers = m_Adverts.Layers(kTall);
    // The creative is taken to be the largest layer with a picture. Layers without one count as
    // area 0, so a full-screen backdrop cannot win.
    const auto creative = std::ranges::max_element(layers, {}, [](const auto& layer) {
        return layer.Picture ? layer.Size.x * layer.Size.y : 0.0f;
    });
    ASSERT_NE(creative->Picture, nullptr);
    const float bottom = creative->Origin.y;
    const float top = creative->Origin.y + creative->Size.y;
    ASSERT_GT(bottom, 1) << "the creative is shorter than the screen";
    // Finds a plain layer of full width that spans exactly these two heights. The edges are
    // compared without tolerance, so a gap or overlap against the picture counts as no band.
    const auto band = [&](float from, float to) {
        return std::ranges::find_if(layers, [&](const auto& layer) {
            return !layer.Picture && layer.Origin.y == from &&
                   layer.Origin.y + layer.Size.y == to && layer.Size.x == float(kTall.x);
        });
    };
    const auto below = band(0, bottom);
    const auto above = band(top, float(kTall.y));
    ASSERT_NE(below, layers.end());
    ASSERT_NE(above, layers.end());
    EXPECT_LT(below - layers.begin(), creative - layers.begin()) << "drawn under the picture";
    const platform::Image& picture = *creative->Picture;
    // Reads the leftmost pixel of a row, four bytes to a pixel, scaled to 0..1. Row 0 is the
    // picture's top although screen y runs upwards, so it is compared with the band above.
    const auto pixel = [&](int y) {
        const auto at = std::size_t(y) * std::size_t(picture.Width()) * 4;
        return glm::vec3{picture.Pixels()[at], picture.Pixels()[at + 1], picture.Pixels()[at + 2]} /
               255.0f;
    };
    EXPECT_NEAR(glm::distance(glm::vec3{above->Tint}, pixel(0)), 0, 0.1f);
    EXPECT_NEAR(glm::distance(glm::vec3{below->Tint}, pixel(picture.Height() - 1)), 0, 0.1f);
}

}  // namespace
