#pragma once

#include <array>

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class Body;
class ParticleSystem;
class SpriteRenderer;

/// The spear guard: it watches for the hero, raises the alarm, and charges, invincible, until it bounces off a wall.
class Charge : public Component {
public:
    enum class EState { SEARCHING, SEEN, RUNNING, BOUNCED, LANDED };

    static void Describe(Schema<Charge>& schema);

    /// Something kicked has hit `part`. If that belongs to a spear guard, it can be hurt even in its charge.
    static void BreakGuardOf(const Object& part);

    void TriggerDead();
    /// The state is entered in the next frame.
    void GoToState(EState state);
    void ResetState();
    void PlayDust(bool play);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void EnterState();
    void RunState();
    void RaiseAlarm();
    void BounceBack();
    void Land();
    void Search();
    void Run();
    void SetInvincible(bool invincible);

    Vec2 m_WH;                 ///< Of the box that searches for the hero and feels for walls.
    float m_CastDistance = 0;  ///< The search sweeps this far to the right from `m_CastOffset`.
    float m_BounceDistance = 0;
    Vec2 m_CastOffset;
    float m_Speed = 0;
    Ref<SpriteRenderer> m_Sprite;
    Ref<Animator> m_Anim;
    Ref<ParticleSystem> m_Dust;

    Ref<Body> m_RigidBody;
    EState m_State = EState::SEARCHING;
    float m_SwitchClock = 0;     ///< Seconds on the ground before the state goes on.
    bool m_SwitchFrame = false;  ///< The state is yet to be entered.
    bool m_GoingRight = true;
    bool m_IsDead = false;
};

constexpr auto EnumNames(Charge::EState) {
    return std::array{"SEARCHING", "SEEN", "RUNNING", "BOUNCED", "LANDED"};
}

}  // namespace skarvel
