/*
 * Hands out pedestrians and takes them back, keeping walking ones in Chavs and idle ones in
 * InactiveChavs. AddChav reuses an idle one or makes a new one, then starts it on the cell;
 * OnUpdate and DestroyAll hide those that are done and move them to the idle list.
 */
#include "track/scenery/ChavManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "save/TempData.h"
#include "track/PoolingManager.h"
#include "track/stCell.h"

Chav& ChavManager::InstantiateNewChav(int templateIndex) {
    // An index outside the list, or any index into an empty one, throws std::out_of_range.
    const auto made = PoolingManager::Create(ChavTemplates.at(std::size_t(templateIndex)));
    engine::GameObject& object = *made->SceneObject();
    Chav* chav = object.GetComponent<Chav>();
    if (!chav) chav = &object.AddComponent<Chav>();
    chav->index = templateIndex;
    object.GetTransform().SetParent(&GetTransform());
    chav->ShadowTemplate = ShadowTemplate;
    return *chav;
}

Chav& ChavManager::NextChav() {
    while (!InactiveChavs.empty()) {
        Chav* waiting = InactiveChavs.front().Get();
        InactiveChavs.erase(InactiveChavs.begin());
        // The handle's object is gone; its entry is already erased, so the search goes on with the
        // next.
        if (!waiting) continue;
        waiting->SetObjectActive();
        return *waiting;
    }
    return InstantiateNewChav(engine::Random::Range(0, int(ChavTemplates.size())));
}

void ChavManager::AddChav(const stCell& cell) {
    Chav& chav = NextChav();
    Chavs.emplace_back(&chav);
    chav.OnStart(cell.CellPosition, cell.CellDirection, engine::Random::Range(0, kSlots));
    // This overload counts in ChavsAboutToSpawn, the one with a given slot in ChavsSpawned.
    ++TempData::ChavsAboutToSpawn;
}

void ChavManager::AddChav(const stCell& cell, int slot) {
    Chav& chav = NextChav();
    Chavs.emplace_back(&chav);
    chav.OnStart(cell.CellPosition, cell.CellDirection, slot);
    ++TempData::ChavsSpawned;
}

void ChavManager::DestroyAll() {
    // Runs from the back because entries are erased on the way: removing entry 1 of 3 shifts only
    // entry 2, which has been visited. The test comes before the decrement, so the unsigned index
    // ends cleanly at zero.
    for (std::size_t i = Chavs.size(); i-- > 0;) {
        if (Chav* chav = Chavs[i].Get()) {
            chav->SetShadowOffscreen();
            chav->SetObjectInactive();
            InactiveChavs.push_back(Chavs[i]);
        }
        Chavs.erase(Chavs.begin() + std::ptrdiff_t(i));
    }
}

void ChavManager::OnUpdate() {
    dt = engine::Time::DeltaTime();
    for (std::size_t i = Chavs.size(); i-- > 0;) {
        Chav* chav = Chavs[i].Get();
        if (chav && chav->ChavActive) {
            UpdateChav(i);
            continue;
        }
        // A finished pedestrian is hidden and kept for reuse; an entry whose object is gone is
        // just erased.
        if (chav) {
            chav->SetObjectInactive();
            InactiveChavs.push_back(Chavs[i]);
        }
        Chavs.erase(Chavs.begin() + std::ptrdiff_t(i));
    }
}

void ChavManager::UpdateChav(std::size_t at) {
    if (Chav* chav = Chavs.at(at).Get()) chav->OnUpdate(dt);
}
