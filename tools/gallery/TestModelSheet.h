#pragma once

#include <vector>

#include "gallery/ContactSheet.h"

namespace tools {

// The engine's test model, each clip as a strip of moments.
std::vector<Shot> TestModelShots();

}  // namespace tools
