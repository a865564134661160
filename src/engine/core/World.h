#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Component;

// How much of each frame a background scene load may take: resources loaded a frame.
enum class LoadPriority { Low, BelowNormal, Normal, High };
int ResourcesPerFrame(LoadPriority priority);

// The parts of a frame, in the order they run. The app hangs its systems (input, web, sound,
// animation, drawing) on them; the world runs the game's components around them.
enum class FramePhase {
    Input,       // after reports from other threads: read the device
    Animation,   // after Update and the routines
    Draw,        // after LateUpdate
    AfterFrame,  // after end-of-frame routines and destruction
};

// The running game: its scenes, the life cycle of every component, the routines and the frame.
// There is one for the process; tests get a fresh one by running in a process of their own.
class World final {
public:
    static World& Instance();

    // Runs one frame that lasted `realSeconds` (capped at Time::kMaxFrameTime).
    void RunFrame(double realSeconds);
    void AddHook(FramePhase phase, std::function<void()> hook);

    // Hands work to the main thread from any thread; it runs at the start of the next frame.
    void Post(std::function<void()> work);

    // The device's application events, passed to every awake component.
    void RaisePause(bool paused);
    void RaiseFocus(bool focused);
    void RaiseQuit();
    // The player closes the window. The game quits after this frame, unless a component holds
    // work that would be lost and answers OnApplicationCloseRequest by asking the player first.
    void RaiseCloseRequest();
    // The game asks to quit; the app ends the loop after this frame.
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    bool IsQuitting() const { return m_Quitting; }

    // True while a scene or template is being built: components wake when it is complete.
    bool IsBuilding() const { return m_BuildDepth > 0; }
    void BeginBuild() { ++m_BuildDepth; }
    void EndBuild();

    Scene& ActiveScene() { return *m_Active; }
    Scene& PersistentScene() { return *m_Persistent; }
    // Scene order: the active scene's roots, then the persistent scene's, each depth first.
    template <class Fn>
    void ForEachObject(Fn&& fn);

    void RegisterScene(std::string name, SceneRecipe recipe);
    bool HasScene(std::string_view name) const;
    std::shared_ptr<SceneLoad> RequestLoad(std::string_view name, bool background);
    // Builds a scene at once; for tests and the first scene of the app.
    void LoadNow(std::string_view name);
    // For the test rig, when many tests share a process: every object of both scenes goes as at
    // a scene change (OnDisable, OnDestroy), with the destructions, starts, posted work and load
    // still waiting and the quit request. The hooks and the registered scenes stay.
    void Empty();
    // How many scenes have been built so far: what draws can tell a scene new since it last looked.
    std::uint64_t ScenesBuilt() const { return m_ScenesBuilt; }
    LoadPriority BackgroundLoadingPriority() const { return m_LoadPriority; }
    void SetBackgroundLoadingPriority(LoadPriority priority) { m_LoadPriority = priority; }

    // Life cycle, called by GameObject and Component.
    void OnComponentAdded(Component& component);
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void OnComponentEnabled(Component& component, bool enabled);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);

private:
    World();

    template <class Fn>
    void Call(Component& component, const char* hook, Fn&& fn);
    void Wake(Component& component);
    void Enable(Component& component);
    void Disable(Component& component);
    void StartPending();
    void RunUpdates(bool late);
    void RunHooks(FramePhase phase);
    void RunPosted();
    void DestroyQueued();
    // Destruction in two halves: first every OnDisable and OnDestroy, then the memory.
    void Retire(Component& component);
    void RetireTree(GameObject& root);
    void ForgetRetired();
    void Free(GameObject& root);
    void AdvanceLoad();
    void ReplaceActiveScene(const std::string& name);
    template <class Fn>
    void Broadcast(const char* hook, Fn&& fn);

    std::unique_ptr<Scene> m_Active;
    std::unique_ptr<Scene> m_Persistent;
    std::vector<Component*> m_Components;  // every live component, in the order it was added
    std::vector<Component*> m_PendingWake;
    std::vector<Handle<Component>> m_PendingStart;
    std::vector<Handle<GameObject>> m_DestroyObjects;
    std::vector<Handle<Component>> m_DestroyComponents;
    std::vector<std::pair<FramePhase, std::function<void()>>> m_Hooks;
    std::vector<std::pair<std::string, SceneRecipe>> m_Recipes;
    std::shared_ptr<SceneLoad> m_Load;
    std::size_t m_LoadStep = 0;
    bool m_LoadInBackground = false;
    LoadPriority m_LoadPriority = LoadPriority::BelowNormal;
    int m_BuildDepth = 0;
    bool m_QuitRequested = false;
    std::uint64_t m_ScenesBuilt = 0;
    bool m_Quitting = false;
    std::mutex m_PostedMutex;
    std::vector<std::function<void()>> m_Posted;
};

template <class Fn>
void World::ForEachObject(Fn&& fn) {
    for (Scene* scene : {m_Active.get(), m_Persistent.get()}) {
        const std::vector<GameObject*> roots = scene->Roots();
        for (GameObject* root : roots) root->ForEachInTree(fn);
    }
}

// Every component of type T in the loaded scenes, in scene order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> found;
    World::Instance().ForEachObject([&](GameObject& object) {
        if (!includeInactive && !object.ActiveInHierarchy()) return;
        for (T* component : object.GetComponents<T>()) found.push_back(component);
    });
    return found;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    const std::vector<T*> found = FindObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
