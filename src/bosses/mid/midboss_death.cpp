/*
 * Plays the boss's death as a timetable of delayed calls counted from DeathSequence: the eye pops
 * out, it bursts along with the listed spike balls, a chain of explosions runs, and two carapace
 * halves take the boss's place. The halves are physics bodies that the explosions toss upwards,
 * hardest of all in BlowApart, before they are frozen and BossDefeated goes out. The timetable
 * outlasts the boss's own active object, so the later steps need its tweens to go on running.
 * RestoreCarapace undoes the swap.
 */
#include "bosses/mid/midboss.h"
#include "bosses/staging.h"
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/sorting_layers.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "levels/rooms/level.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {
namespace {

const AnimatorState DEATH1_ANIM{"death1"};
const AnimatorState DEATH2_ANIM{"death2"};

constexpr Vec2 DEAD_EYE_OFFSET{0, 4};
constexpr Vec2 DEAD_EYE_VELOCITY{40, 70};
constexpr int EXPLOSION_COUNT = 10;
constexpr int EXPLOSIONS_PER_TOSS = 3;
constexpr float EXPLOSION_GAP_SECONDS = 0.2f;
constexpr float EXPLOSION_SPREAD = 40;
constexpr staging::Quake EXPLOSION{0.3f, 15, 200};
constexpr Vec2 CARAPACE_TOP_PLACE{0.7f, 107};
constexpr Vec2 CARAPACE_BOTTOM_PLACE{0, 52.8f};
constexpr float EYE_POPS_AT_SECONDS = 1.5f;
constexpr float EYE_BURSTS_AT_SECONDS = 2.3f;
constexpr float EXPLOSIONS_AT_SECONDS = 2.5f;
constexpr float CARAPACE_LOOSE_AT_SECONDS = 3.5f;
constexpr float LEAST_TOSS_SPEED = 100;
constexpr float MOST_TOSS_SPEED = 120;
constexpr float LAST_TOP_SPEED = 280;
constexpr float LAST_BOTTOM_SPEED = 140;
constexpr float LEFT_BLAST_AT_SECONDS = 1.15f;
constexpr float RIGHT_BLAST_AT_SECONDS = 1.3f;
constexpr float LAST_BLAST_OFFSET = 20;
constexpr float CARAPACE_RESTS_AT_SECONDS = 2;
constexpr float DEFEATED_AT_SECONDS = 3;
constexpr float MUSIC_FADE_SECONDS = 1;

}  // namespace

// A loose half has its box on and is moved by physics; otherwise it is kinematic with its box off.
// Speed and spin are zeroed both ways, so no old motion carries over when a half is frozen or
// freed.
void Midboss::SetLoose(Object& half, bool loose) const {
    if (BoxCollider* box = Found(half.Get<BoxCollider>(), *this, "a box on each half of its carapace"))
        box->SetEnabled(loose);
    Body* body = CarapaceBody(half);
    if (!body) return;
    body->SetKinematic(!loose);
    body->SetVelocity(Vec2::ZERO);
    body->SetAngularVelocity(0);
}

Body* Midboss::CarapaceBody(const Object& half) const {
    return Found(half.Get<Body>(), *this, "a body on each half of its carapace");
}

void Midboss::DeathSequence() {
    Log::Info("DIE !!!!!!!!!!!!");
    m_Anim->Play(DEATH1_ANIM);
    RequestSound(sounds::MIDBOSS_DEATH);
    Later(EYE_POPS_AT_SECONDS, [this] {
        m_Anim->Play(DEATH2_ANIM);
        SpawnDeadEye();
        RequestSound(sounds::TURNIP_SPAWN);
    });
    Later(EYE_BURSTS_AT_SECONDS, [this] { BurstEyeAndSpikeBalls(); });
    Later(EXPLOSIONS_AT_SECONDS, [this] { SpawnExplosions(); });
    Later(CARAPACE_LOOSE_AT_SECONDS, [this] { ReplaceWithDeadCarapace(); });
}

void Midboss::SpawnDeadEye() {
    m_DeadEye = &Throw(m_DeadEyePrefab, m_SpikeBallSpawnPoint->Position() + DEAD_EYE_OFFSET, DEAD_EYE_VELOCITY);
}

// Must come after SpawnDeadEye, since it dereferences m_DeadEye. The list is emptied because the
// balls have gone back to the pool, where they may be handed out again.
void Midboss::BurstEyeAndSpikeBalls() {
    const auto burst = [this](Object& thrown) {
        SpawnExplosion(thrown.Position());
        SimplePool::Despawn(thrown);
    };
    burst(*m_DeadEye);
    for (const Ref<Object>& ball : m_SpikeBalls) burst(*ball);
    m_SpikeBalls.clear();
}

void Midboss::SpawnExplosions() {
    const Tween chain = CreateTween();
    // Ten blasts 0.2 seconds apart; counts 3, 6 and 9 also toss the halves. The tosses and the
    // final BlowApart add no wait of their own, so they go off with the blast before them.
    for (int count = 1; count <= EXPLOSION_COUNT; ++count) {
        chain.Wait(EXPLOSION_GAP_SECONDS).Call([this] { ExplodeAtEyeLevel(Random::Spread(EXPLOSION_SPREAD)); });
        if (count % EXPLOSIONS_PER_TOSS != 0) continue;
        chain.Call([this] {
            const float topSpeed = Random::Range(LEAST_TOSS_SPEED, MOST_TOSS_SPEED);
            TossCarapace(topSpeed, Random::Range(LEAST_TOSS_SPEED, MOST_TOSS_SPEED));
            BringBackJungleMusic();
        });
    }
    chain.Call([this] { BlowApart(); });
}

void Midboss::SpawnExplosion(Vec2 position) const {
    Object& blast = staging::SpawnBlast(*this, m_ExplodeEffect, position);
    if (SpriteRenderer* picture = Found(blast.GetAtOrBelow<SpriteRenderer>(), *this, "a picture in its blast"))
        picture->sortingLayer = sorting::EFFECTS;
    staging::ShakeCamera(*this, EXPLOSION);
}

void Midboss::ExplodeAtEyeLevel(float offsetX) const {
    SpawnExplosion({Position().x + offsetX, m_SpikeBallSpawnPoint->Position().y});
}

// Sets the whole velocity, so any sideways speed becomes 0 as well; KeepCarapaceInPlace relies on
// that.
void Midboss::TossCarapace(float topSpeed, float bottomSpeed) {
    if (Body* top = CarapaceBody(*m_DeadCarapaceTop)) top->SetVelocity({0, topSpeed});
    if (Body* bottom = CarapaceBody(*m_DeadCarapaceBottom)) bottom->SetVelocity({0, bottomSpeed});
}

void Midboss::BringBackJungleMusic() {
    SoundManager::Instance()->TweenMusicVolume(SoundManager::THEME_CHANNEL, 0, MUSIC_FADE_SECONDS, false);
    Later(MUSIC_FADE_SECONDS,
          [] { SoundManager::Instance()->PlayMusic(music::JUNGLE_MAIN, SoundManager::THEME_CHANNEL, 1); });
}

void Midboss::BlowApart() {
    TossCarapace(LAST_TOP_SPEED, LAST_BOTTOM_SPEED);
    Later(LEFT_BLAST_AT_SECONDS, [this] { ExplodeAtEyeLevel(-LAST_BLAST_OFFSET); });
    Later(RIGHT_BLAST_AT_SECONDS, [this] { ExplodeAtEyeLevel(LAST_BLAST_OFFSET); });
    Later(CARAPACE_RESTS_AT_SECONDS, [this] {
        for (Object* half : CarapaceHalves()) SetLoose(*half, false);
    });
    Later(DEFEATED_AT_SECONDS, [this] { Messenger<Midboss*>::Broadcast("BossDefeated", this); });
}

void Midboss::ReplaceWithDeadCarapace() {
    // The halves move to the level before the boss is switched off, so that they no longer hang
    // under the object being deactivated.
    for (Object* half : CarapaceHalves()) {
        half->SetParent(&Part<TileData>().m_LevelRef->Owner());
        half->SetActive(true);
    }
    Part<SpriteRenderer>("sprite").SetEnabled(false);
    Owner().SetActive(false);
}

void Midboss::RestoreCarapace() {
    for (Object* half : CarapaceHalves()) {
        half->SetActive(false);
        half->SetParent(&Owner());
        // Needed for a second death: BlowApart leaves the halves frozen, and
        // ReplaceWithDeadCarapace does not loosen them.
        SetLoose(*half, true);
    }
    // Set after the halves are back under the boss, as these places are relative to the parent.
    m_DeadCarapaceTop->SetLocalPosition(CARAPACE_TOP_PLACE);
    m_DeadCarapaceBottom->SetLocalPosition(CARAPACE_BOTTOM_PLACE);
}

// Gives each half its own vertical speed back through TossCarapace, which strips the sideways
// drift: a top moving at (12, 90) goes on at (0, 90). Does nothing while the top half is inactive.
void Midboss::KeepCarapaceInPlace() {
    if (!m_DeadCarapaceTop->IsActive()) return;
    const Body* top = CarapaceBody(*m_DeadCarapaceTop);
    const Body* bottom = CarapaceBody(*m_DeadCarapaceBottom);
    if (top && bottom) TossCarapace(top->Velocity().y, bottom->Velocity().y);
}

std::array<Object*, 2> Midboss::CarapaceHalves() const {
    return {m_DeadCarapaceTop, m_DeadCarapaceBottom};
}

}  // namespace skarvel
