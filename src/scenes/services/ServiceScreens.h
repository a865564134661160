#pragma once

#include <string>

#include "engine/ui/Kit.h"
#include "services/houseads/ZQHouseAd.h"

namespace engine::ui {
class Canvas;
}
class AgeVerificationMenu;
class BrackwellMoreGamesManager;
class MenuTopBar;
class NMenuManager;
class Rate1;
class Rate2;
class VideoRewardHelper;
class ZQAdRenderer;
class ZQConsentForm;

// The layouts of the services' screens on the game's interface: the age gate, the consent form,
// the more-games list, the rating prompt with its feedback pop-up, and the rewarded video's
// reward pop-up with the cover that keeps taps off the screen while a video opens.
namespace scenes {

AgeVerificationMenu& BuildAgeGate(engine::ui::Canvas& canvas, MenuTopBar* topBar);
ZQConsentForm& BuildConsentForm(engine::ui::Canvas& canvas, MenuTopBar* topBar);
BrackwellMoreGamesManager& BuildMoreGames(engine::ui::Canvas& canvas, MenuTopBar* topBar);
// The prompt stands on its own object, hidden until a screen shows it; so does its pop-up.
Rate1& BuildRatePrompt(engine::ui::Parent parent);
VideoRewardHelper& BuildVideoRewards(engine::ui::Canvas& canvas);

// A house advert of a slot on a quad of this size, for the screens that show one.
ZQAdRenderer& HouseAdQuad(engine::ui::Parent parent, std::string name, std::string slot,
                          AdvertType type, engine::Vec2 size,
                          engine::ui::Anchor anchor = engine::ui::Anchor::Center,
                          engine::Vec2 at = engine::Vec2{0});

// Every service screen, with the manager told of the two it shows by name.
void BuildServiceScreens(engine::ui::Canvas& canvas, MenuTopBar* topBar, NMenuManager& menus);

}  // namespace scenes
