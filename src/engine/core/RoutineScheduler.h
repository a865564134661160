#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Component;

namespace detail {

// One started routine: the outermost frame, the innermost frame now suspended, and its wait.
struct RoutineTask {
    Routine Root;
    Handle<Component> Owner;
    bool HasOwner = false;
    Routine::Frame Innermost;
    WaitAwaiter::Kind Wait = WaitAwaiter::Kind::NextFrame;
    double Until = 0;
    std::function<bool()> Condition;
    std::weak_ptr<RoutineTask> Awaited;
    std::uint64_t SuspendedInFrame = 0;
    bool Running = false;
    bool StopRequested = false;
    bool Ended = false;
};

}  // namespace detail

// Keeps every started routine and resumes those whose waits are over. Owned by the world.
class RoutineScheduler final {
public:
    static RoutineScheduler& Instance();

    RoutineHandle Start(Routine routine, Component* owner);
    void Stop(detail::RoutineTask& task);
    void StopAllOf(const Component& owner);
    // Resumes what is due in the routine pass of a frame, or in its end-of-frame pass.
    void ResumeDue(bool endOfFrame);
    std::size_t RunningCount() const;

private:
    bool IsDue(const detail::RoutineTask& task, bool endOfFrame) const;
    void Resume(detail::RoutineTask& task);
    void End(detail::RoutineTask& task);

    std::vector<std::shared_ptr<detail::RoutineTask>> m_Tasks;
};

}  // namespace engine
