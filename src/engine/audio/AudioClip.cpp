#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    if (!in) return nullptr;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{in}, {}};
    const std::string name = file.stem().string();
    const auto sound = platform::DecodeSound(bytes, name);
    return sound ? std::make_shared<AudioClip>(name, *sound) : nullptr;
}

}  // namespace

AudioClip::AudioClip(std::string name, const platform::SoundData& sound)
    : m_Name(std::move(name)), m_Buffer(AudioDevice().Upload(sound)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
    RegisterLoader();
    return Resources::Load<AudioClip>(path);
}

void AudioClip::RegisterLoader() {
    static const bool registered = [] {
        Resources::RegisterLoader<AudioClip>({".ogg", ".wav"}, &LoadFile);
        return true;
    }();
    (void)registered;
}

}  // namespace engine
