#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "track/SpokeCharacterAssetData.h"

// A registry of one kind of pet model, by pet id and costume: every pet has one costume, 0.
// Callers clear it before they load a model into it, so it holds one template at a time, and
// the engine lets a template go once nothing refers to it.
class PetModelRegistry : public engine::Component {
public:
    // Builds the entries once; waking does it, so the registry is ready before anything starts.
    void Initialize();
    // The entry of that pet and costume; null for a pet or costume it does not know.
    SpokeCharacterAssetData* GetCharacter(int id, int costume);
    // Every entry forgets its template.
    void ClearCharacters();
    void DestroyAll() { ClearCharacters(); }

protected:
    explicit PetModelRegistry(const SpokeBikeCharacterModelPaths::Table& paths) : m_Paths(paths) {}
    void Awake() override { Initialize(); }

private:
    const SpokeBikeCharacterModelPaths::Table& m_Paths;
    std::vector<std::vector<SpokeCharacterAssetData>> m_CharacterAssetData;
};
