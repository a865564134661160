#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/REBaseInstance.h"
#include "editor/widgets/GUIPopup.h"
#include "engine/core/GameObject.h"
#include "track/LevelTypes.h"

class RETileData;
class RETileInstance;

// A segment: an ordered run of tiles that the game places as one piece of track, with where and
// when it may: its location, its spawn distances, and whether it is part of a trial run or for the
// editor only. It is its own record and its own view: it owns a view of each of its tiles, lays
// them end to end in the 3D view, and finds its heaviest stretch of tiles.
class RESegmentInstance final : public REBaseInstance {
public:
    // The tiles the game shows at once, over which the triangle count matters.
    static constexpr int kPolyWindow = 6;

    RESegmentInstance();
    RESegmentInstance(const RESegmentInstance&) = delete;
    RESegmentInstance& operator=(const RESegmentInstance&) = delete;

    const std::string& Name() const { return m_Name; }
    // A new name is no change to upload: renames go to the service on their own.
    void SetName(std::string name) { m_Name = std::move(name); }
    float MinSpawn() const { return m_MinSpawn; }
    void SetMinSpawn(float value) { Change(m_MinSpawn, value); }
    float MaxSpawn() const { return m_MaxSpawn; }
    void SetMaxSpawn(float value) { Change(m_MaxSpawn, value); }
    bool ShouldTest() const { return m_ShouldTest; }
    void SetShouldTest(bool value) { Change(m_ShouldTest, value); }
    int MaxPolyCount() const { return m_MaxPolyCount; }
    void SetMaxPolyCount(int value) { Change(m_MaxPolyCount, value); }
    bool IsEditorDevVersion() const { return m_IsEditorDevVersion; }
    void SetIsEditorDevVersion(bool value) { Change(m_IsEditorDevVersion, value); }
    SegmentSpawnLoc SegmentLocation() const { return m_SegmentLocation; }
    // In the scene, a new location lays every tile again, in that location's looks.
    void SetSegmentLocation(SegmentSpawnLoc location);
    float TimeUntilNextAllowed() const { return m_TimeUntilNextAllowed; }
    void SetTimeUntilNextAllowed(float seconds) { m_TimeUntilNextAllowed = seconds; }
    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool dirty) { m_IsDirty = dirty; }

    const std::vector<std::unique_ptr<RETileInstance>>& Tiles() const { return m_Tiles; }
    bool Shows(const RETileData& tile) const;
    void AddTileToSegment(std::unique_ptr<RETileInstance> view, bool addToScene = true);
    void MoveTileUpList(RETileInstance& view);
    void MoveTileDownList(RETileInstance& view);
    void RemoveTileFromList(RETileInstance& view);
    // Takes out every view of the tile; true when there was any.
    bool RemoveTile(const RETileData& tile);
    int GetPolysAtTileIndex(int index) const;
    int GetMaxPolys(int numTilesToCheck) const;

    std::string ConstructJSONString() const;

    void DrawGUIInHierarchy(int level) override;
    void DrawExpandedGUI(int level) override;
    bool DrawInspectorWindow() override;
    std::string GetHeirarchyName() const override;
    void UpdateGUIWidgets() override;
    void AddToScene(engine::Transform* parent, engine::Vec3 position) override;
    void SetPosition(engine::Vec3 position) override;
    void RemoveFromScene() override;
    void RefreshPositions() override;
    engine::Vec3 GetWorldPosition() const override;
    int GetPolyCountIncludingChildren() const override;
    void Refresh() override;

    engine::Handle<engine::GameObject> RenderParent;

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        m_IsDirty = true;
    }
    void PlaceTiles();
    std::size_t IndexOf(const RETileInstance& view) const;
    void DrawNameWidget();
    void DrawTypeDropdownWidget();
    void DrawMinMaxWidget();
    void DrawButtonsWidget();

    std::string m_Name;
    float m_MinSpawn = 0;
    float m_MaxSpawn = 0;
    std::vector<std::unique_ptr<RETileInstance>> m_Tiles;
    int m_MaxPolyCount = 0;
    bool m_ShouldTest = false;
    bool m_IsDirty = true;
    bool m_IsEditorDevVersion = false;
    SegmentSpawnLoc m_SegmentLocation = SegmentSpawnLoc::Anywhere;
    // The game's lock-out after each use. No control edits it, but a level that sets one keeps
    // it through the editor.
    float m_TimeUntilNextAllowed = 0;
    GUIPopup m_TypeDropDown;
    // The spawn fields keep what is typed into them while they have the keyboard.
    std::string m_MinSpawnText;
    std::string m_MaxSpawnText;
    bool m_MinSpawnFocused = false;
    bool m_MaxSpawnFocused = false;
};
