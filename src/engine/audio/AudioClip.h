#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SoundData.h"
#include "platform/SoundDevice.h"

namespace engine {

// A sound that audio sources play: decoded and handed to the sound device once, then shared by
// every source that plays it; or, for a long one, kept as its file and decoded by each source as
// it plays. Loaded by resource path from an .ogg or a .wav file.
class AudioClip final {
public:
    AudioClip(std::string name, const platform::SoundData& sound);
    AudioClip(std::string name, platform::EncodedSound sound);  // streamed

    // The clip at a resource path, or nullptr (with a warning) when there is none or it is damaged.
    static std::shared_ptr<AudioClip> Load(std::string_view path);
    // Lets Resources load and preload clips. Load does this itself; the app calls it before a
    // preload.
    static void RegisterLoader();
    // Starts decoding the clips at these resource paths on a thread of its own, so that loading
    // them later only hands their samples to the sound device: decoding the music and the sound
    // board took most of the game scene's loading; long sounds are only read. A later load of one
    // of them waits for it if the decoder has not got there yet; paths with no file are passed
    // over.
    static void DecodeAhead(const std::vector<std::string>& paths);

    const std::string& Name() const { return m_Name; }
    double Length() const { return m_Buffer->Seconds(); }
    int Channels() const { return m_Buffer->Channels(); }
    const std::shared_ptr<const platform::SoundBuffer>& Buffer() const { return m_Buffer; }

private:
    std::string m_Name;
    std::shared_ptr<const platform::SoundBuffer> m_Buffer;
};

}  // namespace engine
