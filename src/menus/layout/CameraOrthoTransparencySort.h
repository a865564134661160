#pragma once

#include "engine/core/Component.h"

// Asks its camera to sort see-through things by depth along its view only, as an orthographic
// view wants. Every camera of ours already sorts them that way, so it has nothing to change;
// scenes keep it on their interface cameras to say what those rely on.
class CameraOrthoTransparencySort final : public engine::Component {};
