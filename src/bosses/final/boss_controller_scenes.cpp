/*
 * Stages the boss's scripted moments: two intros, the screech after a hit, and the death that
 * leads to the ending. Both intros share RunIntro and differ only in their times. SealTheWin
 * decides at the moment of the last hit whether the hero has won; LastHit acts on that a little
 * later, moves the head into place and then starts DeathSequence. From there explosions, shaking
 * and whiteout overlap on their own timers until the ending is called.
 */
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_head.h"
#include "bosses/staging.h"
#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "player/bomb.h"
#include "player/camera/screen_effect.h"

namespace skarvel {
namespace {

const AnimatorState SCREECH_START_ANIM{"Base Layer.ScreechStart"};
const AnimatorState SCREECH_END_ANIM{"Base Layer.ScreechEnd"};
const AnimatorState HEAD_TRANS_ANIM{"HeadTrans"};
const AnimatorState INTRO1_ANIM{"Intro1"};

constexpr float LIGHT_UP_SECONDS = 4;
constexpr float SCREECH_SWELL_SECONDS = 1;
constexpr float ACHIEVEMENT_SECONDS = 120;
constexpr float DYING_HEAD_SECONDS = 2.5f;
constexpr int DEATH_EXPLOSION_COUNT = 40;
constexpr float DEATH_EXPLOSION_GAP_SECONDS = 0.15f;
constexpr float WHITEOUT_SECONDS = 6;
constexpr float ENDING_AFTER_SECONDS = 7.5f;
constexpr int GROUP_COMPLETED = 2;
constexpr staging::Quake INTRO_ROAR{5, 8, 50};
constexpr staging::Quake DEATH_THROES{6, 5, 50};
constexpr float MUSIC_VOLUME = 0.7f;
constexpr float ROAR_RUMBLE_SECONDS = 0.5f;
constexpr float DEATH_ROAR_AT_SECONDS = 0.5f;
constexpr float SCREECH_SHAKE_VOLUME = 8;
constexpr int SCREECH_SHAKE_VIBRATO = 50;
constexpr staging::Fringe ROAR_FRINGE{20, 2, 1.5f};

}  // namespace

/// Seconds into an intro.
struct BossController::IntroTimes {
    float stir;
    float eyesOpen;
    float light;
    float roar;
    float end;
};

void BossController::SetArenaLight(float brightness) {
    // Only the colour channels change; each sprite keeps its own alpha, so a half-clear one stays
    // half clear.
    for (const Ref<Object>& region : m_FadeableRegions)
        for (SpriteRenderer* sprite : region->GetAllAtOrBelow<SpriteRenderer>())
            sprite->color = {brightness, brightness, brightness, sprite->color.a};
}

void BossController::PlayIntro() {
    RunIntro({.stir = 1.3f, .eyesOpen = 2, .light = 4.5f, .roar = 5.5f, .end = 9.5f});
}

void BossController::PlayIntroFast() {
    // The light takes four seconds in both intros: here it runs from 2 to 6, past the end at 4,
    // while in the slow one it is full at 8.5, before the end at 9.5.
    RunIntro({.stir = 0.8f, .eyesOpen = 1.5f, .light = 2, .roar = 3, .end = 4});
}

void BossController::RunIntro(const IntroTimes& times) {
    // This start value is a constant 0, so the fade begins from black whatever colour the sprites
    // have.
    const auto dark = [] { return 0.0f; };
    const auto light = [this](float brightness) { SetArenaLight(brightness); };
    NewScene()
        .CallAt(times.stir,
                [] {
                    RequestSound(sounds::BOSS_INTRO);
                    RequestSound(sounds::BOSS_APPEAR);
                })
        .CallAt(times.eyesOpen,
                [this] {
                    for (const Ref<Animator>& eye : m_IntroEyes) eye->Play(INTRO1_ANIM, 0);
                })
        .Insert(times.light, Animate(*this).Value(dark, light, 1.0f, LIGHT_UP_SECONDS))
        .CallAt(times.roar, [this] { Roar(); })
        .CallAt(times.end, [this] {
            m_Head->m_Anim->Play(SCREECH_END_ANIM);
            m_Head->SetBobbing(true);
            Messenger<>::Announce("EnableInput");
            // Starts along with the input, so the intro doesn't count toward the time limit.
            m_AchievementClockStarted = true;
        });
}

void BossController::Roar() {
    staging::LayBossMusicOverTheme(MUSIC_VOLUME);
    RequestSound(sounds::BOSS_APPEAR_ROAR);
    m_Head->m_Anim->Play(SCREECH_START_ANIM);
    staging::SplitColors(*this, ROAR_FRINGE);
    staging::ShakeCamera(*this, INTRO_ROAR);
    Messenger<float, float, float>::Announce("VibrateParams", m_Head->Position().x, 1, ROAR_RUMBLE_SECONDS);
}

void BossController::Screech(float duration, float distortVolume) {
    m_Head->m_Anim->SetInteger(HITS_PARAM, m_HitsTaken);
    RequestSound(sounds::BOSS_APPEAR_ROAR);
    m_Head->PlayAnimation(BossHead::SCREECH_ANIM);
    // The third value is what remains after two swells: 3 seconds leave 1. A duration under 2
    // would make it negative.
    staging::SplitColors(*this, {distortVolume, SCREECH_SWELL_SECONDS, duration - 2 * SCREECH_SWELL_SECONDS});
    staging::ShakeCamera(*this, {duration, SCREECH_SHAKE_VOLUME, SCREECH_SHAKE_VIBRATO});
    NewScene().CallAt(duration, [this] { m_Head->PlayAnimation(BossHead::STRAIGHT_ANIM); });
}

// The hero's death and the ending both load scenes, so only one of them may happen: a hero who went down before the
// last hit fights again, and one who stands when it lands is past all harm, though shots and minions fly on.
void BossController::SealTheWin() {
    LevelStart& game = *LevelStart::Instance();
    game.m_BoundForEnding = !game.m_IsPlayerDead;
}

void BossController::LastHit() {
    LevelStart& game = *LevelStart::Instance();
    if (!game.m_BoundForEnding) return;  // The win is saved as the boss dies, and the ending must follow it.
    for (Bomb* bomb : game.m_Pool->GetAllAtOrBelow<Bomb>()) SimplePool::Despawn(bomb->Owner());
    if (!game.m_IsPaused) Messenger<bool>::Broadcast("ToggleAllInput", false);  // The pause panel needs the keys.
    Messenger<>::Announce("DisableInput");                                      // Fingers, too.

    m_AchievementClockStarted = false;
    // The clock is stopped just before this, and exactly 120 seconds still counts.
    if (m_AchievementClock <= ACHIEVEMENT_SECONDS) Achievements::Unlock("BOSS_IN_UNDER_2");
    After(DEATH_ROAR_AT_SECONDS, [] { RequestSound(sounds::BOSS_DEATH_ROAR); });
    // The target is in world space, as it is built on the boss's own position, unlike the
    // MoveLocal calls that bring the head home.
    Animate(m_Head->Owner()).Move(Position() + m_DeathHeadPosition, DYING_HEAD_SECONDS).OnComplete([this] {
        m_Head->m_Anim->Play(HEAD_TRANS_ANIM);
        // Any gem wave or attack still running has to end before DeathSequence clears the minions;
        // an egg wave left on could lay more afterwards.
        Tweens::Kill(GEM_TWEENS);
        StopAttack();
        DeathSequence();
    });
}

void BossController::DeathSequence() {
    m_IsDead = true;
    ClearBugs();
    RequestSound(sounds::WHITEOUT);
    staging::ShakeCamera(*this, DEATH_THROES);
    // Forty explosions, 0.15 apart, fill 6 seconds, as long as the shaking lasts.
    NewSequence()
        .Call([this] { SpawnDeathExplosion(); })
        .Wait(DEATH_EXPLOSION_GAP_SECONDS)
        .Loops(DEATH_EXPLOSION_COUNT);
    After(1, [this] {
        ScreenEffect* screen = Found(ScreenEffect::Main(), *this, "a screen effect on the main camera to white out");
        // Leaves this callback only: without a screen effect the whiteout is skipped, but the
        // ending still comes.
        if (!screen) return;
        screen->m_EffectMaterial = m_WhiteOutMat;
        screen->SlideAttribute("_Alpha", 0, 1, WHITEOUT_SECONDS, true);
    });
    LevelStart& game = *LevelStart::Instance();
    game.UpdateLevelCompletion(GROUP_COMPLETED, game.CurrentRoom()->m_Group);
    // The whiteout starts at 1 and is full at 7, so half a second of white is left before the
    // ending.
    After(ENDING_AFTER_SECONDS, [] { Messenger<>::Broadcast("GoToEnding"); });
}

void BossController::SpawnDeathExplosion() {
    SimplePool::Spawn(m_SilentExplodeEffect, staging::RandomPointIn(Position() + m_ExplodePos, m_ExplodeSize));
}

}  // namespace skarvel
