#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class Bomb;
class SpawnOnce;
class TileData;

/// A turret, two cells square, that follows the hero and fires to a steady beat. A blast nearby stuns it; it then
/// joins in again with the next beat of any cannon.
class Cannon : public Component {
public:
    static void Describe(Schema<Cannon>& schema);

    /// Only while it is on screen.
    void Shoot();
    void Stun();
    void Reset();

private:
    enum class StunPhase { SPIN = 1, WOBBLE, REAIM };

    static constexpr Vec2 CENTER{16, -16};

    // cannon.cpp
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void RunShotClock();
    float AngleTo(Vec2 point) const;

    // cannon_stun.cpp
    void OnStep() override;
    void DoJiggle(Bomb* bomb);
    void SyncedShooting();
    void Crackle();
    void Spin();
    void Wobble();
    void Reaim();
    void Tint(Color color);

    float m_ShotTime = 0;  ///< Seconds between shots.
    Ref<Object> m_Sprite;
    Ref<Object> m_Barrel;
    Ref<Object> m_Rail;
    Ref<SpawnOnce> m_Spawner;
    Ref<SpawnOnce> m_ElectricitySpawner;
    Ref<SpawnOnce> m_SparkleSpawner;
    Vec2 m_CastOffset;  ///< To the point that must be on screen.
    Ref<Animator> m_RailAnim;
    Ref<Animator> m_BaseAnim;
    Ref<Animator> m_TurretAnim;

    Ref<TileData> m_TileData;
    float m_ShotClock = 0;
    bool m_Stunned = false;
    int m_StunnedTimer = 0;  ///< Steps since the stun began.
    StunPhase m_StunnedPhase = StunPhase::SPIN;
    float m_StunnedStartRotation = 0;  ///< Where the spin ended.
    float m_StunneRotationSpeed = 0;   ///< Degrees a step.
};

}  // namespace skarvel
