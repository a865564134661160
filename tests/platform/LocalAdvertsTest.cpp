#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/Clock.h"
#include "platform/LocalAdverts.h"

namespace {

using platform::AdFormat;
using platform::LocalAdverts;

constexpr glm::ivec2 kScreen{540, 960};

// Waits in real time for the network's thread.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}

struct Heard {
    std::atomic<int> loaded = 0, opened = 0, closed = 0, rewards = 0;
    std::atomic<bool> offMainThread = true;
    std::thread::id main = std::this_thread::get_id();

    platform::AdEvents Events() {
        const auto note = [this](std::atomic<int>& count) {
            return [this, &count](auto&&...) {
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
    Network() {
        platform::Clock::Install(m_Clock);
        m_Adverts.SetDelay(std::chrono::milliseconds{0});
    }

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
    m_Clock.Advance(LocalAdverts::kVideoSeconds - 0.1);
    m_Adverts.WhileCovering(kScreen, {}, false);
    std::this_thread::sleep_for(std::chrono::milliseconds{50});
    EXPECT_EQ(m_Heard.rewards, 0);
    m_Clock.Advance(0.2);
    m_Adverts.WhileCovering(kScreen, {{10, 10}}, false);  // a tap away from the close button
    ASSERT_TRUE(Eventually([&] { return m_Heard.rewards == 1; }));
    EXPECT_TRUE(m_Adverts.FullScreenShowing());
    m_Adverts.WhileCovering(kScreen, {}, true);
    ASSERT_TRUE(Eventually([&] { return m_Heard.closed == 1; }));
    EXPECT_FALSE(m_Adverts.FullScreenShowing());
    EXPECT_EQ(m_Heard.rewards, 1);
}

TEST_F(Network, TheBannerLiesAlongTheBottomAndAFullScreenAdvertOverEverything) {
    auto banner = m_Adverts.Create({.Format = AdFormat::Banner, .Id = "b", .BannerWidth = 540},
                                   m_Heard.Events());
    EXPECT_EQ(banner->SizeInPixels(), glm::ivec2(540, LocalAdverts::BannerHeight(540)));
    banner->Load({});
    ASSERT_TRUE(Eventually([&] { return banner->IsLoaded(); }));
    EXPECT_TRUE(m_Adverts.Layers(kScreen).empty()) << "loaded hidden";
    banner->Show();
    auto layers = m_Adverts.Layers(kScreen);
    ASSERT_FALSE(layers.empty());
    EXPECT_EQ(layers.front().Origin, glm::vec2(0, 0));
    EXPECT_EQ(layers.front().Size, glm::vec2(540, LocalAdverts::BannerHeight(540)));

    auto interstitial =
        m_Adverts.Create({.Format = AdFormat::Interstitial, .Id = "i"}, m_Heard.Events());
    interstitial->Load({});
    ASSERT_TRUE(Eventually([&] { return interstitial->IsLoaded(); }));
    interstitial->Show();
    layers = m_Adverts.Layers(kScreen);
    EXPECT_EQ(layers.front().Size, glm::vec2(kScreen)) << "the banner is under it";
    const glm::vec2 close = LocalAdverts::CloseButton(kScreen);
    EXPECT_GT(close.x, 540 * 0.8f);
    EXPECT_GT(close.y, 960 * 0.85f);
    m_Adverts.WhileCovering(kScreen, {close + glm::vec2{-20, 20}}, false);
    EXPECT_FALSE(m_Adverts.FullScreenShowing()) << "a finger near the corner button closes it";
}

}  // namespace
