#include "gallery/Sheets.h"

#include <array>

#include "gallery/InterfaceSheet.h"
#include "gallery/TestModelSheet.h"

namespace tools {

std::span<const Sheet> GallerySheets() {
    static const std::array sheets{
        Sheet{"test-model", TestModelShots, {{270, 480}, 3}},
        Sheet{"interface-sprites", InterfaceSpriteShots, {{540, 960}, 3}},
        Sheet{"interface-screens", InterfaceScreenShots, {{540, 960}, 3}},
        Sheet{"interface-large", InterfaceLargeShots, {{1080, 1920}, 2}},
    };
    return sheets;
}

}  // namespace tools
