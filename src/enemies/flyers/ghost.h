#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class Body;
class SpriteRenderer;
class TileData;

/// Drifts after the hero through everything. It cannot be killed; a blast, or anything kicked at it, stuns it.
class Ghost : public Component {
public:
    static void Describe(Schema<Ghost>& schema);

    /// A stun that is under way is not made longer.
    void Stun();
    void ExplodeResponse() { Stun(); }
    void Reset();

private:
    void OnCreate() override;
    void OnEnable() override { Settle(); }
    void OnStep() override;
    void OnOverlapBegin(Collider& other) override;

    void Settle();
    void Haunt();
    void AppearOnceSeen();
    void SteerTowards(Vec2 target);

    float m_MaxSpeed = 0;
    float m_Acceleration = 3;  ///< Speed gained in a step.
    float m_StunTime = 2;
    Ref<Animator> m_Anim;
    Ref<SpriteRenderer> m_Renderer;
    bool m_RubberBanding = true;  ///< No top speed for a chase that began off screen.
    bool m_WaitTillOnScreen = true;

    Ref<Body> m_RigidBody;
    Ref<TileData> m_TileData;
    float m_StunClock = 0;
    bool m_Chasing = false;
    bool onScreen = false;  ///< When the chase began.
};

}  // namespace skarvel
