#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// One character's picture in a font's atlas and how it sits on the line, in ems (the font size).
struct Glyph {
    Rect Box;        // around the pen on the baseline, y up; includes the distance margin
    Rect Pixels;     // in the atlas, x right and y down from the top left
    float Advance;   // how far the pen moves on
    bool Visible;    // a space has nothing to draw
    unsigned Index;  // the font's own number for it, for kerning
};

// A typeface drawn as signed distances: each glyph is rasterised once, large, into an atlas
// whose pixels hold how far they lie inside (above 0.5) or outside (below) the outline, so one
// atlas draws crisp letters and outlines at any size. Glyphs are added as text first asks for
// them. As a resource "Fonts/Display" it is the file Fonts/Display.otf or .ttf.
class Font final {
public:
    // The atlas is this many pixels square and each glyph is drawn this many pixels to the em,
    // with distances kept this far either side of an edge: enough for an outline of a tenth of
    // the size and soft edges beyond it.
    static constexpr int kAtlasSize = 1024;
    static constexpr int kPixelsPerEm = 64;
    static constexpr int kSpread = 10;

    // The font resource of that path, or nullptr (with a warning).
    static std::shared_ptr<Font> Load(std::string_view path);
    // A font from a file, or nullptr (with a warning) when it cannot be read.
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The glyph for a character: the font's replacement when it has none, nullptr when even
    // that cannot be drawn or the atlas is full.
    const Glyph* Find(char32_t character);
    // Rasterises glyphs that fonts read from files have not been asked for yet (digits, letters and
    // the rest of printable ASCII) until the time is spent; whether any are still to come. A
    // game that draws calls it every frame, so a score's new digit or a screen's first word seldom
    // waits for its glyphs.
    static bool DrawAhead(std::chrono::microseconds time);
    // How much closer (negative) or further apart two neighbouring characters sit, in ems.
    float Kerning(const Glyph& left, const Glyph& right) const;

    // Line metrics in ems: the ascender above the baseline, the descender below it (negative),
    // the distance between baselines, and the height of capital letters.
    float Ascender() const { return m_Ascender; }
    float Descender() const { return m_Descender; }
    float LineHeight() const { return m_LineHeight; }
    float CapHeight() const { return m_CapHeight; }
    // The distance that 0.5 of the atlas's range covers, in ems.
    static constexpr float SpreadEms() { return float(kSpread) / float(kPixelsPerEm); }

    // The atlas with every glyph found so far.
    const std::shared_ptr<Texture>& Atlas() const { return m_Atlas; }

    struct Face;  // the font file as FreeType holds it
    explicit Font(std::unique_ptr<Face> face);

private:
    std::optional<Glyph> Rasterise(unsigned index);

    std::unique_ptr<Face> m_Face;
    // One channel of distances; each new glyph is drawn into it in place, so only its rows go
    // to the GPU again.
    std::shared_ptr<Texture> m_Atlas;
    bool m_Full = false;
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::unordered_map<char32_t, bool> m_Missing;
    std::size_t m_AheadDone = 0;  // of the characters rasterised before they are asked for
    float m_Ascender = 0.8f;
    float m_Descender = -0.2f;
    float m_LineHeight = 1.2f;
    float m_CapHeight = 0.7f;
    // Shelf packing: glyphs fill rows left to right, each row as tall as its tallest glyph.
    int m_PenX = 0;
    int m_PenY = 0;
    int m_RowHeight = 0;
};

}  // namespace engine::ui
