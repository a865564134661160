#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/PlayHead.h"

namespace platform {

struct EncodedSound;
struct SoundData;
class SoundBuffer;
class Voice;

// Where the game's sound goes: the speakers, nowhere (the null device, when there is no sound card
// and in tests), or back into memory (a loopback device, which tests render to measure the mix).
// On every kind voices keep time by the game's clock, so the game behaves the same when silent.
// Buffers and voices hold on to their device; it closes when the last of them is gone. Main thread
// only.
class SoundDevice final : public std::enable_shared_from_this<SoundDevice> {
public:
    // The speakers, or the null device when there are none.
    static std::shared_ptr<SoundDevice> OpenDefault();
    static std::shared_ptr<SoundDevice> OpenNull();
    // Renders stereo at the given rate, only when asked to by Render().
    static std::shared_ptr<SoundDevice> OpenLoopback(int sampleRate);

    // The device the engine plays on: a null device until the game installs its own.
    static SoundDevice& Current();
    static void Install(std::shared_ptr<SoundDevice> device);

    struct Mixer;
    class Key {
        friend class SoundDevice;
        explicit Key() = default;
    };
    SoundDevice(Key, std::unique_ptr<Mixer> mixer);  // made by the Open functions
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool IsNull() const { return !m_Mixer; }

    // The clock that voices keep time by, in seconds. Until one is set it is the platform clock.
    void SetTimeSource(std::function<double()> seconds);
    double Now() const;

    // Hands a sound to the mixer once; any number of voices may then play it.
    std::shared_ptr<const SoundBuffer> Upload(const SoundData& sound);
    // Keeps a long sound as its file instead: each voice that plays it decodes its own way through,
    // a short queue ahead of the mixer. The null device keeps only its length.
    std::shared_ptr<const SoundBuffer> Stream(EncodedSound sound);
    Voice NewVoice();

    // The loudness of everything, 1 as recorded.
    void SetMasterGain(float gain);
    float MasterGain() const { return m_MasterGain; }
    // The listener faces +z with +y up; only its position moves.
    void SetListenerPosition(glm::vec3 position);
    // Muffles every voice, as behind a door, or clears that with nothing. Frequencies above the
    // cut-off, in hertz, are lowered.
    void SetLowPass(std::optional<float> cutoff);

    // Tops up the queue of every voice that plays a streamed sound, and starts again where the
    // clock says any that ran dry while the game stalled. The engine calls it once a frame; a
    // loopback device calls it itself before it mixes.
    void Refill();
    // Mixes the next frames of a loopback device: interleaved left and right samples.
    std::vector<float> Render(int frames);

private:
    friend class SoundBuffer;
    friend class Voice;
    struct Feed;

    // Points the mixer's calls at this device; false on the null device.
    bool MakeCurrent() const;
    unsigned NewSource();
    void DeleteSource(unsigned source);
    void AttachLowPass(unsigned source) const;

    std::unique_ptr<Mixer> m_Mixer;  // none on the null device
    std::function<double()> m_TimeSource;
    std::vector<unsigned> m_Sources;      // every voice's mixer source, to muffle them all at once
    std::vector<Feed*> m_Feeds;           // every voice that plays a streamed sound
    std::vector<std::int16_t> m_Decoded;  // a queue buffer's samples on their way to the mixer
    float m_MasterGain = 1;
    bool m_LowPassOn = false;
};

// A sound on a device: whole in the mixer (made by SoundDevice::Upload), or kept as its file and
// decoded as it plays (made by SoundDevice::Stream).
class SoundBuffer final {
public:
    SoundBuffer(std::shared_ptr<SoundDevice> device, unsigned id, double seconds, int channels);
    SoundBuffer(std::shared_ptr<SoundDevice> device, std::unique_ptr<const EncodedSound> encoded);
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    double Seconds() const { return m_Seconds; }
    int Channels() const { return m_Channels; }
    unsigned Id() const { return m_Id; }  // 0 on the null device, and for a streamed sound
    // The file a streamed sound plays from; nothing for a sound held whole.
    const EncodedSound* Encoded() const { return m_Encoded.get(); }

private:
    friend class SoundDevice;
    // A damaged stream is told of once, however many voices find the damage.
    void WarnDamaged() const;

    std::shared_ptr<SoundDevice> m_Device;
    unsigned m_Id = 0;
    double m_Seconds;
    int m_Channels;
    std::unique_ptr<const EncodedSound> m_Encoded;
    mutable bool m_WarnedDamaged = false;
};

// One sound playing at a time, with its own volume, pitch and place. Made by
// SoundDevice::NewVoice. When the mixer runs out of sources a voice still keeps time, silently.
class Voice final {
public:
    // Stops the voice. Nothing leaves it silent.
    void SetSound(std::shared_ptr<const SoundBuffer> sound);
    const std::shared_ptr<const SoundBuffer>& Sound() const { return m_Sound; }

    void Play();  // from the start, also when already playing
    void Pause();
    void Resume();  // only after Pause
    void Stop();

    VoiceState State() const { return m_Head->State(Now()); }
    bool IsPlaying() const { return State() == VoiceState::Playing; }
    // Seconds into the sound, moving with the game's clock at the pitch's rate.
    double Time() const { return m_Head->Position(Now()); }
    // Seconds of a streamed sound decoded and waiting in the mixer: never more than a short queue.
    double QueuedSeconds() const;

    // From 0 (silent) to 1 (as recorded).
    void SetVolume(float volume);
    // 1 is the recorded speed; 2 an octave up and twice as fast.
    void SetPitch(float pitch);
    void SetLooping(bool looping);
    // A positional voice fades and pans with its distance from the listener (mono sounds only); any
    // other plays as if at the listener's ears.
    void SetPositional(bool positional);
    void SetPosition(glm::vec3 position);

private:
    friend class SoundDevice;

    // The voice's source in the mixer, handed back to its device with the voice, and the queue
    // that feeds it while it plays a streamed sound.
    struct Source {
        std::shared_ptr<SoundDevice> Device;
        unsigned Id = 0;  // 0 when silent
        std::unique_ptr<SoundDevice::Feed> Feed;

        Source(std::shared_ptr<SoundDevice> device, unsigned id);
        ~Source();
        Source(Source&& other) noexcept;
        Source& operator=(Source&& other) noexcept;
    };

    explicit Voice(Source source);
    double Now() const { return m_Source.Device->Now(); }
    // True when the voice is heard, with the mixer ready for its calls.
    bool Mixing() const;
    void PlaceSource() const;

    Source m_Source;
    std::shared_ptr<const SoundBuffer> m_Sound;
    // On the heap, where a streamed sound's feed can keep reading it while the voice moves.
    std::unique_ptr<PlayHead> m_Head = std::make_unique<PlayHead>();
    bool m_Positional = false;
    glm::vec3 m_Position{0};
};

}  // namespace platform
