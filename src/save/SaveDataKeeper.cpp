/*
 * On pause and quit, copies held coins into the store first, since flushing alone would miss them.
 */
#include "save/SaveDataKeeper.h"

#include "save/SaveData.h"

namespace {

void SaveCoinsNow() {
    SaveData::SaveCoins();
    SaveData::SaveAll();
}

}  // namespace

void SaveDataKeeper::OnApplicationPause(bool paused) {
    if (paused) SaveCoinsNow();
}

void SaveDataKeeper::OnApplicationQuit() { SaveCoinsNow(); }
