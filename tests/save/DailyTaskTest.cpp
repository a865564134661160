/*
 * Plays the daily word from the first start through letters, rewards, new days and restarts, and
 * checks the letter model on the track. A test builds a GameRig, writes any stored state it needs,
 * wakes the scene, then moves the clock or awards letters and reads the outcome from the manager,
 * SaveData, the log and the analytics. Stored values have to be in place before WakeGameScene,
 * since the manager takes them up as it wakes. Tests that need a restart, or several separate
 * starts, wrap each start in rig::InFreshProcess because much of the state is static.
 */
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "menus/NMenuManager.h"
#include "platform/DataFolder.h"
#include "platform/PreferenceStore.h"
#include "save/DailyTaskManager.h"
#include "save/MenuNotifications.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"
#include "support/NamedTemplate.h"
#include "track/LetterMaterial.h"
#include "track/PoolingManager.h"
#include "track/stCell.h"

namespace {

using namespace std::chrono;
using testing::Contains;
using testing::ElementsAre;

using CalendarTime = platform::Clock::CalendarTime;

// Counts the hour from the date's midnight; a caller adds minutes and seconds to the result where
// it needs them.
constexpr CalendarTime At(year_month_day date, hours hour = hours{12}) {
    return sys_days{date} + hour;
}

platform::PreferenceStore& Store() { return platform::PreferenceStore::Shared(); }

// The game scene as far as the daily word sees it: the menu manager, the object pool and the
// daily word, woken in that order.
DailyTaskManager& WakeGameScene() {
    engine::GameObject& scene = engine::GameObject::Create("Game");
    scene.AddComponent<NMenuManager>();
    scene.AddComponent<PoolingManager>();
    return scene.AddComponent<DailyTaskManager>();
}

// Finishes today's word in one go. A failed assertion in here leaves this helper but not the test
// that called it.
void CollectWord(DailyTaskManager& daily) {
    // The length is taken before the loop because the last letter leads to another word being
    // drawn, which may be longer or shorter.
    const std::size_t letters = daily.GetCurrentWord().size();
    ASSERT_GT(letters, 0u);
    for (std::size_t i = 0; i < letters; ++i) daily.AwardLetter();
}

// Moves the calendar on to the same hour of a later day, and plays on until the game has looked.
void LaterDay(rig::GameRig& game, int days = 1) {
    // Whole days keep the hour: from noon on 1 June, days = 2 gives noon on 3 June.
    game.Clock().SetNow(game.Clock().Now() + days * std::chrono::days{1});
    game.Run(11);
}

// With nothing sent the answer is an empty string, so a comparison fails plainly instead of
// calling back() on an empty vector.
std::string LastNotification(const rig::GameRig& game) {
    const auto sent = rig::Notifications(game);
    return sent.empty() ? std::string{} : sent.back();
}

// Takes the value of the first parameter without looking at its name. A first parameter that is
// not a string makes std::get throw, which fails the test.
std::vector<std::string> DaysReported(const rig::GameRig& game) {
    std::vector<std::string> days;
    for (const auto& event : game.Analytics())
        if (event.Name == "daily_word")
            days.push_back(std::get<std::string>(event.Parameters[0].second));
    return days;
}

TEST(DailyWord, AFirstStartDrawsAWordAndBeginsTheStreakToday) {
    rig::GameRig game;
    const DailyTaskManager& daily = WakeGameScene();
    EXPECT_THAT(DailyTaskManager::Words, Contains(daily.GetCurrentWord()));
    EXPECT_TRUE(daily.WordAvailable());
    EXPECT_EQ(daily.GetDaysCompleted(), 0);
    EXPECT_EQ(daily.GetNumLettersCollected(), 0);
    // No frame has run since the scene woke, so the clock still shows the moment the streak began
    // and the two can be compared exactly.
    EXPECT_EQ(daily.DateOfStartingTaskStreak, game.Clock().Now());
    EXPECT_EQ(Store().GetString("CurrentWord"), daily.GetCurrentWord());
    // This text depends on the rig's default calendar, noon on 1 June 2026, from which the stored
    // dates in the later tests are counted too.
    EXPECT_EQ(Store().GetString("StartingDate"), "2026-06-01 12:00:00");
}

TEST(DailyWord, FinishingTheFirstWordPaysDayOnesCoinsAndKeepsLettersOffUntilTomorrow) {
    rig::GameRig game;
    // A known word of three letters makes the third award the finishing one and lets the progress
    // be spelled out below.
    Store().SetString("CurrentWord", "Pen");
    DailyTaskManager& daily = WakeGameScene();
    ASSERT_EQ(daily.GetCurrentWord(), "Pen");
    daily.AwardLetter();
    daily.AwardLetter();
    EXPECT_EQ(daily.GetCurrentProgress(), "Pe");
    EXPECT_TRUE(game.Logged("letter notification \"P\" over \"Pen\""));
    EXPECT_TRUE(game.Logged("letter notification \"Pe\" over \"Pen\""));
    daily.AwardLetter();

    EXPECT_EQ(SaveData::Coins(), 500);
    // ElementsAre checks the order as well: the mission for a daily word, which a fresh player has
    // in a slot, is announced before the day's reward.
    EXPECT_THAT(rig::Notifications(game), ElementsAre("Mission Complete: Complete a daily word.",
                                                      "Daily Task Complete: 500 coin reward!"));
    // Three counts of the same day: the log starts from zero, the analytics from one, and
    // CurrentDay holds the words finished so far, so this day gives 0, Day_1 and 1.
    EXPECT_TRUE(game.Logged("Current Day = 0"));
    EXPECT_THAT(DaysReported(game), ElementsAre("Day_1"));
    EXPECT_EQ(Store().GetInt("CurrentDay"), 1);
    EXPECT_EQ(Mission::MissionList[11].Progress(), 0);  // the letters mission is not in a slot

    game.Frames();
    // The next word is already drawn although its letters are held back, so a word being present
    // does not mean that it can be collected today.
    EXPECT_FALSE(daily.GetCurrentWord().empty());
    EXPECT_FALSE(daily.WordAvailable());
    // A minute's play on the same day must not turn the letters on again.
    game.Run(60);
    EXPECT_FALSE(daily.WordAvailable());
}

// Goes through one word per calendar day. Before the word is collected, the days completed and the
// day into the streak are both equal to the loop's index; collecting it closes the day, and
// LaterDay opens the next.
TEST(DailyWord, AFiveDayStreakPaysEachDaysRewardThenAMegaBoxAndStartsAgain) {
    rig::GameRig game;
    DailyTaskManager& daily = WakeGameScene();
    const char* rewards[] = {"500 coin reward!", "750 coin reward!", "1050 coin reward!",
                             "1500 coin reward!", "Mega gift box reward!"};
    for (int day = 0; day < DailyTaskManager::kStreakDays; ++day) {
        ASSERT_TRUE(daily.WordAvailable()) << day;
        EXPECT_EQ(daily.GetCurrentDayIntoStreak(), day);
        EXPECT_EQ(daily.GetDaysCompleted(), day);
        CollectWord(daily);
        EXPECT_EQ(LastNotification(game), std::string("Daily Task Complete: ") + rewards[day]);
        game.Frames();
        EXPECT_FALSE(daily.WordAvailable()) << day;
        LaterDay(game);
    }
    // The fifth day adds no coins, so the total stays at 3800 and the mega box is counted apart.
    EXPECT_EQ(SaveData::Coins(), 500 + 750 + 1050 + 1500);
    EXPECT_EQ(SaveData::UnopenedMegaBoxes(), 1);
    EXPECT_THAT(DaysReported(game), ElementsAre("Day_1", "Day_2", "Day_3", "Day_4", "Day_5"));
    // The sixth day is the first of a new streak.
    EXPECT_TRUE(daily.WordAvailable());
    EXPECT_EQ(daily.GetDaysCompleted(), 0);
    EXPECT_EQ(daily.GetCurrentDayIntoStreak(), 0);
    // Compared by day only, because LaterDay runs the game on after moving the calendar, so the
    // clock may have passed the moment the new streak was dated.
    EXPECT_EQ(floor<days>(daily.DateOfStartingTaskStreak), floor<days>(game.Clock().Now()));
}

TEST(DailyWord, AMissedDayStartsTheStreakAgainAtDayOnesReward) {
    // With a gap of 1, day one's word is left unfinished and play resumes on day two. With a gap
    // of 2, day one is finished and play resumes on day three. Both must end in a new streak.
    for (const int gap : {1, 2}) {
        rig::GameRig game;
        ASSERT_TRUE(rig::InFreshProcess([&] {
            DailyTaskManager& daily = WakeGameScene();
            if (gap == 2) {  // day one's word finished, then a whole day without one
                CollectWord(daily);
                game.Frames();
            }
            LaterDay(game, gap);
            EXPECT_TRUE(daily.WordAvailable());
            EXPECT_EQ(daily.GetDaysCompleted(), 0);
            EXPECT_EQ(daily.GetCurrentDayIntoStreak(), 0);
            // The starting sum differs between the two cases: a gap of 2 already holds day one's
            // 500, so the new day one brings it to 1000, while a gap of 1 goes from 0 to 500.
            const std::int32_t coins = SaveData::Coins();
            CollectWord(daily);
            EXPECT_EQ(SaveData::Coins(), coins + 500);
        })) << gap;
    }
}

TEST(DailyWord, MidnightDuringARunBringsANewWordAndTheLetterOnTheTrackCountsForIt) {
    // Ten seconds before midnight: the first run below reaches 23:59:55, the second 00:00:07.
    rig::GameRig game{{.Calendar = At(year{2026} / 6 / 1, hours{23}) + minutes{59} + seconds{50}}};
    DailyTaskManager& daily = WakeGameScene();
    daily.LetterTemplate = rig::NamedTemplate("Letter");
    // One letter for the old word, so that the fall from 1 to 0 shows the change of word.
    daily.AwardLetter();
    const std::string before = daily.GetCurrentWord();
    stCell cell;
    daily.SpawnLetter(cell, engine::Vec3{0, 0, 40});
    ASSERT_TRUE(DailyTaskManager::LetterObject);

    game.Run(5);
    EXPECT_EQ(daily.GetNumLettersCollected(), 1);  // still before midnight
    game.Run(12);
    EXPECT_EQ(daily.GetNumLettersCollected(), 0);
    EXPECT_TRUE(daily.WordAvailable());
    // The letter placed for the old word stays on the track through the change; picking it up
    // counts as the first letter of the new word and clears LetterObject.
    ASSERT_TRUE(DailyTaskManager::LetterObject);
    daily.AwardLetter();
    EXPECT_EQ(daily.GetNumLettersCollected(), 1);
    EXPECT_FALSE(DailyTaskManager::LetterObject);
}

TEST(DailyWord, TheStreakRunsOnOverTheTurnOfTheYear) {
    // The next day is 1 January, where the day of the year falls from 365 to 1. The streak has to
    // count real days between dates to see these two as neighbours.
    rig::GameRig game{{.Calendar = At(year{2026} / 12 / 31, hours{20})}};
    DailyTaskManager& daily = WakeGameScene();
    CollectWord(daily);
    game.Frames();
    LaterDay(game);
    EXPECT_TRUE(daily.WordAvailable());
    EXPECT_EQ(daily.GetCurrentDayIntoStreak(), 1);
    CollectWord(daily);
    EXPECT_EQ(SaveData::Coins(), 500 + 750);
}

TEST(DailyWord, ARestartOnTheSameDayKeepsTheFinishedWordsLettersOff) {
    rig::GameRig game;
    // The rig is built outside the blocks, so the stored state and the calendar pass from one
    // start to the next while the game's own memory does not.
    ASSERT_TRUE(rig::InFreshProcess([] {
        DailyTaskManager& daily = WakeGameScene();
        CollectWord(daily);
        daily.Save();  // as the run's end does
        SaveData::SaveCoins();
        SaveData::SaveAll();
    }));
    ASSERT_TRUE(rig::InFreshProcess([] {
        const DailyTaskManager& daily = WakeGameScene();
        EXPECT_FALSE(daily.WordAvailable());
        EXPECT_EQ(daily.GetDaysCompleted(), 1);
        EXPECT_EQ(SaveData::Coins(), 500);
    }));
    // A day later the finished word counts towards the streak, so the next start opens its second
    // day, index 1.
    game.Clock().SetNow(game.Clock().Now() + days{1});
    EXPECT_TRUE(rig::InFreshProcess([] {
        const DailyTaskManager& daily = WakeGameScene();
        EXPECT_TRUE(daily.WordAvailable());
        EXPECT_EQ(daily.GetCurrentDayIntoStreak(), 1);
    }));
}

// The finished day and its coins have to reach the disk together. If the day alone were stored the
// player would lose the 500 coins; if the coins alone were, the same day could be earned twice.
TEST(DailyWord, QuittingMidRunAfterTheWordKeepsTheDaysCoinsWithTheDayDone) {
    rig::GameRig game;
    ASSERT_TRUE(rig::InFreshProcess([&] {
        DailyTaskManager& daily = WakeGameScene();
        CollectWord(daily);
        game.Frames();  // the next word is drawn, and the store goes to the disk with it
    }));                // the game is closed before the run ends
    EXPECT_TRUE(rig::InFreshProcess([] {
        const DailyTaskManager& daily = WakeGameScene();
        EXPECT_EQ(daily.GetDaysCompleted(), 1);
        EXPECT_FALSE(daily.WordAvailable());
        EXPECT_EQ(SaveData::Coins(), 500);
    }));
}

TEST(DailyWord, AStreakThatBeganLongAgoStartsAgainRatherThanKeepingLettersOff) {
    // The days since Started are set against Finished. Equal numbers (3 and 3) leave today's word
    // open, more days than words (12 and 3) restart the streak, and fewer days than words (1 and
    // 4) keep the streak with today's letters off.
    const struct {
        const char* Started;
        std::int32_t Finished;
        bool Restarts;
    } cases[] = {
        {"2026-05-29 09:00:00", 3, false},  // three days ago, three words done: today's is open
        {"2026-05-20 09:00:00", 3, true},   // twelve days ago
        {"2025-06-01 09:00:00", 3, true},   // a year ago to the day
        {"2026-05-31 09:00:00", 4, false},  // yesterday, with more words than days: today's done
    };
    for (const auto& c : cases) {
        rig::GameRig game;
        ASSERT_TRUE(rig::InFreshProcess([&] {
            Store().SetString("StartingDate", c.Started);
            Store().SetInt("CurrentDay", c.Finished);
            Store().SetString("CurrentWord", "Pony");
            // Two letters of Pony are already held, so the test can tell a kept streak, which
            // leaves them, from a restart, which takes them back to 0.
            Store().SetInt("NumLetters", 2);
            const DailyTaskManager& daily = WakeGameScene();
            EXPECT_EQ(daily.GetDaysCompleted(), c.Restarts ? 0 : c.Finished);
            // Open for one of two reasons: a restart made today day one, or three finished words
            // match the three days gone by.
            EXPECT_EQ(daily.WordAvailable(), c.Restarts || c.Finished == 3);
            EXPECT_EQ(daily.GetNumLettersCollected(), c.Restarts ? 0 : 2);
            if (c.Restarts) {
                EXPECT_EQ(Store().GetString("StartingDate"), "2026-06-01 12:00:00");
            }
        })) << c.Started;
    }
}

TEST(DailyWord, UnreadableStoredValuesReadAsAbsent) {
    // The rows mix several kinds of bad value: a date in another format, a day February does not
    // have, counts below zero or above the five-day streak, more letters than Pen holds, and a
    // word that is not in the list.
    const struct {
        const char* Word;
        const char* Started;
        std::int32_t Day;
        std::int32_t Letters;
    } cases[] = {
        {"Pen", "01/06/2026 09:00", 9, 7},
        {"Pen", "2026-02-30 09:00:00", -1, -2},
        {"../../Secret", "", 6, 1},
    };
    for (const auto& c : cases) {
        rig::GameRig game;
        ASSERT_TRUE(rig::InFreshProcess([&] {
            Store().SetString("CurrentWord", c.Word);
            Store().SetString("StartingDate", c.Started);
            Store().SetInt("CurrentDay", c.Day);
            Store().SetInt("NumLetters", c.Letters);
            Store().SetString("TimeOfLastCheck", "yesterday");
            const DailyTaskManager& daily = WakeGameScene();
            // A date that cannot be read is replaced by the present moment, which makes today the
            // first day of a streak.
            EXPECT_EQ(daily.DateOfStartingTaskStreak, game.Clock().Now());
            EXPECT_EQ(daily.TimeOfLastCheck, game.Clock().Now());
            EXPECT_EQ(daily.GetDaysCompleted(), 0);
            // Even the last row's single letter, a believable count by itself, is dropped with the
            // word it was stored for.
            EXPECT_EQ(daily.GetNumLettersCollected(), 0);
            EXPECT_THAT(DailyTaskManager::Words, Contains(daily.GetCurrentWord()));
            EXPECT_TRUE(daily.WordAvailable());
        })) << c.Word
            << " " << c.Started;
    }
}

// A letter model with its material holder on a child, as the scene builds it.
engine::Template LetterModel() {
    return engine::Template("Letter", [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& letter = engine::GameObject::Create("Letter", parent);
        engine::GameObject& face = engine::GameObject::Create("Face", &letter.GetTransform());
        // Every run of the builder makes a new material, so a picture set on one model does not
        // show on another.
        face.AddComponent<LetterMaterial>().letterMat = std::make_shared<engine::Material>();
        return letter;
    });
}

// Letter pictures in the player's resources folder, each a single colour.
void ProvideLetterPictures(std::initializer_list<char> letters) {
    // The loader never opens the file. It makes a shade of red from the first character of the
    // name, so P (80) gives about 0.31 and e (101) about 0.40, and a test can tell from one pixel
    // which picture was loaded.
    engine::Resources::RegisterLoader<engine::Texture>(
        {".letter"}, [](const std::filesystem::path& file) {
            const float shade = float(file.stem().string()[0]) / 255;
            return engine::Texture::Solid(engine::Vec4{shade, 0, 0, 1});
        });
    const auto folder = platform::DataFolder::ResourcesFolder() / "Letters";
    std::filesystem::create_directories(folder);
    // The files are left empty, as only their names matter; the temporary stream creates and
    // closes each one.
    for (const char letter : letters) std::ofstream{folder / fmt::format("{}.letter", letter)};
}

float FacingYaw(const engine::Transform& transform) { return transform.EulerAnglesWorld().y; }

TEST(DailyWord, TheNextLetterStandsAboveItsSlotFacingBackDownTheTrackOneAtATime) {
    rig::GameRig game;
    // There is no picture for n, the last letter of Pen, which the end of this test relies on.
    ProvideLetterPictures({'P', 'e'});
    Store().SetString("CurrentWord", "Pen");
    DailyTaskManager& daily = WakeGameScene();
    daily.LetterTemplate = LetterModel();

    stCell north;
    daily.SpawnLetter(north, engine::Vec3{1.5f, 0, 40});
    daily.SpawnLetter(north, engine::Vec3{0, 0, 60});  // one letter on the track at a time
    ASSERT_EQ(north.PowerUps.size(), 1u);
    const auto letter = DailyTaskManager::LetterObject;
    ASSERT_TRUE(letter);
    EXPECT_EQ(north.PowerUps[0].mesh, letter);
    EXPECT_EQ(north.PowerUps[0].type, PowerUpType::DailyTaskLetter);
    engine::Transform& pose = *letter->Transform();
    // The slot was given at height 0 and the letter stands one unit above it, with the other two
    // coordinates unchanged.
    EXPECT_EQ(pose.Position(), (engine::Vec3{1.5f, 1, 40}));
    EXPECT_EQ(pose.LocalScale(), engine::Vec3{0.7f});
    // The letter is turned half a circle from the cell's heading: 180 for a north cell, and 90 +
    // 180 = 270 for the east one below.
    EXPECT_NEAR(FacingYaw(pose), 180, 1e-3);
    const auto* face = letter->SceneObject()->GetComponentInChildren<LetterMaterial>();
    ASSERT_TRUE(face);
    EXPECT_FLOAT_EQ(face->letterMat->MainTexture()->PixelAt(0, 0).r, float('P') / 255);

    daily.AwardLetter();
    // Collecting hides the model without destroying it, so the handle held here stays good for the
    // checks that follow.
    EXPECT_FALSE(letter->ActiveInScene());
    stCell east;
    east.CellDirection = enCellDir::East;
    daily.SpawnLetter(east, engine::Vec3{0, 0, 80});
    EXPECT_EQ(DailyTaskManager::LetterObject, letter);  // the pool hands the same model back
    EXPECT_NEAR(FacingYaw(pose), 270, 1e-3);
    EXPECT_FLOAT_EQ(face->letterMat->MainTexture()->PixelAt(0, 0).r, float('e') / 255);

    // The last letter has no picture: the model keeps the one it had and still counts.
    daily.AwardLetter();
    daily.SpawnLetter(north, engine::Vec3{0, 0, 100});
    EXPECT_FLOAT_EQ(face->letterMat->MainTexture()->PixelAt(0, 0).r, float('e') / 255);
    daily.AwardLetter();
    EXPECT_EQ(SaveData::Coins(), 500);
    // With today's word done, no letter goes out.
    daily.SpawnLetter(north, engine::Vec3{0, 0, 120});
    // The third award finished Pen and cleared LetterObject, and this spawn has to leave it empty.
    EXPECT_FALSE(DailyTaskManager::LetterObject);
}

}  // namespace
