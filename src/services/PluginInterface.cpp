#include "services/PluginInterface.h"

#include "engine/core/GameObject.h"
#include "services/BrackwellAdManager.h"

PluginInterface::BrackwellAdManager& PluginInterface::AdsInstance() {
    static engine::Handle<BrackwellAdManager> ads;
    if (!ads) {
        engine::GameObject& holder = engine::GameObject::Create("BrackwellAdManager");
        engine::GameObject::DontDestroyOnLoad(holder);
        ads = &holder.AddComponent<BrackwellAdManager>();
    }
    return *ads;
}
