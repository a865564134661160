#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

// One pet model of the registry: its resource path and, once loaded, its template.
class SpokeCharacterAssetData final {
public:
    bool IsLoaded() const;
    void Load();
    // The loaded template; empty (and an error in the log) when none is loaded.
    engine::Template ObjectData() const;
};

// The registry of the pets' run models, by pet id and costume.
class SpokeCharaceBikeManager final : public engine::Component {
public:
    // The entry of that pet and costume; nullptr for an unknown pet.
    SpokeCharacterAssetData* GetCharacter(int id, int costume);
    // Every entry forgets its template.
    void ClearCharacters();
};
