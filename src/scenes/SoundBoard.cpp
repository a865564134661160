/*
 * Reads a JSON list of clip paths and loads the clips into members of the sound board and the
 * audio player. Slot names are matched against two tables of member pointers, one for single clips
 * and one for groups, so a new slot on the board needs a row there as well as a member. The same
 * list can be flattened into bare paths for loading ahead. Both entry points read the list afresh,
 * and neither needs the other to have run.
 */
#include "scenes/SoundBoard.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "platform/Log.h"

namespace scenes {
namespace {

using Board = GameAudioController;
using One = Board::Clip Board::*;
using Many = Board::Clips Board::*;

// The match with the list's names is exact, letter case included.
constexpr std::array<std::pair<const char*, One>, 21> kSingles{{
    {"StandardUIClick", &Board::StandardUIClick},
    {"MenuForward", &Board::MenuForward},
    {"MenuBack", &Board::MenuBack},
    {"ShopUpgrade", &Board::ShopUpgrade},
    {"MenuBongoTry", &Board::MenuBongoTry},
    {"CountdownGo", &Board::CountdownGo},
    {"ScoreTally", &Board::ScoreTally},
    {"SaveMeCountdown", &Board::SaveMeCountdown},
    {"Resurrect", &Board::Resurrect},
    {"OpenGiftBox", &Board::OpenGiftBox},
    {"PickupLetter", &Board::PickupLetter},
    {"MissionComplete", &Board::MissionComplete},
    {"Equip", &Board::Equip},
    {"Magnet", &Board::Magnet},
    {"Shield", &Board::Shield},
    {"HeadStart", &Board::HeadStart},
    {"MainMusic", &Board::MainMusic},
    {"AmbientNoise", &Board::AmbientNoise},
    {"MoneyChingsNoPitch", &Board::MoneyChingsNoPitch},
    {"MenuAchievement", &Board::MenuAchievement},
    {"MenuMultiplierPower", &Board::MenuMultiplierPower},
}};

// The array's size has to equal the number of rows: a larger one leaves null names at the end,
// which WireSlot would compare with a string.
constexpr std::array<std::pair<const char*, Many>, 20> kLists{{
    {"MoneyChings", &Board::MoneyChings},
    {"Countdown", &Board::Countdown},
    {"Jumps", &Board::Jumps},
    {"Slides", &Board::Slides},
    {"Lands", &Board::Lands},
    {"Dodges", &Board::Dodges},
    {"StandardHits", &Board::StandardHits},
    {"PondHits", &Board::PondHits},
    {"BirdHits", &Board::BirdHits},
    {"WaterHits", &Board::WaterHits},
    {"MetalHits", &Board::MetalHits},
    {"WoodHits", &Board::WoodHits},
    {"DogBarks", &Board::DogBarks},
    {"CatMeows", &Board::CatMeows},
    {"RabbitSqueek", &Board::RabbitSqueek},
    {"ReindeerSounds", &Board::ReindeerSounds},
    {"DogSad", &Board::DogSad},
    {"CatSad", &Board::CatSad},
    {"RabbitSad", &Board::RabbitSad},
    {"ReindeerSad", &Board::ReindeerSad},
}};

// A value that is not a string gives a null clip without a load being tried.
Board::Clip Clip(const nlohmann::json& path) {
    return path.is_string() ? engine::AudioClip::Load(path.get<std::string>()) : nullptr;
}

// False means that the name is in neither table. A clip that does not load still counts as wired.
bool WireSlot(Board& board, const std::string& name, const nlohmann::json& value) {
    for (const auto& [slot, member] : kSingles)
        if (member && name == slot) {
            board.*member = Clip(value);
            return true;
        }
    for (const auto& [slot, member] : kLists)
        if (name == slot) {
            (board.*member).clear();
            // The JSON library iterates a null as nothing and a lone string as one element, so
            // those give an empty group and a group of one. Entries without a clip are pushed as
            // well, which keeps the group as long as the list.
            for (const auto& path : value) (board.*member).push_back(Clip(path));
            return true;
        }
    return false;
}

// The list as an object; nothing (with a warning) when it is missing or not a list.
nlohmann::json ReadList() {
    const auto text = engine::Resources::Load<engine::TextAsset>(kSoundBoard);
    if (!text) return {};
    // The last argument turns exceptions off: broken JSON comes back as a discarded value, which
    // fails the object test below.
    auto list = nlohmann::json::parse(text->Text, nullptr, false);
    if (list.is_object()) return list;
    Log::Warning("{}: not a list of clips", kSoundBoard);
    return {};
}

// Gathers strings at any depth and ignores keys, so {"A": "x", "B": ["y", "z"]} gives x, y, z.
// Repeated paths are kept, and numbers and nulls add nothing.
void CollectPaths(const nlohmann::json& value, std::vector<std::string>& paths) {
    if (value.is_string()) paths.push_back(value.get<std::string>());
    if (value.is_structured())
        for (const auto& inner : value) CollectPaths(inner, paths);
}

}  // namespace

std::vector<std::string> SoundBoardClips() {
    std::vector<std::string> paths;
    CollectPaths(ReadList(), paths);
    return paths;
}

void WireSoundBoard(GameAudioController& board, AudioManager& player) {
    const nlohmann::json list = ReadList();
    // A failed read arrives here as a null value; leaving now keeps the clips both objects already
    // have.
    if (!list.is_object()) return;
    if (const auto slots = list.find("GameAudioController"); slots != list.end())
        for (const auto& [name, value] : slots->items())
            if (!WireSlot(board, name, value))
                Log::Warning("{}: the sound board has no slot {}", kSoundBoard, name);
    // Handled apart from the board's section, so either may be absent without affecting the other.
    if (const auto slots = list.find("AudioManager"); slots != list.end())
        if (const auto reward = slots->find("videoRewardClip"); reward != slots->end())
            player.videoRewardClip = Clip(*reward);
}

}  // namespace scenes
