#pragma once

#include <memory>

namespace engine {

// Anything a Handle may point at: scene objects and their components. Each carries a token that
// dies with it, so the game can keep references to things that get destroyed and test them.
class Object {
public:
    Object() = default;
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> LifeToken() const { return m_Life; }

private:
    std::shared_ptr<const char> m_Life = std::make_shared<const char>();
};

// A non-owning reference that reads as empty once its object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : m_Object(object) {
        if (object) m_Life = object->LifeToken();
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_Life.expired() ? nullptr : m_Object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* m_Object = nullptr;
    std::weak_ptr<const void> m_Life;
};

}  // namespace engine
