/*
 * Small helpers that accept a null object and do nothing with it, so the screens can pass scene
 * handles unchecked. The setters for text and visibility first compare with the current state,
 * which lets a screen call them every frame without repeating the change.
 */
#include "menus/store/StoreUi.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "menus/IMenu.h"
#include "menus/NMenuManager.h"

namespace StoreUi {

void SetText(engine::ui::Text* label, std::string text) {
    if (label && label->String() != text) label->SetText(std::move(text));
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// Unlike SetShown, which compares the object's own flag, this is false also when a parent is
// inactive.
bool IsShown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

// An element is placed through its layout, which would otherwise put it back where it was laid
// out the next time the screen's shape changes.
void PlaceAt(engine::GameObject* object, engine::Vec2 at) {
    if (!object) return;
    if (auto* element = object->GetComponent<engine::ui::RectTransform>()) {
        element->SetOffset(at);
        // With both anchors at the centre the offset alone places the element. For other anchors
        // the local position is written as well.
        if (element->AnchorMin() == engine::Vec2{0.5f} &&
            element->AnchorMax() == engine::Vec2{0.5f})
            return;
    }
    const float z = object->GetTransform().LocalPosition().z;
    object->GetTransform().SetLocalPosition({at, z});
}

void PlaceAtX(engine::GameObject* object, float x) {
    if (!object) return;
    if (auto* element = object->GetComponent<engine::ui::RectTransform>()) {
        element->SetOffset({x, element->Offset().y});
        return;
    }
    engine::Vec3 place = object->GetTransform().LocalPosition();
    place.x = x;
    object->GetTransform().SetLocalPosition(place);
}

void PlaceAt(engine::GameObject* object, engine::Vec3 at) {
    if (!object) return;
    // The plane overload keeps the old depth, so z is set afterwards on a freshly read position.
    PlaceAt(object, engine::Vec2{at});
    engine::Vec3 place = object->GetTransform().LocalPosition();
    place.z = at.z;
    object->GetTransform().SetLocalPosition(place);
}

void OfferFreeCurrency(const IMenu& screen) {
    if (screen.IsAnimating()) return;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayFreeCoinsGemsMenu();
}

}  // namespace StoreUi
