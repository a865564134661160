#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}
class IMenu;

// What the store screens do to their scene-set parts, each of which the scene may leave out.
namespace StoreUi {

void SetText(engine::ui::Text* label, std::string text);
void SetShown(engine::GameObject* object, bool shown);
bool IsShown(const engine::GameObject* object);
// Places an object in its parent: at a point of its plane, keeping its depth, or anywhere.
void PlaceAt(engine::GameObject* object, engine::Vec2 at);
void PlaceAt(engine::GameObject* object, engine::Vec3 at);
// Moves an object across its parent only, keeping its height.
void PlaceAtX(engine::GameObject* object, float x);

// Opens the free coins and gems screen over the screen, unless that is sliding away.
void OfferFreeCurrency(const IMenu& screen);

}  // namespace StoreUi
