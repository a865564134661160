#pragma once

#include <optional>

#include "platform/Clock.h"

namespace platform {

// Keeps frames from coming faster than a target rate by sleeping on the clock. Vsync cannot be
// trusted to do it (software GL ignores it), and a menu that draws as fast as it can would keep a
// core busy for nothing.
class FramePacer final {
public:
    // The clock is the caller's and must outlive the pacer.
    explicit FramePacer(double targetRate, Clock& clock = Clock::Current());

    double TargetRate() const { return m_TargetRate; }
    // Frames per second; 0 or less lets frames run unpaced.
    void SetTargetRate(double rate) { m_TargetRate = rate; }

    // Called once a frame, before it starts: sleeps until at least 1 / rate has passed since the
    // previous frame started. A late frame does not earn a quick one after it.
    void Wait();

private:
    Clock& m_Clock;
    double m_TargetRate;
    std::optional<double> m_LastStart;
};

}  // namespace platform
