/*
 * Looks up a model's template by path and holds it until unloaded, reporting failures only in the
 * log.
 */
#include "track/SpokeCharacterAssetData.h"

#include "platform/Log.h"

void SpokeCharacterAssetData::Load() {
    engine::Template recipe =
        engine::Template::Exists(Path) ? engine::Template::Find(Path) : engine::Template{};
    if (!recipe) {
        Log::Error(" Issue loading GameObject from path: {}", Path);
        return;
    }
    // A failed lookup has returned by now, so it leaves an earlier template in place.
    m_ObjectData = std::move(recipe);
}

engine::Template SpokeCharacterAssetData::ObjectData() const {
    if (!m_ObjectData)
        Log::Error(" Returning a GameObject that hasn't yet been loaded! [{}]", Path);
    return m_ObjectData;
}
