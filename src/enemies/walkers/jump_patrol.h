#pragma once

#include "engine/physics/physics_material.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skarvel {

class Animator;
class Body;
class Collider;
class EnemyControl;
class SpawnOnce;
class SpriteRenderer;

/// The shell: it hops at the hero to a steady beat. A blast only throws it, unless it comes from below in mid-air.
class JumpPatrol : public Component {
public:
    static void Describe(Schema<JumpPatrol>& schema);

    void Turn();
    /// Crouches, and takes off half a second later.
    void DoJump();
    void DoHit();
    void Reset();

private:
    // It hops only while the hero is less than this far below and above it.
    static constexpr float PATROL_Y_BELOW = 35;
    static constexpr float PATROL_Y_ABOVE = 128;

    void OnCreate() override;
    void OnEnable() override;
    void OnStep() override;

    bool IsInBand(Vec2 heroPosition) const;
    Collider* FindFloor() const;
    void Land(const Collider& floor);
    void StaggerStack() const;
    void WaitOnFloor();
    void TakeOff();
    void FaceHero();
    void Face(bool right);

    Vec2 m_JumpForce;  ///< The velocity of a hop to the right.
    float m_JumpInterval = 0;
    Ref<SpriteRenderer> m_Sprite;
    Ref<Animator> m_Anim;
    Ref<SpawnOnce> m_Dust;
    Vec2 m_WH;  ///< Of the box that feels for walls.
    float m_CastDistance = 0;
    Vec2 m_CastOffset;
    Vec2 m_FloorCastBoxSize;
    float m_AttackDistance = 0;
    Ref<EnemyControl> m_EnemyControl;
    Ref<Collider> landingSensor;          ///< On from the crouch until the landing.
    PhysicsMaterial m_WallSlideMaterial;  ///< Landing on this stops it dead, as friction would on any other floor.
    float m_HitPushSpeed = 0;
    bool vulnerable = true;

    Ref<Body> m_RigidBody;
    Tween m_JumpTween;
    float m_JumpClock = 0;
    float m_TargetX = 0;
    bool m_GoingRight = true;
    bool m_Patrolling = true;
    bool m_Grounded = false;
    bool m_DeltaGrounded = false;  ///< In the step before.
    bool m_Jumped = false;         ///< It has taken off but not yet left the floor.
};

}  // namespace skarvel
