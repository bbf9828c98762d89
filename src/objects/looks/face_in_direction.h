#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class SpriteRenderer;

/// Flips a sprite to face the way that its object moves.
class FaceInDirection : public Component {
public:
    /// Seconds after a flip without another, so that a jittering body does not flicker.
    static constexpr float DITHER_DELAY = 0.5f;

    static void Describe(Schema<FaceInDirection>& schema);

    /// Freezes the facing after the next frame, until this is enabled again.
    void LockDirection(bool lock) { m_LockDirection = lock; }

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<SpriteRenderer> m_Renderer;
    bool m_LockDirection = false;
    Vec2 m_DeltaPos;  ///< Where it was in the last frame.
    bool m_Locked = false;
    float m_DitherCount = 0;
};

}  // namespace skarvel
