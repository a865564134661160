#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Sprite;
class Text;
}  // namespace engine::ui

// The daily word as the front end shows it: today's word with the letters collected so far, the
// five day tabs of the streak with their rewards, and the time left until midnight. The main
// menu's daily-word pop-up and the missions screen's daily tab hold one each and call both
// updates when they show it. It only reads the daily word manager.
class DailyTaskPanel final : public engine::Component {
public:
    static constexpr int kDays = 5;
    // The first four days pay coins; the fifth a mega gift box.
    static constexpr std::array<const char*, 4> kPrizes{"500", "750", "1050", "1500"};

    // The label of one day's tab.
    struct RewardTab {
        engine::Handle<engine::GameObject> ParentObject;
        engine::Handle<engine::ui::Text> TabDayLabel;  // may be missing on days not yet done
    };
    // The artwork of one of the first four tabs, greyed once its day is done.
    struct DayTab {
        engine::Handle<engine::ui::Sprite> back, icon, coin;
        engine::Handle<engine::ui::Text> dayText, prizeText;
    };
    // The picture of one day's reward; one shows at a time.
    struct RewardImage {
        engine::Handle<engine::GameObject> parent;
        engine::Handle<engine::ui::Sprite> image;
    };

    // Scene-set.
    std::array<RewardTab, kDays> Days;
    std::array<DayTab, kDays - 1> DayTabs;
    std::array<RewardImage, kDays> Rewards;
    engine::Handle<engine::ui::Text> TimeRemainingLabel;
    engine::Handle<engine::ui::Text> LettersLabel;  // drawn over the whole word
    engine::Handle<engine::ui::Text> wordBack;
    engine::Handle<engine::ui::Text> RewardTitleText;
    engine::Handle<engine::ui::Text> prizeText;
    engine::Handle<engine::GameObject> lettersHold;
    engine::Handle<engine::GameObject> tommorow;  // instead of the word once today's is done
    engine::Handle<engine::GameObject> rewardHold;

    // The word and its collected letters, or the come-back-tomorrow note.
    void UpdateLetters();
    // The five tabs, the reward title, prize and picture, from the streak.
    void UpdateTabs();

protected:
    void Update() override { UpdateCountDown(); }
    void OnApplicationPause(bool /*paused*/) override { UpdateTabs(); }

private:
    void UpdateCountDown();
    void Label(int day, bool today);
    void ShowReward(int day, bool shown);
    void Grey(int day, bool grey);
    void KeepTextColours();

    // The seconds last shown; none at first, so that a panel opened on a whole second still
    // writes its count-down at once.
    std::int32_t m_PreviousSecond = -1;
    // The day and prize texts' own colours, which greying darkens and plain gives back.
    std::array<std::array<engine::Vec4, 2>, kDays - 1> m_TextColours{};
    bool m_TextColoursKept = false;
};
