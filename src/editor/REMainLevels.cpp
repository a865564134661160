// The editor's records: making them, saving and reading the level files, the level web
// service's replies, and the hand-off of a trial run.
#include <algorithm>
#include <chrono>
#include <exception>

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/Tolvane/IO/ZQFile.h"
#include "core/ZQDebug.h"
#include "editor/REDataStore.h"
#include "editor/REMain.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "editor/util/REUtility.h"
#include "editor/windows/BaseWindow.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "track/LevelFile.h"
#include "track/LevelNames.h"
#include "track/WZSegmentManager.h"

using JSON = REUtility::JSONParsing;
using Tolvane::IO::ZQFile;

namespace {

std::string TilesFile(std::string_view level) { return fmt::format("{}_tiles.json", level); }
std::string SegmentsFile(std::string_view level) { return fmt::format("{}_segments.json", level); }

// The date and time as a player's calendar writes them: "6/1/2026 12:00:00 PM".
std::string GeneralDateTime(std::chrono::system_clock::time_point when) {
    const auto day = std::chrono::floor<std::chrono::days>(when);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(when - day)};
    const int hour = int(time.hours().count());
    const int twelveHour = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), twelveHour, time.minutes().count(), time.seconds().count(),
                       hour < 12 ? "AM" : "PM");
}

}  // namespace

// ---- making records

namespace {

// A name the level web service would refuse gives way to the one the editor proposes, and a
// taken one gets a number: the service keeps one record per name, so a second segment of a name
// would take the place of the first.
std::string FreeName(const REMain& editor, std::string name, bool isTile, std::size_t count) {
    if (!REMain::NameProblem(name).empty())
        name = fmt::format("New {} {}", isTile ? "Tile" : "Segment", count);
    std::string free = name;
    for (int n = 2; editor.IsNameTaken(free, isTile); ++n) free = fmt::format("{} {}", name, n);
    return free;
}

}  // namespace

RESegmentInstance& REMain::CreateNewSegment(std::string name) {
    name = FreeName(*this, std::move(name), false, m_MasterSegments.size());
    RESegmentInstance& segment =
        *m_MasterSegments.emplace_back(std::make_unique<RESegmentInstance>());
    segment.SetName(std::move(name));
    Save(kWorkingFile, true);
    return segment;
}

RESegmentInstance& REMain::CreateNewSegment() {
    return CreateNewSegment(fmt::format("New Segment {}", m_MasterSegments.size()));
}

RESegmentInstance& REMain::CreateNewSegmentInWorkspace(std::string name) {
    RESegmentInstance& segment = CreateNewSegment(std::move(name));
    AddToWorkspace(segment);
    return segment;
}

std::unique_ptr<RETileInstance> REMain::CreateNewTile(std::string name) {
    name = FreeName(*this, std::move(name), true, m_MasterTiles.size());
    RETileData& tile = *m_MasterTiles.emplace_back(std::make_unique<RETileData>());
    tile.Name = std::move(name);
    Save(kWorkingFile, true);
    return std::make_unique<RETileInstance>(tile);
}

std::unique_ptr<RETileInstance> REMain::CreateNewTile() {
    return CreateNewTile(fmt::format("New Tile {}", m_MasterTiles.size()));
}

void REMain::CreateNewTileInWorkspace(std::string name) {
    AddToWorkspace(CreateNewTile(std::move(name)));
}

void REMain::CreateNewTileInSegment(RESegmentInstance& segment, std::string name) {
    segment.AddTileToSegment(CreateNewTile(std::move(name)), true);
    segment.Expanded = true;
}

RETileData* REMain::GetTileByName(std::string_view name) const {
    for (const auto& tile : m_MasterTiles)
        if (tile->Name == name) return tile.get();
    return nullptr;
}

bool REMain::IsNameTaken(std::string_view name, bool isTile) const {
    if (REDataStore::Instance().IsRenamingTo(name, isTile)) return true;
    if (isTile) return GetTileByName(name) != nullptr;
    return std::ranges::any_of(m_MasterSegments,
                               [&](const auto& held) { return held->Name() == name; });
}

// ---- saving

template <class Record>
void REMain::Upload(Record& record, const std::string& name, const std::string& text, bool isTile) {
    record.SetIsDirty(false);
    ++m_UploadsSent;
    REDataStore::Instance().Add(
        name, text, isTile,
        [editor = engine::Handle<REMain>{this}, held = engine::Handle<Record>{&record}, name,
         isTile](bool stored, const std::string& why) {
            if (!stored && held) held->SetIsDirty(true);
            if (editor) editor->OnUploaded(stored, name, isTile, why);
        });
}

// Once every upload of the saves so far has its answer, the designer hears how they went.
void REMain::OnUploaded(bool stored, const std::string& name, bool isTile, const std::string& why) {
    ++m_UploadsAnswered;
    if (!stored) {
        Log::Warning("REMain: the {} \"{}\" was not saved: {}; the next save sends it again",
                     isTile ? "tile" : "segment", name, why);
        // The line names the first reason only, short enough to read; the log has the rest.
        if (m_UploadsRefused++ == 0) m_FirstRefusal = why.substr(0, why.find(" ("));
    }
    if (m_UploadsAnswered < m_UploadsSent) return;
    if (m_UploadsRefused == 0)
        SetStatus(fmt::format("Saved: the level service took {}.",
                              REUtility::Counted(m_UploadsSent, "changed record")));
    else
        SetStatus(fmt::format("Not saved: {} of {} changed records did not reach the level "
                              "service ({}). Save sends them again.",
                              m_UploadsRefused, m_UploadsSent, m_FirstRefusal),
                  true);
    m_UploadsSent = m_UploadsAnswered = m_UploadsRefused = 0;
    m_FirstRefusal.clear();
    if (!m_TrialWaitsForSave) return;
    m_TrialWaitsForSave = false;
    if (Status().Problem)
        SetStatus(Status().Text + " The trial run waits until they are saved.", true);
    else
        QueueGUIOperation([this] { HandOverToTrial(); });
}

// Nothing goes up before the level has come down: a record made meanwhile could take the name of
// one the editor has not seen and overwrite it.
// A record whose renaming or deletion is on its way stays changed: sent now under its old name,
// it would come back to the service after the renaming or deletion. The renaming saves it again.
template <class Record>
void REMain::UploadIfChanged(Record& record, const std::string& name, const std::string& text,
                             bool isTile) {
    if (!record.IsDirty()) return;
    if (!m_HasDownloaded)
        ++m_NotDownloaded;
    else if (REDataStore::Instance().IsRetiring(name, isTile))
        ++m_HeldBack;
    else
        Upload(record, name, text, isTile);
}

std::string REMain::SegmentsDocument(bool saveOnline) {
    const std::string records = JSON::Join(m_MasterSegments, [&](const auto& segment) {
        std::string text = segment->ConstructJSONString();
        if (saveOnline) UploadIfChanged(*segment, segment->Name(), text, false);
        return text;
    });
    return fmt::format(R"({{"Version":1,"Level":"default","Segments":[{}]}})", records);
}

std::string REMain::TilesDocument(bool saveOnline) {
    const std::string records = JSON::Join(m_MasterTiles, [&](const auto& tile) {
        std::string text = tile->ConstructJSONString();
        if (saveOnline) UploadIfChanged(*tile, tile->Name, text, true);
        return text;
    });
    return fmt::format(R"({{"Version":1,"Tiles":[{}]}})", records);
}

// The tiles go up before the segments that use them, which the level service would otherwise
// refuse; the files are written segments first all the same.
void REMain::Save(std::string_view name, bool saveOnline) {
    m_HeldBack = m_NotDownloaded = 0;
    const std::string tiles = TilesDocument(saveOnline);
    ZQFile::WriteAllText(SegmentsFile(name), SegmentsDocument(saveOnline));
    ZQFile::WriteAllText(TilesFile(name), tiles);
    const int waiting = m_UploadsSent - m_UploadsAnswered;
    const std::string heldBack =
        m_HeldBack == 0 ? std::string{}
                        : fmt::format(" {} wait{} for a renaming or deletion; Save again after it.",
                                      m_HeldBack, m_HeldBack == 1 ? "s" : "");
    if (!saveOnline)
        SetStatus("Saved the level files; nothing was sent to the level service.");
    else if (m_NotDownloaded > 0)
        SetStatus(fmt::format("Not saved: the level has not downloaded, and {} "
                              "might overwrite the service's. They wait for a download.",
                              REUtility::Counted(m_NotDownloaded, "changed record")),
                  true);
    else if (waiting == 0 && m_HeldBack == 0)
        SetStatus("Saved: nothing had changed since the level service last took it.");
    else
        SetStatus(
            fmt::format("Saving {}...{}", REUtility::Counted(waiting, "changed record"), heldBack),
            m_HeldBack > 0);
}

void REMain::SaveForStandaloneBuild() {
    if (Instance) Instance->Save(kStandaloneFile, false);
}

// ---- reading

void REMain::Load() {
    ZQDebug::Log("Load");
    REDataStore::Instance().Load();
}

// The level, then once the standalone build's: that one does not chain on again.
void REMain::Load(std::string_view name) {
    auto [tiles, segments] = LoadLevelFiles(name);
    if (name != kStandaloneFile) {
        const auto [moreTiles, moreSegments] = LoadLevelFiles(kStandaloneFile);
        tiles += moreTiles;
        segments += moreSegments;
    }
    if (tiles == 0 && segments == 0)
        SetStatus("Loaded: no tile or segment that the editor does not already hold.");
    else
        SetStatus(fmt::format("Loaded {} and {}.", REUtility::Counted(tiles, "tile"),
                              REUtility::Counted(segments, "segment")));
}

std::pair<int, int> REMain::LoadLevelFiles(std::string_view name) {
    if (!ZQFile::Exists(TilesFile(name)) || !ZQFile::Exists(SegmentsFile(name))) {
        ZQDebug::Log("Tile/Segment file doesn't exist");
        return {};
    }
    const std::size_t tilesBefore = m_MasterTiles.size();
    const std::size_t segmentsBefore = m_MasterSegments.size();
    try {
        const auto tiles = nlohmann::json::parse(ZQFile::ReadAllText(TilesFile(name)));
        for (const nlohmann::json* tile : JSON::Elements(tiles, "Tiles")) ParseTile(*tile);
        const auto segments = nlohmann::json::parse(ZQFile::ReadAllText(SegmentsFile(name)));
        for (const nlohmann::json* segment : JSON::Elements(segments, "Segments"))
            ParseSegment(*segment);
    } catch (const std::exception& error) {
        ZQDebug::Log(fmt::format("Error Loading [{}]: {}", name, error.what()));
    }
    // What the files bring is news to the level web service: it waits for the next save.
    for (std::size_t i = tilesBefore; i < m_MasterTiles.size(); ++i)
        m_MasterTiles[i]->SetIsDirty(true);
    for (std::size_t i = segmentsBefore; i < m_MasterSegments.size(); ++i)
        m_MasterSegments[i]->SetIsDirty(true);
    return {int(m_MasterTiles.size() - tilesBefore), int(m_MasterSegments.size() - segmentsBefore)};
}

void REMain::ParseTile(const nlohmann::json& node) {
    std::unique_ptr<RETileData> tile = RETileData::CreateFromJSONNode(node);
    tile->SetIsDirty(false);
    // Names are unique: a second tile of a name is not taken.
    if (IsNameTaken(tile->Name, true)) return;
    m_MasterTiles.push_back(std::move(tile));
}

// Names are unique among segments as among tiles: the level web service keeps one record per
// name, and a second segment of a name would overwrite the first at the next save. The one the
// editor holds stays, as it may hold edits.
void REMain::ParseSegment(std::string_view name, const nlohmann::json& node) {
    auto segment = std::make_unique<RESegmentInstance>();
    segment->SetName(name.empty() ? JSON::Text(node, "Name") : std::string{name});
    if (IsNameTaken(segment->Name(), false)) return;
    segment->SetMaxPolyCount(JSON::WholeNumber(node, "MaxPolyCount"));
    segment->SetShouldTest(LevelFile::LenientBool(node, "ShouldTest"));
    if (segment->ShouldTest()) ZQDebug::Log("Segment for testing: " + segment->Name());
    // An empty location is Anywhere, as the game reads it.
    const std::string location = JSON::Text(node, "location");
    if (const auto at = location.empty() ? SegmentSpawnLoc::Anywhere
                                         : FromMemberName<SegmentSpawnLoc>(location))
        segment->SetSegmentLocation(*at);
    else
        ZQDebug::Log(fmt::format("Exception on le parsing: no location \"{}\"", location));
    // Read whatever the location, or a trip through the editor would let an editor-only
    // segment into the game.
    segment->SetIsEditorDevVersion(LevelFile::LenientBool(node, "EditorDev"));
    segment->SetMinSpawn(JSON::Number(node, "MinSpawnDistance"));
    segment->SetMaxSpawn(JSON::Number(node, "MaxSpawnDistance"));
    segment->SetTimeUntilNextAllowed(JSON::Number(node, "TimeUntilNextAllowed"));
    for (const nlohmann::json* tileName : JSON::Elements(node, "Tiles"))
        if (RETileData* tile = GetTileByName(LevelFile::TextOf(*tileName)))
            segment->AddTileToSegment(std::make_unique<RETileInstance>(*tile), false);
    segment->SetIsDirty(false);
    m_MasterSegments.push_back(std::move(segment));
}

// ---- the level web service's replies

void REMain::ReceivedRecord() {
    m_HasEverDownloaded = true;
    m_LastUpdateTime = GeneralDateTime(engine::Time::Calendar());
}

// The record's own "Name" counts, not the service's name for it.
void REMain::OnTileLoad(const std::string& /*name*/, const std::string& text) {
    const nlohmann::json node = nlohmann::json::parse(text);
    // A tile made before the level ever came down gives its name up to the service's.
    if (RETileData* made = m_HasDownloaded ? nullptr : GetTileByName(JSON::Text(node, "Name"))) {
        made->Name = FreeName(*this, made->Name, true, m_MasterTiles.size());
        made->SetIsDirty(true);
    }
    ParseTile(node);
    ReceivedRecord();
    ++m_TilesDownloaded;
}

void REMain::OnSegmentLoad(const std::string& name, const std::string& text) {
    if (!m_HasDownloaded)
        for (const auto& made : m_MasterSegments)
            if (made->Name() == name) {
                made->SetName(FreeName(*this, made->Name(), false, m_MasterSegments.size()));
                made->SetIsDirty(true);
            }
    ParseSegment(name, nlohmann::json::parse(text));
    ReceivedRecord();
    ++m_SegmentsDownloaded;
}

void REMain::OnRenameSuccess(const std::string& sourceName, const std::string& newName,
                             bool isTile) {
    if (!isTile) {
        for (const auto& segment : m_MasterSegments)
            if (segment->Name() == sourceName) return segment->SetName(newName);
        return;
    }
    RETileData* tile = GetTileByName(sourceName);
    if (!tile) return;
    tile->Name = newName;
    // The tile's text holds its name too, and the segments list it by name: all go again.
    tile->SetIsDirty(true);
    for (const auto& segment : m_MasterSegments)
        if (segment->Shows(*tile)) segment->SetIsDirty(true);
    Save(kWorkingFile, true);
}

// The service has already taken the tile out of its segments: those that held no other change
// are as the service keeps them, and wait for no save.
void REMain::OnDeleteResponse(const std::string& name, bool isTile) {
    if (isTile) {
        RETileData* tile = GetTileByName(name);
        if (!tile) return;
        std::vector<RESegmentInstance*> kept;
        for (const auto& segment : m_MasterSegments)
            if (segment->Shows(*tile) && !segment->IsDirty()) kept.push_back(segment.get());
        const std::size_t users = SegmentsUsing(*tile).size();
        DeleteTile(tile);
        for (RESegmentInstance* segment : kept) segment->SetIsDirty(false);
        SetStatus(users == 0 ? fmt::format("Deleted the tile \"{}\".", name)
                             : fmt::format("Deleted the tile \"{}\" and took it out of {}.", name,
                                           REUtility::Counted(users, "segment")));
        return;
    }
    for (const auto& segment : m_MasterSegments)
        if (segment->Name() == name) {
            DeleteSegment(segment.get());
            return SetStatus(fmt::format("Deleted the segment \"{}\".", name));
        }
}

std::vector<std::string> REMain::SegmentsUsing(const RETileData& tile) const {
    std::vector<std::string> names;
    for (const auto& segment : m_MasterSegments)
        if (segment->Shows(tile)) names.push_back(segment->Name());
    return names;
}

// ---- what the designer is told

void REMain::SetStatus(std::string text, bool problem) {
    if (problem)
        Log::Warning("REMain: {}", text);
    else
        Log::Info("REMain: {}", text);
    m_Status = {std::move(text), problem};
}

bool REMain::HasUnsavedChanges() const {
    return REDataStore::RequestsInProgress > 0 || !UnsavedRecords().empty();
}

std::vector<std::string> REMain::UnsavedRecords() const {
    std::vector<std::string> records;
    for (const auto& tile : m_MasterTiles)
        if (tile->IsDirty()) records.push_back(fmt::format("tile \"{}\"", tile->Name));
    for (const auto& segment : m_MasterSegments)
        if (segment->IsDirty()) records.push_back(fmt::format("segment \"{}\"", segment->Name()));
    return records;
}

std::string REMain::NameProblem(std::string_view name) {
    if (name.find_first_not_of(" \t") == std::string_view::npos) return "A name is needed.";
    if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        return "A name cannot hold line breaks or tabs.";
    return {};
}

REMain::CoinSettingsImpact REMain::ImpactOf(const RESettings::CoinSettings& settings) const {
    CoinSettingsImpact impact;
    const auto count = [&](const RECoinSetData& set, bool& moved) {
        const std::vector<engine::Vec3> after = set.CoinPositionsUnder(settings);
        impact.CoinsBefore += int(set.CoinPositions().size());
        impact.CoinsAfter += int(after.size());
        if (after == set.CoinPositions()) return;
        moved = true;
        ++impact.Sets;
        if (after.empty()) ++impact.SetsLeftEmpty;
    };
    for (const auto& tile : m_MasterTiles) {
        bool moved = false;
        for (const auto& set : tile->CoinSetData) count(*set, moved);
        for (const auto& obstacle : tile->Obstacles)
            for (const auto& set : obstacle->CoinSetData) count(*set, moved);
        if (moved) ++impact.Tiles;
    }
    return impact;
}

// ---- the trial run

// The hand-off waits for the answers to what the save sent: the editor and its records go with
// the scene, so an upload refused after it would lose the edits it carried.
void REMain::StartTest() {
    if (m_TrialWaitsForSave) return;
    Save(kWorkingFile, true);
    // Edits that could not go up stay here, and say so.
    if (m_NotDownloaded > 0) return;
    if (m_UploadsAnswered < m_UploadsSent) {
        m_TrialWaitsForSave = true;
        return;
    }
    HandOverToTrial();
}

void REMain::HandOverToTrial() {
    WZSegmentManager::EditorReset();
    // Replies that come during the run have no editor to reach.
    REDataStore::Instance().ClearNotifications();
    IsInTestingMode = true;
    RunEdit::BaseWindow::DestroyAllWindows();
    Instance = nullptr;
    engine::SceneManager::Load(kGameScene);
}
