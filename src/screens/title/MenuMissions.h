#pragma once

#include "engine/core/Object.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"
#include "menus/store/StoreUi.h"

namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui
class DailyTaskPanel;
class MissionPanel;

// The player's three current missions and the daily word, on two tabs. Both are refreshed at
// every show; the tab left open stays open for the next.
class MenuMissions final : public IMenu {
public:
    // The tab buttons' looks, chosen and not.
    static constexpr const char* kTabSprite = "small_orange_btn";
    static constexpr const char* kChosenTabSprite = "small_orange_btn_pressed";

    // Scene-set.
    engine::Handle<engine::ui::Button> Missions, DailyTask, Back;
    engine::Handle<engine::ui::Sprite> MissionBtn, DailyTaskBtn;
    engine::Handle<engine::GameObject> MissionTab, DailyTaskTab;
    engine::Handle<MissionPanel> missionPanel;
    engine::Handle<DailyTaskPanel> dailyTaskPanel;
    engine::Handle<engine::GameObject> mainPanel, bottomPanel;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    // The top bar's counters: more coins and gems, on the free coins and gems screen.
    void CoinClick() override { StoreUi::OfferFreeCurrency(*this); }
    void GemClick() override { StoreUi::OfferFreeCurrency(*this); }
    void BackButtonOnClick();
    void MissionClick() { OpenTab(true); }
    void DailyTaskClick() { OpenTab(false); }

protected:
    void Start() override;
    void Update() override { m_Lift.Update(*this); }

private:
    void OpenTab(bool missions);

    BannerLift m_Lift;
};
