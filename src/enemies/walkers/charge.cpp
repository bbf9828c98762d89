/*
 * Runs the guard as a state machine in which entering a state and running it are separate frames.
 * GoToState only notes the new state and raises m_SwitchFrame; OnFrame then calls EnterState once,
 * which may set m_SwitchClock, and calls RunState when that clock is empty. The usual round is
 * search, alarm, charge, bounce, daze and search again. All of it stands still while the guard is
 * off the floor or dead.
 */
#include "enemies/walkers/charge.h"

#include "core/physics_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "enemies/enemy_control.h"
#include "enemies/surroundings.h"
#include "enemies/walkers/footing.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

const AnimatorState SEARCH{"Base Layer.Search"};
const AnimatorState ALERT{"Base Layer.Alert"};
const AnimatorState RUN{"Base Layer.Run"};
const AnimatorState BOUNCE{"Base Layer.Bounce"};
const AnimatorState LAND{"Base Layer.Land"};

const std::array WALL_LAYERS{layers::CLOUD_PLATFORM, layers::INTERACTABLE_SCENERY, layers::PASS_THROUGH};
constexpr float GROUND_PROBE_DEPTH = 3;
constexpr float ALARM_SECONDS = 1.3f;
constexpr float TOUCHDOWN_SECONDS = 0.05f;
constexpr float DAZED_SECONDS = 1;
constexpr Vec2 BOUNCE_VELOCITY{-100, 200};  ///< After a charge to the right.

}  // namespace

void Charge::Describe(Schema<Charge>& schema) {
    schema.Needs<Body>()
        .Needs<EnemyControl>()
        .Field("m_WH", &Charge::m_WH)
        .Field("m_CastDistance", &Charge::m_CastDistance)
        .Field("m_BounceDistance", &Charge::m_BounceDistance)
        .Field("m_CastOffset", &Charge::m_CastOffset)
        .Field("m_Speed", &Charge::m_Speed)
        .Field("m_Sprite", &Charge::m_Sprite)
        .Field("m_Anim", &Charge::m_Anim)
        .Field("m_Dust", &Charge::m_Dust)
        .Method("TriggerDead", &Charge::TriggerDead)
        .MethodWith("GoToState", &Charge::GoToState)
        .Method("ResetState", &Charge::ResetState)
        .MethodWith("PlayDust", &Charge::PlayDust);
}

void Charge::OnCreate() {
    m_RigidBody = &Part<Body>();
}

void Charge::OnEnable() {
    GoToState(EState::SEARCHING);
    // Time left from before it was disabled would hold up the entry into the search.
    m_SwitchClock = 0;
    m_IsDead = false;
    SetInvincible(false);
}

void Charge::OnFrame() {
    if (m_IsDead) return;
    // The ray starts one unit above the feet and is three long, so it finds a floor down to two
    // units below them. Without one, the clock, the entry and the run of a state all wait.
    if (!Physics::CastRay(Position() + Vec2::UP, Vec2::DOWN, GROUND_PROBE_DEPTH, FLOOR_LAYERS)) {
        PlayDust(false);
    } else if (m_SwitchClock > 0) {
        m_SwitchClock -= Clock::Delta();
        // Held still again and again, as the body is not kinematic during the alarm. A bounce must
        // not be stopped like this, or it would lose its leap.
        if (m_State == EState::SEEN) m_RigidBody->SetVelocity(Vec2::ZERO);
    } else if (std::exchange(m_SwitchFrame, false)) {
        EnterState();
    } else {
        RunState();
    }
}

void Charge::EnterState() {
    PlayDust(m_State == EState::RUNNING);
    switch (m_State) {
        case EState::SEARCHING:
            return m_Anim->Play(SEARCH);
        case EState::SEEN:
            return RaiseAlarm();
        case EState::RUNNING:
            RequestSound(sounds::SPEAR_CHARGE);
            return m_Anim->Play(RUN);
        case EState::BOUNCED:
            return BounceBack();
        case EState::LANDED:
            return Land();
    }
}

void Charge::RunState() {
    switch (m_State) {
        case EState::SEARCHING:
            return Search();
        case EState::SEEN:
            // Set only when the alarm is over, so the guard can still be hurt while it raises it.
            SetInvincible(true);
            return GoToState(EState::RUNNING);
        case EState::RUNNING:
            return Run();
        case EState::BOUNCED:
            SetInvincible(false);
            return GoToState(EState::LANDED);
        case EState::LANDED:
            return ResetState();
    }
}

void Charge::Search() {
    m_RigidBody->SetVelocity(Vec2::ZERO);
    // The sweep goes only to the right, so the offset decides how much of the left it covers: with
    // an offset of -100 and a distance of 200 it sees both sides. The hero's own position then
    // tells which way to charge.
    const Hit hero = Physics::CastBox(Position() + m_CastOffset, m_WH, Vec2::RIGHT, m_CastDistance, {layers::PLAYER});
    if (!hero) return;
    m_GoingRight = hero.collider->Position().x >= Position().x;
    m_Sprite->flipX = !m_GoingRight;
    GoToState(EState::SEEN);
}

void Charge::RaiseAlarm() {
    RequestSound(sounds::SPEAR_ALERT);
    m_Anim->Play(ALERT);
    m_SwitchClock = ALARM_SECONDS;
    // Land leaves the body kinematic and the search keeps it so; the charge needs it moving freely
    // again.
    m_RigidBody->SetKinematic(false);
}

void Charge::Run() {
    // OnFrame turns the dust off over a gap, and the state is not entered again afterwards, so it
    // is turned back on here.
    if (!m_Dust->IsEmissionOn()) PlayDust(true);
    const float heading = Heading(m_GoingRight);
    WalkAt(*m_RigidBody, m_Speed * heading);
    // Only the height of the offset is used. Its sideways part places the start of the search and
    // would put this box away from the guard.
    if (Physics::CastBox(Position() + Vec2{0, m_CastOffset.y}, m_WH, {heading, 0}, m_BounceDistance, WALL_LAYERS))
        GoToState(EState::BOUNCED);
}

void Charge::BounceBack() {
    RequestSound(sounds::SPEAR_HIT);
    m_Anim->Play(BOUNCE);
    // The clock stops in the air, so what is left of it passes after touchdown, and only then can
    // the guard be hurt again.
    m_SwitchClock = TOUCHDOWN_SECONDS;
    // After a charge to the left the sideways part turns round: (100, 200) instead of (-100, 200).
    m_RigidBody->SetVelocity(BOUNCE_VELOCITY * Vec2{Heading(m_GoingRight), 1});
}

void Charge::Land() {
    m_Anim->Play(LAND);
    m_SwitchClock = DAZED_SECONDS;
    m_RigidBody->SetVelocity(Vec2::ZERO);
    m_RigidBody->SetKinematic(true);
}

void Charge::BreakGuardOf(const Object& part) {
    // Only the invincibility goes; the charge itself runs on, and the next alarm brings the
    // protection back.
    if (const Ref<Charge> guard = part.GetAtOrAbove<Charge>()) guard->SetInvincible(false);
}

void Charge::TriggerDead() {
    // Stops OnFrame altogether. ResetState does not clear it; OnEnable does.
    m_IsDead = true;
    m_RigidBody->SetVelocity(Vec2::ZERO);
    RequestSound(sounds::SPEAR_DEATH);
}

void Charge::GoToState(EState state) {
    m_State = state;
    // Raised even when the state is the same as before, which makes it start over.
    m_SwitchFrame = true;
}

void Charge::ResetState() {
    GoToState(EState::SEARCHING);
    m_RigidBody->SetVelocity(Vec2::ZERO);
}

void Charge::PlayDust(bool play) {
    m_Dust->SetEmission(play);
    if (play) m_Dust->Play();
}

void Charge::SetInvincible(bool invincible) {
    Part<EnemyControl>().m_Invincible = invincible;
}

}  // namespace skarvel
