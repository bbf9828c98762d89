/*
 * Plays out a cannon's stun, from the blast that starts it to the beat that ends it. OnStep takes
 * the barrel through a slowing spin, a wobble and a slow turn back to the hero, while arcs,
 * sparkles and a flashing tint go with the first two. One step counter, m_StunnedTimer, runs
 * through all three phases. No phase ends the stun by itself: the last one goes on until
 * SyncedShooting hears a beat late enough.
 */
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/spawn_once.h"
#include "enemies/surroundings.h"
#include "enemies/turrets/cannon.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "player/bomb.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float STUN_RANGE = 56;
// Both limits count from the start of the stun, not of a phase, so the barrel has 20 steps to
// re-aim before a beat can free the cannon.
constexpr int WOBBLE_END_STEP = 120;
constexpr int RECOVERED_STEP = 140;

// Degrees a step.
constexpr float FIRST_SPIN_SPEED = 34;
constexpr float SPIN_SLOWING = 0.8f;
constexpr float LAST_SPIN_SPEED = 5;

constexpr float WOBBLE_DEGREES = 8;
constexpr float WOBBLE_RADIANS_PER_STEP = 1.3f;
constexpr float RATTLE_RADIANS_PER_STEP = 1.5f;
constexpr float REAIM_SHARE_PER_STEP = 0.1f;

constexpr int ARC_STEPS = 45;
constexpr float ARC_SCATTER = 10;
constexpr int SPARKLE_STEPS = 25;
constexpr float SPARKLE_SCATTER = 20;
constexpr int FLASH_STEPS = 6;
constexpr Color FLASH_COLOR{80 / 255.0f, 80 / 255.0f, 200 / 255.0f};

void SpawnScattered(SpawnOnce& spawner, float scatter) {
    spawner.Spawn(spawner.Position() + Vec2{Random::Spread(scatter), Random::Spread(scatter)});
}

}  // namespace

void Cannon::DoJiggle(Bomb* bomb) {
    // Measured from the middle of the two cells, as Position() is their upper left corner.
    if (Distance(bomb->Position(), Position() + CENTER) < STUN_RANGE) Stun();
}

void Cannon::Stun() {
    // A second blast starts everything over, so the cannon stays stunned for at least another 140
    // steps.
    m_Stunned = true;
    m_StunnedTimer = 0;
    m_StunnedPhase = StunPhase::SPIN;
    m_StunneRotationSpeed = FIRST_SPIN_SPEED;
    // The first arc is made here because Crackle makes its first one only at step 45.
    SpawnScattered(*m_ElectricitySpawner, ARC_SCATTER);
    RequestSound(sounds::TURRET_ELECTRIC_SPARKLES);
}

void Cannon::OnStep() {
    if (!m_Stunned) return;
    ++m_StunnedTimer;
    if (m_StunnedPhase != StunPhase::REAIM) Crackle();

    // A phase that ends hands the rest of its step to the next.
    if (m_StunnedPhase == StunPhase::SPIN) Spin();
    if (m_StunnedPhase == StunPhase::WOBBLE) Wobble();
    if (m_StunnedPhase == StunPhase::REAIM) Reaim();
}

void Cannon::Crackle() {
    if (m_StunnedTimer % ARC_STEPS == 0) SpawnScattered(*m_ElectricitySpawner, ARC_SCATTER);
    if (m_StunnedTimer % SPARKLE_STEPS == 0) SpawnScattered(*m_SparkleSpawner, SPARKLE_SCATTER);
    // In each six steps, remainders 0 to 2 show the flash colour and 3 to 5 show white.
    Tint(m_StunnedTimer % FLASH_STEPS < FLASH_STEPS / 2 ? FLASH_COLOR : Color::WHITE);
}

void Cannon::Spin() {
    m_Barrel->SetRotation(m_Barrel->Rotation() + m_StunneRotationSpeed);
    m_StunneRotationSpeed -= SPIN_SLOWING;
    // The speed falls from 34 by 0.8 a step: 5.2 after 36 steps, 4.4 after 37. So the spin ends on
    // step 37, a little over two full turns on.
    if (m_StunneRotationSpeed >= LAST_SPIN_SPEED) return;
    m_StunnedPhase = StunPhase::WOBBLE;
    m_StunnedStartRotation = m_Barrel->Rotation();
}

void Cannon::Wobble() {
    const auto steps = static_cast<float>(m_StunnedTimer);
    // Swings about the fixed angle where the spin ended, so the swings do not add up to a drift.
    m_Barrel->SetRotation(m_StunnedStartRotation + WOBBLE_DEGREES * std::cos(WOBBLE_RADIANS_PER_STEP * steps));
    m_Barrel->SetLocalPosition(CENTER + Vec2::ONE * std::cos(RATTLE_RADIANS_PER_STEP * steps));
    if (m_StunnedTimer < WOBBLE_END_STEP) return;
    // Reaim only turns the barrel, so the last rattle has to be taken back here or it would stay
    // off centre.
    m_Barrel->SetLocalPosition(CENTER);
    m_StunnedPhase = StunPhase::REAIM;
}

void Cannon::Reaim() {
    Tint(Color::WHITE);
    const Ref<Object> hero = FindHero();
    if (!hero) return;
    // The spin leaves angles beyond a full turn, and the remainder picks the short way round: from
    // 725 to 10 the gap is 5, not -715, and this step turns the barrel by 0.5.
    const float gap = std::remainder(AngleTo(hero->Position() + Player::CENTER_OFFSET) - m_Barrel->Rotation(), 360.0f);
    m_Barrel->SetRotation(m_Barrel->Rotation() + gap * REAIM_SHARE_PER_STEP);
}

void Cannon::SyncedShooting() {
    if (!m_Stunned || m_StunnedTimer < RECOVERED_STEP) return;
    // Cleared before the shot, so the stun ends even when Shoot declines because the cannon is off
    // screen.
    m_Stunned = false;
    Shoot();
}

void Cannon::Tint(Color color) {
    for (const auto& [part, name] : {std::pair{m_Sprite, "m_Sprite"}, {m_Barrel, "m_Barrel"}, {m_Rail, "m_Rail"}}) {
        const Ref<SpriteRenderer> sprite = part ? part->Get<SpriteRenderer>() : nullptr;
        if (Found(sprite, *this, fmt::format("a sprite renderer on {}", name))) sprite->color = color;
    }
}

}  // namespace skarvel
