#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scenes {

// What the interface's art is called. Every sprite below is a frame of the one atlas
// kInterfaceAtlas (art/sprites draws them), so a screen draws from one texture; the big pictures
// are files of their own. The art is drawn at 100 pixels to the unit, the toolkit's default.
inline constexpr std::string_view kInterfaceAtlas = "UI/Interface";

// Pictures too big to share the atlas: the title's logo, the prize wheel's face (eight 45-degree
// segments counter-clockwise from twelve o'clock, orange, red, purple, blue, light blue, light
// green, green, yellow, for a pointer at the top and a wheel that turns clockwise), and the
// notification icons (the large one also serves as the window's icon).
inline constexpr std::array kInterfacePictures{
    std::string_view{"UI/Logo"},
    std::string_view{"UI/Wheel"},
    std::string_view{"UI/icon_0"},
    std::string_view{"UI/notif_icon_lrg"},
};

// Buttons come in these colours, each as a pill ("green_btn", 160 pixels high, its ends sliced
// 80 pixels in), a small pill ("small_green_btn", 112 high) and a round button
// ("round_green_btn"), and each with a "_pressed" twin of the same size: darker, sunk onto its
// lip, its gloss flattened. Green is for go and play, red for no.
inline constexpr std::array kButtonColours{
    std::string_view{"green"}, std::string_view{"blue"},   std::string_view{"orange"},
    std::string_view{"pink"},  std::string_view{"purple"}, std::string_view{"red"},
};
inline constexpr std::array kButtonShapes{
    std::string_view{"{}_btn"},
    std::string_view{"small_{}_btn"},
    std::string_view{"round_{}_btn"},
};
// Every button sprite's name, unpressed and pressed.
std::vector<std::string> ButtonSpriteNames();

struct InterfaceSprite {
    enum class Kind { Frame, Glyph, Thing, Run, Reward };
    std::string_view Name;
    Kind Group;
    std::string_view Use;
};

inline constexpr std::array kInterfaceSprites{
    // Frames: sliced, so one picture makes boxes of any size.
    InterfaceSprite{"panel", InterfaceSprite::Kind::Frame, "every screen's card and pop-up"},
    InterfaceSprite{"panel_inset", InterfaceSprite::Kind::Frame, "wells for lists and texts"},
    InterfaceSprite{"panel_row", InterfaceSprite::Kind::Frame, "mission and shop rows"},
    InterfaceSprite{"panel_row_gold", InterfaceSprite::Kind::Frame, "today's row, a best score"},
    InterfaceSprite{"panel_notice", InterfaceSprite::Kind::Frame, "the run's drop-down notice"},
    InterfaceSprite{"hud_pill", InterfaceSprite::Kind::Frame, "score and coins over the track"},
    InterfaceSprite{"counter", InterfaceSprite::Kind::Frame, "the top bar's coins and gems"},
    InterfaceSprite{"ribbon_pink", InterfaceSprite::Kind::Frame, "screen titles"},
    InterfaceSprite{"ribbon_blue", InterfaceSprite::Kind::Frame, "screen titles"},
    InterfaceSprite{"ribbon_purple", InterfaceSprite::Kind::Frame, "screen titles"},
    InterfaceSprite{"card", InterfaceSprite::Kind::Frame, "pet, day, calendar and game tiles"},
    InterfaceSprite{"card_selected", InterfaceSprite::Kind::Frame, "the chosen tile"},
    InterfaceSprite{"card_pressed", InterfaceSprite::Kind::Frame, "a tile under a finger"},
    InterfaceSprite{"progress_back", InterfaceSprite::Kind::Frame, "mission, loading, age bars"},
    InterfaceSprite{"progress_fill", InterfaceSprite::Kind::Frame, "their filling, clipped"},
    InterfaceSprite{"toggle_on", InterfaceSprite::Kind::Frame, "the sound switch, on"},
    InterfaceSprite{"toggle_off", InterfaceSprite::Kind::Frame, "the sound switch, off"},
    InterfaceSprite{"slider_knob", InterfaceSprite::Kind::Frame, "the age slider's knob"},
    InterfaceSprite{"level_on", InterfaceSprite::Kind::Frame, "a shop upgrade's lit level"},
    InterfaceSprite{"level_off", InterfaceSprite::Kind::Frame, "a level still to buy"},
    InterfaceSprite{"swatch", InterfaceSprite::Kind::Frame, "an item's colour, tinted"},
    // Glyphs: white, for the round buttons; each reads without a word.
    InterfaceSprite{"icon_play", InterfaceSprite::Kind::Glyph, "play, resume"},
    InterfaceSprite{"icon_pause", InterfaceSprite::Kind::Glyph, "the run's pause button"},
    InterfaceSprite{"icon_home", InterfaceSprite::Kind::Glyph, "back to the title"},
    InterfaceSprite{"icon_back", InterfaceSprite::Kind::Glyph, "back a screen"},
    InterfaceSprite{"icon_close", InterfaceSprite::Kind::Glyph, "close a pop-up"},
    InterfaceSprite{"icon_options", InterfaceSprite::Kind::Glyph, "the options screen"},
    InterfaceSprite{"icon_shop", InterfaceSprite::Kind::Glyph, "the shop"},
    InterfaceSprite{"icon_pets", InterfaceSprite::Kind::Glyph, "the pet selection"},
    InterfaceSprite{"icon_customise", InterfaceSprite::Kind::Glyph, "dressing the pet"},
    InterfaceSprite{"icon_tail", InterfaceSprite::Kind::Glyph, "the tails tab"},
    InterfaceSprite{"icon_saddle", InterfaceSprite::Kind::Glyph, "the saddles tab"},
    InterfaceSprite{"icon_mane", InterfaceSprite::Kind::Glyph, "the manes tab"},
    InterfaceSprite{"icon_missions", InterfaceSprite::Kind::Glyph, "missions"},
    InterfaceSprite{"icon_daily", InterfaceSprite::Kind::Glyph, "the daily word"},
    InterfaceSprite{"icon_wheel", InterfaceSprite::Kind::Glyph, "the prize wheel"},
    InterfaceSprite{"icon_gift", InterfaceSprite::Kind::Glyph, "buy a gift box"},
    InterfaceSprite{"icon_trophy", InterfaceSprite::Kind::Glyph, "the prizes panel"},
    InterfaceSprite{"icon_video", InterfaceSprite::Kind::Glyph, "watch a video for a reward"},
    InterfaceSprite{"icon_moreGames", InterfaceSprite::Kind::Glyph, "more games"},
    InterfaceSprite{"icon_sound_on", InterfaceSprite::Kind::Glyph, "sound on"},
    InterfaceSprite{"icon_sound_off", InterfaceSprite::Kind::Glyph, "sound off"},
    InterfaceSprite{"icon_mail", InterfaceSprite::Kind::Glyph, "write to us"},
    InterfaceSprite{"icon_document", InterfaceSprite::Kind::Glyph, "terms and privacy pages"},
    InterfaceSprite{"icon_info", InterfaceSprite::Kind::Glyph, "more about an offer"},
    InterfaceSprite{"icon_lock", InterfaceSprite::Kind::Glyph, "locked"},
    InterfaceSprite{"icon_plus", InterfaceSprite::Kind::Glyph, "get more"},
    InterfaceSprite{"icon_like", InterfaceSprite::Kind::Glyph, "like our page"},
    InterfaceSprite{"icon_follow", InterfaceSprite::Kind::Glyph, "follow our news"},
    InterfaceSprite{"arrow_up", InterfaceSprite::Kind::Glyph, "scroll up"},
    InterfaceSprite{"arrow_down", InterfaceSprite::Kind::Glyph, "scroll down"},
    InterfaceSprite{"arrow_left", InterfaceSprite::Kind::Glyph, "previous"},
    InterfaceSprite{"arrow_right", InterfaceSprite::Kind::Glyph, "next"},
    // Things, in full colour, as they are on the track and in the shop.
    InterfaceSprite{"coin", InterfaceSprite::Kind::Thing, "coin counts and prices"},
    InterfaceSprite{"gem", InterfaceSprite::Kind::Thing, "gem counts and prices"},
    InterfaceSprite{"pet_coin", InterfaceSprite::Kind::Thing, "a pet's price in coins"},
    InterfaceSprite{"pet_gem", InterfaceSprite::Kind::Thing, "a pet's price in gems"},
    InterfaceSprite{"food_carrot", InterfaceSprite::Kind::Thing, "Snowy's carrots"},
    InterfaceSprite{"pet_horseShoe", InterfaceSprite::Kind::Thing, "Sugar Lump's horseshoes"},
    InterfaceSprite{"pet_horn", InterfaceSprite::Kind::Thing, "Sweetie's horns"},
    InterfaceSprite{"pet_titlecoin", InterfaceSprite::Kind::Thing, "the pet name plate's medal"},
    InterfaceSprite{"store_powerCoinMult", InterfaceSprite::Kind::Thing, "coin boost upgrade"},
    InterfaceSprite{"store_powerMagnet", InterfaceSprite::Kind::Thing, "magnet upgrade, bar"},
    InterfaceSprite{"spring", InterfaceSprite::Kind::Thing, "double jump upgrade, bar"},
    InterfaceSprite{"x2", InterfaceSprite::Kind::Thing, "score boost upgrade, bar"},
    InterfaceSprite{"shield", InterfaceSprite::Kind::Thing, "rainbow shield: shop, stock, bar"},
    InterfaceSprite{"store_boosterArrow", InterfaceSprite::Kind::Thing, "head start"},
    InterfaceSprite{"star", InterfaceSprite::Kind::Thing, "mission and rating stars"},
    InterfaceSprite{"star_empty", InterfaceSprite::Kind::Thing, "a star not yet won"},
    InterfaceSprite{"tick", InterfaceSprite::Kind::Thing, "owned, done, equipped"},
    InterfaceSprite{"badge_new", InterfaceSprite::Kind::Thing, "something new to see"},
    InterfaceSprite{"lock", InterfaceSprite::Kind::Thing, "a locked pet or item"},
    InterfaceSprite{"trophy", InterfaceSprite::Kind::Thing, "the new best score"},
    InterfaceSprite{"plus_btn", InterfaceSprite::Kind::Thing, "the top bar's plus buttons"},
    InterfaceSprite{"ad_marker", InterfaceSprite::Kind::Thing, "beside the advert banner"},
    // The run's display: at the edges, so the track stays clear.
    InterfaceSprite{"3", InterfaceSprite::Kind::Run, "resume count-down"},
    InterfaceSprite{"2", InterfaceSprite::Kind::Run, "resume count-down"},
    InterfaceSprite{"1", InterfaceSprite::Kind::Run, "resume count-down"},
    InterfaceSprite{"boost1", InterfaceSprite::Kind::Run, "head start meter, level 1"},
    InterfaceSprite{"boost2", InterfaceSprite::Kind::Run, "head start meter, level 2"},
    InterfaceSprite{"boost3", InterfaceSprite::Kind::Run, "head start meter, level 3"},
    InterfaceSprite{"boost_arrow", InterfaceSprite::Kind::Run, "its marker, 2.5 units a step"},
    InterfaceSprite{"sprint_back", InterfaceSprite::Kind::Run, "coin sprint meter"},
    InterfaceSprite{"sprint_fill", InterfaceSprite::Kind::Run, "its filling, clipped upward"},
    InterfaceSprite{"power_on", InterfaceSprite::Kind::Run, "a power-up bar's lit step"},
    InterfaceSprite{"power_off", InterfaceSprite::Kind::Run, "a spent step"},
    InterfaceSprite{"tut_arrow", InterfaceSprite::Kind::Run, "tutorial arrow, pointing up"},
    InterfaceSprite{"tap_hint", InterfaceSprite::Kind::Run, "double-tap hint"},
    InterfaceSprite{"clock_face", InterfaceSprite::Kind::Run, "revive clock"},
    InterfaceSprite{"clock_fill", InterfaceSprite::Kind::Run, "its time left, filled round"},
    InterfaceSprite{"clock_hand", InterfaceSprite::Kind::Run, "its hand, turning about its middle"},
    // Rewards.
    InterfaceSprite{"gift_box", InterfaceSprite::Kind::Reward, "a gift box"},
    InterfaceSprite{"gift_box_mega", InterfaceSprite::Kind::Reward, "a mega gift box"},
    InterfaceSprite{"reward_coins1", InterfaceSprite::Kind::Reward, "daily word day 1"},
    InterfaceSprite{"reward_coins2", InterfaceSprite::Kind::Reward, "daily word day 2"},
    InterfaceSprite{"reward_coins3", InterfaceSprite::Kind::Reward, "daily word day 3"},
    InterfaceSprite{"reward_coins4", InterfaceSprite::Kind::Reward, "daily word day 4"},
    InterfaceSprite{"prize_coins", InterfaceSprite::Kind::Reward, "wheel: coins"},
    InterfaceSprite{"prize_gems", InterfaceSprite::Kind::Reward, "wheel: gems"},
    InterfaceSprite{"prize_shield", InterfaceSprite::Kind::Reward, "wheel: shield"},
    InterfaceSprite{"prize_superBoost", InterfaceSprite::Kind::Reward, "wheel: super boost"},
    InterfaceSprite{"wheel_pointer", InterfaceSprite::Kind::Reward, "the wheel's pointer"},
    InterfaceSprite{"wheel_hub", InterfaceSprite::Kind::Reward, "the wheel's middle"},
    InterfaceSprite{"starburst", InterfaceSprite::Kind::Reward, "rays behind a prize"},
    InterfaceSprite{"tick_stamp", InterfaceSprite::Kind::Reward, "a calendar day visited"},
};

}  // namespace scenes
