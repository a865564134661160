/*
 * Builds the editor's shared text styles on first use and moves the coin settings between the
 * preference store and the static fields. Applying new settings and loading kept ones both check
 * the values with CoinSettingsProblem and finish in UseCoinSettings, which writes the fields and
 * raises the event. Subscribers then read the new values back through Coins().
 */
#include "editor/RESettings.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/gui/Gui.h"
#include "platform/PreferenceStore.h"

namespace {

// The editor's fonts, as the build packages them.
constexpr const char* kRegularFont = "Editor/Fonts/OpenSans-Regular";
constexpr const char* kBoldFont = "Editor/Fonts/OpenSans-ExtraBold";
constexpr float kFontPixels = 16;
constexpr float kPanelFontPixels = 44;
constexpr engine::Vec4 kRed{1, 0.25f, 0.2f, 1};

// Where the coin settings are kept between starts: the level's coins were laid by them.
constexpr const char* kKeptCoinHeightCurve = "EditorCoinHeightCurve";
constexpr const char* kKeptCoinLength = "EditorCoinLength";
constexpr const char* kKeptCoinsPerSet = "EditorCoinsPerSet";

struct Fonts {
    int Bold;
    int Panel;
};

// The regular font goes first: the first font added is the skin's own.
const Fonts& EditorFonts() {
    // The static's initialiser runs once, so the fonts are added a single time whichever style
    // asks first. Braces evaluate left to right, so the bold font is added before the larger panel
    // one.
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

std::string RESettings::CoinSettingsProblem(const CoinSettings& settings) {
    if (settings.PerSet < kFewestCoinsPerSet || settings.PerSet > kMostCoinsPerSet)
        return fmt::format("Coins Per Set must be {} to {}.", kFewestCoinsPerSet, kMostCoinsPerSet);
    // NaN compares false with both bounds and would pass the range test alone, hence isfinite. The
    // bounds themselves are allowed: 0.5 and 39.99 pass, 40 does not.
    if (!std::isfinite(settings.Length) || settings.Length < kShortestCoinLength ||
        settings.Length > kLongestCoinLength)
        return fmt::format("Length must be {} to {}.", kShortestCoinLength, kLongestCoinLength);
    if (!std::isfinite(settings.HeightCurve) || settings.HeightCurve < 0 ||
        settings.HeightCurve > kHighestCoinCurve)
        return fmt::format("Curve Height must be 0 to {}.", kHighestCoinCurve);
    return {};
}

bool RESettings::ApplyCoinSettings(const CoinSettings& settings) {
    if (!CoinSettingsProblem(settings).empty()) return false;
    platform::PreferenceStore& kept = platform::PreferenceStore::Shared();
    kept.SetFloat(kKeptCoinHeightCurve, settings.HeightCurve);
    kept.SetFloat(kKeptCoinLength, settings.Length);
    kept.SetInt(kKeptCoinsPerSet, settings.PerSet);
    kept.Flush();
    // Settings equal to those in use have still been written to the store by now; they raise no
    // event, and the result is true all the same.
    UseCoinSettings(settings);
    return true;
}

void RESettings::LoadKeptCoinSettings() {
    const platform::PreferenceStore& kept = platform::PreferenceStore::Shared();
    const CoinSettings defaults;
    const CoinSettings stored{kept.GetFloat(kKeptCoinHeightCurve, defaults.HeightCurve),
                              kept.GetFloat(kKeptCoinLength, defaults.Length),
                              kept.GetInt(kKeptCoinsPerSet, defaults.PerSet)};
    // One bad value drops all three: a kept count of 25 loses the kept length and curve height
    // too.
    UseCoinSettings(CoinSettingsProblem(stored).empty() ? stored : defaults);
}

// The level's coin sets are laid again only when something changed.
void RESettings::UseCoinSettings(const CoinSettings& settings) {
    if (settings == Coins()) return;
    CoinHeightCurve = settings.HeightCurve;
    CoinLength = settings.Length;
    CoinNumberPerSpawn = settings.PerSet;
    // Raised only after all three fields are set, because subscribers lay their coins from them
    // while the event runs.
    OnCoinSettingsChanged.Invoke();
}
