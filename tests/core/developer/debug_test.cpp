/*
 * Checks that a debug object imposes its own time scale, and that a pause toggled by its key wins
 * over it.
 */
#include "core/bus/messenger.h"
#include "engine/base/clock.h"
#include "support/game_test.h"
#include "support/keys.h"

namespace skarvel {
namespace {

using DebugObjectTest = GameTest;

TEST_F(DebugObjectTest, AKeyFiresItsEventAndAPauseOverridesTheOverride) {
    Make(
        "Debug: {components: {DEBUG: {m_OverrideTime: true, m_TimeScale: 0.5, m_DebugEvents: [{event_name: "
        "toggle_pause, key: P}]}}}");
    RunFrames();
    EXPECT_EQ(Clock::Scale(), 0.5f);
    SetKey(Key::P, true);
    RunFrames(3);
    EXPECT_EQ(Clock::Scale(), 0);
    // The same event sent directly ends the pause, and the scale returns to 0.5, not to 1.
    Messenger<>::Broadcast("toggle_pause");
    RunFrames();
    EXPECT_EQ(Clock::Scale(), 0.5f);
}

}  // namespace
}  // namespace skarvel
