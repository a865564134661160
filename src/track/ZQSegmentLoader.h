#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "track/LevelTypes.h"

// Reads the segments file once, right after the tiles, resolves each segment's tiles through the
// tile loader, files the segments by location and hands them to the segment chooser's store.
// One component of the game scene; the static call reaches the loader of the loaded scene and
// does nothing without one.
//
// In a trial run from the level editor, the segments the author marked for testing replace the
// whole level, as long as one of them lies in a city or park area.
//
// A file that is missing or will not read gives a logged error that names the file and the
// segment at fault, and every location gets an empty list, so the track runs empty rather than
// with half a level.
class ZQSegmentLoader final : public engine::Component {
public:
    // Where the level editor leaves the segments of a level it is testing.
    static constexpr std::string_view kEditorTestFile = "tempeditorfile_segments.json";

    // Loads "JSON/LevelData/<fileName>", or the editor's file while it is testing a level.
    static void Load(std::string_view fileName);

    // False when the file failed to load or the store already held segments; the error is
    // logged.
    bool LoadNonStatic(std::string_view fileName);

    // Empty text gives Anywhere; other text must be the exact member name.
    static std::optional<SegmentSpawnLoc> GetSpawnLocFromName(std::string_view text);

protected:
    void Awake() override;

private:
    static inline engine::Handle<ZQSegmentLoader> m_Instance;
};
