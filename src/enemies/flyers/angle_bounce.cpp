/*
 * Flies a body at a steady speed and mirrors its direction on the axis of whatever it hits.
 * OnFrame() stops it outside its room, restarts it on entry and otherwise probes sideways, then up
 * or down. SetDirection() is the one place that changes m_Direction, so velocity and sprite facing
 * follow it. OnCreate() has to run before OnEnable(), whose Reset() already writes to the body.
 */
#include "enemies/flyers/angle_bounce.h"

#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "enemies/flyers/diagonal_skull.h"
#include "enemies/surroundings.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {
namespace {

const AnimatorState UP_ANIM{"Up"};
const AnimatorState DOWN_ANIM{"Down"};
const AnimatorParameter VERTICAL_SWAP_PARAM{"VerticalSwap"};

constexpr Vec2 SIDEWAYS_PROBE{8, 20};
constexpr Vec2 UPRIGHT_PROBE{20, 8};

}  // namespace

void AngleBounce::Describe(Schema<AngleBounce>& schema) {
    schema.Needs<Body>()
        .Needs<TileData>()
        .Field("m_DefaultDir", &AngleBounce::m_DefaultDir)
        .Field("m_Speed", &AngleBounce::m_Speed)
        .Field("m_CastDistance", &AngleBounce::m_CastDistance)
        .Field("m_CastOrigin", &AngleBounce::m_CastOrigin)
        .Field("m_Anim", &AngleBounce::m_Anim)
        .Field("m_Sprites", &AngleBounce::m_Sprites)
        .Method("Reset", &AngleBounce::Reset);
}

void AngleBounce::OnCreate() {
    m_RigidBody = &Part<Body>();
    m_TileData = &Part<TileData>();
}

void AngleBounce::OnDisable() {
    m_RigidBody->SetVelocity(Vec2::ZERO);
}

void AngleBounce::OnFrame() {
    // The exchange stores the new answer and returns the old one, so Reset() runs just on the
    // frame of entry.
    const bool wasInsideRoom = std::exchange(m_IsInsideRoom, IsInCurrentRoom(m_TileData));
    if (!m_IsInsideRoom) {
        m_RigidBody->SetVelocity(Vec2::ZERO);
        return;
    }
    if (!wasInsideRoom) Reset();

    const bool rising = m_Direction.y > 0;
    if (const Hit wall = Probe(SIDEWAYS_PROBE, {m_Direction.x, 0}, rising)) {
        ChangeDirection(wall.normal);
    } else if (const Hit floorOrCeiling = Probe(UPRIGHT_PROBE, {0, m_Direction.y}, rising)) {
        ChangeDirection(floorOrCeiling.normal);
        m_Anim->SetTrigger(VERTICAL_SWAP_PARAM);
    }
}

void AngleBounce::Reset() {
    // The direction is set first because its y picks the animation.
    SetDirection(m_DefaultDir);
    m_Anim->Play(m_Direction.y > 0 ? UP_ANIM : DOWN_ANIM);
}

Hit AngleBounce::Probe(Vec2 size, Vec2 direction, bool rising) const {
    const LayerMask obstacles = OBSTACLE_LAYERS;
    return Physics::CastBox(Position() + m_CastOrigin, size, direction, m_CastDistance,
                            rising ? obstacles.Without(layers::CLOUD_PLATFORM) : obstacles);
}

void AngleBounce::ChangeDirection(Vec2 normal) {
    RequestSound(sounds::SKULL_BOUNCE);
    // Direction (1, 1) against a wall with normal (-1, 0) becomes (-1, 1). A slanted normal, with
    // both parts non-zero, sends it straight back.
    SetDirection({normal.x != 0 ? -m_Direction.x : m_Direction.x, normal.y != 0 ? -m_Direction.y : m_Direction.y});
    if (const Ref<DiagonalSkull> skull = Get<DiagonalSkull>()) skull->Bounce();
}

void AngleBounce::SetDirection(Vec2 direction) {
    m_Direction = direction;
    // Normalized, so the length of m_DefaultDir does not matter: (1, 1) at speed 100 gives about
    // (70.7, 70.7).
    m_RigidBody->SetVelocity(direction.Normalized() * m_Speed);
    for (const Ref<SpriteRenderer>& sprite : m_Sprites) sprite->flipX = direction.x < 0;
}

}  // namespace skarvel
