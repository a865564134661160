/*
 * Start turns the badges' level lists into one map, and GetBadgeAtLevel answers from it; before
 * Start has run, or for a level in no list, the answer is MoreComingSoon.
 */
#include "save/MissionBadges.h"

#include "platform/Log.h"

void MissionBadges::Start() {
    BadgeToLevel.clear();
    for (const Badge& badge : AllBadges)
        for (const std::int32_t level : badge.LevelsShownAt)
            if (!BadgeToLevel.emplace(level, badge.BadgeIcon).second)
                Log::Warning("MissionBadges: level {} stands in more than one badge's list", level);
    m_Built = true;
}

engine::GameObject* MissionBadges::GetBadgeAtLevel(std::int32_t level) const {
    if (m_Built)
        if (const auto found = BadgeToLevel.find(level); found != BadgeToLevel.end())
            return found->second.Get();
    return MoreComingSoon.Get();
}
