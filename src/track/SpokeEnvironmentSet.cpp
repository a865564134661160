/*
 * Builds the five area sets of cell models and picks from them the template for a cell.
 * InitializeAll passes rows of slot and path to Build, which makes the registry entries and stores
 * them in the set; static pointers then publish the finished sets. The helper's getters check
 * Themed first, choose an entry by the current area in TempData, and return its template. That
 * template is empty until the registry has loaded the theme, so building the sets alone is not
 * enough.
 */
#include "track/SpokeEnvironmentSet.h"

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/core/Random.h"
#include "save/TempData.h"

namespace {

using Set = SpokeEnvironmentSet;
using Field = Set::Entry Set::*;

// Slot is a pointer to member, so one loop can fill whichever slot a row names. A slot without a
// row keeps an empty entry.
struct Row {
    Field Slot;
    std::string_view Path;
};

// Each set's models in the order the registry lists them. Park2's pieces have no "to_" in their
// names; Park2 and the tutorial have no start tile of their own.
void Build(Set& set, std::initializer_list<Row> rows) {
    // Each row makes an entry of its own, even when another set names the same path, so each such
    // entry is loaded separately.
    for (const Row& row : rows)
        set.*row.Slot =
            SpokeEnvironmentAssetData::Make(enCellTheme::NewYork, std::string{row.Path});
    // These lists copy the entries just made, so they must be filled after the rows. With one
    // entry in each, the random pick has a single possible result.
    set.StraightTiles = {set.Straight1};
    set.CrossroadTiles = {set.StraightCross};
}

// Default and unlisted values fall back to City1. The pointers are followed unchecked, so callers
// must have had true from Themed first.
Set& SetOf(enCellSubTheme area) {
    switch (area) {
        case enCellSubTheme::Park1:
            return *Set::Park1;
        case enCellSubTheme::Park2:
            return *Set::Park2;
        case enCellSubTheme::City2:
            return *Set::City2;
        case enCellSubTheme::Tutorial:
            return *Set::Tutorial;
        default:
            return *Set::City1;
    }
}

// An empty slot gives an empty template quietly, while an entry that is not loaded gives one with
// an error in the log.
engine::Template Loaded(const Set::Entry& entry) {
    return entry ? entry->ObjectData() : engine::Template{};
}

// Testing City1 is enough to stand for all five pointers, because InitializeAll assigns them
// together.
bool Themed() { return Set::City1 && TempData::CurrentTheme == enCellTheme::NewYork; }

}  // namespace

void SpokeEnvironmentSet::InitializeAll() {
    // Function statics, so the sets outlive this call and the published pointers stay good.
    // Another call would list every entry in the registry a second time; the flag in
    // SpokeEnvironmentManager::Initialise prevents that.
    static Set city1, park1, city2, park2, tutorial;
    Build(city1, {{&Set::StartTile, "Env/Start/Pet_StartTile"},
                  {&Set::Straight1, "Env/PetCity1/Pet_City_Var1_Tile_Straight"},
                  {&Set::StraightCross, "Env/PetCity1/Pet_City_Var1_Tile_Crossroad"},
                  {&Set::TransitionCity2, "Env/PetCity1/Pet_City_Var1_Tile_to_City2"},
                  {&Set::TransitionPark1, "Env/PetCity1/Pet_City_Var1_Tile_to_Park1"},
                  {&Set::TransitionPark2, "Env/PetCity1/Pet_City_Var1_Tile_to_Park2"}});
    Build(park1, {{&Set::StartTile, "Env/Start/Pet_StartTile2"},
                  {&Set::Straight1, "Env/PetPark1/Pet_Park_Var1_Tile_Straight"},
                  {&Set::StraightCross, "Env/PetPark1/Pet_Park_Var1_Tile_Crossroad"},
                  {&Set::TransitionCity1, "Env/PetPark1/Pet_Park_Var1_Tile_to_City1"},
                  {&Set::TransitionCity2, "Env/PetPark1/Pet_Park_Var1_Tile_to_City2"},
                  {&Set::TransitionPark2, "Env/PetPark1/Pet_Park_Var1_Tile_to_Park2"}});
    Build(city2, {{&Set::StartTile, "Env/Start/Pet_StartTile"},
                  {&Set::Straight1, "Env/PetCity2/Pet_City_Var2_Tile_Straight"},
                  {&Set::StraightCross, "Env/PetCity2/Pet_City_Var2_Tile_Crossroad"},
                  {&Set::TransitionCity1, "Env/PetCity2/Pet_City_Var2_Tile_to_City1"},
                  {&Set::TransitionPark1, "Env/PetCity2/Pet_City_Var2_Tile_to_Park1"},
                  {&Set::TransitionPark2, "Env/PetCity2/Pet_City_Var2_Tile_to_Park2"}});
    Build(park2, {{&Set::Straight1, "Env/PetPark2/Pet_Park_Var2_Tile_Straight"},
                  {&Set::StraightCross, "Env/PetPark2/Pet_Park_Var2_Tile_Crossroad"},
                  {&Set::TransitionCity1, "Env/PetPark2/Pet_Park_Var2_Tile_City1"},
                  {&Set::TransitionCity2, "Env/PetPark2/Pet_Park_Var2_Tile_City2"},
                  {&Set::TransitionPark1, "Env/PetPark2/Pet_Park_Var2_Tile_Park1"}});
    // The tutorial uses City1's models under entries of its own. Like City1, it has no transition
    // to City1.
    Build(tutorial, {{&Set::Straight1, "Env/PetCity1/Pet_City_Var1_Tile_Straight"},
                     {&Set::StraightCross, "Env/PetCity1/Pet_City_Var1_Tile_Crossroad"},
                     {&Set::TransitionCity2, "Env/PetCity1/Pet_City_Var1_Tile_to_City2"},
                     {&Set::TransitionPark2, "Env/PetCity1/Pet_City_Var1_Tile_to_Park2"},
                     {&Set::TransitionPark1, "Env/PetCity1/Pet_City_Var1_Tile_to_Park1"}});
    // Published only after every set is built, so Themed cannot report true over a half-filled
    // set.
    City1 = &city1;
    Park1 = &park1;
    City2 = &city2;
    Park2 = &park2;
    Tutorial = &tutorial;
}

engine::Template SpokeEnvironmentHelper::GetStartTile(const stCell& /*cell*/) {
    if (!Themed()) return {};
    // Every area but Park1 starts on City1's tile. For City2 that is the same model its own row
    // names.
    return Loaded(TempData::CurrentSubTheme == enCellSubTheme::Park1 ? Set::Park1->StartTile
                                                                     : Set::City1->StartTile);
}

engine::Template SpokeEnvironmentHelper::GetRandomStraightTile(const stCell& /*cell*/,
                                                               bool /*nextIsStraight*/) {
    if (!Themed()) return {};
    const Set& set = SetOf(TempData::CurrentSubTheme);
    return Loaded(engine::Random::Pick<Set::Entry>(set.StraightTiles));
}

engine::Template SpokeEnvironmentHelper::GetRandomCrossroadTile(const stCell& /*cell*/,
                                                                bool /*nextIsStraight*/) {
    if (!Themed()) return {};
    const Set& set = SetOf(TempData::CurrentSubTheme);
    return Loaded(engine::Random::Pick<Set::Entry>(set.CrossroadTiles));
}

engine::Template SpokeEnvironmentHelper::GetTransition(const stCell& /*cell*/,
                                                       enCellSubTheme newArea) {
    if (!Themed()) return {};
    // An area has no piece that leads into itself, so those entries stay empty.
    const Set& set = SetOf(TempData::CurrentSubTheme);
    // The set belongs to the area being left and the case to the one being entered: from City1 to
    // Park2 this gives City1's TransitionPark2, Pet_City_Var1_Tile_to_Park2.
    switch (newArea) {
        case enCellSubTheme::City1:
            return Loaded(set.TransitionCity1);
        case enCellSubTheme::Park1:
            return Loaded(set.TransitionPark1);
        case enCellSubTheme::City2:
            return Loaded(set.TransitionCity2);
        case enCellSubTheme::Park2:
            return Loaded(set.TransitionPark2);
        // No piece leads into Default or Tutorial, so callers must expect an empty template.
        default:
            return {};
    }
}
