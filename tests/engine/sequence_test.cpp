/*
 * Drives coroutine sequences and delayed calls through a real World whose clock the tests advance
 * by hand, and checks the frame and order in which each resumes. Work starts through a Behaviour:
 * a sequence runs to its first wait at once, a delayed call only waits, and both give back a
 * handle. Frame ticks then resume whatever has fallen due. The bodies write into a trace owned by
 * the fixture, so the order of its entries is the order of execution. Handles and the scheduler's
 * running count show when work has ended.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/world.h"

namespace kunai {
namespace {

class Owner : public Behaviour {};

class SequenceTest : public ::testing::Test {
  protected:
    // Must stay ahead of owner, whose initialiser calls into it: members are built in declaration
    // order.
    World world;
    Owner& owner = world.scene().Create("owner").AddComponent<Owner>();
    std::vector<std::string> trace;

    // Steps the world by whole frames; scaled is the game time and real the unscaled time that
    // each frame adds, both in seconds.
    void Tick(float scaled, float real, int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world.frame().Tick(scaled, real);
    }
};

// The name is taken by value because the coroutine still needs it after the wait, when the
// caller's argument is gone. The trace is a bare pointer and has to outlive the sequence.
Sequence Steps(std::vector<std::string>* trace, std::string name, double seconds) {
    trace->push_back(name + " begin");
    co_await WaitGame(seconds);
    trace->push_back(name + " end");
}

TEST_F(SequenceTest, StartingRunsToTheFirstWaitAtOnce) {
    const SequenceHandle handle = owner.StartSequence(Steps(&trace, "a", 1));
    // No frame has run yet, so this entry can only come from StartSequence itself.
    EXPECT_EQ(trace, std::vector<std::string>{"a begin"});
    EXPECT_TRUE(handle.IsRunning());
    Tick(0.5f, 0.5f);
    EXPECT_EQ(trace.size(), 1u);
    // Game time reaches exactly 1 here, and a wait ends when its due time is reached, not only
    // once it is passed.
    Tick(0.5f, 0.5f);
    EXPECT_EQ(trace.back(), "a end");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(SequenceTest, OneSecondAtSixtyStepsIsExactlySixtyFrames) {
    owner.StartSequence(Steps(&trace, "a", 1));
    // 1.0f / 60 is a rounded value, so sixty of them need not add up to exactly 1. The wait must
    // still end on frame 60, neither one early nor one late.
    Tick(1.0f / 60, 1.0f / 60, 59);
    EXPECT_EQ(trace.size(), 1u);
    Tick(1.0f / 60, 1.0f / 60);
    EXPECT_EQ(trace.size(), 2u);
}

Sequence GameAndRealWaits(std::vector<std::string>* trace) {
    co_await WaitReal(1);
    trace->push_back("real");
    co_await WaitGame(1);
    trace->push_back("game");
}

TEST_F(SequenceTest, GameWaitsCountScaledTimeAndRealWaitsDoNot) {
    owner.StartSequence(GameAndRealWaits(&trace));
    // Half speed: real time passes twice as fast as game time.
    Tick(0.25f, 0.5f);
    EXPECT_TRUE(trace.empty());
    // The second frame brings real time to 1 while game time is only at 0.5, so just the real wait
    // is over.
    Tick(0.25f, 0.5f);
    EXPECT_EQ(trace, std::vector<std::string>{"real"});
    // The game wait began at game time 0.5 and is due at 1.5. Three frames reach 1.25, and the
    // fourth, below, reaches 1.5.
    Tick(0.25f, 0.5f, 3);
    EXPECT_EQ(trace.size(), 1u);
    Tick(0.25f, 0.5f);
    EXPECT_EQ(trace.back(), "game");
}

Sequence FrameCounter(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

TEST_F(SequenceTest, NextFrameResumesOncePerFrameEvenWithZeroTime) {
    int count = 0;
    owner.StartSequence(FrameCounter(&count));
    Tick(0, 0, 3);
    // One count comes from the start itself and one from each of the three frames, although no
    // time passed.
    EXPECT_EQ(count, 4);
}

Sequence ZeroWaits(int* count) {
    for (;;) {
        ++*count;
        // This wait is already due when it is made. If it resumed within the same frame, the loop
        // would never give control back.
        co_await WaitGame(0);
    }
}

TEST_F(SequenceTest, AZeroWaitDoesNotSpinWithinOneFrame) {
    int count = 0;
    owner.StartSequence(ZeroWaits(&count));
    Tick(0.1f, 0.1f, 2);
    // One count at the start and one in each of two frames.
    EXPECT_EQ(count, 3);
}

TEST_F(SequenceTest, WaitsOfOneLengthAndOthersResumeInTheirFramesAndInCreationOrder) {
    // a and d share a due time; b, c and e each have their own, and c falls due in the frame of a and d.
    for (const auto& [name, seconds] : std::vector<std::pair<std::string, double>>{
             {"a", 0.5}, {"b", 0.25}, {"c", 0.4}, {"d", 0.5}, {"e", 0.75}})
        owner.StartSequence(Steps(&trace, name, seconds));
    // Drops the five "begin" entries, so that only resumptions are compared from here on.
    trace.clear();
    Tick(0.25f, 0.25f);
    EXPECT_EQ(trace, std::vector<std::string>{"b end"});
    trace.clear();
    Tick(0.25f, 0.25f);
    // Game time is 0.5. c was due at 0.4, earlier than a, yet comes between a and d: within one
    // frame creation order decides, not due time.
    EXPECT_EQ(trace, (std::vector<std::string>{"a end", "c end", "d end"}));
    trace.clear();
    Tick(0.25f, 0.25f);
    EXPECT_EQ(trace, std::vector<std::string>{"e end"});
}

TEST_F(SequenceTest, StopEndsASequenceAndStoppingAgainDoesNothing) {
    SequenceHandle handle = owner.StartSequence(Steps(&trace, "a", 1));
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
    // A default handle refers to no sequence, and stopping it must do nothing.
    SequenceHandle{}.Stop();
    // Goes well past the due time, so a sequence that was only marked as stopped would show itself
    // by writing "a end".
    Tick(2, 2);
    EXPECT_EQ(trace, std::vector<std::string>{"a begin"});
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(SequenceTest, AStaleHandleDoesNotStopTheSequenceThatReusedItsSlot) {
    SequenceHandle first = owner.StartSequence(Steps(&trace, "a", 1));
    first.Stop();
    SequenceHandle second = owner.StartSequence(Steps(&trace, "b", 1));
    // If handles were matched by slot alone, this second stop would end b.
    first.Stop();
    EXPECT_TRUE(second.IsRunning());
    Tick(1, 1);
    EXPECT_EQ(trace.back(), "b end");
}

TEST_F(SequenceTest, HidingOrDestroyingTheOwnerEndsItsSequences) {
    SceneObject& parent = world.scene().Create("parent");
    Owner& child = world.scene().Create("child", &parent.transform()).AddComponent<Owner>();
    SequenceHandle own = owner.StartSequence(Steps(&trace, "own", 1));
    SequenceHandle underParent = child.StartSequence(Steps(&trace, "child", 1));
    // Hides the parent, not the child's own object: a sequence also ends when its owner is hidden
    // through an ancestor.
    parent.SetActive(false);
    EXPECT_FALSE(underParent.IsRunning());
    EXPECT_TRUE(own.IsRunning());
    world.scene().Destroy(owner.sceneObject());
    // Checked before any tick, since destroying the owner ends its sequences at once.
    EXPECT_FALSE(own.IsRunning());
    Tick(1, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"own begin", "child begin"}));
}

TEST_F(SequenceTest, AHiddenOwnerStartsNothing) {
    owner.sceneObject().SetActive(false);
    // The refused start gives a handle that tests false. Calling Steps only creates the coroutine;
    // its body does not run until it is started, which is why the trace stays empty.
    EXPECT_FALSE(owner.StartSequence(Steps(&trace, "a", 1)));
    EXPECT_TRUE(trace.empty());
}

Sequence Outer(Owner* owner, std::vector<std::string>* trace) {
    trace->push_back("outer begin");
    co_await WaitGame(1);
    // The inner sequence runs to its own first wait before this call returns, so "inner begin"
    // comes ahead of "outer after start".
    owner->StartSequence(Steps(trace, "inner", 1));
    trace->push_back("outer after start");
    co_await WaitGame(1);
    trace->push_back("outer end");
}

TEST_F(SequenceTest, ASequenceStartedInsideAnotherRunsAtOnceAndResumesInCreationOrder) {
    owner.StartSequence(Outer(&owner, &trace));
    Tick(1, 1);
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begin", "inner begin", "outer after start"}));
    // Both waits end at game time 2. The inner one was made first, so ordering by when a wait
    // began would put "inner end" ahead of "outer end".
    Tick(1, 1);
    // Both are due in this frame; the older sequence resumes first.
    EXPECT_EQ(trace, (std::vector<std::string>{"outer begin", "inner begin", "outer after start", "outer end",
                                               "inner end"}));
}

Sequence HideOwnOwner(Owner* owner, std::vector<std::string>* trace) {
    co_await WaitGame(1);
    // The owner is hidden while this body is running. The body goes on to its next wait and ends
    // there, so the line after this one still runs.
    owner->sceneObject().SetActive(false);
    trace->push_back("after hiding");
    co_await WaitGame(1);
    trace->push_back("never");
}

TEST_F(SequenceTest, ASequenceThatHidesItsOwnerEndsAtItsNextWait) {
    SequenceHandle handle = owner.StartSequence(HideOwnOwner(&owner, &trace));
    Tick(1, 1);
    EXPECT_EQ(trace, std::vector<std::string>{"after hiding"});
    EXPECT_FALSE(handle.IsRunning());
    // Showing the owner again does not bring back a sequence that has ended.
    owner.sceneObject().SetActive(true);
    Tick(1, 1, 2);
    EXPECT_EQ(trace.size(), 1u);
}

Sequence Throws() {
    // Puts the throw into a later frame, so that it comes out of Tick and not out of
    // StartSequence.
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

TEST_F(SequenceTest, AnExceptionInASequenceIsNotSwallowed) {
    owner.StartSequence(Throws());
    EXPECT_THROW(Tick(0.1f, 0.1f), std::runtime_error);
    // The failed sequence is removed even though the exception left the tick early.
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

// A delayed call that writes its name into the trace.
struct Named {
    std::vector<std::string>* trace;
    std::string name;
    // A delayed call is a plain function with a context pointer, so the object travels as void*
    // and is cast back here.
    static void Run(void* self) {
        auto* named = static_cast<Named*>(self);
        named->trace->push_back(named->name);
    }
    // The call holds a bare pointer to this object, which must stay alive and in place until the
    // call has run or been stopped.
    DelayedCall call() { return {&Named::Run, this}; }
};

TEST_F(SequenceTest, ADelayedCallKeepsTheFramesAndTheOrderOfTheSequenceItStandsFor) {
    Named call{&trace, "call"};
    owner.StartSequence(Steps(&trace, "before", 0.5));
    const SequenceHandle handle = owner.CallAfter(0.5, call.call());
    owner.StartSequence(Steps(&trace, "after", 0.5));
    EXPECT_TRUE(handle.IsRunning());
    // A waiting delayed call counts as running, just as the two sequences do.
    EXPECT_EQ(world.scheduler().runningCount(), 3u);
    Tick(0.25f, 0.25f);
    // Unlike a sequence, the call leaves no entry at its start.
    EXPECT_EQ(trace, (std::vector<std::string>{"before begin", "after begin"}));
    Tick(0.25f, 0.25f);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"before begin", "after begin", "before end", "call", "after end"}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

TEST_F(SequenceTest, ADelayedCallEndsWithItsStopOrItsOwner) {
    Named call{&trace, "call"};
    SequenceHandle stopped = owner.CallAfter(1, call.call());
    stopped.Stop();
    EXPECT_FALSE(stopped.IsRunning());
    const SequenceHandle reused = owner.CallAfter(1, call.call());
    // The handle is stale by now and must not reach the newer call.
    stopped.Stop();
    EXPECT_TRUE(reused.IsRunning());
    owner.sceneObject().SetActive(false);
    EXPECT_FALSE(reused.IsRunning());
    EXPECT_FALSE(owner.CallAfter(1, call.call()));
    Tick(2, 2);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

// Stops its own handle from inside its call and waits again, as a unit waiting out a cool-down does.
struct Rearming {
    Owner* owner;
    int calls = 0;
    SequenceHandle handle;
    static void Run(void* self) {
        auto* rearming = static_cast<Rearming*>(self);
        ++rearming->calls;
        // The handle still names the call being run. Stopping it here must upset neither this run
        // nor the wait made next.
        rearming->handle.Stop();
        rearming->handle = rearming->owner->CallAfter(1.0 / 60, {&Rearming::Run, rearming});
    }
};

TEST_F(SequenceTest, ADelayedCallThatStopsItselfAndWaitsAgainRunsOnceAFrame) {
    Rearming rearming{&owner, 0, {}};
    rearming.handle = owner.CallAfter(1.0 / 60, {&Rearming::Run, &rearming});
    Tick(1.0f / 60, 1.0f / 60, 3);
    // Each new wait of 1/60 falls due one frame later, so three frames give three calls.
    EXPECT_EQ(rearming.calls, 3);
    EXPECT_TRUE(rearming.handle.IsRunning());
    // Only the newest wait is left; the finished calls leave nothing behind.
    EXPECT_EQ(world.scheduler().runningCount(), 1u);
}

TEST_F(SequenceTest, AnExceptionInADelayedCallIsNotSwallowed) {
    // A zero delay still waits for a frame. Were the call made inside CallAfter, the exception
    // would escape before EXPECT_THROW.
    owner.CallAfter(0, {[](void*) { throw std::runtime_error("broken call"); }, nullptr});
    EXPECT_THROW(Tick(0.1f, 0.1f), std::runtime_error);
    EXPECT_EQ(world.scheduler().runningCount(), 0u);
}

}  // namespace
}  // namespace kunai
