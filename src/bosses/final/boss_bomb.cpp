/*
 * Sets off a pooled bomb when it touches one of the chosen layers, or when Explode is called from
 * code or data. The blast sends ExplodeResponse from what lies in its circle, shows its effect and
 * returns the bomb to the pool.
 */
#include "bosses/final/boss_bomb.h"

#include "bosses/staging.h"
#include "core/physics_layers.h"
#include "core/pool/simple_pool.h"
#include "core/tags.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

// These layers decide only which touches set the bomb off. The blast does not consult them.
const std::array EXPLODE_LAYERS{layers::INTERACTABLE_SCENERY,
                                layers::PLAYER,
                                layers::HEAD,
                                layers::CLOUD_PLATFORM,
                                layers::KICKABLE,
                                layers::ENEMY,
                                layers::SPIKES};

}  // namespace

void BossBomb::Describe(Schema<BossBomb>& schema) {
    schema.Needs<Body>()
        .Field("m_ExplodeRadius", &BossBomb::m_ExplodeRadius)
        .Field("m_ExplosionOffset", &BossBomb::m_ExplosionOffset)
        .Field("m_ExplodeEffect", &BossBomb::m_ExplodeEffect)
        .Method("Explode", &BossBomb::Explode);
}

// Explode and OnDisable both leave m_Exploded set, so a bomb reused from the pool could not go off
// without this.
void BossBomb::OnEnable() {
    m_Exploded = false;
    for (Collider* collider : Owner().GetAllAtOrBelow<Collider>()) collider->SetEnabled(true);
}

void BossBomb::OnOverlapBegin(Collider& other) {
    if (LayerMask(EXPLODE_LAYERS).Has(other.GetLayer())) Explode();
}

void BossBomb::Explode() {
    // The flag is set before any message goes out, so a response that leads back to Explode ends
    // here.
    if (std::exchange(m_Exploded, true)) return;
    // Each collider sends its own message, so an object with two of them in reach sends two.
    for (Collider* collider : ExplodeCast())
        if (collider->IsRunning() && !collider->Owner().HasTag(tags::BOSS))
            collider->Owner().SendUp("ExplodeResponse", Position() + m_ExplosionOffset);
    staging::SpawnBlast(*this, m_ExplodeEffect, Position());
    SimplePool::Despawn(Owner());
}

Snapshot<Collider*> BossBomb::ExplodeCast() const {
    return Physics::OverlapCircleAll(Position() + m_ExplosionOffset, m_ExplodeRadius);
}

}  // namespace skarvel
