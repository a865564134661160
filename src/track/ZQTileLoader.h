#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "track/LevelNames.h"
#include "track/ZQTile.h"

// Reads the tiles file once, when the run controller starts, and keeps every tile by name for the
// segment loader to resolve. One component of the game scene; the static calls reach the loader
// of the loaded scene and do nothing without one.
//
// The file is read strictly. A file that is missing or will not read gives a logged error that
// names the file and the tile at fault; the load stops there, and only the tiles before that
// one are kept.
class ZQTileLoader final : public engine::Component {
public:
    using TileDictionary = std::unordered_map<std::string, std::shared_ptr<ZQTile>>;

    // Where the level editor leaves the tiles of a level it is testing.
    static constexpr std::string_view kEditorTestFile = "tempeditorfile_tiles.json";

    // Loads "JSON/LevelData/<fileName>", or the editor's file while it is testing a level.
    static void Load(std::string_view fileName);
    // The tiles of the loaded scene's loader; nullptr when the scene has no loader.
    static const TileDictionary* tileList();

    // False when the file failed to load; the error is logged.
    bool LoadNonStatic(std::string_view fileName);

    // The text forms of the tiles file, each the value or nothing when the text does not read.
    // Enumerations go by exact member name.
    static std::optional<enCellType> GetTileTypeFromName(std::string_view text) {
        return FromMemberName<enCellType>(text);
    }
    static std::optional<CoinCurveGenerator::JumpType> GetJumpTypeFromName(std::string_view text) {
        return FromMemberName<CoinCurveGenerator::JumpType>(text);
    }
    static std::optional<PowerUpType> GetPowerupTypeFromName(std::string_view text) {
        return FromMemberName<PowerUpType>(text);
    }
    static std::optional<WZObstacleType> GetObstacleTypeFromName(std::string_view text) {
        return FromMemberName<WZObstacleType>(text);
    }
    static std::optional<WZObstacleDefinition::AnimationType> GetObstacleAnimationTypeFromName(
        std::string_view text) {
        return FromMemberName<WZObstacleDefinition::AnimationType>(text);
    }
    static std::optional<WZObstacleDefinition::HitSound> GetObstacleHitSoundFromName(
        std::string_view text) {
        return FromMemberName<WZObstacleDefinition::HitSound>(text);
    }
    static std::optional<WZObstacleDefinition::IdleSound> GetObstacleIdleSoundFromName(
        std::string_view text) {
        return FromMemberName<WZObstacleDefinition::IdleSound>(text);
    }
    // Empty text gives Once.
    static std::optional<ObstacleWrapMode> GetWrapModeFromName(std::string_view text);
    static std::optional<engine::Vec3> GetVectorFromString(std::string_view text);

protected:
    void Awake() override;

private:
    static inline engine::Handle<ZQTileLoader> m_Instance;
    TileDictionary m_Dict;
};
