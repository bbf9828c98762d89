/*
 * Launches copies of a prefab on a random timer or on call. OnFrame runs the clock and applies the
 * limits; a spawn then counts itself, announces itself, takes an instance from SimplePool, hangs
 * it under the pool object, gives it speed and scale, and draws the next interval. The count and
 * distance limits belong to the timer: Burst and direct calls to Spawn pass them by, though they
 * add to the count.
 */
#include "enemies/spawner.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/sound/local_sound.h"
#include "core/sound/sound_request.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/physics/body.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/rumble/rumble_sources.h"

namespace skarvel {

void Spawner::Describe(Schema<Spawner>& schema) {
    schema.Field("m_Prefab", &Spawner::m_Prefab)
        .Field("m_Offset", &Spawner::m_Offset)
        .Field("m_FrequencyMin", &Spawner::m_FrequencyMin)
        .Field("m_FrequencyMax", &Spawner::m_FrequencyMax)
        .Field("m_Pooled", &Spawner::m_Pooled)
        .Field("m_SpawnMax", &Spawner::m_SpawnMax)
        .Field("m_Spawning", &Spawner::m_Spawning)
        .Field("m_AudioClip", &Spawner::m_AudioClip)
        .Field("m_LocalSound", &Spawner::m_LocalSound)
        .Field("m_DistToSpawnWithin", &Spawner::m_DistToSpawnWithin)
        .Field("m_SpawnOnlyWithinDist", &Spawner::m_SpawnOnlyWithinDist)
        .Field("m_Vibration", &Spawner::m_Vibration)
        .Field("m_Direction", &Spawner::m_Direction)
        .Field("m_MaxDirection", &Spawner::m_MaxDirection)
        .Field("m_Force", &Spawner::m_Force)
        .Field("m_MaxForce", &Spawner::m_MaxForce)
        .Field("m_UseParentX", &Spawner::m_UseParentX)
        .Field("m_UseScale", &Spawner::m_UseScale)
        .Field("m_Pool", &Spawner::m_Pool)
        .Method("Spawn", &Spawner::Spawn)
        .MethodWith<bool>("Spawn", &Spawner::Spawn)
        .Method("Burst", &Spawner::Burst)
        .MethodWith<bool>("Burst", &Spawner::Burst)
        .Method("Play", &Spawner::Play)
        .Method("Stop", &Spawner::Stop)
        .MethodWith("PlayForXSeconds", &Spawner::PlayForXSeconds)
        .MethodWith("UseScale", &Spawner::UseScale)
        .MethodWith("SpawnScale", &Spawner::SpawnScale);
}

void Spawner::OnEnable() {
    Listen<"InGameLoaded">(this, &Spawner::GetPool);
}

void Spawner::OnFirstFrame() {
    m_SpawnScale = Vec2::ONE;
    // Unlimited spawners, with a maximum of 0, still preload one.
    SimplePool::Preload(m_Prefab, std::max(1, m_SpawnMax));
    DrawInterval();
}

void Spawner::OnFrame() {
    if (!m_Spawning) return;
    m_SpawnClock += Clock::Delta();
    if (m_SpawnClock <= m_CurrentFreq) return;
    // Cleared even when nothing is spawned, so a spawner out of range waits the same interval
    // again before it looks.
    m_SpawnClock = 0;

    const bool isSpent = m_SpawnMax != 0 && m_SpawnCount >= m_SpawnMax;
    if (!isSpent && !IsTooFarFromCamera()) Spawn(m_UseScale ? m_SpawnScale : Vec2::ONE);
}

Object& Spawner::Spawn(float rotation, Vec2 scale) {
    ++m_SpawnCount;
    AnnounceSpawn();

    Object& instance = SimplePool::Spawn(m_Prefab, Position() + m_Offset, rotation);
    // The pool is looked up here even without m_Pooled, unless one is set already. Without any,
    // the instance keeps the parent it came with.
    if (!m_Pool) m_Pool = LevelStart::Instance()->m_Pool;
    if (m_Pool) instance.SetParent(m_Pool);
    if (const Ref<Body> body = instance.Get<Body>()) body->SetVelocity(DrawLaunchVelocity());
    DrawInterval();
    // Comes after SetParent, since a local scale counts against the parent.
    instance.SetLocalScale(scale);
    return instance;
}

void Spawner::Burst(int count, bool) {
    for (int spawned = 0; spawned < count; ++spawned) Spawn();
}

void Spawner::Stop() {
    m_Spawning = false;
    m_SpawnClock = 0;
    // Otherwise the timer of an earlier PlayForXSeconds would cut short a later Play.
    m_SwitchOff.Kill();
}

void Spawner::PlayForXSeconds(float duration) {
    // A spawner already running keeps its own end: the call neither extends nor limits it.
    if (m_Spawning) return;
    m_Spawning = true;
    m_SwitchOff = After(duration, [this] { Stop(); }).Scaled();
}

void Spawner::GetPool() {
    if (m_Pooled && LevelStart::HasInstance()) m_Pool = LevelStart::Instance()->m_Pool;
}

bool Spawner::IsTooFarFromCamera() const {
    const Ref<Camera> camera = Camera::Main();
    if (!m_SpawnOnlyWithinDist || !camera) return false;
    const Vec2 gap = camera->Position() - Position();
    // Taking the larger gap makes the range a square: at 100, a camera 90 away on both axes is
    // near enough.
    return std::max(std::abs(gap.x), std::abs(gap.y)) > m_DistToSpawnWithin;
}

void Spawner::AnnounceSpawn() const {
    if (!m_AudioClip.IsEmpty()) {
        if (m_LocalSound)
            m_LocalSound->PlaySound(m_AudioClip);
        else
            RequestSound(m_AudioClip);
    }
    if (m_Vibration) m_Vibration->PlayVibrate();
}

Vec2 Spawner::DrawLaunchVelocity() const {
    // Follows the spawner's travel: direction (1, 1) while it moves left gives (-1, 1), scaled to
    // length m_Force. The maxima play no part.
    if (const Ref<Body> own = Get<Body>(); own && m_UseParentX)
        return Vec2{m_Direction.x * Sign(own->Velocity().x), m_Direction.y}.Normalized() * m_Force;

    const Vec2 direction{Random::Range(m_Direction.x, m_MaxDirection.x),
                         Random::Range(m_Direction.y, m_MaxDirection.y)};
    // Normalizing leaves only the angle of the draw, so the speed comes from the force range
    // alone.
    return direction.Normalized() * Random::Range(m_Force, m_MaxForce);
}

void Spawner::DrawInterval() {
    m_CurrentFreq = Random::Range(m_FrequencyMin, m_FrequencyMax);
}

}  // namespace skarvel
