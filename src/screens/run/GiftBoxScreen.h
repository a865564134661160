#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"
#include "screens/run/GiftBoxPrizes.h"

namespace engine {
class Animation;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// What the gift box and the mega box share: the box that slides in, waits for a tap, opens,
// pays its prizes at once and shows their models, and a continue button that goes on to the
// next screen of the stack. A box opens once: the tap control goes when it is tapped.
class GiftBoxScreen : public IMenu {
public:
    // The clip that holds the box at rest, closed.
    static constexpr std::string_view kRestClip = "Base Stack";
    // A prize model grows in after this long, over kPrizeGrowTime.
    static constexpr float kPrizeGrowDelay = 0.5f;
    static constexpr float kPrizeGrowTime = 1;
    // How far above its place in the box a prize stands.
    static constexpr engine::Vec3 kPrizeLift{0, 0.35f, 0};
    // The banner naming the prize comes up this long after the box opens.
    static constexpr float kBannerDelay = 0.5f;

    // Scene-set.
    engine::Handle<engine::GameObject> mainPanel;
    engine::Handle<engine::ui::Button> tapBtn;
    engine::Handle<engine::GameObject> tapText, youWon;
    // What the box gave, by name and amount, shown with the banner.
    engine::Handle<engine::ui::Text> prizeText;
    engine::Handle<engine::ui::Button> continueBtn;
    engine::Handle<engine::Animation> boxAnimation;
    engine::Handle<engine::GameObject> BoxHolder;
    GiftBoxPrizes::Models prizes;

    void OnBackButtonPressed() override;
    virtual void TapClick() = 0;
    void ContinueClick();
    // The box has been tapped open since it was last shown.
    bool Opened() const { return m_Opened; }

protected:
    void Start() override;
    void Update() override { m_Lift.Update(*this); }
    // The shared part of showing a box: the previous prizes gone, the box closed, the slide-in.
    void ShowClosedBox(std::string_view screenName, std::string_view screenClass);
    // Marks the box open and takes the tap control away; false when it was open already.
    bool Open();
    // Draws, pays and shows one prize at a place in the box; the model, or null for the jackpot.
    engine::GameObject* Reward(GiftBoxPrizes::Prize prize, engine::Vec3 location);
    // After the banner's delay: the names of every prize drawn, and the banner unless the
    // jackpot's own show stands in its place.
    void AnnounceLater(bool banner);
    // Runs a step after a wait, unless the box is shown again first.
    void After(float seconds, std::function<void()> step);
    static void Rest(engine::Animation* animation);
    static void SetShown(const engine::Handle<engine::GameObject>& part, bool shown);
    static void SetShown(const engine::Handle<engine::ui::Button>& button, bool shown);

private:
    BannerLift m_Lift;
    bool m_Opened = false;
    std::vector<engine::Handle<engine::GameObject>> m_Prizes;
    std::string m_PrizeNames;
    std::vector<engine::RoutineHandle> m_Timers;
};
