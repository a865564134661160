/*
 * Reads a typeface through FreeType and turns its characters into distance-field glyphs packed in
 * one atlas texture. FromFile opens the face and queues the font for DrawAhead, while Find serves
 * a glyph from the map or rasterises it on first request. DrawAhead goes through that same Find,
 * so glyphs drawn early and on demand share the maps, the atlas and the packing pen. Ems come from
 * two scales: font units over UnitsPerEm for line metrics and kerning, pixels over kPixelsPerEm
 * for glyphs.
 */
#include "engine/ui/text/Font.h"

#include <algorithm>
#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include "engine/core/Resources.h"
#include "platform/Log.h"

namespace engine::ui {
namespace {

// Packed glyphs keep a pixel apart, so sampling one never bleeds into its neighbour.
constexpr int kGap = 1;
// 26.6 fixed point, as FreeType measures.
constexpr float kFixed = 64;

// What most text in the game is made of, the commonest first.
const std::u32string& AheadOfUse() {
    static const std::u32string characters = [] {
        std::u32string ordered = U"0123456789";
        for (char32_t c = U'A'; c <= U'Z'; ++c) ordered.push_back(c);
        for (char32_t c = U'a'; c <= U'z'; ++c) ordered.push_back(c);
        for (char32_t c = U' '; c <= U'~'; ++c)
            if (ordered.find(c) == std::u32string::npos) ordered.push_back(c);
        return ordered;
    }();
    return characters;
}

// The fonts read so far that still have glyphs to draw ahead.
std::vector<std::weak_ptr<Font>>& ReadAhead() {
    // Weak, so waiting here keeps no font alive; DrawAhead skips one that has gone.
    static std::vector<std::weak_ptr<Font>> fonts;
    return fonts;
}

}  // namespace

struct Font::Face {
    FT_Library Library = nullptr;
    FT_Face Handle = nullptr;
    float UnitsPerEm = 1000;

    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    // The face goes first, because closing the library frees the faces it still owns. Either may
    // be null when FromFile gives up halfway.
    ~Face() {
        if (Handle) FT_Done_Face(Handle);
        if (Library) FT_Done_FreeType(Library);
    }
};

std::shared_ptr<Font> Font::Load(std::string_view path) {
    static std::once_flag registered;
    std::call_once(registered, [] {
        Resources::RegisterLoader<Font>({".otf", ".ttf"}, &Font::FromFile);
    });
    return Resources::Load<Font>(path);
}

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    auto face = std::make_unique<Face>();
    if (FT_Init_FreeType(&face->Library) != 0) {
        Log::Error("Font: FreeType would not start");
        return nullptr;
    }
    // Set before any glyph is rendered: the bsdf module makes distances from bitmaps, and the
    // spread is the margin it adds on each side.
    FT_Int spread = kSpread;
    FT_Property_Set(face->Library, "bsdf", "spread", &spread);
    if (FT_New_Face(face->Library, file.string().c_str(), 0, &face->Handle) != 0 ||
        FT_Set_Pixel_Sizes(face->Handle, 0, kPixelsPerEm) != 0) {
        Log::Warning("Font: {} is not a font that can be read", file.filename().string());
        return nullptr;
    }
    face->UnitsPerEm = float(face->Handle->units_per_EM);
    auto font = std::make_shared<Font>(std::move(face));
    ReadAhead().push_back(font);
    return font;
}

bool Font::DrawAhead(std::chrono::microseconds time) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + time;
    std::vector<std::weak_ptr<Font>>& fonts = ReadAhead();
    for (const std::weak_ptr<Font>& weak : fonts) {
        const std::shared_ptr<Font> font = weak.lock();
        if (!font) continue;
        const std::u32string& ahead = AheadOfUse();
        while (font->m_AheadDone < ahead.size()) {
            // Checked before each glyph, so a call can overrun by the one glyph it had begun. The
            // index moves on even when Find returns null, so a glyph that cannot be drawn does not
            // hold up the rest.
            if (Clock::now() >= until) return true;
            font->Find(ahead[font->m_AheadDone++]);
        }
    }
    // Every font still read is done now.
    fonts.clear();
    return false;
}

Font::Font(std::unique_ptr<Face> face)
    : m_Face(std::move(face)),
      m_Atlas(std::make_shared<Texture>(
          kAtlasSize, kAtlasSize, Texture::Format::Single,
          std::vector<std::uint8_t>(std::size_t(kAtlasSize) * kAtlasSize))) {
    m_Atlas->SetMipmaps(false);
    const FT_Face handle = m_Face->Handle;
    const float em = m_Face->UnitsPerEm;
    m_Ascender = float(handle->ascender) / em;
    m_Descender = float(handle->descender) / em;
    m_LineHeight = float(handle->height) / em;
    // Unscaled, so the bearing is in font units like the metrics above; if the load fails, the
    // default of 0.7 stays.
    if (FT_Load_Char(handle, 'H', FT_LOAD_NO_SCALE) == 0)
        m_CapHeight = float(handle->glyph->metrics.horiBearingY) / em;
}

Font::~Font() = default;

const Glyph* Font::Find(char32_t character) {
    // An unordered_map keeps its elements in place as it grows, so pointers handed out earlier
    // survive later calls. Erasing entries would break callers such as Text, which hold the
    // previous glyph.
    if (const auto it = m_Glyphs.find(character); it != m_Glyphs.end()) return &it->second;
    if (m_Missing.contains(character)) return nullptr;
    const unsigned index = FT_Get_Char_Index(m_Face->Handle, character);
    std::optional<Glyph> glyph;
    if (index != 0) {
        glyph = Rasterise(index);
    } else if (character != U'?') {
        // A character the font lacks shows as a question mark rather than vanishing.
        if (const Glyph* stand = Find(U'?')) glyph = *stand;
    }
    if (!glyph) {
        m_Missing[character] = true;
        return nullptr;
    }
    return &m_Glyphs.emplace(character, *glyph).first->second;
}

std::optional<Glyph> Font::Rasterise(unsigned index) {
    const FT_Face handle = m_Face->Handle;
    if (FT_Load_Glyph(handle, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) != 0)
        return std::nullopt;
    const FT_GlyphSlot slot = handle->glyph;
    Glyph glyph{{}, {}, float(slot->advance.x) / kFixed / kPixelsPerEm, false, index};
    // A space has no contours but still has an advance, so it returns a glyph and not nullopt.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE && slot->outline.n_contours == 0) return glyph;
    // Distances from an antialiased bitmap: several times quicker than from the outline, and
    // as good at this size.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)
        return glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    const int width = int(bitmap.width), height = int(bitmap.rows);
    // With the pen at 980, a glyph 50 wide would end at 1030, past 1024, so it opens a new row
    // below the tallest glyph of this one.
    if (m_PenX + width > kAtlasSize) {
        m_PenX = 0;
        m_PenY += m_RowHeight + kGap;
        m_RowHeight = 0;
    }
    if (m_PenY + height > kAtlasSize) {
        if (!m_Full) Log::Warning("Font: the glyph atlas is full; further characters are left out");
        m_Full = true;
        return std::nullopt;
    }
    std::uint8_t* rows = m_Atlas->EditRows(m_PenY, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch, width,
                    rows + std::size_t(y) * kAtlasSize + std::size_t(m_PenX));
    const float left = float(slot->bitmap_left) / kPixelsPerEm;
    const float top = float(slot->bitmap_top) / kPixelsPerEm;
    // The bitmap's top is measured up from the baseline: top 48 and height 64 give a box from
    // -0.25 to 0.75 ems.
    glyph.Box = {{left, top - float(height) / kPixelsPerEm},
                 {left + float(width) / kPixelsPerEm, top}};
    glyph.Pixels = {{float(m_PenX), float(m_PenY)},
                    {float(m_PenX + width), float(m_PenY + height)}};
    glyph.Visible = true;
    m_PenX += width + kGap;
    m_RowHeight = std::max(m_RowHeight, height);
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    if (!FT_HAS_KERNING(m_Face->Handle)) return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(m_Face->Handle, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning);
    // -50 in a font of 1000 units per em gives -0.05 ems.
    return float(kerning.x) / m_Face->UnitsPerEm;
}

}  // namespace engine::ui
