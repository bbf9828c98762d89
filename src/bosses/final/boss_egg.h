#pragma once

#include "engine/anim/state_name.h"
#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class Body;
class BossController;
class TileData;

/// A minion that flies at the hero in short bursts, and dares not pass a bomb. One that the boss called dies from a
/// blast or a stomp. One placed in a room hatches when it sees the hero, and cannot be killed.
class BossEgg : public Component {
public:
    static void Describe(Schema<BossEgg>& schema);

    void PlaySpawnSequence();
    void PlayDropSpawnSequence();
    /// Back into the egg, to wait for the hero.
    void Reset();
    bool IsFlying() const { return !m_Spawning; }

    Ref<BossController> m_BossRef;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { m_Hatching.Kill(); }
    void OnStep() override;
    void OnContactBegin(const Contact& contact) override;

    void Hatch(StateName anim, float seconds);
    void HatchOnSight();
    void Glide();
    void Chase();
    bool IsBombInTheWay() const;
    void StartPause();
    Vec2 ToTarget() const { return m_Target->Position() - Position(); }
    void ExplodeResponse(Vec2 /*origin*/) { Die(); }
    void Die();

    float m_MaxSpeed = 0;
    float m_Acceleration = 3;
    float m_Friction = 0.2f;
    float m_WaitTime = 0.2f;
    float m_ChaseTime = 0.5f;
    Ref<Animator> m_Anim;
    bool m_WaitingToAttack = false;

    Ref<TileData> m_TileData;
    Ref<Body> m_RigidBody;
    Ref<Object> m_Target;
    bool m_Spawning = true;
    bool m_Waiting = false;  ///< Between two bursts.
    float m_Clock = 0;
    float m_MutableSpeed = 0;
    Tween m_Hatching;
};

}  // namespace skarvel
