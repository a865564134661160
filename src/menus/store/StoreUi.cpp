#include "menus/store/StoreUi.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/text/Text.h"

namespace StoreUi {

void SetText(engine::ui::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

bool IsShown(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

void PlaceAt(engine::GameObject* object, engine::Vec2 at) {
    if (!object) return;
    const float z = object->GetTransform().LocalPosition().z;
    object->GetTransform().SetLocalPosition({at, z});
}

void PlaceAt(engine::GameObject* object, engine::Vec3 at) {
    if (object) object->GetTransform().SetLocalPosition(at);
}

}  // namespace StoreUi
