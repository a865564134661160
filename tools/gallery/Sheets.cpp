#include "gallery/Sheets.h"

#include <array>

#include "gallery/TestModelSheet.h"
#include "gallery/WorldSheets.h"

namespace tools {

std::span<const Sheet> GallerySheets() {
    static const std::array sheets{
        Sheet{"test-model", TestModelShots, {{270, 480}, 3}},
        Sheet{"world-areas", WorldAreaShots, {{270, 480}, 6}},
        Sheet{"world-obstacles", WorldObstacleShots, {{300, 300}, 7}},
        Sheet{"world-obstacles-far", WorldObstaclesFarShots, {{270, 480}, 6}},
        Sheet{"world-pickups", WorldPickupShots, {{300, 300}, 7}},
        Sheet{"world-contrast", WorldContrastShots, {{270, 480}, 4}},
    };
    return sheets;
}

}  // namespace tools
