/*
 * Opens a box of three prizes: an accepted tap starts the animation and the rays, shows the
 * continue button at once, then fills the three places one by one. Nothing compares the draws, so
 * a prize may come twice.
 */
#include "screens/run/MenuMegaGiftBox.h"

#include "core/GameAudioController.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "services/ZQConsentForm.h"

void MenuMegaGiftBox::Show() {
    ShowClosedBox("MegaGiftbox", "MenuMegaGiftBox");
    SetShown(starburst, false);
}

void MenuMegaGiftBox::TapClick() {
    if (!Open()) return;
    if (boxAnimation) {
        boxAnimation->Owner().SetActive(true);
        boxAnimation->Play();
    }
    SetShown(starburst, true);
    SetShown(tapText, false);
    SetShown(continueBtn, true);
    GameAudioController::PlayOpenGiftBox();
    AddReward(kRewardPlaces[0], reward1);
    AddReward(kRewardPlaces[1], reward2);
    AddReward(kRewardPlaces[2], reward3);
}

void MenuMegaGiftBox::AddReward(engine::Vec3 location, engine::Handle<engine::GameObject>& slot) {
    const bool germany = ZQConsentForm::RefreshIsGermany();
    slot = Reward(GiftBoxPrizes::MegaBox(GiftBoxPrizes::Draw::Random(), germany), location);
    AnnounceLater(true);
    // Set once per prize, so one tap leaves three timers hiding the same rays; repeats change
    // nothing.
    After(kBannerDelay + kStarburstTime, [this] { SetShown(starburst, false); });
}
