#include "core/ZQUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "core/TextSafety.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Log.h"
#include "save/DeviceProfiles.h"
#include "track/scenery/BillboardPlane.h"

namespace {

using engine::Vec3;

// The scrambler's constants are part of the save format: every protected key and check text
// stored so far was made with them. Change one and every player's save reads as tampered.
constexpr int kEvenShift = 3;      // added to the units at even positions
constexpr int kOddShift = 7;       // added to the units at odd positions
constexpr int kPlainShift = 5;     // the simpler scrambler's one shift
constexpr int kBandLowest = 32;    // the space: results stay printable, above it
constexpr int kBandHighest = 126;  // '~'

constexpr int kMaxRoundingDigits = 15;  // what a double can still tell apart
// From here on a double holds no fraction, and scaling it up for decimals could overflow.
constexpr double kAlreadyWhole = 1e16;

// The built-in plane is 10 units square, as level pieces were laid out around it.
constexpr float kBuiltInPlaneSize = 10;

char ShiftIntoBand(unsigned char unit, int shift) {
    const int shifted = unit + shift;
    if (shifted <= kBandLowest) return char(kBandLowest + 1);
    if (shifted > kBandHighest) return char(kBandHighest);
    return char(shifted);
}

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Where the letter after the first `letters` letters of UTF-8 `text` starts (its size if fewer).
std::size_t LettersEnd(std::string_view text, std::size_t letters) {
    std::size_t at = 0;
    for (; at < text.size(); ++at) {
        const bool continues = (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
        if (!continues && letters-- == 0) break;
    }
    return at;
}

std::size_t LetterCount(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Characters with a meaning of their own in a URI, which escaping a whole URI leaves alone.
bool IsReserved(char c) {
    return std::string_view{":/?#[]@!$&'()*+,;="}.find(c) != std::string_view::npos;
}

// What would end a query's key or value, or change how it decodes.
bool SplitsQueryPart(char c) { return std::string_view{"&=+#"}.find(c) != std::string_view::npos; }

template <class Keeps>
std::string PercentEscape(std::string_view text, Keeps keeps) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (keeps(c)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string EscapeWholeUri(std::string_view url) {
    if (!IsUtf8(url)) throw std::invalid_argument("the text is no UTF-8");
    return PercentEscape(url, [](char c) { return IsUnreserved(c) || IsReserved(c); });
}

std::string Grouped(std::string_view digits) {
    std::string grouped;
    if (digits.starts_with('-')) {
        grouped += '-';
        digits.remove_prefix(1);
    }
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace

Vec3 ZQUtility::Bezier(std::span<const Vec3> curvePoints, float t) {
    if (curvePoints.empty()) return Vec3{0};
    // De Casteljau: each pass blends neighbours, until one point is left.
    std::vector<Vec3> points{curvePoints.begin(), curvePoints.end()};
    const float at = glm::clamp(t, 0.0f, 1.0f);
    for (std::size_t count = points.size() - 1; count > 0; --count)
        for (std::size_t k = 0; k < count; ++k) points[k] = glm::mix(points[k], points[k + 1], at);
    return points.front();
}

void ZQUtility::TweenPositionEaseInOut(engine::GameObject& obj, float duration, Vec3 position) {
    engine::TweenPosition::Begin(obj, duration, position, {.Curve = engine::Ease::InOut});
}

void ZQUtility::TweenScaleEaseInOut(engine::GameObject& obj, float duration, Vec3 position) {
    engine::TweenScale::Begin(obj, duration, position, {.Curve = engine::Ease::InOut});
}

int ZQUtility::RoundFloatToInt(float val) {
    const int whole = int(val);
    return val - float(whole) > 0.5f ? whole + 1 : whole;
}

int ZQUtility::RoundUp(float val) {
    const int whole = int(val);
    return val - float(whole) > 0 ? whole + 1 : whole;
}

int ZQUtility::RoundToNumber(float val, float target) {
    if (val < target) return 0;
    return int(std::floor(val / target) * target);
}

double ZQUtility::Round(double value, int digits) {
    if (digits < -kMaxRoundingDigits || digits > kMaxRoundingDigits)
        throw std::out_of_range("digits: Rounding digits must be between -15 and 15, inclusive.");
    // nearbyint rounds an exact half to the even neighbour.
    const double scale = std::pow(10.0, std::abs(digits));
    if (digits >= 0 && std::abs(value) >= kAlreadyWhole) return value;
    if (digits >= 0) return std::nearbyint(value * scale) / scale;
    return std::nearbyint(value / scale) * scale;
}

std::string ZQUtility::NumberWithCommas(std::int64_t val) {
    return Grouped(fmt::format("{}", val));
}

std::string ZQUtility::NumberWithCommas(double val, int decimals) {
    const std::string text = fmt::format("{:.{}f}", val, std::max(decimals, 0));
    const std::size_t point = text.find('.');
    if (point == std::string::npos) return Grouped(text);
    return Grouped(std::string_view{text}.substr(0, point)) + text.substr(point);
}

std::string ZQUtility::ShortenName(std::string_view name, int length) {
    // Lengths count letters, not bytes, and a letter is never split.
    const auto fits = std::size_t(std::max(length, 0));
    if (LetterCount(name) <= fits) return std::string{name};
    const std::size_t firstEnd = name.find(' ');
    const std::size_t second = name.find_first_not_of(' ', firstEnd);
    if (firstEnd != std::string_view::npos && second != std::string_view::npos) {
        const std::string_view rest = name.substr(second);
        std::string shortened = std::string{name.substr(0, firstEnd)} + ' ' +
                                std::string{rest.substr(0, LettersEnd(rest, 1))} + '.';
        if (LetterCount(shortened) <= fits) return shortened;
    }
    return std::string{name.substr(0, LettersEnd(name, fits))};
}

std::string ZQUtility::WordWrap(std::string_view text, int width) {
    if (width <= 0) return std::string{text};
    std::string wrapped;
    std::size_t next = 0;
    for (std::size_t pos = 0; pos < text.size(); pos = next) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        next = end + 1;
        if (end == pos) {
            wrapped += '\n';
            continue;
        }
        while (pos < end) {
            std::size_t length = end - pos;
            if (length > std::size_t(width)) length = std::size_t(BreakLine(text, int(pos), width));
            wrapped.append(text.substr(pos, length)) += '\n';
            pos += length;
            while (pos < end && IsSpace(text[pos])) ++pos;
        }
    }
    return wrapped;
}

int ZQUtility::BreakLine(std::string_view text, int pos, int max) {
    // What is left of the text when it fits whole; nothing past its end is looked at.
    if (pos < 0 || max < 0 || std::size_t(pos) >= text.size()) return 0;
    if (text.size() - std::size_t(pos) <= std::size_t(max)) return int(text.size()) - pos;
    // The character just past the line counts: a line that ends exactly at a space fits whole.
    int at = max;
    while (at >= 0 && !IsSpace(text[std::size_t(pos + at)])) --at;
    if (at < 0) return max;
    while (at >= 0 && IsSpace(text[std::size_t(pos + at)])) --at;
    return at + 1;
}

std::string ZQUtility::EscapeOrLog(std::string_view url, std::string (*escape)(std::string_view)) {
    try {
        return escape(url);
    } catch (const std::exception& e) {
        Log::Error("ZQUtility.URLEscape Exception on URL [{}]: {}", WithoutSecrets(url), e.what());
        return std::string{url};
    }
}

std::string ZQUtility::URLEscape(std::string_view url) { return EscapeOrLog(url, EscapeWholeUri); }

std::string ZQUtility::URLEscapeQueryPart(std::string_view text) {
    return PercentEscape(
        text, [](char c) { return IsUnreserved(c) || (IsReserved(c) && !SplitsQueryPart(c)); });
}

std::string ZQUtility::ScrambleStringFlip(std::string_view src) {
    // Each even unit goes to the back of the result and each odd one to the front, so "abcd"
    // comes out as d, b, a, c (each shifted).
    std::string front, back;
    for (std::size_t i = 0; i < src.size(); ++i) {
        const auto unit = static_cast<unsigned char>(src[i]);
        if (i % 2 == 0) {
            back += ShiftIntoBand(unit, kEvenShift);
        } else {
            front += ShiftIntoBand(unit, kOddShift);
        }
    }
    return std::string{front.rbegin(), front.rend()} + back;
}

std::string ZQUtility::ScrambleString(std::string_view src) {
    std::string result;
    result.reserve(src.size());
    for (const char c : src) result += ShiftIntoBand(static_cast<unsigned char>(c), kPlainShift);
    return result;
}

float ZQUtility::TouchInputModifier() {
    // Read once: the density does not change while the game runs.
    static const float currentDpi = DeviceProfiles::GetDeviceDPI();
    return currentDpi == 0 ? 1 : TARGET_DPI / currentDpi;
}

engine::GameObject& ZQUtility::CreatePlane(float size) {
    engine::MeshData quad;
    quad.Positions = {
        {-size, -size, 0.01f}, {size, -size, 0.01f}, {size, size, 0.01f}, {-size, size, 0.01f}};
    quad.TexCoords = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    quad.Indices = {0, 1, 2, 0, 2, 3};
    quad.RecalculateNormals();
    engine::GameObject& plane = engine::GameObject::Create("New_Plane_Fom_Script");
    plane.AddComponent<engine::MeshRenderer>().SetMesh(
        std::make_shared<engine::Mesh>(std::move(quad)));
    return plane;
}

engine::GameObject& ZQUtility::CreateBillboardWithMaterial(std::shared_ptr<engine::Material> mat,
                                                           float size) {
    engine::GameObject& plane = CreatePlane(size);
    plane.AddComponent<BillboardPlane>().rotated = false;
    plane.GetComponent<engine::MeshRenderer>()->SetMaterial(std::move(mat));
    return plane;
}

engine::GameObject* ZQUtility::CreatePlaneWithTexture(std::string_view textureName) {
    try {
        auto material = std::make_shared<engine::Material>();
        material->SetMainTexture(engine::Resources::Load<engine::Texture>(textureName));
        engine::GameObject& plane = engine::GameObject::Create("Plane");
        // The quad faces -z; a quarter turn about x lays it down facing up.
        plane.GetTransform().SetLocalRotation(engine::Euler(90, 0, 0));
        auto& renderer = plane.AddComponent<engine::MeshRenderer>();
        renderer.SetMesh(engine::Mesh::Quad(kBuiltInPlaneSize, kBuiltInPlaneSize));
        renderer.SetMaterial(std::move(material));
        return &plane;
    } catch (const std::exception& e) {
        Log::Error("ZQUtility: CreatePlaneWithTexture({}) - * Exception occurred:\n{}*",
                   textureName, e.what());
        return nullptr;
    }
}

engine::GameObject& ZQUtility::Instantiate(const engine::Template& original) {
    return original.Instantiate();
}
