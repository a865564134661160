/*
 * Runs the game frame by frame and takes every component through its life: Awake, OnEnable, Start,
 * the updates, OnDisable and OnDestroy. Scenes own the objects, while m_Components holds plain
 * pointers in the order of adding, which the update and broadcast passes walk. Starts, wakes,
 * destructions, posted work and scene loads are queued and handled at fixed points of RunFrame, so
 * hooks can ask for them at any time. Teardown keeps one order throughout: run the hooks, drop the
 * pointers from m_Components, then free the memory.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "platform/Log.h"

namespace engine {
namespace {

// A background load finishes its preloads within this share of its progress; building the scene
// is the last step.
constexpr float kPreloadShare = 0.9f;

}  // namespace

World& World::Instance() {
    static World world;
    return world;
}

World::World()
    : m_Active(std::make_unique<Scene>("Untitled")),
      m_Persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

// ---- the frame

void World::RunFrame(double realSeconds) {
    // The order is a contract. Starts come before updates, so a component's first Update follows
    // its Start. Destruction comes after drawing, so an object queued during the frame stays valid
    // until then, and a load steps last, when no update pass is walking the components.
    Time::BeginFrame(realSeconds);
    RunPosted();
    RunHooks(FramePhase::Input);
    StartPending();
    RunUpdates(false);
    RoutineScheduler::Instance().ResumeDue(false);
    RunHooks(FramePhase::Animation);
    RunUpdates(true);
    RunHooks(FramePhase::Draw);
    RoutineScheduler::Instance().ResumeDue(true);
    DestroyQueued();
    AdvanceLoad();
    RunHooks(FramePhase::AfterFrame);
}

void World::AddHook(FramePhase phase, std::function<void()> hook) {
    m_Hooks.emplace_back(phase, std::move(hook));
}

void World::RunHooks(FramePhase phase) {
    // A hook must not call AddHook: growing m_Hooks would invalidate this loop's iterators.
    for (const auto& [when, hook] : m_Hooks)
        if (when == phase) hook();
}

void World::Post(std::function<void()> work) {
    const std::scoped_lock lock{m_PostedMutex};
    m_Posted.push_back(std::move(work));
}

void World::RunPosted() {
    std::vector<std::function<void()>> posted;
    {
        const std::scoped_lock lock{m_PostedMutex};
        // Swapped out so the work runs without the lock: it may call Post itself without a
        // deadlock, and what it posts waits for the next frame.
        posted.swap(m_Posted);
    }
    for (const auto& work : posted) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error("A report from another thread failed: {}", e.what());
        }
    }
}

// Every life cycle hook goes through here, so an exception in one component is logged and the rest
// of the pass goes on.
template <class Fn>
void World::Call(Component& component, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error("{} of {} failed: {}", hook, component.Owner().Name(), e.what());
    } catch (...) {
        Log::Error("{} of {} failed", hook, component.Owner().Name());
    }
}

void World::StartPending() {
    std::vector<Handle<Component>> pending;
    // What a Start adds lands in the emptied list and waits for the next call. A component may be
    // listed twice, by Wake and by Enable; the m_Started test drops the second entry.
    pending.swap(m_PendingStart);
    for (const Handle<Component>& handle : pending) {
        Component* component = handle.Get();
        if (!component || component->m_Started || component->m_Destroying) continue;
        // One that is disabled or inactive waits outside the list: Enable queues it again once
        // it is live, so the hidden screens of a big interface cost nothing frame by frame.
        if (!component->m_Live) continue;
        // Set before the call, so a Start that throws is not tried again and the component still
        // gets its updates.
        component->m_Started = true;
        Call(*component, "Start", [&] { component->Start(); });
    }
}

void World::RunUpdates(bool late) {
    // The count is fixed up front, so components added by an update wait for the next pass.
    // Indexing is needed because adding can reallocate the vector.
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_Components[i];
        if (!component || !component->m_Live || !component->m_Started) continue;
        if (late)
            Call(*component, "LateUpdate", [&] { component->LateUpdate(); });
        else
            Call(*component, "Update", [&] { component->Update(); });
    }
}

// ---- the life cycle

void World::OnComponentAdded(Component& component) {
    m_Components.push_back(&component);
    // On an inactive object the component is only listed; OnActivated wakes it later.
    if (!component.Owner().ActiveInHierarchy()) return;
    if (IsBuilding())
        m_PendingWake.push_back(&component);
    else
        Wake(component);
}

void World::EndBuild() {
    assert(m_BuildDepth > 0 && "EndBuild: no build is running");
    // Only the outermost build wakes anything, so a template built inside a scene wakes with the
    // whole scene. The depth is already 0 while waking, so a component that an Awake adds to an
    // active object wakes at once.
    if (--m_BuildDepth > 0) return;
    std::vector<Component*> waking;
    waking.swap(m_PendingWake);
    // Everything in the build is still alive here: nothing is destroyed before the frame's end.
    for (Component* component : waking)
        if (component->Owner().ActiveInHierarchy()) Wake(*component);
}

void World::Wake(Component& component) {
    if (component.m_Awoken) return;
    component.m_Awoken = true;
    Call(component, "Awake", [&] { component.Awake(); });
    // Checked after Awake, which may have disabled the component or its object.
    if (component.m_Enabled && component.Owner().ActiveInHierarchy()) Enable(component);
    m_PendingStart.emplace_back(&component);
}

void World::Enable(Component& component) {
    if (component.m_Live || component.m_Destroying) return;
    // Set before OnEnable, so enabling again from inside the hook does nothing. Disable clears it
    // first for the same reason.
    component.m_Live = true;
    Call(component, "OnEnable", [&] { component.OnEnable(); });
    if (!component.m_Started) m_PendingStart.emplace_back(&component);
}

void World::Disable(Component& component) {
    if (!component.m_Live) return;
    component.m_Live = false;
    Call(component, "OnDisable", [&] { component.OnDisable(); });
}

void World::OnActivated(GameObject& object) {
    // By index, since a hook may add a component to this object and grow the list.
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        if (!component.m_Awoken) {
            if (IsBuilding())
                m_PendingWake.push_back(&component);
            else
                Wake(component);
        } else if (component.m_Enabled) {
            Enable(component);
        }
    }
}

void World::OnDeactivated(GameObject& object) {
    for (std::size_t i = 0; i < object.m_Components.size(); ++i) {
        Component& component = *object.m_Components[i];
        // Disabled before its routines are stopped, so one started in OnDisable ends too.
        Disable(component);
        // Routines end with their object's activity, not with their component's enabled flag.
        RoutineScheduler::Instance().StopAllOf(component);
    }
}

void World::OnComponentEnabled(Component& component, bool enabled) {
    // Before Awake or on an inactive object nothing is called; Wake and OnActivated look at the
    // enabled flag when the time comes.
    if (!component.m_Awoken || !component.Owner().ActiveInHierarchy()) return;
    if (enabled)
        Enable(component);
    else
        Disable(component);
}

void World::QueueDestroy(GameObject& object) {
    // Only marks and queues. The components stay live and keep updating until DestroyQueued runs.
    object.m_Destroying = true;
    m_DestroyObjects.emplace_back(&object);
}

void World::QueueDestroy(Component& component) {
    component.m_Destroying = true;
    m_DestroyComponents.emplace_back(&component);
}

void World::DestroyQueued() {
    // Destroying may queue more (an OnDestroy that destroys another object), so loop until done.
    while (!m_DestroyObjects.empty() || !m_DestroyComponents.empty()) {
        std::vector<Handle<Component>> components;
        components.swap(m_DestroyComponents);
        std::vector<Handle<GameObject>> objects;
        objects.swap(m_DestroyObjects);
        for (const Handle<Component>& handle : components)
            if (Component* component = handle.Get()) Retire(*component);
        std::vector<GameObject*> roots;
        for (const Handle<GameObject>& handle : objects) {
            GameObject* object = handle.Get();
            // A child queued with its parent goes with the parent's tree.
            if (!object || std::find(roots.begin(), roots.end(), object) != roots.end()) continue;
            RetireTree(*object);
            roots.push_back(object);
        }
        // Must come before anything is freed, because the sweep reads through each pointer.
        ForgetRetired();
        // Components go before objects, while their owners surely still exist.
        for (const Handle<Component>& handle : components) {
            Component* component = handle.Get();
            if (!component) continue;
            GameObject& owner = component->Owner();
            owner.GetTransform().MarkTreeChanged();
            std::erase_if(owner.m_Components,
                          [&](const auto& entry) { return entry.get() == component; });
        }
        // The handles are asked again: a child freed with its parent should not be freed a second
        // time.
        for (const Handle<GameObject>& handle : objects)
            if (GameObject* object = handle.Get()) Free(*object);
    }
}

void World::Retire(Component& component) {
    if (component.m_Retired) return;
    component.m_Retired = true;
    component.m_Destroying = true;
    Disable(component);
    RoutineScheduler::Instance().StopAllOf(component);
    // OnDestroy pairs with Awake: a component that never woke gets neither.
    if (component.m_Awoken) Call(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void World::RetireTree(GameObject& root) {
    root.ForEachInTree([&](GameObject& object) {
        object.m_Destroying = true;
        for (std::size_t i = 0; i < object.m_Components.size(); ++i)
            Retire(*object.m_Components[i]);
    });
}

void World::ForgetRetired() {
    // One sweep for everything retired, however many objects went.
    std::erase_if(m_Components, [](const Component* c) { return !c || c->m_Destroying; });
}

void World::Free(GameObject& root) {
    std::vector<GameObject*> tree;
    root.ForEachInTree([&](GameObject& object) { tree.push_back(&object); });
    root.GetTransform().Detach();
    // Taken before the loop, as the root itself is released last.
    Scene& scene = root.GetScene();
    // Freed children first, so no freed object is ever reached through a parent.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) scene.Release(**it);
}

// ---- application events

template <class Fn>
void World::Broadcast(const char* hook, Fn&& fn) {
    const std::size_t count = m_Components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = m_Components[i];
        // Disabled components are told too, as long as they have woken and their object is active.
        if (component && component->m_Awoken && component->Owner().ActiveInHierarchy())
            Call(*component, hook, [&] { fn(*component); });
    }
}

void World::RaisePause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component& c) { c.OnApplicationPause(paused); });
}

void World::RaiseFocus(bool focused) {
    Broadcast("OnApplicationFocus", [focused](Component& c) { c.OnApplicationFocus(focused); });
}

void World::RaiseQuit() {
    if (m_Quitting) return;
    m_Quitting = true;
    Broadcast("OnApplicationQuit", [](Component& c) { c.OnApplicationQuit(); });
}

// A component that fails while answering holds nothing up: the window still closes.
void World::RaiseCloseRequest() {
    bool held = false;
    Broadcast("OnApplicationCloseRequest", [&held](Component& c) {
        if (c.OnApplicationCloseRequest()) held = true;
    });
    if (!held) RequestQuit();
}

// ---- scenes

void World::RegisterScene(std::string name, SceneRecipe recipe) {
    for (auto& [known, existing] : m_Recipes) {
        if (known == name) {
            existing = std::move(recipe);
            return;
        }
    }
    m_Recipes.emplace_back(std::move(name), std::move(recipe));
}

bool World::HasScene(std::string_view name) const {
    return std::any_of(m_Recipes.begin(), m_Recipes.end(),
                       [&](const auto& entry) { return entry.first == name; });
}

std::shared_ptr<SceneLoad> World::RequestLoad(std::string_view name, bool background) {
    if (!HasScene(name)) {
        Log::Error("World: there is no scene called \"{}\"", name);
        return std::make_shared<SceneLoad>(SceneLoad{std::string{name}, 0, false});
    }
    // A newer request replaces one still waiting, whose handle then stops advancing. An unknown
    // name leaves the waiting load alone.
    m_Load = std::make_shared<SceneLoad>(SceneLoad{std::string{name}});
    m_LoadStep = 0;
    m_LoadInBackground = background;
    return m_Load;
}

// Tears down the old scene within the call, so it must not be called while m_Components is being
// walked.
void World::LoadNow(std::string_view name) {
    RequestLoad(name, false);
    AdvanceLoad();
}

void World::Empty() {
    for (Scene* scene : {m_Active.get(), m_Persistent.get()}) {
        const std::vector<GameObject*> roots = scene->Roots();
        for (GameObject* root : roots) RetireTree(*root);
    }
    ForgetRetired();
    m_Active = std::make_unique<Scene>("Untitled");
    m_Persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    // Cleared only after the teardown, since the OnDisable and OnDestroy hooks above may have
    // queued more.
    m_PendingWake.clear();
    m_PendingStart.clear();
    m_DestroyObjects.clear();
    m_DestroyComponents.clear();
    m_Load.reset();
    m_LoadStep = 0;
    m_QuitRequested = false;
    m_Quitting = false;
    const std::scoped_lock lock{m_PostedMutex};
    m_Posted.clear();
}

int ResourcesPerFrame(LoadPriority priority) {
    switch (priority) {
        case LoadPriority::Low:
        case LoadPriority::BelowNormal:
            return 1;
        case LoadPriority::Normal:
            return 2;
        case LoadPriority::High:
            return 4;
    }
    return 1;
}

void World::AdvanceLoad() {
    if (!m_Load) return;
    const auto recipe = std::find_if(m_Recipes.begin(), m_Recipes.end(), [&](const auto& entry) {
        return entry.first == m_Load->Name;
    });
    // The recipe is sure to be found: RequestLoad accepts only registered names, and none is ever
    // removed.
    const std::vector<std::string>& preload = recipe->second.Preload;
    // In the background a few resources a frame, as many as the priority allows, so the loading
    // bar can move; otherwise all at once.
    int budget = ResourcesPerFrame(m_LoadPriority);
    // With five preloads at Normal priority the budget is 2, so the steps reach 2, 4 and 5 over
    // three frames and Progress goes 0.36, 0.72, 0.9; the scene is built in the third. An empty
    // list passes through once, with the divisor held at 1.
    do {
        if (m_LoadStep < preload.size()) Resources::Preload(preload[m_LoadStep++]);
        m_Load->Progress =
            kPreloadShare * float(m_LoadStep) / float(std::max<std::size_t>(preload.size(), 1));
    } while ((!m_LoadInBackground || --budget > 0) && m_LoadStep < preload.size());
    if (m_LoadStep < preload.size()) return;

    // Moved out first, which empties m_Load: a load requested by the hooks or the build below is
    // then kept for a later step.
    const std::shared_ptr<SceneLoad> load = std::move(m_Load);
    ReplaceActiveScene(load->Name);
    // A scene loaded behind a loading screen starts at once, so that what draws it can make its
    // first frame ready while that screen still shows.
    if (m_LoadInBackground) StartPending();
    load->Progress = 1;
    load->Done = true;
}

void World::ReplaceActiveScene(const std::string& name) {
    // Only the active scene is replaced; the persistent one stays. The roots are copied because
    // hooks may change the scene during the walk.
    const std::vector<GameObject*> roots = m_Active->Roots();
    for (GameObject* root : roots) RetireTree(*root);
    ForgetRetired();
    m_Active = std::make_unique<Scene>(name);  // frees the old scene's objects all at once
    const auto recipe = std::find_if(m_Recipes.begin(), m_Recipes.end(),
                                     [&](const auto& entry) { return entry.first == name; });
    BeginBuild();
    try {
        recipe->second.Build();
    } catch (const std::exception& e) {
        Log::Error("Building the scene \"{}\" failed: {}", name, e.what());
    }
    // Reached after a logged failure as well, so the depth returns to its old value and whatever
    // was built still wakes.
    EndBuild();
    ++m_ScenesBuilt;
}

}  // namespace engine
