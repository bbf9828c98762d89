/*
 * Runs particle systems for a known time and compares the number and place of their particles with
 * simple sums. MakeSystem splices the given fields into a system that starts playing by itself.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    static ParticleSystem& MakeSystem(const std::string& fields, Vec2 position = {}) {
        const std::string yaml =
            "Puff: {components: {ParticleSystem: {frames: white, playOnEnable: true, " + fields + "}}}";
        return *Make(yaml, position).Get<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, ABurstFliesOutOnceWithoutTouchingTheGamesRandomNumbers) {
    Random::Seed(5);
    // The number that seed 5 gives first is noted, and the seed set again. Drawing the same number
    // at the end proves that the burst took none.
    const int expected = Random::Int(0, 1000000);
    Random::Seed(5);

    ParticleSystem& system = MakeSystem("burst: 4, life: 1, speed: 60, angle: 90", {10, 0});
    RunSeconds(0.5f);
    ASSERT_EQ(system.Particles().size(), 4u);
    // Angle 90 points up, so half a second at speed 60 adds 30 to y.
    EXPECT_LT(Distance(system.Particles()[0].position, {10, 30}), 0.01f);
    RunSeconds(1);
    EXPECT_TRUE(system.Particles().empty());
    EXPECT_EQ(Random::Int(0, 1000000), expected);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateOnlyNearTheViewAndWhileEmissionIsOn) {
    Make("Eye: {components: {Camera: {}}}");
    ParticleSystem& near = MakeSystem("rate: 30, life: 9");
    ParticleSystem& far = MakeSystem("rate: 30, life: 9", {2000, 0});
    RunSeconds(1);
    near.SetEmission(false);
    RunSeconds(1);
    // One second at rate 30 gives 30, and a life of 9 keeps them all through the second without
    // emission.
    EXPECT_EQ(near.Particles().size(), 30u);
    EXPECT_TRUE(far.Particles().empty());
}

}  // namespace
}  // namespace skarvel
