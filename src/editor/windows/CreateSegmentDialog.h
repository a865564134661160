#pragma once

#include "editor/windows/NameDialog.h"

namespace RunEdit {

// Makes a new segment, in the workspace, under a name no segment has.
class CreateSegmentDialog final : public NameDialog {
public:
    CreateSegmentDialog() : NameDialog("Create Segment", "Create") {}

    // Proposes "New Segment " and the number of segments there are.
    void Open() override;

private:
    bool Conflicts(const std::string& name) const override;
    void Confirm(const std::string& name) override;
};

}  // namespace RunEdit
