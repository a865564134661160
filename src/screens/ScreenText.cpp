/*
 * Formats counts and updates labels and objects for the screens, skipping null targets and values
 * that would not change.
 */
#include "screens/ScreenText.h"

#include <cmath>
#include <cstdint>

#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/text/Text.h"

namespace screens {

std::string WithSeparators(double value) {
    return ZQUtility::NumberWithCommas(std::int64_t(std::llround(value)));
}

void SetText(engine::ui::Text* label, std::string text) {
    if (label && label->String() != text) label->SetText(std::move(text));
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

bool IsShown(const engine::GameObject* object) { return object && object->ActiveSelf(); }

// Both texts must be valid objects, unlike the label in SetText.
void AlignWordOverlay(engine::ui::Text& whole, engine::ui::Text& collected, std::string_view word,
                      std::string_view letters) {
    whole.SetText(std::string{word});
    collected.SetText(std::string{letters});
    engine::Transform& place = whole.GetTransform();
    engine::Vec3 at = place.LocalPosition();
    // The full word sets the start: one 4 units wide begins at x = -2, however few letters are
    // collected.
    at.x = -whole.Measure(word).x / 2;
    place.SetLocalPosition(at);
    // Copied as a world position, so the labels may have different parents.
    collected.GetTransform().SetPosition(place.Position());
}

}  // namespace screens
