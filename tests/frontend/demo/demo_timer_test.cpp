/*
 * Runs the demo timer through simulated seconds and reads the warning it shows. The fixture loads
 * the managers and turns demo mode on before a timer is made, and the texts are read half a second
 * off a whole count, where a frame more or less changes nothing.
 */
#include "engine/text/text.h"
#include "frontend/demo/timer_ui.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class DemoTimer : public GameTest {
protected:
    DemoTimer() {
        LoadManagers();
        Flow().m_Importer->m_DemoMode = true;
    }

    static Ref<Object> MakeTimer() {
        return &Make(
            "T: {base: DemoTimer, components: {TimerUI: {demoMinutes: 2, idleComplete: [], demoComplete: []}}}");
    }

    static std::string Warning() { return TimerUI::Instance()->Owner().GetAtOrBelow<Text>()->text; }
};

TEST_F(DemoTimer, TheWarningOfTheEndBlinksAndOutranksThatOfIdleness) {
    const Ref<Object> timer = MakeTimer();
    RunSeconds(15.5f);
    EXPECT_EQ(Warning(), "demo reset in 15");
    for (int round = 0; round < 3; ++round) {
        timer->Send("ResetIdle");
        RunSeconds(15);
    }
    // By now 60.5 of the 120 seconds have passed, and the 59.5 left round up to 1:00.
    EXPECT_EQ(Warning(), "demo ends in <color=red>1:00</color>");
    RunSeconds(61);
    // The timer was idle for 76 seconds after the last reset, yet no idle reset is logged.
    EXPECT_EQ(CountLogged("Idle Timer Complete"), 0);
    EXPECT_EQ(CountLogged("Demo Timer Complete"), 1);
}

TEST_F(DemoTimer, StartingOverForgetsTheOldCountWhole) {
    MakeTimer();
    RunSeconds(20.5f);
    TimerUI::ResetIdle();
    TimerUI::StartTimer();
    RunSeconds(16.5f);
    EXPECT_EQ(Warning(), "demo reset in <color=red>14</color>");
}

}  // namespace
}  // namespace skarvel
