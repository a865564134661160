#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;

// The base of everything that gives a scene object behaviour. The world calls the hooks below in
// a fixed order: Awake when the object first becomes active (after the whole scene or template is
// built), OnEnable, Start before the first Update, then Update and LateUpdate every frame while
// the component is enabled and its object active, OnDisable when either stops, and OnDestroy.
// An exception thrown from any hook is logged and the frame goes on.
class Component : public Object {
public:
    GameObject& Owner() const { return *m_Owner; }
    Transform& GetTransform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return m_Awoken; }

    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component; its first step runs before this returns.
    RoutineHandle StartRoutine(Routine routine);
    template <class Closure>
    requires std::invocable<Closure&> && std::same_as<std::invoke_result_t<Closure&>, Routine>
        RoutineHandle StartRoutine(Closure closure) {
        return StartRoutine(HoldClosure(std::move(closure)));
    }
    void StopRoutine(const RoutineHandle& routine) const { routine.Stop(); }
    void StopAllRoutines() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // True keeps the game running when the player closes the window, to ask before work is lost;
    // the component then quits the game itself once the player has answered.
    virtual bool OnApplicationCloseRequest() { return false; }

private:
    friend class GameObject;
    friend class World;

    GameObject* m_Owner = nullptr;
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_Live = false;  // OnEnable has run and OnDisable has not
    bool m_Destroying = false;
    bool m_Retired = false;  // OnDestroy has run; only the memory is left to go
};

}  // namespace engine

#include "engine/core/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return m_Owner->GetComponent<T>();
}
