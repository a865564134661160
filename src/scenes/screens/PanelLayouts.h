#pragma once

#include "scenes/InterfaceKit.h"

class MissionPanel;

namespace engine::ui {
class Text;
}

namespace scenes {

// The three current missions with their header, hung from the top of its place.
MissionPanel& MissionsBlock(kit::Parent parent, kit::Vec2 at);

// One line of the daily word: the whole word with the letters collected so far over it, or the
// note that today's word is done.
struct WordStrip {
    engine::GameObject* Holder = nullptr;
    engine::ui::Text* Whole = nullptr;
    engine::ui::Text* Collected = nullptr;
    engine::GameObject* Done = nullptr;
};
WordStrip DailyWordLine(kit::Parent parent, kit::Vec2 at);

}  // namespace scenes
