#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <variant>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

const std::vector<std::string> kExtensions{".ogg", ".wav"};

// Sounds longer than this, the music and the ambience, are kept as their files and decoded as
// they play: decoded whole, the theme alone would hold some 19 MB. Every effect is far shorter.
constexpr double kStreamedFrom = 10;  // seconds

// A clip's sound as read from its file: decoded whole, kept encoded to stream, or nothing when
// the file is missing or cannot be played.
using Sound = std::variant<std::monostate, platform::SoundData, platform::EncodedSound>;

Sound ReadFile(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    if (!in) return {};
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{in}, {}};
    const std::string name = file.stem().string();
    if (file.extension() == ".ogg") {
        auto encoded = platform::ReadEncoded(std::move(bytes), name);
        if (!encoded) return {};
        if (encoded->Seconds() > kStreamedFrom) return std::move(*encoded);
        bytes = std::move(encoded->File);
    }
    if (auto decoded = platform::DecodeSound(bytes, name)) return std::move(*decoded);
    return {};
}

// The files being decoded ahead, and what has come of those not yet loaded. The decoder only
// reads files and decodes the short ones; the sound device is touched on the main thread alone.
class DecoderAhead final {
public:
    static DecoderAhead& Instance() {
        static DecoderAhead decoder;
        return decoder;
    }

    ~DecoderAhead() {
        if (m_Worker.joinable()) m_Worker.join();
    }

    void Start(std::vector<std::filesystem::path> files) {
        if (m_Worker.joinable()) m_Worker.join();
        {
            const std::scoped_lock lock{m_Mutex};
            m_Pending.insert(files.begin(), files.end());
        }
        m_Worker = std::thread{[this, files = std::move(files)] {
            for (const std::filesystem::path& file : files) {
                Sound sound = ReadFile(file);
                const std::scoped_lock lock{m_Mutex};
                m_Done[file] = std::move(sound);
            }
            m_Ready.notify_all();
        }};
    }

    // False when the file was never sent ahead; otherwise waits for its samples (nothing when
    // they could not be decoded) and takes them.
    bool Take(const std::filesystem::path& file, Sound& sound) {
        std::unique_lock lock{m_Mutex};
        if (!m_Pending.contains(file)) return false;
        m_Ready.wait(lock, [&] { return m_Done.contains(file); });
        sound = std::move(m_Done[file]);
        m_Done.erase(file);
        m_Pending.erase(file);
        return true;
    }

private:
    DecoderAhead() = default;

    std::mutex m_Mutex;
    std::condition_variable m_Ready;
    std::set<std::filesystem::path> m_Pending;
    std::map<std::filesystem::path, Sound> m_Done;
    std::thread m_Worker;
};

std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file) {
    Sound sound;
    if (!DecoderAhead::Instance().Take(file, sound)) sound = ReadFile(file);
    std::string name = file.stem().string();
    if (auto* decoded = std::get_if<platform::SoundData>(&sound))
        return std::make_shared<AudioClip>(std::move(name), *decoded);
    if (auto* encoded = std::get_if<platform::EncodedSound>(&sound))
        return std::make_shared<AudioClip>(std::move(name), std::move(*encoded));
    return nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, const platform::SoundData& sound)
    : m_Name(std::move(name)), m_Buffer(AudioDevice().Upload(sound)) {}

AudioClip::AudioClip(std::string name, platform::EncodedSound sound)
    : m_Name(std::move(name)), m_Buffer(AudioDevice().Stream(std::move(sound))) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    RegisterLoader();
    return Resources::Load<AudioClip>(path);
}

void AudioClip::DecodeAhead(const std::vector<std::string>& paths) {
    RegisterLoader();
    std::vector<std::filesystem::path> files;
    for (const std::string& path : paths)
        if (const auto file = Resources::Find(path, kExtensions)) files.push_back(*file);
    DecoderAhead::Instance().Start(std::move(files));
}

void AudioClip::RegisterLoader() {
    static const bool registered = [] {
        Resources::RegisterLoader<AudioClip>(kExtensions, &LoadFile);
        return true;
    }();
    (void)registered;
}

}  // namespace engine
