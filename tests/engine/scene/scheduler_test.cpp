/*
 * Watches the scheduler's byte count to check that room taken by a crowd of components is given
 * back, and that components without frame calls take none.
 */
#include "engine/scene/running/scheduler.h"

#include "engine/scene/probe.h"

namespace skarvel {
namespace {

/// As most of a room's tiles are: nothing to do on its first frame or any other.
struct Still : Component {};

class SchedulerLists : public SceneTest {
protected:
    static constexpr int CROWD = 20000;

    static std::size_t BytesHeld() { return PerRun<Scheduler>().BytesHeld(); }

    template <class Part>
    static Object& MakeCrowd() {
        Object& crowd = Object::Create("crowd");
        for (int count = 0; count < CROWD; ++count) Object::Create("one", &crowd).Add<Part>();
        return crowd;
    }
};

TEST_F(SchedulerLists, WhatACrowdTookIsGivenBackOnceItIsGone) {
    Object& crowd = MakeCrowd<Probe>();
    RunFrames();
    const std::size_t crowded = BytesHeld();
    // Makes sure that the crowd really took room, or the later drop below a fifth would prove
    // nothing.
    EXPECT_GT(crowded, CROWD * sizeof(Ref<Component>));
    crowd.Destroy();
    RunFrames(2);
    EXPECT_LT(BytesHeld(), crowded / 5);
}

TEST_F(SchedulerLists, ComponentsWithNothingToDoOnTheirFirstFrameDoNotWaitForIt) {
    // One of the type runs before the measure, so that only the crowd can change the count.
    Object::Create("teacher").Add<Still>();
    RunFrames();
    const std::size_t before = BytesHeld();
    MakeCrowd<Still>();
    EXPECT_EQ(BytesHeld(), before);
}

}  // namespace
}  // namespace skarvel
