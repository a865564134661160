/*
 * Pins the exact results of the ZQUtility helpers, of the older ZQSharedScripts copy where the two
 * differ, and of the screen multipliers and enum listing beside them. The text and number cases
 * call static functions directly and compare with literals. Cases that make objects, run tweens or
 * read the log construct a GameRig first and keep it alive to the end of the test. Cases that
 * depend on the screen set engine::Screen before they call the code, and the touch-distance ones
 * do that in a process of their own.
 */
#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/DrawingSettings.h"
#include "core/ZQSharedScripts/Utility.h"
#include "core/ZQUtility.h"
#include "core/ZQUtils/Generic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"
#include "track/scenery/BillboardPlane.h"

namespace {

using engine::Vec3;

TEST(ZQUtility, RoundingFollowsEachOperationsOwnRule) {
    struct Case {
        float Value;
        int ToInt, Up;
    };
    // The first expectation goes up only when the fraction is above one half: 2.5 gives 2, 2.51
    // gives 3. The second goes up for a fraction however small, so 0.5001 gives 1. Below zero both
    // just drop the fraction, so -2.7 gives -2 and not -3.
    for (const Case c : {Case{0.5f, 0, 1}, Case{0.5001f, 1, 1}, Case{3.0f, 3, 3}, Case{-0.7f, 0, 0},
                         Case{2.5f, 2, 3}, Case{2.51f, 3, 3}, Case{-2.7f, -2, -2}}) {
        EXPECT_EQ(ZQUtility::RoundFloatToInt(c.Value), c.ToInt) << c.Value;
        EXPECT_EQ(ZQUtility::RoundUp(c.Value), c.Up) << c.Value;
    }
    // Goes down to a multiple of the second argument and never to the nearest one: 9 gives 0
    // although 10 is closer.
    EXPECT_EQ(ZQUtility::RoundToNumber(25, 10), 20);
    EXPECT_EQ(ZQUtility::RoundToNumber(10, 10), 10);
    EXPECT_EQ(ZQUtility::RoundToNumber(9, 10), 0);

    // Halves go to the even neighbour, so 2.5 and 3.5 part ways. Negative digits round left of the
    // point: 1250 is 12.5 hundreds and becomes 12 hundreds, 1350 is 13.5 and becomes 14.
    EXPECT_EQ(ZQUtility::Round(2.5, 0), 2);
    EXPECT_EQ(ZQUtility::Round(3.5, 0), 4);
    EXPECT_EQ(ZQUtility::Round(1250, -2), 1200);
    EXPECT_EQ(ZQUtility::Round(1350, -2), 1400);
    EXPECT_DOUBLE_EQ(ZQUtility::Round(1.2345, 2), 1.23);
    // 15 is the largest digit count accepted; the next block tries the first one beyond it.
    EXPECT_EQ(ZQUtility::Round(7, 15), 7);
    // A value too large to carry decimals is whole already; scaling it up must not overflow.
    EXPECT_EQ(ZQUtility::Round(1e300, 15), 1e300);
    EXPECT_EQ(ZQUtility::Round(-1e300, 2), -1e300);
    // Caught by hand because the message is checked as well as the type. ADD_FAILURE covers the
    // path on which nothing is thrown.
    try {
        ZQUtility::Round(1, 16);
        ADD_FAILURE() << "16 digits were accepted";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "digits: Rounding digits must be between -15 and 15, inclusive.");
    }
    EXPECT_THROW(ZQUtility::Round(1, -16), std::out_of_range);
}

TEST(ZQUtility, BezierBlendsTheControlPointsAndClampsT) {
    const std::array<Vec3, 3> arc{Vec3{0, 0, 0}, Vec3{1, 2, 0}, Vec3{2, 0, 0}};
    // With three points the weights at one half are 1/4, 1/2 and 1/4, so x is 0.5 * 1 + 0.25 * 2 =
    // 1 and y is 0.5 * 2 = 1.
    EXPECT_EQ(ZQUtility::Bezier(arc, 0.5f), Vec3(1, 1, 0));
    // T outside 0 to 1 counts as the nearer end, so the curve never runs on past its first or last
    // point.
    EXPECT_EQ(ZQUtility::Bezier(arc, 1.5f), arc.back());
    EXPECT_EQ(ZQUtility::Bezier(arc, -1), arc.front());
    const std::array<Vec3, 2> line{Vec3{0, 0, 0}, Vec3{4, 0, 8}};
    EXPECT_EQ(ZQUtility::Bezier(line, 0.25f), Vec3(1, 0, 2));
    // A single point is the answer for this t as it stands, and an empty list gives the origin.
    EXPECT_EQ(ZQUtility::Bezier(std::span{arc}.first(1), 0.7f), arc.front());
    EXPECT_EQ(ZQUtility::Bezier({}, 0.5f), Vec3(0));
}

TEST(ZQUtility, WordWrapBreaksAtSpacesAndCutsLongWordsHard) {
    struct Case {
        const char* Text;
        int Width;
        const char* Wrapped;
    };
    for (const Case c : {
             // "aaa bbb" is exactly 7 letters, so it fits a width of 7 and breaks at 6. Spaces at
             // a break are dropped, empty lines stay, and each wrapped line ends in a newline, the
             // last one too. A width of 0 turns wrapping off and adds no newline.
             Case{"aaa bbb ccc", 7, "aaa bbb\nccc\n"},
             Case{"aaa bbb ccc", 6, "aaa\nbbb\nccc\n"},
             Case{"abcdefghij", 4, "abcd\nefgh\nij\n"},
             Case{"one   two", 5, "one\ntwo\n"},
             Case{"a\n\nb", 5, "a\n\nb\n"},
             Case{"short", 10, "short\n"},
             Case{"left alone", 0, "left alone"},
         }) {
        EXPECT_EQ(ZQUtility::WordWrap(c.Text, c.Width), c.Wrapped) << c.Text << " at " << c.Width;
    }
}

TEST(ZQUtility, BreakLineNeverLooksPastTheText) {
    // Only the first three letters are the text; what follows them in memory is not.
    const std::string_view text = std::string_view{"abcdefgh ij"}.substr(0, 3);
    // The result is a length counted from the start position, not an index: from position 1 two
    // letters are left, and at the very end none.
    EXPECT_EQ(ZQUtility::BreakLine(text, 0, 9), 3);
    EXPECT_EQ(ZQUtility::BreakLine(text, 1, 5), 2);
    EXPECT_EQ(ZQUtility::BreakLine(text, 3, 5), 0);
    // Four letters would reach into "cd", so the line goes back to the space and keeps the 2
    // letters before it.
    EXPECT_EQ(ZQUtility::BreakLine("ab cd ef", 0, 4), 2);
}

TEST(ZQUtility, ShortenNameKeepsTheFirstNameAndAnInitial) {
    EXPECT_EQ(ZQUtility::ShortenName("John Smith", 10), "John Smith");
    // "John S." takes 7 letters and so fits into 8.
    EXPECT_EQ(ZQUtility::ShortenName("John Smith", 8), "John S.");
    // At 5 the short form no longer fits either, so the full name is cut hard and keeps its space.
    EXPECT_EQ(ZQUtility::ShortenName("John Smith", 5), "John ");
    EXPECT_EQ(ZQUtility::ShortenName("Bartholomew", 4), "Bart");
    // Lengths count letters, and no letter is split in two.
    EXPECT_EQ(ZQUtility::ShortenName("Zoë Åberg", 9), "Zoë Åberg");
    // The result is 6 letters but 8 bytes in UTF-8, so a count of bytes would cut it too early.
    EXPECT_EQ(ZQUtility::ShortenName("Zoë Åberg", 6), "Zoë Å.");
    EXPECT_EQ(ZQUtility::ShortenName("Émilie", 2), "Ém");
}

TEST(ZQUtility, NumbersGetThousandsSeparators) {
    EXPECT_EQ(ZQUtility::NumberWithCommas(std::int64_t{1'000'000}), "1,000,000");
    EXPECT_EQ(ZQUtility::NumberWithCommas(std::int64_t{999}), "999");
    // The sign is no digit: six digits make two groups, and no comma follows the minus.
    EXPECT_EQ(ZQUtility::NumberWithCommas(std::int64_t{-123'456}), "-123,456");
    EXPECT_EQ(ZQUtility::NumberWithCommas(1024.0, 2), "1,024.00");
    EXPECT_EQ(ZQUtility::NumberWithCommas(1.5, 2), "1.50");
    // A negative number of decimals counts as none.
    EXPECT_EQ(ZQUtility::NumberWithCommas(1234.4, -1), "1,234");
}

TEST(ZQUtility, UrlEscapingKeepsTheUrisStructure) {
    // The space and both bytes of the accented letter are escaped, while the marks that divide a
    // URL into its parts stay as they are.
    EXPECT_EQ(ZQUtility::URLEscape("http://host/a b?x=1&y=\xC3\xA9#top"),
              "http://host/a%20b?x=1&y=%C3%A9#top");
    EXPECT_EQ(ZQUtility::URLEscape("100%"), "100%25");
    // A key or value of a query must not be able to add or end parameters.
    EXPECT_EQ(ZQUtility::URLEscapeQueryPart("a&b=c+d#e%f g/h"), "a%26b%3Dc%2Bd%23e%25f%20g/h");
}

TEST(ZQUtility, UrlThatIsNoTextComesBackUnchangedAndTheLogHidesItsToken) {
    rig::GameRig game;
    // The byte 0xFF never occurs in valid UTF-8, so this URL cannot be read as text.
    const std::string broken = "http://host/?token=s3cret&n=\xFF";
    EXPECT_EQ(ZQUtility::URLEscape(broken), broken);
    EXPECT_TRUE(game.Logged("ZQUtility.URLEscape Exception on URL [http://host/?token=***&n="));
    EXPECT_FALSE(game.Logged("s3cret"));
}

TEST(ZQUtility, OlderCopyEscapesEachPathSegmentAsAFormField) {
    using ZQSharedScripts::Utility;
    EXPECT_EQ(Utility::URLEscape("http://a/b c/d.e"), "http://a/b+c/d%2Ee");
    EXPECT_EQ(Utility::URLEscape("x y&z"), "x+y%26z");
    EXPECT_EQ(Utility::URLEscape("https://a/"), "https%3A//a/");
    // Everything else is the newer class's own code.
    EXPECT_EQ(Utility::ScrambleStringFlip("Coins"), ZQUtility::ScrambleStringFlip("Coins"));
    EXPECT_EQ(Utility::RoundFloatToInt(2.5f), 2);
}

TEST(ZQUtility, ScramblerFlipsOddUnitsToTheFrontAndClampsIntoPrintables) {
    EXPECT_EQ(ZQUtility::ScrambleStringFlip(""), "");
    const std::string one = ZQUtility::ScrambleStringFlip("a");
    ASSERT_EQ(one.size(), 1u);
    // The checks below compare the shift between input and output letters, so they hold whatever
    // the two shifts are, as long as these differ.
    const std::string four = ZQUtility::ScrambleStringFlip("0123");
    ASSERT_EQ(four.size(), 4u);
    // Fourth and second (odd shift), then first and third (even shift).
    EXPECT_EQ(four[0] - '3', four[1] - '1');
    EXPECT_EQ(four[2] - '0', four[3] - '2');
    EXPECT_EQ(four[2] - '0', one[0] - 'a');
    EXPECT_NE(four[0] - '3', four[2] - '0');
    // Whatever goes in, printable text comes out, and the same text every time.
    const std::string edges = ZQUtility::ScrambleStringFlip(std::string{"\x01~\x01~", 4});
    // Both '~' stand at odd places and move to the front, where they stop at the top of the range.
    // Both control characters come after them and are lifted to '!', the bottom.
    EXPECT_EQ(edges, "~~!!");
    // This variant keeps the order; flipping would have put the second letter first.
    EXPECT_EQ(ZQUtility::ScrambleString("~\x01"), "~!");
    EXPECT_EQ(ZQUtility::ScrambleStringFlip("Coins12"), ZQUtility::ScrambleStringFlip("Coins12"));
    EXPECT_NE(ZQUtility::ScrambleStringFlip("Coins12"), ZQUtility::ScrambleStringFlip("Coins21"));
}

TEST(DrawingSettings, MultipliersCompareTheScreenWithTheDesignSize) {
    engine::Screen::Set({.Width = 1080, .Height = 1920});
    DrawingSettings::DetectDimensions();
    // The design size is 640 by 960: 1080 / 640 = 1.6875 and 1920 / 960 = 2. The common scale
    // equals the smaller of the two.
    EXPECT_FLOAT_EQ(DrawingSettings::WidthMultiplier(), 1.6875f);
    EXPECT_FLOAT_EQ(DrawingSettings::HeightMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(DrawingSettings::ScaleMultiplier(), 1.6875f);
    engine::Screen::Set({.Width = 640, .Height = 960});
    DrawingSettings::DetectDimensions();
    EXPECT_FLOAT_EQ(DrawingSettings::WidthMultiplier(), 1);
    EXPECT_FLOAT_EQ(DrawingSettings::ScaleMultiplier(), 1);
}

// The density is read once in the game's life, so each of these is a fresh start of the game.
TEST(ZQUtility, TouchDistancesScaleByTheDensityReadAtFirstUse) {
    EXPECT_TRUE(rig::InFreshProcess([] {
        engine::Screen::Set({.Width = 540, .Height = 960, .Dpi = 150});
        EXPECT_FLOAT_EQ(ZQUtility::TouchInputModifier(), 2);
        // A density four times as high must change nothing now, because the first call has fixed
        // the factor.
        engine::Screen::Set({.Width = 540, .Height = 960, .Dpi = 600});
        EXPECT_FLOAT_EQ(ZQUtility::TouchInputModifier(), 2);
    }));
}

TEST(ZQUtility, ADeviceProfileOverridesTheReportedDensity) {
    EXPECT_TRUE(rig::InFreshProcess([] {
        // The same 150 gives 2 in the test above; only the device model makes it 4 here.
        engine::Screen::Set(
            {.Width = 800, .Height = 1280, .Dpi = 150, .DeviceModel = "asus Nexus 7"});
        EXPECT_FLOAT_EQ(ZQUtility::TouchInputModifier(), 4);
    }));
}

TEST(ZQUtility, UnknownDensityLeavesTouchDistancesAlone) {
    EXPECT_TRUE(rig::InFreshProcess([] {
        engine::Screen::Set({.Width = 540, .Height = 960, .Dpi = 0});
        EXPECT_FLOAT_EQ(ZQUtility::TouchInputModifier(), 1);
    }));
}

TEST(ZQUtility, MenuTweensEaseInAndOut) {
    rig::GameRig game;
    engine::GameObject& panel = engine::GameObject::Create("Panel");
    panel.GetTransform().SetLocalPosition({20, 0, 0});
    ZQUtility::TweenPositionEaseInOut(panel, 0.4f, {0, 0, 0});
    ZQUtility::TweenScaleEaseInOut(panel, 0.4f, Vec3{3});
    game.Run(0.1);  // a quarter of the way in time, well under a quarter of the way in space
    // Even motion would be at 15 after a quarter of the time, so a value above 17 shows the slow
    // start.
    EXPECT_GT(panel.GetTransform().LocalPosition().x, 17);
    game.Run(0.1);
    // At half time the easing is halfway in space too: from 20 to 0 that is 10, and from scale 1
    // to 3 it is 2.
    EXPECT_NEAR(panel.GetTransform().LocalPosition().x, 10, 1e-3);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 2, 1e-3);
    // This runs past the end at 0.4, and the exact comparisons need the tween to finish on its
    // target rather than near it.
    game.Run(0.3);
    EXPECT_EQ(panel.GetTransform().LocalPosition(), Vec3(0));
    EXPECT_EQ(panel.GetTransform().LocalScale(), Vec3(3));

    // With no duration the move is complete when the call returns; no frame runs before the check.
    ZQUtility::TweenPositionEaseInOut(panel, 0, {5, 5, 5});
    EXPECT_EQ(panel.GetTransform().LocalPosition(), Vec3(5));
}

TEST(ZQUtility, GeneratedPlaneIsASquareFacingForward) {
    rig::GameRig game;
    engine::GameObject& plane = ZQUtility::CreatePlane(2);
    EXPECT_EQ(plane.Name(), "New_Plane_Fom_Script");
    const auto* renderer = plane.GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->GetMesh());
    const engine::MeshData& quad = renderer->GetMesh()->Data();
    // The argument is half the edge: 2 puts the corners at -2 and 2, a square 4 wide.
    EXPECT_EQ(quad.Positions[0], Vec3(-2, -2, 0.01f));
    EXPECT_EQ(quad.Positions[2], Vec3(2, 2, 0.01f));
    EXPECT_EQ(quad.TexCoords[1], engine::Vec2(0, 1));
    // Two triangles share the diagonal from corner 0 to corner 2.
    EXPECT_EQ(quad.Indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3}));
    for (const Vec3 normal : quad.Normals) EXPECT_EQ(normal, Vec3(0, 0, 1));
}

TEST(ZQUtility, ABillboardIsTheGeneratedPlaneWearingItsMaterialAndFacingTheCamera) {
    rig::GameRig game;
    auto paint = std::make_shared<engine::Material>(engine::Shader::Unlit);
    engine::GameObject& board = ZQUtility::CreateBillboardWithMaterial(paint, 1.5f);
    EXPECT_EQ(board.GetComponent<engine::MeshRenderer>()->GetMaterial(), paint);
    const auto* billboard = board.GetComponent<BillboardPlane>();
    ASSERT_NE(billboard, nullptr);
    EXPECT_FALSE(billboard->rotated);
}

TEST(ZQUtility, TexturedPlaneWithoutItsTextureStillComes) {
    rig::GameRig game;
    engine::GameObject* plane = ZQUtility::CreatePlaneWithTexture("Nowhere/Picture");
    ASSERT_NE(plane, nullptr);
    const auto* renderer = plane->GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->GetMaterial());
    // The material is there and only its texture is null, so callers can still paint the plane.
    EXPECT_EQ(renderer->GetMaterial()->MainTexture(), nullptr);
}

enum class Listed { Low = 0, Middle = 4, High = 9 };
// The values come back out of order, so the ascending list expected below needs a sort. The
// unnamed parameter lets argument-dependent lookup find this function from Listed.
constexpr std::array<Listed, 3> AllValues(Listed) {
    return {Listed::High, Listed::Low, Listed::Middle};
}

TEST(Generic, EnumValuesComeInAscendingOrder) {
    EXPECT_EQ(ZQUtils::Generic::GetEnumValues<Listed>(),
              (std::vector<Listed>{Listed::Low, Listed::Middle, Listed::High}));
}

}  // namespace
