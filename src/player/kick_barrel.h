#pragma once

#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/contact.h"

namespace skarvel {

class Animator;
class DebrisArc;
class SpriteRenderer;

/// A barrel: a step that no blast harms. Kicked, it rolls until it breaks on something, which it hits like a blast.
class KickBarrel : public Component {
public:
    static void Describe(Schema<KickBarrel>& schema);

    void Kick(Vec2 direction);
    bool Kicked() const { return m_Kicked; }
    bool Exploded() const { return m_Exploded; }
    void Reset() { m_Kicked = m_Exploded = false; }

private:
    void OnCreate() override { m_RigidBody = Get<Body>(); }
    void OnOverlapBegin(Collider& other) override;
    /// A walker is stopped by the barrel's solid box before it reaches the sensor inside.
    void OnContactBegin(const Contact& contact) override { OnOverlapBegin(contact.other); }
    void Break();

    float m_KickVelocity = 0;
    Ref<Animator> m_MainAnim;
    std::vector<Ref<BoxCollider>> m_Colliders;
    Ref<SpriteRenderer> m_Renderer;
    Ref<DebrisArc> m_Debris;

    Ref<Body> m_RigidBody;
    bool m_Kicked = false;
    bool m_Exploded = false;
};

}  // namespace skarvel
