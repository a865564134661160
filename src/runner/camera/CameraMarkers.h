#pragma once

#include "engine/core/Component.h"

// Markers the scenes place on camera-related objects; they carry nothing and do nothing.
class CameraAttachment final : public engine::Component {};
class CutsceneAnimationObject final : public engine::Component {};
