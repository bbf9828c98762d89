/*
 * Plays out the skull's death and times its sounds. ExplodeResponse() only stores the blast point;
 * PushAway() then launches the body from it, OnFrame() brakes it, and at rest Crack() starts the
 * burst that Shatter() finishes. Apart from that, Bounce() starts a step counter with which
 * OnStep() times the fire sound.
 */
#include "enemies/flyers/diagonal_skull.h"

#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/sound/local_sound.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "core/spawning/spawn_once.h"
#include "enemies/flyers/angle_bounce.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "objects/looks/layer_swap.h"

namespace skarvel {
namespace {

const AnimatorState KNOCK{"Base Layer.Knock"};
const AnimatorState EXPLODE{"Base Layer.Explode"};

constexpr Vec2 CENTER{0, 16};
constexpr float PUSH_SPEED = 300;
constexpr float SPEED_KEPT_PER_FRAME = 0.9f;
constexpr float RESTING_SPEED = 1;
constexpr float CRACK_SECONDS = 0.4f;
constexpr Vec2 SIDEWAYS_PROBE{8, 12};
constexpr Vec2 UPRIGHT_PROBE{12, 8};

constexpr int QUIET_STEPS = 40;
constexpr int FIRE_SOUND_ONE_IN = 50;

}  // namespace

void DiagonalSkull::Describe(Schema<DiagonalSkull>& schema) {
    schema.Needs<Body>()
        .Field("m_Anim", &DiagonalSkull::m_Anim)
        .Field("m_SpriteRenderer", &DiagonalSkull::m_SpriteRenderer)
        .Field("m_Dust", &DiagonalSkull::m_Dust)
        .Field("m_ReformBurst", &DiagonalSkull::m_ReformBurst)
        .Field("m_Debris", &DiagonalSkull::m_Debris)
        .Field("m_BodyLayer", &DiagonalSkull::m_BodyLayer)
        .Field("m_AngleBounce", &DiagonalSkull::m_AngleBounce)
        .MethodWith("ExplodeResponse", &DiagonalSkull::ExplodeResponse)
        .Method("PushAway", &DiagonalSkull::PushAway)
        .Method("CastCollision", &DiagonalSkull::CastCollision)
        .Method("BurstParticles", &DiagonalSkull::BurstParticles)
        .Method("Reset", &DiagonalSkull::Reset);
}

void DiagonalSkull::OnCreate() {
    m_RigidBody = &Part<Body>();
}

void DiagonalSkull::PushAway() {
    m_Anim->Play(KNOCK);
    RequestSound(sounds::SKULL_HIT_FLASH);
    // A blast straight below the center gives (0, 300). AngleBounce zeroes the velocity of its
    // body when disabled, so switching it off after this call would cancel the push.
    m_RigidBody->SetVelocity((Position() + CENTER - m_ExplodePoint).Normalized() * PUSH_SPEED);
    m_Pushed = true;
}

void DiagonalSkull::OnFrame() {
    // A frame with no time passed must be skipped, or the braking factor would still slow the
    // skull by a tenth.
    if (!m_Pushed || Clock::Delta() == 0) return;
    // A wall hit ends here too: CastCollision() zeroes the velocity, and the next frame takes that
    // for rest.
    if (m_RigidBody->Velocity().Length() < RESTING_SPEED)
        Crack();
    else
        m_RigidBody->SetVelocity(m_RigidBody->Velocity() * Clamp01(SPEED_KEPT_PER_FRAME - Clock::Delta()));
}

void DiagonalSkull::Crack() {
    RequestSound(sounds::SKULL_HIT_EXPLODE);
    m_RigidBody->SetVelocity(Vec2::ZERO);
    // Keeps OnFrame() from cracking it again on the next frame.
    m_Pushed = false;
    m_Anim->Play(EXPLODE);
    m_BodyLayer->SetLayer(layers::PASS_THROUGH_ALL);
    m_SpriteRenderer->sortingOrder = 0;
    m_Shattering = After(CRACK_SECONDS, [this] { Shatter(); }).Scaled();
}

void DiagonalSkull::Shatter() {
    m_Dust->BasicSpawn();
    m_Debris->Explode();
    Messenger<>::Broadcast("StandardShake");
}

void DiagonalSkull::OnStep() {
    // Bounce() sets the counter to 1, so the 40th step after it reaches 41 and makes the first
    // draw. From there each step has a chance of 1 in 50, and 0 then stops the count until the
    // next bounce.
    if (bounceTimer == 0 || ++bounceTimer <= QUIET_STEPS || Random::Int(0, FIRE_SOUND_ONE_IN) != 0) return;
    PlayLocalSound(Owner(), *this, sounds::SKULL_FIRE);
    bounceTimer = 0;
}

void DiagonalSkull::Bounce() {
    PlayLocalSound(Owner(), *this, sounds::SKULL_BOUNCE_THUD);
    bounceTimer = 1;
}

void DiagonalSkull::CastCollision() {
    // The actual velocity is used, since a knocked skull no longer follows the direction
    // AngleBounce keeps.
    const Vec2 velocity = m_RigidBody->Velocity();
    const bool rising = velocity.y > 0;
    if (m_AngleBounce->Probe(SIDEWAYS_PROBE, {Sign(velocity.x), 0}, rising) ||
        m_AngleBounce->Probe(UPRIGHT_PROBE, {0, Sign(velocity.y)}, rising))
        m_HitWall = true;
    // m_HitWall stays set until Reset(), so later calls go on holding the skull still.
    if (m_HitWall) m_RigidBody->SetVelocity(Vec2::ZERO);
}

void DiagonalSkull::BurstParticles() {
    m_ReformBurst->Play();
    Messenger<>::Broadcast("StandardShake");
}

void DiagonalSkull::Reset() {
    m_Pushed = m_HitWall = false;
    // A burst still pending would otherwise go off in the restored skull.
    m_Shattering.Kill();
}

}  // namespace skarvel
