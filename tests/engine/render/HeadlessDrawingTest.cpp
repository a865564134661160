/*
 * Puts a camera, lighting, a mesh, a skinned mesh, particles and a line into one scene, runs it
 * without a GPU, and then checks the state and the log.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneLighting.h"
#include "support/GameRig.h"

namespace engine {
namespace {

// Tests and servers run the real scenes with no GL at all: nothing that draws may need it.
TEST(HeadlessDrawing, EveryKindOfDrawingComponentRunsWithoutAGpu) {
    rig::GameRig game;
    GameObject& camera = GameObject::Create("Camera");
    camera.SetTag(Camera::kMainCameraTag);
    camera.AddComponent<Camera>();
    GameObject::Create("Sun").AddComponent<SceneLighting>();
    auto& coin = GameObject::Create("Coin").AddComponent<MeshRenderer>();
    coin.SetMesh(Mesh::Cube(Vec3{1}));
    coin.SetMaterial(std::make_shared<Material>());
    GameObject& pet = GameObject::Create("Pet");
    GameObject& bone = GameObject::Create("Bone", &pet.GetTransform());
    // The skeleton takes one matrix for its one bone. No mesh or material is set here, so the
    // component also has to run without them.
    pet.AddComponent<SkinnedMeshRenderer>().SetSkeleton({&bone.GetTransform()}, {Mat4{1}});
    auto& sparks = GameObject::Create("Sparks").AddComponent<ParticleSystem>();
    GameObject::Create("Line").AddComponent<LineRenderer>().SetPoints({{0, 0, 0}, {0, 0, 5}});

    game.Run(2);

    // Nothing here starts the particle system, so it has to play and emit from its defaults.
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_FALSE(sparks.Particles().empty());
    EXPECT_EQ(Camera::Main(), camera.GetComponent<Camera>());
    // Anything logged above Info fails the test and prints its text, which catches a component
    // that only complains instead of crashing.
    for (const rig::LogLine& line : game.LogLines())
        EXPECT_EQ(line.Level, Log::Level::Info) << line.Text;
}

}  // namespace
}  // namespace engine
