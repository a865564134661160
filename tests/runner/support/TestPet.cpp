/*
 * Builds the pet that the tests run with: a root with an Animation and an AttachmentManager, and a
 * child with a MagnetController. The clips come from one table of names, lengths and wrap modes,
 * so no asset file is needed.
 */
#include "runner/support/TestPet.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/powerups/MagnetController.h"

namespace runnertest {
namespace {

struct ClipSpec {
    const char* Name;
    float Length;
    engine::WrapMode Wrap;
};

constexpr engine::WrapMode kLoop = engine::WrapMode::Loop;
constexpr engine::WrapMode kOnce = engine::WrapMode::Once;

// Clips are known by these strings, as the default clip is below, so a renamed entry must be
// renamed wherever it is asked for.
constexpr ClipSpec kClips[] = {
    {"run", 0.5f, kLoop},           {"turn left", 0.4f, kOnce},   {"turn right", 0.4f, kOnce},
    {"jump1", 0.2f, kOnce},         {"jump2", 0.3f, kOnce},       {"jump3", 0.6f, kOnce},
    {"drop", 0.5f, kLoop},          {"slide1", 0.8f, kOnce},      {"slide2", 0.8f, kOnce},
    {"slide3", 0.8f, kOnce},        {"crash1", 1, kOnce},         {"stumble", 0.5f, kOnce},
    {"head turn", 1, kOnce},        {"basket", 1, kLoop},         {"DeathRocketRide", 1, kLoop},
    {"DeathRocketStart", 1, kOnce}, {"DeathRocketEnd", 1, kOnce},
};

}  // namespace

engine::Template TestPet() {
    // The template is made once per process and handed out by copy. Its function creates a fresh
    // set of objects on each run.
    static const engine::Template pet{
        "TestPet", [](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = engine::GameObject::Create("TestPet", parent);
            auto& animation = root.AddComponent<engine::Animation>();
            for (const ClipSpec& clip : kClips)
                animation.AddClip(std::make_shared<engine::AnimationClip>(
                    engine::AnimationClip{clip.Name, clip.Length, clip.Wrap, {}}));
            // Set after the loop, when the clip of that name has been added.
            animation.SetDefaultClip("run");
            root.AddComponent<AttachmentManager>();
            engine::GameObject::Create("Head", &root.GetTransform())
                .AddComponent<MagnetController>();
            return root;
        }};
    return pet;
}

}  // namespace runnertest
