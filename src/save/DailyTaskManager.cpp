#include "save/DailyTaskManager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "save/CalendarText.h"
#include "save/Mission.h"
#include "save/Saturating.h"
#include "save/SaveData.h"
#include "track/LetterMaterial.h"
#include "track/PoolingManager.h"
#include "track/stCell.h"

namespace {

using namespace std::chrono;

// The calendar is looked at no more often than this, though the check runs every frame.
constexpr auto kCheckInterval = seconds{10};
// Streak days below this pay coins; the last day pays a mega gift box.
constexpr std::int32_t kLastCoinDay = 4;

// A letter floats above the slot it was given, a little smaller than a power-up.
constexpr engine::Vec3 kLetterLift{0, 1, 0};
constexpr float kLetterScale = 0.7f;

platform::PreferenceStore& Store() { return platform::PreferenceStore::Shared(); }

DailyTaskManager::CalendarTime Now() { return engine::Time::Calendar(); }

year_month_day DateOf(DailyTaskManager::CalendarTime time) {
    return year_month_day{floor<days>(time)};
}

bool IsListedWord(std::string_view word) {
    return std::find(DailyTaskManager::Words.begin(), DailyTaskManager::Words.end(), word) !=
           DailyTaskManager::Words.end();
}

// The letter faces back along the track, whichever way the cell runs.
std::optional<float> LetterYaw(enCellDir direction) {
    switch (direction) {
        case enCellDir::North:
            return 180.0f;
        case enCellDir::East:
            return 270.0f;
        case enCellDir::West:
            return 90.0f;
        case enCellDir::South:
            return 0.0f;
        default:
            return std::nullopt;
    }
}

void Notify(std::string_view title, std::string_view message) {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->SendNotification(title, message);
}

}  // namespace

void DailyTaskManager::Awake() {
    Manager = this;
    Load();
    CheckForWordReset();
    CheckForStreakReset();
}

void DailyTaskManager::Load() {
    const CalendarTime now = Now();
    TimeOfLastCheck = CalendarText::Parse(Store().GetString("TimeOfLastCheck")).value_or(now);
    m_CurrentWord = Store().GetString("CurrentWord");
    if (!IsListedWord(m_CurrentWord)) m_CurrentWord.clear();
    m_WordLetterIndex = Store().GetInt("NumLetters", 0);
    if (m_WordLetterIndex < 0 || m_WordLetterIndex >= std::int32_t(m_CurrentWord.size()))
        m_WordLetterIndex = 0;
    CurrentDay = Store().GetInt("CurrentDay", 0);
    if (CurrentDay < 0 || CurrentDay > kStreakDays) CurrentDay = 0;
    DateOfStartingTaskStreak = CalendarText::Parse(Store().GetString("StartingDate")).value_or(now);
}

void DailyTaskManager::Save() const {
    Store().SetString("CurrentWord", m_CurrentWord);
    Store().SetInt("CurrentDay", CurrentDay);
    Store().SetInt("NumLetters", m_WordLetterIndex);
    Store().SetString("StartingDate", CalendarText::Format(DateOfStartingTaskStreak));
}

void DailyTaskManager::CheckForWordReset() {
    if (m_CurrentWord.empty()) {
        ResetWord();
        return;
    }
    const CalendarTime now = Now();
    if (now - TimeOfLastCheck <= kCheckInterval) return;
    const year_month_day today = DateOf(now), lastCheck = DateOf(TimeOfLastCheck);
    if (today.day() != lastCheck.day() || today.month() != lastCheck.month()) {
        ResetWord();
        CheckForStreakReset();
    }
    TimeOfLastCheck = now;
}

void DailyTaskManager::CheckForStreakReset() {
    // Whole calendar days since the streak began. A start that lies ahead (the device's clock was
    // put back) leaves the day as it was. One long past simply counts as many days missed, so
    // that it restarts the streak rather than keeping letters off the track for good.
    const auto elapsed = (floor<days>(Now()) - floor<days>(DateOfStartingTaskStreak)).count();
    if (elapsed >= 0) DaysSinceStarting = ClampToInt32(elapsed);

    // A day passed without a finished word.
    if (DaysSinceStarting > CurrentDay) RestartStreak();
    // Today's word is done already.
    if (DaysSinceStarting < CurrentDay) SpawningLetters = false;
    // Five words done, and a new day begun.
    if (DaysSinceStarting >= kStreakDays && DaysSinceStarting == CurrentDay) RestartStreak();
}

void DailyTaskManager::RestartStreak() {
    CurrentDay = 0;
    DateOfStartingTaskStreak = Now();
    ResetWord();
    CheckForStreakReset();
}

void DailyTaskManager::ResetWord() {
    SaveData::SetShowingNewDailyMissionTag(true);
    m_CurrentWord = engine::Random::Pick<std::string_view>(Words);
    m_WordLetterIndex = 0;
    SpawningLetters = true;
    CheckForStreakReset();
    Save();
}

void DailyTaskManager::SpawnLetter(stCell& cell, engine::Vec3 pos) {
    if (!SpawningLetters || LetterObject) return;
    if (m_WordLetterIndex >= std::int32_t(m_CurrentWord.size())) return;
    LetterObject = PoolingManager::Create(LetterTemplate);
    engine::GameObject* letter = LetterObject ? LetterObject->SceneObject() : nullptr;
    if (!letter) return;
    engine::Transform& transform = letter->GetTransform();
    transform.SetPosition(pos + kLetterLift);
    transform.SetLocalScale(engine::Vec3{kLetterScale});

    m_CurrentTexture.reset();
    const std::string picture = fmt::format("Letters/{}", m_CurrentWord[m_WordLetterIndex]);
    if (auto texture = engine::Resources::Load<engine::Texture>(picture)) {
        m_CurrentTexture = std::move(texture);
        auto* holder = letter->GetComponentInChildren<LetterMaterial>(true);
        if (holder && holder->letterMat) holder->letterMat->SetMainTexture(m_CurrentTexture);
    }

    cell.PowerUps.emplace_back(LetterObject, PowerUpType::DailyTaskLetter);
    if (const auto yaw = LetterYaw(cell.CellDirection)) transform.Rotate(engine::Vec3{0, *yaw, 0});
}

void DailyTaskManager::KillLetter() {
    PoolingManager::Recycle(LetterObject);
    LetterObject.reset();
}

void DailyTaskManager::AwardLetter() {
    Mission::AddProgressToMissions(MissionType::CollectLetters, 1);
    m_WordDirty = true;
    KillLetter();
    ++m_WordLetterIndex;
    if (m_WordLetterIndex < std::int32_t(m_CurrentWord.size())) {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->SendLetterNotification();
        return;
    }

    Mission::AddProgressToMissions(MissionType::DailyTask, 1);
    m_CurrentWord.clear();
    SpawningLetters = false;
    const std::int32_t reward =
        CurrentDay >= 0 && CurrentDay < kStreakDays ? Rewards[std::size_t(CurrentDay)] : 0;
    SaveData::SetCoins(AddSaturated(SaveData::Coins(), reward));
    // The finished day reaches the disk with the next word, on the very next frame; the coins
    // that pay for it go to the store with it, or a game closed mid-run would keep the day done
    // and lose its reward.
    SaveData::SaveCoins();
    Log::Info("Current Day = {}", CurrentDay);
    if (CurrentDay < kLastCoinDay) {
        Notify("Daily Task Complete", fmt::format("{} coin reward!", reward));
    } else {
        SaveData::SetUnopenedMegaBoxes(AddSaturated(SaveData::UnopenedMegaBoxes(), 1));
        Notify("Daily Task Complete", "Mega gift box reward!");
    }
    CurrentDay = AddSaturated(CurrentDay, 1);
    platform::Analytics::LogEvent("daily_word", "completed", fmt::format("Day_{}", CurrentDay));
    Save();
}

std::string DailyTaskManager::GetCurrentProgress() const {
    return m_CurrentWord.substr(0, std::size_t(std::clamp<std::int32_t>(
                                       m_WordLetterIndex, 0, std::int32_t(m_CurrentWord.size()))));
}

bool DailyTaskManager::LettersCollectedSinceLastCheck() {
    const bool dirty = m_WordDirty;
    m_WordDirty = false;
    return dirty;
}
