/*
 * Declares the scene side of a loose coin: the record owns the position, and the instance mirrors
 * it into one model and one position widget.
 */
#pragma once

#include <string>

#include "editor/items/RECoinData.h"
#include "editor/items/REItemInstance.h"
#include "editor/widgets/REGUIVector3Widget.h"

class RETileInstance;

// A loose coin of a tile in the 3D view, with its row, inspector and keys.
class RECoinInstance final : public REItemInstance<RECoinData, RETileInstance> {
public:
    static constexpr const char* kCoinModel = "Editor/mesh_pickup_coin";

    RECoinInstance(RETileInstance& parent, RECoinData& data);

    bool DrawInspectorWindow() override;
    std::string GetHeirarchyName() const override;
    void UpdateGUIWidgets() override { m_PositionWidget.SetPosition(Data().Position()); }
    void AddToScene(engine::Transform* parent, engine::Vec3 position) override;
    // Moves the model only and leaves the record's position as it is; without a model it does
    // nothing.
    void SetPosition(engine::Vec3 position) override;
    void RemoveFromScene() override;
    engine::Vec3 GetWorldPosition() const override;

private:
    void OnRecordChanged(RECoinChange change) override;

    engine::Handle<engine::GameObject> CoinMesh;
    REGUIVector3Widget m_PositionWidget;
};
