/*
 * Spells out the button sprite names, each plain name followed by its pressed twin: 3 shapes in 6
 * colours give 36 names.
 */
#include "scenes/InterfaceArt.h"

#include <fmt/core.h>

namespace scenes {

std::vector<std::string> ButtonSpriteNames() {
    std::vector<std::string> names;
    for (const std::string_view shape : kButtonShapes) {
        for (const std::string_view colour : kButtonColours) {
            const std::string name = fmt::format(fmt::runtime(shape), colour);
            names.push_back(name);
            names.push_back(name + "_pressed");
        }
    }
    return names;
}

}  // namespace scenes
