#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class SpriteRenderer;

/// Blinks a sprite for a while.
class SpriteFlicker : public Component {
public:
    static void Describe(Schema<SpriteFlicker>& schema);

    void Play() { m_Playing = true; }
    void Stop();
    /// Winds the clocks up and shows the sprite as it will be at the end.
    void Reset();
    void Toggle();

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<SpriteRenderer> m_SpriteRen;
    float m_Duration = 0;   ///< Seconds.
    float m_Frequency = 0;  ///< Toggles a second; none at 0.
    bool m_IsOnAtEnd = false;
    bool m_PlayOnAwake = false;

    float m_TweenClock = 0;
    float m_FreqClock = 0;
    bool m_Playing = false;
};

}  // namespace skarvel
