/*
 * Counts down a lifetime and then hands the object back to the pool. OnEnable or a call to Play
 * starts the count, OnFrame advances it, and BeginEnding runs the shrink or flicker whose
 * completion calls Despawn. The object is reused, so OnEnable also undoes what an earlier ending
 * left on it.
 */
#include "core/spawning/despawn_after_time.h"

#include "core/pool/simple_pool.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr Vec2 SHRUNK_SCALE{0.1f, 0.1f};

}  // namespace

void DespawnAfterTime::Describe(Schema<DespawnAfterTime>& schema) {
    using Self = DespawnAfterTime;
    schema.Field("m_Time", &Self::m_Time)
        .Field("m_AdditiveVariance", &Self::m_AdditiveVariance)
        .Field("m_PlayOnAwake", &Self::m_PlayOnAwake)
        .Field("m_FlickerOnDespawn", &Self::m_FlickerOnDespawn)
        .Field("m_FlickerDuration", &Self::m_FlickerDuration)
        .Field("m_ShrinkOnDespawn", &Self::m_ShrinkOnDespawn)
        .Field("m_ShrinkDuration", &Self::m_ShrinkDuration)
        .Method("Reset", &Self::Reset)
        .Method("Play", &Self::Play)
        .MethodWith("Play", &Self::Play)
        .Method("Despawn", &Self::Despawn);
}

void DespawnAfterTime::Reset() {
    m_InternalClock = 0;
    m_IsDespawning = false;
    m_LocalTime = m_Time + Random::Spread(m_AdditiveVariance);
}

void DespawnAfterTime::Play(float seconds) {
    // Replaces the drawn lifetime but leaves the clock alone, so time already counted is part of
    // these seconds.
    m_LocalTime = seconds;
    Play();
}

void DespawnAfterTime::Despawn() {
    m_IsDespawning = false;
    m_InternalClock = 0;
    SimplePool::Despawn(Owner());
}

void DespawnAfterTime::OnEnable() {
    // A countdown that was started before the object was enabled keeps its own lifetime.
    if (m_PlayOnAwake && !m_IsDespawning) {
        Reset();
        Play();
        // A shrink leaves a pooled object at a tenth of its size.
        Owner().SetLocalScale(Vec2::ONE);
    }
    if (m_FlickerOnDespawn) SetFlickering(false);
}

void DespawnAfterTime::OnFrame() {
    if (!m_IsDespawning) return;
    m_InternalClock += Clock::Delta();
    if (m_InternalClock >= m_LocalTime) BeginEnding();
}

void DespawnAfterTime::BeginEnding() {
    // Cleared first, or OnFrame would begin the ending again on each frame while the shrink or
    // flicker runs.
    m_IsDespawning = false;
    const auto despawn = [this] { Despawn(); };
    // Shrinking wins if both are asked for. The variance only lengthens an ending: 0.5 seconds
    // with a variance of 0.2 gives 0.5 to 0.7.
    if (m_ShrinkOnDespawn) {
        const float seconds = m_ShrinkDuration + Random::Range(0, m_AdditiveVariance);
        m_Ending = Animate(Owner()).Scale(SHRUNK_SCALE, seconds).OnComplete(despawn);
    } else if (m_FlickerOnDespawn) {
        SetFlickering(true);
        m_Ending = After(m_FlickerDuration + Random::Range(0, m_AdditiveVariance), despawn);
    } else {
        Despawn();
    }
}

void DespawnAfterTime::SetFlickering(bool flickering) {
    SpriteRenderer* sprite = Found(Owner().GetAtOrBelow<SpriteRenderer>(), *this, "a sprite renderer to flicker");
    if (sprite) sprite->OwnMaterial().SetFloat("_IsFlickering", flickering ? 1 : 0);
}

}  // namespace skarvel
