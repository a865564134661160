/*
 * Builds a demonstration scene in code: light and haze, a camera, a long road of boxes, an
 * animated model with sparkles, and an interface with two labels and a button. GalleryScene
 * returns a recipe whose Build runs one function for each of these parts. The functions pass
 * nothing to each other; each creates its own objects, and the boxes of the road share their mesh
 * and material through Kind.
 */
#include "scenes/Gallery.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Text.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Vec3;
using engine::Vec4;

constexpr float kRoadWidth = 4.6f;     // three lanes 1.5 apart, with a kerb's width to spare
constexpr float kRoadLength = 260.0f;  // well past where the haze swallows everything
constexpr float kDashEvery = 6.0f;

// One shape in one paint, shared by every box made from it, so a row of them is one draw call.
struct Kind {
    std::shared_ptr<engine::Mesh> Shape;
    std::shared_ptr<engine::Material> Paint;

    Kind(Vec3 size, Vec4 color)
        : Shape(engine::Mesh::Cube(size)),
          Paint(std::make_shared<engine::Material>(engine::Shader::Lit)) {
        // The colour belongs to the shared material, so changing it through one box would repaint
        // all boxes of the same Kind.
        Paint->SetColor(color);
    }
};

GameObject& Box(std::string name, const Kind& kind, Vec3 position, bool shadow = false) {
    GameObject& box = GameObject::Create(std::move(name));
    box.GetTransform().SetPosition(position);
    auto& renderer = box.AddComponent<engine::MeshRenderer>();
    renderer.SetMesh(kind.Shape);
    renderer.SetMaterial(kind.Paint);
    renderer.SetCastsBlobShadow(shadow);
    return box;
}

void BuildAir() {
    GameObject& sun = GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    engine::Atmosphere& air = sun.AddComponent<engine::SceneLighting>().Settings();
    // The camera's far plane at 200 lies beyond HazeEnd, so geometry is fully hazed before it is
    // clipped.
    air.HazeStart = 30;
    air.HazeEnd = 120;
}

void BuildCamera() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.GetTransform().SetPosition({0, 2.6f, -4});
    // From 2.6 up at z -4 to 0.6 up at z 6 the view drops 2 over 10, about 11 degrees; the dancer
    // at z 3 stands 7 ahead.
    eye.GetTransform().LookAt({0, 0.6f, 6});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60);
    camera.SetClipPlanes(0.3f, 200);
    // Clears the interface layer's bit, so this camera leaves out whatever is on that layer and
    // draws the rest.
    camera.SetCullingMask(engine::Camera::kEverything & ~(1u << engine::ui::kLayer));
}

void BuildRoad() {
    // Shifts the road back so that it starts behind the camera: the middle is 260 / 2 - 10 = 120,
    // and the road runs from z -10 to 250. The loops below stop at the same far end, kRoadLength -
    // 10.
    const float middle = kRoadLength / 2 - 10;
    const Kind road{{kRoadWidth, 0.1f, kRoadLength}, {0.62f, 0.6f, 0.74f, 1}};
    const Kind grass{{12, 0.1f, kRoadLength}, {0.55f, 0.8f, 0.42f, 1}};
    const Kind kerb{{0.2f, 0.1f, kRoadLength}, {0.95f, 0.92f, 0.88f, 1}};
    const Kind dash{{0.12f, 0.02f, 2.2f}, {1, 1, 1, 1}};
    // Two Kinds of the same size, because a Kind has a single colour.
    const Kind pinkPost{{0.5f, 1.5f, 0.5f}, {0.98f, 0.55f, 0.7f, 1}};
    const Kind bluePost{{0.5f, 1.5f, 0.5f}, {0.55f, 0.7f, 0.98f, 1}};
    // Positions are the boxes' middles: 0.1 thick at -0.05 puts the road's top at 0. The grass top
    // lies at -0.01 and the dash tops at 0.015, so no two of these surfaces share a height and
    // flicker.
    Box("Road", road, {0, -0.05f, middle});
    for (const float side : {-1.0f, 1.0f}) {
        // Half the road is 2.3 and half the grass 6, so the grass is centred at 8.3 and its inner
        // edge meets the road's. The kerb covers that seam's outer side, from 2.3 to 2.5.
        Box("Grass", grass, {side * (kRoadWidth / 2 + 6), -0.06f, middle});
        Box("Kerb", kerb, {side * (kRoadWidth / 2 + 0.1f), 0.04f, middle});
        // With lanes 1.5 apart, x 0.75 on either side is the line between the middle lane and its
        // neighbour. Dashes 2.2 long every 6 leave gaps of 3.8.
        for (float z = 0; z < kRoadLength - 10; z += kDashEvery)
            Box("Dash", dash, {side * 0.75f, 0.005f, z});
        for (float z = 8; z < kRoadLength - 10; z += 14)
            Box("Post", side < 0 ? pinkPost : bluePost, {side * (kRoadWidth / 2 + 1.2f), 0.75f, z},
                true);
    }
}

void BuildDancer() {
    const auto model = engine::Resources::Load<engine::Model>("Test/SkinnedBar");
    // Without the model the sparkles are left out too, as they hang from it; the rest of the scene
    // is still built.
    if (!model) return;
    GameObject& dancer = model->Instantiate();
    dancer.GetTransform().SetPosition({0, 0, 3});
    for (auto* renderer : dancer.GetComponentsInChildren<engine::MeshRenderer>())
        renderer->SetCastsBlobShadow(true);
    if (auto* animation = dancer.GetComponent<engine::Animation>()) animation->Play("Wave");

    // A child of the dancer, so it follows the model, and its position and angles below are
    // relative to it.
    GameObject& sparkles = GameObject::Create("Sparkles", &dancer.GetTransform());
    sparkles.GetTransform().SetLocalPosition({0, 1.4f, 0});
    sparkles.GetTransform().SetLocalEulerAngles({-90, 0, 0});  // forward points up
    engine::ParticleSettings& burst = sparkles.AddComponent<engine::ParticleSystem>().Settings();
    burst.EmissionRate = 40;
    burst.Lifetime = {0.6f, 1.2f};
    burst.StartSpeed = {1.5f, 3};
    burst.StartSize = {0.08f, 0.18f};
    burst.StartColorA = {1, 0.85f, 0.3f, 1};
    burst.StartColorB = {1, 0.5f, 0.8f, 1};
    burst.Gravity = {0, -3, 0};
    burst.SpreadAngle = 35;
    // White throughout with only the alpha falling to 0, so particles fade out instead of
    // vanishing at full strength.
    burst.ColorOverLife = {{0, Vec4{1}}, {1, Vec4{1, 1, 1, 0}}};
}

void BuildInterface() {
    using engine::ui::Anchor;
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas("Interface");
    const auto display = engine::ui::Font::Load("Fonts/Display");
    const auto body = engine::ui::Font::Load("Fonts/Body");
    constexpr Vec4 kWhite{1, 1, 1, 1};
    constexpr Vec4 kLeaf{0.08f, 0.36f, 0.12f, 1};
    constexpr Vec4 kPlum{0.42f, 0.16f, 0.6f, 1};

    engine::ui::Label(canvas, "Score", "Score 1,234,567",
                      {.Typeface = display,
                       .Size = 0.9f,
                       .Color = kWhite,
                       .OutlineColor = kPlum,
                       .OutlineWidth = 0.1f},
                      {10, 1.2f}, Anchor::Top, {0, -1.2f});
    engine::ui::Label(canvas, "Mission", "Collect 890 coins to get a saddle",
                      {.Typeface = body,
                       .Size = 0.5f,
                       .Color = kWhite,
                       .OutlineColor = kPlum,
                       .OutlineWidth = 0.12f},
                      {10, 0.8f}, Anchor::Top, {0, -2.1f});

    engine::ui::Sprite& play = engine::ui::Image(canvas, "ButtonPlay", "UI/ButtonGreen", {6, 1.8f},
                                                 Anchor::Bottom, {0, 1.6f});
    play.SetSliced(true);
    play.SetBorders({64, 64, 64, 64});  // the pill's round ends, in its picture's pixels
    // The two 64-pixel ends make 128 pixels, which at this scale measure 1.8 units. Each end is
    // thus 0.9 wide, and 4.2 of the button's 6 units are left to stretch. A new button height must
    // change here as well.
    play.SetPixelsPerUnit(128 / 1.8f);  // ends as high as the button
    // Made on the button, not the canvas, and smaller than its 6 by 1.8.
    engine::ui::Label(play, "Label", "Play!",
                      {.Typeface = display,
                       .Size = 1.35f,
                       .Color = kWhite,
                       .OutlineColor = kLeaf,
                       .OutlineWidth = 0.09f},
                      {5, 1.6f});
}

}  // namespace

engine::SceneRecipe GalleryScene() {
    // These names repeat the ones BuildDancer and BuildInterface load, so a renamed resource has
    // to change in both places.
    return {.Preload = {"Test/SkinnedBar", "UI/ButtonGreen"}, .Build = [] {
                BuildAir();
                BuildCamera();
                BuildRoad();
                BuildDancer();
                BuildInterface();
            }};
}

}  // namespace scenes
