#pragma once

#include "menus/IMenu.h"

// The revive offer, opened when the runner falls.
class MenuResurrection final : public IMenu {
public:
    // The offer is open: losing focus then does not pause the run.
    static inline bool InResMenu = false;
};
