#pragma once

#include <string>
#include <vector>

#include "editor/items/RECoinSetData.h"
#include "editor/items/REItemInstance.h"
#include "editor/widgets/REGUIFloatWidget.h"
#include "editor/widgets/REGUIVector3Widget.h"

// A coin set in the 3D view, on a tile or on an obstacle: a coin model at each of its coins, its
// row and inspector, and the keys that move it while it is selected.
class RECoinSetInstance final : public RECoinRowInstance<RECoinSetData, REBaseInstance> {
public:
    RECoinSetInstance(REBaseInstance& parent, RECoinSetData& data);

    bool DrawInspectorWindow() override;
    std::string GetHeirarchyName() const override;
    void UpdateGUIWidgets() override;
    // The inspector's field of coins added to the set, as it shows.
    const REGUIFloatWidget& CoinNumOffsetField() const { return m_CoinNumOffsetWidget; }

private:
    void OnRecordChanged(RECoinSetChange change) override;

    REGUIVector3Widget m_PositionWidget;
    REGUIFloatWidget m_XOffsetWidget;
    REGUIFloatWidget m_YOffsetWidget;
    REGUIFloatWidget m_ZOffsetWidget;
    REGUIFloatWidget m_CoinNumOffsetWidget;
};
