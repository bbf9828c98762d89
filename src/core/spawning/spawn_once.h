#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

/// Spawns one template, such as an explosion or a shot, at its own place.
class SpawnOnce : public Component {
public:
    static void Describe(Schema<SpawnOnce>& schema);

    /// Looks up the parent of what is spawned through the pool.
    void GetPool();

    // Under the pool parent; nothing without one, or off screen with `m_OnlyOnScreen`.
    void BasicSpawn() { BasicSpawnWithReturn(); }
    Object* BasicSpawnWithReturn();

    Object& Spawn();
    Object& Spawn(Object* parent, bool zeroPosition);
    /// Under the pool parent that was found last.
    Object& Spawn(Vec2 position);

    bool m_PlayOnAwake = false;
    Template m_Prefab;
    bool m_Pooled = true;
    std::string m_PoolTag;
    bool m_SelfPool = false;
    bool m_OnlyOnScreen = false;
    Ref<Object> m_Pool;

private:
    void OnEnable() override;
    void OnFirstFrame() override { GetPool(); }
    void OnFrame() override;
    void OnDisable() override { m_Spawned = false; }

    bool m_Spawned = false;
};

}  // namespace skarvel
