#pragma once

#include "engine/physics/body.h"

namespace skarvel {

/// Changes its body's velocity once, and from the next step on holds it at what it was before.
class VelocityModifier : public Component {
public:
    static void Describe(Schema<VelocityModifier>& schema);

    /// Ignored until the last change has been released with `SetIsAffected(false)`.
    void AddVelocity(Vec2 change);
    bool IsAffected() const { return m_IsAffected; }
    void SetIsAffected(bool affected) { m_IsAffected = affected; }

private:
    void OnCreate() override { m_RigidBody = Get<Body>(); }
    void OnStep() override;

    Ref<Body> m_RigidBody;
    Vec2 m_CachedVelocity;
    bool m_IsAffected = false;
};

/// Lets a body fall at a constant speed and land exactly on what is below it.
class ArtificialFall : public Component {
public:
    static void Describe(Schema<ArtificialFall>& schema);

private:
    void OnCreate() override { m_RigidBody = Get<Body>(); }
    void OnStep() override;

    float m_FallSpeed = 0;
    Vec2 m_CastSize;  ///< Its height is also the reach of the probe.
    Vec2 m_CastOffset;
    LayerMask m_CollideWith;
    Ref<Body> m_RigidBody;
};

/// Takes on the velocity of the bodies that push it.
class Pushable : public Component {
public:
    static void Describe(Schema<Pushable>& schema);

private:
    void OnCreate() override { m_RigidBody = Get<Body>(); }
    void OnContactStay(const Contact& contact) override;

    LayerMask m_PushedBy;
    Ref<Body> m_RigidBody;
};

}  // namespace skarvel
