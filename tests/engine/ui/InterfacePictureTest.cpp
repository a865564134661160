#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gpu/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Text.h"
#include "platform/OffscreenGpu.h"
#include "platform/Program.h"
#include "support/GameRig.h"

namespace engine::ui {
namespace {

constexpr Vec4 kSky{0.55f, 0.8f, 0.98f, 1};
constexpr Vec4 kWhite{1, 1, 1, 1};
constexpr Vec4 kLeafDark{0.08f, 0.36f, 0.12f, 1};
constexpr Vec4 kPlum{0.42f, 0.16f, 0.6f, 1};

// A menu in the game's look: a sliced pill button with outlined text on a sky background, and a
// score and a mission line under it.
struct ButtonScene {
    Text* Play = nullptr;

    explicit ButtonScene(Canvas& canvas) {
        Sprite& sky = Image(canvas, "Sky", "", Vec2{0}, Anchor::Fill);
        sky.GetComponent<RectTransform>()->SetFrame(Frame::Screen);
        sky.GetTransform().SetLocalPosition({0, 0, 10});
        sky.SetColor(kSky);

        // A pet stands among the sprites: in front of the sky, behind the button.
        GameObject& pet = GameObject::Create("Pet", &canvas.GetTransform());
        pet.SetLayer(kLayer);
        pet.GetTransform().SetLocalPose({0, 5.2f, 2}, Euler(20, 35, 0));
        auto& shape = pet.AddComponent<MeshRenderer>();
        shape.SetMesh(Mesh::Cube(Vec3{2.2f}));
        auto look = std::make_shared<Material>(Shader::Lit);
        look->SetColor({0.98f, 0.6f, 0.75f, 1});
        shape.SetMaterial(look);

        Sprite& button =
            Image(canvas, "ButtonPlay", "UI/ButtonGreen", {6, 1.8f}, Anchor::Center, {0, 3});
        button.SetSliced(true);
        button.SetBorders({64, 64, 64, 64});
        button.SetPixelsPerUnit(128 / 1.8f);  // the round ends as high as the button
        const auto display = Font::Load("Fonts/Display");
        const auto body = Font::Load("Fonts/Body");
        Play = &Label(button, "Label", "Play!",
                      {.Typeface = display,
                       .Size = 1.35f,
                       .Color = kWhite,
                       .OutlineColor = kLeafDark,
                       .OutlineWidth = 0.09f},
                      {5, 1.6f});
        Label(canvas, "Score", "Score 1,234,567",
              {.Typeface = display,
               .Size = 0.9f,
               .Color = kWhite,
               .OutlineColor = kPlum,
               .OutlineWidth = 0.1f},
              {10, 1.2f}, Anchor::Center, {0, 0.8f});
        Label(canvas, "Mission", "Collect 890 coins to get a saddle",
              {.Typeface = body,
               .Size = 0.5f,
               .Color = kWhite,
               .OutlineColor = kPlum,
               .OutlineWidth = 0.12f},
              {10, 0.8f}, Anchor::Center, {0, -0.2f});
    }
};

float Distance(Vec4 a, Vec4 b) {
    const Vec3 d = glm::abs(Vec3{a} - Vec3{b});
    return std::max({d.x, d.y, d.z});
}

struct EdgeScan {
    int Face = 0;     // white pixels across the stem
    int Outline = 0;  // dark green pixels on its left
    int Blurred = 0;  // pixels on the way between the face and the outline
};

// Walks left from the middle of the "l" of "Play!" across its face and outline.
EdgeScan ScanStem(const Texture& picture, Vec2 start) {
    EdgeScan scan;
    int x = int(start.x);
    const int y = picture.Height() - 1 - int(start.y);
    while (x > 0 && Distance(picture.PixelAt(x, y), kWhite) < 0.1f) {
        ++scan.Face;
        --x;
    }
    while (x > 0 && Distance(picture.PixelAt(x, y), kLeafDark) >= 0.1f &&
           Distance(picture.PixelAt(x, y), kWhite) >= 0.1f && scan.Blurred < 20) {
        ++scan.Blurred;
        --x;
    }
    while (x > 0 && Distance(picture.PixelAt(x, y), kLeafDark) < 0.1f) {
        ++scan.Outline;
        --x;
    }
    return scan;
}

class InterfacePicture : public testing::TestWithParam<glm::ivec2> {};

TEST_P(InterfacePicture, TheButtonsTextIsCrispAndOutlinedAtEverySize) {
    const glm::ivec2 size = GetParam();
    std::string whyNot;
    auto gpu = platform::OffscreenGpu::Create(size.x, size.y, &whyNot);
    if (!gpu) GTEST_SKIP() << "No offscreen OpenGL ES 3.0 here, so no pictures: " << whyNot;
    rig::GameRig game;
    Resources::SetSearchFolders(platform::Program::ShippedDataFolders());
    Renderer renderer;
    Canvas& canvas = MakeCanvas("Canvas", size);
    ButtonScene scene{canvas};
    game.Frames();
    const RenderTarget target{gpu->Framebuffer(), size.x, size.y};
    renderer.Render(target);
    const auto picture = renderer.Capture(target);
    const auto folder = platform::Program::ExecutableFolder().parent_path() / "test-pictures";
    std::filesystem::create_directories(folder);
    ImageFile::WritePng(folder / fmt::format("ui-button-{}x{}.png", size.x, size.y), *picture);

    // The middle of the "l", the second letter, from its quad in the text's mesh.
    const MeshData& mesh = scene.Play->GetMesh()->Data();
    ASSERT_GE(mesh.Positions.size(), 8u);
    Vec3 middle{0};
    for (std::size_t i = 4; i < 8; ++i) middle += mesh.Positions[i] / 4.0f;
    const Vec3 world = scene.Play->GetTransform().TransformPoint(middle);
    const Vec2 onScreen =
        canvas.CanvasToScreen(Vec2{canvas.GetTransform().InverseTransformPoint(world)});
    const EdgeScan scan = ScanStem(*picture, onScreen);
    const float pixelsPerUnit = canvas.PixelsPerUnit();
    // The stem and the outline scale with the screen; the soft edge between stays a pixel or two.
    EXPECT_GT(scan.Face, 0.04f * pixelsPerUnit) << "the stem shows white";
    EXPECT_GT(scan.Outline, 0.06f * 1.5f * pixelsPerUnit) << "the outline is there and thick";
    EXPECT_LE(scan.Blurred, 2) << "the edge between face and outline is sharp";

    // The pet stands between the sky and the button.
    const Vec2 pet = canvas.CanvasToScreen({0, 5.6f});
    const Texture& seen = *picture;
    const Vec4 petPixel = seen.PixelAt(int(pet.x), seen.Height() - 1 - int(pet.y));
    EXPECT_GT(Distance(petPixel, kSky), 0.2f) << "the pet shows in front of the sky";
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfacePicture,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{1080, 1920}),
                         [](const auto& screen) {
                             return fmt::format("{}x{}", screen.param.x, screen.param.y);
                         });

}  // namespace
}  // namespace engine::ui
