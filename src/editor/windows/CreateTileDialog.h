#pragma once

#include "editor/windows/NameDialog.h"
#include "engine/core/Object.h"

class RESegmentInstance;

namespace RunEdit {

// Makes a new tile under a name no tile has: at the end of a segment, or in the workspace.
class CreateTileDialog final : public NameDialog {
public:
    CreateTileDialog() : NameDialog("Create Tile", "Create") {}

    // Opens the dialog for that segment, or for the workspace with none.
    static void OpenFor(RESegmentInstance* segment);
    // Proposes "New Tile " and the number of tiles there are.
    void Open() override;

    engine::Handle<RESegmentInstance> SegmentToAddTo;

private:
    bool Conflicts(const std::string& name) const override;
    void Confirm(const std::string& name) override;
};

}  // namespace RunEdit
