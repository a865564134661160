/*
 * Lays typed getters and setters over one shared preference store by three routes. Plain values go
 * straight to the store; values read every frame pass through file-level caches stamped with the
 * store's revision; protected values go through the secure forms at the end, which scramble the
 * key. The two tutorial flags combine cache and secure form. Range checks happen when a value is
 * read, so setters store what they are given. The key strings are the save format: renaming one
 * loses what players have stored under it. The caches have no lock, so calls must come from one
 * thread.
 */
#include "save/SaveData.h"

#include <fmt/format.h>

#include "core/ZQUtility.h"
#include "platform/PreferenceStore.h"
#include "save/Saturating.h"

namespace {

platform::PreferenceStore& Store() { return platform::PreferenceStore::Shared(); }

// A value that gameplay reads every frame: read from the store once, then held until the store is
// opened again or emptied. Only a read marks it read; a write changes the held value.
template <class T>
struct Cached {
    std::uint64_t Revision = 0;  // of the store it was read from; no store has revision 0
    T Value{};

    // Comparing revisions instead of keeping a flag lets the caches lapse together when the
    // store's revision moves on, with no list of variables to reset.
    bool Read() const { return Revision == Store().Revision(); }
};

// Unlike the counters below, this one can run ahead of the store: SetCoins leaves a rise here
// until SaveCoins writes it.
Cached<std::int32_t> g_Coins;
Cached<std::int32_t> g_Helmet;
Cached<std::int32_t> g_SuperBoost;
Cached<std::int32_t> g_CoinBoost;
Cached<std::int32_t> g_Magnet;
Cached<std::int32_t> g_DoubleJump;
Cached<std::int32_t> g_DoubleScore;
Cached<std::int32_t> g_CurrentCharacter;
// The pet tried for one run, held while the store it was tried on stays open.
Cached<std::int32_t> g_TriedCharacter;
// These two sit over protected entries, so they use the bool overloads, which go through the
// secure forms instead of reading the plain key.
Cached<bool> g_CompletedTutorial;
Cached<bool> g_CompletedResTutorial;

// A missing entry is held as 0, just like a stored 0. The raw number is cached without a range
// check; getters whose value indexes a table apply InTable to the result.
std::int32_t ReadCached(Cached<std::int32_t>& cache, std::string_view key) {
    if (!cache.Read()) {
        cache.Revision = Store().Revision();
        cache.Value = Store().GetInt(key, 0);
    }
    return cache.Value;
}

// The revision is left alone on purpose. If nothing has been read yet, the next read still goes to
// the store and finds the value written here; if the cache is current, the second assignment keeps
// it equal to the store.
void WriteCached(Cached<std::int32_t>& cache, std::string_view key, std::int32_t value) {
    Store().SetInt(key, value);
    cache.Value = value;
}

bool ReadCached(Cached<bool>& cache, std::string_view key) {
    if (!cache.Read()) {
        cache.Revision = Store().Revision();
        cache.Value = SaveData::GetBoolSecure(key, false);
    }
    return cache.Value;
}

void WriteCached(Cached<bool>& cache, std::string_view key, bool value) {
    cache.Value = value;
    SaveData::SetBoolSecure(key, cache.Value);
}

// An index that lies outside its table reads as the table's first entry.
std::int32_t InTable(std::int32_t index, int size) {
    // With a size of 9, index 8 is kept, while 9 and -1 both give 0: the result falls back to the
    // first entry and is not clamped to the last.
    return index >= 0 && index < size ? index : 0;
}

// The unlock key of a catalogue entry; empty when the index lies outside the catalogue.
std::string TailKey(int index) {
    // Names count from 1 and indices from 0, so index 0 gives "Tail1Unlocked" and index 22 gives
    // "Tail23Unlocked".
    return index >= 0 && index < SaveData::kTailCount ? fmt::format("Tail{}Unlocked", index + 1)
                                                      : std::string{};
}

// Saddles are not shifted by one as tails and manes are: the empty saddle takes index 0, so index
// 1 is "Saddle1Unlocked" and index 16 is the last.
std::string SaddleKey(int index) {
    if (index == 0) return "SaddleEmptyUnlocked";
    return index > 0 && index < SaveData::kSaddleCount ? fmt::format("Saddle{}Unlocked", index)
                                                       : std::string{};
}

std::string ManeKey(int index) {
    return index >= 0 && index < SaveData::kManeCount ? fmt::format("Mane{}Unlocked", index + 1)
                                                      : std::string{};
}

// The position in this table is the pet id, so id 2 reads "DonkeyUnlocked". Reordering the entries
// would hand players' unlocks to other pets; a new pet goes at the end, together with a larger
// kPetCount.
constexpr std::array<std::string_view, SaveData::kPetCount> kPetKeys{
    "BlazeUnlocked", "ButtercupUnlocked", "DonkeyUnlocked",  "MistyUnlocked",    "ShadowUnlocked",
    "SnowyUnlocked", "SugarLumpUnlocked", "SweetieUnlocked", "ReindeerUnlocked",
};

// The first of each kind is owned from the start: Blaze, tail 1, the empty saddle, mane 1.
bool ReadUnlock(std::string_view key, int index) {
    // The index only picks the fallback for an entry that was never written. Once a 0 is stored
    // for the first item, it reads as locked too.
    return !key.empty() && SaveData::GetBoolSecure(key, index == 0);
}

void WriteUnlock(std::string_view key, bool unlocked) {
    // An empty key marks an index outside the catalogue, so such a write is dropped silently.
    if (!key.empty()) SaveData::SetBoolSecure(key, unlocked);
}

// The flush covers the whole store, so changes still pending from other setters go to disk along
// with this one. A coin rise held only in g_Coins is not among them.
void SetIntSecureAndFlush(std::string_view key, std::int32_t value) {
    SaveData::SetIntSecure(key, value);
    Store().Flush();
}

void SetBoolSecureAndFlush(std::string_view key, bool flag) {
    SaveData::SetBoolSecure(key, flag);
    Store().Flush();
}

}  // namespace

// ---- protected flags

bool SaveData::PetUnlocked(int pet) {
    // The range test has to come first, because indexing a std::array with [] checks nothing.
    return pet >= 0 && pet < kPetCount && ReadUnlock(kPetKeys[std::size_t(pet)], pet);
}

void SaveData::SetPetUnlocked(int pet, bool unlocked) {
    if (pet >= 0 && pet < kPetCount) WriteUnlock(kPetKeys[std::size_t(pet)], unlocked);
}

// The key is a temporary string that ReadUnlock sees through a view. It lives until the full
// expression ends, so the helpers may use the view during the call but must not keep it.
bool SaveData::TailUnlocked(int index) { return ReadUnlock(TailKey(index), index); }
void SaveData::SetTailUnlocked(int index, bool unlocked) { WriteUnlock(TailKey(index), unlocked); }
bool SaveData::SaddleUnlocked(int index) { return ReadUnlock(SaddleKey(index), index); }
void SaveData::SetSaddleUnlocked(int index, bool unlocked) {
    WriteUnlock(SaddleKey(index), unlocked);
}
bool SaveData::ManeUnlocked(int index) { return ReadUnlock(ManeKey(index), index); }
void SaveData::SetManeUnlocked(int index, bool unlocked) { WriteUnlock(ManeKey(index), unlocked); }

bool SaveData::Tweeted() { return GetBoolSecure("Tweeted"); }
void SaveData::SetTweeted(bool taken) { SetBoolSecure("Tweeted", taken); }
bool SaveData::Facebooked() { return GetBoolSecure("Facebooked"); }
void SaveData::SetFacebooked(bool taken) { SetBoolSecure("Facebooked", taken); }

bool SaveData::CompletedTutorial() { return ReadCached(g_CompletedTutorial, "CompTut"); }
void SaveData::SetCompletedTutorial(bool completed) {
    WriteCached(g_CompletedTutorial, "CompTut", completed);
}

bool SaveData::CompletedResTutorial() {
    return ReadCached(g_CompletedResTutorial, "CompletedResTutorial");
}
void SaveData::SetCompletedResTutorial(bool completed) {
    WriteCached(g_CompletedResTutorial, "CompletedResTutorial", completed);
}

void SaveData::SetShowingNewMissionTag(bool showing) {
    SetBoolSecureAndFlush("ShowingNewMissionTag", showing);
}
void SaveData::SetShowingNewDailyMissionTag(bool showing) {
    SetBoolSecureAndFlush("ShowingNewDailyMissionTag", showing);
}

// ---- protected whole numbers

std::int32_t SaveData::Gems() { return GetIntSecure("GemValue", 5); }
// Gems are not flushed here, unlike the collectibles that follow; a change waits in the store for
// the next flush.
void SaveData::SetGems(std::int32_t gems) { SetIntSecure("GemValue", gems); }
std::int32_t SaveData::Carrots() { return GetIntSecure("carrots", 0); }
void SaveData::SetCarrots(std::int32_t carrots) { SetIntSecureAndFlush("carrots", carrots); }
std::int32_t SaveData::HorseShoes() { return GetIntSecure("horseShoe", 0); }
void SaveData::SetHorseShoes(std::int32_t horseShoes) {
    SetIntSecureAndFlush("horseShoe", horseShoes);
}
std::int32_t SaveData::Horns() { return GetIntSecure("horn", 0); }
void SaveData::SetHorns(std::int32_t horns) { SetIntSecureAndFlush("horn", horns); }
std::int32_t SaveData::TotalRuns() { return GetIntSecure("TotalRuns", 0); }
void SaveData::SetTotalRuns(std::int32_t runs) { SetIntSecureAndFlush("TotalRuns", runs); }
std::int32_t SaveData::EventDaysCompleted() {
    return GetIntSecure("EventDaysCompletedChristmas2016", 0);
}
void SaveData::SetEventDaysCompleted(std::int32_t days) {
    SetIntSecureAndFlush("EventDaysCompletedChristmas2016", days);
}
std::int32_t SaveData::CoinDoubler() { return GetIntSecure("dblCoins", 0); }

// ---- plain values

std::int32_t SaveData::Coins() { return ReadCached(g_Coins, "Coins"); }

void SaveData::SetCoins(std::int32_t coins) {
    // Read first: a balance set before its first read would otherwise be replaced by the stored
    // one at that read, and compared against nothing.
    if (coins < Coins()) Store().SetInt("Coins", coins);
    // The comparison above is with the held balance, not the stored one. From 500, setting 200
    // stores 200 at once; setting 350 then changes only this variable; setting 300 after that is a
    // drop from 350, so 300 is stored.
    g_Coins.Value = coins;
}

std::int32_t SaveData::Helmet() { return ReadCached(g_Helmet, "Helmet"); }
void SaveData::SetHelmet(std::int32_t shields) { WriteCached(g_Helmet, "Helmet", shields); }
std::int32_t SaveData::SuperBoost() { return ReadCached(g_SuperBoost, "SuperBoost"); }
void SaveData::SetSuperBoost(std::int32_t headStarts) {
    WriteCached(g_SuperBoost, "SuperBoost", headStarts);
}
std::int32_t SaveData::DeathRocket() { return Store().GetInt("DeathRocket", 0); }
void SaveData::SetDeathRocket(std::int32_t rockets) { Store().SetInt("DeathRocket", rockets); }

// Levels 0 to 8 are valid. The setter stores a 9 as it is and the next read returns 0, so whoever
// raises a level has to stop at 8. The other three upgrades work the same way.
std::int32_t SaveData::CoinBoost() {
    return InTable(ReadCached(g_CoinBoost, "CoinBoost"), kUpgradeLevelCount);
}
void SaveData::SetCoinBoost(std::int32_t level) { WriteCached(g_CoinBoost, "CoinBoost", level); }
std::int32_t SaveData::Magnet() {
    return InTable(ReadCached(g_Magnet, "Magnet"), kUpgradeLevelCount);
}
void SaveData::SetMagnet(std::int32_t level) { WriteCached(g_Magnet, "Magnet", level); }
std::int32_t SaveData::DoubleJump() {
    return InTable(ReadCached(g_DoubleJump, "DoubleJump"), kUpgradeLevelCount);
}
void SaveData::SetDoubleJump(std::int32_t level) { WriteCached(g_DoubleJump, "DoubleJump", level); }
std::int32_t SaveData::DoubleScore() {
    return InTable(ReadCached(g_DoubleScore, "DoubleScore"), kUpgradeLevelCount);
}
void SaveData::SetDoubleScore(std::int32_t level) {
    WriteCached(g_DoubleScore, "DoubleScore", level);
}

std::int32_t SaveData::CurrentCharacter() {
    // A running trial wins over the stored choice, and the cache of the player's own pet is left
    // untouched while it lasts.
    if (g_TriedCharacter.Read()) return InTable(g_TriedCharacter.Value, kPetCount);
    return InTable(ReadCached(g_CurrentCharacter, "CurrentCharacter"), kPetCount);
}
void SaveData::SetCurrentCharacter(std::int32_t pet) {
    // Without this the tried pet would go on hiding the new choice, since CurrentCharacter looks
    // at the trial first.
    EndCharacterTrial();
    WriteCached(g_CurrentCharacter, "CurrentCharacter", pet);
}
void SaveData::TryCharacter(std::int32_t pet) {
    // Stamping the current revision is what makes the trial active. It also means the trial lapses
    // by itself when the store is reopened or emptied.
    g_TriedCharacter.Revision = Store().Revision();
    g_TriedCharacter.Value = pet;
}
// Revision 0 matches no store, so Read() turns false and the stored pet shows through again.
void SaveData::EndCharacterTrial() { g_TriedCharacter.Revision = 0; }

std::int32_t SaveData::CurrentTail() {
    return InTable(Store().GetInt("CurrentTail", 0), kTailCount);
}
void SaveData::SetCurrentTail(std::int32_t index) { Store().SetInt("CurrentTail", index); }
std::int32_t SaveData::CurrentSaddle() {
    return InTable(Store().GetInt("CurrentSaddle", 0), kSaddleCount);
}
void SaveData::SetCurrentSaddle(std::int32_t index) { Store().SetInt("CurrentSaddle", index); }
std::int32_t SaveData::CurrentMane() {
    return InTable(Store().GetInt("CurrentMane", 0), kManeCount);
}
void SaveData::SetCurrentMane(std::int32_t index) { Store().SetInt("CurrentMane", index); }

std::int32_t SaveData::FurthestDistance() { return Store().GetInt("FurthestDistance", 0); }
void SaveData::SetFurthestDistance(std::int32_t metres) {
    Store().SetInt("FurthestDistance", metres);
}
std::int32_t SaveData::MostCoins() { return Store().GetInt("MostCoins", 0); }
void SaveData::SetMostCoins(std::int32_t coins) { Store().SetInt("MostCoins", coins); }
std::int32_t SaveData::TotalDistance() { return Store().GetInt("TotalDistance", 0); }
void SaveData::SetTotalDistance(std::int32_t metres) { Store().SetInt("TotalDistance", metres); }
std::int32_t SaveData::TotalCoins() { return Store().GetInt("TotalCoins", 0); }
void SaveData::SetTotalCoins(std::int32_t coins) { Store().SetInt("TotalCoins", coins); }

float SaveData::BestScore() { return float(Store().GetInt("BestScore", 0)); }
// A score of 1234.9 is stored as 1234, NaN as 0, and a score beyond the 32-bit range as the
// nearest end of it.
void SaveData::SetBestScore(float score) { Store().SetInt("BestScore", TruncateSaturated(score)); }

std::int32_t SaveData::UnopenedBoxes() { return Store().GetInt("UnopenedBoxes", 0); }
void SaveData::SetUnopenedBoxes(std::int32_t boxes) { Store().SetInt("UnopenedBoxes", boxes); }
std::int32_t SaveData::UnopenedMegaBoxes() { return Store().GetInt("UnopenedMegaBoxes", 0); }
void SaveData::SetUnopenedMegaBoxes(std::int32_t boxes) {
    Store().SetInt("UnopenedMegaBoxes", boxes);
}

float SaveData::Sensitivity() { return Store().GetFloat("Sensitivity", 0.5f); }
void SaveData::SetSensitivity(float sensitivity) { Store().SetFloat("Sensitivity", sensitivity); }
float SaveData::Music() { return Store().GetFloat("Music", 1); }
void SaveData::SetMusic(float volume) { Store().SetFloat("Music", volume); }
float SaveData::Sound() { return Store().GetFloat("Sound", 1); }
void SaveData::SetSound(float volume) { Store().SetFloat("Sound", volume); }

std::string SaveData::PrevEventDate() { return Store().GetString("PrevEventDate"); }
void SaveData::SetPrevEventDate(std::string_view date) {
    Store().SetString("PrevEventDate", date);
    Store().Flush();
}

// ---- saving

void SaveData::SaveAll() { Store().Flush(); }

void SaveData::SaveCoins() {
    // Before the first read the held value is only the initial 0 or a balance from an earlier
    // revision, and writing it would overwrite the real one.
    if (g_Coins.Read()) Store().SetInt("Coins", g_Coins.Value);
}

// ---- protected forms

bool SaveData::GetBoolSecure(std::string_view key, bool fallback) {
    // The fallback counts only when the entry is missing. A stored number other than 1 reads as
    // false, even where the fallback is true.
    return Store().GetInt(ZQUtility::ScrambleStringFlip(key), fallback ? 1 : 0) == 1;
}

void SaveData::SetBoolSecure(std::string_view key, bool flag) {
    Store().SetInt(ZQUtility::ScrambleStringFlip(key), flag ? 1 : 0);
}

// The number lies under the scrambled key and its check text under the plain key. The check is
// rebuilt from the number found: if 12 was saved and only the number became 99, the text made from
// "12" is compared with one made from "99", and on a mismatch the fallback is returned. A stored 0
// with its matching text is a real 0, not a fallback.
std::int32_t SaveData::GetIntSecure(std::string_view key, std::int32_t fallback) {
    const std::int32_t value = Store().GetInt(ZQUtility::ScrambleStringFlip(key), 0);
    const std::string check = ZQUtility::ScrambleStringFlip(std::to_string(value));
    return Store().GetString(key) == check ? value : fallback;
}

// Both entries must be written together and with the same scrambling as in GetIntSecure; updating
// just one makes the next read return the fallback.
void SaveData::SetIntSecure(std::string_view key, std::int32_t value) {
    Store().SetInt(ZQUtility::ScrambleStringFlip(key), value);
    Store().SetString(key, ZQUtility::ScrambleStringFlip(std::to_string(value)));
}
