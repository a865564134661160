/*
 * Draws small scenes offscreen and reads back pixels and frame figures to check what the renderer
 * shows and what it costs. A test sets up a camera and some objects, lets Shoot draw and capture
 * them, and then finds the pixel of a world point through that same camera, so expectations name
 * places in the world. Stats belongs to the latest shot and is read after it. Flat unlit colours
 * serve where an exact colour is expected; lit scenes are mostly compared within one picture. The
 * last test starts the drawing itself, because it has to follow single frames.
 */
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/Systems.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/ColorSpace.h"
#include "engine/render/ImageFile.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PictureBlocks.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/gpu/Renderer.h"
#include "engine/ui/Canvas.h"
#include "platform/OffscreenGpu.h"
#include "support/PictureRig.h"

namespace engine::test {
namespace {

using RendererTest = PictureTest;

// Grey rather than black, so a spot where nothing was drawn differs from a thing drawn in black.
constexpr Vec4 kBackground{0.1f, 0.1f, 0.1f, 1};
constexpr Vec4 kRed{1, 0, 0, 1};
constexpr Vec4 kGreen{0, 1, 0, 1};
constexpr Vec4 kBlue{0, 0, 1, 1};

// Looks along +z from z = -10 and sees 10 units from bottom to top, over a plain background.
Camera& FlatCamera() {
    Camera& camera = AddCamera({0, 0, -10}, {0, 0, 0});
    camera.SetOrthographic(true);
    camera.SetClearFlags(CameraClear::SolidColor);
    camera.SetBackgroundColor(kBackground);
    return camera;
}

// Unlit, so a test can look for the very colour it gave.
std::shared_ptr<Material> Flat(Vec4 color, BlendMode blend = BlendMode::Opaque) {
    auto material = std::make_shared<Material>(Shader::Unlit);
    material->SetColor(color);
    material->SetBlend(blend);
    return material;
}

// The size is the full side: a quad of 2 reaches from -1 to 1 around its position. The renderer is
// returned so that callers can reach the object through Owner, to set its layer or destroy it.
MeshRenderer& Quad(Vec3 position, std::shared_ptr<Material> material, float size = 1) {
    GameObject& object = GameObject::Create("Quad");
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Quad(size, size));
    renderer.SetMaterial(std::move(material));
    return renderer;
}

SceneLighting& Sun(Vec3 eulerDegrees) {
    GameObject& object = GameObject::Create("Sun");
    object.GetTransform().SetEulerAngles(eulerDegrees);
    return object.AddComponent<SceneLighting>();
}

// The sky's colour straight along a direction, as the sky shader blends it.
Vec4 SkyAlong(const Atmosphere& air, Vec3 direction) {
    const float up = glm::normalize(direction).y;
    // This is 0 at the horizon and 1 straight up or down, rising fastest near the horizon: for an
    // up of 0.5 it is 1 - 0.5 * 0.5 = 0.75.
    const float away = 1 - (1 - std::abs(up)) * (1 - std::abs(up));
    const Vec4 toward = up >= 0 ? air.SkyTop : air.SkyBottom;
    // Mixed in linear light and turned back to sRGB, because mixing the sRGB values themselves
    // gives another shade between the two ends.
    return LinearToSrgb(glm::mix(SrgbToLinear(air.SkyHorizon), SrgbToLinear(toward), away));
}

TEST_F(RendererTest, LitCubeStandsAgainstTheSkyAndFarThingsFadeIntoHaze) {
    SceneLighting& lighting = Sun({40, 30, 0});  // from above, the left and the front
    const Atmosphere& air = lighting.Settings();
    Camera& camera = AddCamera({2.5f, 2.2f, -3.5f}, {0, 0.5f, 0});
    camera.SetFieldOfView(45);
    Cube({0, 0.5f, 0}, {0.9f, 0.35f, 0.3f, 1});
    // A big one of the same colour high on the screen, most of the way into the haze.
    const Vec2 farSpot{kWidth * 0.5f, kHeight * 0.85f};
    // Placed through the camera, so the cube lies under farSpot at depth 110 and the same spot can
    // be read back from the picture below.
    const Vec3 farMiddle = camera.ScreenToWorldPoint({farSpot, 110});
    Cube(farMiddle, {0.9f, 0.35f, 0.3f, 1}, Vec3{12});

    const auto picture = Shoot("lit-cube");

    // Half a pixel below the upper edge, which is the middle of the topmost row.
    const Vec2 top{kWidth / 2.0f, kHeight - 0.5f};
    EXPECT_LT(Distance(PixelFromBottom(*picture, top),
                       SkyAlong(air, camera.ScreenPointToRay(top).Direction)),
              kClose)
        << "the top of the picture shows the sky's gradient";

    // The middles of two faces of the unit cube, its front at z = -0.5 and its right side at x =
    // 0.5. The camera stands to the front right and sees both.
    const Vec4 litFace = PixelFromBottom(*picture, camera.WorldToScreenPoint({0, 0.5f, -0.5f}));
    const Vec4 shadedFace = PixelFromBottom(*picture, camera.WorldToScreenPoint({0.5f, 0.5f, 0}));
    EXPECT_GT(Brightness(litFace), Brightness(shadedFace) + 0.1f)
        << "the face towards the sun is brighter than the face away from it";
    EXPECT_GT(litFace.r, litFace.b) << "the cube keeps its colour";

    const Vec4 far = PixelFromBottom(*picture, farSpot);
    EXPECT_LT(Distance(far, air.HazeColor), Distance(litFace, air.HazeColor) / 2)
        << "haze pulls the far cube towards its colour";
    // One step of an 8 bit channel is the least difference the picture can hold.
    EXPECT_GT(Distance(far, air.HazeColor), 1 / 255.0f) << "but has not swallowed it yet";
}

// A model among an interface's sprites is seen by the canvas's camera from far back; it must keep
// the colours the world's camera shows up close, not fade into the haze as if far down the track.
TEST_F(RendererTest, AModelOnAnInterfaceKeepsItsColoursOutOfTheHaze) {
    Atmosphere& air = Sun({40, 30, 0}).Settings();
    air.HazeStart = 28;  // the run's air: the canvas's camera stands farther back than this
    air.HazeEnd = 128;
    const Vec4 color{0.9f, 0.35f, 0.3f, 1};
    Camera& close = AddCamera({0, 0, -5}, {0, 0, 0});
    close.SetOrthographic(true);
    GameObject& model = Cube({0, 0, 0}, color);
    const auto world = Shoot("interface-model-world");
    // The front face is 4.5 from this camera, well short of where the haze starts, so this is the
    // colour without haze.
    const Vec4 up = PixelFromBottom(*world, close.WorldToScreenPoint({0, 0, -0.5f}));

    // With the first camera off, the second picture comes from the canvas's camera alone.
    close.Owner().SetActive(false);
    auto& canvas = GameObject::Create("Canvas").AddComponent<ui::Canvas>();
    model.GetTransform().SetParent(&canvas.GetTransform());
    model.SetLayerRecursively(ui::kLayer);
    const auto shown = Shoot("interface-model");
    const Camera& eye = *canvas.InterfaceCamera();
    // Guards the test itself: a camera nearer than the haze would show the right colour even if
    // haze were applied to the model.
    ASSERT_GT(glm::distance(eye.GetTransform().Position(), Vec3{0}), air.HazeStart + 10);
    const Vec4 onCanvas = PixelFromBottom(*shown, eye.WorldToScreenPoint({0, 0, -0.5f}));
    EXPECT_LT(Distance(onCanvas, up), kClose) << "as bright and as deep as up close";
}

// Untextured surfaces are shaded at their corners, textured ones pixel by pixel; under light and
// haze the two must not drift apart, or a texture of plain white would change a colour.
TEST_F(RendererTest, AWhiteTextureLooksTheSameAsNone) {
    Sun({40, 30, 0});
    Camera& camera = AddCamera({0, 2, -6}, {0, 0.5f, 0});
    camera.SetFieldOfView(45);
    const Vec4 color{0.3f, 0.7f, 0.45f, 1};
    const auto white = Texture::Solid(Vec4{1});
    // Used twice: first for the middles and sizes of the cubes, then for the points to read on
    // their front faces. These lie half a size nearer, at 0 - 0.5 and at 80 - 5 = 75.
    struct Pair {
        Vec3 Plain, Textured, Size;
    };
    // Near, and far into the haze.
    for (const Pair& pair :
         {Pair{{-1, 0.5f, 0}, {1, 0.5f, 0}, Vec3{1}}, Pair{{-12, 6, 80}, {12, 6, 80}, Vec3{10}}}) {
        Cube(pair.Plain, color, pair.Size);
        // The two cubes mirror each other about x = 0, where the camera stands. They are equally
        // far away and turn the same face to the sun, so the texture is the only difference left.
        GameObject& textured = Cube(pair.Textured, color, pair.Size);
        auto look = Lit(color);
        look->SetMainTexture(white);
        textured.GetComponent<MeshRenderer>()->SetMaterial(look);
    }

    const auto picture = Shoot("white-texture");

    for (const Pair& pair :
         {Pair{{-1, 0.5f, -0.5f}, {1, 0.5f, -0.5f}, {}}, Pair{{-12, 6, 75}, {12, 6, 75}, {}}}) {
        const Vec4 plain = PixelFromBottom(*picture, camera.WorldToScreenPoint(pair.Plain));
        const Vec4 textured = PixelFromBottom(*picture, camera.WorldToScreenPoint(pair.Textured));
        EXPECT_LT(Distance(plain, textured), kClose) << "at " << pair.Plain.z;
    }
}

TEST_F(RendererTest, CameraDrawsOnlyTheLayersInItsMask) {
    Camera& camera = FlatCamera();
    // Bit n of the mask stands for layer n, so this camera sees layer 9 alone.
    camera.SetCullingMask(1u << 9);
    Quad({-1, 0, 0}, Flat(kRed)).Owner().SetLayer(0);
    Quad({1, 0, 0}, Flat(kGreen)).Owner().SetLayer(9);

    const auto picture = Shoot("layer-mask");

    EXPECT_TRUE(Shows(*picture, camera, {-1, 0, 0}, kBackground));
    EXPECT_TRUE(Shows(*picture, camera, {1, 0, 0}, kGreen));
    // The red quad is not counted either, so it was left out and not merely hidden.
    EXPECT_EQ(Stats().Objects, 1);
}

// Things of the near-culled layers close to the lens are left out; farther ones and other layers
// are drawn.
TEST_F(RendererTest, ACameraLeavesOutTheNearCulledLayersCloseToItsLens) {
    Camera& camera = FlatCamera();
    camera.SetNearCull(1u << 22, 8);
    Quad({-2, 0, -3}, Flat(kRed)).Owner().SetLayer(22);   // 7 from the lens: left out
    Quad({0, 0, -1}, Flat(kGreen)).Owner().SetLayer(22);  // 9 away: drawn
    Quad({2, 0, -3}, Flat(kBlue)).Owner().SetLayer(0);    // another layer: drawn

    const auto picture = Shoot("near-cull");

    // These points are at z = 0 although two of the quads are nearer. The camera is orthographic
    // and looks along z, so depth does not move a point on the screen.
    EXPECT_TRUE(Shows(*picture, camera, {-2, 0, 0}, kBackground));
    EXPECT_TRUE(Shows(*picture, camera, {0, 0, 0}, kGreen));
    EXPECT_TRUE(Shows(*picture, camera, {2, 0, 0}, kBlue));
    EXPECT_EQ(Stats().Objects, 2);
}

TEST_F(RendererTest, ManyRenderersOfOneMeshAndMaterialCostOneDrawCall) {
    FlatCamera();
    // One mesh and one material shared by all the coins; the single call counted below depends on
    // that.
    const auto coin = Mesh::Cube(Vec3{0.1f});
    const auto gold = Lit({1, 0.8f, 0.2f, 1});
    const auto place = [&](Vec3 at) {
        GameObject& object = GameObject::Create("Coin");
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetMesh(coin);
        renderer.SetMaterial(gold);
    };
    // Fifteen columns and twenty rows, from -2.1 to 2.1 across and from -4 to 3.6 up, within the
    // ten units the camera sees in height.
    for (int i = 0; i < 300; ++i) place({float(i % 15) * 0.3f - 2.1f, float(i / 15) * 0.4f - 4, 0});
    for (int i = 0; i < 20; ++i) place({0, 0, -20 - float(i)});  // behind the camera

    Shoot("coins");

    // The 20 behind the camera appear as culled and add nothing to the other figures. A cube has
    // 12 triangles, so 300 of them make 3600.
    EXPECT_EQ(Stats().DrawCalls, 1);
    EXPECT_EQ(Stats().Objects, 300);
    EXPECT_EQ(Stats().Culled, 20);
    EXPECT_EQ(Stats().Triangles, 300 * 12);
}

TEST_F(RendererTest, BlendedThingsDrawBackToFrontUnlessTheirQueueSaysOtherwise) {
    struct Case {
        int NearQueue;
        int FarQueue;
        Vec4 Dominant;
    };
    // With equal queues the far quad draws first and the near red one ends on top. A higher queue
    // makes the far blue one draw last, and it shows over the nearer quad because that one does
    // not block it by depth.
    for (const Case& c : {Case{0, 0, kRed}, Case{0, 1, kBlue}}) {
        SCOPED_TRACE(c.FarQueue);
        Camera& camera = FlatCamera();
        // The near one is made first, so only sorting can put it on top.
        auto nearLook = Flat({1, 0, 0, 0.8f}, BlendMode::Alpha);
        auto farLook = Flat({0, 0, 1, 0.8f}, BlendMode::Alpha);
        nearLook->SetRenderQueue(c.NearQueue);
        farLook->SetRenderQueue(c.FarQueue);
        MeshRenderer& nearQuad = Quad({0, 0, 0}, nearLook, 2);
        MeshRenderer& farQuad = Quad({0, 0, 1}, farLook, 2);

        const auto picture = Shoot("blend-order");
        const Vec4 middle = PixelFromBottom(*picture, camera.WorldToScreenPoint({0, 0, 0}));
        // The colour drawn last keeps at least its 0.8 of the light, while the one beneath is left
        // with about 0.2 * 0.8 = 0.16, so the limit tells them apart.
        EXPECT_GT(glm::dot(Vec3{middle}, Vec3{c.Dominant}), 0.7f);

        // Clears the stage for the next case, which would otherwise be drawn with two cameras and
        // four quads. The frames afterwards let the destroyed objects go.
        GameObject::Destroy(&camera.Owner());
        GameObject::Destroy(&nearQuad.Owner());
        GameObject::Destroy(&farQuad.Owner());
        m_Game.Frames();
    }
}

TEST_F(RendererTest, TexturesAndMeshesGoUpAgainWhenTheyChange) {
    Camera& camera = FlatCamera();
    auto look = Flat(Vec4{1});
    auto picture = Texture::Solid(kRed);
    look->SetMainTexture(picture);
    MeshRenderer& quad = Quad({0, 0, 0}, look, 2);
    EXPECT_TRUE(Shows(*Shoot("upload-first"), camera, {0, 0, 0}, kRed));

    // The same texture and mesh objects are changed in place after they were drawn once, so the
    // renderer has to notice new contents behind pointers it already knows.
    picture->SetPixels(1, 1, {0, 255, 0, 255});
    quad.GetMesh()->SetData(Mesh::Quad(1, 1)->Data());

    const auto changed = Shoot("upload-again");
    EXPECT_TRUE(Shows(*changed, camera, {0, 0, 0}, kGreen));
    // The corner at 0.8 was inside the quad of side 2, which reached to 1, and is outside the one
    // of side 1, which ends at 0.5.
    EXPECT_TRUE(Shows(*changed, camera, {0.8f, 0.8f, 0}, kBackground)) << "the mesh shrank";
}

// A font's atlas is drawn into a few rows at a time, and a big picture read from a file is let go
// on the CPU once the GPU holds it: both must still show, and hand back, the right pixels.
TEST_F(RendererTest, PicturesDrawnIntoInPlaceOrLetGoAfterUploadShowTheirPixels) {
    Camera& camera = FlatCamera();
    // One channel, one pixel wide and two high, black; it reads as grey in every channel.
    auto distances =
        std::make_shared<Texture>(1, 2, Texture::Format::Single, std::vector<std::uint8_t>{0, 0});
    // Without smoothing or smaller levels the two pixels stay apart: the upper half of the quad
    // shows row 0 and the lower half row 1.
    distances->SetFilter(Texture::Filter::Nearest);
    distances->SetMipmaps(false);
    auto ink = Flat(Vec4{1});
    ink->SetMainTexture(distances);
    Quad({-2, 0, 0}, ink, 2);

    const auto file = m_Game.DataFolder() / "red.png";
    ASSERT_TRUE(ImageFile::WritePng(file, *Texture::Solid(kRed)));
    // Read from disk rather than made in memory, since pixels that were let go can only come back
    // from a file.
    const auto picture = ImageFile::Read(file);
    ASSERT_TRUE(picture);
    auto painted = Flat(Vec4{1});
    painted->SetMainTexture(picture);
    Quad({2, 0, 0}, painted, 2);

    const auto first = Shoot("in-place-first");
    EXPECT_TRUE(Shows(*first, camera, {-2, 0.5f, 0}, Vec4{0, 0, 0, 1}));
    EXPECT_TRUE(Shows(*first, camera, {2, 0, 0}, kRed));
    // Asked before PixelAt, which reads the file again and so makes HoldsPixels true.
    EXPECT_FALSE(picture->HoldsPixels()) << "the GPU's copy is the only one";
    EXPECT_EQ(picture->PixelAt(0, 0), Vec4(1, 0, 0, 1)) << "read again once let go";
    EXPECT_TRUE(picture->HoldsPixels());

    // Asks for one row starting at row 0. With one channel and a width of one, its single byte is
    // the whole row.
    distances->EditRows(0, 1)[0] = 255;  // the top row turns white
    const auto edited = Shoot("in-place-edited");
    EXPECT_TRUE(Shows(*edited, camera, {-2, 0.5f, 0}, Vec4{1}));
    EXPECT_TRUE(Shows(*edited, camera, {-2, -0.5f, 0}, Vec4{0, 0, 0, 1}));
    // The picture that was let go and read again must still draw as before.
    EXPECT_TRUE(Shows(*edited, camera, {2, 0, 0}, kRed));
    EXPECT_EQ(distances->PixelAt(0, 0), Vec4{1});
}

// A big picture may come with the blocks the build compressed from it: the GPU draws those, but
// not blocks made from other bytes than the picture's, which draws the picture and says so.
TEST_F(RendererTest, APictureDrawsFromItsCompressedBlocksOnlyWhenTheyWereMadeFromIt) {
    Camera& camera = FlatCamera();
    const auto folder = m_Game.DataFolder() / "resources/Pictures";
    std::filesystem::create_directories(folder);
    const auto bytesOf = [](const std::filesystem::path& file) {
        std::ifstream in{file, std::ios::binary};
        return std::vector<std::uint8_t>{std::istreambuf_iterator<char>{in}, {}};
    };
    std::vector<std::uint8_t> red, blue;
    // Plain opaque colours, one for the pictures and the other for the blocks, so the colour on
    // the screen tells which of the two was drawn.
    for (int i = 0; i < 8 * 8; ++i) {
        red.insert(red.end(), {255, 0, 0, 255});
        blue.insert(blue.end(), {0, 0, 255, 255});
    }
    const PictureBlocks blueBlocks = PictureBlocks::Encode(blue.data(), 8, 8);
    // Blue blocks stamped as made from each red picture, and from other bytes than the second.
    for (const char* name : {"Fresh", "Stale"}) {
        ASSERT_TRUE(ImageFile::WritePng(folder / (std::string(name) + ".png"), Texture{8, 8, red}));
        // The stamp is made of the bytes of the PNG file, not of its pixels, so it has to be read
        // after the picture is written.
        std::vector<std::uint8_t> stamp = bytesOf(folder / (std::string(name) + ".png"));
        // Compared as text, because comparing two plain char pointers would compare addresses. The
        // extra byte makes the stamp differ from the file.
        if (name == std::string_view{"Stale"}) stamp.push_back(0);
        const std::vector<std::uint8_t> file = blueBlocks.Save(stamp);
        std::ofstream{folder / (std::string(name) + ".blocks"), std::ios::binary}.write(
            reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    }
    // Registered before the two loads that ask for textures by name.
    Texture::RegisterLoader();
    auto fresh = Flat(Vec4{1});
    fresh->SetMainTexture(Resources::Load<Texture>("Pictures/Fresh"));
    Quad({-2, 0, 0}, fresh, 2);
    auto stale = Flat(Vec4{1});
    stale->SetMainTexture(Resources::Load<Texture>("Pictures/Stale"));
    Quad({2, 0, 0}, stale, 2);

    const auto picture = Shoot("picture-blocks");
    EXPECT_TRUE(Shows(*picture, camera, {-2, 0, 0}, kBlue));
    EXPECT_TRUE(Shows(*picture, camera, {2, 0, 0}, kRed));
    // The stale file is named in the log and the fresh one is not, so using blocks is silent and
    // refusing them is not.
    EXPECT_TRUE(m_Game.Logged("Stale.blocks"));
    EXPECT_FALSE(m_Game.Logged("Fresh.blocks"));
}

TEST_F(RendererTest, CutoutLeavesHolesWhereTheTextureIsClear) {
    Camera& camera = FlatCamera();
    auto look = Flat(kRed, BlendMode::Cutout);
    // Left column clear, right column solid.
    look->SetMainTexture(std::make_shared<Texture>(
        2, 1, std::vector<std::uint8_t>{255, 255, 255, 0, 255, 255, 255, 255}));
    // Keeps a hard edge between the two columns, with no half clear seam. The points read below,
    // at -0.5 and 0.5, are the middles of the columns.
    look->GetTexture("_MainTex")->SetFilter(Texture::Filter::Nearest);
    Quad({0, 0, 0}, look, 2);

    const auto shot = Shoot("cutout");
    EXPECT_TRUE(Shows(*shot, camera, {-0.5f, 0, 0}, kBackground));
    EXPECT_TRUE(Shows(*shot, camera, {0.5f, 0, 0}, kRed));
}

TEST_F(RendererTest, SkinnedMeshFollowsItsBones) {
    Camera& camera = FlatCamera();
    GameObject& body = GameObject::Create("Body");
    GameObject& bone = GameObject::Create("Bone", &body.GetTransform());
    MeshData data = Mesh::Quad(1, 1)->Data();
    // Every corner hangs on joint 0 with full weight, so the whole quad moves as that one bone
    // does.
    data.Joints.assign(data.Positions.size(), {0, 0, 0, 0});
    data.Weights.assign(data.Positions.size(), Vec4{1, 0, 0, 0});
    auto& skin = body.AddComponent<SkinnedMeshRenderer>();
    skin.SetMesh(std::make_shared<Mesh>(std::move(data)));
    skin.SetMaterial(Flat(kGreen));
    // The identity as bind matrix means that the bone rests at the mesh's own origin, so its later
    // position is exactly how far the quad moves.
    skin.SetSkeleton({&bone.GetTransform()}, {Mat4{1}});
    // The body itself stays put. Only the skinning can carry the quad to between 1 and 2 and leave
    // the origin empty.
    bone.GetTransform().SetLocalPosition({1.5f, 0, 0});

    const auto shot = Shoot("skinned");
    EXPECT_TRUE(Shows(*shot, camera, {1.5f, 0, 0}, kGreen));
    EXPECT_TRUE(Shows(*shot, camera, {0, 0, 0}, kBackground));
}

TEST_F(RendererTest, ParticlesDrawInOneCallAndLinesInTheirColour) {
    Camera& camera = FlatCamera();
    GameObject& sparks = GameObject::Create("Sparks");
    auto& particles = sparks.AddComponent<ParticleSystem>();
    ParticleSettings& settings = particles.Settings();
    settings.EmissionRate = 0;
    settings.Bursts = {{0, 200}};
    // Speeds start from nothing, so some of the 200 sparks are still near the origin when the
    // picture is taken.
    settings.StartSpeed = {0, 1};
    settings.StartSize = {0.3f, 0.3f};
    settings.Lifetime = {5, 5};
    settings.StartColorA = settings.StartColorB = Vec4{1, 1, 0, 1};
    GameObject& rope = GameObject::Create("Rope");
    auto& line = rope.AddComponent<LineRenderer>();
    line.SetPoints({{-2, -3, 0}, {2, -3, 0}});
    line.SetWidth(0.3f);
    line.SetColor(kBlue);

    const auto shot = Shoot("particles-and-line");

    // One call for all the sparks and one for the line.
    EXPECT_EQ(Stats().DrawCalls, 2);
    // Sparks may overlap here, so this asks for more light than the background has and not for an
    // exact colour.
    EXPECT_GT(Brightness(PixelFromBottom(*shot, camera.WorldToScreenPoint({0, 0, 0}))),
              Brightness(kBackground) + 0.2f)
        << "the sparks glow where they were let go";
    EXPECT_TRUE(Shows(*shot, camera, {0, -3, 0}, kBlue));
}

TEST_F(RendererTest, BlobShadowDarkensTheGroundUnderAFloatingThing) {
    Camera& camera = AddCamera({0, 3, -5}, {0, 0.5f, 0});
    Cube({0, -0.5f, 0}, {0.6f, 0.8f, 0.5f, 1}, {20, 1, 20});  // ground, its top at y = 0
    // The cube's underside is at 1.2 - 0.5 = 0.7, clear of the ground.
    Cube({0, 1.2f, 0}, {0.9f, 0.35f, 0.3f, 1})
        .GetComponent<MeshRenderer>()
        ->SetCastsBlobShadow(true);

    const auto shot = Shoot("blob-shadow");

    // From this camera the line of sight to the origin passes below the cube, so the pixel shows
    // the ground and not the cube. The second point is on the same ground, two units to the side.
    const Vec4 under = PixelFromBottom(*shot, camera.WorldToScreenPoint({0, 0, 0}));
    const Vec4 aside = PixelFromBottom(*shot, camera.WorldToScreenPoint({2, 0, 0}));
    EXPECT_LT(Brightness(under), Brightness(aside) - 0.1f);
}

TEST_F(RendererTest, FarDownTheTrackLooksTheSameAsAtTheStart) {
    // A run goes tens of thousands of units along z; drawing relative to the camera keeps every
    // edge where it would be at the origin.
    const auto scene = [&](float z) {
        // The camera and both cubes are placed relative to z, so the two scenes differ in nothing
        // but their distance from the origin.
        Camera& camera = AddCamera({1.3f, 2.1f, z - 4.7f}, {0, 0.5f, z});
        Cube({0, 0.5f, z}, {0.9f, 0.35f, 0.3f, 1});
        Cube({0.7f, 0.2f, z + 3.1f}, {0.3f, 0.5f, 0.9f, 1}, Vec3{0.4f});
        auto shot = Shoot(z == 0 ? "near-origin" : "far-along");
        // Everything goes, the camera too, so the second scene is not drawn together with the
        // first.
        World::Instance().ForEachObject([](GameObject& object) { GameObject::Destroy(&object); });
        m_Game.Frames();
        (void)camera;
        return shot;
    };
    const auto atStart = scene(0);
    // Floats at 60000 are 1/256 apart, so the positions themselves are rounded by up to 0.002,
    // enough to tip a pixel right at an edge.
    const auto farAlong = scene(60000);
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (Distance(atStart->PixelAt(x, y), farAlong->PixelAt(x, y)) > kClose) ++differing;
    // One pixel in 2000 may differ; an offset that shifted the whole picture would change far more
    // along the cubes' edges.
    EXPECT_LE(differing, kWidth * kHeight / 2000) << "only a few edge pixels may differ";
}

TEST_F(RendererTest, CaptureIsUprightAndSavesAsPng) {
    FlatCamera();
    // Its side of 20 around y = 10 makes it reach from 0 to 20, and the view ends at 5.
    Quad({0, 10, 0}, Flat(kRed), 20);  // covers the top half

    const auto shot = Shoot("upright");
    EXPECT_LT(Distance(shot->PixelAt(kWidth / 2, 0), kRed), kClose) << "row 0 is the top";
    EXPECT_LT(Distance(shot->PixelAt(kWidth / 2, kHeight - 1), kBackground), kClose);

    const auto file = m_Game.DataFolder() / "upright.png";
    ASSERT_TRUE(ImageFile::WritePng(file, *shot));
    const auto reread = ImageFile::Read(file);
    ASSERT_TRUE(reread);
    // PNG loses nothing, so the pixels must match exactly, without a tolerance.
    EXPECT_EQ(reread->Pixels(), shot->Pixels());
}

TEST_F(RendererTest, TextShowsItsFaceInsideItsOutline) {
    Camera& camera = FlatCamera();
    // A round glyph: distance 0.5 at radius 0.3 of the square, rising inwards.
    constexpr int kSize = 64;
    // The colour channels stay white; the loop below writes the distance into alpha alone.
    std::vector<std::uint8_t> atlas(kSize * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The distance of the pixel's middle from the centre, measured in sides of the square,
            // so 0.5 is the middle of an edge.
            const float r = glm::length((Vec2{float(x), float(y)} + 0.5f) / float(kSize) - 0.5f);
            // Gives 0.5 at a radius of 0.3 and falls to 0 at 0.5. Towards the centre it would
            // reach 1.25, so it is clamped before it becomes a byte.
            atlas[std::size_t((y * kSize + x) * 4 + 3)] =
                std::uint8_t(std::clamp(0.5f + (0.3f - r) * 2.5f, 0.0f, 1.0f) * 255);
        }
    auto look = std::make_shared<Material>(Shader::Text);
    look->SetMainTexture(std::make_shared<Texture>(kSize, kSize, std::move(atlas)));
    look->SetColor("_FaceColor", kGreen);
    look->SetColor("_OutlineColor", kBlue);
    look->SetFloat("_OutlineWidth", 0.2f);
    // A side of 4 puts the glyph's edge at 0.3 * 4 = 1.2. The points read below at 1.5 and 1.95
    // have radii of 0.375 and about 0.49, where the stored distance is about 0.31 and 0.03.
    Quad({0, 0, 0}, look, 4);

    const auto shot = Shoot("text");

    EXPECT_TRUE(Shows(*shot, camera, {0, 0, 0}, kGreen)) << "face in the middle";
    EXPECT_TRUE(Shows(*shot, camera, {1.5f, 0, 0}, kBlue))
        << "outline just outside the edge at 1.2";
    EXPECT_TRUE(Shows(*shot, camera, {1.95f, 0, 0}, kBackground)) << "clear beyond the outline";
}

TEST_F(RendererTest, CamerasDrawInDepthOrderEachInItsOwnRect) {
    Camera& world = AddCamera({0, 0, -10}, {0, 0, 0});
    world.SetCullingMask(1u << 0);
    world.SetDepth(0);
    Camera& overlay = FlatCamera();
    overlay.SetDepth(1);
    overlay.SetCullingMask(1u << 9);
    // Clears depth and leaves the colours, so what the world camera drew stays visible wherever
    // the overlay draws nothing.
    overlay.SetClearFlags(CameraClear::DepthOnly);
    // Starts halfway across and is half as wide: the right half at full height.
    overlay.SetRect({0.5f, 0, 0.5f, 1});
    // Far larger than the view, so it would spill into the left half if the rect did not hold it
    // back. Its layer hides it from the world camera.
    Quad({0, 0, 0}, Flat(kGreen), 100).Owner().SetLayer(9);

    const auto shot = Shoot("two-cameras");
    EXPECT_LT(Distance(shot->PixelAt(kWidth * 3 / 4, kHeight / 2), kGreen), kClose)
        << "the overlay covers its half";
    // The sky's exact colour does not matter here, only that it is clearly not the overlay's
    // green.
    EXPECT_GT(Distance(shot->PixelAt(kWidth / 4, kHeight / 2), kGreen), 0.3f)
        << "and leaves the world camera's sky in the other";
}

// A scene loaded behind a loading screen goes up to the GPU unseen: the frame that built it keeps
// its picture and its figures, and the scene shows from the next frame on.
TEST(ScenePreparation, ASceneBuiltBehindALoadingScreenIsMadeReadyUnseen) {
    rig::GameRig game;
    constexpr int kSide = 64;
    std::string whyNot;
    const auto gpu = platform::OffscreenGpu::Create(kSide, kSide, &whyNot);
    if (!gpu) GTEST_SKIP() << "No offscreen OpenGL ES 3.0 on this machine: " << whyNot;
    // The screen gets the size of the target, so that cameras and the captured picture agree.
    Screen::Set({kSide, kSide, 0, platform::ScreenOrientation::Portrait, "Test"});
    // The renderer is kept to read its figures frame by frame. The target is handed over as a
    // function that captures gpu by reference, so gpu has to outlive the drawing.
    const auto renderer = Systems::StartDrawing([&] {
        return RenderTarget{gpu->Framebuffer(), kSide, kSide};
    });
    SceneManager::Register("loading", {.Build = [] { FlatCamera(); }});
    SceneManager::Register("next", {.Build = [] {
                               FlatCamera();
                               Quad({0, 0, 0}, Flat(kRed), 20);
                           }});
    // The loading screen is drawn once before the load starts, so there is a picture to be kept.
    World::Instance().LoadNow("loading");
    game.Frames();

    // The loop below stops after the frame in which the load reports that it is done, and that
    // frame is the one examined next.
    const auto load = SceneManager::LoadAsync("next");
    while (!load->Done) game.Frames();
    const Vec2 middle{kSide / 2, kSide / 2};
    EXPECT_LT(Distance(PixelFromBottom(*Systems::CaptureScreen(), middle), kBackground), kClose);
    // The loading scene holds a camera and nothing to draw, so one call here would mean that the
    // new quad had slipped into its figures.
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 0) << "the loading screen's own figures";

    // One more run of the game is all it takes: the red quad, far larger than the view, now fills
    // it with a single call.
    game.Frames();
    EXPECT_LT(Distance(PixelFromBottom(*Systems::CaptureScreen(), middle), kRed), kClose);
    EXPECT_EQ(renderer->LastFrame().DrawCalls, 1);
}

}  // namespace
}  // namespace engine::test
