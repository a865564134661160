#pragma once

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// The title logo's wobble: a little bigger and back once, from its own size, with the routine that
// ends it run by `owner`. A second wobble begun during one starts it again.
void WobbleLogo(engine::Component& owner, engine::GameObject& logo);
