#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine::gui {
struct Style;
}

// The editor-wide settings: the tile grid, the coin-set defaults, the colours of the lines in the
// 3D view and the two text styles. They live for the process; the grid keys and the global coin
// settings window change them.
class RESettings final {
public:
    RESettings() = delete;

    // While held, an item created from an inspector is selected at once.
    static constexpr engine::Key CreateAndSelectModifier = engine::Key::LeftShift;

    // The grid is drawn one line per step across a tile, so a step near nothing would fill the
    // tile with lines; a tenth of a unit is finer than anything is placed by hand.
    static constexpr float kMinimumGridstep = 0.1f;
    static constexpr float kDefaultGridstep = 1.5f;  // the lanes' spacing
    static inline float Gridstep = kDefaultGridstep;

    static inline engine::Vec4 GridColor{0.5f, 0.5f, 0.5f, 0.5f};
    static inline engine::Vec4 LineObstaclePositionColor{1, 1, 0.5f, 1};
    static inline engine::Vec4 BoundsColor{0, 1, 0.5f, 1};

    // How every coin set lays its coins: the height of an arch, the length of a run and the
    // coins in a run, each of which a set can change by its own offsets.
    static inline float CoinHeightCurve = 0.8f;
    static inline float CoinLength = 8;
    static inline int CoinNumberPerSpawn = 4;
    // Raised after one of the three changed: every coin set lays its coins again.
    static inline engine::Event<> OnCoinSettingsChanged;

    // The three together, as the global coin settings window proposes them.
    struct CoinSettings {
        float HeightCurve = 0.8f;
        float Length = 8;
        int PerSet = 4;
        bool operator==(const CoinSettings&) const = default;
    };
    // What a designer may set them to: a run of one coin up to a long one, no longer than a
    // tile, and an arch that stays in sight.
    static constexpr int kFewestCoinsPerSet = 1;
    static constexpr int kMostCoinsPerSet = 20;
    static constexpr float kShortestCoinLength = 0.5f;
    static constexpr float kLongestCoinLength = 39.99f;  // a track cell
    static constexpr float kHighestCoinCurve = 10;
    static CoinSettings Coins() { return {CoinHeightCurve, CoinLength, CoinNumberPerSpawn}; }
    // Why these values will not do, in the designer's words; empty when they will.
    static std::string CoinSettingsProblem(const CoinSettings& settings);
    // Takes settings that will do, keeps them for the editor's next start, and raises
    // OnCoinSettingsChanged once when any changed. False, changing nothing, for any others.
    static bool ApplyCoinSettings(const CoinSettings& settings);
    // The settings the last Apply kept, or the defaults when none were kept or they will not do.
    static void LoadKeptCoinSettings();

    // Names of selected objects and of panel headers, in the bold editor font.
    static const engine::gui::Style& LabelSelectedStyle();
    // Buttons that destroy something.
    static const engine::gui::Style& ButtonRedStyle();
    // The live-device panel's words, big enough to read on a phone held at arm's length.
    static const engine::gui::Style& PanelStyle();

private:
    static void UseCoinSettings(const CoinSettings& settings);
};
