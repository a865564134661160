#pragma once

#include <string_view>

#include "menus/IMenu.h"

// The age gate, the first screen of a fresh install: a pop-up the menu manager shows before the
// menu stack holds anything.
class AgeVerificationMenu final : public IMenu {
public:
    // Stored as 1 once the player has passed the gate.
    static constexpr std::string_view kAgeSet = "AgeSet";
};
