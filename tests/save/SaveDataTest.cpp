/*
 * Checks how SaveData sits on top of the shared PreferenceStore: when a setter's value reaches the
 * store or its file, and what a getter makes of an entry that is missing, altered or out of range.
 * Tests within one process put raw values into Store() and compare them with what SaveData
 * returns. Tests of what outlives a launch run SaveData in fresh processes, writing in one and
 * reading in the next, because a process holds values it has already read. In each test the
 * GameRig comes first, before anything touches the store.
 */
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/PreferenceStore.h"
#include "save/SaveData.h"
#include "save/SaveDataKeeper.h"
#include "support/ChildProcess.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"

namespace {

// Fetched on each call rather than kept in a variable, so code that runs after ReopenShared works
// on whatever Shared() returns by then.
platform::PreferenceStore& Store() { return platform::PreferenceStore::Shared(); }

// Runs SQL on the store's file between two launches, as a player with a database tool might.
void Tamper(const rig::GameRig& game, const std::string& sql) {
    const auto file = game.DataFolder() / "preferences.db";
    // A failed ASSERT returns from this helper only: the test is marked as failed, but the caller
    // carries on with the file as it is.
    ASSERT_EQ(rig::RunProgram({"sqlite3", file.string(), sql}), 0);
}

// The key under which a protected value keeps its number, quoted for SQL.
std::string ScrambledKey(std::string_view key) {
    std::string quoted = "'";
    // Scrambling may produce a single quote, which would end the SQL text early, so each one is
    // doubled: a key scrambled to a'b becomes 'a''b'.
    for (const char c : ZQUtility::ScrambleStringFlip(key))
        quoted += c == '\'' ? "''" : std::string(1, c);
    return quoted + "'";
}

TEST(SaveData, AFirstLaunchReadsEveryDefault) {
    rig::GameRig game;
    EXPECT_EQ(SaveData::Gems(), 5);
    EXPECT_EQ(SaveData::Coins(), 0);
    EXPECT_EQ(SaveData::CurrentCharacter(), 0);
    EXPECT_EQ(SaveData::CoinBoost(), 0);
    EXPECT_EQ(SaveData::TotalRuns(), 0);
    EXPECT_EQ(SaveData::BestScore(), 0);
    EXPECT_EQ(SaveData::PrevEventDate(), "");
    EXPECT_FLOAT_EQ(SaveData::Sensitivity(), 0.5f);
    EXPECT_FLOAT_EQ(SaveData::Music(), 1);
    EXPECT_FLOAT_EQ(SaveData::Sound(), 1);
    EXPECT_FALSE(SaveData::CompletedTutorial());
    EXPECT_FALSE(SaveData::Tweeted());
    // The first pet and the first item of each kind are owned from the start, nothing else.
    for (int i = 0; i < SaveData::kPetCount; ++i) EXPECT_EQ(SaveData::PetUnlocked(i), i == 0) << i;
    for (int i = 0; i < SaveData::kTailCount; ++i)
        EXPECT_EQ(SaveData::TailUnlocked(i), i == 0) << i;
    for (int i = 0; i < SaveData::kSaddleCount; ++i)
        EXPECT_EQ(SaveData::SaddleUnlocked(i), i == 0) << i;
    for (int i = 0; i < SaveData::kManeCount; ++i)
        EXPECT_EQ(SaveData::ManeUnlocked(i), i == 0) << i;
}

// SetCoins compares the new balance with the one it holds. A higher one stays in memory until
// SaveCoins, a lower one is written during the call.
TEST(SaveData, EarnedCoinsWaitForSaveCoinsWhileSpentCoinsAreStoredAtOnce) {
    rig::GameRig game;
    Store().SetInt("Coins", 100);
    SaveData::SetCoins(150);
    EXPECT_EQ(SaveData::Coins(), 150);
    EXPECT_EQ(Store().GetInt("Coins"), 100);
    // 120 is above the stored 100 but below the held 150. That it is written shows that the held
    // balance decides what counts as spending.
    SaveData::SetCoins(120);
    EXPECT_EQ(Store().GetInt("Coins"), 120);
    SaveData::SetCoins(400);
    SaveData::SaveCoins();
    EXPECT_EQ(Store().GetInt("Coins"), 400);
}

// With no balance read or set there is nothing to save. Writing an unread balance as 0 would wipe
// out the 70 coins.
TEST(SaveData, SaveCoinsBeforeTheBalanceWasReadWritesNothing) {
    rig::GameRig game;
    Store().SetInt("Coins", 70);
    SaveData::SaveCoins();
    EXPECT_EQ(Store().GetInt("Coins"), 70);
}

TEST(SaveData, CoinsSetBeforeTheirFirstReadKeepBothTheNewAndTheStoredBalance) {
    rig::GameRig game;
    Store().SetInt("Coins", 1000);
    SaveData::SetCoins(1500);  // an earning before anything read the balance
    EXPECT_EQ(SaveData::Coins(), 1500);
    SaveData::SaveCoins();
    EXPECT_EQ(Store().GetInt("Coins"), 1500);
    SaveData::SetCoins(200);  // and a spending is measured against the real balance
    EXPECT_EQ(Store().GetInt("Coins"), 200);
}

// If the unread balance counted as 0, 700 would look like an earning and stay in memory. It has to
// be measured against the stored 1000, which makes it a spending of 300 and stores it at once.
TEST(SaveData, CoinsSetBeforeTheirFirstReadAreSpentAgainstTheStoredBalance) {
    rig::GameRig game;
    Store().SetInt("Coins", 1000);
    SaveData::SetCoins(700);
    EXPECT_EQ(Store().GetInt("Coins"), 700);
    EXPECT_EQ(SaveData::Coins(), 700);
}

TEST(SaveData, TheBestScoreIsKeptAsAWholeNumberThatSaturates) {
    rig::GameRig game;
    // The fraction is dropped toward zero, so -7.9 gives -7 and not -8. 1e12 does not fit 32 bits
    // and stops at 2147483647, and NaN becomes 0; a plain cast of either would be undefined
    // behaviour.
    const struct {
        float Set;
        std::int32_t Stored;
    } cases[] = {{1234.9f, 1234},
                 {-0.5f, 0},
                 {-7.9f, -7},
                 {1e12f, std::numeric_limits<std::int32_t>::max()},
                 {std::numeric_limits<float>::quiet_NaN(), 0}};
    // The order of the cases matters too: 0 follows 1234 and is stored all the same, so
    // SetBestScore does not itself keep the higher score.
    for (const auto& c : cases) {
        SaveData::SetBestScore(c.Set);
        EXPECT_EQ(Store().GetInt("BestScore"), c.Stored) << c.Set;
        // The expected number takes the same conversion to float, because it can round: 2147483647
        // becomes 2147483648.
        EXPECT_EQ(SaveData::BestScore(), float(c.Stored)) << c.Set;
    }
}

TEST(SaveData, ProtectedValuesAreNotStoredInTheClear) {
    rig::GameRig game;
    SaveData::SetGems(42);
    SaveData::SetPetUnlocked(3, true);
    // The pet's flag sits under a scrambled key, so its plain name must not turn up. Gems keep a
    // readable key, and there it is the text that must differ from the number.
    EXPECT_FALSE(Store().HasKey("MistyUnlocked"));
    EXPECT_NE(Store().GetString("GemValue"), "42");
    EXPECT_EQ(SaveData::Gems(), 42);
    EXPECT_TRUE(SaveData::PetUnlocked(3));
}

TEST(SaveData, AProtectedValueChangedOrMissingInTheStoreFileReadsAsItsDefault) {
    rig::GameRig game;
    // Written in a child process, so that the values are in the file, and held by no running game,
    // when the SQL changes them.
    ASSERT_TRUE(rig::InFreshProcess([] {
        SaveData::SetGems(40);
        SaveData::SetTotalRuns(12);  // flushes
        SaveData::SetPetUnlocked(4, true);
        SaveData::SetTailUnlocked(0, false);
        SaveData::SaveAll();
    }));
    // The gems lose their entry altogether, while the run count and two flags get a number that
    // SaveData did not write. The 99 must not come back as 99 runs.
    Tamper(
        game,
        "DELETE FROM entries WHERE key = 'GemValue'; UPDATE entries SET value = 99 WHERE key = " +
            ScrambledKey("TotalRuns") +
            "; UPDATE entries SET value = 2 WHERE key = " + ScrambledKey("ShadowUnlocked") +
            "; UPDATE entries SET value = 2 WHERE key = " + ScrambledKey("Tail1Unlocked"));
    EXPECT_TRUE(rig::InFreshProcess([] {
        EXPECT_EQ(SaveData::Gems(), 5);
        EXPECT_EQ(SaveData::TotalRuns(), 0);
        EXPECT_FALSE(SaveData::PetUnlocked(4));
        EXPECT_FALSE(SaveData::TailUnlocked(0));  // anything but 1 is false, whatever the default
        // Nothing is repaired on reading; writing again restores the value.
        SaveData::SetGems(8);
        EXPECT_EQ(SaveData::Gems(), 8);
    }));
}

TEST(SaveData, ProgressSurvivesARestartOnTheStoreFile) {
    rig::GameRig game;
    ASSERT_TRUE(rig::InFreshProcess([] {
        // Reads the balance first, 0 in a new store, and adds to it. The gain is only in memory
        // until SaveCoins puts it in the store, and SaveAll then flushes it to the file with the
        // rest.
        SaveData::SetCoins(SaveData::Coins() + 2500);
        SaveData::SaveCoins();
        SaveData::SetGems(17);
        SaveData::SetCurrentCharacter(6);
        SaveData::SetPetUnlocked(6, true);
        SaveData::SetCoinBoost(3);
        SaveData::SetBestScore(98765.4f);
        SaveData::SetCompletedTutorial(true);
        SaveData::SetMusic(0.25f);
        SaveData::SaveAll();
        SaveData::SetHelmet(9);  // after the last flush: a killed game loses it
    }));
    EXPECT_TRUE(rig::InFreshProcess([] {
        EXPECT_EQ(SaveData::Coins(), 2500);
        EXPECT_EQ(SaveData::Gems(), 17);
        EXPECT_EQ(SaveData::CurrentCharacter(), 6);
        EXPECT_TRUE(SaveData::PetUnlocked(6));
        EXPECT_EQ(SaveData::CoinBoost(), 3);
        EXPECT_EQ(SaveData::BestScore(), 98765);
        EXPECT_TRUE(SaveData::CompletedTutorial());
        EXPECT_FLOAT_EQ(SaveData::Music(), 0.25f);
        EXPECT_EQ(SaveData::Helmet(), 0);
    }));
}

TEST(SaveData, SelfFlushingSettersNeedNoSaveAll) {
    rig::GameRig game;
    // The child ends without SaveAll, so the second process can see these values only through
    // flushes made inside the setters.
    ASSERT_TRUE(rig::InFreshProcess([] {
        SaveData::SetCarrots(3);
        SaveData::SetHorseShoes(4);
        SaveData::SetHorns(5);
        SaveData::SetEventDaysCompleted(6);
        SaveData::SetPrevEventDate("2026-06-01 12:00:00");
    }));
    EXPECT_TRUE(rig::InFreshProcess([] {
        EXPECT_EQ(SaveData::Carrots(), 3);
        EXPECT_EQ(SaveData::HorseShoes(), 4);
        EXPECT_EQ(SaveData::Horns(), 5);
        EXPECT_EQ(SaveData::EventDaysCompleted(), 6);
        EXPECT_EQ(SaveData::PrevEventDate(), "2026-06-01 12:00:00");
    }));
}

TEST(SaveData, EarnedCoinsReachTheDiskWhenTheGameIsPausedOrQuits) {
    rig::GameRig game;
    // The first launch saves 300 coins on a pause, the second reads them, adds 300 and saves on
    // quitting. Were either save to fail, the last process would find 300 instead of 600.
    for (const bool quit : {false, true}) {
        ASSERT_TRUE(rig::InFreshProcess([&] {
            // The keeper has to exist before the pause or quit is raised, since it is what turns
            // the event into a save; SetCoins alone leaves a gain in memory.
            engine::GameObject::Create("Save").AddComponent<SaveDataKeeper>();
            SaveData::SetCoins(SaveData::Coins() + 300);
            if (quit)
                engine::World::Instance().RaiseQuit();
            else
                engine::World::Instance().RaisePause(true);
        }));
    }
    EXPECT_TRUE(rig::InFreshProcess([] { EXPECT_EQ(SaveData::Coins(), 600); }));
}

TEST(SaveData, ACachedValueIgnoresChangesBehindItsBackUntilTheNextLaunch) {
    rig::GameRig game;
    // This first read makes SaveData hold the value. The write below goes to the store under the
    // same key without passing through SetCompletedTutorial, so the held false remains.
    EXPECT_FALSE(SaveData::CompletedTutorial());
    SaveData::SetBoolSecure("CompTut", true);
    EXPECT_FALSE(SaveData::CompletedTutorial());
    EXPECT_EQ(SaveData::Helmet(), 0);
    Store().SetInt("Helmet", 4);
    EXPECT_EQ(SaveData::Helmet(), 0);
}

// A store emptied or opened afresh holds other values, which a held one must not hide.
TEST(SaveData, ACachedValueIsReadAgainOnceTheStoreIsEmptiedOrOpenedAgain) {
    rig::GameRig game;
    SaveData::SetHelmet(3);
    EXPECT_EQ(SaveData::Helmet(), 3);
    // Puts the 3 into the file. DeleteAll then empties only the open store, which reads as 0, and
    // reopening goes back to the file, where the 3 still is.
    Store().Flush();
    Store().DeleteAll();
    EXPECT_EQ(SaveData::Helmet(), 0);
    platform::PreferenceStore::ReopenShared();  // the emptying was never flushed
    EXPECT_EQ(SaveData::Helmet(), 3);
}

TEST(SaveData, AStoredIndexOutsideItsTableReadsAsItsDefault) {
    rig::GameRig game;
    const struct {
        const char* Key;
        std::int32_t Stored;
        std::int32_t (*Read)();
    } cases[] = {
        {"CurrentCharacter", 9, &SaveData::CurrentCharacter},
        {"CurrentTail", 23, &SaveData::CurrentTail},
        {"CurrentSaddle", -1, &SaveData::CurrentSaddle},
        {"CurrentMane", 8, &SaveData::CurrentMane},
        {"CoinBoost", 9, &SaveData::CoinBoost},
        {"Magnet", -3, &SaveData::Magnet},
        {"DoubleJump", 1000, &SaveData::DoubleJump},
        {"DoubleScore", 12, &SaveData::DoubleScore},
    };
    // Each bad number is stored before its getter runs for the first time in this test, so no
    // earlier reading can answer for it.
    for (const auto& c : cases) {
        Store().SetInt(c.Key, c.Stored);
        EXPECT_EQ(c.Read(), 0) << c.Key;
    }
    // The last entry of each table still reads.
    Store().SetInt("CurrentSaddle", SaveData::kSaddleCount - 1);
    // The loop already read this key as 0, yet the raw write shows through: that reading was not
    // held, unlike the one of Helmet.
    EXPECT_EQ(SaveData::CurrentSaddle(), SaveData::kSaddleCount - 1);
    SaveData::SetMagnet(SaveData::kUpgradeLevelCount - 1);
    EXPECT_EQ(SaveData::Magnet(), SaveData::kUpgradeLevelCount - 1);
    // Flags past the catalogue are neither stored nor owned.
    SaveData::SetTailUnlocked(SaveData::kTailCount, true);
    // The count itself is the first index past the end, so the setter has to ignore it and the
    // getter has to answer false instead of reaching beyond the catalogue.
    EXPECT_FALSE(SaveData::TailUnlocked(SaveData::kTailCount));
    EXPECT_FALSE(SaveData::PetUnlocked(-1));
}

TEST(SaveData, CatalogueFlagsUseTheirItemsKeys) {
    rig::GameRig game;
    SaveData::SetSaddleUnlocked(0, false);
    // Saddle keys carry the index itself, as index 0 is the empty saddle with a name of its own.
    // Tail and mane keys count from 1: tail 22 is Tail23 and mane 7 is Mane8.
    SaveData::SetSaddleUnlocked(16, true);
    SaveData::SetTailUnlocked(22, true);
    SaveData::SetManeUnlocked(7, true);
    SaveData::SetPetUnlocked(8, true);
    // The default passed is true, so false can come only from an entry written under exactly this
    // key.
    EXPECT_FALSE(SaveData::GetBoolSecure("SaddleEmptyUnlocked", true));
    EXPECT_TRUE(SaveData::GetBoolSecure("Saddle16Unlocked"));
    EXPECT_TRUE(SaveData::GetBoolSecure("Tail23Unlocked"));
    EXPECT_TRUE(SaveData::GetBoolSecure("Mane8Unlocked"));
    EXPECT_TRUE(SaveData::GetBoolSecure("ReindeerUnlocked"));
}

}  // namespace
