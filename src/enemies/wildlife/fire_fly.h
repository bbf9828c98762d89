#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Animator;

/// Drifts on a figure of eight, twice as wide as high, about the place where it was enabled.
class FireFly : public Component {
public:
    static void Describe(Schema<FireFly>& schema);

private:
    void OnEnable() override;
    void OnStep() override;

    float step = 0.01f;  ///< Radians a physics step.
    float dist = 16;     ///< Half the figure's height.
    Ref<Animator> m_Anim;
    Ref<Animator> m_LightAnim;

    Vec2 m_Anchor;  ///< In its parent's space, because a room is moved into place after its tiles are made.
    float t = 0;
    // This firefly's own take on `step` and `dist`.
    float _step = 0;
    float _dist = 0;
};

}  // namespace skarvel
