/*
 * Checks the preference wrappers against the raw entries in the shared store. ZQPrefBool keeps a
 * flag as 1 or 0, and ZQPrefListClean keeps a list as JSON text. A list is read from the store,
 * changed through the shared pointer that Value() returns, and written back by SaveData, by
 * SetValue with another list, or by Add when autosave is on.
 */
#include <algorithm>
#include <memory>

#include <gmock/gmock.h>

#include "platform/PreferenceStore.h"
#include "save/ZQPlayerPrefs.h"
#include "support/GameRig.h"

namespace ZQUtils::ZQPlayerPrefs {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

platform::PreferenceStore& Store() { return platform::PreferenceStore::Shared(); }

// Counts over the whole log so far, so a caller compares the number before and after a step.
int Warnings(const rig::GameRig& game) {
    return int(std::count_if(game.LogLines().begin(), game.LogLines().end(),
                             [](const auto& line) { return line.Level == Log::Level::Warning; }));
}

TEST(PrefBool, ReadsItsDefaultUntilWrittenAndStoresOneOrZero) {
    rig::GameRig game;
    ZQPrefBool mute{"ZQNotificationMute", true};
    EXPECT_TRUE(game.Logged("ZQPrefBool: ZQNotificationMute\nDefault:True"));
    EXPECT_TRUE(mute.Value());
    mute.SetValue(false);
    EXPECT_FALSE(mute.Value());
    // The fallback of -1 is neither true nor false as stored, so a missing entry cannot pass for a
    // written 0.
    EXPECT_EQ(Store().GetInt("ZQNotificationMute", -1), 0);

    ZQPrefBool early{"Early", true};
    early.SetValue(false);  // before any read
    EXPECT_EQ(Store().GetInt("Early", -1), 0);
    EXPECT_FALSE(early.Value());

    Store().SetInt("Odd", 2);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_FALSE((ZQPrefBool{"Odd", true}.Value()));
    EXPECT_FALSE(ZQPrefBool::GetBool("Odd", true));
}

TEST(PrefList, ReadsTheStoredJsonAndAnUnreadableTextAsAnEmptyList) {
    rig::GameRig game;
    Store().SetString("Ids", "[3,7]");
    ZQPrefListClean<std::int32_t> ids{"Ids", false};
    EXPECT_TRUE(game.Logged("ZQPrefList Create:Ids"));
    EXPECT_THAT(*ids.Value(), ElementsAre(3, 7));

    // Three ways to be unreadable: JSON that breaks off, an object in place of a list, and a list
    // whose element is not a number.
    for (const char* stored : {"[3,", "{\"a\":1}", "[\"x\"]"}) {
        Store().SetString("Broken", stored);
        const int before = Warnings(game);
        ZQPrefListClean<std::int32_t> broken{"Broken", false};
        EXPECT_THAT(*broken.Value(), IsEmpty()) << stored;
        // Read twice on purpose: the empty list is kept after the first failure, so the text is
        // not parsed again and just one warning is added.
        EXPECT_THAT(*broken.Value(), IsEmpty()) << stored;
        EXPECT_EQ(Warnings(game), before + 1) << stored;
        EXPECT_EQ(Store().GetString("Broken"), stored);  // until the next save
    }
    EXPECT_TRUE(game.Logged("SetUpPref:\"Broken\" of type ZQUtils::EventList<int> caught"));

    ZQPrefListClean<std::int32_t> absent{"Absent", false};
    EXPECT_THAT(*absent.Value(), IsEmpty());
}

TEST(PrefList, AutosaveWritesTheWholeListOnEveryAddAndOtherwiseOnlySaveDataDoes) {
    rig::GameRig game;
    Store().SetString("Auto", "[3,7]");
    ZQPrefListClean<std::int32_t> automatic{"Auto", true};
    // The stored 3 and 7 are loaded by Value() before 9 is added, so the save that Add sets off
    // writes all three.
    automatic.Value()->Add(9);
    EXPECT_EQ(Store().GetString("Auto"), "[3,7,9]");

    ZQPrefListClean<std::int32_t> manual{"ZQNotificationIDs", false};
    manual.Value()->Add(12);
    manual.Value()->Add(15);
    EXPECT_FALSE(Store().HasKey("ZQNotificationIDs"));
    manual.SaveData();
    EXPECT_EQ(Store().GetString("ZQNotificationIDs"), "[12,15]");
    EXPECT_TRUE(game.Logged("ZQPrefList SaveData:ZQNotificationIDs"));
}

TEST(PrefList, SettingANewListSavesItAtOnceAndSettingTheSameOneDoesNothing) {
    rig::GameRig game;
    ZQPrefListClean<std::string> names{"Names", true};
    auto held = names.Value();
    names.SetValue(held);
    // Setting the list already held returns early. As saving logs this line, its absence shows
    // that nothing was written.
    EXPECT_FALSE(game.Logged("ZQPrefList SaveData:Names"));

    auto replacement = std::make_shared<EventList<std::string>>();
    // Filled before the preference knows the list, so it is SetValue that has to save Blaze. From
    // then on, Add on this list saves as well.
    replacement->push_back("Blaze");
    names.SetValue(replacement);
    EXPECT_EQ(Store().GetString("Names"), R"(["Blaze"])");
    replacement->Add("Misty");
    EXPECT_EQ(Store().GetString("Names"), R"(["Blaze","Misty"])");
    held->Add("Stale");  // the list it no longer holds saves nothing
    EXPECT_EQ(Store().GetString("Names"), R"(["Blaze","Misty"])");
}

}  // namespace
}  // namespace ZQUtils::ZQPlayerPrefs
