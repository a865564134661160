#pragma once

namespace platform {

enum class VoiceState {
    Stopped,  // never played, stopped, or played to its end
    Playing,
    Paused,
};

// Where a voice is up to in its sound, reckoned from the game's clock rather than from the mixer.
// That way a voice keeps the same time whether anyone can hear it or not, and a test that drives
// the clock drives the sound. Every change takes the time it happens at, so that the position
// before it is kept.
class PlayHead final {
public:
    // Changing the sound stops the head.
    void SetLength(double seconds);
    void SetLooping(bool looping, double now);
    bool Looping() const { return m_Looping; }
    // How fast the position moves: 1 is the sound's own speed, 2 twice as fast and an octave up.
    void SetRate(double rate, double now);

    void Play(double now);  // from the start; needs a sound longer than nothing
    void Pause(double now);
    void Resume(double now);
    void Stop();

    VoiceState State(double now) const;
    // Seconds into the sound: 0 when stopped, below the length while looping.
    double Position(double now) const;

private:
    // The position as if the sound never ended.
    double Unwrapped(double now) const;
    bool HasEnded(double now) const;
    void Anchor(double now);

    double m_Length = 0;
    double m_Rate = 1;
    bool m_Looping = false;
    VoiceState m_State = VoiceState::Stopped;
    double m_AnchorTime = 0;      // the clock's time when the position was last pinned down
    double m_AnchorPosition = 0;  // and the position then
};

}  // namespace platform
