/*
 * Builds single bodies from YAML, lets the physics run and compares their position or velocity
 * with worked-out values, for a steady fall, a push, a launch and a passing change of speed.
 */
#include "player/bodies/velocity_drivers.h"
#include "support/arena_test.h"

namespace skarvel {
namespace {

using BodiesTest = ArenaTest;

TEST_F(BodiesTest, AnArtificialFallLandsExactlyAndDoesNotDrift) {
    const Object& crate = Make(R"(Crate:
  components:
    Body: {kinematic: true}
    ArtificialFall: {m_FallSpeed: 100, m_CastSize: [14, 4], m_CastOffset: [0, 3], m_CollideWith: [InteractableScenery]})",
                               m_Origin + Vec2{50.5f, 40});
    RunSeconds(1);
    // The fall of 40 units at 100 a second ends after 0.4, and the rest of the second would show
    // any sinking or drifting.
    EXPECT_EQ(crate.Position() - m_Origin, (Vec2{50.5f, 0}));
}

TEST_F(BodiesTest, APushableFollowsItsPusherEvenWithoutFriction) {
    const Ref<Body> crate = Make(R"(Crate:
  components: {Body: {gravityScale: 0}, BoxCollider: {material: Slippery}, Pushable: {m_PushedBy: [Default]}})",
                                 m_Origin + Vec2{60, 100})
                                .Get<Body>();
    Make("Ram: {components: {Body: {kinematic: true, velocity: [30, 10]}, BoxCollider: {}}}", m_Origin + Vec2{43, 100});
    RunSeconds(0.5f);
    EXPECT_LT(Distance(crate->Velocity(), {30, 10}), 0.01f);
}

TEST_F(BodiesTest, ALaunchStaysWithinItsRangesAndAModifierTakesItsChangeBack) {
    const Object& ball = Make(R"(Ball:
  components:
    Body: {gravityScale: 0}
    Launch: {m_PlayOnEnable: true, m_Direction: [-3, 4], m_MaxDirection: [3, 4], m_Force: 100, m_MaxForce: 100}
    VelocityModifier: {})");
    const Vec2 thrown = ball.Get<Body>()->Velocity();
    // Both directions have length 5, so at force 100 they give (-60, 80) and (60, 80); between
    // them x varies and y stays 80.
    EXPECT_LE(std::abs(thrown.x), 60);
    EXPECT_NEAR(thrown.y, 80, 0.01f);
    // Two calls in one frame add 5 once, not 10, and the next frame takes it back.
    for (int twice = 0; twice < 2; ++twice) ball.Get<VelocityModifier>()->AddVelocity({0, 5});
    EXPECT_NEAR(ball.Get<Body>()->Velocity().y, 85, 0.01f);
    RunFrames();
    EXPECT_LT(Distance(ball.Get<Body>()->Velocity(), thrown), 0.01f);
}

}  // namespace
}  // namespace skarvel
