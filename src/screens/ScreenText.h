#pragma once

#include <string>
#include <string_view>

namespace engine::ui {
class Text;
}
namespace engine {
class GameObject;
}

// Small helpers the screens share for what they show.
namespace screens {

// A count as the run's screens show it: rounded to the nearest whole number (halves away from
// zero) with thousands separators, "12,346".
std::string WithSeparators(double value);

// Puts text on a label when there is one.
void SetText(engine::ui::Text* label, std::string text);
// Shows or hides an object when there is one.
void SetShown(engine::GameObject* object, bool shown);
bool IsShown(const engine::GameObject* object);

// Lays a whole word and the letters collected so far over each other, both starting where the
// word starts when it is centred on the word's holder: the daily word on the notice and on the
// pause screen. Both labels are plain texts (no element), left-aligned at their origins.
void AlignWordOverlay(engine::ui::Text& whole, engine::ui::Text& collected, std::string_view word,
                      std::string_view letters);

}  // namespace screens
