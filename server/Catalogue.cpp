/*
 * Builds, as text, the answers of the publisher's services: two advert feeds, the consent region's
 * answer and the settings that point the game at them. The functions share no changing state: the
 * feeds are made afresh from kGames and the caller's base address at each call. GameSettingsFor
 * alone reads from the disk, laying the service addresses over the shipped settings.
 */
#include "Catalogue.h"

#include <fstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/Program.h"

namespace server {
namespace {

// Every advert's version; part of the file name the game caches its picture under.
constexpr int kVersion = 3;

std::string Picture(std::string_view base, const Game& game, std::string_view kind) {
    return fmt::format("{}/pictures/{}_{}.png", base, game.Slug, kind);
}

}  // namespace

std::string HouseAdFeed(std::string_view base) {
    std::string xml = R"(<?xml version="1.0" encoding="us-ascii"?>)"
                      "\n<feed publisher=\"Scamperly\">\n";
    // The menus' small tiles, the end of a run's, and the full-screen adverts.
    for (const auto& [slot, kind] :
         {std::pair{"MAINMENU", "small"}, {"ENDOFLEVEL", "small"}, {"INTERSTITIAL", "full"}}) {
        xml += fmt::format("  <container name=\"{}\">\n", slot);
        // Slot ids count from 1 in the order of kGames, so its first game gets MAINMENU_1,
        // ENDOFLEVEL_1 and INTERSTITIAL_1; reordering kGames moves the ids to other games.
        for (std::size_t i = 0; i < kGames.size(); ++i) {
            const Game& game = kGames[i];
            xml += fmt::format(
                "    <ad slotid=\"{}_{}\" updatetime=\"{}\" adurl=\"{}\" imgurl=\"{}\" "
                "hd=\"true\" x=\"0\" y=\"0\" active=\"1\"/>\n",
                slot, i + 1, kVersion, game.Package, Picture(base, game, kind));
        }
        xml += "  </container>\n";
    }
    return xml + "</feed>\n";
}

std::string MoreGamesFeed(std::string_view base, std::string_view ownPackage) {
    nlohmann::json slots = nlohmann::json::array();
    const auto entry = [&](std::string_view slot, std::string_view package, std::string image) {
        slots.push_back({{"hd", true},
                         {"active", true},
                         {"defaultad", false},
                         {"updatetime", kVersion},
                         {"x", 0},
                         {"y", 0},
                         {"slotid", slot},
                         {"adurl", package},
                         {"imgurl", std::move(image)}});
    };
    for (const Game& game : kGames)
        entry(fmt::format("MOREGAMES_{}", game.Slug), game.Package, Picture(base, game, "tile"));
    // The game's own entry borrows the tile picture of the first game in kGames; an empty package
    // adds no entry.
    if (!ownPackage.empty()) entry("MOREGAMES_self", ownPackage, Picture(base, kGames[0], "tile"));
    return nlohmann::json{{"slots", slots}}.dump(2);
}

std::string RegionAnswer(bool inArea) {
    return nlohmann::json{{"is_request_in_eea_or_unknown", inArea}}.dump();
}

std::string GameSettingsFor(std::string_view base) {
    nlohmann::json keys = nlohmann::json::object();
    for (const auto& folder : platform::Program::ShippedDataFolders()) {
        std::ifstream file{folder / "Keys.json"};
        if (!file) continue;
        // With exceptions off, text that does not parse gives a value that is no object, so the
        // settings start empty. The break then ends the search: the first file that opens decides,
        // even one that does not parse.
        keys = nlohmann::json::parse(file, nullptr, false);
        if (!keys.is_object()) keys = nlohmann::json::object();
        break;
    }
    const std::string address{base};
    // Indexing creates a section that is missing; the other keys of a section that is there stay
    // as shipped.
    keys["HouseAds"]["AndroidLink"] = address + "/ads";
    keys["MoreGames"]["Host"] = address;
    keys["Consent"]["RegionHost"] = address;
    keys["Links"]["Site"] = address;
    keys["Links"]["Store"] = address;
    keys["Links"]["Social"] = address + "/social";
    keys["Editor"]["LevelServiceHost"] = address;
    return keys.dump(2) + "\n";
}

std::string_view TitleOf(std::string_view package) {
    for (const Game& game : kGames)
        if (game.Package == package) return game.Title;
    return {};
}

}  // namespace server
