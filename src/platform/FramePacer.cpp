/*
 * Spaces frame starts by sleeping until one interval after the last; the first call never waits.
 */
#include "platform/FramePacer.h"

namespace platform {

FramePacer::FramePacer(double targetRate, Clock& clock)
    : m_Clock(clock), m_TargetRate(targetRate) {}

void FramePacer::Wait() {
    if (m_LastStart && m_TargetRate > 0) m_Clock.SleepUntil(*m_LastStart + 1 / m_TargetRate);
    m_LastStart = m_Clock.Seconds();
}

}  // namespace platform
