#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class Body;
class EnemyControl;
class SpriteRenderer;

/// A harmless creature that strolls and pauses at random between the ends of its floor.
class MillAround : public Component {
public:
    static void Describe(Schema<MillAround>& schema);

    void Turn() { m_GoingRight = !m_GoingRight; }
    void Stop();

private:
    void OnCreate() override;
    void OnFirstFrame() override { MeasureWalkway(); }
    void OnFrame() override;

    void MeasureWalkway();
    void Walk();
    void Rest();

    bool m_PlayOnAwake = false;
    float m_Speed = 0;
    Ref<SpriteRenderer> m_Renderer;
    Ref<Animator> m_Anim;
    // Seconds of a walk, and of a pause.
    float m_MinTime = 0;
    float m_MaxTime = 0;
    float m_MinWaitTime = 0;
    float m_MaxWaitTime = 0;

    Ref<Body> m_RigidBody;
    Ref<EnemyControl> m_EnemyControl;
    float m_WalkClock = 0;
    float m_WaitClock = 0;
    float m_xMin = 0;
    float m_xMax = 0;
    bool m_IsPatrolling = false;
    bool m_GoingRight = true;
};

}  // namespace skarvel
