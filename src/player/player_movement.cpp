#include <algorithm>

#include "core/physics_layers.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "player/player.h"

namespace skarvel {
namespace {

const AnimatorParameter FALLING_PARAM{"Falling"};
const AnimatorParameter RUNNING_PARAM{"Running"};

constexpr Vec2 PROBE_SIZE{18, 0.5f};
constexpr float PROBE_REACH = 6;
constexpr float GROUND_PROBE_HEIGHT = 1;
constexpr float EDGE_PROBE_HEIGHT = 2;
/// Moving up or down no faster than this counts as standing.
constexpr float STILL_SPEED = 0.1f;
constexpr float SPIKE_END_FALL_SPEED = 5;
constexpr float GRAVITY_SCALE_AFTER_SPIKE = 10;
constexpr float HALTED_MODIFIER = 0.001f;
/// The wall probe looks at the body above the feet's reach, so that a low edge to step onto is not taken for a wall,
/// and a little below its top, so that a ceiling it touches is not either.
constexpr float WALL_PROBE_ABOVE_FEET = 4;
constexpr float WALL_PROBE_BELOW_TOP = 1;
/// Nearer than this, the wall is touched: the solver keeps bodies a hair apart.
constexpr float WALL_PROBE_REACH = 0.1f;

Vec2 DirectionOf(PlayerInput::INPUTMOVEMENT state) {
    if (state == PlayerInput::INPUTMOVEMENT::RIGHT) return Vec2::RIGHT;
    return state == PlayerInput::INPUTMOVEMENT::LEFT ? Vec2::LEFT : Vec2::ZERO;
}

}  // namespace

void Player::LaunchInDir(Vec2 direction, float power, bool airControl, bool spikeVelocity) {
    m_RigidBody->SetVelocity(direction.Normalized() * power);
    if (!airControl) m_IsLaunched = true;
    m_VelocitySpiked = spikeVelocity;
    if (!spikeVelocity) return;
    m_RigidBody->SetGravityScale(m_StompGravitySpike);
    m_SpikeClock = m_SpikeTime;
}

void Player::AdjustVelocity(Vec2 change) {
    if (!m_IsRespawning) m_BeltPush += change;
}

bool Player::ProbeGround() {
    const auto probeFrom = [this](float height) {
        return Physics::CastBox(Position() + Vec2::UP * height, PROBE_SIZE, Vec2::DOWN, PROBE_REACH, m_GroundMask);
    };
    const Hit ground = probeFrom(GROUND_PROBE_HEIGHT);
    m_GroundedObject = ground ? &ground.collider->Owner() : nullptr;
    return !ground && probeFrom(EDGE_PROBE_HEIGHT);
}

void Player::UpdateFooting() {
    const float verticalSpeed = m_RigidBody->Velocity().y;
    const bool wasGrounded = std::exchange(m_IsGrounded, IsGrounded() || std::abs(verticalSpeed) <= STILL_SPEED);
    m_Anim->SetBool(FALLING_PARAM, !m_IsGrounded);
    if (!m_IsGrounded) {
        if (m_VelocitySpiked && verticalSpeed < -SPIKE_END_FALL_SPEED) EndSpike();
        return;
    }
    m_IsLaunched = false;
    if (m_GoingDown) return;
    m_PipeUp = m_PipeDown = false;
    if (!wasGrounded) SoundManager::Instance()->PlayRandomSound(sounds::PLUMKIN_FALL_GROUND);
}

void Player::RidePipe() {
    if (!IsRidingPipe()) return;
    m_RigidBody->SetVelocity((m_GoingDown ? Vec2::DOWN : Vec2::UP) * m_ElevatorSpeed);
    m_IsGrounded = false;
}

void Player::EaseGravity() {
    if (!m_VelocitySpiked) return;
    m_SpikeClock -= Clock::STEP_SECONDS;
    if (m_SpikeClock <= 0) return EndSpike();
    m_RigidBody->SetGravityScale(Lerp(m_CachedGravity, m_StompGravitySpike, m_SpikeClock / m_SpikeTime));
}

void Player::EndSpike() {
    m_VelocitySpiked = false;
    m_RigidBody->SetGravityScale(GRAVITY_SCALE_AFTER_SPIKE);
}

Vec2 Player::Walk() {
    if (m_IsLaunched || IsRidingPipe()) return {};
    const Vec2 direction = DirectionOf(m_InputController->InputState());
    const bool walking = direction != Vec2::ZERO;
    const float push = LeansOnWall(direction) ? 0 : direction.x * m_MoveSpeed;
    const Vec2 velocity{push, std::max(m_MaxFallSpeed, m_RigidBody->Velocity().y)};
    m_RigidBody->SetVelocity(velocity * m_VelocityModifier);
    m_Anim->SetBool(RUNNING_PARAM, walking && std::abs(m_VelocityModifier) > HALTED_MODIFIER);
    if (walking) m_MainSprite->flipX = direction.x < 0;
    StirDust(walking);
    return direction;
}

// Driven into a wall in the air, the hero's bevelled foot rides up the corner of any wall block whose top it meets,
// and a slow fall, such as the one across a room change, comes to rest there for as long as the walk goes on. A wall
// beside a hero in the air stops it anyway, so it only slides down.
bool Player::LeansOnWall(Vec2 direction) const {
    if (m_GroundedObject || direction == Vec2::ZERO) return false;
    const Rect body = Part<BoxCollider>().Bounds();
    const Rect side{{body.min.x, body.min.y + WALL_PROBE_ABOVE_FEET}, {body.max.x, body.max.y - WALL_PROBE_BELOW_TOP}};
    return static_cast<bool>(
        Physics::CastBox(side.Center(), side.Size(), direction, WALL_PROBE_REACH, {layers::INTERACTABLE_SCENERY}));
}

void Player::StirDust(bool walking) {
    if (walking && m_IsGrounded && !m_FootDust->IsPlaying())
        m_FootDust->Play();
    else
        m_FootDust->Stop();
}

}  // namespace skarvel
