/*
 * Reckons a voice's position on demand from an anchor, a clock time paired with the position at
 * that time, so nothing has to be updated per frame. Calls that change the rate, the looping or a
 * playing state re-anchor first, which keeps the time already played at the old settings.
 */
#include "platform/PlayHead.h"

#include <algorithm>
#include <cmath>

namespace platform {

void PlayHead::SetLength(double seconds) {
    Stop();
    m_Length = std::max(seconds, 0.0);
}

void PlayHead::SetLooping(bool looping, double now) {
    Anchor(now);
    m_Looping = looping;
}

void PlayHead::SetRate(double rate, double now) {
    Anchor(now);
    m_Rate = std::max(rate, 0.0);  // the mixer cannot play backwards
}

void PlayHead::Play(double now) {
    if (m_Length <= 0) return;
    m_State = VoiceState::Playing;
    m_AnchorTime = now;
    m_AnchorPosition = 0;
}

void PlayHead::Pause(double now) {
    if (State(now) != VoiceState::Playing) return;
    Anchor(now);
    m_State = VoiceState::Paused;
}

void PlayHead::Resume(double now) {
    // A new anchor time keeps the paused stretch from counting as played.
    if (m_State != VoiceState::Paused) return;
    m_State = VoiceState::Playing;
    m_AnchorTime = now;
}

void PlayHead::Stop() {
    m_State = VoiceState::Stopped;
    m_AnchorPosition = 0;
}

VoiceState PlayHead::State(double now) const {
    return HasEnded(now) ? VoiceState::Stopped : m_State;
}

double PlayHead::Position(double now) const {
    if (HasEnded(now) || m_State == VoiceState::Stopped) return 0;
    const double position = Unwrapped(now);
    return m_Looping ? std::fmod(position, m_Length) : position;
}

double PlayHead::Unwrapped(double now) const {
    if (m_State != VoiceState::Playing) return m_AnchorPosition;
    // Anchored at 2 s when the clock read 10, at rate 1.5, time 14 gives 2 + 4 * 1.5 = 8.
    return m_AnchorPosition + std::max(now - m_AnchorTime, 0.0) * m_Rate;
}

bool PlayHead::HasEnded(double now) const {
    return m_State == VoiceState::Playing && !m_Looping && Unwrapped(now) >= m_Length;
}

void PlayHead::Anchor(double now) {
    // Without this, turning looping on after the end would set a finished sound going again.
    if (HasEnded(now)) Stop();
    m_AnchorPosition = Position(now);
    m_AnchorTime = now;
}

}  // namespace platform
