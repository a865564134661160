#pragma once

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace engine::ui::test {

inline void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) World::Instance().RunFrame(seconds);
}

// A finger reported straight to the canvas in pixels, one report a frame, for the gestures that
// need exact timing (the game rig's Tap and Drag go through the device instead).
class Finger {
public:
    Finger(Canvas& canvas, int id = 0) : m_Canvas(canvas), m_Id(id) {}

    // Puts the finger down at a point in canvas units.
    void Down(Vec2 point, bool synthetic = false) {
        m_Synthetic = synthetic;
        Report(point, TouchPhase::Began);
    }
    // Slides to a point in even steps, a frame each.
    void MoveTo(Vec2 point, int steps = 1) {
        const Vec2 from = m_At;
        for (int i = 1; i <= steps; ++i) {
            Report(glm::mix(from, point, float(i) / float(steps)), TouchPhase::Moved);
            Frames(1);
        }
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            Report(m_At, TouchPhase::Stationary);
            Frames(1);
        }
    }
    void Up() { Report(m_At, TouchPhase::Ended); }
    void Tap(Vec2 point, bool synthetic = false) {
        Down(point, synthetic);
        Frames(1);
        Up();
    }

private:
    void Report(Vec2 point, TouchPhase phase) {
        m_At = point;
        m_Canvas.Touch(m_Id, m_Canvas.CanvasToScreen(point), phase, m_Synthetic);
    }

    Canvas& m_Canvas;
    int m_Id;
    Vec2 m_At{0};
    bool m_Synthetic = false;
};

}  // namespace engine::ui::test
