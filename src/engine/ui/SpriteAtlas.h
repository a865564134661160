#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// One picture to draw: a texture, the part of it that shows (in its pixels, x right and y down
// from the top left) and, for a sliced sprite, the borders that keep their size (left, bottom,
// right, top, in pixels).
struct SpriteFrame {
    std::shared_ptr<Texture> Picture;
    Rect Pixels;
    Vec4 Borders{0};
};

// Many named sprites on one texture. As a resource "UI/Menu" it is the file UI/Menu.atlas, JSON:
//     {"picture": "UI/MenuSheet",
//      "sprites": {"icon_home": {"rect": [0, 0, 128, 128]},
//                  "button": {"rect": [128, 0, 256, 120], "border": [60, 50, 60, 50]}}}
// where "picture" is the texture resource and each rect is x, y, width, height in its pixels.
class SpriteAtlas final {
public:
    explicit SpriteAtlas(std::shared_ptr<Texture> picture) : m_Picture(std::move(picture)) {}

    const std::shared_ptr<Texture>& Picture() const { return m_Picture; }
    void Add(std::string name, Rect pixels, Vec4 borders = Vec4{0});
    // The named sprite, or nothing when the atlas has none of that name.
    std::optional<SpriteFrame> Find(std::string_view name) const;
    std::size_t Count() const { return m_Sprites.size(); }

    // The atlas resource of that path, or nullptr (with a warning).
    static std::shared_ptr<SpriteAtlas> Load(std::string_view path);
    // Lets Resources load and preload atlases before anything has asked for one.
    static void RegisterLoader();

private:
    struct Entry {
        Rect Pixels;
        Vec4 Borders;
    };
    std::shared_ptr<Texture> m_Picture;
    std::map<std::string, Entry, std::less<>> m_Sprites;
};

}  // namespace engine::ui
