/*
 * Runs a chase from a warning hum to the final crash. ToggleFunction() starts it: after a short
 * alarm the saw sets off along its path, while OnFrame() watches for the hero's escape.
 * StopMovementAtEnd() stages the crash, and StopEffects() ends the chase and clears its pending
 * tweens. m_IsPlaying divides the two phases, as the hum is handled only while no chase is on.
 */
#include "enemies/hazards/big_saw.h"

#include "core/bus/messenger.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "enemies/surroundings.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "levels/paths/on_path.h"
#include "levels/rooms/tile_data.h"
#include "objects/timelines/tween_sequence.h"
#include "player/camera/screen_effect.h"

namespace skarvel {
namespace {

const AnimatorState SIREN{"Base Layer.Siren"};
const AnimatorState IDLE{"Base Layer.Idle"};

// Loops are started by a sound but stopped by a clip name, so the hum and engine names here have
// to match what CHASE_HUM and CHASE_LOOP play.
const SoundClipName& HUM_CLIP = clips::CHAINSAW_TICKOVER;
const SoundClipName& ENGINE_CLIP = clips::CHAINSAW_LOOP;
const SoundClipName& SIREN_CLIP = clips::CHASE_SIREN;

constexpr Vec2 BLADE_CENTER{64, -64};
constexpr float JOLT_AT_SECONDS = 0.5f;
constexpr float JOLT_DEGREES = -5;
constexpr float JOLT_SECONDS = 0.3f;
constexpr float SET_OFF_AT_SECONDS = 1.5f;
constexpr float ESCAPE_X = 2933;  ///< From the room's left edge.
constexpr float MUSIC_FADE_SECONDS = 1;
constexpr float CRASH_STEAM_SECONDS = 1;
constexpr float DEATH_FLASH_SECONDS = 0.15f;

void StopClip(const SoundClipName& clip) {
    SoundManager::Instance()->StopSound(clip, true);
}

// Uses the same channel as the chase music and so takes its place.
void PlayWorldTheme() {
    SoundManager::Instance()->PlayMusic(music::TEMPLE_MAIN, SoundManager::THEME_CHANNEL, 1);
}

}  // namespace

void BigSaw::Describe(Schema<BigSaw>& schema) {
    schema.Needs<TileData>()
        .Field("m_OverlayMat", &BigSaw::m_OverlayMat)
        .Field("m_SteamPuffs", &BigSaw::m_SteamPuffs)
        .Field("m_Wobble", &BigSaw::m_Wobble)
        .Field("m_Siren", &BigSaw::m_Siren)
        .Field("m_Arm", &BigSaw::m_Arm)
        .Field("m_PathComponent", &BigSaw::m_PathComponent)
        .Field("m_Debris", &BigSaw::m_Debris)
        .Field("m_Blade", &BigSaw::m_Blade)
        .Field("m_HumRange", &BigSaw::m_HumRange)
        .Field("m_HumRangeOffset", &BigSaw::m_HumRangeOffset)
        .Method("ToggleFunction", &BigSaw::ToggleFunction)
        .Method("StopMovementAtEnd", &BigSaw::StopMovementAtEnd)
        .Method("StopEffects", &BigSaw::StopEffects)
        .Method("Reset", &BigSaw::Reset);
}

void BigSaw::OnCreate() {
    m_TileData = &Part<TileData>();
}

void BigSaw::OnEnable() {
    // Its group is built while the title is still shown, whose camera has no alarm to give.
    if (Scenes::Active() == scenes::IN_GAME) RefreshEffectReference();
    Listen<"PausePressed">(this, &BigSaw::TogglePause);
    Listen<"ExitLevel">(this, &BigSaw::ExitLevel);
}

// "ExitLevel" is not enough: the saw hums again at once for a hero who stands near while the picture closes.
void BigSaw::OnDisable() {
    // The manager may already be gone when this runs, so its existence is asked about first.
    if (SoundManager::HasInstance()) Silence();
}

void BigSaw::OnFrame() {
    // The chase comes before the room check, so the escape is watched for even if the current room
    // changes. The last branch tests m_PlayingHum to avoid stopping the clips on every frame.
    if (m_IsPlaying)
        WatchForEscape();
    else if (IsInCurrentRoom(m_TileData))
        HumWhenNear();
    else if (m_PlayingHum)
        Silence();
}

void BigSaw::HumWhenNear() {
    const Ref<Object> hero = FindHero();
    if (!hero) return;
    const float distance = Distance(hero->Position(), Position() + m_HumRangeOffset);
    // A finished path or a dead hero only keeps the hum from starting; one already playing ends by
    // distance. At exactly m_HumRange nothing changes.
    if (!m_PlayingHum && distance < m_HumRange && !m_PathComponent->IsComplete() && !IsHeroDead()) {
        m_PlayingHum = true;
        SoundManager::Instance()->PlaySoundLooped(sounds::CHASE_HUM, 1);
    } else if (m_PlayingHum && distance > m_HumRange) {
        m_PlayingHum = false;
        StopClip(HUM_CLIP);
    }
}

void BigSaw::Silence() {
    m_PlayingHum = false;
    for (const SoundClipName* clip : {&ENGINE_CLIP, &SIREN_CLIP, &HUM_CLIP}) StopClip(*clip);
}

void BigSaw::ToggleFunction() {
    if (m_IsPlaying)
        StopEffects();
    else
        StartChase();
}

void BigSaw::StartChase() {
    // Set before the alarm rather than at the departure, so OnFrame() cannot start the hum again
    // during the 1.5 seconds between.
    m_IsPlaying = true;
    Silence();
    PrepareAlarm();
    RequestSound(sounds::CHASE_START);
    SoundManager::Instance()->WipeChannels();
    SoundManager::Instance()->PlayMusic(music::CHASE, SoundManager::THEME_CHANNEL, 1, 0, true);
    // Both times count from the start of the sequence, so the saw leaves one second after the
    // jolt. The target lets WindDown() cancel whichever call is still to come.
    NewSequence().Target(*this).CallAt(JOLT_AT_SECONDS, [this] { Jolt(); }).CallAt(SET_OFF_AT_SECONDS, [this] {
        SetOff();
    });
}

void BigSaw::Jolt() {
    m_SteamPuffs->Play();
    Animate(*m_Arm).PunchRotation(JOLT_DEGREES, JOLT_SECONDS);
    Messenger<>::Broadcast("StandardShake");
    m_Siren->Play(SIREN);
}

void BigSaw::SetOff() {
    Messenger<>::Broadcast("StandardShake");
    m_Wobble->PlaySequence();
    // The steam started by Jolt() ends as the saw moves.
    m_SteamPuffs->Stop();
    m_PathComponent->Stop(false);
    m_PathComponent->Resume();
    SoundManager::Instance()->PlaySoundLooped(sounds::CHASE_LOOP, 1);
}

void BigSaw::WatchForEscape() {
    const Ref<Object> hero = FindHero();
    // The flag lets the fade start only once in a chase; Reset() clears it for the next.
    if (m_PlayerHasReachedEnd || !hero) return;
    // With the room's left edge at x = 1000, the hero has escaped once past 3933.
    if (hero->Position().x - LevelStart::Instance()->GetCurrentLevelPosGlobal().x <= ESCAPE_X) return;
    m_PlayerHasReachedEnd = true;
    SoundManager::Instance()->TweenMusicVolume(SoundManager::THEME_CHANNEL, 0, MUSIC_FADE_SECONDS, false);
    // The wait is as long as the fade, so the world theme starts when the chase music has reached
    // silence. It is also tied to the saw, so WindDown() drops it if it is still pending.
    NewSequence().Target(*this).Wait(MUSIC_FADE_SECONDS).Call(PlayWorldTheme);
}

void BigSaw::StopMovementAtEnd() {
    // Calls before the end of the path do nothing. The crash leaves m_IsPlaying set; that is
    // cleared by StopEffects().
    if (!m_PathComponent->IsComplete()) return;
    m_Siren->Play(IDLE);
    m_Wobble->Reset();
    m_Wobble->Stop();
    Messenger<>::Broadcast("StandardShake");
    RequestSound(sounds::CHASE_END);
    PlayWorldTheme();
    m_SteamPuffs->Play();
    for (const Ref<DebrisArc>& debris : m_Debris) debris->Explode();
    After(CRASH_STEAM_SECONDS, [this] { m_SteamPuffs->Stop(); });
}

void BigSaw::StopEffects() {
    StopClip(ENGINE_CLIP);
    StopClip(HUM_CLIP);
    // Cleared at once, not in WindDown(), so OnFrame() leaves the chase even while the routine is
    // still waiting.
    m_PlayingHum = m_IsPlaying = false;
    Start(WindDown());
}

Routine BigSaw::WindDown() {
    // After a death the tweens and the alarm last 0.15 seconds longer; otherwise there is no wait.
    if (IsHeroDead()) co_await Seconds(DEATH_FLASH_SECONDS);
    // Removes the calls that StartChase() and WatchForEscape() tied to this saw, so none fires
    // after the chase is over.
    Tweens::Kill(*this);
    EndAlarm();
}

void BigSaw::ExitLevel() {
    // Needed besides StopEffects(), which does not stop the siren clip.
    Silence();
    if (m_ScreenEffect) m_ScreenEffect->SetEnabled(true);
    StopEffects();
}

void BigSaw::Reset() {
    // A hero who leaves the room ahead of the crash must not take the chase music along.
    if (m_IsPlaying && !IsHeroDead()) PlayWorldTheme();
    // Has to follow the music check, because StopEffects() clears the m_IsPlaying it reads.
    if (m_IsPlaying) StopEffects();
    m_Wobble->Reset();
    m_Wobble->Stop();
    // Puts the blade back at its resting place and angle, so the next chase starts from the same
    // pose.
    m_Blade->SetLocalPosition(BLADE_CENTER);
    m_Blade->SetLocalRotation(0);
    m_PlayerHasReachedEnd = m_GamePaused = false;
}

}  // namespace skarvel
