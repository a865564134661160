/*
 * Runs coroutines as tasks that are resumed frame by frame. Start wraps a coroutine in a shared
 * RoutineTask and runs its first step; an awaiter then writes into the task what it waits for, and
 * ResumeDue resumes the tasks whose wait IsDue finds over. Nested routines hand control straight
 * to each other, with Innermost naming the frame to resume next. End destroys the frames, which
 * may happen only while they are suspended.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "platform/Log.h"

namespace engine {

// ---- Routine

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_Frame) m_Frame.destroy();
        m_Frame = std::exchange(other.m_Frame, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_Frame) m_Frame.destroy();
}

// The inner frame gets the caller's task before it starts, because its own waits find the task
// through its promise. Returning the frame resumes it at once, without a trip through the
// scheduler.
std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    promise_type& inner = m_Frame.promise();
    inner.Caller = caller;
    inner.Task = caller.promise().Task;
    inner.Task->Innermost = m_Frame;
    return m_Frame;
}

void Routine::await_resume() const {
    // Each await passes the error one routine outwards, until a caller catches it or Resume logs
    // it at the root.
    if (m_Frame && m_Frame.promise().Error) std::rethrow_exception(m_Frame.promise().Error);
}

std::coroutine_handle<> Routine::FinalStep::await_suspend(Frame frame) noexcept {
    promise_type& promise = frame.promise();
    // The outermost routine has no caller, so control falls back to Resume, which then sees the
    // root as done.
    if (!promise.Caller) return std::noop_coroutine();
    // Set before the caller runs on, so that its next wait resumes the caller and not this
    // finished frame.
    promise.Task->Innermost = promise.Caller;
    return promise.Caller;
}

// ---- Handles and waits

bool RoutineHandle::IsRunning() const {
    const auto task = m_Task.lock();
    return task && !task->Ended;
}

void RoutineHandle::Stop() const {
    if (const auto task = m_Task.lock()) RoutineScheduler::Instance().Stop(*task);
}

void RoutineHandle::await_suspend(Routine::Frame caller) const {
    detail::RoutineTask& task = *caller.promise().Task;
    task.Wait = WaitAwaiter::Kind::Condition;
    // The weak pointer keeps a waiting routine from holding the other task alive; a task already
    // gone counts as ended.
    task.Condition = [awaited = m_Task] {
        const auto other = awaited.lock();
        return !other || other->Ended;
    };
    task.SuspendedInFrame = Time::FrameCount();
}

void WaitAwaiter::await_suspend(Routine::Frame caller) {
    detail::RoutineTask& task = *caller.promise().Task;
    task.Wait = What;
    task.Condition = std::move(Until);
    // Stored as a point in time: Wait(0.2) begun at game time 5.0 is due in the first frame at 5.2
    // or later.
    if (What == Kind::GameSeconds) task.Until = Time::GameTime() + Seconds;
    if (What == Kind::RealSeconds) task.Until = Time::UnscaledTime() + Seconds;
    task.SuspendedInFrame = Time::FrameCount();
}

// ---- Scheduler

RoutineScheduler& RoutineScheduler::Instance() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    auto task = std::make_shared<detail::RoutineTask>();
    task->Root = std::move(routine);
    task->Owner = owner;
    task->HasOwner = owner != nullptr;
    task->Innermost = task->Root.m_Frame;
    // The promise keeps a plain pointer; the task lives on the heap, so growth of m_Tasks does not
    // move it.
    task->Root.m_Frame.promise().Task = task.get();
    m_Tasks.push_back(task);
    Resume(*task);
    return RoutineHandle{task};
}

void RoutineScheduler::Stop(detail::RoutineTask& task) {
    if (task.Ended) return;
    // A routine that stops itself is still running: it is ended once it has suspended.
    if (task.Running) {
        task.StopRequested = true;
        return;
    }
    End(task);
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        detail::RoutineTask& task = *m_Tasks[i];
        if (task.HasOwner && task.Owner.Get() == &owner) Stop(task);
    }
}

bool RoutineScheduler::IsDue(const detail::RoutineTask& task, bool endOfFrame) const {
    using Kind = WaitAwaiter::Kind;
    if (task.Ended || task.Running) return false;
    if ((task.Wait == Kind::EndOfFrame) != endOfFrame) return false;
    // Suspended in frame 10, a routine is due from frame 11 at the earliest. End-of-frame waits
    // are exempt, so they can resume in the end pass of the same frame.
    if (task.Wait != Kind::EndOfFrame && task.SuspendedInFrame >= Time::FrameCount()) return false;
    switch (task.Wait) {
        case Kind::NextFrame:
        case Kind::EndOfFrame:
            return true;
        case Kind::GameSeconds:
            return Time::GameTime() >= task.Until;
        case Kind::RealSeconds:
            return Time::UnscaledTime() >= task.Until;
        case Kind::Condition:
            return !task.Condition || task.Condition();
    }
    return false;
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // Routines started during this pass ran their first step already and are not due.
    const std::size_t count = m_Tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since the resumed routine may start others and make m_Tasks
        // reallocate.
        const std::shared_ptr<detail::RoutineTask> task = m_Tasks[i];
        // HasOwner tells a routine whose owner is gone from one started without an owner.
        if (task->HasOwner && !task->Owner) End(*task);
        if (IsDue(*task, endOfFrame)) Resume(*task);
    }
    std::erase_if(m_Tasks, [](const auto& task) { return task->Ended; });
}

void RoutineScheduler::Resume(detail::RoutineTask& task) {
    task.Running = true;
    try {
        task.Innermost.resume();
    } catch (...) {
        // Exceptions are caught inside the frames; this only guards against a broken awaiter.
        task.Root.m_Frame.promise().Error = std::current_exception();
    }
    task.Running = false;
    if (task.Root.Done()) {
        if (const auto error = task.Root.m_Frame.promise().Error) {
            const Component* owner = task.Owner.Get();
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error("A routine on {} failed: {}", owner ? owner->Owner().Name() : "nothing",
                           e.what());
            } catch (...) {
                Log::Error("A routine on {} failed", owner ? owner->Owner().Name() : "nothing");
            }
        }
        End(task);
    } else if (task.StopRequested) {
        End(task);
    }
}

void RoutineScheduler::End(detail::RoutineTask& task) {
    assert(!task.Running && "End: a running routine's frames cannot be destroyed under it");
    // Marked before the frames go, so a Stop called from a destructor in them returns at once.
    task.Ended = true;
    task.Condition = nullptr;
    task.Root = Routine{};  // destroys the outer frame, and with it every frame it awaits
}

std::size_t RoutineScheduler::RunningCount() const {
    return std::size_t(std::count_if(m_Tasks.begin(), m_Tasks.end(),
                                     [](const auto& task) { return !task->Ended; }));
}

}  // namespace engine
