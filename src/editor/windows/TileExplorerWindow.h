#pragma once

#include "editor/level/RETileData.h"
#include "editor/windows/ExplorerWindow.h"

namespace RunEdit {

// Every tile, to find by name, put in the workspace or the selected segment, or delete.
class TileExplorerWindow final : public ExplorerWindow<RETileData> {
public:
    TileExplorerWindow();

private:
    std::string NameOf(const RETileData& tile) const override { return tile.Name; }
    const std::vector<std::unique_ptr<RETileData>>* MasterList() const override;
    void DrawButtons(RETileData& selected) override;
    // The segments that use the tile.
    std::size_t UsersOf(const RETileData& tile) const override;
};

}  // namespace RunEdit
