#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

// A recipe for an object tree: what a pool copies, what a scene places many times. Two templates
// are equal when they are the same recipe, so a template can key a pool. Components in a new
// instance wake only once the whole tree is built and its fields are set.
class Template final {
public:
    using Build = std::function<GameObject&(Transform* parent)>;

    Template() = default;
    Template(std::string name, Build build);

    const std::string& Name() const;
    explicit operator bool() const { return bool(m_Recipe); }
    friend bool operator==(const Template& a, const Template& b) {
        return a.m_Recipe == b.m_Recipe;
    }
    std::size_t Hash() const { return std::hash<const void*>{}(m_Recipe.get()); }

    GameObject& Instantiate(Transform* parent = nullptr) const;
    GameObject& Instantiate(Vec3 position, Quat rotation, Transform* parent = nullptr) const;

    // Templates found by resource path, as the level data and registries name them.
    static void Register(std::string path, Template recipe);
    // The template of that path; an empty one (and a warning) when there is none.
    static Template Find(std::string_view path);
    static bool Exists(std::string_view path);

private:
    struct Recipe {
        std::string Name;
        Build Make;
    };
    std::shared_ptr<const Recipe> m_Recipe;
};

struct TemplateHash {
    std::size_t operator()(const Template& t) const { return t.Hash(); }
};

}  // namespace engine
