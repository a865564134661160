/*
 * Offers free currency through two videos and two page visits, and leads on to other menus. The
 * videos are passed to VideoRewardHelper, while each page visit goes through TakeSocialReward,
 * driven by a Social record that names the button, marker, amount, saved flag and page. Show sets
 * buttons and markers from the saved flags, and the ways out share LeaveThen.
 */
#include "screens/rewards/MenuFreeCoinGem.h"

#include "core/InternetConnectionHandler.h"
#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "platform/Analytics.h"
#include "platform/Links.h"
#include "save/SaveData.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"

// One page reward: its button and done marker, its coins, its stored flag and its page.
struct MenuFreeCoinGem::Social {
    // Pointers to members rather than to objects: the record belongs to no one screen and is
    // applied with this->* to whichever instance uses it.
    engine::Handle<engine::ui::Button> MenuFreeCoinGem::*Button;
    engine::Handle<engine::GameObject> MenuFreeCoinGem::*Done;
    int Coins;
    // The getter and setter must concern the same saved flag, or the reward could be given again.
    bool (*Taken)();
    void (*SetTaken)(bool);
    std::string MenuFreeCoinGem::*Page;
};

namespace {

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

// Built on the first call and shared from then on; it holds no screen, so it cannot outlive one.
const MenuFreeCoinGem::Social& Facebook() {
    static const MenuFreeCoinGem::Social social{
        &MenuFreeCoinGem::LikeFacebook,  &MenuFreeCoinGem::facebookComplete,
        MenuFreeCoinGem::kFacebookCoins, &SaveData::Facebooked,
        &SaveData::SetFacebooked,        &MenuFreeCoinGem::FacebookPage};
    return social;
}

const MenuFreeCoinGem::Social& Twitter() {
    static const MenuFreeCoinGem::Social social{
        &MenuFreeCoinGem::LikeTwitter,  &MenuFreeCoinGem::twitterComplete,
        MenuFreeCoinGem::kTwitterCoins, &SaveData::Tweeted,
        &SaveData::SetTweeted,          &MenuFreeCoinGem::TwitterPage};
    return social;
}

}  // namespace

void MenuFreeCoinGem::Start() {
    // The reward notice is the video flow's, unless the scene gave the screen one of its own.
    if (!videoWatchedObject && VideoRewardHelper::InstanceExists())
        videoWatchedObject = VideoRewardHelper::Instance()->videoWatchedObject;
    // Buttons the scene did not set are skipped, and the screen works without them.
    const auto bind = [this](const engine::Handle<engine::ui::Button>& button, auto action) {
        if (button) button->OnClick.Subscribe(*this, action);
    };
    bind(Home, [this] {
        LeaveThen([] {
            if (NMenuManager* menus = Menus()) menus->PopMenu();
        });
    });
    // The current menu is popped before the next is opened, so the pop cannot remove the new one.
    // The manager is looked up when the slide's action runs, not when the button is tapped.
    bind(Pets, [this] {
        LeaveThen([] {
            if (NMenuManager* menus = Menus()) {
                menus->PopMenu();
                menus->DisplayCharacterSelect();
            }
        });
    });
    bind(Shop, [this] {
        LeaveThen([] {
            if (NMenuManager* menus = Menus()) {
                menus->PopMenu();
                menus->DisplayShopMenu();
            }
        });
    });
    bind(WatchVideoCoin, [] { VideoRewardHelper::Instance()->WatchVideoCoins(); });
    bind(WatchVideoGem, [] { VideoRewardHelper::Instance()->WatchVideoGems(); });
    bind(LikeFacebook, [this] { LikeFacebookOnClick(); });
    bind(LikeTwitter, [this] { LikeTwitterOnClick(); });
    RecordRest({mainPanel.Get(), bottomPanel.Get()});
    m_Lift.Record(*this, {bottomPanel.Get()});
}

void MenuFreeCoinGem::Show() {
    IMenu::Show();
    platform::Analytics::LogScreen("Free_Coins", "MenuFreeCoinGem");
    SlideInStandard(mainPanel.Get(), bottomPanel.Get());
    ShowSocial(Twitter());
    ShowSocial(Facebook());
}

// The button and the done marker are opposites: a flag already set hides the first and shows the
// second.
void MenuFreeCoinGem::ShowSocial(const Social& social) {
    const bool taken = social.Taken();
    if (const auto& button = this->*social.Button) button->Owner().SetActive(!taken);
    if (const auto& done = this->*social.Done) done->SetActive(taken);
}

void MenuFreeCoinGem::LikeFacebookOnClick() { TakeSocialReward(Facebook()); }
void MenuFreeCoinGem::LikeTwitterOnClick() { TakeSocialReward(Twitter()); }

// Checks, pays, saves and only then opens the page. With 250 coins, the 500 reward stores 750 and
// sets its flag, and later calls stop at that flag.
void MenuFreeCoinGem::TakeSocialReward(const Social& social) {
    // Leaving here changes nothing, so the reward can still be taken once there is a connection.
    if (!InternetConnectionHandler::HasInternet()) {
        ZQMsgBox::Show("No Connection", "try again later", ZQMsgBoxType::OK);
        return;
    }
    // Once only: a tap that lands on the button as it goes gives nothing more.
    if (social.Taken()) return;
    if (const auto& button = this->*social.Button) button->Owner().SetActive(false);
    SaveData::SetCoins(SaveData::Coins() + social.Coins);
    social.SetTaken(true);
    // The coins and the flag that they were given reach the disk together, before the page
    // opens: a phone may close the game behind the browser, and neither may be lost alone.
    SaveData::SaveCoins();
    SaveData::SaveAll();
    // Without a page only the opening is skipped; the coins are already stored and the marker
    // still appears.
    if (const std::string& page = this->*social.Page; !page.empty()) platform::Links::Open(page);
    if (const auto& done = this->*social.Done) done->SetActive(true);
}

// An open reward pop-up takes the press for itself and the screen stays; the next press leaves.
// While the consent form shows, neither happens.
void MenuFreeCoinGem::BackButtonOnClick() {
    if (videoWatchedObject && videoWatchedObject->ActiveInHierarchy() && !ZQConsentForm::showing) {
        videoWatchedObject->SetActive(false);
        return;
    }
    if (m_Animating || ZQConsentForm::showing) return;
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) menus->PopMenu();
    });
}

// Refuses while the screen is animating, so Shop tapped during the slide that Home began does not
// add a second action.
void MenuFreeCoinGem::LeaveThen(std::function<void()> then) {
    if (m_Animating) return;
    SlideOutStandard(mainPanel.Get(), bottomPanel.Get(), std::move(then));
}
