#pragma once

#include "editor/windows/NameDialog.h"

namespace RunEdit {

// Asks the level web service to rename a tile or a segment; the editor takes the new name once
// the service has. The old name itself counts as taken.
class RenameDialog final : public NameDialog {
public:
    RenameDialog() : NameDialog("Rename", "Rename") {}

    static void OpenFor(const std::string& name, bool isTile);
    void Open() override;

    bool IsTile = false;
    std::string OriginalName;

private:
    bool Conflicts(const std::string& name) const override;
    void Confirm(const std::string& name) override;
};

}  // namespace RunEdit
