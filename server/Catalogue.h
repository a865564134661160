#pragma once

#include <array>
#include <string>
#include <string_view>

namespace server {

// One of the publisher's other games, as the feeds advertise it.
struct Game {
    std::string_view Slug;  // names its pictures
    std::string_view Title;
    std::string_view Package;
};

// Invented for these services; their pictures are under Services/Pictures in the shipped data.
inline constexpr std::array kGames{
    Game{"puddlehop", "Puddle Hop", "com.scamperly.puddlehop"},
    Game{"kitekingdom", "Kite Kingdom", "com.scamperly.kitekingdom"},
    Game{"moonlitmoles", "Moonlit Moles", "com.scamperly.moonlitmoles"},
    Game{"snailderby", "Snail Derby", "com.scamperly.snailderby"},
};

// The house-advert feed (XML) and the more-games feed (JSON), their pictures at `base`. The game
// itself is in the more-games feed too, which leaves it out.
std::string HouseAdFeed(std::string_view base);
std::string MoreGamesFeed(std::string_view base, std::string_view ownPackage);
// The consent region's answer.
std::string RegionAnswer(bool inArea);
// The game's shipped settings ("Keys") with every address of these services at `base` in them.
std::string GameSettingsFor(std::string_view base);
// The title of the game of that package, or empty.
std::string_view TitleOf(std::string_view package);

}  // namespace server
