/*
 * Makes a shell hop at the hero at intervals, and throws it back or kills it when it is hit. Each
 * physics step looks for a floor: the first step on it is a landing, and the later ones count
 * m_JumpClock down to DoJump, which crouches and leaves the leap to a delayed TakeOff.
 * m_DeltaGrounded holds the last step's answer, to tell a landing from standing. DoHit, Reset and
 * OnEnable kill the delayed leap, so that it cannot go off after them.
 */
#include "enemies/walkers/jump_patrol.h"

#include "core/physics_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/spawn_once.h"
#include "enemies/enemy_control.h"
#include "enemies/surroundings.h"
#include "enemies/walkers/footing.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "player/bomb.h"
#include "player/camera/shake.h"
#include "player/rumble/rumble_sources.h"

namespace skarvel {
namespace {

const AnimatorState IDLE{"Base Layer.Idle"};
const AnimatorState LAND{"Base Layer.Land"};
const AnimatorState JUMP{"Base Layer.Jump"};
const AnimatorState HIT{"Base Layer.Hit"};

constexpr float CROUCH_SECONDS = 0.5f;
constexpr Vec2 FLOOR_PROBE_OFFSET{0, 2};
constexpr float FLOOR_PROBE_DEPTH = 4;
constexpr Vec2 STACK_PROBE_OFFSET{0, 15};
constexpr float STACK_PROBE_RADIUS = 1;

/// Away and up from a rolling bomb; straight up, at half the speed, from anything else.
Vec2 KnockBack(const Bomb* bomb) {
    // Only the sign of the roll counts: with a push speed of 100, a bomb rolling at -40 gives
    // (-100, 100), and one that was never kicked, or has come to rest, gives (0, 50).
    const float roll = bomb && bomb->Kicked() ? bomb->Part<Body>().Velocity().x : 0;
    return roll != 0 ? Vec2{Sign(roll), 1} : Vec2::UP / 2;
}

}  // namespace

void JumpPatrol::Describe(Schema<JumpPatrol>& schema) {
    schema.Needs<Body>()
        .Field("m_JumpForce", &JumpPatrol::m_JumpForce)
        .Field("m_JumpInterval", &JumpPatrol::m_JumpInterval)
        .Field("m_Sprite", &JumpPatrol::m_Sprite)
        .Field("m_Anim", &JumpPatrol::m_Anim)
        .Field("m_Dust", &JumpPatrol::m_Dust)
        .Field("m_WH", &JumpPatrol::m_WH)
        .Field("m_CastDistance", &JumpPatrol::m_CastDistance)
        .Field("m_CastOffset", &JumpPatrol::m_CastOffset)
        .Field("m_FloorCastBoxSize", &JumpPatrol::m_FloorCastBoxSize)
        .Field("m_AttackDistance", &JumpPatrol::m_AttackDistance)
        .Field("m_EnemyControl", &JumpPatrol::m_EnemyControl)
        .Field("landingSensor", &JumpPatrol::landingSensor)
        .Field("m_WallSlideMaterial", &JumpPatrol::m_WallSlideMaterial)
        .Field("m_HitPushSpeed", &JumpPatrol::m_HitPushSpeed)
        .Field("vulnerable", &JumpPatrol::vulnerable)
        .Method("Turn", &JumpPatrol::Turn)
        .Method("DoJump", &JumpPatrol::DoJump)
        .Method("DoHit", &JumpPatrol::DoHit)
        .Method("Reset", &JumpPatrol::Reset);
}

void JumpPatrol::OnCreate() {
    m_JumpClock = m_JumpInterval;
    m_RigidBody = &Part<Body>();
}

void JumpPatrol::OnEnable() {
    // A leap still pending from before it was disabled must not go off now.
    m_JumpTween.Kill();
    const Ref<Object> hero = FindHero();
    Face(!hero || hero->Position().x >= Position().x);
}

void JumpPatrol::OnStep() {
    const Ref<Object> hero = FindHero();
    if (!hero) return;
    m_Patrolling = IsInBand(hero->Position());
    // Kept for FaceHero, which DoHit can also call outside this step.
    m_TargetX = hero->Position().x;

    const Collider* floor = FindFloor();
    m_Grounded = floor != nullptr;
    if (!floor) {
        // TakeOff sets this flag, and it holds until the floor is out of reach. In between, a
        // floor still found under the shell is neither a landing nor a place to wait.
        m_Jumped = false;
    } else if (!m_Jumped) {
        if (!m_DeltaGrounded) Land(*floor);
        WaitOnFloor();
    }
    m_DeltaGrounded = m_Grounded;
}

bool JumpPatrol::IsInBand(Vec2 heroPosition) const {
    const Vec2 gap = Position() - heroPosition;
    // The gap is positive when the hero is lower: a shell at 50 and a hero at 30 give 20, which
    // must be less than PATROL_Y_BELOW. The limits in height are exclusive, the one to the sides
    // inclusive.
    return gap.y < PATROL_Y_BELOW && gap.y > -PATROL_Y_ABOVE && std::abs(gap.x) <= m_AttackDistance;
}

Collider* JumpPatrol::FindFloor() const {
    // A rising shell has no floor, so it does not land on a platform that it passes on its way up,
    // nor on the one it has just left.
    if (m_RigidBody->Velocity().y > 0) return nullptr;
    const Vec2 origin = Position() + FLOOR_PROBE_OFFSET;
    return Physics::CastBox(origin, m_FloorCastBoxSize, Vec2::DOWN, FLOOR_PROBE_DEPTH, FLOOR_LAYERS).collider;
}

void JumpPatrol::Land(const Collider& floor) {
    if (Found(landingSensor, *this, "a landing sensor")) landingSensor->SetEnabled(false);
    RequestSound(sounds::SHELL_LAND);
    if (Found(m_Anim, *this, "an animator (m_Anim)")) m_Anim->Play(LAND);
    if (Found(m_Dust, *this, "a dust spawner (m_Dust)")) m_Dust->BasicSpawn();
    if (LocalVibrate* rumble = Found(Get<LocalVibrate>(), *this, "a LocalVibrate")) rumble->PlayVibrate();
    if (LocalisedShake* shake = Found(Get<LocalisedShake>(), *this, "a LocalisedShake")) shake->LocalShake();
    if (floor.Material() == m_WallSlideMaterial) m_RigidBody->SetVelocity(Vec2::ZERO);
    // The clock also runs during the crouch, so a shell coming down from its own hop has less than
    // a full interval left and puts the stack in order. One thrown up by a hit has a full clock
    // and leaves the others alone.
    if (m_JumpClock < m_JumpInterval) StaggerStack();
}

/// Shells on one spot would hop as one for ever, so each of the others waits a beat longer than the last.
void JumpPatrol::StaggerStack() const {
    const auto stack = Physics::OverlapCircleAll(Position() + STACK_PROBE_OFFSET, STACK_PROBE_RADIUS, {layers::ENEMY});
    if (stack.size() <= 1) return;

    float clock = m_JumpClock;
    for (Collider* collider : stack) {
        const Object* parent = collider->Owner().Parent();
        JumpPatrol* other = parent ? parent->Get<JumpPatrol>() : nullptr;
        // The circle can find this shell too, and enemies of other kinds; neither may have a clock
        // changed here.
        if (!other || other == this) continue;
        // With an interval of 2 and 1.5 seconds left here, the others get 3.5, 5.5 and so on.
        clock += m_JumpInterval;
        other->m_JumpClock = clock;
        other->m_Sprite->sortingOrder = m_Sprite->sortingOrder + 1;
    }
}

void JumpPatrol::WaitOnFloor() {
    m_JumpClock -= Clock::STEP_SECONDS;
    // While the hero is out of the band the clock goes on below zero, so the shell hops as soon as
    // he comes back into it.
    if (m_JumpClock < 0 && m_Patrolling) {
        DoJump();
        // Refilled at the start of the crouch, not at the leap; otherwise each step of the crouch
        // would begin another jump.
        m_JumpClock = m_JumpInterval;
    }
    EnemyControl::TurnAroundCheck(m_GoingRight, Position() + m_CastOffset, m_WH, m_CastDistance, OBSTACLE_LAYERS,
                                  [this] { Turn(); });
}

void JumpPatrol::DoJump() {
    FaceHero();
    m_Anim->Play(JUMP);
    // On from the crouch until Land switches it off.
    landingSensor->SetEnabled(true);
    m_JumpTween = After(CROUCH_SECONDS, [this] { TakeOff(); });
}

void JumpPatrol::TakeOff() {
    RequestSound(sounds::SHELL_JUMP);
    m_Dust->BasicSpawn();
    // The heading is read now, so a Turn at an obstacle during the crouch still changes the way it
    // leaps.
    m_RigidBody->SetVelocity(m_JumpForce * Vec2{Heading(m_GoingRight), 1});
    m_Jumped = true;
    // Set here without waiting for the next step, so that a hit in between finds the shell in the
    // air.
    m_Grounded = false;
}

void JumpPatrol::DoHit() {
    m_JumpClock = m_JumpInterval;
    m_JumpTween.Kill();
    if (m_Grounded) FaceHero();
    m_Anim->Play(HIT);

    const Ref<Bomb> bomb = Bomb::CurrentBombExploding();
    // Only a blast from below kills, and only in the air: with the shell at 40 and the bomb at 10
    // it dies, while on the floor the same blast just throws it.
    const bool isFatal = vulnerable && !m_Grounded && bomb && bomb->Position().y < Position().y;
    m_RigidBody->SetVelocity(isFatal ? Vec2::ZERO : KnockBack(bomb) * m_HitPushSpeed);
    if (isFatal) m_EnemyControl->Die();
}

void JumpPatrol::Reset() {
    m_RigidBody->SetVelocity(Vec2::ZERO);
    landingSensor->SetEnabled(false);
    Face(true);
    m_Anim->Play(IDLE);
    m_JumpTween.Kill();
    m_JumpClock = m_JumpInterval;
    m_Jumped = false;
    // The earlier step must count as grounded too, or a shell reset on the floor would land at
    // once, with its sound, dust and shake.
    m_Grounded = m_DeltaGrounded = true;
}

void JumpPatrol::Turn() {
    Face(!m_GoingRight);
}

void JumpPatrol::FaceHero() {
    // With the hero at exactly the same x there is no side to choose, so the shell turns round.
    Face(m_TargetX == Position().x ? !m_GoingRight : m_TargetX > Position().x);
}

void JumpPatrol::Face(bool right) {
    m_GoingRight = right;
    m_Sprite->flipX = !right;
}

}  // namespace skarvel
