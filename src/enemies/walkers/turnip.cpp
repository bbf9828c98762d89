/*
 * Runs a cycle of coming out, dying and growing back as timed steps that switch other components
 * on. Activate schedules the steps, DeathResponse cancels them, and the regrow wait leads through
 * RegrowResponse back to Activate. The steps share the owner as their tween target, which is how
 * CancelSteps finds them.
 */
#include "enemies/walkers/turnip.h"

#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "enemies/enemy_control.h"
#include "enemies/walkers/patrol.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "levels/rooms/reset.h"

namespace skarvel {
namespace {

const AnimatorState APPEAR{"Base Layer.Appear"};
const AnimatorState GROW{"Base Layer.Grow"};

// From the moment it starts to come out.
constexpr float WAKE_SECONDS = 0.3f;
constexpr float HARDEN_SECONDS = 0.4f;
constexpr float WALK_SECONDS = 1;

constexpr float REGROW_WAIT_SECONDS = 2;
constexpr float GROW_SECONDS = 1.2f;
constexpr float REGROW_VOLUME = 0.75f;

}  // namespace

void Turnip::Describe(Schema<Turnip>& schema) {
    schema.Needs<EnemyControl>()
        .Needs<Patrol>()
        .Needs<Body>()
        .Needs<skarvel::Reset>()
        .Field("m_Anim", &Turnip::m_Anim)
        .Field("m_StompTrigger", &Turnip::m_StompTrigger)
        .Field("m_Colliders", &Turnip::m_Colliders)
        .Field("m_SpriteRenderer", &Turnip::m_SpriteRenderer)
        .Method("ActivatedResponse", &Turnip::ActivatedResponse)
        .Method("DeathResponse", &Turnip::DeathResponse)
        .Method("StartRegrowWait", &Turnip::StartRegrowWait)
        .Method("Reset", &Turnip::Reset);
}

void Turnip::ActivatedResponse() {
    // After a death only RegrowResponse may start the cycle, until Reset clears the flag.
    if (!m_IsReborn) Activate();
}

void Turnip::Activate() {
    Part<EnemyControl>().SetActivated(true);
    // Drops steps still pending from an earlier call, so none of them runs twice.
    CancelSteps();
    ScheduleStep(WAKE_SECONDS, [this] { Part<EnemyControl>().SetEnabled(true); });
    ScheduleStep(HARDEN_SECONDS, [this] { Harden(); });
    ScheduleStep(WALK_SECONDS, [this] { Part<Patrol>().SetEnabled(true); });
    m_Anim->Play(APPEAR);
}

void Turnip::Harden() {
    m_Colliders->SetActive(true);
    m_StompTrigger->SetEnabled(true);
}

void Turnip::DeathResponse() {
    m_IsReborn = true;
    // A turnip beaten 0.5 s after it starts to come out still has its walk step due at 1 s, which
    // would switch the Patrol on after death.
    CancelSteps();
    Part<Body>().SetVelocity(Vec2::ZERO);
}

void Turnip::StartRegrowWait() {
    // This sequence has no target, so CancelSteps does not reach it.
    NewSequence().Wait(REGROW_WAIT_SECONDS).Call([this] { RegrowResponse(); });
}

void Turnip::RegrowResponse() {
    m_SpriteRenderer->SetEnabled(true);
    Part<EnemyControl>().BirthHook();
    // Inside this class plain Reset names the method, so the component needs its namespace.
    Part<skarvel::Reset>().ResetPosition();
    m_Anim->Play(GROW);
    SoundManager::Instance()->PlaySound(sounds::TURNIP_REGROW, REGROW_VOLUME);
    CancelSteps();
    // Walking resumes 2 + 1.2 + 1 = 4.2 s after the regrow wait began.
    ScheduleStep(GROW_SECONDS, [this] { Activate(); });
}

void Turnip::Reset() {
    m_IsReborn = false;
    CancelSteps();
}

void Turnip::ScheduleStep(float seconds, std::function<void()> step) {
    NewSequence().Target(Owner()).Wait(seconds).Call(std::move(step));
}

void Turnip::CancelSteps() {
    Tweens::Kill(Owner());
}

}  // namespace skarvel
