/*
 * Drives a small flying enemy that, once out of its egg, alternates short bursts of pursuit with
 * glides. OnStep needs a living target first; then a waiting egg looks for the hero, and nothing
 * moves while m_Spawning is set. Both ways of hatching go through Hatch, which sets that flag and
 * leaves a timed callback to clear it. m_Clock times both halves of the flight, and m_Waiting
 * tells which half is running.
 */
#include "bosses/final/boss_egg.h"

#include "bosses/final/boss_controller.h"
#include "bosses/staging.h"
#include "core/physics_layers.h"
#include "core/pool/simple_pool.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {
namespace {

const AnimatorState WAIT_ANIM{"Base Layer.Wait"};
const AnimatorState FLY_ANIM{"Base Layer.Fly"};
const AnimatorState HATCH_ANIM{"Base Layer.Hatch"};
const AnimatorState BOSS_SPAWN_DROP_ANIM{"Base Layer.BossSpawnDropHatch"};

constexpr float SIGHT_DISTANCE = 160;
// The layers besides PLAYER are here to block the view: the ray has to stop on them for a hero
// behind to stay unseen.
const std::array SIGHT_LAYERS{layers::PLAYER, layers::KICKABLE, layers::INTERACTABLE_SCENERY, layers::CLOUD_PLATFORM};
constexpr float BOMB_FEAR_DISTANCE = 64;
constexpr Vec2 HEADING_JITTER{32, 32};
constexpr float DROP_HATCH_SECONDS = 1.3f;

}  // namespace

void BossEgg::Describe(Schema<BossEgg>& schema) {
    schema.Needs<Body>()
        .Needs<SpawnOnce>()
        .Field("m_MaxSpeed", &BossEgg::m_MaxSpeed)
        .Field("m_Acceleration", &BossEgg::m_Acceleration)
        .Field("m_Friction", &BossEgg::m_Friction)
        .Field("m_WaitTime", &BossEgg::m_WaitTime)
        .Field("m_ChaseTime", &BossEgg::m_ChaseTime)
        .Field("m_Anim", &BossEgg::m_Anim)
        .Field("m_WaitingToAttack", &BossEgg::m_WaitingToAttack)
        .Method("Reset", &BossEgg::Reset)
        .Method("Die", &BossEgg::Die)
        .MethodWith("ExplodeResponse", &BossEgg::ExplodeResponse);
}

void BossEgg::OnCreate() {
    m_TileData = Get<TileData>();
    m_RigidBody = &Part<Body>();
    m_Clock = m_WaitTime;
}

void BossEgg::OnEnable() {
    if (m_WaitingToAttack) m_Anim->Play(WAIT_ANIM);
}

void BossEgg::Reset() {
    // A hatching still under way would otherwise clear m_Spawning later and set the egg flying
    // after it was put back.
    m_Hatching.Kill();
    m_Anim->Play(WAIT_ANIM);
    m_Waiting = false;
    m_WaitingToAttack = m_Spawning = true;
    m_RigidBody->SetVelocity(Vec2::ZERO);
}

void BossEgg::PlaySpawnSequence() {
    Hatch(HATCH_ANIM, 1);
}

void BossEgg::PlayDropSpawnSequence() {
    Hatch(BOSS_SPAWN_DROP_ANIM, DROP_HATCH_SECONDS);
}

void BossEgg::Hatch(StateName anim, float seconds) {
    m_Spawning = true;
    m_Anim->Play(anim);
    m_Hatching = After(seconds, [this] {
        m_Spawning = false;
        m_Anim->Play(FLY_ANIM);
    });
}

void BossEgg::OnStep() {
    const LevelStart& game = *LevelStart::Instance();
    if (!m_Target) m_Target = game.m_Player;
    if (!m_Target || game.m_IsPlayerDead) return;
    if (m_WaitingToAttack) HatchOnSight();
    if (m_Spawning) return;
    if (m_Waiting)
        Glide();
    else
        Chase();
}

void BossEgg::HatchOnSight() {
    // Only one that waits in a room has a tile of its own; one that a spawn point hatches never waits.
    if (!Found(m_TileData, *this, "a TileData to wait in its room") || !m_TileData->IsInCurrentRoom()) return;
    const Hit seen = Physics::CastRay(Position(), ToTarget(), SIGHT_DISTANCE, SIGHT_LAYERS);
    if (!seen || seen.collider->GetLayer() != layers::PLAYER) return;
    PlayDropSpawnSequence();
    m_WaitingToAttack = false;
    Log::Info("READY");
}

void BossEgg::Glide() {
    m_RigidBody->SetVelocity(m_RigidBody->Velocity() * (1 - Clock::STEP_SECONDS * m_Friction));
    m_Clock -= Clock::STEP_SECONDS;
    if (m_Clock > 0) return;
    m_Waiting = false;
    m_Clock = m_ChaseTime;
    // Each burst builds up from rest. At the default acceleration of 3, a burst of 0.5 seconds
    // ends near 1.5, or at m_MaxSpeed if that is lower.
    m_MutableSpeed = 0;
}

void BossEgg::Chase() {
    if (IsBombInTheWay()) return StartPause();
    m_MutableSpeed = std::min(m_MutableSpeed + m_Acceleration * Clock::STEP_SECONDS, m_MaxSpeed);
    // A new random point near the hero is taken in every step, so the path wavers. The jitter has
    // a fixed size and so bends the heading more the closer the hero is.
    m_RigidBody->SetVelocity(staging::RandomPointIn(ToTarget(), HEADING_JITTER).Normalized() * m_MutableSpeed);
    m_Clock -= Clock::STEP_SECONDS;
    if (m_Clock <= 0) StartPause();
}

// A barrel is on the same layer, and does not frighten it.
bool BossEgg::IsBombInTheWay() const {
    const Hit seen = Physics::CastRay(Position(), ToTarget(), BOMB_FEAR_DISTANCE, {layers::KICKABLE});
    return seen && staging::BombOf(*seen.collider);
}

void BossEgg::StartPause() {
    m_Waiting = true;
    m_Clock = m_WaitTime;
}

void BossEgg::OnContactBegin(const Contact& contact) {
    // A burst resumes in its next step, since m_MutableSpeed is kept. A glide only scales the
    // velocity, so zero stays zero until the next burst.
    if (LayerMask{layers::KICKABLE, layers::PLAYER}.Has(contact.other.GetLayer())) m_RigidBody->SetVelocity(Vec2::ZERO);
}

void BossEgg::Die() {
    // An egg that was given no boss ignores blasts and stomps here. An inactive owner is passed
    // over too, so its death is not reported again.
    if (!m_BossRef || !Owner().IsActive()) return;
    m_RigidBody->SetVelocity(Vec2::ZERO);
    m_BossRef->DespawnHappened();
    if (Object* effect = Part<SpawnOnce>().BasicSpawnWithReturn()) effect->SetPosition(Position());
    SimplePool::Despawn(Owner());
}

}  // namespace skarvel
