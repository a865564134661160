/*
 * Builds the screen where the player earns coins and gems by watching videos or visiting social
 * pages. BuildFreeCoins adds the screen and its card, has OfferRow make four rows, and keeps each
 * row's button in a field of the screen. The two social rows also hand over a hidden tick. Their
 * pictures are recoloured afterwards by looking them up by name, so that step has to follow the
 * rows. The strip of round buttons hangs from the screen's panel, outside the card.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"
#include "screens/rewards/MenuFreeCoinGem.h"
#include "services/PluginInterface.h"

namespace scenes::store {

namespace {

constexpr Vec2 kRow{9.6f, 2.3f};

// The texts and sprite names of one row. BuildFreeCoins fills it by position and all the members
// have the same type, so two swapped values still compile. The views don't own their text, which
// must last through the OfferRow call, as string literals do.
struct Offer {
    std::string_view Name;
    std::string_view Picture;  // full colour
    std::string_view Title;
    std::string_view Reward;
    std::string_view Colour;
    std::string_view Glyph;
    std::string_view Action;
};

ui::Button& OfferRow(ui::Parent parent, const Offer& offer, float y,
                     engine::Handle<engine::GameObject>* done = nullptr) {
    ui::Sprite& row = Art(parent, std::string{offer.Name}, "panel_row", kRow, Anchor::Top, {0, y});
    // This name and the row's own make up the path, such as "Like/Picture", by which
    // BuildFreeCoins finds the sprite again, so rename them together.
    Art(row, "Picture", offer.Picture, {1.5f, 1.5f}, Anchor::Left, {0.3f, 0.05f});
    Count(row, "Title", offer.Title, {4.2f, 0.7f}, 0.55f, Anchor::Left, {2.0f, 0.35f})
        .SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    ui::Label(row, "Reward", offer.Reward, BodyStyle(0.38f), {4.2f, 0.6f}, Anchor::Left,
              {2.0f, -0.4f})
        .SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    if (done) {
        // Only rows given `done` get a tick. The caller receives a handle to it and it starts
        // inactive; with a null `done` nothing is made.
        ui::Sprite& marker = Art(row, "Done", "tick", {1.2f, 1.2f}, Anchor::Right, {-1.1f, 0});
        *done = &marker.Owner();
        marker.Owner().SetActive(false);
    }
    return SmallPillButton(row, "Action",
                           {.Colour = offer.Colour, .Glyph = offer.Glyph, .Label = offer.Action},
                           {3.0f, 1.5f}, Anchor::Right, {-0.25f, 0});
}

}  // namespace

MenuFreeCoinGem& BuildFreeCoins(ui::Parent parent, MenuTopBar* topBar) {
    MenuFreeCoinGem& screen = AddScreen<MenuFreeCoinGem>(parent, "MenuFreeCoinGem", topBar);
    screen.showTopBar = true;
    screen.showPlusButtons = false;  // this is where they would lead
    screen.showBanner = true;
    ui::Sprite& card =
        MainCard(screen, screen.mainPanel, {11.0f, 12.6f}, {0, 1.2f}, "pink", "Free Stuff");
    // The rows step down by 2.6, from -1.4 to -9.2. As kRow is 2.3 high, that leaves a gap of 0.3
    // between them, so a taller row needs a longer step.
    screen.WatchVideoCoin = &OfferRow(
        card, {"CoinVideo", "coin", "Watch a video", "+1000 coins", "green", "icon_video", "Watch"},
        -1.4f);
    screen.WatchVideoGem = &OfferRow(
        card, {"GemVideo", "gem", "Watch a video", "+1 gem", "pink", "icon_video", "Watch"}, -4.0f);
    screen.LikeFacebook = &OfferRow(
        card, {"Like", "icon_like", "Like our page", "+1000 coins", "blue", "icon_like", "Like"},
        -6.6f, &screen.facebookComplete);
    screen.LikeTwitter = &OfferRow(
        card,
        {"Follow", "icon_follow", "Follow our news", "+500 coins", "blue", "icon_follow", "Follow"},
        -9.2f, &screen.twitterComplete);
    screen.FacebookPage = PluginInterface::SocialPage("facebook");
    screen.TwitterPage = PluginInterface::SocialPage("twitter");
    // The glyphs are white; on the pale rows they take the blue of their buttons.
    for (const char* row : {"Like/Picture", "Follow/Picture"})
        if (engine::Transform* picture = card.GetTransform().Find(row))
            picture->Owner().GetComponent<ui::Sprite>()->SetColor({0.25f, 0.55f, 0.95f, 1});

    ui::RectTransform& bottom =
        ui::Element(*screen.Panel, "BottomPanel", {12, 2.2f}, Anchor::Bottom, {0, 0.35f});
    screen.bottomPanel = &bottom.Owner();
    screen.Home = &RoundButton(bottom, "Home", "blue", "icon_back", 1.6f, Anchor::Left, {0.4f, 0});
    screen.Pets = &RoundButton(bottom, "Pets", "pink", "icon_pets", 1.6f, Anchor::Center, {0, 0});
    screen.Shop =
        &RoundButton(bottom, "Shop", "orange", "icon_shop", 1.6f, Anchor::Right, {-0.4f, 0});
    AddBannerRoom(screen);
    return screen;
}

}  // namespace scenes::store
