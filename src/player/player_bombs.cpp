#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/spawn_once.h"
#include "core/utils/utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "player/bomb.h"
#include "player/bomb_count.h"
#include "player/kick_barrel.h"
#include "player/player.h"

namespace skarvel {
namespace {

const AnimatorState LAY_ANIM{"Base Layer.Lay"};
const AnimatorState HEAD_BOUNCE_ANIM{"Base Layer.HeadBounce"};
const AnimatorState PUSH_EFFECT_ANIM{"Base Layer.PushEffect"};
const AnimatorParameter PUSH_PARAM{"Push"};

constexpr float HEAD_ROOM = 42;
constexpr float BUMP_RUMBLE_AMPLITUDE = 0.05f;
constexpr float BUMP_RUMBLE_SECONDS = 0.1f;
/// A new bomb starts this far above the feet, and the hero as far above the bomb.
constexpr Vec2 LAY_CLEARANCE{0, 1};
/// Being this deep in a wall is only leaning on it.
constexpr float LEAN_DEPTH = 0.25f;
/// From an overhang to the middle of a bomb that has to dodge it.
constexpr float DODGE_BOMB_WIDTHS = 0.75f;
constexpr int STACK_FOR_ACHIEVEMENT = 20;

constexpr Vec2 KICK_PROBE_SIZE{1, 16};
constexpr Vec2 KICK_PROBE_OFFSET{0, 8.5f};
constexpr Vec2 UNDERFOOT{0, -2};
/// The least move in one step that kicks the very bomb that the hero stands on.
constexpr float MIN_RUN_UP = 1;
constexpr float IMPACT_PAUSE_SECONDS = 0.05f;

const Collider* FirstSolidIn(const Rect& area, LayerMask mask) {
    for (const Collider* collider : Physics::OverlapBoxAll(area.Center(), area.Grown(-LEAN_DEPTH).Size(), mask))
        if (!collider->IsTrigger()) return collider;
    return nullptr;
}

}  // namespace

// Whatever forbade laying since the last step has now had its effect.
void Player::TakeLayRequest() {
    const bool allowed = m_IsGrounded && m_CanLay && !m_Panning && !IsRidingPipe() && !m_PausePressed;
    m_CanLay |= !m_TutorialBlock;
    m_PausePressed = false;
    if (m_ActionInputBuffer == 0) return;
    --m_ActionInputBuffer;
    if (allowed) LayBomb();
}

void Player::LayBomb() {
    BombCount::Bomb();
    m_Anim->Play(LAY_ANIM, 0);
    const std::optional<Vec2> rise = FindRise();
    if (!rise) return BumpHead();
    if (!IsGrounded()) return;

    const Vec2 place = Vec2{NewBombX(), Position().y} + LAY_CLEARANCE;
    SetPosition(Position() + *rise);
    Object& laid = SimplePool::Spawn(m_BombPrefab, place);
    laid.SetParent(LevelStart::Instance()->m_Pool);
    const Ref<Bomb> bomb = laid.Get<Bomb>();
    bomb->StartBombTimer();
    Messenger<std::string>::Broadcast("PlaySoundPitched", sounds::LAY_BOMB);
    CountStack(bomb->BombBelow() != nullptr);
}

// A shoulder that would end up inside a corner slips past it. Left to the solver, it would be pressed into the bomb.
std::optional<Vec2> Player::FindRise() const {
    if (Physics::CastRay(Position(), Vec2::UP, HEAD_ROOM, m_CeilingMask)) return std::nullopt;
    const Rect body = Part<BoxCollider>().Bounds();
    const auto obstacleAfter = [&](Vec2 move) {
        return FirstSolidIn({body.min + move, body.max + move}, m_CeilingMask);
    };
    Vec2 rise = Vec2::UP * m_BombHeight + LAY_CLEARANCE;
    const Collider* obstacle = obstacleAfter(rise);
    if (!obstacle) return rise;
    const Rect corner = obstacle->Bounds();
    rise.x = corner.Center().x < Position().x ? corner.max.x - body.min.x : corner.min.x - body.max.x;
    if (std::abs(rise.x) > body.Size().x / 2 || obstacleAfter(rise)) return std::nullopt;
    return rise;
}

// On a stack the new bomb goes straight on top, wherever the hero stands, unless an overhang is in the way.
float Player::NewBombX() const {
    if (m_GroundedObject->GetLayer() != layers::KICKABLE) return Position().x;
    const Vec2 below = m_GroundedObject->Position();
    const Hit overhang = Physics::CastBox(below + Vec2::UP * m_BombHeight, {m_BombWidth, 1}, Vec2::UP, m_BombHeight,
                                          {layers::INTERACTABLE_SCENERY});
    if (!overhang) return below.x;
    const Rect block = overhang.collider->Bounds();
    return block.Center().x + Sign(below.x - block.Center().x) * (block.Size().x / 2 + DODGE_BOMB_WIDTHS * m_BombWidth);
}

void Player::CountStack(bool onBomb) {
    m_CountStack = onBomb ? m_CountStack + 1 : 1;
    if (m_CountStack < STACK_FOR_ACHIEVEMENT) return;
    Log::Info("20 bombs stacked");
    Achievements::Unlock("20_ACTIVE_BOMBS");
}

void Player::BumpHead() {
    m_Anim->Play(HEAD_BOUNCE_ANIM, 0);
    RequestSound(sounds::HEAD_BUMP);
    Vibrate(BUMP_RUMBLE_AMPLITUDE, BUMP_RUMBLE_SECONDS);
}

void Player::KickBomb(Vec2 direction, Vec2 translation) {
    const Hit hit =
        Physics::CastBox(Position() + KICK_PROBE_OFFSET, KICK_PROBE_SIZE, direction, m_KickRange, {layers::KICKABLE});
    if (!hit) return;
    if (const Ref<Bomb> bomb = hit.collider->Get<Bomb>(); bomb && !bomb->Kicked()) {
        if (IsShufflingOn(*hit.collider, direction, translation)) return;
        bomb->Kick(direction);
    } else if (const Ref<KickBarrel> barrel = hit.collider->Get<KickBarrel>(); barrel && !barrel->Kicked()) {
        barrel->Kick(direction);
    } else {
        return;
    }
    KickEffect(hit.point);
}

bool Player::IsShufflingOn(const Collider& bomb, Vec2 direction, Vec2 translation) const {
    return Physics::OverlapPoint(Position() + UNDERFOOT, {layers::KICKABLE}) == &bomb &&
           Dot(translation, direction) < MIN_RUN_UP;
}

void Player::KickEffect(Vec2 position) {
    ImpactPause();
    m_Anim->SetTrigger(PUSH_PARAM);
    PushBombEffect(position);
    RequestSound(sounds::KICK_BOMB);
    Squawk();
}

void Player::PushBombEffect(Vec2 position) {
    const Ref<Object> puff = m_PushedEffect->BasicSpawnWithReturn();
    if (!puff) return;
    puff->SetPosition(position);
    if (SpriteRenderer* picture = Found(puff->GetAtOrBelow<SpriteRenderer>(), *this, "a picture in its push puff"))
        picture->flipX = m_MainSprite->flipX;
    if (Animator* play = Found(puff->GetAtOrBelow<Animator>(), *this, "an animator in its push puff"))
        play->Play(PUSH_EFFECT_ANIM, 0);
}

void Player::ImpactPause() {
    After(IMPACT_PAUSE_SECONDS, [] { LevelStart::Instance()->RestoreTimeScale(); });
}

void Player::Squawk() {
    RequestSound(Utils::CoinFlip() ? sounds::SQUAWK : sounds::PLUMKIN_CLUCK);
}

}  // namespace skarvel
