#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Material;
class Template;
}  // namespace engine

// Small operations that menus, gameplay and the save state all share: curve points, menu tweens,
// rounding and number texts, word wrap, URL escaping, generated quads, and the one-way scrambler
// behind the save state's protected keys. Statics only.
class ZQUtility {
public:
    // The pixel density that touch distances were tuned on.
    static constexpr float TARGET_DPI = 300;

    // Quarter and three-quarter turns about y carry 0.7 where a unit quaternion has 0.7071; they
    // are kept as they always were.
    static inline const engine::Quat Quaternion90DegreesY{0.7f, 0, 0.7f, 0};
    static inline const engine::Quat Quaternion180DegreesY{0, 0, 1, 0};
    static inline const engine::Quat Quaternion270DegreesY{-0.7f, 0, 0.7f, 0};

    ZQUtility() = delete;

    // The point at t (clamped to 0..1) on the Bezier curve through these control points, in
    // order; the zero vector for no points.
    static engine::Vec3 Bezier(std::span<const engine::Vec3> curvePoints, float t);

    // Slides the object's local position, or grows its local scale, to the target over
    // `duration` seconds, slow at both ends. A second call takes over from where it is.
    static void TweenPositionEaseInOut(engine::GameObject& obj, float duration,
                                       engine::Vec3 position);
    static void TweenScaleEaseInOut(engine::GameObject& obj, float duration, engine::Vec3 position);

    // Toward zero, then up by one only past an exact half: 2.5 gives 2, 2.51 gives 3, -2.7 -2.
    static int RoundFloatToInt(float val);
    // The ceiling.
    static int RoundUp(float val);
    // The largest multiple of a positive target not above val; 0 below the target.
    static int RoundToNumber(float val, float target);
    // To `digits` decimals (negative: to tens, hundreds, ...), an exact half to the even
    // neighbour. Throws std::out_of_range for digits outside -15..15.
    static double Round(double value, int digits);

    // Thousands separated with commas and no decimals: 1000000 gives "1,000,000".
    static std::string NumberWithCommas(std::int64_t val);
    // The same with a fixed number of decimals: 1024 with 2 gives "1,024.00".
    static std::string NumberWithCommas(double val, int decimals);

    // "John Smith" to fit 8 becomes "John S."; when even that is too long, or there is no second
    // word, the first `length` characters of the name.
    static std::string ShortenName(std::string_view name, int length);
    // Lines of at most `width` characters, broken at spaces where there are any; every line
    // ends with "\n". A width of 0 or less gives the text back unchanged.
    static std::string WordWrap(std::string_view text, int width);
    // How much of the line starting at `pos` fits in `max` characters, cut at white space.
    static int BreakLine(std::string_view text, int pos, int max);

    // Percent-encodes what a URI may not hold; reserved characters (/ ? & = : # ...) pass. Text
    // that is no UTF-8 is logged and comes back unchanged.
    static std::string URLEscape(std::string_view url);
    // One key or value of a query: also escapes what would split or end it (& = + #), so that a
    // level named "a&b=c" stays one value. The slash still passes.
    static std::string URLEscapeQueryPart(std::string_view text);

    // One-way: the save state derives its protected key names and check texts with it, so its
    // constants are part of the save format.
    static std::string ScrambleStringFlip(std::string_view src);
    static std::string ScrambleString(std::string_view src);

    // Scales touch distances tuned at TARGET_DPI to this screen; 1 when the density is unknown.
    static float TouchInputModifier();

    // A square quad of half-size `size`, facing +z, on a new object with a mesh renderer.
    static engine::GameObject& CreatePlane(float size);
    // A flat 10 by 10 plane showing the texture resource, or nullptr (logged) when making it
    // fails. A missing texture leaves the plane untextured.
    static engine::GameObject* CreatePlaneWithTexture(std::string_view textureName);
    // CreatePlane(size) wearing the material, and turning to face the main camera.
    static engine::GameObject& CreateBillboardWithMaterial(std::shared_ptr<engine::Material> mat,
                                                           float size);
    static engine::GameObject& Instantiate(const engine::Template& original);

    // There are no iPhones or iPads here.
    static bool IsIOSDeviceGash() { return false; }
    static bool IsIOSDeviceRetina5Inch() { return false; }
    static bool IsIOSDeviceIPad() { return false; }

protected:
    // Runs an escaping; when it fails, logs why and gives the URL back unchanged.
    static std::string EscapeOrLog(std::string_view url, std::string (*escape)(std::string_view));
};
