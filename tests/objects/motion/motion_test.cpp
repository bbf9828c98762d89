/*
 * Gives an object one motion helper at a time, lets a known time pass and compares its place,
 * scale or rotation with a value worked out by hand. Helpers are described as text, so each case
 * shows the fields that lead to its result. Fast-forwarding reaches them as a broadcast message,
 * not as a call.
 */
#include "core/bus/messenger.h"
#include "engine/render/camera.h"
#include "objects/motion/move_by_curve.h"
#include "support/game_test.h"
#include "support/white_sprite.h"

namespace skarvel {
namespace {

using MotionTest = GameTest;

TEST_F(MotionTest, EachHelperTakesItsObjectWhereItShouldInOneSecond) {
    // Makes the view twice as wide as it is high, which fixes the corner for TuckToEdge: half the
    // view is 213 by 106.5, and less half the size of 40 by 20 that gives 193 and 96.5.
    MakeSpriteWith("Camera: {}").Get<Camera>()->fixedAspect = 2;
    // Directions count without their length: [3, 4] at speed 10 gives 6 and 8. Opposite edges
    // cancel out and leave the offset. The looping move is 0.2 s into its second pass of 0.8 s, a
    // quarter of 8. The delayed one has had half its time. The curve's timer stands at 1.5, where
    // the line from 0 to 4 over 2 seconds reads 3.
    const std::pair<const char*, Vec2> cases[] = {
        {"ConstantMovement: {m_Direction: [3, 4], m_Speed: 10}", {6, 8}},
        {"ConstantMovement: {m_Direction: [3, 4], m_UsePhysics: true}", {0, 0}},
        {"TuckToEdge: {top: true, right: true, size: [40, 20]}", {193, 96.5f}},
        {"TuckToEdge: {left: true, right: true, offset: [5, 0]}", {5, 0}},
        {"MoveOverTime: {m_Time: 0.8, m_FinalDistance: 8, m_MoveAxes: {_y: true}, m_StartImmediately: true, "
         "m_IsLooping: true}",
         {0, 2}},
        {"MoveOverTime: {m_Time: 1, m_FinalDistance: 8, m_MoveAxes: {_x: true}, m_StartImmediately: true, "
         "m_StartDelay: 0.5}",
         {4, 0}},
        {"MoveOverTime: {m_Time: 1, m_FinalDistance: 8, m_MoveAxes: {_x: true}}", {0, 0}},
        {"MoveByCurve: {m_Curve: {0: 0, 2: 4}, m_TimerStart: 0.5, m_AnimDuration: 2, m_Axis: [0, 9], m_Offset: [1, 0], "
         "m_Multiplier: 1}",
         {1, 3}},
    };
    for (const auto& [component, place] : cases) {
        const Object& thing = MakeSpriteWith(component);
        RunSeconds(1);
        // Tighter than one frame at speed 10, about 0.17 units, so a helper that is a frame out
        // fails.
        EXPECT_LT(Distance(thing.Position(), place), 0.15f) << component;
    }
}

TEST_F(MotionTest, ACurvePlayedOnceEndsOnItsLastKeyAndCanPlayAgain) {
    const Object& ball = MakeSpriteWith(
        "MoveByCurve: {m_PlayOnAwake: false, m_Multiplier: 1, m_Curve: {0: 0, 0.5: 10, 1: 2}, m_Axis: [0, 1]}");
    for (int pass = 0; pass < 2; ++pass) {
        ball.Get<MoveByCurve>()->Play(1);
        // The peak lies at half a second, 30 frames, and shows on the frame after. The second pass
        // must reach 10 again and not 12, so the curve is not added to where the first one ended.
        RunFrames(31);
        EXPECT_NEAR(ball.Position().y, 10, 0.01f);
        RunSeconds(2);
        EXPECT_EQ(ball.Position().y, 2);
    }
}

TEST_F(MotionTest, FastForwardSkipsAheadButNotBeyondTheEnd) {
    const Object& thing = MakeSpriteWith("ScaleOverTime: {m_Time: 2, m_FinalScale: 5, m_ScaleAxes: {_x: true}}");
    RunFrames();
    Messenger<std::string>::Broadcast("FastForward", "0.5");
    // Half a second of 2 is a quarter of the way from 1 to 5.
    EXPECT_EQ(thing.LocalScale(), (Vec2{2, 1}));
    Messenger<std::string>::Broadcast("FastForward", "soon");
    EXPECT_TRUE(TakeError("soon"));
    Messenger<std::string>::Broadcast("FastForward", "9");
    EXPECT_EQ(thing.LocalScale(), (Vec2{5, 1}));
}

TEST_F(MotionTest, JointsKeepUprightAndFollowInPart) {
    const Object& rig = Make(R"(
Rig:
  children:
    anchor:
      children: {upright: {components: {KeepRotation: {m_LockAxes: [0, 0, 1]}}}}
    far: {components: {ParallaxJoint: {m_TargetAnchor: anchor, m_TrackingTightness: 0.5}}})");
    // Lets both joints start from the anchor's old place before it moves. The far object then
    // follows by half of the 10 units.
    RunFrames();
    rig.FindChild("anchor")->SetLocal({.position = {10, 0}, .rotation = 40});
    RunFrames();
    EXPECT_EQ(rig.FindChild("anchor/upright")->Rotation(), 0);
    EXPECT_EQ(rig.FindChild("far")->Position(), (Vec2{5, 0}));
}

}  // namespace
}  // namespace skarvel
