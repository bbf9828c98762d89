/*
 * Counts down after Play and then swaps itself for a minion from the pool. Setup has to come
 * before the hatching, because the boss reference is handed on to the minion there. Spawned
 * objects are remembered so that Reset can take them back.
 */
#include "bosses/final/boss_spawn_point.h"

#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_egg.h"
#include "core/pool/simple_pool.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

const AnimatorState ENEMY_SPAWN_ANIM{"Base Layer.EnemySpawn"};

}  // namespace

void BossSpawnPoint::Describe(Schema<BossSpawnPoint>& schema) {
    schema.Needs<SpriteRenderer>()
        .Needs<Animator>()
        .Field("m_MonsterPrefab", &BossSpawnPoint::m_MonsterPrefab)
        .Field("m_SpawnDelay", &BossSpawnPoint::m_SpawnDelay);
}

void BossSpawnPoint::Setup(BossController* boss) {
    m_BossRef = boss;
}

void BossSpawnPoint::Play() {
    Part<SpriteRenderer>().color = Color::WHITE;
    Part<Animator>().Play(ENEMY_SPAWN_ANIM);
    m_Playing = true;
    m_Clock = m_SpawnDelay;
}

void BossSpawnPoint::Reset() {
    m_Playing = false;
    for (const Ref<Object>& minion : m_SpawnedEnemies) SimplePool::Despawn(minion);
    m_SpawnedEnemies.clear();
}

void BossSpawnPoint::OnFrame() {
    if (!m_Playing) return;
    // The clock is tested before it is lowered, so the hatching comes in the frame after it runs
    // out; a delay of 0 hatches in the first frame.
    if (m_Clock <= 0) return Hatch();
    m_Clock -= Clock::Delta();
}

void BossSpawnPoint::Hatch() {
    Object& spawned = SimplePool::Spawn(m_MonsterPrefab, Position());
    spawned.SetParent(LevelStart::Instance()->m_Pool);
    if (BossEgg* minion = Found(spawned.Get<BossEgg>(), *this, "a minion to hatch")) {
        // An egg without this reference ignores its own death, so the boss would never hear of it.
        minion->m_BossRef = m_BossRef;
        minion->PlaySpawnSequence();
    }
    // Kept even if it holds no BossEgg, so that Reset returns it as well.
    m_SpawnedEnemies.push_back(&spawned);
    m_Playing = false;
    SimplePool::Despawn(Owner());
}

}  // namespace skarvel
