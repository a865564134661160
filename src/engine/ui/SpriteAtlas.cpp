/*
 * Reads atlas files into a map from sprite names to pixel rectangles and borders on one shared
 * texture. Load registers the reader with Resources before asking for the file, and Find joins an
 * entry to the texture as a frame ready to draw.
 */
#include "engine/ui/SpriteAtlas.h"

#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "platform/Log.h"

namespace engine::ui {
namespace {

std::shared_ptr<SpriteAtlas> ReadAtlas(const std::filesystem::path& file) {
    std::ifstream in{file};
    // Parsing without exceptions gives a discarded value, so a file that can't be opened and
    // malformed JSON both end at the check below.
    const nlohmann::json data = nlohmann::json::parse(in, nullptr, false);
    if (data.is_discarded() || !data.contains("picture") || !data.contains("sprites")) {
        Log::Error("SpriteAtlas: {} is not an atlas", file.filename().string());
        return nullptr;
    }
    auto picture = Resources::Load<Texture>(data["picture"].get<std::string>());
    if (!picture) return nullptr;
    auto atlas = std::make_shared<SpriteAtlas>(std::move(picture));
    for (const auto& [name, sprite] : data["sprites"].items()) {
        const auto rect = sprite.value("rect", std::vector<float>{});
        const auto border = sprite.value("border", std::vector<float>{0, 0, 0, 0});
        // A missing rect reads as an empty list and fails here. Only that sprite is skipped; the
        // rest still load.
        if (rect.size() != 4 || border.size() != 4) {
            Log::Warning(
                "SpriteAtlas: the sprite {} in {} needs 4 numbers each for rect and border", name,
                file.filename().string());
            continue;
        }
        // Width and height become a far corner: [128, 0, 256, 120] spans (128, 0) to (384, 120).
        atlas->Add(name, {{rect[0], rect[1]}, {rect[0] + rect[2], rect[1] + rect[3]}},
                   {border[0], border[1], border[2], border[3]});
    }
    return atlas;
}

}  // namespace

void SpriteAtlas::Add(std::string name, Rect pixels, Vec4 borders) {
    // Adding a name again replaces its entry.
    m_Sprites[std::move(name)] = {pixels, borders};
}

std::optional<SpriteFrame> SpriteAtlas::Find(std::string_view name) const {
    const auto it = m_Sprites.find(name);
    if (it == m_Sprites.end()) return std::nullopt;
    // The frame shares ownership of the texture, so it stays drawable after the atlas is gone.
    return SpriteFrame{m_Picture, it->second.Pixels, it->second.Borders};
}

void SpriteAtlas::RegisterLoader() {
    Resources::RegisterLoader<SpriteAtlas>({".atlas"}, ReadAtlas);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    static std::once_flag registered;
    std::call_once(registered, [] { RegisterLoader(); });
    return Resources::Load<SpriteAtlas>(path);
}

}  // namespace engine::ui
