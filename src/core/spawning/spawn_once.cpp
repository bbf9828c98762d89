/*
 * Creates objects from one template, pooled or fresh, and puts them under a parent. GetPool
 * chooses that parent, on the first frame, when "InGameLoaded" is heard and before each basic
 * spawn. The Spawn overloads build on the plain one, which creates the object and resets its
 * scale.
 */
#include "core/spawning/spawn_once.h"

#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/utils/utils.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"

namespace skarvel {

void SpawnOnce::Describe(Schema<SpawnOnce>& schema) {
    schema.Field("m_PlayOnAwake", &SpawnOnce::m_PlayOnAwake)
        .Field("m_Prefab", &SpawnOnce::m_Prefab)
        .Field("m_Pooled", &SpawnOnce::m_Pooled)
        .Field("m_PoolTag", &SpawnOnce::m_PoolTag)
        .Field("m_SelfPool", &SpawnOnce::m_SelfPool)
        .Field("m_OnlyOnScreen", &SpawnOnce::m_OnlyOnScreen)
        .Field("m_Pool", &SpawnOnce::m_Pool)
        .Method("BasicSpawn", &SpawnOnce::BasicSpawn)
        .Method("Spawn", &SpawnOnce::Spawn);
}

void SpawnOnce::OnEnable() {
    Listen<"InGameLoaded">(this, &SpawnOnce::GetPool);
}

void SpawnOnce::OnFrame() {
    // The flag is set as it is read, and OnDisable clears it, so this spawns once for each time
    // the component is enabled.
    if (m_PlayOnAwake && !std::exchange(m_Spawned, true)) BasicSpawn();
}

void SpawnOnce::GetPool() {
    // An unpooled spawner keeps the m_Pool it was given. BasicSpawn needs one even then, or it
    // spawns nothing.
    if (!m_Pooled) return;
    // A tag comes before m_SelfPool, and the level's own pool is the fallback.
    if (!m_PoolTag.empty()) {
        m_Pool = Scenes::FindByTag(m_PoolTag);
    } else if (m_SelfPool) {
        m_Pool = &Owner();
    } else {
        m_Pool = LevelStart::Instance()->m_Pool;
    }
}

Object* SpawnOnce::BasicSpawnWithReturn() {
    GetPool();
    if (!m_Pool || (m_OnlyOnScreen && !Utils::CanSeePoint(*Camera::Main(), Position()))) return nullptr;
    return &Spawn(m_Pool, false);
}

Object& SpawnOnce::Spawn() {
    Object& spawned = m_Pooled ? SimplePool::Spawn(m_Prefab, Position()) : m_Prefab.Instantiate(Position());
    // A reused object may still have the scale that its last use left.
    spawned.SetLocalScale(m_Prefab.Prototype().LocalScale());
    return spawned;
}

Object& SpawnOnce::Spawn(Object* parent, bool zeroPosition) {
    Object& spawned = Spawn();
    if (parent) spawned.SetParent(parent);
    if (zeroPosition) spawned.SetLocalPosition(Vec2::ZERO);
    return spawned;
}

Object& SpawnOnce::Spawn(Vec2 position) {
    Object& spawned = Spawn(m_Pool, false);
    spawned.SetPosition(position);
    spawned.SetDepth(0);
    return spawned;
}

}  // namespace skarvel
