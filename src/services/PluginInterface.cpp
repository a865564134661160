#include "services/PluginInterface.h"

#include "engine/core/GameObject.h"
#include "services/BrackwellAdManager.h"

namespace {

engine::Handle<PluginInterface::BrackwellAdManager> g_AdInstance;

}  // namespace

PluginInterface::BrackwellAdManager& PluginInterface::AdsInstance() {
    if (!g_AdInstance) {
        engine::GameObject& holder = engine::GameObject::Create("BrackwellAdManager");
        engine::GameObject::DontDestroyOnLoad(holder);
        g_AdInstance = &holder.AddComponent<BrackwellAdManager>();
    }
    return *g_AdInstance;
}
