#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Drifts its object in one direction, step by step.
class ConstantMovement : public Component {
public:
    static void Describe(Schema<ConstantMovement>& schema);

    Vec2 m_Direction;
    float m_Speed = 1;          ///< Units a second.
    bool m_PlayOnAwake = true;  ///< It moves while this is set.
    bool m_UsePhysics = false;  ///< Sets the body's velocity instead of the position.

private:
    void OnStep() override;
};

/// Spins its object.
class ConstantRotation : public Component {
public:
    static void Describe(Schema<ConstantRotation>& schema);

    bool m_PlayOnAwake = false;
    float m_RotationSpeed = 0;  ///< Degrees a second, counter-clockwise.
    bool m_IsPlaying = false;

private:
    void OnEnable() override { m_IsPlaying = m_PlayOnAwake; }
    void OnFrame() override;
};

}  // namespace skarvel
