#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// A template found by name on first request, for scenes that would rather not hold it from the
// start.
class ZQSmartTemplate final : public engine::Component {
public:
    engine::Template templateObject;  // empty until loaded
    std::string templateName;         // scene-set: the template's resource path

    // The template, finding it first when it is not yet loaded; empty when there is none.
    const engine::Template& GetTemplate();
    void Load();
    void Unload() { templateObject = {}; }
};
