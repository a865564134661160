#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The badge a rank level shows: each badge lists the levels it stands for, and levels no badge
// lists show the "more coming soon" badge.
class MissionBadges final : public engine::Component {
public:
    struct Badge {
        std::vector<std::int32_t> LevelsShownAt;
        engine::Handle<engine::GameObject> BadgeIcon;
    };

    // The badges of the loaded game scene, published when the scene wakes them.
    static inline engine::Handle<MissionBadges> Instance;

    // Scene-set. A level may stand in one badge's list only; a repeat is a fault of the scene,
    // which the log names, and the first badge keeps the level.
    engine::Handle<engine::GameObject> MoreComingSoon;
    std::vector<Badge> AllBadges;

    engine::GameObject* GetBadgeAtLevel(std::int32_t level) const;

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    std::map<std::int32_t, engine::Handle<engine::GameObject>> BadgeToLevel;
    bool m_Built = false;
};
