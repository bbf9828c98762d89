/*
 * Gathers the texts by which code refers to audio into typed constants, in three namespaces:
 * effects, music and single clips. The type of a constant decides which list its text must be
 * found in. That text is the key and is compared as a whole, with case, spaces and underscores,
 * while the constant's own name is free to differ. A new constant therefore needs the exact
 * spelling that the list holds, and the type that fits it.
 */
#pragma once

#include "core/sound/sound_tag.h"

// The sound effects and music that the game's code names. The bake makes them of assets/sounds and assets/music; the
// game checks these against what it made as it starts.

namespace skarvel::sounds {

// As inline variables these are one object each across the program, however many files include the
// header, so each name is built once.
inline const SoundName BARREL_BREAK{"Barrel_Break"};
inline const SoundName BLUE_SAUCE_SPIKE{"blue_sauce_spike"};
// The spaces are part of the tag: "BombEnemyBounce" would be a different one.
inline const SoundName BOMB_ENEMY_BOUNCE{"Bomb Enemy Bounce"};
inline const SoundName BOSS_APPEAR{"Boss_Appear"};
inline const SoundName BOSS_APPEAR_ROAR{"Boss_AppearRoar"};
inline const SoundName BOSS_DEATH_ROAR{"Boss_DeathRoar"};
inline const SoundName BOSS_FIRE_ARC{"Boss_FireArc"};
inline const SoundName BOSS_FIRE_TRACKED{"Boss_FireTracked"};
inline const SoundName BOSS_GEM_HIT{"Boss_GemHit"};
inline const SoundName BOSS_HEAD_HIT_BOMB{"Boss_HeadHitBomb"};
inline const SoundName BOSS_HEAD_HIT_FLOOR{"Boss_HeadHitFloor"};
inline const SoundName BOSS_INTRO{"Boss_Intro"};
inline const SoundName BOSS_LASER{"Boss_Laser"};
inline const SoundName BOSS_LAVA_SHOT{"Boss_LavaShot"};
inline const SoundName BOSS_SPAWN_BUG{"Boss_SpawnBug"};
inline const SoundName BOSS_WEAK_POINT_HIT{"Boss_WeakPointHit"};
inline const SoundName BOSS_WEAK_POINT_RETRACT{"Boss_WeakPointRetract"};
inline const SoundName BOSS_WINDUP{"Boss_Windup"};
inline const SoundName CANNON_SHOOT{"CannonShoot"};
inline const SoundName CHASE_END{"Chase_End"};
inline const SoundName CHASE_HUM{"Chase_Hum"};
inline const SoundName CHASE_LOOP{"Chase_Loop"};
// This is the tag of an effect. The constant of the same name in skarvel::clips holds
// "chase_siren", the name of a clip, and the two are looked up in different ways.
inline const SoundName CHASE_SIREN{"Chase_Siren"};
inline const SoundName CHASE_START{"Chase_Start"};
inline const SoundName CHECKPOINT_BOMB_VACUUM{"Checkpoint_BombVacuum"};
inline const SoundName CHECKPOINT_DOOR1{"Checkpoint_Door1"};
inline const SoundName CHECKPOINT_DOOR2{"Checkpoint_Door2"};
inline const SoundName CHECKPOINT_ERROR{"Checkpoint_Error"};
inline const SoundName CHECKPOINT_UNLOCK{"Checkpoint_Unlock"};
inline const SoundName COLLECTION_TRAIL{"Collection_Trail"};
inline const SoundName CRUMBLE_TILE{"Crumble tile"};
inline const SoundName DEATH{"Death"};
inline const SoundName ENDING{"Ending"};
inline const SoundName EXPLOSION{"Explosion"};
inline const SoundName GAME_INTRO{"GameIntro"};
inline const SoundName GAME_OVER_SCREEN{"Game_Over_Screen"};
inline const SoundName GHOST_APPEAR{"Ghost appear"};
inline const SoundName HEAD_BUMP{"HeadBump"};
inline const SoundName IDOL_ANGRY{"idol_angry"};
inline const SoundName IDOL_HAPPY{"idol_happy"};
inline const SoundName IDOL_NORMAL{"idol_normal"};
inline const SoundName KEY_UNLOCK{"KeyUnlock"};
inline const SoundName KICK_BOMB{"KickBomb"};
inline const SoundName LAVA_SPLASH{"Lava_splash"};
inline const SoundName LAY_BOMB{"LayBomb"};
inline const SoundName MENU_NAV_BACK{"MenuNavBack"};
inline const SoundName MENU_NAV_HORIZONTAL{"MenuNavHorizontal"};
inline const SoundName MENU_NAV_SELECT{"MenuNavSelect"};
inline const SoundName MENU_NAV_TICK{"MenuNavTick"};
inline const SoundName MIDBOSS_DEATH{"Midboss_death"};
inline const SoundName MIDBOSS_HIT_WALL{"Midboss_hit_wall"};
inline const SoundName MIDBOSS_LAND{"Midboss_land"};
inline const SoundName MIDBOSS_ROAR{"Midboss_roar"};
inline const SoundName MIDBOSS_SPIKEBALL_APPEAR{"Midboss_spikeball_appear"};
inline const SoundName MIDBOSS_SPIT_WORKER_CHARGE{"Midboss_spit_worker_charge"};
// The words run together with a capital B here, unlike the "Midboss_" tags above, so the text
// can't be put together from their prefix.
inline const SoundName MID_BOSS_OPEN_EYE{"MidBossOpenEye"};
inline const SoundName PIPE_IN{"PipeIn"};
inline const SoundName PIPE_OUT{"PipeOut"};
inline const SoundName PLUMKIN_CLUCK{"Plumkin_Cluck"};
inline const SoundName PLUMKIN_DEATH_SQUAWK{"Plumkin_Death_Squawk"};
inline const SoundName PLUMKIN_FALL_GROUND{"Plumkin_fall_ground"};
inline const SoundName PLUMKIN_SPEECH_BUBBLE{"plumkin_speech_bubble"};
inline const SoundName QUORVEX_INTRO{"QuorvexIntro"};
inline const SoundName RESPAWN{"Respawn"};
inline const SoundName RESPAWN_TRAIL{"Respawn_Trail"};
inline const SoundName SECRET_REVEALED{"Secret_revealed"};
inline const SoundName SHELLSPIN{"shellspin"};
inline const SoundName SHELL_JUMP{"ShellJump"};
inline const SoundName SHELL_LAND{"ShellLand"};
// "SkullBounce" and "Skull_bounce" are two separate tags. Swapping them would still pass the check
// at the start, and each constant would then ask for the other's sound.
inline const SoundName SKULL_BOUNCE{"SkullBounce"};
inline const SoundName SKULL_BOUNCE_THUD{"Skull_bounce"};
inline const SoundName SKULL_FIRE{"Skull_fire"};
inline const SoundName SKULL_HIT_EXPLODE{"SkullHitExplode"};
inline const SoundName SKULL_HIT_FLASH{"SkullHitFlash"};
inline const SoundName SPEAR_ALERT{"SpearAlert"};
inline const SoundName SPEAR_CHARGE{"SpearCharge"};
inline const SoundName SPEAR_DEATH{"SpearDeath"};
inline const SoundName SPEAR_HIT{"SpearHit"};
inline const SoundName SQUAWK{"Squawk"};
inline const SoundName STOMP{"Stomp"};
inline const SoundName TRAP_DOOR{"TrapDoor"};
inline const SoundName TURNIP_REGROW{"Turnip_regrow"};
inline const SoundName TURNIP_SPAWN{"TurnipSpawn"};
inline const SoundName TURRET_ELECTRIC_SPARKLES{"Turret_electric_sparkles"};
inline const SoundName WARNING{"Warning"};
inline const SoundName WHITEOUT{"Whiteout"};

}  // namespace skarvel::sounds

namespace skarvel::music {

// These are looked up among the music alone, so an effect with the same text does not count.
inline const MusicName BOSS_LOOP{"BossLoop"};
inline const MusicName CHASE{"Chase"};
inline const MusicName JUNGLE_MAIN{"JungleMain"};
inline const MusicName MAIN_MENU{"MainMenu"};
// "MainMenu" and "MainMenuTop" must each exist: a name is not matched by its beginning.
inline const MusicName MAIN_MENU_TOP{"MainMenuTop"};
inline const MusicName TEMPLE_MAIN{"TempleMain"};

}  // namespace skarvel::music

/// Loops are let go of by the name of their clip.
namespace skarvel::clips {

// These texts are compared with the names of the clips inside the effects, not with the tags that
// group them.
inline const SoundClipName CHAINSAW_LOOP{"chainsaw_loop"};
inline const SoundClipName CHAINSAW_TICKOVER{"chainsaw_tickover"};
inline const SoundClipName CHASE_SIREN{"chase_siren"};
inline const SoundClipName MIDBOSS_SNORE{"midboss_snore"};
// The text is the same as that of sounds::SHELLSPIN, but it is checked as a clip. So there must be
// both an effect with this tag and a clip with this name, and renaming one leaves the other
// constant as it was.
inline const SoundClipName SHELLSPIN{"shellspin"};

}  // namespace skarvel::clips
