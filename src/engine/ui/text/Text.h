#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/Font.h"

namespace engine::ui {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// How a text looks. Sizes are in interface units: Size is the em, the outline a share of it.
struct TextStyle {
    std::shared_ptr<Font> Typeface;
    float Size = 1;
    Vec4 Color{1};
    Vec4 OutlineColor{0, 0, 0, 1};
    float OutlineWidth = 0;  // in ems; up to about a tenth looks right
    Align Alignment = Align::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    float LineSpacing = 1;  // times the font's own
    bool Wrap = false;      // break lines to the element's width
    // Shrink (down to MinSize) until the text fits the element's rectangle.
    bool AutoShrink = false;
    float MinSize = 0.1f;
    // Extra blur at the edges, in the atlas's distance units; the shader keeps edges a pixel
    // sharp by itself at any size, so 0 is crisp.
    float Softness = 0;
};

// A string laid out in a font inside its element's rectangle (without an element, around its
// origin): aligned, wrapped at spaces (a word too long for a line is cut), shrunk to fit when
// asked, and drawn with the distance-field text shader, so it is crisp and its outline even at
// any size on any screen. "\n" starts a new line. The face colour is the graphic's colour.
class Text final : public Graphic {
public:
    Text() : Graphic(Shader::Text) {}

    const std::string& String() const { return m_Text; }
    void SetText(std::string utf8);

    const TextStyle& Style() const { return m_Style; }
    void SetStyle(const TextStyle& style);
    void SetFont(std::shared_ptr<Font> font);
    void SetSize(float size);
    void SetOutline(Vec4 color, float width);
    void SetAlignment(Align horizontal, VerticalAlign vertical);
    void SetWrap(bool wrap);
    void SetAutoShrink(bool shrink, float minSize = 0.1f);
    void SetLineSpacing(float spacing);

    // The size the text is drawn at, after any shrinking.
    float ShownSize();
    // The lines as laid out, and the box around them in this object's space.
    std::vector<std::u32string> Lines();
    Rect Bounds();
    // The width and height a string would take in this style, unwrapped.
    Vec2 Measure(std::string_view utf8);

protected:
    Rect NaturalArea() const override { return {}; }
    void Build(MeshBuilder& builder, const Rect& area) override;
    void Paint(Material& material, Vec4 color) override;

private:
    struct Line {
        std::u32string Characters;
        float Width = 0;  // in ems
    };
    struct Layout {
        std::vector<Line> Lines;
        float Size = 1;
    };
    // Lines no wider than widthEms; a word too long for a line is cut, and cutWord told so.
    std::vector<Line> Break(const std::u32string& text, float widthEms, bool* cutWord = nullptr);
    std::vector<Line> Balance(const std::u32string& text, float widthEms);
    Layout Arrange(const Rect& area);
    float WidthOf(std::u32string_view characters);
    float BlockHeight(std::size_t lines, float size) const;
    float FirstBaseline(const Rect& area, std::size_t lines, float size) const;
    float LineStart(const Rect& area, float width) const;
    void Changed();

    std::string m_Text;
    TextStyle m_Style;
    std::optional<Layout> m_Layout;
};

// The characters of UTF-8 text; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine::ui
