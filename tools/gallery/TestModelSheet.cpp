/*
 * Gives each clip of one test model three shots, at 0, 33 and 66 percent of its length, every one
 * posing a fresh copy of the model under the stage light.
 */
#include "gallery/TestModelSheet.h"

#include <fmt/core.h>

#include "engine/anim/Animation.h"
#include "engine/anim/Model.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"

namespace tools {
namespace {

constexpr const char* kModel = "Test/SkinnedBar";
constexpr std::array kMoments{0.0f, 0.33f, 0.66f};  // of each clip's length

}  // namespace

std::vector<Shot> TestModelShots() {
    std::vector<Shot> shots;
    const auto model = engine::Resources::Load<engine::Model>(kModel);
    // A model that fails to load yields an empty list, so no closure ever holds a null model.
    if (!model) return shots;
    for (const auto& clip : model->Data().Clips) {
        for (const float moment : kMoments) {
            const std::string name = clip->Name;
            shots.push_back({fmt::format("{} {:.0f}%", name, moment * 100), [model, name, moment] {
                                 StageLight();
                                 StageCamera({2.5f, 1.5f, -4}, {0, 0.8f, 0});
                                 engine::GameObject& bar = model->Instantiate();
                                 auto* animation = bar.GetComponent<engine::Animation>();
                                 animation->Play(name);
                                 // Play comes first, then the time is set and the speed dropped to
                                 // 0. At 0.33 the pose stays a third of the way through, however
                                 // many frames pass before the picture.
                                 engine::AnimationState& state = *animation->State(name);
                                 state.SetNormalizedTime(moment);
                                 state.SetSpeed(0);
                             }});
        }
    }
    return shots;
}

}  // namespace tools
