#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace skarvel {

/// Has the physics step move its object. A dynamic body falls and is stopped by solid colliders; a kinematic one
/// follows its velocity through everything. To put it somewhere else, move its object. It comes to rest when it is
/// disabled. Speeds are in units or degrees a second.
class Body final : public Component {
public:
    static void Describe(Schema<Body>& schema);

    void SetKinematic(bool kinematic);

    Vec2 Velocity() const { return m_Velocity; }
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(float degreesPerSecond);

    // Pushes move dynamic bodies only. A force acts during the next step, an impulse at once.
    void AddForce(Vec2 force);
    void AddForceAt(Vec2 force, Vec2 worldPoint);
    void AddImpulse(Vec2 impulse);

    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    /// The share of its speed that it loses in a second, roughly.
    void SetDamping(float damping);
    void SetFixedRotation(bool fixed);

private:
    friend class Hinge;
    friend class Solver;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    void MarkChanged();
    void MarkCollidersChanged();

    bool m_Kinematic = false;
    bool m_FixedRotation = true;
    float m_Mass = 1;
    float m_GravityScale = 1;
    float m_Damping = 0;
    float m_AngularDamping = 0.05f;
    Vec2 m_Velocity;
    float m_AngularVelocity = 0;

    Vec2 m_Force;          ///< Through the centre of mass.
    Vec2 m_ForceAtOrigin;  ///< The forces with a point of attack, moved to the object's origin...
    float m_Moment = 0;    ///< ...and the turn that this leaves over.

    b2Body* m_Simulated = nullptr;
    bool m_Changed = false;
    bool m_WasPlaced = false;  ///< Its object was moved by something other than the simulation.
    bool m_MassIsStale = false;
    bool m_IsFollowing = false;  ///< The simulation is moving its object right now.
};

}  // namespace skarvel
