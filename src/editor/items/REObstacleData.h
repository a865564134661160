#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "editor/items/RECoinSetData.h"
#include "editor/items/REItemRecord.h"
#include "engine/core/Math.h"
#include "track/ZQTile.h"

enum class REObstacleChange {
    Type,
    AnimationOverride,
    HitSound,
    IdleSound,
    Speed,
    RotationSpeed,
    ActivationDistance,
    RotationActivationDistance,
    Positions,  // either node
    Rotations,  // either rotation
    CoinSets,   // an attached coin set was added, removed or changed
};

// One obstacle on a tile as the editor holds it: its kind, the sounds and the runner's animation
// of a hit, a start and an end node with their rotations and the speeds between them, and the
// coin sets that ride on it. Owned by its tile record; written as one element of the tile's
// "Obstacles".
class REObstacleData final : public REItemRecord<REObstacleChange> {
public:
    using AnimationType = WZObstacleDefinition::AnimationType;
    using HitSoundType = WZObstacleDefinition::HitSound;
    using IdleSoundType = WZObstacleDefinition::IdleSound;

    REObstacleData();
    // Throws when "type" names no obstacle or a node does not read: the tile drops the obstacle.
    explicit REObstacleData(const nlohmann::json& node);
    // A copy for the tile's duplicate key: the same kind, place and motion, at the default
    // rotation speed and without coin sets.
    static std::unique_ptr<REObstacleData> Duplicate(const REObstacleData& source);

    WZObstacleType ObsType() const { return m_Type; }
    void SetObsType(WZObstacleType type) { Set(m_Type, type, REObstacleChange::Type); }
    AnimationType AnimationOverride() const { return m_AnimationOverride; }
    void SetAnimationOverride(AnimationType animation) {
        Set(m_AnimationOverride, animation, REObstacleChange::AnimationOverride);
    }
    HitSoundType HitSound() const { return m_HitSound; }
    void SetHitSound(HitSoundType sound) { Set(m_HitSound, sound, REObstacleChange::HitSound); }
    IdleSoundType IdleSound() const { return m_IdleSound; }
    void SetIdleSound(IdleSoundType sound) { Set(m_IdleSound, sound, REObstacleChange::IdleSound); }
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { Set(m_Speed, speed, REObstacleChange::Speed); }
    float RotationSpeed() const { return m_RotationSpeed; }
    void SetRotationSpeed(float speed) {
        Set(m_RotationSpeed, speed, REObstacleChange::RotationSpeed);
    }
    float ActivationDistance() const { return m_ActivationDistance; }
    void SetActivationDistance(float distance) {
        Set(m_ActivationDistance, distance, REObstacleChange::ActivationDistance);
    }
    float RotationActivationDistance() const { return m_RotationActivationDistance; }
    void SetRotationActivationDistance(float distance) {
        Set(m_RotationActivationDistance, distance, REObstacleChange::RotationActivationDistance);
    }
    engine::Vec3 StartPosition() const { return m_StartPosition; }
    void SetStartPosition(engine::Vec3 node) {
        Set(m_StartPosition, node, REObstacleChange::Positions);
    }
    engine::Vec3 EndPosition() const { return m_EndPosition; }
    void SetEndPosition(engine::Vec3 node) {
        Set(m_EndPosition, node, REObstacleChange::Positions);
    }
    engine::Vec3 StartRotation() const { return m_StartRotation; }
    void SetStartRotation(engine::Vec3 degrees) {
        Set(m_StartRotation, degrees, REObstacleChange::Rotations);
    }
    engine::Vec3 EndRotation() const { return m_EndRotation; }
    void SetEndRotation(engine::Vec3 degrees) {
        Set(m_EndRotation, degrees, REObstacleChange::Rotations);
    }

    void CreateNewCoinSet() { CoinSetData.Append(std::make_unique<RECoinSetData>()); }
    void RemoveCoinSet(const RECoinSetData& set) { CoinSetData.Remove(set); }

    std::string ConstructJSONString() const;

    // Coin sets that ride on the obstacle, their coins in the obstacle's own frame.
    REItemList<RECoinSetData> CoinSetData{[this] { Changed.Invoke(REObstacleChange::CoinSets); }};

private:
    WZObstacleType m_Type = WZObstacleType::BARRICADE;
    HitSoundType m_HitSound = HitSoundType::DEFAULT;
    IdleSoundType m_IdleSound = IdleSoundType::DEFAULT;
    AnimationType m_AnimationOverride = AnimationType::HIT_LARGE;
    float m_Scale = 1;  // written as "scale"; nothing changes it
    float m_Speed = 1;
    float m_RotationSpeed = 1;
    float m_ActivationDistance = 0;
    float m_RotationActivationDistance = 0;
    engine::Vec3 m_StartPosition{0};
    engine::Vec3 m_EndPosition{0};
    engine::Vec3 m_StartRotation{0};
    engine::Vec3 m_EndRotation{0};
    // How the game runs the obstacle through its nodes. No control edits it, but a level that
    // names one keeps it, or a trip through the editor would stop its obstacles looping.
    std::string m_WrapMode;
};
