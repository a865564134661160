#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A loaded scene: the objects it owns, and its root objects in order.
class Scene final {
public:
    explicit Scene(std::string name) : m_Name(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return m_Name; }
    const std::vector<GameObject*>& Roots() const { return m_Roots; }
    std::size_t ObjectCount() const { return m_Objects.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class World;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);

    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<GameObject*> m_Roots;
};

// How to build a scene by name. The resources it names are loaded first (this is what a
// background load's progress counts), then Build makes every object and sets its fields.
struct SceneRecipe {
    std::vector<std::string> Preload;
    std::function<void()> Build;
};

// The progress of a scene load; Done once the scene has replaced the one before.
struct SceneLoad {
    std::string Name;
    float Progress = 0;
    bool Done = false;
};

class SceneManager final {
public:
    static void Register(std::string name, SceneRecipe recipe);
    static bool Has(std::string_view name);
    // Replaces the active scene at the end of this frame.
    static void Load(std::string_view name);
    // Loads the scene's resources over the next frames, then replaces the active scene.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);
    static Scene& Active();
    // The scene of the objects kept across loads.
    static Scene& Persistent();
};

}  // namespace engine
