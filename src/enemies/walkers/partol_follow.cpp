/*
 * Walks a body to and fro and lets a box cast ahead of it choose the heading of each frame.
 * OnFrame takes a sign from DecideHeading, drives the body with it, then turns if the floor ends
 * or a wall stands on that side. The facing (m_GoingRight) is kept apart from the walking
 * direction, so a retreat goes backwards.
 */
#include "enemies/walkers/partol_follow.h"

#include "core/physics_layers.h"
#include "enemies/walkers/footing.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

const AnimatorParameter ADVANCING_PARAM{"Advancing"};
const AnimatorParameter RETREATING_PARAM{"Retreating"};

const std::array SOLID_LAYERS{layers::CLOUD_PLATFORM, layers::INTERACTABLE_SCENERY, layers::KICKABLE};
constexpr Vec2 SIGHT_BOX{8, 8};
constexpr float WALL_PROBE_HEIGHT = 8;
constexpr float WALL_PROBE_REACH = 8;
constexpr float STANDING_FALL_SPEED = 0.01f;

}  // namespace

void PartolFollow::Describe(Schema<PartolFollow>& schema) {
    schema.Field("m_PatrolOnStart", &PartolFollow::m_PatrolOnStart)
        .Field("m_Width", &PartolFollow::m_Width)
        .Field("m_Speed", &PartolFollow::m_Speed)
        .Field("m_MainSprite", &PartolFollow::m_MainSprite)
        .Field("m_PullRange", &PartolFollow::m_PullRange)
        .Field("m_BombSightRange", &PartolFollow::m_BombSightRange)
        .Method("Turn", &PartolFollow::Turn)
        .Method("BackAway", &PartolFollow::BackAway);
}

void PartolFollow::OnCreate() {
    m_RigidBody = Found(Get<Body>(), *this, "a body");
    // The animator is looked for only on a sprite that exists, so the test of m_Anim in OnFrame
    // covers m_MainSprite as well.
    if (Found(m_MainSprite, *this, "a main sprite (m_MainSprite)"))
        m_Anim = Found(m_MainSprite->Get<Animator>(), *this, "an animator on its main sprite");
}

void PartolFollow::OnDisable() {
    if (m_RigidBody) m_RigidBody->SetVelocity(Vec2::ZERO);
    m_IsAdvancing = true;
    m_GoingRight = true;
}

void PartolFollow::OnFrame() {
    // It turns once a frame when it is hemmed in, which must not go on behind the pause menu.
    if (Clock::Delta() == 0 || !m_RigidBody || !m_Anim) return;

    const float heading = DecideHeading();
    WalkAt(*m_RigidBody, m_Speed * heading);
    // In a fall there is no floor under the front edge, so without the speed test it would turn on
    // every frame until it lands.
    if (std::abs(m_RigidBody->Velocity().y) <= STANDING_FALL_SPEED && IsBlocked(heading)) Turn();

    const bool isRetreating = !m_IsPatrolling && !m_IsAdvancing;
    m_Anim->SetBool(RETREATING_PARAM, isRetreating);
    if (!isRetreating) m_MainSprite->flipX = !m_GoingRight;
}

float PartolFollow::DecideHeading() {
    const Hit seen = LookAhead(m_BombSightRange);
    m_IsPatrolling = !seen;
    if (!seen) {
        // The longer cast only feeds the animator: a hero seen here but not by the shorter cast
        // leaves the patrol heading as it is.
        const Hit further = LookAhead(m_PullRange);
        SetAdvancing(further && further.collider->GetLayer() == layers::PLAYER);
        return Heading(m_GoingRight);
    }

    const bool isToTheRight = seen.collider->Position().x >= Position().x;
    SetAdvancing(seen.collider->GetLayer() == layers::PLAYER);
    // The facing is left alone, so the next cast still points at the threat. With a bomb at x 100
    // and the walker at 80 facing right, this gives -1 while m_GoingRight stays true.
    if (!m_IsAdvancing) return -Heading(isToTheRight);
    m_GoingRight = isToTheRight;
    return Heading(isToTheRight);
}

Hit PartolFollow::LookAhead(float range) const {
    return Physics::CastBox(Position(), SIGHT_BOX, {Heading(m_GoingRight), 0}, range,
                            {layers::KICKABLE, layers::PLAYER});
}

// Probes on the side it walks towards, which is behind its face in a retreat. A width of 16 and a
// heading of -1 put the front at -8.
bool PartolFollow::IsBlocked(float heading) const {
    const float front = heading * m_Width / 2;
    return !HasFloorAt(Position(), front, SOLID_LAYERS) ||
           Physics::CastRay(Position() + Vec2{front, WALL_PROBE_HEIGHT}, {heading, 0}, WALL_PROBE_REACH, SOLID_LAYERS);
}

void PartolFollow::SetAdvancing(bool advancing) {
    m_IsAdvancing = advancing;
    m_Anim->SetBool(ADVANCING_PARAM, advancing);
}

}  // namespace skarvel
