/*
 * Steers a pooled spark by setting its velocity in each step: first a burst in a random direction,
 * then a steady pull towards the end point. OnEnable resets the state, because the same object is
 * used again and again, and the first step starts the flight if nobody has called Play. Arrive
 * stops the spark and lets its trail shrink before ReturnToPool gives it back.
 */
#include "player/camera/move_to_cam_pos.h"

#include "core/pool/simple_pool.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/base/random.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "player/camera/camera_ratio.h"

namespace skarvel {
namespace {

// Compared with a squared distance, so the spark arrives within about 14.1 units.
constexpr float ARRIVAL_DISTANCE_SQUARED = 200;
constexpr float DAMPING = 1.5f;
constexpr float TRAIL_SECONDS = 0.2f;
constexpr float TRAIL_GROW_SECONDS = 0.1f;
constexpr float TRAIL_SHRINK_SECONDS = 0.2f;

}  // namespace

void MoveToCamPos::Describe(Schema<MoveToCamPos>& schema) {
    schema.Needs<Body>()
        .Field("m_RightOffset", &MoveToCamPos::m_RightOffset)
        .Field("m_TopOffset", &MoveToCamPos::m_TopOffset)
        .Field("m_Speed", &MoveToCamPos::m_Speed)
        .Field("m_InitialForce", &MoveToCamPos::m_InitialForce)
        .Field("m_DestroyOnComplete", &MoveToCamPos::m_DestroyOnComplete)
        .Field("m_ToWorldPos", &MoveToCamPos::m_ToWorldPos)
        .Method("Play", &MoveToCamPos::Play)
        .MethodWith<Vec2>("Play", &MoveToCamPos::Play);
}

void MoveToCamPos::OnCreate() {
    m_RB = &Part<Body>();
}

void MoveToCamPos::OnEnable() {
    m_Playing = m_Despawning = false;
    m_RB->SetVelocity(Vec2::ZERO);
    Aim();
    RequestSound(sounds::COLLECTION_TRAIL);
}

Vec2 MoveToCamPos::DisplayPoint() {
    // A pooled spark outlives the scene, and so the camera, that it was made in.
    if (!m_MainCam) m_MainCam = Camera::Main();
    // With no camera the spark's own position stands in, which leaves it no distance to cover.
    if (!m_MainCam) return Position();
    const Vec2 corner = Vec2{CameraRatio::WIDTH_DEFAULT, m_MainCam->ViewSize().y} / 2;
    return m_MainCam->Position() + corner - Vec2{m_RightOffset, m_TopOffset};
}

void MoveToCamPos::Aim() {
    m_EndPoint = m_ToWorldPos ? m_WorldPos : DisplayPoint();
    m_EndDirection = (m_EndPoint - Position()).Normalized();
}

void MoveToCamPos::Play(Vec2 localPosition) {
    // The move comes first, because Play aims from the position and records it as the start.
    Owner().SetLocalPosition(localPosition);
    Play();
}

void MoveToCamPos::Play() {
    if (m_Playing) return;
    m_Playing = true;
    m_RB->SetVelocity(Vec2{Random::Spread(1), Random::Spread(1)}.Normalized() * m_InitialForce);
    // A flight into the world starts at the display, and has to be moved there before Aim takes
    // its direction.
    if (m_ToWorldPos) SetPosition(DisplayPoint());
    Aim();
    if (const auto trail = Get<TrailRenderer>()) {
        trail->Clear();
        Animate(*trail).Value(trail->time, TRAIL_SECONDS, TRAIL_GROW_SECONDS);
    }
    m_StartPoint = Position();
}

void MoveToCamPos::OnStep() {
    if (m_Despawning) return;
    // Without m_DestroyOnComplete the spark never arrives and keeps being pulled to the end point.
    if (m_DestroyOnComplete && DistanceSquared(Position(), m_EndPoint) < ARRIVAL_DISTANCE_SQUARED) return Arrive();
    if (!m_Playing) return Play();
    // Aimed anew in each step, since the point of the display moves with the camera.
    Aim();
    // From rest with m_Speed = 30 and a fixed direction, the speed goes 20, 33.3, 42.2 and on
    // towards 60. The burst loses a third of what is left of it in each step.
    m_RB->SetVelocity((m_RB->Velocity() + m_EndDirection * m_Speed) / DAMPING);
}

void MoveToCamPos::Arrive() {
    // Raised first, so that OnStep leaves the spark alone while the trail shrinks.
    m_Despawning = true;
    m_Playing = false;
    m_RB->SetVelocity(Vec2::ZERO);
    const auto trail = Get<TrailRenderer>();
    if (!trail) return ReturnToPool();
    Animate(*trail).Value(trail->time, 0, TRAIL_SHRINK_SECONDS).OnComplete([this] {
        // A change of room may have taken it back early, and the pool have lent it out again.
        if (m_Despawning) ReturnToPool();
    });
}

void MoveToCamPos::ReturnToPool() {
    SetPosition(m_StartPoint);
    SimplePool::Despawn(Owner());
}

}  // namespace skarvel
