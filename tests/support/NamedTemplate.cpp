/*
 * Wraps object creation in a template: its maker creates an object of the given name under the
 * given parent, then passes it to an optional hook.
 */
#include "support/NamedTemplate.h"

#include "engine/core/GameObject.h"

namespace rig {

engine::Template NamedTemplate(const std::string& name,
                               std::function<void(engine::GameObject&)> made) {
    // Both are captured by value, so the template can outlive the arguments.
    return engine::Template{name, [name, made](engine::Transform* parent) -> engine::GameObject& {
                                engine::GameObject& object =
                                    engine::GameObject::Create(name, parent);
                                if (made) made(object);
                                return object;
                            }};
}

}  // namespace rig
