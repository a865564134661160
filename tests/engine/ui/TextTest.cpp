#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Kit.h"
#include "engine/ui/UiRig.h"
#include "engine/ui/text/Text.h"
#include "platform/Program.h"

namespace engine::ui {
namespace {

std::u32string U32(std::string_view text) { return DecodeUtf8(text); }

std::shared_ptr<Font> ShippedFont(std::string_view path) {
    Resources::SetSearchFolders(platform::Program::ShippedDataFolders());
    return Font::Load(path);
}

class Texts : public testing::Test {
protected:
    Text& Make(std::string_view text, Vec2 box, TextStyle style) {
        style.Typeface = body;
        return Label(canvas, "Label", text, style, box);
    }
    // The widest line as drawn, in units.
    float Widest(Text& label) {
        float widest = 0;
        for (const std::u32string& line : label.Lines()) {
            Text& probe = Make("", {0, 0}, {.Size = label.ShownSize()});
            std::string utf8;
            for (char32_t c : line) utf8.push_back(char(c));
            widest = std::max(widest, probe.Measure(utf8).x);
        }
        return widest;
    }

    Canvas& canvas = MakeCanvas("Canvas", glm::ivec2{540, 960});
    std::shared_ptr<Font> body = ShippedFont("Fonts/Body");
};

TEST_F(Texts, TheShippedFontsLoadAsDistanceFields) {
    ASSERT_TRUE(body);
    ASSERT_TRUE(Font::Load("Fonts/Display"));
    const Glyph* stem = body->Find(U'l');
    ASSERT_TRUE(stem && stem->Visible);
    const Texture& atlas = *body->Atlas();
    const Vec2 middle = stem->Pixels.Center();
    EXPECT_GT(atlas.PixelAt(int(middle.x), int(middle.y)).a, 0.5f);  // inside the stroke
    EXPECT_LT(atlas.PixelAt(int(stem->Pixels.Min.x), int(stem->Pixels.Min.y)).a, 0.1f);
    EXPECT_GT(body->Ascender(), body->CapHeight());
    EXPECT_LT(body->Descender(), 0);
    // Characters the font lacks show as its question mark.
    EXPECT_EQ(body->Find(U'\u4E2D')->Index, body->Find(U'?')->Index);
    EXPECT_FALSE(Font::Load("Fonts/Missing"));
}

// A score's next digit should not wait on FreeType in the middle of a run.
TEST_F(Texts, FontsDrawTheirGlyphsAheadWithinTheTimeGiven) {
    const auto fresh =
        Font::FromFile(platform::Program::ShippedDataFolders()[1] / "Fonts" / "Body.ttf");
    ASSERT_TRUE(fresh);
    const std::uint64_t blank = fresh->Atlas()->Version();
    EXPECT_TRUE(Font::DrawAhead(std::chrono::microseconds{0})) << "no time, nothing drawn";
    EXPECT_EQ(fresh->Atlas()->Version(), blank);

    while (Font::DrawAhead(std::chrono::milliseconds{50})) {
    }
    const std::uint64_t ahead = fresh->Atlas()->Version();
    EXPECT_GT(ahead, blank);
    for (const char32_t c : std::u32string_view{U"07AZaz!~"}) ASSERT_TRUE(fresh->Find(c));
    EXPECT_EQ(fresh->Atlas()->Version(), ahead) << "asking later draws nothing new";
    fresh->Find(U'\u00E9');
    EXPECT_GT(fresh->Atlas()->Version(), ahead) << "beyond ASCII, glyphs still come when asked";
}

TEST_F(Texts, WrappingBreaksAtSpacesWithinTheWidth) {
    const std::string mission = "Collect 890 coins to get a saddle";
    Text& label = Make(mission, {4, 3}, {.Size = 0.6f, .Alignment = Align::Left, .Wrap = true});
    const std::vector<std::u32string> lines = label.Lines();
    ASSERT_GT(lines.size(), 1u);
    std::u32string joined;
    for (const std::u32string& line : lines) joined += (joined.empty() ? U"" : U" ") + line;
    EXPECT_EQ(joined, U32(mission));
    EXPECT_LE(Widest(label), 4 + 1e-4);
    // Each line is as full as it can be: the next word would not have fitted.
    Text& probe = Make("", {0, 0}, {.Size = 0.6f});
    std::string first(lines[0].begin(), lines[0].end());
    std::string next(lines[1].begin(), lines[1].begin() + long(lines[1].find(U' ')));
    EXPECT_GT(probe.Measure(first + " " + next).x, 4);

    // A word longer than a line is cut where it stops fitting.
    Text& word = Make("Supercalifragilistic", {2, 3}, {.Size = 0.6f, .Wrap = true});
    EXPECT_GT(word.Lines().size(), 1u);
    EXPECT_LE(Widest(word), 2 + 1e-4);
    // Line breaks in the text always break.
    EXPECT_EQ(Make("Swipe Up To\nJump!", {8, 3}, {}).Lines().size(), 2u);
}

// Centred, the lines even out: no word is left alone under a full line, and no more lines are
// used than the full width needs. Set to one side, each line is filled.
TEST_F(Texts, CentredLinesAreBalancedAndNoWordHangsAlone) {
    const std::string question = "Are you sure you want to quit?";
    Text& probe = Make("", {0, 0}, {.Size = 1});
    const float width = probe.Measure("Are you sure you want to").x + 0.05f;
    Text& left = Make(question, {width, 4}, {.Alignment = Align::Left, .Wrap = true});
    ASSERT_EQ(left.Lines().size(), 2u);
    EXPECT_EQ(left.Lines()[1], U"quit?");
    Text& centred = Make(question, {width, 4}, {.Wrap = true});
    const std::vector<std::u32string> lines = centred.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0] + U" " + lines[1], U32(question));
    EXPECT_NE(lines[1].find(U' '), std::u32string::npos) << "more than one word on the last line";
    EXPECT_LT(Widest(centred), Widest(left));
    // A single word wider than the box is cut as before, not balanced into more pieces.
    EXPECT_EQ(
        Make("Supercalifragilistic", {2, 3}, {.Size = 0.6f, .Wrap = true}).Lines(),
        Make("Supercalifragilistic", {2, 3}, {.Size = 0.6f, .Alignment = Align::Left, .Wrap = true})
            .Lines());
}

TEST_F(Texts, AutoShrinkFitsTheBoxAndLeavesFittingTextAlone) {
    Text& score = Make("Score 1,234,567,890", {4, 1}, {.Size = 1, .AutoShrink = true});
    EXPECT_LT(score.ShownSize(), 1);
    EXPECT_LE(Widest(score), 4 + 1e-3);
    EXPECT_GT(Widest(score), 4 * 0.98f);  // no smaller than it has to be
    EXPECT_EQ(Make("Play!", {4, 1.5f}, {.Size = 1, .AutoShrink = true}).ShownSize(), 1);

    // Wrapped and shrunk: as large as fits in the lines the box has room for.
    Text& tip = Make("Double Tap For Rainbow Shield!", {4, 1.4f},
                     {.Size = 1, .Wrap = true, .AutoShrink = true});
    EXPECT_LT(tip.ShownSize(), 1);
    EXPECT_LE(tip.Bounds().Size().y, 1.4f + 1e-3);
    EXPECT_LE(Widest(tip), 4 + 1e-3);
    // A word too long for the box's width at full size shrinks whole rather than breaking
    // in two, though two lines would have fitted its height.
    Text& name = Make("Donkey", {1.2f, 1.2f}, {.Size = 0.4f, .Wrap = true, .AutoShrink = true});
    EXPECT_EQ(name.Lines(), std::vector<std::u32string>{U"Donkey"});
    EXPECT_LT(name.ShownSize(), 0.4f);
    // Never below the smallest size asked for, even if it then overflows.
    EXPECT_EQ(
        Make("A long line of words", {0.5f, 0.5f}, {.Size = 1, .AutoShrink = true, .MinSize = 0.3f})
            .ShownSize(),
        0.3f);
}

TEST_F(Texts, AlignmentPlacesTheLinesInTheBox) {
    for (const auto& [align, left] :
         {std::pair{Align::Left, -3.0f}, std::pair{Align::Right, 3.0f}}) {
        Text& label = Make("Play!", {6, 2}, {.Alignment = align});
        const Rect bounds = label.Bounds();
        EXPECT_NEAR(align == Align::Left ? bounds.Min.x : bounds.Max.x, left, 1e-4);
    }
    Text& centred = Make("Play!", {6, 2}, {});
    EXPECT_NEAR(centred.Bounds().Center().x, 0, 1e-4);
    // Middle alignment centres the capitals: their top and the baseline sit evenly about 0.
    const float baseline = centred.Bounds().Max.y - body->Ascender();
    EXPECT_NEAR(baseline + body->CapHeight() / 2, 0, 1e-4);
    Text& top = Make("Play!", {6, 2}, {.Vertical = VerticalAlign::Top});
    EXPECT_NEAR(top.Bounds().Max.y, 1, 1e-4);
}

TEST_F(Texts, TheMeshHasAQuadPerLetterAndTheMaterialItsOutline) {
    Text& label = Make("Play!", {6, 2},
                       {.Size = 1.2f,
                        .Color = {1, 1, 1, 1},
                        .OutlineColor = {0.1f, 0.4f, 0.1f, 1},
                        .OutlineWidth = 0.08f});
    label.SetAlpha(0.5f);
    label.Refresh();
    EXPECT_EQ(label.GetMesh()->Data().Indices.size(), 5u * 6);
    const Material& material = *label.GetMaterial();
    EXPECT_EQ(material.GetShader(), Shader::Text);
    EXPECT_EQ(material.MainTexture(), body->Atlas());
    EXPECT_EQ(material.GetColor("_FaceColor"), (Vec4{1, 1, 1, 0.5f}));
    EXPECT_EQ(material.GetColor("_OutlineColor"), (Vec4{0.1f, 0.4f, 0.1f, 0.5f}));
    EXPECT_NEAR(material.GetFloat("_OutlineWidth"), 0.08f * 0.5f / Font::SpreadEms(), 1e-6);
    EXPECT_EQ(material.GetFloat("_Softness", -1), 0);
}

}  // namespace
}  // namespace engine::ui
