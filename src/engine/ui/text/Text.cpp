/*
 * Decodes a UTF-8 string, breaks it into lines, picks a size, and draws a textured quad for each
 * visible glyph. Arrange does the layout: it tries sizes through Break, then has Balance produce
 * the final lines. Line widths are in ems and are multiplied by the size only when compared or
 * placed. The result sits in m_Layout, which Changed drops, the queries fill when it is empty, and
 * Build always replaces. Without a typeface the public queries return early, so the layout helpers
 * may dereference it.
 */
#include "engine/ui/text/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "platform/Log.h"

namespace engine::ui {
namespace {

// Shrinking halves the range of sizes this many times: finer than a pixel on any screen.
constexpr int kShrinkSteps = 16;
// Room for rounding when checking that a text fits.
constexpr float kFitSlack = 1e-4f;
// The thickest outline the atlas's distances can carry, leaving room for the soft edge.
constexpr float kMaxOutline = 0.45f;

bool IsSpace(char32_t c) { return c == U' '; }

// The characters to lay out: a tab is a space, since fonts draw no tab.
std::u32string Characters(std::string_view utf8) {
    std::u32string characters = DecodeUtf8(utf8);
    std::replace(characters.begin(), characters.end(), U'\t', U' ');
    return characters;
}

std::u32string_view TrimEnd(std::u32string_view text) {
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// The lead byte's top bits give the length, and each further byte adds six bits. For E2 82 AC, E2
// >> 4 is 14, so three bytes; c goes from 2 to 0x82 to 0x20AC, the euro sign.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = std::uint8_t(text[i]);
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        char32_t c = length == 1   ? lead
                     : length == 2 ? lead & 0x1F
                     : length == 3 ? lead & 0x0F
                                   : lead & 0x07;
        bool valid = length > 0 && i + std::size_t(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = std::uint8_t(text[i + std::size_t(k)]);
            valid = next >> 6 == 2;
            c = (c << 6) | (next & 0x3F);
        }
        decoded.push_back(valid ? c : U'\uFFFD');
        // A broken sequence gives up one byte only, so the next is tried as a lead: E2 41 reads as
        // U+FFFD and then A.
        i += valid ? std::size_t(length) : 1;
    }
    return decoded;
}

// ---- settings

void Text::SetText(std::string utf8) {
    if (utf8 == m_Text) return;
    m_Text = std::move(utf8);
    Changed();
}

void Text::SetStyle(const TextStyle& style) {
    m_Style = style;
    SetColor(style.Color);
    Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    m_Style.Typeface = std::move(font);
    Changed();
}

void Text::SetSize(float size) {
    m_Style.Size = size;
    Changed();
}

void Text::SetOutline(Vec4 color, float width) {
    m_Style.OutlineColor = color;
    m_Style.OutlineWidth = width;
    Changed();
}

void Text::SetAlignment(Align horizontal, VerticalAlign vertical) {
    m_Style.Alignment = horizontal;
    m_Style.Vertical = vertical;
    Changed();
}

void Text::SetWrap(bool wrap) {
    m_Style.Wrap = wrap;
    Changed();
}

void Text::SetAutoShrink(bool shrink, float minSize) {
    m_Style.AutoShrink = shrink;
    m_Style.MinSize = minSize;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    m_Style.LineSpacing = spacing;
    Changed();
}

void Text::Changed() {
    m_Layout.reset();
    MarkDirty();
}

// ---- layout

float Text::WidthOf(std::u32string_view characters) {
    // Must skip missing glyphs and kern as Build does, or lines would be aligned by a width they
    // are not drawn at. Trailing spaces count for nothing, so they neither force a break nor shift
    // a centred line.
    Font& font = *m_Style.Typeface;
    float width = 0;
    const Glyph* previous = nullptr;
    for (const char32_t c : TrimEnd(characters)) {
        const Glyph* glyph = font.Find(c);
        if (!glyph) continue;
        if (previous) width += font.Kerning(*previous, *glyph);
        width += glyph->Advance;
        previous = glyph;
    }
    return width;
}

// Adds words to the current line for as long as they fit. With characters 1 em wide and a width of
// 5, "aa bb cc" reaches "aa bb" at exactly 5; " cc" would make it 8, so "cc" starts the next line.
std::vector<Text::Line> Text::Break(const std::u32string& text, float widthEms, bool* cutWord) {
    std::vector<Line> lines;
    const bool wrap = m_Style.Wrap && widthEms > 0;
    std::u32string current;
    const auto finish = [&] {
        lines.push_back({current, WidthOf(current)});
        current.clear();
    };
    // A word too long for any line is cut where it stops fitting, a character at least a line.
    const auto place = [&](std::u32string_view word) {
        while (!word.empty() && WidthOf(word) > widthEms) {
            if (cutWord) *cutWord = true;
            // At least one character is taken even if it is too wide alone, otherwise the loop
            // would never end.
            std::size_t fits = 1;
            while (fits < word.size() && WidthOf(word.substr(0, fits + 1)) <= widthEms) ++fits;
            current = word.substr(0, fits);
            finish();
            word.remove_prefix(fits);
        }
        current = word;
    };
    std::size_t i = 0;
    // The end of the text finishes a line too, so an empty string gives one empty line, and a
    // trailing newline gives an empty last one.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == U'\n') {
            finish();
            if (i == text.size()) break;
            ++i;
            continue;
        }
        std::size_t start = i;
        while (i < text.size() && IsSpace(text[i])) ++i;
        const std::size_t wordStart = i;
        while (i < text.size() && !IsSpace(text[i]) && text[i] != U'\n') ++i;
        const std::u32string_view spaces{text.data() + start, wordStart - start};
        const std::u32string_view word{text.data() + wordStart, i - wordStart};
        if (wrap && current.empty()) {
            place(std::u32string{spaces}.append(word));
        } else if (!wrap ||
                   WidthOf(current + std::u32string{spaces} + std::u32string{word}) <= widthEms) {
            current.append(spaces).append(word);
        } else {
            // The spaces before the word are dropped at the break; those that open the text or
            // follow a newline are kept.
            finish();
            place(word);
        }
    }
    return lines;
}

// From the first line's ascender to the last one's descender. With metrics 0.8, -0.2 and 1.2,
// three lines at size 2 take (2 * 1.2 + 1) * 2 = 6.8. The max keeps the unsigned subtraction from
// wrapping at zero lines.
float Text::BlockHeight(std::size_t lines, float size) const {
    const Font& font = *m_Style.Typeface;
    const float pitch = font.LineHeight() * m_Style.LineSpacing;
    return (float(std::max<std::size_t>(lines, 1) - 1) * pitch + font.Ascender() -
            font.Descender()) *
           size;
}

Text::Layout Text::Arrange(const Rect& area) {
    const std::u32string characters = Characters(m_Text);
    const Vec2 box = area.Size();
    // Shrinking is there to spare words from being cut, as much as to fit the box.
    const auto fits = [&](float size) {
        bool cutWord = false;
        // The box is fixed in units, so a smaller size leaves more ems to a line: 10 units are 10
        // ems at size 1 and 20 at size 0.5.
        const std::vector<Line> lines = Break(characters, box.x / size, &cutWord);
        if (cutWord) return false;
        float widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.Width * size);
        return (box.x <= 0 || widest <= box.x + kFitSlack) &&
               (box.y <= 0 || BlockHeight(lines.size(), size) <= box.y + kFitSlack);
    };
    float size = m_Style.Size;
    if (m_Style.AutoShrink && !fits(size)) {
        // Bisects, with low moving only to sizes that fit; if no tried size does, the result is
        // MinSize. The min stops a MinSize above Size from enlarging the text.
        float low = std::min(m_Style.MinSize, size), high = size;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float middle = (low + high) / 2;
            (fits(middle) ? low : high) = middle;
        }
        size = low;
    }
    return {Balance(characters, box.x / size), size};
}

// Centred lines broken at the narrowest width that needs no more of them than the full width
// does, so a paragraph's last line is not one word left hanging under the rest. Never narrower
// than the widest word, which is never cut for it.
std::vector<Text::Line> Text::Balance(const std::u32string& text, float widthEms) {
    std::vector<Line> lines = Break(text, widthEms);
    if (!m_Style.Wrap || m_Style.Alignment != Align::Center || lines.size() < 2) return lines;
    // high only moves to widths that keep the line count, so it is the one used. Four 3-em words
    // with 1-em spaces in 12 ems break as three and one; the search narrows to about 7, which
    // still takes two lines but puts two words on each.
    float low = 0, high = widthEms;
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (low + high) / 2;
        bool cutWord = false;
        const bool tooNarrow = Break(text, middle, &cutWord).size() > lines.size() || cutWord;
        (tooNarrow ? low : high) = middle;
    }
    return Break(text, high);
}

float Text::FirstBaseline(const Rect& area, std::size_t lines, float size) const {
    const Font& font = *m_Style.Typeface;
    const float pitch = font.LineHeight() * m_Style.LineSpacing * size;
    const float below = float(std::max<std::size_t>(lines, 1) - 1) * pitch;
    switch (m_Style.Vertical) {
        case VerticalAlign::Top:
            return area.Max.y - font.Ascender() * size;
        case VerticalAlign::Bottom:
            // With descender -0.2, pitch 1.2, size 1 and three lines, the first baseline is 0.2 +
            // 2.4 = 2.6 above the bottom edge.
            return area.Min.y - font.Descender() * size + below;
        case VerticalAlign::Middle:
            break;
    }
    // Centred on the capitals, which is where the eye puts the middle of a word.
    return area.Center().y - font.CapHeight() * size / 2 + below / 2;
}

float Text::LineStart(const Rect& area, float width) const {
    switch (m_Style.Alignment) {
        case Align::Left:
            return area.Min.x;
        case Align::Right:
            return area.Max.x - width;
        case Align::Center:
            break;
    }
    return area.Center().x - width / 2;
}

float Text::ShownSize() {
    if (!m_Style.Typeface) return m_Style.Size;
    // Laid out on demand, and kept until Changed drops it or Build replaces it.
    if (!m_Layout) m_Layout = Arrange(Area());
    return m_Layout->Size;
}

std::vector<std::u32string> Text::Lines() {
    std::vector<std::u32string> lines;
    if (!m_Style.Typeface) return lines;
    if (!m_Layout) m_Layout = Arrange(Area());
    for (const Line& line : m_Layout->Lines) lines.push_back(line.Characters);
    return lines;
}

Rect Text::Bounds() {
    const Rect area = Area();
    if (!m_Style.Typeface) return {area.Center(), area.Center()};
    if (!m_Layout) m_Layout = Arrange(area);
    const float size = m_Layout->Size;
    const std::size_t count = m_Layout->Lines.size();
    const Font& font = *m_Style.Typeface;
    const float top = FirstBaseline(area, count, size) + font.Ascender() * size;
    // Inverted extremes that the first line replaces; Break gives at least one line.
    Rect bounds{{1e30f, top - BlockHeight(count, size)}, {-1e30f, top}};
    for (const Line& line : m_Layout->Lines) {
        const float start = LineStart(area, line.Width * size);
        bounds.Min.x = std::min(bounds.Min.x, start);
        bounds.Max.x = std::max(bounds.Max.x, start + line.Width * size);
    }
    return bounds;
}

Vec2 Text::Measure(std::string_view utf8) {
    if (!m_Style.Typeface) return Vec2{0};
    // Zero width turns wrapping off, though newlines still split. The style's full size is used,
    // and m_Layout is left alone.
    const std::vector<Line> lines = Break(Characters(utf8), 0);
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.Width);
    return {widest * m_Style.Size, BlockHeight(lines.size(), m_Style.Size)};
}

// ---- drawing

void Text::Build(MeshBuilder& builder, const Rect& area) {
    if (!m_Style.Typeface) {
        if (!m_Text.empty()) Log::Warning("Text: {} has no font", Owner().Name());
        return;
    }
    // Arranged anew even when a layout is kept, since that one may have been made for another
    // rectangle.
    m_Layout = Arrange(area);
    Font& font = *m_Style.Typeface;
    const float size = m_Layout->Size;
    const float pitch = font.LineHeight() * m_Style.LineSpacing * size;
    const float atlas = float(Font::kAtlasSize);
    Vec2 pen{0, FirstBaseline(area, m_Layout->Lines.size(), size)};
    for (const Line& line : m_Layout->Lines) {
        pen.x = LineStart(area, line.Width * size);
        const Glyph* previous = nullptr;
        for (const char32_t c : line.Characters) {
            const Glyph* glyph = font.Find(c);
            if (!glyph) continue;
            if (previous) pen.x += font.Kerning(*previous, *glyph) * size;
            if (glyph->Visible) {
                const Rect& p = glyph->Pixels;
                // The box has y up and the atlas y down, so the box's lower edge takes the larger
                // pixel y.
                builder.AddQuad({pen + glyph->Box.Min * size, pen + glyph->Box.Max * size},
                                {Vec2{p.Min.x, p.Max.y} / atlas, Vec2{p.Max.x, p.Min.y} / atlas});
            }
            pen.x += glyph->Advance * size;
            previous = glyph;
        }
        pen.y -= pitch;
    }
}

void Text::Paint(Material& material, Vec4 color) {
    if (!m_Style.Typeface) return;
    material.SetMainTexture(m_Style.Typeface->Atlas());
    material.SetColor("_FaceColor", color);
    material.SetColor("_OutlineColor", m_Style.OutlineColor * Vec4{1, 1, 1, color.a});
    // The atlas keeps 0.5 of its range for Font::SpreadEms of distance.
    const float perEm = 0.5f / Font::SpreadEms();
    // perEm is 0.5 / (10 / 64) = 3.2, so an outline of 0.1 ems becomes 0.32, and the cap of 0.45
    // is reached at about 0.14 ems.
    material.SetFloat("_OutlineWidth", std::min(kMaxOutline, m_Style.OutlineWidth * perEm));
    material.SetFloat("_Softness", m_Style.Softness);
}

}  // namespace engine::ui
