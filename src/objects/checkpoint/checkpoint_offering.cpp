/*
 * Plays the ceremony around a bomb offered to the idol. A timed sequence throws the hero back,
 * sucks the bomb in and broadcasts the request for an upgrade; the outcome is then shown by
 * UpgradeSuccessful or CancelUnlock. A refusal clears m_Active so that another bomb can be
 * offered, while a success leaves it set. Gem and heart trails share one spawner whose prefab is
 * swapped between them, so the timing after a success matters.
 */
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/scene/missing.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "frontend/localisation/localization_manager.h"
#include "frontend/localisation/text_keys.h"
#include "levels/flow/level_start.h"
#include "objects/checkpoint/checkpoint.h"
#include "player/bomb.h"
#include "player/camera/move_to_cam_pos.h"
#include "player/camera/shake.h"
#include "player/player.h"

namespace skarvel {
namespace {

const AnimatorState HEART_GLOW_ANIM{"Base Layer.HeartGlow"};
const AnimatorState HEART_CRACK_ANIM{"Base Layer.HeartCrack"};
const AnimatorParameter GET_PARAM{"Get"};

constexpr float KNOCK_BACK_SPEED = 50;
constexpr int GEMS_SHOWN = 5;
constexpr float RUMBLE_AMPLITUDE = 0.1f;
constexpr float RUMBLE_SECONDS = 0.5f;
constexpr float SHAKE_SECONDS = 1.5f;
constexpr float SHAKE_VOLUME = 5;
constexpr int SHAKE_VIBRATO = 50;
constexpr float COST_FLASH_SECONDS = 0.7f;
constexpr int COST_FLASHES = 16;
constexpr Color REFUSAL_COLOR{1, 0, 0};

constexpr float BEFORE_KNOCK_BACK_SECONDS = 0.2f;
constexpr float BEFORE_SUCTION_SECONDS = 0.1f;
constexpr float SUCTION_SECONDS = 0.2f;
constexpr float CHEWING_SECONDS = 1;
constexpr float BEFORE_INPUT_SECONDS = 0.2f;
constexpr float BETWEEN_GEMS_SECONDS = 0.2f;
constexpr float BEFORE_AWAKENING_SECONDS = 1.5f;
constexpr float BEFORE_HEART_SECONDS = 0.3f;
constexpr float BEFORE_RECOUNT_SECONDS = 0.4f;

}  // namespace

// The hero gets its input back after 0.2 + 0.1 + 0.2 + 1 + 0.2 = 1.7 seconds, whatever the answer
// to the upgrade is.
void Checkpoint::StartCheckpointUnlock(Object& keyBomb) {
    const Ref<Player> hero = LevelStart::Instance()->Hero();
    if (m_Active || !hero) return;
    // Set before the first wait, so a second bomb offered during the ceremony is turned away
    // above.
    m_Active = true;

    const Ref<Bomb> bomb = keyBomb.Get<Bomb>();
    const Vec2 mouth = Position() + m_BombTweenTarget;
    // Points away from the mouth: a hero at x 5 with the mouth at x 3 gives Sign(2), a throw to
    // the right.
    const Vec2 knockBack{Sign(hero->Position().x - mouth.x), 1};
    hero->DisableInput();
    // The bomb must not go off in the half second before it is swallowed.
    bomb->StopBombTimer();

    // A reload may replace the hero meanwhile, and the new one's input is on.
    IdolSequence()
        .Wait(BEFORE_KNOCK_BACK_SECONDS)
        .Call([=, this] {
            if (hero && m_PlayerOver) hero->LaunchInDir(knockBack, KNOCK_BACK_SPEED, false, false);
            bomb->ActivateAllColliders(false);
        })
        .Wait(BEFORE_SUCTION_SECONDS)
        .Append(Animate(keyBomb).Move(mouth, SUCTION_SECONDS))
        .Call([=, this] { Swallow(*bomb); })
        .Wait(CHEWING_SECONDS)
        .Call([this] { AttemptUpgrade(); })
        .Wait(BEFORE_INPUT_SECONDS)
        .Call([hero] {
            if (hero) hero->EnableInput();
        });
}

void Checkpoint::Swallow(Bomb& bomb) {
    RequestSound(sounds::CHECKPOINT_BOMB_VACUUM);
    SimplePool::Despawn(bomb.Owner());
    m_BombSuckUpAnim->SetTrigger(GET_PARAM);
}

void Checkpoint::AttemptUpgrade() {
    Messenger<>::Broadcast("TryUpgradeElixir");
}

void Checkpoint::Remark(std::string_view family, int total) {
    // The text key is the family with a random number straight behind it, so the localised keys
    // have to be numbered to match the total.
    Say(LocalizationManager::GetLocalizedValue(fmt::format("{}{}", family, Random::Int(0, total))));
}

void Checkpoint::UpgradeSuccessful() {
    Remark(text_keys::REWARD, m_RewardMsgTotal);
    m_CentralHeart->Play(HEART_GLOW_ANIM);
    RequestSound(sounds::CHECKPOINT_UNLOCK);
    RequestSound(sounds::IDOL_HAPPY);
    Messenger<float, float, float>::Broadcast("VibrateParams", Position().x, RUMBLE_AMPLITUDE, RUMBLE_SECONDS);

    if (m_TrailSpawner) m_TrailSpawner->m_Prefab = m_GemTrailPrefab;
    // The last gem has to be spawned before GiveHeart swaps the prefab at 1.8 seconds; with ten
    // gems at this pace the last would fall on that very moment.
    IdolSequence().Call([this] { DrawGemIn(); }).Wait(BETWEEN_GEMS_SECONDS).Loops(GEMS_SHOWN);
    IdolSequence()
        .Wait(BEFORE_AWAKENING_SECONDS)
        .Call([this] { Awaken(); })
        .Wait(BEFORE_HEART_SECONDS)
        .Call([this] { GiveHeart(); })
        .Wait(BEFORE_RECOUNT_SECONDS)
        .Call([] { Messenger<>::Broadcast("UpdateItemCountUI"); });
}

void Checkpoint::DrawGemIn() {
    Object* gem = SpawnTrail();
    MoveToCamPos* homing = gem ? Found(gem->Get<MoveToCamPos>(), *this, "a gem trail that flies") : nullptr;
    if (!homing) return;
    homing->m_WorldPos = Position() + m_HeartBreakOffset;
    homing->Play();
    // Drops the points recorded so far, so the gem draws no streak from an earlier place.
    if (const Ref<TrailRenderer> trail = gem->GetAtOrBelow<TrailRenderer>()) trail->Clear();
}

Object* Checkpoint::SpawnTrail() const {
    return Found(m_TrailSpawner, *this, "a trail spawner") ? m_TrailSpawner->BasicSpawnWithReturn() : nullptr;
}

void Checkpoint::Awaken() {
    if (Shake* shake = Shake::Main(*this)) shake->ShakePosition(SHAKE_SECONDS, SHAKE_VOLUME, SHAKE_VIBRATO, true, true);
    for (const Ref<ParticleSystem>& sparks : m_ImpactSystems) sparks->Play();
    SetLit(true);
}

void Checkpoint::GiveHeart() {
    if (!Found(m_TrailSpawner, *this, "a trail spawner")) return;
    m_TrailSpawner->m_Prefab = m_HeartTrailPrefab;
    if (Object* heart = SpawnTrail()) heart->SetPosition(Position() + m_HeartBreakOffset);
}

void Checkpoint::CancelUnlock() {
    Remark(text_keys::REJECT, m_RejectMsgTotal);
    Log::Info("Unlock Failed...");
    m_CentralHeart->Play(HEART_CRACK_ANIM);
    RequestSound(sounds::CHECKPOINT_ERROR);
    RequestSound(sounds::IDOL_ANGRY);
    Animate(*m_CostUI).Tint(REFUSAL_COLOR, COST_FLASH_SECONDS).Flashes(COST_FLASHES);
    m_Active = false;
}

}  // namespace skarvel
