/*
 * Runs spawned and pooled objects in a live arena and checks what they do as time passes: where
 * debris flies, when a spawn is tried, how a lifetime ends and where particles go. The tests build
 * their objects from inline YAML, so the seconds they run only make sense beside the figures in
 * that YAML.
 */
#include "core/pool/simple_pool.h"
#include "core/spawning/debris_arc.h"
#include "core/spawning/spawn_once.h"
#include "engine/base/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/scene/scenes.h"
#include "levels/flow/level_start.h"
#include "support/arena_test.h"

namespace skarvel {
namespace {

class SpawningTest : public ArenaTest {
protected:
    static Object& SpawnMayfly(const std::string& ending) {
        const std::string yaml =
            "Mayfly: {components: {SpriteRenderer: {material: flicker}, DespawnAfterTime: {m_Time: 1, " + ending +
            "}}}";
        return SimplePool::Spawn(Template::FromText(yaml), {});
    }
};

TEST_F(SpawningTest, DebrisFansOutFromTheArcsFirstEdge) {
    DebrisArc& arc = *Make(R"(
Fan:
  components:
    DebrisArc:
      m_ExplodeForce: 100
      m_ExplodeArc: 90
      m_DebrisTypes: [{m_Debris: [BlockRubble0], m_SpawnCount: 3}, {m_SpawnCount: 2}, {m_Debris: [BlockRubble1], m_SpawnCount: 1}])")
                          .Get<DebrisArc>();
    arc.Explode();
    std::vector<long> angles;
    for (const Body* piece : Flow().m_Pool->GetAllAtOrBelow<Body>()) {
        EXPECT_NEAR(piece->Velocity().Length(), 100, 0.01f);
        angles.push_back(std::lround(Degrees(std::atan2(piece->Velocity().y, piece->Velocity().x))));
    }
    // The 90 degree arc is centred on straight up, so three pieces fly at 45, 90 and 135 degrees.
    // The entry without debris adds nothing, and the last entry starts again at the first edge,
    // 45.
    EXPECT_EQ(angles, (std::vector<long>{45, 90, 135, 45}));
}

TEST_F(SpawningTest, AnAutomaticSpawnIsTriedOnceForEachEnabling) {
    Object& spawner =
        Make("Spawner: {components: {SpawnOnce: {m_Prefab: PipeGust, m_PlayOnAwake: true, m_OnlyOnScreen: true}}}",
             {9000, 0});
    const Template gust = Template::Named("PipeGust");
    RunFrames();
    // The one try was used up off screen, so coming into view later must not spawn anything; only
    // a new enabling does.
    spawner.SetPosition(m_Origin);
    RunFrames(5);
    EXPECT_EQ(SimplePool::ActiveCount(gust), 0);
    spawner.SetActive(false);
    spawner.SetActive(true);
    RunFrames(5);
    EXPECT_EQ(SimplePool::ActiveCount(gust), 1);
}

TEST_F(SpawningTest, ALifetimeStandsStillInAPauseButTheLastFlickerDoesNot) {
    const Object& mayfly = SpawnMayfly("m_FlickerOnDespawn: true, m_FlickerDuration: 1");
    Clock::SetScale(0);
    RunSeconds(3);
    Clock::SetScale(1);
    RunSeconds(1.1f);
    // The 3 paused seconds don't count: 1.1 s uses up the 1 s lifetime and leaves 0.1 s of
    // flicker, which then runs out although the clock stands still.
    EXPECT_TRUE(mayfly.IsActive());
    Clock::SetScale(0);
    RunSeconds(1);
    EXPECT_FALSE(mayfly.IsActive());
}

TEST_F(SpawningTest, AnEndingDoesNotReachTheObjectsNextLife) {
    Object& mayfly = SpawnMayfly("m_ShrinkOnDespawn: true, m_ShrinkDuration: 0.5");
    RunSeconds(1.2f);
    EXPECT_LT(mayfly.LocalScale().x, 1);
    mayfly.SetActive(false);
    mayfly.SetActive(true);
    RunSeconds(0.9f);
    EXPECT_TRUE(mayfly.IsActive());
    EXPECT_EQ(mayfly.LocalScale(), Vec2::ONE);
    // 0.9 s and 0.7 s make 1.6 s, just past the new life's 1 s plus 0.5 s of shrinking.
    RunSeconds(0.7f);
    EXPECT_FALSE(mayfly.IsActive());
}

TEST_F(SpawningTest, AttractedParticlesCloseInOnTheirTarget) {
    const Object& swarm = Make(R"(
Swarm:
  components:
    ParticleSystem: {frames: white, playOnEnable: true, burst: 1, life: 9, radius: 40}
    ParticleAttraction: {m_Speed: 5, m_Target: goal}
  children: {goal: {position: [10, 20]}})",
                               m_Origin);
    RunSeconds(1);
    EXPECT_LT(Distance(swarm.Get<ParticleSystem>()->Particles()[0].position, m_Origin + Vec2{10, 20}), 1);
}

}  // namespace
}  // namespace skarvel
