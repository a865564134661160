// The tile and segment loaders on any level file: the first byte says which file the rest is
// (even: the tiles, odd: the segments over one plain tile), handed over as the level editor
// hands over a level it tests.

#include "FuzzStage.h"
#include "core/Tolvane/IO/ZQFile.h"
#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "track/WZSegmentManager.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTileLoader.h"

namespace {

constexpr std::string_view kPlainTile = R"({"Tiles": [{"Name": "Plain", "Type": "Run"}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Stage();
    if (size == 0) return 0;
    const bool segments = data[0] % 2 == 1;
    const std::string_view file = fuzz::Text(data + 1, size - 1);
    using Tolvane::IO::ZQFile;
    REMain::IsInTestingMode = true;
    ZQFile::WriteAllText(ZQTileLoader::kEditorTestFile, segments ? kPlainTile : file);
    ZQFile::WriteAllText(ZQSegmentLoader::kEditorTestFile, segments ? file : std::string_view{});
    WZSegmentManager::Segments.clear();

    engine::GameObject& level = engine::GameObject::Create("Level");
    level.AddComponent<ZQTileLoader>().LoadNonStatic("");
    if (segments) level.AddComponent<ZQSegmentLoader>().LoadNonStatic("");
    engine::GameObject::Destroy(&level);
    engine::World::Instance().RunFrame(0);
    return 0;
}
