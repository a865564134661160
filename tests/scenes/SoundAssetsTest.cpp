#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Resources.h"
#include "platform/Program.h"
#include "platform/SoundData.h"

namespace scenes {
namespace {

using engine::AudioClip;
using engine::Resources;

// The list the scene builder wires the sound board from: component, slot, then a path or paths.
constexpr const char* kBoard = "Sound/SoundBoard";

// Slots whose clips play looping: the music and ambience on the camera's source, and the
// power-ups through the sound player.
const std::set<std::string> kLooping{"MainMusic", "AmbientNoise", "Magnet", "Shield", "HeadStart"};

constexpr double kShortestMusic = 60;  // seconds: the theme must not repeat too soon
// A one-shot holds one of the sound player's few pooled voices until it ends, so it must end
// soon; the longest is the revive offer's clock, which ticks through its three seconds.
constexpr double kLongestEffect = 4;
// Decoded peaks stay below full scale with room to spare: a peak at the top has been clipped.
constexpr double kHighestPeak = 0.97;

struct Slot {
    std::string Component, Name;
    std::vector<std::string> Paths;
};

std::vector<Slot> BoardSlots() {
    Resources::SetSearchFolders(platform::Program::ShippedDataFolders());
    const auto text = Resources::Load<engine::TextAsset>(kBoard);
    if (!text) return {};
    const auto board = nlohmann::json::parse(text->Text);  // a range-for would drop a temporary
    std::vector<Slot> slots;
    for (const auto& [component, members] : board.items())
        for (const auto& [name, value] : members.items()) {
            Slot slot{component, name, {}};
            if (value.is_array())
                for (const auto& path : value) slot.Paths.push_back(path.get<std::string>());
            else
                slot.Paths.push_back(value.get<std::string>());
            slots.push_back(std::move(slot));
        }
    return slots;
}

// The samples the game will hear, from the file a resource path loads.
platform::SoundData Decoded(const std::string& path) {
    const auto file = Resources::Find(path, {".ogg", ".wav"});
    if (!file) return {};
    std::ifstream in{*file, std::ios::binary};
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{in}, {}};
    return platform::DecodeSound(bytes, path).value_or(platform::SoundData{});
}

double Sample(const platform::SoundData& sound, int frame, int channel) {
    return sound.Samples[std::size_t(frame * sound.Channels + channel)] / 32768.0;
}

// The largest change between neighbouring frames over either channel.
double Step(const platform::SoundData& sound, int from, int to) {
    double step = 0;
    for (int c = 0; c < sound.Channels; ++c)
        step = std::max(step, std::abs(Sample(sound, to, c) - Sample(sound, from, c)));
    return step;
}

TEST(SoundAssets, EverySlotOfTheBoardLoadsItsClips) {
    const auto slots = BoardSlots();
    ASSERT_FALSE(slots.empty()) << "the sound board's list is missing or empty";
    std::map<std::string, std::set<std::string>> named;
    for (const Slot& slot : slots) {
        named[slot.Component].insert(slot.Name);
        EXPECT_FALSE(slot.Paths.empty()) << slot.Name << " lists no clip";
        for (const std::string& path : slot.Paths) {
            const auto clip = AudioClip::Load(path);
            ASSERT_NE(clip, nullptr) << slot.Name << ": no clip at " << path;
            const double shortest = slot.Name == "MainMusic" ? kShortestMusic : 0.05;
            const bool loops = kLooping.contains(slot.Name);
            EXPECT_GE(clip->Length(), shortest) << path;
            EXPECT_LE(clip->Length(), loops ? kShortestMusic * 10 : kLongestEffect) << path;
        }
    }
    // A few slots the game cannot do without, by their exact names.
    for (const char* slot : {"MoneyChings", "Jumps", "MainMusic", "StandardHits", "MenuBack"})
        EXPECT_TRUE(named["GameAudioController"].contains(slot)) << slot;
    EXPECT_TRUE(named["AudioManager"].contains("videoRewardClip"));
}

TEST(SoundAssets, NoClipReachesFullScaleOnceDecoded) {
    const auto slots = BoardSlots();
    ASSERT_FALSE(slots.empty()) << "the sound board's list is missing or empty";
    for (const Slot& slot : slots)
        for (const std::string& path : slot.Paths) {
            const platform::SoundData sound = Decoded(path);
            ASSERT_GT(sound.Frames(), 0) << path;
            const auto [low, high] =
                std::minmax_element(sound.Samples.begin(), sound.Samples.end());
            const double peak = std::max(-*low, int(*high)) / 32768.0;
            EXPECT_LT(peak, kHighestPeak) << path;
            EXPECT_GT(peak, 0.05) << path << " is all but silent";
        }
}

// A loop's last frame runs straight on into its first: the jump there is no bigger than nearly
// every jump between neighbours inside the clip, where a click would stand far above them.
TEST(SoundAssets, LoopsRunFromTheirEndIntoTheirStartWithoutAClick) {
    int loops = 0;
    for (const Slot& slot : BoardSlots()) {
        if (!kLooping.contains(slot.Name)) continue;
        for (const std::string& path : slot.Paths) {
            const platform::SoundData sound = Decoded(path);
            ASSERT_GT(sound.Frames(), 2) << path;
            std::vector<double> steps;
            for (int i = 1; i < sound.Frames(); ++i) steps.push_back(Step(sound, i - 1, i));
            const auto rank = steps.begin() + std::ptrdiff_t(steps.size() * 999 / 1000);
            std::nth_element(steps.begin(), rank, steps.end());
            EXPECT_LE(Step(sound, sound.Frames() - 1, 0), *rank) << path;
            ++loops;
        }
    }
    EXPECT_EQ(loops, int(kLooping.size()));
}

}  // namespace
}  // namespace scenes
