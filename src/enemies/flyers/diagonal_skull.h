#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skarvel {

class AngleBounce;
class Animator;
class Body;
class DebrisArc;
class LayerSwap;
class ParticleSystem;
class SpawnOnce;
class SpriteRenderer;

/// The bouncing skull's sounds, and its end: a blast knocks it away, and it bursts where it comes to rest.
class DiagonalSkull : public Component {
public:
    static void Describe(Schema<DiagonalSkull>& schema);

    void ExplodeResponse(Vec2 origin) { m_ExplodePoint = origin; }
    /// Away from the last blast.
    void PushAway();
    void Bounce();
    /// Stops it for good when a wall is in the way of its flight.
    void CastCollision();
    void BurstParticles();
    void Reset();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnStep() override;

    void Crack();
    void Shatter();

    Ref<Animator> m_Anim;
    Ref<SpriteRenderer> m_SpriteRenderer;
    Ref<SpawnOnce> m_Dust;
    Ref<ParticleSystem> m_ReformBurst;
    Ref<DebrisArc> m_Debris;
    Ref<LayerSwap> m_BodyLayer;
    Ref<AngleBounce> m_AngleBounce;

    Ref<Body> m_RigidBody;
    Tween m_Shattering;
    Vec2 m_ExplodePoint;
    bool m_Pushed = false;
    bool m_HitWall = false;
    int bounceTimer = 1;  ///< Steps since the last bounce; 0 once its fire has been heard.
};

}  // namespace skarvel
