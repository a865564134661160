#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "track/ZQTile.h"

namespace engine {
class AudioClip;
}

// The game's sound board: every clip of the game, set on it in the scene, and one operation per
// game event. Gameplay and menus call these and never touch clips. Effects go through the sound
// player (AudioManager); the music plays on the main camera's audio source.
//
// The operations are static and do nothing while the game scene holds no board.
class GameAudioController final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    using Clips = std::vector<Clip>;

    enum class RideState {
        NONE = 0,
        NORMAL = 1,
        MEGA_HILL = 2,
        MEGA_RAMP = 3,
        FLYING = 4,
        GRINDING = 5,
        INAIR = 6
    };

    static inline engine::Handle<GameAudioController> Instance;

    // Scene-set clips. Arrays give one clip at random per play, except MoneyChings (the first
    // only) and Countdown (one per second left).
    Clip StandardUIClick, MenuForward, MenuBack, ShopUpgrade;
    Clip MenuBongoTry;  // played by the play buttons themselves
    Clips MoneyChings, Countdown;
    Clip CountdownGo, ScoreTally, SaveMeCountdown, Resurrect, OpenGiftBox, PickupLetter,
        MissionComplete, Equip;
    Clip Magnet, Shield, HeadStart;  // looped
    Clips Jumps, Slides, Lands, Dodges;
    Clips StandardHits, PondHits, BirdHits, WaterHits, MetalHits, WoodHits;
    Clip MainMusic, AmbientNoise;
    // Carried by the scene beside the others; no game event plays them.
    Clip MoneyChingsNoPitch, MenuAchievement, MenuMultiplierPower;
    Clips DogBarks, CatMeows, RabbitSqueek, ReindeerSounds, DogSad, CatSad, RabbitSad, ReindeerSad;

    static void PlayStandardUIClick();
    // These three also do nothing while their clip is unset, so menus work in any scene.
    static void PlayMenuForward();
    static void PlayMenuBack();
    static void PlayShopUpgrade();
    // A coin of a coin arc climbs in pitch with the coins before it.
    static void PlayCoin(bool raisePitch);
    static void PlayMagnet();
    static void PlayShield();
    static void PlayHeadStart();
    static void StopMagnet();
    static void StopShield();
    static void StopHeadStart();
    static void PlaySaveMeCountdown();
    static void StopSaveMeCountdown();
    static void PlayScoreTally();
    static void StopScoreTally();
    static void PlayCountdownGo();
    static void PlayCountdown(int time);
    static void PlayOpenGiftBox();
    static void PlayResurrect();
    static void PlayPickupLetter();
    static void PlayMissionComplete();
    static void PlayEquip();
    static void PlayJump();
    static void PlaySlide();
    static void PlayDodge();
    // Only after a hop: a landing from a second or more in the air is a fall and lands silent.
    static void PlayLand(float timeInAir);
    // A clip of the list for the obstacle's hit sound; DEFAULT sounds as STANDARD.
    static void PlayObstacleHit(WZObstacleDefinition::HitSound hitSound);
    // Callers mark these moments, but the board gives them no sound.
    static void PlayPowerUp() {}
    static void PlayCarSkid() {}
    static void PlaySpring() {}
    static void PlayCurrentPetSound(int /*id*/) {}

    // Puts the tune on the main camera's source and starts it going round, unless it is already
    // there.
    static void PlayMainMusic();
    static void PlayAmbientStreet();
    // The menus' music pause, apart from the player's music volume.
    static void PauseMusic();
    // Unless the player has the sound off.
    static void ResumeMusic();

    // Silences everything while a rewarded video plays, storing nothing; afterwards gives back
    // music and effects where the player's own settings have them on.
    void MuteGame();
    void UnMuteGame();

    void ResetSounds() { m_CurrentRideState = RideState::NONE; }

protected:
    void Awake() override;
    void Start() override;

private:
    RideState m_CurrentRideState = RideState::NONE;
};
