#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/gui/Gui.h"

namespace engine {
class Transform;
}
class RECoinSetData;
class RECoinCurveData;

// Everything the editor shows in its hierarchy and its 3D view: segments, tile views and the
// views of the items on tiles. The operations are the protocol between the editor, the
// containers and the items; each does nothing here unless it says otherwise, and each kind
// gives its own. Views are plain objects owned by the segment, tile view or workspace that holds
// them; the editor refers to them by handle, which reads as empty once one is gone. Whoever drops
// a view takes it out of the scene first (RemoveFromScene): a view that goes with its scene leaves
// its models to the scene.
class REBaseInstance : public engine::Object {
public:
    // The width and height of every inspector, and how far from the screen's right edge its
    // left side stands; its header is a strip above it.
    static constexpr float kInspectorWidth = 270;
    static constexpr float kInspectorHeight = 768;
    static constexpr float kInspectorFromRight = 510;
    static constexpr float kInspectorHeaderHeight = 32;

    bool Expanded = false;  // the hierarchy row shows the children
    bool Selected = false;  // set and cleared by the editor only
    int PolyCount = 0;      // triangles of the object's own models

    virtual void DrawGUIInHierarchy(int /*level*/) {}
    virtual void DrawExpandedGUI(int /*level*/) {}
    // True when the mouse is over the inspector.
    virtual bool DrawInspectorWindow() { return false; }
    virtual void OnScreenSizeChanged() {}
    // The strip above an inspector: the name in bold and "_", which unselects the object.
    virtual void DrawInspectorHeader(std::string_view inspectorName);
    virtual std::string GetHeirarchyName() const { return "Heirarchy Object"; }
    virtual void UpdateGUIWidgets() {}
    // Asks the editor to select this object at its next update.
    virtual void OnClickedInHeirarchy();
    virtual void OnGainedFocusInHeirarchy() { OnScreenSizeChanged(); }
    virtual void OnLostFocusInHeirarchy() {}
    virtual void AddToScene(engine::Transform* /*parent*/, engine::Vec3 /*position*/) {}
    virtual void SetPosition(engine::Vec3 /*position*/) {}
    virtual void RemoveFromScene() {}
    virtual void RefreshPositions() {}
    virtual engine::Vec3 GetWorldPosition() const { return engine::Vec3{0}; }
    // Lines over the 3D view, drawn while the object is selected.
    virtual void OnPostRender() {}
    // Where the object's models hang; nullptr while it has none.
    virtual engine::Transform* GetCurrentTransform() { return nullptr; }
    virtual void RemoveChild(REBaseInstance& /*child*/) {}
    virtual int GetPolyCountIncludingChildren() const { return PolyCount; }
    virtual void Duplicate(const RECoinSetData& /*set*/) {}
    virtual void Duplicate(const RECoinCurveData& /*curve*/) {}
    virtual void Refresh() {}
    // Every frame while selected: the keys that move it.
    virtual void Update(float /*deltaSeconds*/) {}
    virtual void SetDirty() {}

    // Where every inspector stands on a screen of this size, header excluded.
    static engine::gui::Rect InspectorRect();

protected:
    // One row of the hierarchy: indented by its level, "+" or "-" for a row that can open, the
    // name in bold while selected, and `pressed` when a mouse button goes down on the name.
    void DrawHierarchyRow(int level, bool canExpand, const std::function<void()>& pressed);
};
