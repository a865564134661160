#include "gallery/Sheets.h"

#include <array>

#include "gallery/TestModelSheet.h"

namespace tools {

std::span<const Sheet> GallerySheets() {
    static const std::array sheets{
        Sheet{"test-model", TestModelShots, {{270, 480}, 3}},
    };
    return sheets;
}

}  // namespace tools
