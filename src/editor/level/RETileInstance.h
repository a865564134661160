#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/REBaseInstance.h"
#include "editor/items/RECoinCurveInstance.h"
#include "editor/items/RECoinInstance.h"
#include "editor/items/RECoinSetInstance.h"
#include "editor/items/REItemInstance.h"
#include "editor/items/REObstacleInstance.h"
#include "editor/items/REPowerupInstance.h"
#include "editor/level/RETileData.h"
#include "editor/widgets/GUIPopup.h"

class RESegmentInstance;

// One view of a tile record: the tile's model in the 3D view with its items' views under it, its
// row in the hierarchy and its inspector. A record shows through as many views as segments and
// the workspace hold it; each follows every change of the record from its construction until it
// leaves its segment or the workspace. The record must outlive its views.
class RETileInstance final : public REBaseInstance {
public:
    // Track cells are this long, and the grid covers a cell.
    static constexpr float kTileLength = 39.99f;

    explicit RETileInstance(RETileData& data);
    RETileInstance(const RETileInstance&) = delete;
    RETileInstance& operator=(const RETileInstance&) = delete;

    RETileData& Data() const { return m_Data; }

    void DrawGUIInHierarchy(int level) override;
    void DrawExpandedGUI(int level) override;
    bool DrawInspectorWindow() override;
    void OnScreenSizeChanged() override {}
    std::string GetHeirarchyName() const override { return m_Data.Name; }
    void UpdateGUIWidgets() override;
    void AddToScene(engine::Transform* parent, engine::Vec3 position) override;
    void SetPosition(engine::Vec3 position) override;
    void RemoveFromScene() override;
    engine::Vec3 GetWorldPosition() const override;
    // The grid over the tile, one line per grid step each way.
    void OnPostRender() override;
    std::vector<std::pair<engine::Vec3, engine::Vec3>> GridLines() const;
    engine::Transform* GetCurrentTransform() override;
    void RemoveChild(REBaseInstance& child) override;
    int GetPolyCountIncludingChildren() const override;
    void SetDirty() override { m_Data.SetIsDirty(true); }

    // The item views' copy key: the copy is selected once it is made.
    void Duplicate(const REObstacleData& obstacle);
    void Duplicate(const REPowerupData& powerup);
    void Duplicate(const RECoinData& coin);
    using REBaseInstance::Duplicate;

    // Queued: the item leaves the tile record, and its view the selection.
    void RemoveFromTile(REObstacleInstance& view);
    void RemoveFromTile(REPowerupInstance& view);
    void RemoveFromTile(RECoinSetInstance& view);
    void RemoveFromTile(RECoinCurveInstance& view);
    void RemoveFromTile(RECoinInstance& view);

    void SelectChildObject(REBaseInstance& view);
    void UpdatePolyCounts();
    void SetMeshFromType(enCellType type);
    std::string_view GetResourcePathFromType(enCellType type) const;
    // Triangles by what they are: "Scenery", "Coins", each obstacle kind, "Powerups".
    const std::vector<std::pair<std::string, int>>& PolyCounts() const { return m_PolyCounts; }

    // Queued changes of the view's place, for the inspector's buttons.
    void MoveUpParentSegmentList();
    void MoveDownParentSegmentList();
    void RemoveFromParentSegment();
    void RemoveFromWorkspace();
    // Stops following the record; a view that leaves a segment or the workspace does.
    void LeaveRecord();
    bool FollowsRecord() const { return m_Following; }

    engine::Handle<RESegmentInstance> CurrentParent;
    int IndexOnDraw = 0;
    int SelectedIndex = 0;
    engine::Handle<engine::GameObject> TileMesh;

    REItemViews<RECoinInstance> EditorCoins;
    REItemViews<REObstacleInstance> EditorObstacles;
    REItemViews<REPowerupInstance> EditorPowerups;
    REItemViews<RECoinSetInstance> EditorCoinSets;
    REItemViews<RECoinCurveInstance> EditorCoinCurves;

private:
    void OnTileTypeChanged(enCellType type);
    // Every item view under the mesh, at its record's place.
    void PlaceItems();
    // Moves the newest item of the list along the tile to where no other item stands.
    template <class Record>
    void SpreadOutNewest(const REItemList<Record>& list);
    template <class View>
    void Created(View& view);
    template <class View>
    void QueueRemoval(View& view, void (RETileData::*remove)(const typename View::Record&));

    static void SetDictValue(std::vector<std::pair<std::string, int>>& map, std::string_view key,
                             int value);
    static void AddToDictValue(std::vector<std::pair<std::string, int>>& map, std::string_view key,
                               int value);

    RETileData& m_Data;
    GUIPopup m_TypeDropDown;
    engine::Handle<engine::GameObject> m_Parent;
    engine::Vec3 m_Position{0};
    bool m_SelectNextCreatedObject = false;
    bool m_Following = true;
    std::vector<std::pair<std::string, int>> m_PolyCounts;
    int m_TypeSubscription = 0;
};
