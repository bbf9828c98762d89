/*
 * Relays three named animation events from the object that is animated to the boss itself, which
 * does the work. The boss reference is used unchecked, so data must bind it before an event can
 * fire.
 */
#include "bosses/mid/mid_boss_sprite_object.h"

#include "bosses/mid/midboss.h"
#include "engine/scene/schema.h"

namespace skarvel {

void MidBossSpriteObject::Describe(Schema<MidBossSpriteObject>& schema) {
    schema.Field("m_MidBoss", &MidBossSpriteObject::m_MidBoss)
        .Method("SpawnProjectile", &MidBossSpriteObject::SpawnProjectile)
        .Method("SpawnDebris", &MidBossSpriteObject::SpawnDebris)
        .Method("StartPhase1", &MidBossSpriteObject::StartPhase1);
}

void MidBossSpriteObject::SpawnProjectile() {
    m_MidBoss->SpawnProjectile();
}

void MidBossSpriteObject::SpawnDebris() {
    m_MidBoss->SpawnDebris();
}

void MidBossSpriteObject::StartPhase1() {
    m_MidBoss->StartPhase1();
}

}  // namespace skarvel
