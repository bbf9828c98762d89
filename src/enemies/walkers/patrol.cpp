/*
 * Drives a body left and right and turns it when a wall, or with m_OnFloor a ledge, lies ahead.
 * The first physics step after an enable picks the direction. Each step sets the velocity before
 * it probes, so a turn reaches the sprites at once and the velocity one step later.
 */
#include "enemies/walkers/patrol.h"

#include "enemies/surroundings.h"
#include "enemies/walkers/footing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {

void Patrol::Describe(Schema<Patrol>& schema) {
    schema.Needs<Body>()
        .Field("m_PatrolOnStart", &Patrol::m_PatrolOnStart)
        .Field("m_FollowOnStart", &Patrol::m_FollowOnStart)
        .Field("m_GoingLeft", &Patrol::m_GoingLeft)
        .Field("m_WH", &Patrol::m_WH)
        .Field("m_CastDistance", &Patrol::m_CastDistance)
        .Field("m_CastOffset", &Patrol::m_CastOffset)
        .Field("m_Speed", &Patrol::m_Speed)
        .Field("m_OnFloor", &Patrol::m_OnFloor)
        .Field("m_Sprites", &Patrol::m_Sprites)
        .Method("Turn", &Patrol::Turn);
}

void Patrol::OnCreate() {
    m_RigidBody = &Part<Body>();
}

void Patrol::OnDisable() {
    m_RigidBody->SetVelocity(Vec2::ZERO);
    // Makes the next enable choose a direction again, by where the hero is then.
    m_Setup = false;
    m_GoingRight = true;
    FlipSprites();
}

void Patrol::OnStep() {
    if (!m_Setup) ChooseFirstDirection();
    WalkAt(*m_RigidBody, m_IsPatrolling ? m_Speed * Heading(m_GoingRight) : 0);
    if (MustTurn()) Turn();
    FlipSprites();
}

void Patrol::ChooseFirstDirection() {
    const Ref<Object> hero = FindHero();
    m_GoingRight = m_FollowOnStart && hero ? hero->Position().x > Position().x : !m_GoingLeft;
    m_Setup = true;
}

bool Patrol::MustTurn() const {
    const float heading = Heading(m_GoingRight);
    // Looks for floor as far out as the wall box reaches: a width of 16 and a cast distance of 4
    // probe 10 ahead of the origin.
    if (m_OnFloor && !HasFloorAt(Position(), heading * (m_WH.x / 2 + m_CastDistance), OBSTACLE_LAYERS)) return true;
    return bool(Physics::CastBox(Position() + m_CastOffset, m_WH, {heading, 0}, m_CastDistance, OBSTACLE_LAYERS));
}

void Patrol::FlipSprites() {
    for (SpriteRenderer* sprite : m_Sprites)
        if (sprite) sprite->flipX = !m_GoingRight;
}

}  // namespace skarvel
