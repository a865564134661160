#include "track/ZQSegmentLoader.h"

#include <array>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "editor/REMain.h"
#include "platform/Log.h"
#include "track/LevelFile.h"
#include "track/WZSegmentManager.h"
#include "track/ZQTileLoader.h"

using nlohmann::json;
using WZSegment = WZSegmentManager::WZSegment;

namespace {

// One list of segments per location, Anywhere included.
using Table = std::array<std::vector<std::shared_ptr<WZSegment>>, kSegmentSpawnLocCount>;

// What the chooser gets: every location but Anywhere, whose segments are in all the others.
constexpr SegmentSpawnLoc kFirstHandedOver = SegmentSpawnLoc::City;
constexpr SegmentSpawnLoc kLastHandedOver = SegmentSpawnLoc::Tutorial;

// A trial run replaces the level only when the author marked a segment for one of the areas;
// marked transition or tutorial segments alone would leave nowhere to run.
constexpr std::array kTrialAreas{SegmentSpawnLoc::City, SegmentSpawnLoc::City2,
                                 SegmentSpawnLoc::Park, SegmentSpawnLoc::Park2};

std::vector<std::shared_ptr<WZSegment>>& ListOf(Table& table, SegmentSpawnLoc location) {
    return table[std::size_t(location)];
}

void File(Table& table, const std::shared_ptr<WZSegment>& segment, SegmentSpawnLoc location) {
    if (location != SegmentSpawnLoc::Anywhere) {
        ListOf(table, location).push_back(segment);
        return;
    }
    for (auto& list : table) list.push_back(segment);
}

bool HoldsAnArea(Table& table) {
    for (SegmentSpawnLoc area : kTrialAreas)
        if (!ListOf(table, area).empty()) return true;
    return false;
}

std::shared_ptr<ZQTile> TileNamed(const std::string& name, std::size_t index) {
    const ZQTileLoader::TileDictionary* tiles = ZQTileLoader::tileList();
    if (!tiles) throw LevelFile::Error("there is no tile loader to look tile names up in");
    const auto found = tiles->find(name);
    if (found == tiles->end())
        throw LevelFile::Error(
            fmt::format("\"Tiles[{}]\" names no loaded tile: \"{}\"", index, name));
    return found->second;
}

struct SegmentEntry {
    std::shared_ptr<WZSegment> Segment;
    bool ShouldTest = false;
    SegmentSpawnLoc Location = SegmentSpawnLoc::Anywhere;
};

SegmentEntry ReadSegment(const json& record, std::string name) {
    SegmentEntry entry{.Segment = std::make_shared<WZSegment>()};
    WZSegment& segment = *entry.Segment;
    segment.Name = std::move(name);
    for (const json* tileName : LevelFile::List(record, "Tiles"))
        segment.Definitions.push_back(
            TileNamed(LevelFile::TextOf(*tileName), segment.Definitions.size()));
    entry.ShouldTest = LevelFile::LenientBool(record, "ShouldTest");
    segment.MinSpawnDistance = LevelFile::Decimal(record, "MinSpawnDistance");
    segment.MaxSpawnDistance = LevelFile::Decimal(record, "MaxSpawnDistance");
    segment.TimeUntilNextAllowed = LevelFile::Decimal(record, "TimeUntilNextAllowed");
    entry.Location = LevelFile::Member(record, "location", SegmentSpawnLoc::Anywhere);
    return entry;
}

// The table to hand over: the marked segments in a trial run that has some for an area,
// otherwise the whole level.
Table ReadTable(const json& root) {
    Table normal;
    Table trial;
    const std::vector<const json*> segments = LevelFile::List(root, "Segments");
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const json& record = *segments[i];
        // Segments that exist only for the editor, however broken, are no business of the game.
        if (LevelFile::LenientBool(record, "EditorDev")) continue;
        std::string name = LevelFile::Text(record, "Name");
        const std::string where = fmt::format("Segments[{}] \"{}\"", i, name);
        const SegmentEntry entry =
            LevelFile::Within(where, [&] { return ReadSegment(record, std::move(name)); });
        if (REMain::IsInTestingMode && entry.ShouldTest) File(trial, entry.Segment, entry.Location);
        File(normal, entry.Segment, entry.Location);
    }
    return HoldsAnArea(trial) ? trial : normal;
}

// All or nothing: a store that already holds any location keeps what it has.
bool HandOver(Table& table, const std::string& path) {
    auto& store = WZSegmentManager::Segments;
    for (int at = int(kFirstHandedOver); at <= int(kLastHandedOver); ++at) {
        const SegmentSpawnLoc location{at};
        if (!store.contains(location)) continue;
        Log::Error("ZQSegmentLoader: {}: the segment store already holds {}; it keeps what it has",
                   path, MemberName(location));
        return false;
    }
    for (int at = int(kFirstHandedOver); at <= int(kLastHandedOver); ++at) {
        const SegmentSpawnLoc location{at};
        store.emplace(location, std::move(ListOf(table, location)));
    }
    WZSegmentManager::HasSortedLists = false;
    return true;
}

}  // namespace

void ZQSegmentLoader::Awake() { m_Instance = this; }

void ZQSegmentLoader::Load(std::string_view fileName) {
    if (m_Instance) m_Instance->LoadNonStatic(fileName);
}

bool ZQSegmentLoader::LoadNonStatic(std::string_view fileName) {
    const LevelFile::Source source = LevelFile::SourceOf(fileName, kEditorTestFile);
    Table table;
    bool loaded = true;
    try {
        table = ReadTable(LevelFile::Read(source));
    } catch (const LevelFile::Error& error) {
        Log::Error("ZQSegmentLoader: {}: {}; the track has no segments", source.Path, error.what());
        loaded = false;
    }
    return HandOver(table, source.Path) && loaded;
}

std::optional<SegmentSpawnLoc> ZQSegmentLoader::GetSpawnLocFromName(std::string_view text) {
    if (text.empty()) return SegmentSpawnLoc::Anywhere;
    return FromMemberName<SegmentSpawnLoc>(text);
}
