#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

// A picture in the interface, stretched over its element's rectangle (without an element, shown
// at its own size around its origin). Sliced, its borders keep their size while the middle
// stretches, so one pill picture makes buttons of any width. Filled, only part shows: a bar
// growing from the left or the bottom, or a clock hand's sweep from twelve o'clock. A clip
// rectangle, in normalised parts of the rectangle, cuts it further, as a meter fills.
class Sprite final : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    // Picture pixels per interface unit, for the native size and the borders: the art is drawn
    // for a screen 100 pixels to the unit.
    static constexpr float kDefaultPixelsPerUnit = 100;

    Sprite();

    // Shows the whole of a texture.
    void SetPicture(std::shared_ptr<Texture> picture);
    void SetFrame(SpriteFrame frame);
    const SpriteFrame& Frame() const { return m_Frame; }
    // Names then pick sprites from this atlas.
    void SetAtlas(std::shared_ptr<SpriteAtlas> atlas) { m_Atlas = std::move(atlas); }
    const std::shared_ptr<SpriteAtlas>& Atlas() const { return m_Atlas; }
    // Shows the atlas's sprite of that name or, without an atlas, the texture resource of that
    // path. An unknown name warns and keeps the picture that showed.
    void SetSpriteName(std::string name);
    const std::string& SpriteName() const { return m_Name; }

    bool Sliced() const { return m_Sliced; }
    void SetSliced(bool sliced);
    // Left, bottom, right, top, in picture pixels; an atlas sprite brings its own.
    void SetBorders(Vec4 pixels);
    float PixelsPerUnit() const { return m_PixelsPerUnit; }
    void SetPixelsPerUnit(float pixels);

    Fill FillMethod() const { return m_Fill; }
    float FillAmount() const { return m_FillAmount; }
    void SetFill(Fill method, float amount);
    // Normalised: {{0, 0}, {1, f}} shows the bottom f of the picture.
    Rect ClipRect() const { return m_ClipRect; }
    void SetClipRect(Rect normalised);

    // The picture's own size in units.
    Vec2 NativeSize() const { return m_Frame.Pixels.Size() / m_PixelsPerUnit; }
    // Sizes the element to the picture.
    void SetNativeSize();

protected:
    Rect NaturalArea() const override { return Rect::FromCenter({0, 0}, NativeSize()); }
    void Build(MeshBuilder& builder, const Rect& area) override;
    void Paint(Material& material, Vec4 color) override;

private:
    Rect UvOf(const Rect& pixels) const;
    void BuildSliced(MeshBuilder& builder, const Rect& area) const;
    void BuildRadial(MeshBuilder& builder, const Rect& area) const;

    SpriteFrame m_Frame;
    std::shared_ptr<SpriteAtlas> m_Atlas;
    std::string m_Name;
    bool m_Sliced = false;
    float m_PixelsPerUnit = kDefaultPixelsPerUnit;
    Fill m_Fill = Fill::None;
    float m_FillAmount = 1;
    Rect m_ClipRect{{0, 0}, {1, 1}};
};

}  // namespace engine::ui
