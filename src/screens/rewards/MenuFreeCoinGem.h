#pragma once

#include <string>

#include "engine/core/Object.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Button;
}

// Free currency: a rewarded video for coins, another for a gem, and one coin reward each for
// visiting the game's pages on a social network and on a micro-blogging service. The page rewards
// are given once, when the page is opened; the done markers stand in for their buttons after.
class MenuFreeCoinGem final : public IMenu {
public:
    static constexpr int kFacebookCoins = 1000;
    static constexpr int kTwitterCoins = 500;

    // Scene-set.
    engine::Handle<engine::ui::Button> Home, Pets, Shop, WatchVideoCoin, WatchVideoGem,
        LikeFacebook, LikeTwitter;
    engine::Handle<engine::GameObject> facebookComplete, twitterComplete;
    engine::Handle<engine::GameObject> videoWatchedObject;  // the video's reward pop-up
    engine::Handle<engine::GameObject> mainPanel, bottomPanel;
    // The game's pages, from the build's settings; a reward is still given without one.
    std::string FacebookPage, TwitterPage;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    void BackButtonOnClick();
    void LikeFacebookOnClick();
    void LikeTwitterOnClick();

    // One page reward, as the screen's table of the two holds it.
    struct Social;

protected:
    void Start() override;
    void Update() override { m_Lift.Update(*this); }

private:
    void TakeSocialReward(const Social& social);
    void ShowSocial(const Social& social);
    void LeaveThen(std::function<void()> then);

    BannerLift m_Lift;
};
