#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

// Carries the material of the daily word's letter model, on which the word's next letter is shown.
class LetterMaterial final : public engine::Component {
public:
    std::shared_ptr<engine::Material> letterMat;  // scene-set
};
