#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// What all enemies share: hit points, waking with their room, and dying by a blast or a stomp. It tells the enemy's
/// other components through events that the template binds.
class EnemyControl : public Component {
public:
    static void Describe(Schema<EnemyControl>& schema);

    /// Calls `turnAction` when a box finds the way ahead blocked and the way back free.
    static void TurnAroundCheck(bool goingRight, Vec2 origin, Vec2 size, float distance, LayerMask layerMask,
                                const std::function<void()>& turnAction);

    void ExplodeResponse(Vec2 origin);
    /// At once, whatever its hit points and whether or not it is awake.
    void Die();

    bool Activated() const { return m_Activated; }
    void SetActivated(bool activated) { m_Activated = activated; }
    bool IsDead() const { return m_IsDead; }
    void SetInvincible(bool invincible) { m_Invincible = invincible; }
    void ResetHP() { m_CurrentHP = m_StartingHP; }

    // Each hook fires the event of its name.
    void HPReducedHook() { m_HPReducedEvent.Invoke(); }
    /// Brings it back to life, asleep.
    void BirthHook();
    void DeathHook();
    void DeactivateHook();
    void ActivateHook() { m_ActivatedEvent.Invoke(); }

    bool m_Invincible = false;
    Vec2 m_ExplodeOrigin;  ///< Of the last blast that reached it while it was awake.

private:
    void OnCreate() override { ResetHP(); }
    void OnFrame() override;
    void TileSetup();

    int m_StartingHP = 1;
    bool m_PlayBombSoundWhenInvincible = false;
    bool m_ProxyEnter = false;  ///< Wakes only once the hero is within `m_Proximity`.
    bool m_ProxyExit = false;   ///< Stays awake outside the current room while the hero is within `m_Proximity`.
    float m_Proximity = 0;
    float m_DeathDelay = 0;  ///< Seconds from the last blast to its death.
    Event m_ActivatedEvent;
    Event m_DeactivatedEvent;
    Event m_BirthEvent;
    Event m_DeathEvent;
    Event m_HPReducedEvent;  ///< Any blast that does not kill, also on an invincible or a dead enemy.

    std::string m_LevelTag;
    int m_CurrentHP = 0;
    bool m_Activated = false;
    bool m_IsDead = false;
};

}  // namespace skarvel
