#pragma once

#include <string>
#include <string_view>

#include "editor/items/RECoinSetInstance.h"
#include "editor/items/REItemInstance.h"
#include "editor/items/REObstacleData.h"
#include "editor/widgets/GUIPopup.h"
#include "editor/widgets/REGUIFloatWidget.h"
#include "editor/widgets/REGUIVector3Widget.h"

class RETileInstance;

// An obstacle of a tile in the 3D view: its model at the start node and, while it is selected
// and its nodes differ, a second one at the end node; a box around its colliders and a line to
// the end node over the view; its coin sets; its row and inspector; and the keys that move it.
class REObstacleInstance final : public REItemInstance<REObstacleData, RETileInstance> {
public:
    REObstacleInstance(RETileInstance& parent, REObstacleData& data);

    static std::string_view GetMeshResourcePathFromType(WZObstacleType type);

    void DrawGUIInHierarchy(int level) override;
    void DrawExpandedGUI(int level) override;
    bool DrawInspectorWindow() override;
    std::string GetHeirarchyName() const override;
    void UpdateGUIWidgets() override;
    void OnLostFocusInHeirarchy() override;
    void AddToScene(engine::Transform* parent, engine::Vec3 position) override;
    void RemoveFromScene() override;
    engine::Vec3 GetWorldPosition() const override;
    void OnPostRender() override;
    engine::Transform* GetCurrentTransform() override;
    void RemoveChild(REBaseInstance& child) override;
    void Update(float deltaSeconds) override;
    // Its coin sets belong to the tile.
    void SetDirty() override;

    void SetMeshFromType(WZObstacleType type);
    // Hangs the object under the tile's model; says what is missing otherwise.
    static void ParentObjectToTile(engine::GameObject* object, RETileInstance* tile);

    REItemViews<RECoinSetInstance> EditorCoinSets;

private:
    void OnRecordChanged(REObstacleChange change) override;
    void PlaceCoinSet(RECoinSetInstance& set);
    void FollowEndNode();
    void MoveWithKeys(float deltaSeconds);

    engine::Handle<engine::GameObject> ObstacleMesh;
    engine::Handle<engine::GameObject> ObstacleEndMesh;
    engine::Vec3 m_BoundsMin{0};
    engine::Vec3 m_BoundsMax{0};
    REGUIVector3Widget m_StartPositionWidget;
    REGUIVector3Widget m_EndPositionWidget;
    REGUIVector3Widget m_StartRotationWidget;
    REGUIVector3Widget m_EndRotationWidget;
    REGUIFloatWidget m_ActivationDistanceWidget;
    REGUIFloatWidget m_RotationActivationDistanceWidget;
    REGUIFloatWidget m_SpeedWidget;
    REGUIFloatWidget m_RotationSpeedWidget;
    GUIPopup m_TypeDropDown;
    GUIPopup m_HitSoundDropDown;
    GUIPopup m_IdleSoundDropDown;
    GUIPopup m_AnimationDropDown;
};
