/*
 * Enabled lightings queue in one shared list in the order they were enabled; the front one is
 * current, and the next takes over when it is disabled.
 */
#include "engine/render/SceneLighting.h"

#include <vector>

namespace engine {
namespace {

std::vector<SceneLighting*>& LiveLightings() {
    static std::vector<SceneLighting*> lightings;
    return lightings;
}

}  // namespace

SceneLighting* SceneLighting::Current() {
    return LiveLightings().empty() ? nullptr : LiveLightings().front();
}

void SceneLighting::OnEnable() { LiveLightings().push_back(this); }

void SceneLighting::OnDisable() { std::erase(LiveLightings(), this); }

}  // namespace engine
