/*
 * Exercises the camera's effects on a freshly made rig, by calling them directly or by
 * broadcasting a message, and then reads back offsets, coverage and material values. The waits
 * count frames rather than game time, so they pass even with the clock's scale at 0; that is how a
 * test tells an effect that runs during a pause from one that stands still. The rig sits away from
 * the world's origin, so a shake is measured in local coordinates.
 */
#include "core/bus/messenger.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "player/camera/camera_ratio.h"
#include "player/camera/move_to_cam_pos.h"
#include "player/camera/punch_aberation.h"
#include "player/camera/screen_effect.h"
#include "player/camera/screen_wipe.h"
#include "player/camera/shake.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class ScreenEffectsTest : public GameTest {
protected:
    Vec2 ShakeOffset() const { return m_Camera->Owner().LocalPosition(); }

    // Must stay above m_Camera: members are initialised in the order they are declared, and the
    // camera is looked up once this rig exists.
    Object& m_Rig = Template::Named("CameraRig").Instantiate(Vec2{500, -200});
    Ref<Camera> m_Camera = Camera::Main();
};

TEST_F(ScreenEffectsTest, OverlappingShakesStayInBoundsAndEndAtTheOrigin) {
    Shake& shake = *Shake::Main();
    shake.ShakePosition(0.3f, 15, 50, true, true);
    RunSeconds(0.1f);
    shake.ShakePosition(0.5f, 15, 50, true, true);
    float farthest = 0;
    for (int frame = 0; frame < 25; ++frame) {
        // Sent in every frame, so if even the last one restarted the shake, it would outlast the
        // short wait after the loop.
        Messenger<>::Broadcast("StandardShake");
        RunFrames();
        farthest = std::max(farthest, ShakeOffset().Length());
        EXPECT_TRUE(shake.IsShaking());
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LT(farthest, 5);
    RunSeconds(0.12f);
    EXPECT_FALSE(shake.IsShaking()) << "the standard shakes were to be ignored";
    EXPECT_EQ(ShakeOffset(), Vec2::ZERO);
}

TEST_F(ScreenEffectsTest, AShakeWithoutSnapBackLastsUntilStopped) {
    Shake& shake = *Shake::Main();
    // With a duration of 0 and no snap back, the shake has no end of its own and still runs after
    // a second.
    shake.ShakePosition(0, 0, 0, false, true);
    RunSeconds(1);
    EXPECT_TRUE(shake.IsShaking());
    shake.ShakeRotation(1, 10, 20);
    shake.ShakePosition(1, 5, 50, true, true);
    RunSeconds(0.2f);
    shake.StopShake();
    RunFrames();
    EXPECT_FALSE(shake.IsShaking());
    EXPECT_EQ(ShakeOffset(), Vec2::ZERO);
    EXPECT_EQ(m_Camera->Owner().Rotation(), 0);
}

TEST_F(ScreenEffectsTest, ANewSlideReplacesTheOldAndOnlyTheOneToZeroRunsWhilePaused) {
    ScreenEffect& effect = *ScreenEffect::Main();
    effect.SlideAttribute("_Nothing", 0, 1, 1, true);
    effect.SlideAttributeTo0("another id", 1);
    EXPECT_FALSE(effect.IsPlaying());

    Clock::SetScale(0);
    effect.SlideAttributeTo1(5);
    RunSeconds(1);
    EXPECT_EQ(effect.Val(), 0);
    // Replaces the slide to 1 that was begun during the pause. Had that one survived, it would
    // resume once the scale is 1 again and move _Alpha off 0.
    effect.SlideAttributeTo0("Darken", 0.5f);
    RunSeconds(0.6f);
    Clock::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(effect.GetFloatAttribute("_Alpha"), 0);
    EXPECT_EQ(m_Camera->Effects().washAtCorners.a, 1);
}

TEST_F(ScreenEffectsTest, AberrationScalesWithTheScreenAndReturnsToRest) {
    Screen::SetResolution({2560, 1440}, false);
    PunchAberation::Main()->StretchTo(10, 1, 0.5f);
    RunSeconds(1.2f);
    EXPECT_EQ(m_Camera->Effects().aberration, 25);
    RunSeconds(1.4f);
    EXPECT_EQ(m_Camera->Effects().aberration, 0);

    PunchAberation::Main()->Punch();
    EXPECT_GT(m_Camera->Effects().aberration, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(m_Camera->Effects().aberration, 0);
}

TEST_F(ScreenEffectsTest, TheViewFollowsTheWindowAndIsNeverTooNarrow) {
    Screen::SetResolution({800, 600}, false);
    RunFrames();
    // The view is at least 379 wide and 213 high. At 4:3 a height of 213 would give a width of
    // only 284, so the width stays at 379 and the height grows to 379 * 3 / 4 = 284.25. The wider
    // window below keeps the height of 213.
    EXPECT_NEAR(CameraRatio::CAM_SIZE().x, 379, 0.01);
    EXPECT_NEAR(CameraRatio::CAM_SIZE().y, 284.25, 0.01);
    Screen::SetResolution({2520, 1080}, false);
    RunFrames();
    EXPECT_EQ(CameraRatio::CAM_SIZE().y, 213);
}

TEST_F(ScreenEffectsTest, TheWipeWorksWhilePausedAndTurnsBackFromWhereItIs) {
    const Ref<ScreenWipe> wipe = Template::Named("Transition").Instantiate().Get<ScreenWipe>();
    Clock::SetScale(0);
    Messenger<>::Broadcast("TransitionOUT");
    RunSeconds(0.2f);
    const float halfWay = wipe->Coverage();
    Messenger<>::Broadcast("TransitionIN");
    // The wipe has to go on without any tween, or its coverage would stay near halfWay and never
    // reach 1.
    Tweens::KillAll();
    RunFrames();
    EXPECT_NEAR(wipe->Coverage(), halfWay, 0.1);
    RunSeconds(0.25f);
    EXPECT_EQ(wipe->Coverage(), 1);
}

TEST_F(ScreenEffectsTest, ATrailHomesOnTheDisplayOfAMovingAndEvenOfANewCamera) {
    LoadManagers();
    const Ref<Object> spark = &Make(R"(
Spark:
  components:
    Body: {gravityScale: 0}
    MoveToCamPos: {m_RightOffset: 30, m_TopOffset: 10, m_Speed: 200, m_InitialForce: 100})",
                                    m_Rig.Position());
    RunFrames(5);
    // From here on m_Rig refers to a destroyed object, so the trail can only follow the new rig at
    // the origin.
    m_Rig.Destroy();
    Template::Named("CameraRig").Instantiate(Vec2{0, 0});
    Vec2 last;
    ASSERT_TRUE(RunUntil([&] {
        if (spark) last = spark->Position();
        return !spark;
    }));
    // The goal is the top right corner of a view of 379 by 213, less the offsets: 189.5 - 30 =
    // 159.5 and 106.5 - 10 = 96.5.
    EXPECT_LT(Distance(last, {159.5f, 96.5f}), 15);
}

TEST_F(ScreenEffectsTest, ASlideKeepsToTheMaterialThatItBeganOn) {
    ScreenEffect& effect = *ScreenEffect::Main();
    effect.SlideAttributeTo0(0.1f);
    // Swaps the material in the middle of the slide. The slide must finish on the old one, kept in
    // usual, and leave the new one without an _Alpha.
    const Material usual = std::exchange(effect.m_EffectMaterial, Material::Named("death_shock"));
    RunSeconds(0.2f);
    EXPECT_FALSE(effect.m_EffectMaterial.HasProperty("_Alpha"));
    EXPECT_EQ(usual.GetFloat("_Alpha"), 0);
}

}  // namespace
}  // namespace skarvel
