#include "engine/core/Component.h"

#include "engine/core/RoutineScheduler.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const { return m_Owner->GetTransform(); }

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    if (m_Owner) m_Owner->GetTransform().MarkTreeChanged();
    World::Instance().OnComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const { return m_Enabled && m_Owner->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // A routine cannot run on an inactive object: it would end before its first wait.
    if (!m_Owner->ActiveInHierarchy() || m_Destroying) return {};
    return RoutineScheduler::Instance().Start(std::move(routine), this);
}

void Component::StopAllRoutines() const { RoutineScheduler::Instance().StopAllOf(*this); }

}  // namespace engine
