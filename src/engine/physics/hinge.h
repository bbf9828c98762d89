#pragma once

#include <optional>

#include "engine/physics/body.h"

namespace skarvel {

/// Pins a point of its object's `Body` to where that point is in the world, and lets the body swing around it. The
/// body needs `fixedRotation: false`; its weight hangs where its solid colliders are.
class Hinge final : public Component {
public:
    static void Describe(Schema<Hinge>& schema);

    /// Degrees turned counter-clockwise since it was created. It counts on past a full turn.
    float Angle() const { return Owner().Rotation() - m_RestRotation; }

private:
    friend class Solver;

    void OnCreate() override { m_RestRotation = Owner().Rotation(); }
    void OnEnable() override { MarkBodyPlaced(); }
    void OnDisable() override { MarkBodyPlaced(); }
    void MarkBodyPlaced();

    Vec2 m_Anchor;                 ///< In the object's own space.
    std::optional<Vec2> m_Limits;  ///< The least and the greatest angle.
    float m_RestRotation = 0;
};

}  // namespace skarvel
