/*
 * Paints the daily word, the streak tabs and the count-down onto scene objects, reading the word
 * and the streak afresh from the manager at each call. The tab pass first shows again what an
 * earlier pass may have hidden, then goes from the finished days to the coming ones, so a later
 * day's reward picture replaces an earlier one. The count-down runs apart from both, each frame,
 * on the calendar clock alone. An empty scene handle is skipped, so a panel may lack some of its
 * parts.
 */
#include "save/DailyTaskPanel.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <string>

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Text.h"
#include "save/DailyTaskManager.h"
#include "screens/ScreenText.h"

namespace {

constexpr float kGrey = 0.7f;  // a done day's artwork, of full brightness

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void Write(const engine::Handle<engine::ui::Text>& label, std::string text) {
    if (engine::ui::Text* l = label.Get()) l->SetText(std::move(text));
}

// The lambda takes unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

template <class Graphic>
void Tint(const engine::Handle<Graphic>& graphic, float brightness, float alpha) {
    if (Graphic* g = graphic.Get()) g->SetColor({brightness, brightness, brightness, alpha});
}

}  // namespace

void DailyTaskPanel::UpdateLetters() {
    const DailyTaskManager* daily = DailyTaskManager::Manager.Get();
    // Without a loaded manager the panel shows the same note as after a finished word.
    const bool available = daily && daily->WordAvailable();
    if (LettersLabel) LettersLabel->Owner().SetActive(available);
    Show(lettersHold, available);
    Show(tommorow, !available);
    if (!available) return;
    const std::string word = Upper(daily->GetCurrentWord());
    Write(wordBack, word);
    // The lower bound comes before the cast: a negative count would turn into a huge size_t and
    // show the whole word as collected. "Trot" with two letters gives "TROT" behind and "TR" in
    // front.
    const auto collected = std::size_t(std::max(daily->GetNumLettersCollected(), 0));
    const std::string letters = word.substr(0, std::min(collected, word.size()));
    Write(LettersLabel, letters);
    // The collected letters lie over the start of the whole word, which is centred on its strip.
    if (wordBack && LettersLabel)
        screens::AlignWordOverlay(*wordBack, *LettersLabel, word, letters);
}

// A tab without a label (the scene may leave them off days not yet done) is skipped.
void DailyTaskPanel::Label(int day, bool today) {
    Write(Days[std::size_t(day - 1)].TabDayLabel, today ? "TODAY" : fmt::format("DAY {}", day));
}

void DailyTaskPanel::ShowReward(int day, bool shown) {
    Show(Rewards[std::size_t(day - 1)].parent, shown);
}

// Greyed and plain keep the alpha the tab's back has now.
void DailyTaskPanel::Grey(int day, bool grey) {
    // The last day has no artwork here, so the call for day 5 from the tab loop ends at once.
    if (day < 1 || day > kDays - 1) return;
    const DayTab& tab = DayTabs[std::size_t(day - 1)];
    const float alpha = tab.back ? tab.back->Alpha() : 1;
    const float brightness = grey ? kGrey : 1;
    Tint(tab.back, brightness, alpha);
    Tint(tab.icon, brightness, alpha);
    Tint(tab.coin, brightness, alpha);
    // Must run before the first text is tinted, or the colours kept would be the darkened ones.
    KeepTextColours();
    const auto& colours = m_TextColours[std::size_t(day - 1)];
    // The kept colour is scaled, not the one on screen, so greying twice still gives 0.7 of the
    // original and not 0.49.
    for (auto [text, colour] :
         {std::pair{tab.dayText.Get(), colours[0]}, std::pair{tab.prizeText.Get(), colours[1]}})
        if (text) text->SetColor({engine::Vec3{colour} * brightness, alpha});
}

// Reads the texts once for the life of the panel; a colour given to them later by other code is
// overwritten at the next tint.
void DailyTaskPanel::KeepTextColours() {
    if (m_TextColoursKept) return;
    m_TextColoursKept = true;
    for (std::size_t i = 0; i < DayTabs.size(); ++i) {
        const DayTab& tab = DayTabs[i];
        if (tab.dayText) m_TextColours[i][0] = tab.dayText->Color();
        if (tab.prizeText) m_TextColours[i][1] = tab.prizeText->Color();
    }
}

void DailyTaskPanel::UpdateTabs() {
    const DailyTaskManager* daily = DailyTaskManager::Manager.Get();
    if (!daily) return;
    const int done = daily->CurrentDay;
    const int today = daily->DaysSinceStarting;
    const auto title = [this](const char* text) { Write(RewardTitleText, text); };
    const auto prize = [this](const char* text) { Write(prizeText, text); };

    for (int day = 1; day <= kDays; ++day) ShowReward(day, false);
    // An earlier pass may have hidden the prize text after four finished days, or the whole reward
    // block after the fifth.
    if (prizeText) prizeText->Owner().SetActive(true);
    Show(rewardHold, true);
    title("Win:");
    prize(kPrizes[0]);

    // The days already done, each showing the next day's reward.
    for (int day = 1; day <= std::min(done, kDays - 1); ++day) {
        // Takes back the picture the previous turn put up. With two days done, day 1 shows reward
        // 2, then day 2 hides it and shows reward 3.
        if (day > 1) ShowReward(day, false);
        ShowReward(day + 1, true);
        title("Come back and win:");
        if (day < kDays - 1)
            prize(kPrizes[std::size_t(day)]);
        else if (prizeText)
            prizeText->Owner().SetActive(false);  // the fifth day's prize is a box, not coins
        Label(day, today == day - 1);
        Grey(day, true);
    }
    // The loop above stops at day 4, so the fifth tab gets its label here; nothing is left to win
    // today, and the reward block goes.
    if (done >= kDays) {
        Label(kDays, today == kDays - 1);
        if (today == kDays - 1) Show(rewardHold, false);
        return;
    }
    if (done == 0) {
        title("Win:");
        Label(1, true);
        ShowReward(1, true);
        Grey(1, false);
    }
    // Day 1 was handled above when nothing is done, so the loop starts at 2 even then.
    for (int day = std::max(done + 1, 2); day <= kDays; ++day) {
        // The manager counts today from 0 and the tabs count from 1, so today 2 means the tab of
        // day 3.
        if (today == day - 1) {
            Label(day, true);
            ShowReward(day, true);
            continue;
        }
        title("Win:");
        Label(day, false);
        Grey(day, false);
    }
}

void DailyTaskPanel::UpdateCountDown() {
    using namespace std::chrono;
    const auto now = engine::Time::Calendar();
    const auto tomorrow = floor<days>(now) + days{1};
    // The cast drops fractions, so the last part-second before midnight shows 00:00:00, and
    // midnight itself shows 24:00:00.
    const auto left = duration_cast<seconds>(tomorrow - now);
    const hh_mm_ss<seconds> parts{left};
    const auto second = std::int32_t(parts.seconds().count());
    // Called each frame, but the text is formatted again only when the seconds part changes.
    if (second == m_PreviousSecond) return;
    m_PreviousSecond = second;
    Write(TimeRemainingLabel,
          fmt::format("{:02}:{:02}:{:02}", parts.hours().count(), parts.minutes().count(), second));
}
