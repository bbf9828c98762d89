/*
 * Drives the boss's jump, its charge and the choice between them. NextAfterJump chooses: another
 * jump while the player is in front, otherwise a roar, a turn and a charge. StepJump, Charge and
 * RecoverFromBounce advance a counter on each call and hand over at its limits or on contact: a
 * jump ends in Land, and a charge in BounceOffWall, the recovery and then the VULNERABLE state.
 * The looped spin sound starts with the charge, so the paths that end it, the bounce and the
 * demo's finish, have to stop it.
 */
#include "bosses/mid/midboss.h"
#include "bosses/staging.h"
#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

const AnimatorState SPIN_START_ANIM{"Base Layer.spinStart"};
const AnimatorState JUMP_DOWN_ANIM{"jumpDown"};
const AnimatorState JUMP_UP_ANIM{"jumpUp"};
const AnimatorState ROAR_START_ANIM{"roarStart"};
const AnimatorState SPIN_END_ANIM{"spinEnd"};
const AnimatorState TURN_ANIM{"turn"};

// A jump rises fast, hangs at the top and comes down hard.
constexpr int TAKE_OFF_STEP = 10;
// Gravity is 15 up to step 27, 4 from 28 to 57 and 22 from 58 on. The ground is looked for from
// 41, so a jump can also end while the boss still hangs.
constexpr int FIRST_HANGING_STEP = 28;
constexpr int FIRST_LANDING_STEP = 41;
constexpr int FIRST_FALLING_STEP = 58;
constexpr float HANGING_GRAVITY = 4;
constexpr float FALLING_GRAVITY = 22;
constexpr int LANDING_PUFF_STEP = 3;

// Frames of a charge.
constexpr int BACK_UP_FRAME = 25;
constexpr int BRAKE_FRAME = 40;
constexpr int GO_FRAME = 55;
constexpr float BACKING_GAIN_PER_FRAME = 1.0f / 60;
constexpr float CHARGING_GAIN_PER_FRAME = 1.0f / 40;
constexpr int BOUNCE_FRAMES = 40;

constexpr float SKID_FROM_SPEED_FACTOR = 0.4f;
constexpr float SKID_OVERLAP_FROM = 0.85f;  // Of the last skid's animation.
constexpr float SKID_SPREAD = 55;
constexpr float GROUND_PROBE_RADIUS = 2;
constexpr float WALL_PROBE_RADIUS = 5;
constexpr Vec2 BOUNCE_SHARE_OF_JUMP{1 / 1.8f, 1 / 1.2f};

constexpr staging::Quake LANDING{0.15f, 10, 40};
constexpr staging::Quake RUMBLE_UNTIL_CRASH{120, 2, 5};
constexpr staging::Quake CRASH{0.3f, 10, 20};
constexpr float TURN_AT_SECONDS = 0.5f;
constexpr float JUMP_UP_AT_SECONDS = 0.7f;
constexpr float JUMP_DOWN_AT_SECONDS = 1.9f;
constexpr int LANDING_PUFF_ODDS = 3;
constexpr int CHARGING_PUFF_ODDS = 30;
constexpr float DEMO_WIPE_AT_SECONDS = 2;
constexpr float DEMO_ENDS_AT_SECONDS = 2.5f;
constexpr float DEMO_MUSIC_FADE_SECONDS = 0.8f;
constexpr staging::Fringe CHARGE_FRINGE{14, 2, 8};
constexpr staging::Fringe NO_FRINGE{0, 0.05f, 0.05f};

}  // namespace

// With no player the answer is yes, so the boss jumps rather than charges. Multiplying by the
// facing lets one test serve both sides: a boss at 100 facing left and a player at 60 give -40 ×
// -1 = 40, in front. A player at the very same x counts as behind.
bool Midboss::PlayerIsInFront() const {
    const Object* player = LevelStart::Instance()->m_Player;
    return !player || (player->Position().x - Position().x) * Facing() > 0;
}

void Midboss::Turn() {
    m_GoingRight = !m_GoingRight;
    FlipAllSprites();
}

void Midboss::TurnAnim() {
    m_Anim->Play(TURN_ANIM);
}

void Midboss::FlipAllSprites() {
    // The picture faces left at scale 1, hence the minus.
    m_SpriteObject->SetLocalScale({-Facing(), 1});
}

// Runs after a landing and also when the dazed spell ends. The turning branch leaves the state
// alone until its 2 seconds are up; the facing itself flips at 1 second, with the roar.
void Midboss::NextAfterJump() {
    if (PlayerIsInFront()) return ChangeState(STATE::JUMPING);
    m_JumpTimer = 0;
    SetShellOpen(false);
    m_Anim->Play(PREPARE_JUMP_ANIM);
    Later(TURN_AT_SECONDS, [this] { TurnAnim(); });
    Later(1, [this] {
        m_Anim->Play(ROAR_START_ANIM);
        RequestSound(sounds::MIDBOSS_ROAR);
        Turn();
    });
    Later(2, [this] { ChangeState(STATE::CHARGING); });
}

void Midboss::AttackPattern1() {
    Log::Info("AttackPattern1: jumping");
    SetShellOpen(false);
    if (prepareJump) m_Anim->Play(PREPARE_JUMP_ANIM);
    Later(JUMP_UP_AT_SECONDS, [this] {
        // Sets StepJump counting; at 0 it returns at once, so the crouch is over before any step
        // of the jump is taken.
        m_JumpTimer = 1;
        m_Anim->Play(JUMP_UP_ANIM);
    });
    Later(JUMP_DOWN_AT_SECONDS, [this] { m_Anim->Play(JUMP_DOWN_ANIM); });
}

void Midboss::StepJump() {
    if (m_JumpTimer == 0) return;
    if (++m_JumpTimer == TAKE_OFF_STEP) m_Body->SetVelocity({m_JumpForce.x * Facing(), m_JumpForce.y});
    // Before step 41 the probe may still touch the ground the boss is leaving, which would end the
    // jump at its start.
    if (m_JumpTimer >= FIRST_LANDING_STEP && staging::TouchesScenery(*m_GroundDetect, GROUND_PROBE_RADIUS)) Land();
    m_Body->SetGravityScale(m_JumpTimer < FIRST_HANGING_STEP   ? STANDING_GRAVITY
                            : m_JumpTimer < FIRST_FALLING_STEP ? HANGING_GRAVITY
                                                               : FALLING_GRAVITY);
}

void Midboss::Land() {
    m_Body->SetVelocity({0, m_Body->Velocity().y});
    m_JumpTimer = 0;
    m_HasLandedTimer = 1;
    staging::ShakeCamera(*this, LANDING);
    staging::PlayParticles(*m_puffParticles, LANDING_PUFF_ODDS);
    RequestSound(sounds::MIDBOSS_LAND);
    NextAfterJump();
}

void Midboss::StepLandingPuff() {
    // Land sets the count to 1, so the puff comes on the second call after it, when the count
    // reaches 3.
    if (m_HasLandedTimer == 0 || ++m_HasLandedTimer < LANDING_PUFF_STEP) return;
    m_LandPuff->BasicSpawn();
    m_HasLandedTimer = 0;
}

void Midboss::AttackPattern2() {
    Log::Info("AttackPattern2: charging");
    m_Anim->Play(SPIN_START_ANIM);
    SoundManager::Instance()->PlaySoundLooped(sounds::SHELLSPIN, 1);
    SetShellOpen(false);
    const LevelStart& game = *LevelStart::Instance();
    if (game.IsDemo() && !game.m_IsPlayerDead) EndDemo();
}

void Midboss::EndDemo() {
    Later(DEMO_WIPE_AT_SECONDS, [] { Messenger<>::Broadcast("TransitionIN"); });
    Later(DEMO_ENDS_AT_SECONDS, [this] {
        LevelStart::Instance()->GotoDemoFinish();
        Owner().SetActive(false);
        LevelStart::Instance()->m_Player->SetActive(false);
        Messenger<>::Announce("ExitLevel");
        SoundManager::Instance()->StopSound(clips::SHELLSPIN, false);
        SoundManager::Instance()->TweenAllMusic(0, DEMO_MUSIC_FADE_SECONDS, false);
    });
}

// Negative values move the boss backwards. Frames 25 to 39 go from 0 to -14/60, frame 40 is at
// -15/60, and the speed then eases back to 0 at frame 55. From there it gains 1/40 a frame: frame
// 75 gives 0.5, and 95 or later is held at 1.
float Midboss::ChargeSpeedFactor(int frame) {
    if (frame < BACK_UP_FRAME) return 0;
    if (frame < BRAKE_FRAME) return (BACK_UP_FRAME - frame) * BACKING_GAIN_PER_FRAME;
    if (frame < GO_FRAME) return (frame - GO_FRAME) * BACKING_GAIN_PER_FRAME;
    return std::min(1.0f, (frame - GO_FRAME) * CHARGING_GAIN_PER_FRAME);
}

void Midboss::Charge() {
    staging::PlayParticles(*m_puffParticles, CHARGING_PUFF_ODDS);
    if (++m_ChargeTimer == 1) {
        staging::SplitColors(*this, CHARGE_FRINGE);
        staging::ShakeCamera(*this, RUMBLE_UNTIL_CRASH);
    }
    const float speedFactor = ChargeSpeedFactor(m_ChargeTimer);
    // Must come before the wall test, or it would overwrite the velocity that BounceOffWall sets.
    // The 0 cancels any rise or fall.
    m_Body->SetVelocity({m_ChargeSpeed * speedFactor * Facing(), 0});
    if (speedFactor > SKID_FROM_SPEED_FACTOR) Skid();
    if (staging::TouchesScenery(*m_WallDetect, WALL_PROBE_RADIUS)) BounceOffWall();
}

// Lays skids that overlap: a new one is spawned once the last is missing, inactive or past 0.85 of
// its animation. BounceOffWall forgets the last one, so the next charge starts with a fresh skid.
void Midboss::Skid() {
    const Object* last = m_CurrentSlideObject;
    const Animator* skid =
        last && last->IsActive() ? Found(last->Get<Animator>(), *this, "a skid that plays") : nullptr;
    if (skid && skid->NormalizedTime() <= SKID_OVERLAP_FROM) return;
    m_CurrentSlideObject = m_ShellSlide->BasicSpawnWithReturn();
    if (!m_CurrentSlideObject) return;
    m_CurrentSlideObject->SetPosition(m_CurrentSlideObject->Position() + Vec2::RIGHT * Random::Spread(SKID_SPREAD));
    m_CurrentSlideObject->SetLocalScale(m_SpriteObject->LocalScale());
}

void Midboss::BounceOffWall() {
    m_ChargeTimer = 0;
    m_BounceTimer = 1;
    m_CurrentSlideObject = nullptr;
    m_Body->SetGravityScale(FALLING_GRAVITY);
    // A smaller jump, backwards: a jump force of (180, 120) while facing right gives (-100, 100).
    m_Body->SetVelocity(m_JumpForce * BOUNCE_SHARE_OF_JUMP * Vec2{-Facing(), 1});
    staging::SplitColors(*this, NO_FRINGE);
    staging::ShakeCamera(*this, CRASH);
    RequestSound(sounds::MIDBOSS_HIT_WALL);
}

// Call this only while m_BounceTimer is above 0, as it counts up without testing for rest.
// BounceOffWall starts the count at 1, so the 39th call reaches 40, stops the boss and turns it
// away from the wall.
void Midboss::RecoverFromBounce() {
    if (++m_BounceTimer < BOUNCE_FRAMES) return;
    m_BounceTimer = 0;
    m_Body->SetVelocity(Vec2::ZERO);
    Turn();
    m_Anim->Play(SPIN_END_ANIM);
    SoundManager::Instance()->StopSound(clips::SHELLSPIN, false);
    Later(1, [this] {
        ChangeState(STATE::VULNERABLE);
        m_Body->SetVelocity(Vec2::ZERO);
    });
}

}  // namespace skarvel
