/*
 * Steers a ghost at the hero by adding to its velocity in each step. OnStep() settles it outside
 * its room, holds it still while the camera pans and otherwise lets Haunt() start, steer or pause
 * the chase. m_Chasing stays set until Settle(), while m_StunClock interrupts the chase without
 * ending it.
 */
#include "enemies/flyers/ghost.h"

#include "core/physics_layers.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "enemies/surroundings.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"
#include "player/bomb.h"
#include "player/kick_barrel.h"

namespace skarvel {
namespace {

const AnimatorState DRIFT{"Base Layer.ghost"};
const AnimatorState HIT{"Base Layer.ghost-hit"};

bool IsKicked(const Object& object) {
    // An object with a Bomb is judged by that alone; one with neither component does not count as
    // kicked.
    if (const Ref<Bomb> bomb = object.Get<Bomb>()) return bomb->Kicked();
    const Ref<KickBarrel> barrel = object.Get<KickBarrel>();
    return barrel && barrel->Kicked();
}

}  // namespace

void Ghost::Describe(Schema<Ghost>& schema) {
    schema.Needs<Body>()
        .Needs<TileData>()
        .Field("m_MaxSpeed", &Ghost::m_MaxSpeed)
        .Field("m_Acceleration", &Ghost::m_Acceleration)
        .Field("m_StunTime", &Ghost::m_StunTime)
        .Field("m_Anim", &Ghost::m_Anim)
        .Field("m_Renderer", &Ghost::m_Renderer)
        .Field("m_RubberBanding", &Ghost::m_RubberBanding)
        .Field("m_WaitTillOnScreen", &Ghost::m_WaitTillOnScreen)
        .Method("Stun", &Ghost::Stun)
        .Method("ExplodeResponse", &Ghost::ExplodeResponse)
        .Method("Reset", &Ghost::Reset);
}

void Ghost::OnCreate() {
    m_RigidBody = &Part<Body>();
    m_TileData = &Part<TileData>();
}

void Ghost::OnStep() {
    // Settling also rearms the wait, so a ghost with m_WaitTillOnScreen must be seen again after
    // the room is re-entered. A pan only stops the body and keeps the chase.
    if (!IsInCurrentRoom(m_TileData))
        Settle();
    else if (IsCameraPanning())
        m_RigidBody->SetVelocity(Vec2::ZERO);
    else
        Haunt();
}

void Ghost::Haunt() {
    const Ref<Object> hero = FindHero();
    // A dead hero prevents only the start of a chase, not one under way. A ghost seen in this step
    // can steer in the same step.
    if (!m_Chasing && hero && !IsHeroDead()) AppearOnceSeen();

    const bool isStunned = m_StunClock > 0;
    if (m_Chasing && hero && !isStunned) return SteerTowards(hero->Position());

    // The clock runs down only during a chase, and so stands still outside the room and during a
    // pan.
    if (m_Chasing && isStunned) m_StunClock -= Clock::STEP_SECONDS;
    m_RigidBody->SetVelocity(Vec2::ZERO);
}

void Ghost::AppearOnceSeen() {
    onScreen = IsOnScreen(Position());
    if (!onScreen) return;
    m_Chasing = true;
    SoundManager::Instance()->PlaySound(sounds::GHOST_APPEAR);
}

void Ghost::SteerTowards(Vec2 target) {
    const Vec2 way = (target - Position()).Normalized();
    // The old velocity is kept, so the ghost overshoots and swings back: at (10, 0) with
    // acceleration 3 and the hero straight to the left, it goes to (7, 0).
    const Vec2 velocity = m_RigidBody->Velocity() + way * m_Acceleration;
    const bool isTooFast = (!m_RubberBanding || onScreen) && velocity.Length() > m_MaxSpeed;
    m_RigidBody->SetVelocity(isTooFast ? velocity.Normalized() * m_MaxSpeed : velocity);
    // Directly above or below the hero it keeps its last facing.
    if (way.x != 0) m_Renderer->flipX = way.x < 0;
}

void Ghost::OnOverlapBegin(Collider& other) {
    if (other.GetLayer() == layers::KICKABLE && IsKicked(other.Owner())) Stun();
}

void Ghost::Stun() {
    if (m_StunClock > 0) return;
    m_Anim->Play(HIT);
    m_StunClock = m_StunTime;
}

void Ghost::Reset() {
    Settle();
    // Settle() leaves a stun alone, so it is cleared here.
    m_StunClock = 0;
    m_Anim->Play(DRIFT);
}

void Ghost::Settle() {
    m_RigidBody->SetVelocity(Vec2::ZERO);
    m_Chasing = !m_WaitTillOnScreen;
}

}  // namespace skarvel
