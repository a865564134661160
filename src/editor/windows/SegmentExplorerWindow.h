#pragma once

#include "editor/level/RESegmentInstance.h"
#include "editor/windows/ExplorerWindow.h"

namespace RunEdit {

// Every segment, to find by name, mark for trial runs, put in the workspace or delete.
class SegmentExplorerWindow final : public ExplorerWindow<RESegmentInstance> {
public:
    SegmentExplorerWindow();

    void OnRequiresRefresh() override;

private:
    std::string NameOf(const RESegmentInstance& segment) const override;
    const std::vector<std::unique_ptr<RESegmentInstance>>* MasterList() const override;
    void DrawRowStart(RESegmentInstance& segment) override;
    void DrawButtons(RESegmentInstance& selected) override;
};

}  // namespace RunEdit
