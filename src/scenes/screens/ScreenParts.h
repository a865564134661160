#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "menus/IMenu.h"
#include "menus/MenuTopBar.h"
#include "menus/UIPanel.h"
#include "scenes/InterfaceKit.h"

// Pieces every screen's layout shares.
namespace scenes::parts {

namespace ui = engine::ui;

// How near the camera each kind of screen stands: nearer is in front.
inline constexpr float kScreenDepth = 0;
inline constexpr float kCoverDepth = -2;  // screens over the heads-up display
inline constexpr float kPopUpDepth = -4;  // pop-ups over any screen

// A screen's component on an object that stays active, with its Panel beneath: built showing,
// so it is laid out with the rest, and switched off when the game scene wakes.
template <class Screen>
Screen& Holder(ui::Canvas& canvas, MenuTopBar* topBar, std::string name,
               float depth = kScreenDepth) {
    engine::GameObject& holder =
        engine::GameObject::Create(std::move(name), &canvas.GetTransform());
    holder.GetTransform().SetLocalPosition({0, 0, depth});
    Screen& screen = holder.AddComponent<Screen>();
    ui::RectTransform& panel = ui::Element(holder, "Panel", {0, 0}, ui::Anchor::Fill);
    panel.SetFrame(ui::Frame::Screen);
    panel.Owner().AddComponent<UIPanel>();
    screen.Panel = &panel.Owner();
    screen.topBar = topBar;
    return screen;
}

// The advert marker's size: the lift keeps the screen's bottom panels clear of it too.
inline constexpr kit::Vec2 kAdvertTag{0.8f, 0.4f};

// The advert marker at the screen's bottom corner and the frame that the banner fills, for
// screens that make room for the bottom banner.
void AdvertPlace(IMenu& screen);

// Letters of the daily word in the display face, left-aligned at their object's origin with no
// element, so a screen can lay the collected letters over the start of the whole word.
ui::Text& WordLetters(kit::Parent parent, std::string name, float em, kit::Vec4 face);

// A dimming wash over the whole screen that also takes every touch on it.
ui::Sprite& Shade(kit::Parent parent);

}  // namespace scenes::parts
