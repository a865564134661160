#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// Opens things from anywhere by kind: Activate() opens every live instance for `T`, and without
// `showNow` also the next one to wake. A base for scene components that open a panel; each `T`
// has its own flag and event.
template <class T>
class ObjectActivator : public engine::Component {
public:
    static inline bool activate = false;
    static inline engine::Event<> OnOpenInvoke;

    static void Activate() { Activate(false); }
    static void Activate(bool showNow) {
        if (!showNow) activate = true;
        OnOpenInvoke.Invoke();
    }

    virtual void Open() { activate = false; }

protected:
    void Awake() override {
        OnOpenInvoke.Subscribe(*this, [this] { Open(); });
        if (activate) Open();
    }
};

// An opener of pop-ups.
template <class T>
class PopUpActivator : public ObjectActivator<T> {
public:
    void Open() override { ObjectActivator<T>::Open(); }
};
