#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class Body;
class SpriteRenderer;
class TileData;
struct Hit;

/// Flies diagonally and bounces off what it meets, while its room is the current one.
class AngleBounce : public Component {
public:
    static void Describe(Schema<AngleBounce>& schema);

    /// Sets off in its first direction.
    void Reset();
    /// What a box meets just ahead. One-way platforms count only when it is not `rising`.
    Hit Probe(Vec2 size, Vec2 direction, bool rising) const;

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override;
    void OnFrame() override;

    void ChangeDirection(Vec2 normal);
    void SetDirection(Vec2 direction);

    Vec2 m_DefaultDir{1, 1};
    float m_Speed = 0;
    float m_CastDistance = 0;
    Vec2 m_CastOrigin;
    Ref<Animator> m_Anim;
    std::vector<Ref<SpriteRenderer>> m_Sprites;

    Ref<Body> m_RigidBody;
    Ref<TileData> m_TileData;
    Vec2 m_Direction;
    bool m_IsInsideRoom = false;
};

}  // namespace skarvel
