#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class RectTransform;
}
class MenuTopBar;

// The base of every menu screen. A screen's component sits on an object that stays active; what
// it shows hangs under its Panel, which Show switches on and Hide off. The menu manager opens and
// closes screens (NMenuManager) and applies the three flags below when it shows one; Show binds
// the shared top bar and applies the banner rule.
//
// The motions every screen shares are here, written once: the slide of panels in from and out to
// their rest places, and the grow of a pop-up. A panel's rest place is where it stood when the
// screen started, or when it first moved if that came sooner, so a screen shown by the manager
// before its own start still slides home to the right place. A laid-out panel's rest moves with
// its layout when the screen changes shape, so slides end where the new shape puts it.
class IMenu : public engine::Component {
public:
    static constexpr float TWEEN_POSITION_TIME = 0.4f;  // seconds of a panel slide
    // Kept with the slide time for screens that grow panels of their own; the standard pop-up
    // grow takes kPopUpGrowTime.
    static constexpr float TWEEN_SCALE_TIME = 0.35f;
    static constexpr float kPopUpGrowTime = 0.3f;
    // A pop-up grows from this share of its size.
    static constexpr float kPopUpStartScale = 0.25f;

    // Offsets from a panel's rest place where slides begin and end. The step back in z keeps a
    // sliding panel behind the one it passes.
    static constexpr engine::Vec3 RightOffset{20, 0, 1};
    static constexpr engine::Vec3 LeftOffset{-20, 0, 1};
    static constexpr engine::Vec3 UpOffset{0, 5, 1};
    static constexpr engine::Vec3 DownOffset{0, -5, 1};

    // Scene-set.
    engine::Handle<MenuTopBar> topBar;
    bool showTopBar = false;
    bool showPlusButtons = true;
    bool showBanner = false;  // the bottom banner advert is wanted while this screen is up
    bool RequiresAudioFilter = false;
    bool ShouldPlayMusic = true;
    bool RequiresShadowBackground = false;
    engine::Handle<engine::GameObject> Panel;
    // The advert marker and the frame sized to the banner, for screens that make room for it.
    engine::Handle<engine::GameObject> AdIcon;
    engine::Handle<engine::ui::RectTransform> Banner;

    // Switches the panel on, binds the top bar and applies the banner rule.
    virtual void Show();
    // Gives the top bar this screen's settings and buttons again.
    virtual void ResetTopBar();
    // The top bar's gem and coin buttons.
    virtual void GemClick() {}
    virtual void CoinClick() {}
    virtual void Hide();
    // The back key, routed by the menu manager to the screen on top. A screen without a close
    // path of its own is popped, with a warning that it has none.
    virtual void OnBackButtonPressed();
    // Screens that move the menu camera do it here.
    virtual void StartCameraTransition() {}

    bool IsPanelShowing() const;
    // A slide-out or pop-up grow is running; the screen ignores taps and the back key meanwhile.
    bool IsAnimating() const { return m_Animating; }

    // Where the panel rests, recording it now if it has not been recorded yet.
    engine::Vec3 RestOf(engine::GameObject& panel);

    // Puts the object at a quarter of its size and grows it to full size over `seconds`, slow at
    // both ends. Taps are not held back: see GrowPopUp for that.
    static void GrowIn(engine::GameObject& scaleParent, float seconds = kPopUpGrowTime);

protected:
    // A panel and its offset from rest at one end of a slide. A missing panel is skipped.
    struct PanelMove {
        engine::GameObject* Panel;
        engine::Vec3 Offset;
    };
    enum class SlideSound { MenuBack, None };

    // Records the rest places of the panels this screen moves; call when the screen starts.
    void RecordRest(std::initializer_list<engine::GameObject*> panels);
    // Puts each panel at its rest place plus its offset at once.
    void PlaceFromRest(std::initializer_list<PanelMove> moves);
    // Puts each panel at rest plus its offset and slides it home. Taps are handled meanwhile.
    void SlideIn(std::initializer_list<PanelMove> from);
    // The standard slide-in: the main panel from the right, the bottom panel from below.
    void SlideInStandard(engine::GameObject* mainPanel, engine::GameObject* bottomPanel);
    // Slides each panel to rest plus its offset with the back sound, holding taps back until the
    // slide is over and `finish` (as a rule a manager operation) has run.
    engine::RoutineHandle SlideOut(const std::vector<PanelMove>& to, std::function<void()> finish,
                                   SlideSound sound = SlideSound::MenuBack);
    // The standard slide-out: the main panel to the left, the bottom panel down.
    engine::RoutineHandle SlideOutStandard(engine::GameObject* mainPanel,
                                           engine::GameObject* bottomPanel,
                                           std::function<void()> finish);
    // The pop-up grow, holding taps back until it is done.
    engine::RoutineHandle GrowPopUp(engine::GameObject* scaleParent,
                                    float seconds = kPopUpGrowTime);
    // Escape is down in this frame: held, or pressed and let go again since the last frame. The
    // pop-ups that close on a held Escape use it, so a quick tap between two slow frames, which
    // the stacked screen beneath still hears, cannot leave them standing.
    static bool EscapeDown();

    bool m_Animating = false;

private:
    void ApplyBannerRule() const;

    struct Rest {
        engine::Handle<engine::GameObject> Panel;
        engine::Vec3 Place;
        engine::Vec2 LaidOut;  // where its layout put it then; none without a layout
    };
    std::vector<Rest> m_Rests;
};
