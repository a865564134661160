/*
 * Gives the pet registry and the menu manager small bodies of their own, so the runner can call
 * both without real pets or screens. A test hands a template to SetStandInPet; the registry entry
 * then counts as loaded once Load has been called on it. Menu calls append a line of text to one
 * shared list, which a test reads back through MenuCalls. Nothing here empties that list between
 * tests, so a test that compares the whole of it has to start by clearing it.
 */
#include "runner/support/TrackStandIn.h"

#include "menus/NMenuManager.h"
#include "track/SpokeCharaceBikeManager.h"

namespace runnertest {
namespace {

// Built on first use, so it is ready whatever order the program's static objects are set up in.
engine::Template& Pet() {
    static engine::Template pet;
    return pet;
}
bool g_PetLoaded = false;
SpokeCharacterAssetData g_PetEntry;

void Record(std::string call) { MenuCalls().push_back(std::move(call)); }

}  // namespace

void SetStandInPet(engine::Template pet) {
    Pet() = std::move(pet);
    // The loaded flag belongs to the previous model, so the new one must go through Load again.
    g_PetLoaded = false;
}

std::vector<std::string>& MenuCalls() {
    static std::vector<std::string> calls;
    return calls;
}

}  // namespace runnertest

// ---- the pet registry

bool SpokeCharacterAssetData::IsLoaded() const { return runnertest::g_PetLoaded; }
// An empty template leaves the entry unloaded, so a test that set no pet sees IsLoaded stay false
// after Load.
void SpokeCharacterAssetData::Load() { runnertest::g_PetLoaded = bool(runnertest::Pet()); }
engine::Template SpokeCharacterAssetData::ObjectData() const { return runnertest::Pet(); }

// Ids 0 to 8 share the one entry, so loading any of them loads the other eight; -1 and 9 give
// null.
SpokeCharacterAssetData* SpokeCharaceBikeManager::GetCharacter(int id, int) {
    return id >= 0 && id < 9 ? &runnertest::g_PetEntry : nullptr;
}
// Drops the flag but keeps the model, so a later Load succeeds without another SetStandInPet.
void SpokeCharaceBikeManager::ClearCharacters() { runnertest::g_PetLoaded = false; }

// ---- the menus

void NMenuManager::UpdateCoinDisplay() {}
void NMenuManager::UpdateMultiplyerDisplay() { runnertest::Record("UpdateMultiplyerDisplay"); }
void NMenuManager::OnHideStartingConsumables() {}
void NMenuManager::OpenResurrectionMenu() { runnertest::Record("OpenResurrectionMenu"); }
void NMenuManager::OpenResurrectionWhiteBack() { runnertest::Record("OpenResurrectionWhiteBack"); }
void NMenuManager::CloseResurrectionWhiteBack() {
    runnertest::Record("CloseResurrectionWhiteBack");
}
void NMenuManager::HideNotEnoughGemsMenu() { runnertest::Record("HideNotEnoughGemsMenu"); }
void NMenuManager::DisplayHighScores(bool giftBox) {
    // The flag is turned round in the text: true, with a gift box to come, is written as hidden.
    runnertest::Record(giftBox ? "DisplayHighScores hidden" : "DisplayHighScores shown");
}
void NMenuManager::OnDeathMenuShow() { runnertest::Record("OnDeathMenuShow"); }
void NMenuManager::PushDeathMenu() { runnertest::Record("PushDeathMenu"); }
void NMenuManager::PushGiftBoxMenu(bool show) {
    runnertest::Record(show ? "PushGiftBoxMenu shown" : "PushGiftBoxMenu hidden");
}
void NMenuManager::PushMegaGiftBoxMenu(bool show) {
    runnertest::Record(show ? "PushMegaGiftBoxMenu shown" : "PushMegaGiftBoxMenu hidden");
}
void NMenuManager::PopMenu(bool showNextMenu) {
    runnertest::Record(showNextMenu ? "PopMenu" : "PopMenu quietly");
}
