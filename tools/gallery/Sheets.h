#pragma once

#include <span>

#include "gallery/ContactSheet.h"

namespace tools {

// Every contact sheet of the gallery, in the order they are written.
std::span<const Sheet> GallerySheets();

}  // namespace tools
