#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "engine/render/Texture.h"
#include "platform/Clock.h"

class stCell;
class ZQManagedObject;

// The daily word: each calendar day a word of three or four letters is drawn, and its letters
// appear on the track one at a time, in order. Collecting the whole word earns the reward of the
// day of a five-day streak; a day without a finished word, or a finished fifth day, starts the
// streak again. One scene component owns the word, the streak and the letter on the track.
//
// The word, the streak and the letter count are stored when a run ends and when a word is
// finished; a stored value outside its table (a word not in the list, a letter count past the
// word, a streak day past five) or a date that does not read reads as absent.
class DailyTaskManager final : public engine::Component {
public:
    using CalendarTime = platform::Clock::CalendarTime;

    static constexpr int kStreakDays = 5;
    // Coins for finishing the word on streak day 1 to 5; the fifth day gives a mega gift box.
    static constexpr std::array<std::int32_t, kStreakDays> Rewards{500, 750, 1050, 1500, 0};
    // Each starts with a capital; the letter pictures follow the case.
    static constexpr std::array<std::string_view, 29> Words{
        "Trot", "Pony", "Gate", "Cute", "Mane", "Hoof", "Pink", "Kick", "Rein", "Ride",
        "Spur", "Mule", "Whoa", "Play", "Colt", "Mare", "Foal", "Gait", "Nag",  "Hay",
        "Pen",  "Fun",  "Mud",  "Run",  "Sky",  "Pet",  "Bit",  "Cob",  "Jib",
    };

    // The manager of the loaded game scene, published when it wakes.
    static inline engine::Handle<DailyTaskManager> Manager;
    // Letters of today's word may be placed on the track.
    static inline bool SpawningLetters = true;
    // The letter now on the track; at most one.
    static inline std::shared_ptr<ZQManagedObject> LetterObject;

    engine::Template LetterTemplate;  // scene-set: the letter model

    // Index of today within the streak (0 on its first day), and words finished in the streak.
    std::int32_t DaysSinceStarting = 0;
    std::int32_t CurrentDay = 0;
    CalendarTime DateOfStartingTaskStreak;
    CalendarTime TimeOfLastCheck;

    // The calendar check, every frame and when the missions screen opens: a new calendar day
    // brings a new word. It does its date work at most once in ten seconds.
    void CheckForWordReset();
    // Restarts the streak after a day without a finished word, and after a finished fifth day;
    // keeps letters off the track once today's word is done.
    void CheckForStreakReset();
    // Places the next letter on the cell at `pos`, when letters are allowed and none is out.
    void SpawnLetter(stCell& cell, engine::Vec3 pos);
    // Hands the letter on the track back to the pool.
    static void KillLetter();
    // The runner picked the letter up.
    void AwardLetter();
    // Writes the word and the streak; does not flush.
    void Save() const;
    // Draws a new word; the last one may come again.
    void ResetWord();

    bool WordAvailable() const { return SpawningLetters; }
    const std::string& GetCurrentWord() const { return m_CurrentWord; }
    std::int32_t GetNumLettersCollected() const { return m_WordLetterIndex; }
    // The letters collected so far.
    std::string GetCurrentProgress() const;
    std::int32_t GetCurrentDayIntoStreak() const { return DaysSinceStarting; }
    std::int32_t GetDaysCompleted() const { return CurrentDay; }
    // Whether a letter was collected since the last call.
    bool LettersCollectedSinceLastCheck();

protected:
    void Awake() override;
    void Update() override { CheckForWordReset(); }

private:
    void Load();
    void RestartStreak();

    std::shared_ptr<engine::Texture> m_CurrentTexture;  // the picture of the letter placed
    std::string m_CurrentWord;           // empty once finished, until the next is drawn
    std::int32_t m_WordLetterIndex = 0;  // letters collected, and the index of the next
    bool m_WordDirty = true;
};
