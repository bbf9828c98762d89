/*
 * Walks the hero over switches in a drawn hall and counts the messages they send by reading the
 * log. Wire() links a switch to its receiver by column, so its numbers must match the letters in
 * the hall's string.
 */
#include <fmt/core.h>

#include "objects/switches/env_switch.h"
#include "player/camera/follow_cam.h"
#include "support/keys.h"
#include "support/small_world_test.h"

namespace skarvel {
namespace {

class SwitchTest : public SmallWorldTest {
protected:
    int Sent() const { return CountLogged("Sending event: ToggleFunction"); }
    static bool IsDown() { return Scenes::Find<EnvSwitch>()->IsDown(); }
};

struct SwitchKind {
    const char* hall;
    int sentByTwoCrossings;
    bool staysDown;
};

void PrintTo(const SwitchKind& kind, std::ostream* out) {
    *out << kind.hall;
}

class SwitchKindTest : public SwitchTest, public testing::WithParamInterface<SwitchKind> {};

TEST_P(SwitchKindTest, AnswersToBeingCrossedTwice) {
    Play(GetParam().hall, Wire(4, 6));
    WalkTo(7);
    WalkTo(1);
    // Two crossings press and release the switch twice: H sends on all four occasions, R once a
    // crossing, and L once in all.
    EXPECT_EQ(Sent(), GetParam().sentByTwoCrossings);
    EXPECT_EQ(IsDown(), GetParam().staysDown);

    DieAndReturn();
    EXPECT_FALSE(IsDown());
}

// Each case is named after the letter in column 4, so the switch must stand there and no two kinds
// may share a letter.
INSTANTIATE_TEST_SUITE_P(Kinds, SwitchKindTest,
                         testing::Values(SwitchKind{"....L.x", 1, true}, SwitchKind{"....H.x", 4, false},
                                         SwitchKind{"....R.x", 2, false}),
                         [](const auto& kind) { return std::string(1, kind.param.hall[4]); });

TEST_F(SwitchTest, ABombHoldsItDownUntilItGoesOff) {
    Play("....H.x", Wire(4, 6));
    WalkTo(4);
    Press();
    WalkTo(10);
    EXPECT_TRUE(IsDown());
    RunSeconds(2);
    EXPECT_FALSE(IsDown());
}

TEST_F(SwitchTest, ShowsTheFirstReceiverThatIsOutOfSight) {
    Play("....L.x...............................x", Wire(4, 6) + Wire(4, 38));
    const float before = Flow().m_Camera->Position().x;
    SetKey(Key::RIGHT, true);
    // The receiver at 6 is in view, so the camera leaves for the one at 38, while the hero is
    // still short of column 5.
    EXPECT_TRUE(RunUntil([before] { return Flow().m_Camera->Position().x > before + 200; }, 2));
    EXPECT_LT(Column(), 5);
}

TEST_F(SwitchTest, AMarkedSwitchLeavesTheCameraAlone) {
    const int cell = STANDING_ROW * ROOM_COLUMNS + 4;
    // The marks are run lengths over all cells of the room: those before the switch, the switch
    // itself, and the rest.
    const std::string mark =
        fmt::format("<marks>-:{},NoLookConnections,-:{}</marks>", cell, ROOM_ROWS * ROOM_COLUMNS - cell - 1);
    Play("....L.x...............................x", Wire(4, 6) + Wire(4, 38) + mark);
    WalkTo(5);
    EXPECT_EQ(Sent(), 1);
    EXPECT_TRUE(Flow().CameraRig()->Following());
}

}  // namespace
}  // namespace skarvel
