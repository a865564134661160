#include "platform/SoundDevice.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <span>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SoundData.h"

namespace platform {
namespace {

// The mixer's low-pass is a shelf that lowers everything above this frequency by one gain.
constexpr float kLowPassShelf = 5000;

// The gain a first-order low-pass at the cut-off leaves at the shelf's frequency, which makes the
// shelf sound roughly like that filter.
float ShelfGain(float cutoff) {
    const float ratio = kLowPassShelf / std::max(cutoff, 1.0f);
    return 1 / std::sqrt(1 + ratio * ratio);
}

// The game's space is left-handed with +z ahead; the mixer's is right-handed with -z ahead.
glm::vec3 ToMixer(glm::vec3 position) { return {position.x, position.y, -position.z}; }

ALenum BufferFormat(int channels) { return channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16; }

// A streamed voice decodes this far ahead of the mixer, in a few buffers so that the played ones
// can be refilled while the rest sound. Refilled once a frame, the queue outlasts the longest
// frame the game counts (a third of a second) several times over, even at twice the pitch.
constexpr int kQueueBuffers = 4;
constexpr double kBufferSeconds = 0.4;

std::shared_ptr<SoundDevice>& Installed() {
    static std::shared_ptr<SoundDevice> device = SoundDevice::OpenNull();
    return device;
}

}  // namespace

struct SoundDevice::Mixer {
    ALCdevice* Device = nullptr;
    ALCcontext* Context = nullptr;
    ALuint LowPass = 0;  // 0 when the mixer has no filters
    bool Loopback = false;

    ~Mixer() {
        if (alcGetCurrentContext() == Context) alcMakeContextCurrent(nullptr);
        if (Context) alcDestroyContext(Context);
        if (Device) alcCloseDevice(Device);
    }

    // Takes over an opened device; nothing when its context cannot be made.
    static std::unique_ptr<Mixer> Start(ALCdevice* device, const ALCint* attributes,
                                        bool loopback) {
        if (!device) return nullptr;
        auto mixer = std::make_unique<Mixer>();
        mixer->Device = device;
        mixer->Loopback = loopback;
        mixer->Context = alcCreateContext(device, attributes);
        if (!mixer->Context || !alcMakeContextCurrent(mixer->Context)) return nullptr;
        if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
            alGenFilters(1, &mixer->LowPass);
            alFilteri(mixer->LowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        }
        return mixer;
    }
};

// The queue of mixer buffers that plays a streamed sound on one voice, with the voice's own
// decoder. It follows the voice's play head: when the mixer has run dry, or the voice resumes,
// it seeks to where the head says rather than where the mixer had got to.
struct SoundDevice::Feed {
    Feed(SoundDevice& device, unsigned source, std::shared_ptr<const SoundBuffer> sound,
         const PlayHead& head);
    ~Feed();
    Feed(const Feed&) = delete;
    Feed& operator=(const Feed&) = delete;

    // Plays from this many seconds in, with a full queue.
    void Restart(double position);
    // Stops the source and takes all its buffers back.
    void Halt();
    void Refill(double now);
    double QueuedSeconds() const;

private:
    const EncodedSound& Encoded() const { return *m_Sound->Encoded(); }
    void Fill();
    // Decodes up to one buffer's frames into the device's scratch, running a loop on into its
    // start; 0 once a sound that does not loop is all queued, or the stream is damaged.
    int Decode();
    void TakeBackPlayed();
    void Break();

    SoundDevice& m_Device;
    unsigned m_Source;
    std::shared_ptr<const SoundBuffer> m_Sound;
    const PlayHead& m_Head;
    std::unique_ptr<VorbisReader> m_Reader;  // opened when the voice first plays
    int m_Next = 0;                          // the frame the reader decodes next
    std::array<ALuint, kQueueBuffers> m_Buffers{};
    std::vector<ALuint> m_Free;
    std::deque<int> m_Queued;  // the frames of each buffer in the mixer's queue, oldest first
    bool m_AllQueued = false;  // a sound that does not loop has been decoded to its end
    bool m_Broken = false;     // the stream is damaged: the voice keeps time in silence
};

SoundDevice::Feed::Feed(SoundDevice& device, unsigned source,
                        std::shared_ptr<const SoundBuffer> sound, const PlayHead& head)
    : m_Device(device), m_Source(source), m_Sound(std::move(sound)), m_Head(head) {
    m_Device.MakeCurrent();
    alGenBuffers(kQueueBuffers, m_Buffers.data());
    m_Free.assign(m_Buffers.begin(), m_Buffers.end());
    m_Device.m_Feeds.push_back(this);
}

SoundDevice::Feed::~Feed() {
    std::erase(m_Device.m_Feeds, this);
    if (!m_Device.MakeCurrent()) return;
    Halt();
    alDeleteBuffers(kQueueBuffers, m_Buffers.data());
}

void SoundDevice::Feed::Restart(double position) {
    Halt();
    if (m_Broken) return;
    const EncodedSound& sound = Encoded();
    if (!m_Reader) m_Reader = std::make_unique<VorbisReader>(sound.File);
    const int frame = std::clamp(int(position * sound.SampleRate), 0, sound.Frames - 1);
    if (!m_Reader->IsOpen() || !m_Reader->Seek(frame)) return Break();
    m_Next = frame;
    Fill();
    if (!m_Queued.empty()) alSourcePlay(m_Source);
}

void SoundDevice::Feed::Halt() {
    alSourceStop(m_Source);
    alSourcei(m_Source, AL_BUFFER, 0);  // unqueues every buffer of a stopped source
    m_Free.assign(m_Buffers.begin(), m_Buffers.end());
    m_Queued.clear();
    m_AllQueued = false;
}

void SoundDevice::Feed::Refill(double now) {
    const VoiceState state = m_Head.State(now);
    if (state == VoiceState::Stopped && !m_Queued.empty()) Halt();  // its time ran out
    if (state != VoiceState::Playing || m_Broken) return;
    ALint mixing = 0;
    alGetSourcei(m_Source, AL_SOURCE_STATE, &mixing);
    if (mixing != AL_PLAYING) {
        // The game stalled for longer than the queue lasts: pick up where the clock says.
        if (!m_AllQueued || m_Head.Looping()) Restart(m_Head.Position(now));
        return;
    }
    TakeBackPlayed();
    Fill();
}

double SoundDevice::Feed::QueuedSeconds() const {
    int frames = 0;
    for (const int buffer : m_Queued) frames += buffer;
    return double(frames) / Encoded().SampleRate;
}

void SoundDevice::Feed::Fill() {
    const EncodedSound& sound = Encoded();
    while (!m_Free.empty()) {
        const int frames = Decode();
        if (frames <= 0) return;
        const ALuint buffer = m_Free.back();
        m_Free.pop_back();
        alBufferData(buffer, BufferFormat(sound.Channels), m_Device.m_Decoded.data(),
                     ALsizei(std::size_t(frames) * sound.Channels * sizeof(std::int16_t)),
                     sound.SampleRate);
        alSourceQueueBuffers(m_Source, 1, &buffer);
        m_Queued.push_back(frames);
    }
}

int SoundDevice::Feed::Decode() {
    if (m_Broken) return 0;
    if (m_AllQueued) {
        if (!m_Head.Looping()) return 0;
        // Set looping while the end was already queued: go round from the end of the queue.
        if (!m_Reader->Seek(0)) {
            Break();
            return 0;
        }
        m_Next = 0;
        m_AllQueued = false;
    }
    const EncodedSound& sound = Encoded();
    const int wanted = std::max(int(kBufferSeconds * sound.SampleRate), 1);
    std::vector<std::int16_t>& samples = m_Device.m_Decoded;
    samples.resize(std::size_t(wanted) * sound.Channels);
    int frames = 0;
    bool wrapped = false;
    while (frames < wanted) {
        const int read =
            m_Reader->Read(std::span{samples}.subspan(std::size_t(frames) * sound.Channels));
        frames += read;
        m_Next += read;
        if (frames == wanted) break;
        // The reader stopped short: the end of the stream, or damage before it.
        if (m_Next < sound.Frames || (read == 0 && wrapped)) {
            Break();
            return 0;
        }
        if (!m_Head.Looping()) {
            m_AllQueued = true;
            break;
        }
        // A loop runs on into its start in the same buffer, so the mixer hears no seam.
        if (!m_Reader->Seek(0)) {
            Break();
            return 0;
        }
        m_Next = 0;
        wrapped = true;
    }
    return frames;
}

void SoundDevice::Feed::TakeBackPlayed() {
    ALint played = 0;
    alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0 && !m_Queued.empty(); --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(m_Source, 1, &buffer);
        m_Free.push_back(buffer);
        m_Queued.pop_front();
    }
}

void SoundDevice::Feed::Break() {
    m_Broken = true;
    m_Sound->WarnDamaged();
    Halt();
}

namespace {

// Whether anything could play sound here: a sound card the kernel knows, or a sound server's
// socket. Asking the mixer on a machine with neither fills the terminal with the sound library's
// complaints before it gives up.
bool MightHaveSound() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator{"/dev/snd", error})
        if (entry.path().filename().string().starts_with("pcm")) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (std::getenv("PULSE_SERVER") || std::getenv("JACK_DEFAULT_SERVER")) return true;
    if (!runtime) return false;
    for (const char* socket : {"pulse/native", "pipewire-0"})
        if (std::filesystem::exists(std::filesystem::path{runtime} / socket, error)) return true;
    return false;
}

}  // namespace

std::shared_ptr<SoundDevice> SoundDevice::OpenDefault() {
    if (!MightHaveSound()) {
        Log::Warning("No sound device: the game plays on in silence");
        return OpenNull();
    }
    auto mixer = Mixer::Start(alcOpenDevice(nullptr), nullptr, false);
    if (!mixer) {
        Log::Warning("No sound device: the game plays on in silence");
        return OpenNull();
    }
    Log::Info("Sound plays on {}", alcGetString(mixer->Device, ALC_DEVICE_SPECIFIER));
    return std::make_shared<SoundDevice>(Key{}, std::move(mixer));
}

std::shared_ptr<SoundDevice> SoundDevice::OpenNull() {
    return std::make_shared<SoundDevice>(Key{}, nullptr);
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
    // Plain stereo with no head-related filtering, so that a test can reckon what it should hear.
    const std::array<ALCint, 11> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                            ALC_STEREO_SOFT,
                                            ALC_FORMAT_TYPE_SOFT,
                                            ALC_FLOAT_SOFT,
                                            ALC_FREQUENCY,
                                            sampleRate,
                                            ALC_HRTF_SOFT,
                                            ALC_FALSE,
                                            0};
    auto mixer = Mixer::Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data(), true);
    assert(mixer && "the mixer cannot render to memory at this rate");
    return std::make_shared<SoundDevice>(Key{}, std::move(mixer));
}

SoundDevice& SoundDevice::Current() { return *Installed(); }

void SoundDevice::Install(std::shared_ptr<SoundDevice> device) {
    Installed() = device ? std::move(device) : OpenNull();
}

SoundDevice::SoundDevice(Key, std::unique_ptr<Mixer> mixer) : m_Mixer(std::move(mixer)) {}

SoundDevice::~SoundDevice() {
    if (MakeCurrent() && m_Mixer->LowPass) alDeleteFilters(1, &m_Mixer->LowPass);
}

void SoundDevice::SetTimeSource(std::function<double()> seconds) {
    m_TimeSource = std::move(seconds);
}

double SoundDevice::Now() const {
    return m_TimeSource ? m_TimeSource() : Clock::Current().Seconds();
}

std::shared_ptr<const SoundBuffer> SoundDevice::Upload(const SoundData& sound) {
    ALuint id = 0;
    if (MakeCurrent()) {
        alGenBuffers(1, &id);
        alBufferData(id, BufferFormat(sound.Channels), sound.Samples.data(),
                     ALsizei(sound.Samples.size() * sizeof(sound.Samples[0])), sound.SampleRate);
    }
    return std::make_shared<SoundBuffer>(shared_from_this(), id, sound.Seconds(), sound.Channels);
}

std::shared_ptr<const SoundBuffer> SoundDevice::Stream(EncodedSound sound) {
    if (!m_Mixer) sound.File = {};  // nothing is ever decoded on the null device
    return std::make_shared<SoundBuffer>(shared_from_this(),
                                         std::make_unique<const EncodedSound>(std::move(sound)));
}

Voice SoundDevice::NewVoice() { return Voice{Voice::Source{shared_from_this(), NewSource()}}; }

void SoundDevice::SetMasterGain(float gain) {
    m_MasterGain = std::max(gain, 0.0f);
    if (MakeCurrent()) alListenerf(AL_GAIN, m_MasterGain);
}

void SoundDevice::SetListenerPosition(glm::vec3 position) {
    const glm::vec3 place = ToMixer(position);
    if (MakeCurrent()) alListener3f(AL_POSITION, place.x, place.y, place.z);
}

void SoundDevice::SetLowPass(std::optional<float> cutoff) {
    m_LowPassOn = cutoff.has_value();
    if (!MakeCurrent() || !m_Mixer->LowPass) return;
    if (cutoff) alFilterf(m_Mixer->LowPass, AL_LOWPASS_GAINHF, ShelfGain(*cutoff));
    // A source copies its filter when the filter is attached, so every edit is attached again.
    for (const unsigned source : m_Sources) AttachLowPass(source);
}

void SoundDevice::Refill() {
    if (!MakeCurrent()) return;
    const double now = Now();
    for (Feed* feed : m_Feeds) feed->Refill(now);
}

std::vector<float> SoundDevice::Render(int frames) {
    assert(m_Mixer && m_Mixer->Loopback && "only a loopback device renders to memory");
    std::vector<float> samples(std::size_t(frames) * 2);
    Refill();
    alcRenderSamplesSOFT(m_Mixer->Device, samples.data(), frames);
    return samples;
}

bool SoundDevice::MakeCurrent() const {
    if (!m_Mixer) return false;
    if (alcGetCurrentContext() != m_Mixer->Context) alcMakeContextCurrent(m_Mixer->Context);
    return true;
}

unsigned SoundDevice::NewSource() {
    if (!MakeCurrent()) return 0;
    ALuint source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("The mixer has no more voices: this one keeps time in silence");
        return 0;
    }
    m_Sources.push_back(source);
    AttachLowPass(source);
    return source;
}

void SoundDevice::DeleteSource(unsigned source) {
    if (!source || !MakeCurrent()) return;
    std::erase(m_Sources, source);
    alDeleteSources(1, &source);
}

void SoundDevice::AttachLowPass(unsigned source) const {
    alSourcei(source, AL_DIRECT_FILTER, m_LowPassOn ? ALint(m_Mixer->LowPass) : AL_FILTER_NULL);
}

SoundBuffer::SoundBuffer(std::shared_ptr<SoundDevice> device, unsigned id, double seconds,
                         int channels)
    : m_Device(std::move(device)), m_Id(id), m_Seconds(seconds), m_Channels(channels) {}

SoundBuffer::SoundBuffer(std::shared_ptr<SoundDevice> device,
                         std::unique_ptr<const EncodedSound> encoded)
    : m_Device(std::move(device)),
      m_Seconds(encoded->Seconds()),
      m_Channels(encoded->Channels),
      m_Encoded(std::move(encoded)) {}

SoundBuffer::~SoundBuffer() {
    if (m_Id && m_Device->MakeCurrent()) alDeleteBuffers(1, &m_Id);
}

void SoundBuffer::WarnDamaged() const {
    if (std::exchange(m_WarnedDamaged, true)) return;
    Log::Warning("Sound \"{}\" is damaged: it plays on in silence", m_Encoded->Name);
}

Voice::Source::Source(std::shared_ptr<SoundDevice> device, unsigned id)
    : Device(std::move(device)), Id(id) {}

Voice::Source::~Source() {
    Feed.reset();  // its buffers leave the source before the source goes
    if (Device) Device->DeleteSource(Id);
}

Voice::Source::Source(Source&& other) noexcept
    : Device(std::move(other.Device)),
      Id(std::exchange(other.Id, 0)),
      Feed(std::move(other.Feed)) {}

Voice::Source& Voice::Source::operator=(Source&& other) noexcept {
    if (this != &other) {
        Feed.reset();
        if (Device) Device->DeleteSource(Id);
        Device = std::move(other.Device);
        Id = std::exchange(other.Id, 0);
        Feed = std::move(other.Feed);
    }
    return *this;
}

Voice::Voice(Source source) : m_Source(std::move(source)) { PlaceSource(); }

bool Voice::Mixing() const { return m_Source.Id && m_Source.Device->MakeCurrent(); }

void Voice::SetSound(std::shared_ptr<const SoundBuffer> sound) {
    Stop();
    m_Source.Feed.reset();
    m_Sound = std::move(sound);
    m_Head->SetLength(m_Sound ? m_Sound->Seconds() : 0);
    if (!Mixing()) return;
    const bool streamed = m_Sound && m_Sound->Encoded();
    alSourcei(m_Source.Id, AL_BUFFER, m_Sound && !streamed ? ALint(m_Sound->Id()) : 0);
    // A streamed sound loops in its decoder; the mixer only ever sees a queue that runs on.
    alSourcei(m_Source.Id, AL_LOOPING, m_Head->Looping() && !streamed);
    if (streamed)
        m_Source.Feed =
            std::make_unique<SoundDevice::Feed>(*m_Source.Device, m_Source.Id, m_Sound, *m_Head);
}

void Voice::Play() {
    const double now = Now();
    m_Head->Play(now);
    if (m_Head->State(now) != VoiceState::Playing || !Mixing()) return;
    if (m_Source.Feed) return m_Source.Feed->Restart(0);
    alSourceRewind(m_Source.Id);
    alSourcePlay(m_Source.Id);
}

void Voice::Pause() {
    const double now = Now();
    if (m_Head->State(now) != VoiceState::Playing) return;
    m_Head->Pause(now);
    if (Mixing()) alSourcePause(m_Source.Id);
}

void Voice::Resume() {
    const double now = Now();
    if (m_Head->State(now) != VoiceState::Paused) return;
    m_Head->Resume(now);
    if (!Mixing()) return;
    // Start where the game's clock says, which the mixer may have drifted from.
    if (m_Source.Feed) return m_Source.Feed->Restart(m_Head->Position(now));
    alSourcef(m_Source.Id, AL_SEC_OFFSET, float(m_Head->Position(now)));
    alSourcePlay(m_Source.Id);
}

void Voice::Stop() {
    m_Head->Stop();
    if (!Mixing()) return;
    if (m_Source.Feed)
        m_Source.Feed->Halt();
    else
        alSourceStop(m_Source.Id);
}

double Voice::QueuedSeconds() const { return m_Source.Feed ? m_Source.Feed->QueuedSeconds() : 0; }

void Voice::SetVolume(float volume) {
    if (Mixing()) alSourcef(m_Source.Id, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void Voice::SetPitch(float pitch) {
    const float rate = std::max(pitch, 0.0f);
    m_Head->SetRate(rate, Now());
    if (Mixing()) alSourcef(m_Source.Id, AL_PITCH, rate);
}

void Voice::SetLooping(bool looping) {
    m_Head->SetLooping(looping, Now());
    if (Mixing()) alSourcei(m_Source.Id, AL_LOOPING, looping && !m_Source.Feed);
}

void Voice::SetPositional(bool positional) {
    m_Positional = positional;
    PlaceSource();
}

void Voice::SetPosition(glm::vec3 position) {
    m_Position = position;
    if (m_Positional) PlaceSource();
}

void Voice::PlaceSource() const {
    if (!Mixing()) return;
    // A voice that is not positional rides on the listener's head.
    const glm::vec3 place = m_Positional ? ToMixer(m_Position) : glm::vec3{0};
    alSourcei(m_Source.Id, AL_SOURCE_RELATIVE, !m_Positional);
    alSource3f(m_Source.Id, AL_POSITION, place.x, place.y, place.z);
}

}  // namespace platform
