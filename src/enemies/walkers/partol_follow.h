#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class Body;
class SpriteRenderer;
struct Hit;

/// Patrols until it sees something ahead: it makes for the hero, and backs away from a bomb or a barrel.
class PartolFollow : public Component {
public:
    static void Describe(Schema<PartolFollow>& schema);

    void Turn() { m_GoingRight = !m_GoingRight; }
    void BackAway() { SetAdvancing(false); }

private:
    void OnCreate() override;
    void OnFirstFrame() override { m_IsPatrolling = m_PatrolOnStart; }
    void OnDisable() override;
    void OnFrame() override;

    /// Reacts to what it sees, and gives the way to walk.
    float DecideHeading();
    Hit LookAhead(float range) const;
    bool IsBlocked(float heading) const;
    void SetAdvancing(bool advancing);

    bool m_PatrolOnStart = true;
    float m_Width = 0;
    float m_Speed = 0;
    Ref<SpriteRenderer> m_MainSprite;
    float m_PullRange = 0;       ///< From this far it only snaps at the hero.
    float m_BombSightRange = 0;  ///< From this far it acts on what it sees.

    Ref<Body> m_RigidBody;
    Ref<Animator> m_Anim;
    bool m_IsPatrolling = false;
    bool m_GoingRight = true;  ///< The way it faces, also while it backs away.
    bool m_IsAdvancing = true;
};

}  // namespace skarvel
