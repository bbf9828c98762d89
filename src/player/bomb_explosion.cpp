/*
 * Decides what sets a bomb off and carries out the explosion. A dangerous touch goes through Touch
 * and ExplodeAgainst to Explode at once, while a blast arrives as ExplodeResponse and waits in
 * AwaitReaction first. Explode passes the blast on to the stack above and to what lies in its
 * circle, spawns the effect and despawns the bomb. A per-run ExplosionRecord, shared by all bombs,
 * numbers the explosions and spaces out the enemy warnings.
 */
#include "bosses/mid/midboss.h"
#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/pool/simple_pool.h"
#include "core/sorting_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "core/tags.h"
#include "enemies/walkers/charge.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "objects/checkpoint/checkpoint.h"
#include "player/bomb.h"
#include "player/camera/shake.h"
#include "player/rumble/vibration.h"

namespace skarvel {
namespace {

const std::array EXPLODE_LAYERS{layers::INTERACTABLE_SCENERY, layers::ENEMY, layers::EXPLODABLE, layers::SPIKES,
                                layers::STOMP};
// Differs from the list above by the PLAYER layer, which sets off a bomb only while it rolls.
const std::array EXPLODE_LAYERS_KICKED{
    layers::INTERACTABLE_SCENERY, layers::ENEMY, layers::EXPLODABLE, layers::SPIKES, layers::PLAYER, layers::STOMP};
const AnimatorState BOMB_EXPLODE_WARNING{"Base Layer.ExplodeWarning"};

constexpr float CHAIN_GAP_SECONDS = 0.3f;
constexpr float WARNING_GAP_SECONDS = 0.5f;
constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_STRENGTH = 15;
constexpr float RUMBLE_AMPLITUDE = 0.7f;
constexpr float RUMBLE_SECONDS = 0.1f;

struct ExplosionRecord {
    Ref<Bomb> m_CurrentBombExploding;
    int m_CurrentBombId = 0;
    double m_CurrentBombExplodeTime = 0;
    double m_WarningTime = 0;
};

}  // namespace

Ref<Bomb> Bomb::CurrentBombExploding() {
    return PerRun<ExplosionRecord>().m_CurrentBombExploding;
}

int Bomb::CurrentBombId() {
    return PerRun<ExplosionRecord>().m_CurrentBombId;
}

Snapshot<Collider*> Bomb::ExplodeCast() const {
    return Physics::OverlapCircleAll(BlastOrigin(), m_ExplodeRadius);
}

// Does nothing on a bomb that has exploded, is in the pool or has m_CanExplode off.
void Bomb::Explode(bool aboveObjects) {
    if (m_Exploded || !m_CanExplode) return;
    const Vec2 origin = BlastOrigin();
    // Comes before the unlinking, which clears m_AboveBomb, and before the blast, which could
    // otherwise trigger a higher bomb first and upset the order from the bottom up.
    if (m_AboveBomb) m_AboveBomb->ExplodeResponse();
    UnlinkAbove();
    UnlinkBelow();
    // Set before the blast goes out, because the circle can find this bomb's own colliders, and
    // their ExplodeResponse must end at once.
    m_Exploded = true;
    // Comes before the blast so that whoever responds to it can already read this bomb and its
    // number.
    CountExplosion();

    for (Collider* collider : ExplodeCast())
        if (collider->IsRunning()) collider->Owner().SendUp("ExplodeResponse", origin);

    if (Shake* shake = Shake::Main(*this)) shake->ShakePosition(SHAKE_SECONDS, SHAKE_STRENGTH, m_BombShake, true, true);
    Messenger<>::Announce("BombShake");
    // Must precede Despawn, since OnDisable clears the m_TriggeredByEnemy that it reads.
    SpawnExplosion(aboveObjects);
    Messenger<Bomb*>::Announce("BombExploded", this);
    SimplePool::Despawn(Owner());
    Messenger<VibrationObject>::Announce("Vibrate", {Position().x, RUMBLE_AMPLITUDE, RUMBLE_SECONDS});
    RequestSound(sounds::EXPLOSION);
}

void Bomb::CountExplosion() {
    ExplosionRecord& record = PerRun<ExplosionRecord>();
    record.m_CurrentBombExploding = this;
    // The gap is measured from the latest explosion, not from the first of a chain. Explosions at
    // 10.0, 10.2 and 10.4 seconds share a number, and one at 10.8 gets the next.
    if (Clock::Now() - record.m_CurrentBombExplodeTime > CHAIN_GAP_SECONDS) ++record.m_CurrentBombId;
    record.m_CurrentBombExplodeTime = Clock::Now();
}

void Bomb::SpawnExplosion(bool aboveObjects) const {
    Object& effect = SimplePool::Spawn(m_ExplodeEffect, Position());
    // A pooled effect may still be in front from its last use.
    const SpriteRenderer* usual = m_ExplodeEffect.Prototype().GetAtOrBelow<SpriteRenderer>();
    SpriteRenderer* picture = Found(effect.GetAtOrBelow<SpriteRenderer>(), *this, "a picture in its explosion");
    if (usual && picture) picture->sortingLayer = aboveObjects ? SortingLayer(sorting::EFFECTS) : usual->sortingLayer;
    if (const Ref<Object> warning = effect.FindChild(EXPLOSION_WARNING)) {
        // Set either way, since a pooled effect may still show the warning from its last use.
        warning->SetActive(m_TriggeredByEnemy);
        if (m_TriggeredByEnemy) {
            if (Animator* sign = Found(warning->Get<Animator>(), *this, "a warning that plays"))
                sign->Play(BOMB_EXPLODE_WARNING, 0);
            RequestSound(sounds::WARNING);
        }
    }
    if (DebrisArc* debris = Found(effect.Get<DebrisArc>(), *this, "debris in its explosion")) debris->Explode();
    effect.SetParent(LevelStart::Instance()->m_Pool);
}

// Hands the delay up the stack before it starts its own wait. With a delay of 0.1, the bomb that
// is hit waits 0.1 seconds, the one above 0.2 and the next 0.3. The m_Triggered test keeps a
// second blast from starting another wait, and a rolling bomb ignores blasts altogether.
void Bomb::ExplodeResponse() {
    if (m_Exploded || m_Triggered || m_Kicked) return;
    m_Triggered = true;
    if (m_AboveBomb) {
        m_AboveBomb->m_ReactionTime = m_ReactionTime + m_BombReactionDelay;
        m_AboveBomb->ExplodeResponse();
    }
    StopBombTimer();
    m_ChainWait = Start(AwaitReaction());
}

Routine Bomb::AwaitReaction() {
    co_await Seconds(m_ReactionTime);
    Explode(false);
}

// The solid body keeps whatever is dynamic away from the sensor inside it, so such a contact is a touch too.
void Bomb::OnContactBegin(const Contact& contact) {
    Touch(contact.other);
}

void Bomb::Touch(Collider& other) {
    if (!IsRunning()) return;
    if (other.GetLayer() == layers::TRIGGER) {
        if (other.Owner().HasTag(tags::CHECKPOINT) && !m_Kicked)
            if (Checkpoint* checkpoint = Found(other.Get<Checkpoint>(), *this, "a checkpoint on what is tagged so"))
                checkpoint->StartCheckpointUnlock(Owner());
    } else if (IsSetOffBy(other)) {
        ExplodeAgainst(other);
    } else if (other.GetLayer() == layers::MID_BOSS_EYE) {
        Explode(true);
        if (Midboss* boss = Found(other.Owner().GetAtOrAbove<Midboss>(), *this, "the boss whose eye it hits"))
            boss->HitByBomb();
    }
}

void Bomb::ExplodeAgainst(Collider& other) {
    if (m_Kicked) Charge::BreakGuardOf(other.Owner());
    if (!m_Kicked && other.GetLayer() == layers::ENEMY && !other.Owner().GetAtOrAbove<Midboss>()) WarnOfEnemy();
    // Looked up before this bomb explodes, as the blast can change what was touched.
    const Ref<Bomb> otherBomb = other.Owner().GetAtOrAbove<Bomb>();
    ExplodeOutOfStack();
    if (otherBomb) otherBomb->ExplodeOutOfStack();
}

bool Bomb::IsSetOffBy(const Collider& other) const {
    const LayerMask dangers = m_Kicked ? LayerMask(EXPLODE_LAYERS_KICKED) : LayerMask(EXPLODE_LAYERS);
    return dangers.Has(other.GetLayer()) && !other.Owner().HasTag(tags::DONT_EXPLODE);
}

// Marks the bomb for SpawnExplosion, at most once in half a second for all bombs together. After a
// warning at 10.0 seconds, a touch at 10.4 gets none and one at 10.6 does; a refused touch does
// not prolong the gap.
void Bomb::WarnOfEnemy() {
    double& warningTime = PerRun<ExplosionRecord>().m_WarningTime;
    if (Clock::Now() - warningTime <= WARNING_GAP_SECONDS) return;
    warningTime = Clock::Now();
    m_TriggeredByEnemy = true;
}

// Explodes a bomb from within a stack. The trimming needs the link to the bomb below, which
// Explode cuts, and RefreshStack clears m_Triggered above so that those bombs accept the
// ExplodeResponse that Explode sends them.
void Bomb::ExplodeOutOfStack() {
    SetNewTopBomb();
    RefreshStack();
    Explode(false);
}

}  // namespace skarvel
