#pragma once

#include "engine/core/Component.h"

// Marks the object that holds the scene's texts; it does nothing of its own.
class GameTextValues final : public engine::Component {};
