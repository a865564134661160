#pragma once

#include <vector>

#include "core/TypeNames.h"
#include "core/ZQUtils/EditorDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

// The base of the library's service components: one T at a time, found in the loaded scenes or
// made on demand. A second T that wakes destroys its own object. The base does not keep its
// object across scene loads; a service that must live on says so in its Constructor.
//
//     class Watcher final : public Singleton<Watcher> {
//     protected:
//         void Constructor() override { ... }  // once, when the instance is set up
//     };
template <class T>
class Singleton : public engine::Component {
public:
    // The one T: the first in the loaded scenes (others lose their objects), or a new one on an
    // object of its own. Null only while the game quits, when nothing new is made.
    static T* Instance();
    static bool InstanceExists() { return bool(s_Instance); }
    static bool Quitting() { return s_Quitting; }
    // Every T in the loaded scenes, inactive ones too, in scene order.
    static std::vector<T*> FindObjectsOfTypeAll() { return engine::FindObjectsOfType<T>(true); }

    // The set-up the engine runs on waking; once per object.
    void Create();

protected:
    virtual void Constructor() {}
    void Awake() override;
    void OnApplicationQuit() override { s_Quitting = true; }

private:
    static inline engine::Handle<T> s_Instance;
    static inline bool s_Quitting = false;

    bool m_Created = false;
};

// ---- templates

template <class T>
T* Singleton<T>::Instance() {
    if (s_Instance || s_Quitting) return s_Instance.Get();
    const std::vector<T*> found = FindObjectsOfTypeAll();
    if (found.empty()) {
        // Inside a scene build the new one wakes later, so it is taken here, not in Awake.
        s_Instance = &engine::GameObject::Create().AddComponent<T>();
        return s_Instance.Get();
    }
    s_Instance = found.front();
    for (std::size_t i = 1; i < found.size(); ++i) engine::GameObject::Destroy(&found[i]->Owner());
    return s_Instance.Get();
}

template <class T>
void Singleton<T>::Awake() {
    if (s_Instance && s_Instance.Get() != this) {
        engine::GameObject::Destroy(&Owner());
        m_Created = true;
        return;
    }
    s_Instance = static_cast<T*>(this);
    Owner().SetName(ShortTypeName(typeid(T)));
    Create();
}

template <class T>
void Singleton<T>::Create() {
    if (m_Created) return;
    ZQUtils::EditorDebug::Log("Created Singleton: {0}", Owner().Name());
    m_Created = true;
    Constructor();
}
