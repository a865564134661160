#pragma once

#include <string>
#include <vector>

#include "editor/items/RECoinSetData.h"
#include "editor/items/REItemInstance.h"
#include "editor/widgets/REGUIFloatWidget.h"
#include "editor/widgets/REGUIVector3Widget.h"

// A coin set in the 3D view, on a tile or on an obstacle: a coin model at each of its coins, its
// row and inspector, and the keys that move it while it is selected.
class RECoinSetInstance final : public REItemInstance<RECoinSetData, REBaseInstance> {
public:
    RECoinSetInstance(REBaseInstance& parent, RECoinSetData& data);

    void DrawGUIInHierarchy(int level) override { DrawHierarchyRow(level, false); }
    bool DrawInspectorWindow() override;
    std::string GetHeirarchyName() const override;
    void UpdateGUIWidgets() override;
    void OnClickedInHeirarchy() override;
    void AddToScene(engine::Transform* parent, engine::Vec3 position) override;
    void SetPosition(engine::Vec3 position) override;
    void RemoveFromScene() override;
    engine::Vec3 GetWorldPosition() const override;
    void OnPostRender() override { Parent().OnPostRender(); }
    void Update(float deltaSeconds) override;

private:
    void OnRecordChanged(RECoinSetChange change) override;

    RECoinModels CoinMeshes;
    REGUIVector3Widget m_PositionWidget;
    REGUIFloatWidget m_XOffsetWidget;
    REGUIFloatWidget m_YOffsetWidget;
    REGUIFloatWidget m_ZOffsetWidget;
    REGUIFloatWidget m_CoinNumOffsetWidget;
};
