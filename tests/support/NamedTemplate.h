#pragma once

#include <functional>
#include <string>

#include "engine/core/Template.h"

namespace rig {

// A template that makes one bare object of its name, for a field that only needs something to
// make. `made`, when given, hears each object as it is made.
engine::Template NamedTemplate(const std::string& name,
                               std::function<void(engine::GameObject&)> made = {});

}  // namespace rig
