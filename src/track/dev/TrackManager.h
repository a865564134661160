#pragma once

#include "engine/core/Component.h"

// Marks the object the track's scene parts hang under; it does nothing of its own.
class TrackManager final : public engine::Component {};
