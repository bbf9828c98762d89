#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

class Body;
class SpriteRenderer;

/// Walks to and fro, turning at walls, bombs and ledges. Its origin is at its feet.
class Patrol : public Component {
public:
    static void Describe(Schema<Patrol>& schema);

    void Turn() { m_GoingRight = !m_GoingRight; }

private:
    void OnCreate() override;
    void OnFirstFrame() override { m_IsPatrolling = m_PatrolOnStart; }
    void OnDisable() override;
    void OnStep() override;

    void ChooseFirstDirection();
    bool MustTurn() const;
    void FlipSprites();

    bool m_PatrolOnStart = true;
    bool m_FollowOnStart = false;  ///< Sets off towards the hero, whatever `m_GoingLeft` says.
    bool m_GoingLeft = false;
    Vec2 m_WH;  ///< Of the box that feels for walls.
    float m_CastDistance = 0;
    Vec2 m_CastOffset;
    float m_Speed = 0;
    bool m_OnFloor = true;  ///< Turns at ledges.
    std::vector<Ref<SpriteRenderer>> m_Sprites;

    Ref<Body> m_RigidBody;
    bool m_IsPatrolling = false;
    bool m_GoingRight = true;
    bool m_Setup = false;
};

}  // namespace skarvel
