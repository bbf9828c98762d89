/*
 * Feeds FramePacer made-up times, so no test waits for a real clock.
 */
#include "engine/platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace skarvel {
namespace {

using namespace std::chrono_literals;

TEST(FramePacerTest, GivesSixtyFramesASecondOnAnyDisplay) {
    for (const int refreshRate : {10, 30, 50, 60, 75, 144, 240}) {
        FramePacer pacer({});
        int frames = 0;
        // Ten seconds of refreshes. At 10 Hz each must yield about six frames, so MOST_FRAMES_OWED
        // cannot drop below that.
        for (int refresh = 0; refresh <= 10 * refreshRate; ++refresh) {
            frames += pacer.TakeFramesDue(FramePacer::TimePoint(refresh * 1'000'000'000ns / refreshRate));
        }
        EXPECT_NEAR(frames, 600, 1) << refreshRate << " Hz";
    }
}

TEST(FramePacerTest, DoesNotCatchUpAfterAStall) {
    FramePacer pacer({});
    const FramePacer::TimePoint later(1min);
    EXPECT_EQ(pacer.TakeFramesDue(later), FramePacer::MOST_FRAMES_OWED);
    // Asking again at the same time gives nothing: the rest of the minute is forgiven, not
    // postponed.
    EXPECT_EQ(pacer.TakeFramesDue(later), 0);
}

}  // namespace
}  // namespace skarvel
