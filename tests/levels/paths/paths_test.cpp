/*
 * Checks how a path is read from its points and measured, and how a follower moves along it,
 * pauses, stops and copes with a broken path. The first test uses the path alone; the others build
 * a room around one follower and let the game run.
 */
#include "core/bus/messenger.h"
#include "engine/scene/scenes.h"
#include "levels/paths/on_path.h"
#include "support/flat_room.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class PathsTest : public GameTest {
protected:
    /// The follower stands at 2,1 of a room in which the hero is far from it.
    OnPath& StartWith(const std::string& follower, const std::string& pathElement) {
        const FlatRoom room{.columns = 20, .startColumn = 15};
        StartRoom(room.Xml(room.Layer("a", {2, 1}, follower) + pathElement));
        return *Scenes::Find<OnPath>();
    }
    static std::string PathOf(const std::string& points) { return R"(<path x="2" y="1" pts=")" + points + R"("/>)"; }
    // Flips y and divides by the cell size, so that the result compares directly with the points
    // of a path.
    static Vec2 CellOf(const OnPath& follower) { return follower.Owner().LocalPosition() * Vec2{1, -1} / CELL_UNITS; }
};

TEST_F(PathsTest, AnOpenPathRunsThereAndBackAndAClosedOneLoops) {
    QuorvexPath open;
    // The segments are 4 and 3 long, 7 in all; blanks and a plus sign are accepted. Distance 5.5
    // lies 1.5 into the second segment, and 12 is 7 out and 5 back, which ends at 2,0.
    open.processPoints("[0,0]>[ 4,+0]>[4,3]");
    EXPECT_FALSE(open.isLooped());
    EXPECT_EQ(open.getPosition(5.5f), (Vec2{4, 1.5f}));
    EXPECT_TRUE(std::isnan(open.getPosition(7).x));
    EXPECT_EQ(open.getPosition(12), (Vec2{2, 0}));
    EXPECT_EQ(open.getPosition(-1), (Vec2{1, 0}));
    EXPECT_EQ(open.getPositionOnSegment(1, 0, false), (Vec2{3, 0}));
    EXPECT_EQ(open.getNormalizedDirectionOfSegment(2, false), (Vec2{0, -1}));

    open.speed = 1;
    // At speed 1, time 11 is 4 past the turn: 3 back over segment 1 and 1 over segment 0, leaving
    // 3 to its end.
    open.SetStartTime(11);
    EXPECT_TRUE(open.isReversed() && open.isSegmentHorizontal(0) && !open.isSegmentLeftToRight(0));
    EXPECT_EQ(open.distanceToEndOfSegment(1), 3);

    QuorvexPath closed;
    closed.processPoints("[0,0]>[4,0]>[0,0]");
    EXPECT_TRUE(closed.isLooped());
    // The loop is 8 long, so 9 starts over and lies 1 from the start.
    EXPECT_EQ(closed.getPosition(9), (Vec2{1, 0}));
}

class BrokenPathTest : public PathsTest, public testing::WithParamInterface<const char*> {};

TEST_P(BrokenPathTest, IsLoggedWithItsPlaceAndTheFollowerStandsStill) {
    // A null parameter leaves the path element out altogether; the others give one with unusable
    // points.
    OnPath& follower = StartWith("Saw", GetParam() ? PathOf(GetParam()) : "");
    follower.Reset();
    RunSeconds(1);
    EXPECT_EQ(CellOf(follower), (Vec2{2, 1}));
    EXPECT_TRUE(TakeError("at 2,1 of room test"));
}

INSTANTIATE_TEST_SUITE_P(Points, BrokenPathTest, testing::Values(nullptr, "", "[2,1]>[4.5,1]", "[2,1]>[a,b]"));

TEST_F(PathsTest, APanPausesAFollowerAndAResetUndoesAStop) {
    OnPath& saw = StartWith("Saw", PathOf("[2,1]>[9,1]>[2,1]"));
    // Runs five frames itself, so each call also moves the game on.
    const auto isMoving = [&] {
        const Vec2 before = saw.Position();
        RunFrames(5);
        return saw.Position() != before;
    };
    Messenger<>::Broadcast("PanPause");
    EXPECT_FALSE(isMoving());
    Messenger<>::Broadcast("PanResume");
    EXPECT_TRUE(isMoving());
    saw.ToggleFunction();
    // The end of a pan must not restart a saw that was stopped by its toggle; only the reset below
    // does.
    Messenger<>::Broadcast("PanResume");
    EXPECT_FALSE(isMoving());
    saw.Reset();
    RunFrames();
    EXPECT_TRUE(isMoving());
}

TEST_F(PathsTest, AFollowerThatDoesNotLoopStopsAtTheEnd) {
    OnPath& lift = StartWith("LiftOneWay", PathOf("[2,1]>[2,4]"));
    // The lift needs this toggle to set off, where the saw moves by itself.
    lift.ToggleFunction();
    RunSeconds(3);
    EXPECT_TRUE(lift.IsComplete());
    EXPECT_LT(Distance(CellOf(lift), {2, 4}), 0.05f);
}

}  // namespace
}  // namespace skarvel
