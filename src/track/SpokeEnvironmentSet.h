#pragma once

#include <array>
#include <memory>

#include "track/SpokeEnvironmentManager.h"

class stCell;

// The cell models of one area: its start tile, its straight and its crossroad, and the pieces
// that join it to each other area. An area without one of these leaves the entry empty.
struct SpokeEnvironmentSet {
    using Entry = std::shared_ptr<SpokeEnvironmentAssetData>;

    Entry StartTile, Straight1, StraightCross;
    Entry TransitionCity1, TransitionPark1, TransitionCity2, TransitionPark2;
    // The straights and crossroads a cell model is drawn from.
    std::array<Entry, 1> StraightTiles, CrossroadTiles;

    static inline SpokeEnvironmentSet* City1 = nullptr;
    static inline SpokeEnvironmentSet* Park1 = nullptr;
    static inline SpokeEnvironmentSet* City2 = nullptr;
    static inline SpokeEnvironmentSet* Park2 = nullptr;
    // The tutorial runs through City1's models, with entries of its own.
    static inline SpokeEnvironmentSet* Tutorial = nullptr;

    // Makes the five sets, each entry listed in the registry in the order of the sets' rows.
    static void InitializeAll();
};

// Picks the model of a cell from the area the track is in (TempData's theme and area). Each
// answers an empty template for a theme other than NewYork, and where an area has no such
// model. The cell and the next-is-straight flag are taken and not used.
class SpokeEnvironmentHelper final {
public:
    SpokeEnvironmentHelper() = delete;

    static engine::Template GetStartTile(const stCell& cell);
    static engine::Template GetRandomStraightTile(const stCell& cell, bool nextIsStraight);
    static engine::Template GetRandomCrossroadTile(const stCell& cell, bool nextIsStraight);
    // The piece that joins the present area to the new one.
    static engine::Template GetTransition(const stCell& cell, enCellSubTheme newArea);
};
