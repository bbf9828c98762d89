#pragma once

#include <string>

#include "core/sound/sounds.h"
#include "engine/scene/template.h"

namespace skarvel {

class Bomb;
class Collider;
class Component;
class Object;

/// The effects and probes that both fights are made of.
namespace staging {

inline const MusicName& BOSS_MUSIC = music::BOSS_LOOP;

/// Takes over from any shake that is running, and puts the camera back afterwards.
struct Quake {
    float seconds;
    float volume;
    int vibrato;
};

/// The picture's colours part by `volume`, hold, and join again.
struct Fringe {
    float volume;
    float inOutSeconds;
    float holdSeconds;
};

// What only shows is left out, and logged as what `asker` is missing, when the main camera lacks it.
void ShakeCamera(const Component& asker, const Quake& quake);
void SplitColors(const Component& asker, const Fringe& fringe);
void SoundAtVolume(const std::string& tag, float volume);
void SoundAtVolume(const char* tag, float volume) = delete;  ///< Code names a sound through a constant.
/// Starts the boss's music on the added channel, over the world's theme and in step with it, for the two are written
/// to be as long as each other.
void LayBossMusicOverTheme(float volume);
/// Clears the music if it is a boss's. The game starts a world's music again only when it finds none, so the boss's
/// would otherwise go on after a game over.
void EndBossMusic();

/// Each particle system at or under `holder` plays, with a chance of 1 in `odds`.
void PlayParticles(Object& holder, int odds = 1);
/// An explosion's look and sound, without its force.
Object& SpawnBlast(const Component& asker, Template effect, Vec2 position);
Vec2 RandomPointIn(Vec2 center, Vec2 size);
bool TouchesScenery(const Object& probe, float radius);
/// Null unless the collider is a bomb's body.
Bomb* BombOf(const Collider& collider);

}  // namespace staging
}  // namespace skarvel
