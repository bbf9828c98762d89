#pragma once

#include "engine/anim/flipbook.h"
#include "engine/scene/component.h"

namespace skarvel {

class DebrisArc;
class ParticleSystem;
class SpriteRenderer;

/// A ball that leaps out of lava and falls back in, to a beat or when it is fired. The object's own height is the
/// lava's surface. Everything here counts physics steps.
class LavaBall : public Component {
public:
    static void Describe(Schema<LavaBall>& schema);

    /// Leaps now.
    void Fire();
    /// Back to the start of its beat.
    void Reset();

private:
    void OnCreate() override;
    void OnStep() override;

    void TakeOff();
    void Fly();
    void Rest();
    void SplashOnRise();
    void SplashOnFall();
    /// Shows the next frame; at the end it hides the splash and clears the timer.
    void AnimateSplash(int& timer, const FrameList& frames);
    /// The leaping ball's picture, which only shows: without it the ball still leaps and burns.
    SpriteRenderer* BallPicture() const;

    Ref<Object> m_MovingPart;
    Ref<Object> m_SplashObject;
    FrameList m_BallSprites;
    FrameList m_AppearSprites;
    FrameList m_DisappearSprites;
    Ref<ParticleSystem> m_Particles;
    Ref<DebrisArc> m_DebrisArc;
    float m_JumpForce = 3.82f;   ///< Units a step at take-off, and at most when falling.
    int m_FrameFrequency = 120;  ///< Steps between take-offs.
    float m_Height = 70;         ///< Where it begins with `m_StartUp`.
    float m_SimulatedGravity = 0.062f;
    bool m_StartUp = false;     ///< Begins in the air, half a beat out of step with the others.
    bool m_ShouldStop = false;  ///< Has no beat, and leaps only when it is fired.

    Ref<SpriteRenderer> m_BallSpriteRenderer;
    Ref<SpriteRenderer> m_SplashSpriteRenderer;
    float m_SpeedY = 0;
    int m_WaitTimer = 0;
    // Each of these three is 0 while there is nothing to time.
    int m_JumpTimer = 0;
    int m_SplashAppearTimer = 0;
    int m_SplashDisappearTimer = 0;
    bool m_HasSplashAppeared = false;
    bool m_HasSplashDisappeared = false;
};

}  // namespace skarvel
