/*
 * Turns the tiles JSON into ZQTile records, shared by name through m_Dict. LoadNonStatic parses
 * the file and hands each tile record to ReadTile, which fills a tile with the help of one reader
 * per kind of nested record: coin curves, powerups and obstacles. A LevelFile::Error raised on the
 * way climbs to LoadNonStatic, which catches and logs it. The static entry points go through
 * m_Instance, so Awake must have run before Load has an effect.
 */
#include "track/ZQTileLoader.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "track/LevelFile.h"

using nlohmann::json;

namespace {

// Coin counts of an arc whose counts the file leaves empty.
constexpr int kDefaultMinCoins = 6;
constexpr int kDefaultMaxCoins = 12;
// An obstacle without a rotation speed turns at 1; one whose speed does not read does not turn.
constexpr float kRotationSpeedWhenAbsent = 1.0f;
constexpr float kRotationSpeedUnreadable = 0.0f;

// One record per element of the record's list under `key`, each read within its own name.
template <class Read>
auto ReadEach(const json& record, std::string_view key, Read read) {
    // The element type is the reader's return type. decltype does not run the call, so naming
    // record here reads nothing.
    std::vector<decltype(read(record))> items;
    for (const json* element : LevelFile::List(record, key)) {
        // Each pass adds one item, so the size so far is the element's index: the third element of
        // "Powerups" is read within the name Powerups[2].
        const std::string where = fmt::format("{}[{}]", key, items.size());
        items.push_back(LevelFile::Within(where, [&] { return read(*element); }));
    }
    return items;
}

ZQCoinCurveDefinition ReadCoinCurve(const json& record) {
    ZQCoinCurveDefinition curve;
    curve.Position = LevelFile::Vector(record, "Position", engine::Vec3{0});
    curve.MinCoins = LevelFile::Integer(record, "MinCoins", kDefaultMinCoins);
    curve.MaxCoins = LevelFile::Integer(record, "MaxCoins", kDefaultMaxCoins);
    curve.FromCenter = LevelFile::StrictBool(record, "FromCenter", false);
    curve.JumpType = LevelFile::Member<CoinCurveGenerator::JumpType>(record, "JumpType");
    return curve;
}

ZQPowerupDefinition ReadPowerup(const json& record) {
    ZQPowerupDefinition powerup;
    powerup.Type = LevelFile::Member<PowerUpType>(record, "type");
    // The fallback is the definition's own initial Chance, which keeps that number in one place.
    powerup.Chance = LevelFile::Decimal(record, "chance", ZQPowerupDefinition{}.Chance);
    powerup.UseGlobalPowerupChance = LevelFile::StrictBool(record, "UseGlobalChance", true);
    powerup.Position = LevelFile::Vector(record, "location", engine::Vec3{0});
    return powerup;
}

// The one number that never fails the load: only whether the key is there decides its default.
float RotationSpeedOf(const json& record) {
    if (!LevelFile::Has(record, "rotationSpeed")) return kRotationSpeedWhenAbsent;
    // ParseDecimal answers with an optional, so text that is no number can be replaced here and
    // the obstacle still loads.
    return LevelFile::ParseDecimal(LevelFile::Text(record, "rotationSpeed"))
        .value_or(kRotationSpeedUnreadable);
}

WZObstacleDefinition ReadObstacle(const json& record) {
    using Definition = WZObstacleDefinition;
    Definition obstacle;
    obstacle.Type = LevelFile::Member<WZObstacleType>(record, "type");
    obstacle.animationToPlay =
        LevelFile::Member(record, "animation", Definition::AnimationType::DEFAULT);
    obstacle.hitSoundToPlay = LevelFile::Member(record, "hitSound", Definition::HitSound::DEFAULT);
    obstacle.idleSoundToPlay =
        LevelFile::Member(record, "idleSound", Definition::IdleSound::DEFAULT);
    obstacle.PositionNodes = LevelFile::Vectors(record, "locationNodes");
    obstacle.RotationNodes = LevelFile::Vectors(record, "rotationNodes");
    obstacle.MovementActivationDistance = LevelFile::Decimal(record, "activationDistance");
    obstacle.RotationActivationDistance = LevelFile::Decimal(record, "rotationActivationDistance");
    obstacle.NodeWrapMode = LevelFile::Member(record, "wrapMode", ObstacleWrapMode::Once);
    obstacle.MovementSpeed = LevelFile::Decimal(record, "speed");
    obstacle.RotationSpeed = RotationSpeedOf(record);
    obstacle.CoinLocations = LevelFile::Vectors(record, "CoinLocations");
    return obstacle;
}

std::shared_ptr<ZQTile> ReadTile(const json& record, std::string name) {
    auto tile = std::make_shared<ZQTile>();
    tile->Name = std::move(name);
    tile->Type = LevelFile::Member<enCellType>(record, "Type");
    tile->CoinLocations = LevelFile::Vectors(record, "CoinLocations");
    tile->CoinCurves = ReadEach(record, "CoinCurveData", ReadCoinCurve);
    tile->Powerups = ReadEach(record, "Powerups", ReadPowerup);
    tile->Obstacles = ReadEach(record, "Obstacles", ReadObstacle);
    return tile;
}

}  // namespace

void ZQTileLoader::Awake() { m_Instance = this; }

void ZQTileLoader::Load(std::string_view fileName) {
    if (m_Instance) m_Instance->LoadNonStatic(fileName);
}

const ZQTileLoader::TileDictionary* ZQTileLoader::tileList() {
    // The pointer leads into the loader's own member, so it must not be kept beyond the loader's
    // life.
    return m_Instance ? &m_Instance->m_Dict : nullptr;
}

bool ZQTileLoader::LoadNonStatic(std::string_view fileName) {
    const LevelFile::Source source = LevelFile::SourceOf(fileName, kEditorTestFile);
    try {
        const json root = LevelFile::Read(source);
        // The list holds pointers to the elements, not copies, so root has to stay alive until the
        // last tile is read.
        const std::vector<const json*> tiles = LevelFile::List(root, "Tiles");
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            // Read ahead of the Within block, because the name is part of the label that block is
            // given, such as Tiles[4] "Bridge".
            std::string name = LevelFile::Text(*tiles[i], "Name");
            const std::string where = fmt::format("Tiles[{}] \"{}\"", i, name);
            auto tile = LevelFile::Within(where, [&] { return ReadTile(*tiles[i], name); });
            // emplace leaves an existing entry as it is, so of two tiles with one name the first
            // stays and the second ends the load. The label was built before name is moved from,
            // so the message can still use it.
            if (!m_Dict.emplace(std::move(name), std::move(tile)).second)
                throw LevelFile::Error(where + ": an earlier tile has that name");
        }
        return true;
    } catch (const LevelFile::Error& error) {
        // The tiles read before the fault stay; the segment loader refuses any segment that
        // names one of the rest.
        Log::Error("ZQTileLoader: {}: {}; the tiles after it are not loaded", source.Path,
                   error.what());
        return false;
    }
}

std::optional<ObstacleWrapMode> ZQTileLoader::GetWrapModeFromName(std::string_view text) {
    // The same Once that ReadObstacle falls back to. Other text must be an exact member name, or
    // the result is empty.
    if (text.empty()) return ObstacleWrapMode::Once;
    return FromMemberName<ObstacleWrapMode>(text);
}

std::optional<engine::Vec3> ZQTileLoader::GetVectorFromString(std::string_view text) {
    return LevelFile::ParseVector(text);
}
