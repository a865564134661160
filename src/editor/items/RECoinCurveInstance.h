#pragma once

#include <string>
#include <vector>

#include "editor/items/RECoinCurveData.h"
#include "editor/items/REItemInstance.h"
#include "editor/widgets/GUIPopup.h"
#include "editor/widgets/REGUIFloatWidget.h"
#include "editor/widgets/REGUIVector3Widget.h"

class RETileInstance;

// A coin curve of a tile in the 3D view: a coin model at each coin of its preview, its row and
// inspector, and the keys that move it while it is selected.
class RECoinCurveInstance final : public RECoinRowInstance<RECoinCurveData, RETileInstance> {
public:
    RECoinCurveInstance(RETileInstance& parent, RECoinCurveData& data);

    bool DrawInspectorWindow() override;
    std::string GetHeirarchyName() const override;
    void UpdateGUIWidgets() override;

private:
    void OnRecordChanged(RECoinCurveChange change) override;

    REGUIVector3Widget m_PositionWidget;
    REGUIFloatWidget m_CurrentSpeedWidget;
    REGUIFloatWidget m_MinCoinsWidget;
    REGUIFloatWidget m_MaxCoinsWidget;
    GUIPopup m_JumpTypeDropDown;
};
