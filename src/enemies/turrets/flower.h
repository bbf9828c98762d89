#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class EnemyControl;
class Spawner;
class TileData;

/// A plant that opens, spits seeds for a while and closes again. It can be hurt only while it is open.
class Flower : public Component {
public:
    static void Describe(Schema<Flower>& schema);

    /// Opens it, unless it is spitting already.
    void PlayEnter();
    void ExplodeResponse();
    void Reset();

    bool IsInsideRange() const { return m_IsInsideRange; }
    void SetIsInsideRange(bool inside) { m_IsInsideRange = inside; }
    bool IsFiring() const { return m_IsFiring; }
    void SetIsFiring(bool firing) { m_IsFiring = firing; }

private:
    static constexpr float m_LoopDuration = 2;  ///< Seconds from the last seed to the next opening.

    void OnFrame() override;
    Routine Fire();
    Routine SetInvincibleAfter(float seconds, bool invincible);

    Ref<Animator> m_Anim;
    float m_FireDelay = 0;  ///< Seconds from opening to spitting.
    float m_FireDuration = 0;
    bool m_FireOnlyWhenInRange = false;  ///< A sensor says when the hero is in range; otherwise the whole room is.
    Ref<TileData> m_TileData;
    Ref<EnemyControl> m_EnemyControl;
    Ref<Spawner> m_Spawner;

    bool m_IsInsideRange = false;
    bool m_IsFiring = false;
    float m_LoopClock = m_LoopDuration;
};

/// Marks the tiles that are dart traps. What they do is all in their template.
class Dart : public Component {};

}  // namespace skarvel
