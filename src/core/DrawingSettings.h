#pragma once

// How far the screen is from the size the interface was drawn for. Swipe thresholds and the web
// loading screen's layout scale by these. Statics only; DetectDimensions alone writes them.
class DrawingSettings final {
public:
    enum class ZQScaleType { Width = 0, Height = 1, Both = 2, NoScale = 3 };

    // The size the interface was drawn for, in pixels.
    static constexpr float TargetWidth = 640;
    static constexpr float TargetHeight = 960;

    // The scaling policy; layouts pick it, nothing in play reads it.
    static inline ZQScaleType ScaleType = ZQScaleType::Height;

    DrawingSettings() = delete;

    // Reads the screen again and recomputes the three multipliers.
    static void DetectDimensions();

    static float WidthMultiplier() { return s_WidthMultiplier; }
    static float HeightMultiplier() { return s_HeightMultiplier; }
    // The smaller of the two, so that what is scaled by it fits both ways.
    static float ScaleMultiplier() { return s_ScaleMultiplier; }

private:
    static inline float s_WidthMultiplier = 1;
    static inline float s_HeightMultiplier = 1;
    static inline float s_ScaleMultiplier = 1;
};
