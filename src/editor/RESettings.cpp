#include "editor/RESettings.h"

#include "engine/gui/Gui.h"

namespace {

// The editor's fonts, as the build packages them.
constexpr const char* kRegularFont = "Editor/Fonts/OpenSans-Regular";
constexpr const char* kBoldFont = "Editor/Fonts/OpenSans-ExtraBold";
constexpr float kFontPixels = 16;
constexpr float kPanelFontPixels = 44;
constexpr engine::Vec4 kRed{1, 0.25f, 0.2f, 1};

struct Fonts {
    int Bold;
    int Panel;
};

// The regular font goes first: the first font added is the skin's own.
const Fonts& EditorFonts() {
    static const Fonts fonts = [] {
        engine::gui::Gui::AddFont(kRegularFont, kFontPixels);
        return Fonts{engine::gui::Gui::AddFont(kBoldFont, kFontPixels),
                     engine::gui::Gui::AddFont(kBoldFont, kPanelFontPixels)};
    }();
    return fonts;
}

}  // namespace

const engine::gui::Style& RESettings::LabelSelectedStyle() {
    static const engine::gui::Style style{.Font = EditorFonts().Bold};
    return style;
}

const engine::gui::Style& RESettings::ButtonRedStyle() {
    static const engine::gui::Style style{.TextColor = kRed};
    return style;
}

const engine::gui::Style& RESettings::PanelStyle() {
    static const engine::gui::Style style{.Font = EditorFonts().Panel,
                                          .TextEdge = engine::gui::Style::Edge::Outline};
    return style;
}
