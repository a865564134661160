#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/Texture.h"
#include "engine/render/gpu/Renderer.h"
#include "support/GameRig.h"

namespace engine::test {

// A test that takes pictures: the headless game rig plus an offscreen GL context and a renderer.
// Where the machine has no offscreen GL, the test is skipped and says why.
class PictureTest : public testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override;

    // Runs a frame, draws it, keeps it as build/test-pictures/<name>.png and hands it back.
    std::shared_ptr<Texture> Shoot(const std::string& name);
    const RenderStats& Stats() const { return m_Picture->Drawer().LastFrame(); }

    rig::GameRig m_Game;
    std::unique_ptr<OffscreenPicture> m_Picture;
};

// A main camera at `position` looking at `lookAt`.
Camera& AddCamera(Vec3 position, Vec3 lookAt);
GameObject& Cube(Vec3 position, Vec4 color, Vec3 size = Vec3{1});
std::shared_ptr<Material> Lit(Vec4 color);

constexpr float kClose = 3 / 255.0f;  // a pixel read back matches a colour within this

// How bright a colour looks, 0..1.
float Brightness(Vec4 color);
// How far apart two colours are, 0..1 per channel at most.
float Distance(Vec4 a, Vec4 b);
// A pixel counted from the bottom left, as screen points are.
Vec4 PixelFromBottom(const Texture& picture, Vec2 screenPoint);
// Whether the picture shows the colour, within kClose, where the camera sees the world point.
testing::AssertionResult Shows(const Texture& picture, const Camera& camera, Vec3 world,
                               Vec4 expected);

}  // namespace engine::test
