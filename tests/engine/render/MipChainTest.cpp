#include <gtest/gtest.h>

#include "engine/render/MipChain.h"

namespace engine::test {
namespace {

using Pixels = std::vector<std::uint8_t>;

TEST(MipChain, AveragesInLinearLightAndClearPixelsLendNoColour) {
    struct Case {
        const char* What;
        Pixels Above;  // 2 x 2
        Pixels Below;  // 1 x 1
    };
    const Case cases[] = {
        // Half white, half black is 0.5 in linear light, which sRGB writes as 188, not 128.
        {"black and white",
         {255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 0, 255},
         {188, 188, 188, 255}},
        // A red sprite's clear surround, black in its file, must not darken its edge.
        {"an edge against clear",
         {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0},
         {255, 0, 0, 128}},
        // All clear keeps the colour the pixels hold.
        {"all clear", Pixels(16, 0), {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const MipLevel below = MipLevel::HalfOf(c.Above.data(), 2, 2);
        EXPECT_EQ(below.Width, 1) << c.What;
        EXPECT_EQ(below.Height, 1) << c.What;
        EXPECT_EQ(below.Pixels, c.Below) << c.What;
    }
}

TEST(MipChain, OddAndThinPicturesHalveDownToOnePixel) {
    struct Size {
        int Width, Height, BelowWidth, BelowHeight;
    };
    for (const Size size :
         {Size{3, 5, 1, 2}, Size{1, 8, 1, 4}, Size{7, 1, 3, 1}, Size{1, 1, 1, 1}}) {
        const Pixels grey(std::size_t(size.Width * size.Height * 4), 90);
        const MipLevel below = MipLevel::HalfOf(grey.data(), size.Width, size.Height);
        EXPECT_EQ(below.Width, size.BelowWidth);
        EXPECT_EQ(below.Height, size.BelowHeight);
        ASSERT_EQ(below.Pixels.size(), std::size_t(size.BelowWidth * size.BelowHeight * 4));
        for (std::size_t i = 0; i < below.Pixels.size(); ++i)
            EXPECT_NEAR(below.Pixels[i], 90, 1) << size.Width << "x" << size.Height;
    }
}

}  // namespace
}  // namespace engine::test
