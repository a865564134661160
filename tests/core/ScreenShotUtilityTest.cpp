#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/ScreenShotUtility.h"
#include "engine/Systems.h"
#include "engine/core/Screen.h"
#include "engine/render/ImageFile.h"
#include "platform/DataFolder.h"
#include "platform/OffscreenGpu.h"
#include "services/BrackwellAdManager.h"
#include "support/GameRig.h"

namespace {

using engine::GameObject;

TEST(ScreenShotUtility, QShowsAndHidesTheMenusAndNothingIsSavedWithoutAScreen) {
    rig::GameRig game;
    GameObject& menu = GameObject::Create("MenuMain");
    GameObject::Create("Tools").AddComponent<ScreenShotUtility>().menus = {&menu};
    game.PressKey(platform::Key::Q);
    EXPECT_FALSE(menu.ActiveSelf());
    game.PressKey(platform::Key::Q);
    EXPECT_TRUE(menu.ActiveSelf());
    game.PressKey(platform::Key::A);
    EXPECT_TRUE(game.Logged("ScreenShotUtility: nothing is drawn"));
    EXPECT_FALSE(platform::DataFolder::Exists("Screenshots"));
}

TEST(ScreenShotUtility, TheAdvertBannerNeverShowsOnAShot) {
    rig::GameRig game;
    GameObject::Create("Tools").AddComponent<ScreenShotUtility>();
    auto& banner = PluginInterface::AdsInstance().Banner;
    banner.isShowing = true;
    game.Frames();
    EXPECT_FALSE(banner.isShowing);
}

TEST(ScreenShotUtility, AKeepsEveryEarlierShotAndTakesTheFirstFreeNumber) {
    rig::GameRig game;
    constexpr int kWidth = 54, kHeight = 96;
    std::string whyNot;
    const auto gpu = platform::OffscreenGpu::Create(kWidth, kHeight, &whyNot);
    if (!gpu) GTEST_SKIP() << "No offscreen OpenGL ES 3.0 on this machine: " << whyNot;
    engine::Screen::Set({.Width = kWidth, .Height = kHeight});
    const auto renderer = engine::Systems::StartDrawing([&] {
        return engine::RenderTarget{gpu->Framebuffer(), kWidth, kHeight};
    });

    ASSERT_TRUE(platform::DataFolder::CreateFolder("Screenshots"));
    ASSERT_TRUE(platform::DataFolder::WriteFile("Screenshots/Screenshot-0.png", "earlier"));
    ASSERT_TRUE(platform::DataFolder::WriteFile("Screenshots/Screenshot-1.png", "earlier"));
    GameObject::Create("Tools").AddComponent<ScreenShotUtility>();
    game.PressKey(platform::Key::A);
    game.PressKey(platform::Key::A);
    EXPECT_EQ(platform::DataFolder::ReadFile("Screenshots/Screenshot-1.png"), "earlier");
    for (const char* shot : {"Screenshot-2.png", "Screenshot-3.png"}) {
        const auto picture = engine::ImageFile::Read(game.DataFolder() / "Screenshots" / shot);
        ASSERT_TRUE(picture) << shot;
        EXPECT_EQ(picture->Width(), kWidth);
    }
}

}  // namespace
