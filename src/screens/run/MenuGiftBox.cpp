/*
 * Shows one closed gift box and, on the tap that opens it, draws a single prize. Show leaves just
 * the box model standing, with the jackpot model put to rest and hidden. TapClick starts the
 * ordinary opening whatever comes, and changes models once the draw turns out to be the jackpot.
 */
#include "screens/run/MenuGiftBox.h"

#include "core/GameAudioController.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "services/ZQConsentForm.h"

namespace {

constexpr float kContinueDelay = 1;  // seconds before the continue button comes

}  // namespace

void MenuGiftBox::Show() {
    ShowClosedBox("Giftbox", "MenuGiftBox");
    Rest(jackpotAnimation.Get());
    if (boxAnimation) SetShown(engine::Handle<engine::GameObject>{&boxAnimation->Owner()}, true);
    if (jackpotAnimation)
        SetShown(engine::Handle<engine::GameObject>{&jackpotAnimation->Owner()}, false);
}

void MenuGiftBox::TapClick() {
    // A tap that Open() turns down ends here, before a prize is drawn or a sound played.
    if (!Open()) return;
    if (jackpotAnimation) jackpotAnimation->Owner().SetActive(false);
    if (boxAnimation) {
        boxAnimation->Owner().SetActive(true);
        boxAnimation->Play();
    }
    SetShown(tapText, false);
    const bool germany = ZQConsentForm::RefreshIsGermany();
    After(kContinueDelay, [this] { SetShown(continueBtn, true); });
    GameAudioController::PlayOpenGiftBox();

    const GiftBoxPrizes::Prize prize =
        GiftBoxPrizes::GiftBox(GiftBoxPrizes::Draw::Random(), germany);
    reward = Reward(prize, engine::Vec3{0});
    AnnounceLater(prize != GiftBoxPrizes::Prize::Jackpot);
    // The swap happens in the same call that started the box's opening, so the jackpot's animation
    // replaces it.
    if (prize == GiftBoxPrizes::Prize::Jackpot) {
        if (boxAnimation) boxAnimation->Owner().SetActive(false);
        if (jackpotAnimation) {
            jackpotAnimation->Owner().SetActive(true);
            jackpotAnimation->Play();
        }
    }
}
