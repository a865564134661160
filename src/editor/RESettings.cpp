#include "editor/RESettings.h"

#include "engine/gui/Gui.h"

namespace {

// The editor's fonts, as the build packages them.
constexpr const char* kRegularFont = "Editor/Fonts/OpenSans-Regular";
constexpr const char* kBoldFont = "Editor/Fonts/OpenSans-ExtraBold";
constexpr float kFontPixels = 16;
constexpr engine::Vec4 kRed{1, 0.25f, 0.2f, 1};

// The regular font goes first: the first font added is the skin's own.
int BoldFont() {
    static const int bold = [] {
        engine::gui::Gui::AddFont(kRegularFont, kFontPixels);
        return engine::gui::Gui::AddFont(kBoldFont, kFontPixels);
    }();
    return bold;
}

}  // namespace

const engine::gui::Style& RESettings::LabelSelectedStyle() {
    static const engine::gui::Style style{.Font = BoldFont()};
    return style;
}

const engine::gui::Style& RESettings::ButtonRedStyle() {
    static const engine::gui::Style style{.TextColor = kRed};
    return style;
}
