/*
 * Stages the shared show of the boss fights: camera effects, music, particles and pooled blasts,
 * with small probes for scenery and bombs. The functions keep no state of their own and reach the
 * camera, the sound manager and the level through their accessors. The boss's music is started and
 * ended by separate calls.
 */
#include "bosses/staging.h"

#include <cmath>

#include "core/physics_layers.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "player/bomb.h"
#include "player/camera/punch_aberation.h"
#include "player/camera/shake.h"

namespace skarvel::staging {

void ShakeCamera(const Component& asker, const Quake& quake) {
    if (Shake* shake = Shake::Main(asker)) shake->ShakePosition(quake.seconds, quake.volume, quake.vibrato, true, true);
}

void SplitColors(const Component& asker, const Fringe& fringe) {
    if (PunchAberation* fringes = PunchAberation::Main(asker))
        fringes->StretchTo(fringe.volume, fringe.inOutSeconds, fringe.holdSeconds);
}

void SoundAtVolume(const std::string& tag, float volume) {
    SoundManager::Instance()->PlaySound(tag, volume);
}

void LayBossMusicOverTheme(float volume) {
    SoundManager& sounds = *SoundManager::Instance();
    const AudioSource& theme = *sounds.MusicTracks()[SoundManager::THEME_CHANNEL].m_Source;
    const AudioClip music = sounds.FetchMusic(BOSS_MUSIC);
    // Wrapping by the clip's length keeps the start inside the clip: with the theme 70 seconds in
    // and a clip of 60, the music starts at 10. Without a clip or a playing theme it starts at 0.
    const float inStep = music && theme.IsPlaying() ? std::fmod(theme.PlayedSeconds(), music.Seconds()) : 0;
    sounds.PlayMusic(music, SoundManager::ADDED_CHANNEL, volume, inStep, true);
}

void EndBossMusic() {
    SoundManager& sounds = *SoundManager::Instance();
    for (const SoundManager::MusicTrack& track : sounds.MusicTracks())
        if (track.m_Source->Clip() == sounds.FetchMusic(BOSS_MUSIC)) sounds.WipeChannels();
}

void PlayParticles(Object& holder, int odds) {
    for (ParticleSystem* particles : holder.GetAllAtOrBelow<ParticleSystem>())
        if (Random::Int(0, odds) == 0) particles->Play();
}

Object& SpawnBlast(const Component& asker, Template effect, Vec2 position) {
    Object& blast = SimplePool::Spawn(effect, position);
    // A blast without debris is still parented, sounded and returned; only the scattering is left
    // out.
    if (DebrisArc* debris = Found(blast.Get<DebrisArc>(), asker, "debris in its blast")) debris->Explode();
    blast.SetParent(LevelStart::Instance()->m_Pool);
    RequestSound(sounds::EXPLOSION);
    return blast;
}

Vec2 RandomPointIn(Vec2 center, Vec2 size) {
    // `size` is the full width and height, so half of it goes to each side of the centre.
    return center + Vec2{Random::Spread(size.x / 2), Random::Spread(size.y / 2)};
}

bool TouchesScenery(const Object& probe, float radius) {
    return Physics::OverlapCircle(probe.Position(), radius, {layers::INTERACTABLE_SCENERY}) != nullptr;
}

Bomb* BombOf(const Collider& collider) {
    // The layer decides first, so a collider on another layer gives null even if it has a `Bomb`.
    return collider.GetLayer() == layers::KICKABLE ? collider.Get<Bomb>() : nullptr;
}

}  // namespace skarvel::staging
