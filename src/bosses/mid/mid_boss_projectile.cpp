/*
 * Spins a shot's picture as it flies and bursts it on the first thing it meets on one of the burst
 * layers. Every ending goes through Explode, which throws the debris and returns the object to the
 * pool.
 */
#include "bosses/mid/mid_boss_projectile.h"

#include "bosses/staging.h"
#include "core/physics_layers.h"
#include "core/pool/simple_pool.h"
#include "core/spawning/debris_arc.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/bomb.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float SPIN_DEGREES_PER_STEP = 6;
constexpr int PUFF_ODDS = 6;
const std::array BURST_LAYERS{layers::INTERACTABLE_SCENERY, layers::PLAYER, layers::KICKABLE};

}  // namespace

void MidBossProjectile::Describe(Schema<MidBossProjectile>& schema) {
    schema.Needs<Body>()
        .Field("m_puffParticles", &MidBossProjectile::m_puffParticles)
        .Field("m_DebrisArcBits", &MidBossProjectile::m_DebrisArcBits)
        .Field("m_DebrisArcHats", &MidBossProjectile::m_DebrisArcHats)
        .Field("m_SpriteObject", &MidBossProjectile::m_SpriteObject)
        .Method("Explode", &MidBossProjectile::Explode);
}

void MidBossProjectile::OnStep() {
    // Only the picture turns, the other way round when the shot flies the other way; the body
    // keeps its own rotation.
    m_SpriteObject->SetRotation(m_SpriteObject->Rotation() - Sign(Part<Body>().Velocity().x) * SPIN_DEGREES_PER_STEP);
    staging::PlayParticles(*m_puffParticles, PUFF_ODDS);
}

void MidBossProjectile::OnOverlapBegin(Collider& other) {
    if (!IsRunning() || !LayerMask(BURST_LAYERS).Has(other.GetLayer())) return;
    Explode();
    if (other.GetLayer() == layers::PLAYER) LevelStart::Instance()->Hero()->Die();
    // A kickable thing that is no bomb still bursts the shot, but is not set off itself.
    if (Bomb* bomb = staging::BombOf(other)) bomb->Explode(false);
}

void MidBossProjectile::Explode() {
    // A shot that is already inactive throws no second lot of debris and is not despawned again.
    if (!Owner().IsActive()) return;
    m_DebrisArcBits->Explode();
    m_DebrisArcHats->Explode();
    SimplePool::Despawn(Owner());
}

}  // namespace skarvel
