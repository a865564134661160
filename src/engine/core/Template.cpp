/*
 * Builds object trees from shared recipes and keeps the templates registered by path in one map.
 * Both forms of Instantiate run the recipe between the world's BeginBuild and EndBuild, and close
 * the build on an exception too, before passing it on.
 */
#include "engine/core/Template.h"

#include <cassert>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/Log.h"

namespace engine {
namespace {

std::unordered_map<std::string, Template>& Registered() {
    static std::unordered_map<std::string, Template> templates;
    return templates;
}

}  // namespace

// Copies share this recipe and compare equal; a second template made from the same name and
// function does not.
Template::Template(std::string name, Build build)
    : m_Recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(build)})) {}

const std::string& Template::Name() const {
    static const std::string none;
    return m_Recipe ? m_Recipe->Name : none;
}

GameObject& Template::Instantiate(Transform* parent) const {
    assert(m_Recipe && "Instantiate: the template is empty; was it set or registered?");
    World& world = World::Instance();
    world.BeginBuild();
    GameObject* made = nullptr;
    try {
        made = &m_Recipe->Make(parent);
    } catch (...) {
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    return *made;
}

GameObject& Template::Instantiate(Vec3 position, Quat rotation, Transform* parent) const {
    World& world = World::Instance();
    // The pose is set before the instance wakes, as if it had been built there.
    world.BeginBuild();
    GameObject* made = nullptr;
    try {
        // Opens and closes a build of its own inside the outer one, which stays open until the
        // pose is set.
        made = &Instantiate(parent);
        made->GetTransform().SetPosition(position);
        made->GetTransform().SetRotation(rotation);
    } catch (...) {
        world.EndBuild();
        throw;
    }
    world.EndBuild();
    return *made;
}

void Template::Register(std::string path, Template recipe) {
    // Registering a path again replaces its template; copies handed out earlier keep the old
    // recipe.
    Registered()[std::move(path)] = std::move(recipe);
}

Template Template::Find(std::string_view path) {
    const auto it = Registered().find(std::string{path});
    if (it != Registered().end()) return it->second;
    Log::Warning("Template: no template \"{}\"", path);
    return {};
}

bool Template::Exists(std::string_view path) { return Registered().contains(std::string{path}); }

}  // namespace engine
