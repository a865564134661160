#pragma once

#include "engine/core/Component.h"

// Marks a panel of the interface that starts hidden: scenes build every screen's panels visible,
// so they are laid out with the rest, and the menu manager switches each marked panel off when
// the game scene wakes. Screens then show their own.
class UIPanel final : public engine::Component {};
