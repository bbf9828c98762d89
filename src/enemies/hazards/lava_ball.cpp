/*
 * Moves a ball up and down by its own arithmetic, one physics step at a time. OnStep counts the
 * beat and calls TakeOff, Fly adds the speed to the position and then lowers the speed, and Rest
 * parks the ball once it has sunk below REST_POINT. Crossing the surface starts a splash: Fly
 * picks it by the signs of speed and height, and two flags keep a crossing from splashing twice.
 * OnStep then plays the frames on the one splash object that both kinds share.
 */
#include "enemies/hazards/lava_ball.h"

#include <algorithm>

#include "core/sound/local_sound.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr Vec2 REST_POINT{16, -12};
constexpr int BALL_FRAME_STEPS = 3;
constexpr int SPLASH_FRAME_STEPS = 4;
constexpr int MID_LEAP_STEPS = 100;

}  // namespace

void LavaBall::Describe(Schema<LavaBall>& schema) {
    schema.Field("m_MovingPart", &LavaBall::m_MovingPart)
        .Field("m_SplashObject", &LavaBall::m_SplashObject)
        .Field("m_BallSprites", &LavaBall::m_BallSprites)
        .Field("m_AppearSprites", &LavaBall::m_AppearSprites)
        .Field("m_DisappearSprites", &LavaBall::m_DisappearSprites)
        .Field("m_Particles", &LavaBall::m_Particles)
        .Field("m_DebrisArc", &LavaBall::m_DebrisArc)
        .Field("m_JumpForce", &LavaBall::m_JumpForce)
        .Field("m_FrameFrequency", &LavaBall::m_FrameFrequency)
        .Field("m_Height", &LavaBall::m_Height)
        .Field("m_SimulatedGravity", &LavaBall::m_SimulatedGravity)
        .Field("m_StartUp", &LavaBall::m_StartUp)
        .Field("m_ShouldStop", &LavaBall::m_ShouldStop)
        .Method("Fire", &LavaBall::Fire)
        .Method("Reset", &LavaBall::Reset);
}

void LavaBall::OnCreate() {
    m_BallSpriteRenderer = m_MovingPart->Get<SpriteRenderer>();
    m_SplashSpriteRenderer = m_SplashObject->Get<SpriteRenderer>();
    // Comes before Reset, which works out the wait from it; a 0 would also make the remainder in
    // OnStep undefined.
    m_FrameFrequency = std::max(1, m_FrameFrequency);
    Reset();
}

SpriteRenderer* LavaBall::BallPicture() const {
    return Found(m_BallSpriteRenderer, *this, "a sprite renderer on m_MovingPart");
}

void LavaBall::Reset() {
    Rest();
    m_SpeedY = 0;
    m_SplashAppearTimer = m_SplashDisappearTimer = 0;
    m_HasSplashAppeared = m_HasSplashDisappeared = false;
    m_SplashObject->SetActive(false);
    m_Particles->SetEmission(false);
    // With a beat of 120, a start at 119 makes the very next step take off, while m_StartUp begins
    // at 60 and has 60 steps to go.
    m_WaitTimer = m_StartUp ? m_FrameFrequency / 2 : m_FrameFrequency - 1;
    if (!m_StartUp) return;
    // A count above 0 makes Fly run, and this one also picks the frame to start from. The speed is
    // 0, so the ball simply drops.
    m_JumpTimer = MID_LEAP_STEPS;
    m_MovingPart->SetLocalPosition(REST_POINT + Vec2{0, m_Height});
}

void LavaBall::Fire() {
    // With a beat, the next step takes off again from rest, so later leaps are timed from this
    // shot.
    m_WaitTimer = m_FrameFrequency - 1;
    TakeOff();
}

void LavaBall::OnStep() {
    if (!m_ShouldStop && ++m_WaitTimer % m_FrameFrequency == 0) TakeOff();
    if (m_JumpTimer > 0) Fly();

    if (m_SplashDisappearTimer > 0) {
        AnimateSplash(m_SplashDisappearTimer, m_DisappearSprites);
        // Turns false when the last frame is done, which lets the next fall splash again.
        m_HasSplashDisappeared = m_SplashDisappearTimer > 0;
    } else if (m_SplashAppearTimer > 0) {
        AnimateSplash(m_SplashAppearTimer, m_AppearSprites);
    }
}

void LavaBall::TakeOff() {
    m_MovingPart->SetLocalPosition(REST_POINT);
    m_JumpTimer = 1;
    m_SpeedY = m_JumpForce;
}

void LavaBall::Fly() {
    m_MovingPart->SetPosition(m_MovingPart->Position() + Vec2{0, m_SpeedY});
    // At the default 3.82 and 0.062 the ball rises for 62 steps before the speed turns negative.
    m_SpeedY = std::max(m_SpeedY - m_SimulatedGravity, -m_JumpForce);
    const int frame = ++m_JumpTimer / BALL_FRAME_STEPS;
    if (SpriteRenderer* ball = BallPicture()) {
        ball->flipY = m_SpeedY <= 0;
        ball->sprite = m_BallSprites.Looped(frame);
    }

    const float height = m_MovingPart->Position().y - Position().y;
    if (!m_HasSplashDisappeared && m_SpeedY < 0 && height < 0)
        SplashOnFall();
    else if (!m_HasSplashAppeared && m_SpeedY > 0 && height > 0)
        SplashOnRise();
    if (height < REST_POINT.y) Rest();
}

void LavaBall::Rest() {
    m_MovingPart->SetLocalPosition(REST_POINT);
    m_JumpTimer = 0;
    // Tail down, or it would stick out of the lava.
    if (SpriteRenderer* ball = BallPicture()) ball->flipY = false;
}

void LavaBall::SplashOnRise() {
    if (m_SplashAppearTimer > 0) return;
    m_SplashObject->SetActive(true);
    m_SplashAppearTimer = 1;
    m_HasSplashAppeared = true;
    PlayLocalSound(*m_MovingPart, *this, sounds::BOSS_LAVA_SHOT);
    m_Particles->SetEmission(true);
}

void LavaBall::SplashOnFall() {
    m_SplashObject->SetActive(true);
    m_SplashDisappearTimer = 1;
    m_HasSplashDisappeared = true;
    m_HasSplashAppeared = false;
    m_DebrisArc->Explode();
    PlayLocalSound(*m_MovingPart, *this, sounds::LAVA_SPLASH);
    m_Particles->SetEmission(false);
}

void LavaBall::AnimateSplash(int& timer, const FrameList& frames) {
    if (SpriteRenderer* splash = Found(m_SplashSpriteRenderer, *this, "a sprite renderer on m_SplashObject"))
        splash->sprite = frames.Looped(timer / SPLASH_FRAME_STEPS);
    // The timer starts at 1, so the first frame lasts 3 steps and the others 4: five frames take
    // 19 steps.
    if (++timer / SPLASH_FRAME_STEPS < std::ssize(frames)) return;
    timer = 0;
    m_SplashObject->SetActive(false);
}

}  // namespace skarvel
