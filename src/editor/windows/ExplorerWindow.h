#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/windows/BaseWindow.h"
#include "engine/core/Object.h"

namespace RunEdit {

// What the segment and tile explorers share: a search over the editor's records by name, a list
// of them to choose from, and buttons for the chosen one. Record is RESegmentInstance or
// RETileData.
template <class Record>
class ExplorerWindow : public BaseWindow {
public:
    void Open() override;

protected:
    ExplorerWindow(std::string title, bool isTile);

    void DrawWindow(int index) override;
    virtual std::string NameOf(const Record& record) const = 0;
    virtual const std::vector<std::unique_ptr<Record>>* MasterList() const = 0;
    // The row of one record, after any controls of its own; the name is drawn by the base.
    virtual void DrawRowStart(Record& /*record*/) {}
    virtual void DrawButtons(Record& selected) = 0;
    // How many other records lose something when this one goes; such a deletion asks first.
    virtual std::size_t UsersOf(const Record& /*record*/) const { return 0; }
    void QueueDelete(Record& selected);

    std::string m_SearchTerm;
    engine::Handle<Record> m_Selected;
    std::vector<engine::Handle<Record>> m_SearchList;

private:
    void OnDeleteResponse(const std::string& name, bool isTile);
    void Search(const std::string& term);

    bool m_IsTile;
    // The record whose deletion was asked for once and waits for the second press.
    engine::Handle<Record> m_ConfirmingDelete;
};

}  // namespace RunEdit
