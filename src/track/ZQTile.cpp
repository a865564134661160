/*
 * Builds the bare straight on the first call; later calls share it.
 */
#include "track/ZQTile.h"

const std::shared_ptr<ZQTile>& ZQTile::StraightEmpty() {
    static const std::shared_ptr<ZQTile> straight =
        std::make_shared<ZQTile>(ZQTile{.Name = "Straight empty", .Type = enCellType::Run});
    return straight;
}
