#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "support/GameRig.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTileLoader.h"

namespace track_test {

// The game's two level loaders on an object of their own, as the game scene carries them, over
// the rig's data folder. Level files written with WriteTiles and WriteSegments are the ones the
// game loads by the names "ServerData_tiles" and "ServerData_segments".
struct LevelFixture {
    rig::GameRig Game;
    engine::GameObject& Loaders = engine::GameObject::Create("Level");
    ZQTileLoader& Tiles = Loaders.AddComponent<ZQTileLoader>();
    ZQSegmentLoader& Segments = Loaders.AddComponent<ZQSegmentLoader>();

    void WriteTiles(std::string_view json) const {
        Game.WriteResource("JSON/LevelData/ServerData_tiles.json", json);
    }
    void WriteSegments(std::string_view json) const {
        Game.WriteResource("JSON/LevelData/ServerData_segments.json", json);
    }

    // Whether one error line holds every fragment.
    bool LoggedError(std::initializer_list<std::string_view> fragments) const {
        return std::ranges::any_of(Game.LogLines(), [&](const rig::LogLine& line) {
            return line.Level == Log::Level::Error &&
                   std::ranges::all_of(fragments, [&](std::string_view fragment) {
                       return line.Text.find(fragment) != std::string::npos;
                   });
        });
    }
    bool LoggedAnyError() const {
        return std::ranges::any_of(Game.LogLines(), [](const rig::LogLine& line) {
            return line.Level == Log::Level::Error;
        });
    }
};

}  // namespace track_test
