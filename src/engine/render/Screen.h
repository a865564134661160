#pragma once

#include <cassert>

#include "engine/core/Math.h"

namespace engine {

// The size in pixels of the picture the game draws: the window's, or the offscreen target's while
// a test or tool takes pictures. The renderer sets it to the target it draws into; a headless run
// keeps a phone's portrait size, so layout and touch maths see a real screen.
class Screen final {
public:
    static constexpr int kHeadlessWidth = 540;
    static constexpr int kHeadlessHeight = 960;

    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static Vec2 Size() { return Vec2{float(s_Width), float(s_Height)}; }
    static void SetSize(int width, int height) {
        assert(width > 0 && height > 0 && "Screen::SetSize: a screen has pixels");
        s_Width = width;
        s_Height = height;
    }

private:
    static inline int s_Width = kHeadlessWidth;
    static inline int s_Height = kHeadlessHeight;
};

}  // namespace engine
