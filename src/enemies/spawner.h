#pragma once

#include "core/sound/sound_tag.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace skarvel {

class LocalSound;
class LocalVibrate;

/// Launches pooled objects, mostly shots: one at a time, in a burst, or at random intervals while it plays.
class Spawner : public Component {
public:
    static void Describe(Schema<Spawner>& schema);

    /// Null, logged, without a template to spawn.
    Object* Spawn(float rotation, Vec2 scale = Vec2::ONE);
    Object* Spawn() { return Spawn(0.0f); }
    Object* Spawn(Vec2 scale) { return Spawn(0.0f, scale); }
    Object* Spawn(bool use_parent_rot) { return Spawn(use_parent_rot ? Owner().Rotation() : 0.0f); }
    // Every launch is drawn at random, so `scatter` has nothing to add.
    void Burst() { Burst(false); }
    void Burst(bool scatter) { Burst(m_SpawnMax, scatter); }
    void Burst(int count, bool scatter);

    void Play() { m_Spawning = true; }
    void Stop();
    /// Does nothing while it plays already.
    void PlayForXSeconds(float duration);
    bool IsSpawning() const { return m_Spawning; }

    /// Looks up the parent of what it spawns.
    void GetPool();
    void UseScale(bool use) { m_UseScale = use; }
    void SpawnScale(Vec2 scale) { m_SpawnScale = scale; }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    bool IsTooFarFromCamera() const;
    void AnnounceSpawn() const;
    Vec2 DrawLaunchVelocity() const;
    void DrawInterval();

    Template m_Prefab;
    Vec2 m_Offset;
    float m_FrequencyMin = 1;  ///< Seconds, as is the next.
    float m_FrequencyMax = 1;
    bool m_Pooled = false;
    int m_SpawnMax = 0;  ///< The size of a burst, and how many it ever spawns by its clock; 0 is no limit.
    bool m_Spawning = false;
    SoundTag m_AudioClip;
    Ref<LocalSound> m_LocalSound;
    float m_DistToSpawnWithin = 200;  ///< Of the camera, on each axis.
    bool m_SpawnOnlyWithinDist = false;
    Ref<LocalVibrate> m_Vibration;
    // The launch is drawn between these two directions and these two speeds.
    Vec2 m_Direction;
    Vec2 m_MaxDirection;
    float m_Force = 0;
    float m_MaxForce = 0;
    bool m_UseParentX = false;  ///< Launches at `m_Force` along `m_Direction`, mirrored while the spawner moves left.
    bool m_UseScale = false;
    Ref<Object> m_Pool;

    Vec2 m_SpawnScale = Vec2::ONE;
    Tween m_SwitchOff;
    float m_SpawnClock = 0;
    float m_CurrentFreq = 0;
    int m_SpawnCount = 0;
};

}  // namespace skarvel
