/*
 * Turns a picture frame, borders, fill and clip rectangle into interface geometry. Setters store
 * their value and mark the graphic dirty; Build then clips the area and adds a radial sweep, nine
 * sliced quads or one plain quad, in that order of preference. The constructor and SetFrame put
 * the white picture in place of a missing one, and the texture coordinates rely on that because
 * they read the picture's size without a check.
 */
#include "engine/ui/Sprite.h"

#include <array>
#include <cmath>
#include <mutex>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace engine::ui {
namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// A sprite with no picture is a plain panel of its colour.
SpriteFrame PlainFrame() {
    // Made on the first call and then shared by the plain frames.
    static const std::shared_ptr<Texture> white = Texture::Solid(Vec4{1});
    return {white, {{0, 0}, {1, 1}}};
}

SpriteFrame WholeOf(std::shared_ptr<Texture> picture) {
    // The size is read before the pointer is moved out, since the move leaves it null.
    const Vec2 size{float(picture->Width()), float(picture->Height())};
    return {std::move(picture), {{0, 0}, size}};
}

// Where a line from the middle of a rectangle, `angle` clockwise from straight up, meets its edge.
Vec2 EdgeAt(const Rect& area, float angle) {
    const Vec2 half = area.Size() * 0.5f;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // The direction is stretched until it reaches the nearer pair of sides. In a 4 by 2 area at a
    // quarter turn, half is (2, 1) and the direction (1, 0), so tx is 2, ty is huge and the point
    // lies 2 right of the centre. The huge value stands in for a division by almost zero.
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
    return area.Center() + direction * std::min(tx, ty);
}

std::shared_ptr<Texture> LoadPicture(std::string_view path) {
    static std::once_flag registered;
    // The loader has to be registered before the first load, and once is enough.
    std::call_once(registered, &Texture::RegisterLoader);
    return Resources::Load<Texture>(path);
}

float ClockwiseFromUp(Vec2 direction) {
    // With x and y swapped, atan2 counts clockwise from up. The left half comes out negative and
    // gains a full turn: (-1, 0) gives a quarter turn back, returned as three quarters.
    const float angle = std::atan2(direction.x, direction.y);
    return angle < 0 ? angle + kFullTurn : angle;
}

}  // namespace

Sprite::Sprite() : Graphic(Shader::Sprite), m_Frame(PlainFrame()) {}

void Sprite::SetPicture(std::shared_ptr<Texture> picture) {
    SetFrame(picture ? WholeOf(std::move(picture)) : PlainFrame());
}

void Sprite::SetFrame(SpriteFrame frame) {
    m_Frame = std::move(frame);
    if (!m_Frame.Picture) m_Frame = PlainFrame();
    MarkDirty();
}

void Sprite::SetSpriteName(std::string name) {
    std::optional<SpriteFrame> frame;
    if (m_Atlas) {
        frame = m_Atlas->Find(name);
    } else if (auto picture = LoadPicture(name)) {
        frame = WholeOf(std::move(picture));
        frame->Borders = m_Frame.Borders;  // a plain picture keeps the borders it was given
    }
    if (!frame) {
        Log::Warning("Sprite: {} has no sprite called \"{}\"", Owner().Name(), name);
        return;
    }
    // Stored only once the sprite is found, so after a failed lookup the name still matches the
    // picture that shows.
    m_Name = std::move(name);
    SetFrame(std::move(*frame));
}

void Sprite::SetSliced(bool sliced) {
    m_Sliced = sliced;
    MarkDirty();
}

void Sprite::SetBorders(Vec4 pixels) {
    m_Frame.Borders = pixels;
    MarkDirty();
}

void Sprite::SetPixelsPerUnit(float pixels) {
    m_PixelsPerUnit = pixels > 0 ? pixels : kDefaultPixelsPerUnit;
    MarkDirty();
}

void Sprite::SetFill(Fill method, float amount) {
    m_Fill = method;
    m_FillAmount = glm::clamp(amount, 0.0f, 1.0f);
    MarkDirty();
}

void Sprite::SetClipRect(Rect normalised) {
    m_ClipRect = normalised;
    MarkDirty();
}

void Sprite::SetNativeSize() {
    if (auto* element = GetComponent<RectTransform>()) element->SetSize(NativeSize());
}

// On a picture 100 wide and 200 high, the pixels (0, 0) to (50, 100) become Min (0, 0.5) and Max
// (0.5, 0).
Rect Sprite::UvOf(const Rect& pixels) const {
    const Vec2 size{float(m_Frame.Picture->Width()), float(m_Frame.Picture->Height())};
    // Picture rows run from the top, and so does v: the bottom of the area samples Max.y.
    return {Vec2{pixels.Min.x, pixels.Max.y} / size, Vec2{pixels.Max.x, pixels.Min.y} / size};
}

void Sprite::Build(MeshBuilder& builder, const Rect& area) {
    builder.ClipTo({area.At(m_ClipRect.Min), area.At(m_ClipRect.Max)});
    const float f = m_FillAmount;
    // A partial fill cuts the picture rather than squeezing it: the quads still span the whole
    // area, and at 0.25 an area 8 wide shows its left 2 units.
    if (m_Fill == Fill::Horizontal) builder.ClipTo({area.Min, area.At({f, 1})});
    if (m_Fill == Fill::Vertical) builder.ClipTo({area.Min, area.At({1, f})});
    if (m_Fill == Fill::Radial)
        BuildRadial(builder, area);
    else if (m_Sliced)
        BuildSliced(builder, area);
    else
        builder.AddQuad(area, UvOf(m_Frame.Pixels));
}

void Sprite::BuildSliced(MeshBuilder& builder, const Rect& area) const {
    const Vec4 border = m_Frame.Borders / m_PixelsPerUnit;
    // An area narrower than its two borders shrinks them alike rather than overlapping them.
    const Vec2 span{border.x + border.z, border.y + border.w};
    // Borders of 0.6 on both sides of an area 0.6 wide span 1.2, so fit is 0.5: each is drawn 0.3
    // wide and the middle has no width. The small floor avoids dividing by zero when there are no
    // borders.
    const Vec2 fit = glm::min(Vec2{1}, area.Size() / glm::max(span, Vec2{1e-6f}));
    const std::array xs{area.Min.x, area.Min.x + border.x * fit.x, area.Max.x - border.z * fit.x,
                        area.Max.x};
    const std::array ys{area.Min.y, area.Min.y + border.y * fit.y, area.Max.y - border.w * fit.y,
                        area.Max.y};
    const Rect& p = m_Frame.Pixels;
    const Vec4& b = m_Frame.Borders;
    const std::array px{p.Min.x, p.Min.x + b.x, p.Max.x - b.z, p.Max.x};
    const std::array py{p.Max.y, p.Max.y - b.y, p.Min.y + b.w, p.Min.y};  // bottom up
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // py falls as j rises, because pixel rows run down while the area runs up, so py[j +
            // 1] is the smaller y and belongs in Min.
            const Rect uv = UvOf({{px[i], py[j + 1]}, {px[i + 1], py[j]}});
            builder.AddQuad({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, uv);
        }
    }
}

void Sprite::BuildRadial(MeshBuilder& builder, const Rect& area) const {
    const float end = m_FillAmount * kFullTurn;
    // An empty area must stop here, as the texture coordinates below divide by its size.
    if (end <= 0 || area.Empty()) return;
    // The sweep's edge points, with every corner it passes so each slice has one straight edge.
    std::vector<float> angles{0};
    const Vec2 half = area.Size() * 0.5f;
    // In a square the corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. Half a fill passes the first
    // two, giving the angles 0, 1/8, 3/8 and 1/2 and so three triangles. Without the corners a
    // slice would cut straight across them.
    std::array corners{ClockwiseFromUp({half.x, half.y}), ClockwiseFromUp({half.x, -half.y}),
                       ClockwiseFromUp({-half.x, -half.y}), ClockwiseFromUp({-half.x, half.y})};
    std::sort(corners.begin(), corners.end());
    for (float corner : corners)
        if (corner < end) angles.push_back(corner);
    angles.push_back(end);
    const Rect uv = UvOf(m_Frame.Pixels);
    const auto at = [&](Vec2 position) {
        // The vertex takes the picture at its own place in the area, so the sweep uncovers the
        // picture without turning or stretching it.
        return Vertex{position, uv.At((position - area.Min) / area.Size())};
    };
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vertex slice[] = {at(area.Center()), at(EdgeAt(area, angles[i])),
                                at(EdgeAt(area, angles[i + 1]))};
        builder.AddPolygon(slice);
    }
}

void Sprite::Paint(Material& material, Vec4 color) {
    material.SetMainTexture(m_Frame.Picture);
    material.SetColor(color);
}

}  // namespace engine::ui
