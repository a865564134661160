#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "support/GameRig.h"

// The game scene's sound as a test stands it up: a main camera with the music source, the sound
// player on an object with its two sources, and the sound board. The scene has started, and the
// player's sound volume is full, as after the main scene's start.
class SoundStage : public testing::Test {
protected:
    using Clip = std::shared_ptr<engine::AudioClip>;

    SoundStage();

    // A sine tone as a clip of that name.
    static Clip Tone(std::string name, double hertz = 440, double seconds = 0.5);
    // The pooled sources, in pool order.
    std::vector<engine::AudioSource*> Pool() const;
    // The names of the clips started since the last call, in order.
    std::vector<std::string> Started();

    rig::GameRig m_Game;
    engine::AudioSource& m_Music;
    engine::AudioSource& m_OneShots;
    engine::AudioSource& m_Coins;
    AudioManager& m_Player;
    GameAudioController& m_Board;

private:
    std::size_t m_Heard = 0;
};
