#pragma once

#include <string>
#include <string_view>

#include "editor/items/REItemInstance.h"
#include "editor/items/REPowerupData.h"
#include "editor/widgets/GUIPopup.h"
#include "editor/widgets/REGUIVector3Widget.h"

class RETileInstance;

// A power-up slot of a tile in the 3D view: the model of its power-up, its row and inspector,
// and the keys that move it while it is selected.
class REPowerupInstance final : public REItemInstance<REPowerupData, RETileInstance> {
public:
    REPowerupInstance(RETileInstance& parent, REPowerupData& data);

    static std::string_view GetPowerupTemplateStringFromType(PowerUpType type);

    bool DrawInspectorWindow() override;
    std::string GetHeirarchyName() const override;
    void UpdateGUIWidgets() override;
    void AddToScene(engine::Transform* parent, engine::Vec3 position) override;
    void SetPosition(engine::Vec3 position) override;
    void RemoveFromScene() override;
    engine::Vec3 GetWorldPosition() const override;

    void SetMeshFromType(PowerUpType type);
    // What the inspector's chance field shows.
    const std::string& SpawnChanceText() const { return m_SpawnChanceStr; }

private:
    void OnRecordChanged(REPowerupChange change) override;

    engine::Handle<engine::GameObject> PowerupMesh;
    REGUIVector3Widget m_PositionWidget;
    GUIPopup m_TypeDropDown;
    std::string m_SpawnChanceStr;
};
