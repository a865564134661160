#include "editor/REBaseInstance.h"

#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"

using engine::gui::Gui;

namespace {

constexpr engine::Vec2 kUnselectButton{24, 0};

}  // namespace

engine::gui::Rect REBaseInstance::InspectorRect() {
    const auto width = float(engine::Screen::Width());
    const auto height = float(engine::Screen::Height());
    return {width - kInspectorFromRight, height - kInspectorHeight, kInspectorWidth,
            kInspectorHeight};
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
