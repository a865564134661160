/*
 * Turns a table of model paths into entries indexed by pet id, then costume, for callers to load
 * and clear.
 */
#include "track/PetModelRegistry.h"

void PetModelRegistry::Initialize() {
    if (!m_CharacterAssetData.empty()) return;
    for (std::string_view path : m_Paths)
        m_CharacterAssetData.push_back({SpokeCharacterAssetData{std::string{path}}});
}

SpokeCharacterAssetData* PetModelRegistry::GetCharacter(int id, int costume) {
    if (id < 0 || std::size_t(id) >= m_CharacterAssetData.size()) return nullptr;
    auto& costumes = m_CharacterAssetData[std::size_t(id)];
    if (costume < 0 || std::size_t(costume) >= costumes.size()) return nullptr;
    return &costumes[std::size_t(costume)];
}

void PetModelRegistry::ClearCharacters() {
    // Only the templates go; the entries stay, so pointers from GetCharacter remain good and can
    // be loaded again.
    for (auto& costumes : m_CharacterAssetData)
        for (SpokeCharacterAssetData& entry : costumes) entry.Unload();
}
