/*
 * Keeps a ball hopping between walls by testing three probe points in each step and rewriting its
 * velocity. Whoever throws it must set m_Bounce and m_MidBoss, as neither is bound by data.
 * Touching the hero kills him but does not stop the ball; a bomb ends it.
 */
#include "bosses/mid/mid_boss_spike_ball.h"

#include "bosses/mid/midboss.h"
#include "bosses/staging.h"
#include "core/physics_layers.h"
#include "core/pool/simple_pool.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/bomb.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float SPIN_DEGREES_PER_STEP = 4;
constexpr float PROBE_RADIUS = 5;
constexpr float SPEED_OFF_WALL = 100;

}  // namespace

void MidBossSpikeBall::Describe(Schema<MidBossSpikeBall>& schema) {
    schema.Needs<Body>()
        .Field("m_SpriteObject", &MidBossSpikeBall::m_SpriteObject)
        .Field("m_Ground", &MidBossSpikeBall::m_Ground)
        .Field("m_WallRight", &MidBossSpikeBall::m_WallRight)
        .Field("m_WallLeft", &MidBossSpikeBall::m_WallLeft);
}

void MidBossSpikeBall::OnStep() {
    Body& body = Part<Body>();
    Vec2 velocity = body.Velocity();
    m_SpriteObject->SetRotation(m_SpriteObject->Rotation() - Sign(velocity.x) * SPIN_DEGREES_PER_STEP);
    // Each probe replaces one axis and leaves the other alone, so a bounce off the floor keeps the
    // sideways speed. If both walls are touched at once, the left one is tested last and sends the
    // ball right.
    if (staging::TouchesScenery(*m_Ground, PROBE_RADIUS)) velocity.y = m_Bounce;
    if (staging::TouchesScenery(*m_WallRight, PROBE_RADIUS)) velocity.x = -SPEED_OFF_WALL;
    if (staging::TouchesScenery(*m_WallLeft, PROBE_RADIUS)) velocity.x = SPEED_OFF_WALL;
    body.SetVelocity(velocity);
}

void MidBossSpikeBall::OnOverlapBegin(Collider& other) {
    if (!IsRunning()) return;
    if (other.GetLayer() == layers::PLAYER) LevelStart::Instance()->Hero()->Die();
    Bomb* bomb = staging::BombOf(other);
    if (!bomb) return;
    bomb->Explode(false);
    // Taken off the boss's list before it goes back to the pool, so that the boss no longer counts
    // it as its own.
    std::erase(m_MidBoss->m_SpikeBalls, &Owner());
    SimplePool::Despawn(Owner());
}

}  // namespace skarvel
