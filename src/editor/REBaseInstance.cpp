/*
 * Gives hierarchy objects their shared GUI: the inspector's place, its header strip and the
 * hierarchy row. Selecting and unselecting are not done while drawing: a click queues an operation
 * on the editor with a handle to this object, and the operation does nothing if the object is gone
 * by then.
 */
#include "editor/REBaseInstance.h"

#include <algorithm>

#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/util/REUtility.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

using engine::gui::Gui;

namespace {

constexpr engine::Vec2 kUnselectButton{24, 0};
constexpr float kIndentPerLevel = 20;
constexpr engine::Vec2 kExpandButton{20, 20};

}  // namespace

engine::gui::Rect REBaseInstance::InspectorRect() {
    const auto width = float(engine::Screen::Width());
    const auto height = float(engine::Screen::Height());
    // On a screen too short for it the inspector starts under its header at the top, and
    // scrolls: the header and its button stay on the screen.
    const float top = std::max(kInspectorHeaderHeight, height - kInspectorHeight);
    // On a 1920 by 1080 screen the top is 1080 - 768 = 312 and the left side 1410; on one 600 high
    // the top is held at 32 and the height shrinks to 568.
    return {width - kInspectorFromRight, top, kInspectorWidth, height - top};
}

void REBaseInstance::DrawInspectorHeader(std::string_view inspectorName) {
    const engine::gui::Rect below = InspectorRect();
    Gui::BeginArea("Inspector Header",
                   {below.X, below.Y - kInspectorHeaderHeight, below.Width, kInspectorHeaderHeight},
                   true);
    Gui::BeginRow();
    Gui::Label(inspectorName, RESettings::LabelSelectedStyle());
    if (Gui::Button("_", kUnselectButton)) {
        if (REMain* editor = REMain::Instance.Get())
            editor->QueueGUIOperation([editor, self = engine::Handle<REBaseInstance>{this}] {
                if (self) editor->UnselectObjectIfSelected(*self);
            });
    }
    Gui::EndRow();
    Gui::EndArea();
}

void REBaseInstance::OnClickedInHeirarchy() {
    REMain* editor = REMain::Instance.Get();
    if (!editor) return;
    editor->QueueGUIOperation([editor, self = engine::Handle<REBaseInstance>{this}] {
        if (self) editor->SetSelectedHeirarchyObject(*self);
    });
}

void REBaseInstance::DrawHierarchyRow(int level, bool canExpand,
                                      const std::function<void()>& pressed) {
    // The object's address as id keeps the "+" buttons of different rows apart.
    Gui::PushId(this);
    Gui::BeginRow();
    Gui::Indent(kIndentPerLevel * float(level));
    if (canExpand && Gui::Button(Expanded ? "-" : "+", kExpandButton)) Expanded = !Expanded;
    Gui::Label(GetHeirarchyName(),
               Selected ? RESettings::LabelSelectedStyle() : engine::gui::Style{});
    // Must directly follow the label, since it tests the last widget drawn.
    REUtility::CheckLastGUIObjectMouseDown(pressed);
    Gui::EndRow();
    Gui::PopId();
}
