/*
 * Shows when routines, functions that pause at AWAIT and go on in later frames, run in relation to
 * frames, to one another and to the component that owns them. Frames moves the world in steps of
 * 0.1 s, so a wait can be counted in frames. Routines report through references to the test's own
 * locals, and each test runs enough frames for them to end before those locals go away.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Adds nothing to Component; it is there because a routine needs an owner, whose end is also the
// routine's end.
class Host : public Component {};

constexpr double kFrame = 0.1;
void Frames(int count) {
    for (int i = 0; i < count; ++i) World::Instance().RunFrame(kFrame);
}

Host& NewHost() { return GameObject::Create("Host").AddComponent<Host>(); }

TEST(Routine, FirstStepRunsAtOnceThenEachWaitResumesInALaterFrame) {
    std::vector<std::string> steps;
    NewHost().StartRoutine([&]() -> Routine {
        steps.push_back("first");
        AWAIT(NextFrame());
        steps.push_back("next frame");
        // Counted from the frame that reaches this line: 0.1, 0.2, then 0.3 s, so it resumes on
        // the third frame after, the first to pass 0.25 s.
        AWAIT(Wait(0.25));
        steps.push_back("after 0.25 s");
    });
    EXPECT_THAT(steps, ElementsAre("first"));
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("first", "next frame"));
    Frames(2);  // 0.2 s of the 0.25 s
    EXPECT_EQ(steps.size(), 2u);
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("first", "next frame", "after 0.25 s"));
    // Counts every running routine in the scheduler, so it also needs none to be left over from
    // elsewhere.
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}

// The name is taken by value, so the routine keeps its own copy across the wait. The list is a
// reference and must outlive the routine.
Routine Inner(std::vector<std::string>& steps, std::string name) {
    steps.push_back(name + " begins");
    AWAIT(Wait(0.1));
    steps.push_back(name + " ends");
}

Routine Outer(std::vector<std::string>& steps) {
    // Awaiting a routine runs it at once up to its first wait, and the caller goes on in the frame
    // in which it ends. That is why a single frame gives both "one ends" and "two begins".
    AWAIT(Inner(steps, "one"));
    AWAIT(Inner(steps, "two"));
    steps.push_back("outer ends");
}

TEST(Routine, NestedRoutinesRunInsideTheCallerInOrder) {
    std::vector<std::string> steps;
    const RoutineHandle handle = NewHost().StartRoutine(Outer(steps));
    EXPECT_THAT(steps, ElementsAre("one begins"));
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("one begins", "one ends", "two begins"));
    Frames(1);
    EXPECT_THAT(steps,
                ElementsAre("one begins", "one ends", "two begins", "two ends", "outer ends"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, AnExceptionInANestedRoutineReachesTheCaller) {
    std::string caught;
    NewHost().StartRoutine([&]() -> Routine {
        try {
            AWAIT([]() -> Routine {
                // Waiting first makes the throw happen during a later frame and not inside
                // StartRoutine, so it has to travel through the outer AWAIT to reach the catch.
                AWAIT(NextFrame());
                throw std::runtime_error("fell off");
            }());
        } catch (const std::runtime_error& e) {
            caught = e.what();
        }
    });
    Frames(1);
    EXPECT_EQ(caught, "fell off");
}

TEST(Routine, ARoutineThatStopsItselfEndsAtItsNextWait) {
    int steps = 0;
    Host& host = NewHost();
    // Declared ahead and captured by reference because the first step runs inside StartRoutine,
    // before the handle has been assigned. It is not used until step 3, when it is set.
    RoutineHandle self;
    self = host.StartRoutine([&]() -> Routine {
        for (;;) {
            ++steps;
            // Stop does not cut the step short: the code runs on to AWAIT and is not resumed from
            // there. Step 1 comes at the start, 2 and 3 in the first two frames, and the other
            // three frames add none.
            if (steps == 3) self.Stop();
            AWAIT(NextFrame());
        }
    });
    Frames(5);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(self.IsRunning());
}

// As a local of a routine, this tells that the routine's locals were really freed, and not merely
// that it was no longer resumed.
struct Flag {
    bool* Destroyed;
    ~Flag() { *Destroyed = true; }
};

TEST(Routine, DestroyingOrDeactivatingTheOwnerEndsItsRoutines) {
    for (const bool destroy : {true, false}) {
        Host& host = NewHost();
        bool localsFreed = false;
        int steps = 0;
        const RoutineHandle handle = host.StartRoutine([&]() -> Routine {
            const Flag flag{&localsFreed};
            for (;;) {
                ++steps;
                AWAIT(NextFrame());
            }
        });
        // The start and this frame make two steps in either case. Deactivating leaves it at two;
        // destroying allows a third.
        Frames(1);
        if (destroy)
            GameObject::Destroy(&host.Owner());
        else
            host.Owner().SetActive(false);
        Frames(3);
        // A destroyed object lives to the end of the frame, so its routine gets one more step.
        EXPECT_EQ(steps, destroy ? 3 : 2) << (destroy ? "destroyed" : "deactivated");
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_TRUE(localsFreed);
    }
}

TEST(Routine, WaitingForAnotherRoutineResumesAfterItEnds) {
    Host& host = NewHost();
    std::vector<std::string> steps;
    const RoutineHandle slow = host.StartRoutine([&]() -> Routine {
        AWAIT(Wait(0.3));
        steps.push_back("slow done");
    });
    host.StartRoutine([&, slow]() -> Routine {
        AWAIT(slow);
        steps.push_back("waiter done");
    });
    // Leaves room beyond the 0.3 s wait, since it is the order of the two that is checked and not
    // the exact frame.
    Frames(5);
    EXPECT_THAT(steps, ElementsAre("slow done", "waiter done"));
}

TEST(Routine, GameTimeWaitsStopWhileTimeIsFrozenButRealTimeWaitsDoNot) {
    Host& host = NewHost();
    bool game = false;
    bool real = false;
    host.StartRoutine([&]() -> Routine {
        AWAIT(Wait(0.2));
        game = true;
    });
    host.StartRoutine([&]() -> Routine {
        AWAIT(WaitRealtime(0.2));
        real = true;
    });
    Time::SetTimeScale(0);
    // Four frames are 0.4 s of real time, well past the 0.2 s, but no game time at all.
    Frames(4);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    // Three frames give 0.3 s to a game-time wait that still has its whole 0.2 s to go.
    Frames(3);
    EXPECT_TRUE(game);
}

TEST(Routine, EndOfFrameResumesAfterLateUpdateInTheSameFrame) {
    std::vector<std::string> steps;
    class Late : public Component {
    public:
        std::vector<std::string>* Steps = nullptr;
        void LateUpdate() override { Steps->push_back("late update"); }
    };
    Late& late = GameObject::Create("Late").AddComponent<Late>();
    // Must be set before any frame runs, because LateUpdate uses the pointer unchecked.
    late.Steps = &steps;
    // Gets the component's first frame out of the way; clearing its entry leaves only the steps of
    // the frame under test.
    Frames(1);
    steps.clear();
    late.StartRoutine([&]() -> Routine {
        AWAIT(EndOfFrame());
        steps.push_back("end of frame");
    });
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("late update", "end of frame"));
}

}  // namespace
}  // namespace engine
