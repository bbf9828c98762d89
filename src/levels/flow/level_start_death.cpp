/*
 * Carries the game from the hero's death to the reload that follows it. PlayerDied tidies up,
 * darkens the screen and leaves the outcome to DecideAfterDeath, which chooses between a free
 * reload, one paid for with a bottle, and the game over. The game over is a timed sequence that
 * restarts the group by itself, unless LoadWithoutElixir cuts it short; both ways end in
 * RestartGroup.
 */
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"
#include "frontend/services/qzsdk_proxy.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "objects/inventory/inventory.h"
#include "player/camera/screen_effect.h"
#include "player/camera/shake.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float FLASH_SECONDS = 0.05f;
constexpr float BLACKOUT_AT_SECONDS = 1;
constexpr float DECISION_AT_SECONDS = 1.5f;

constexpr const char* GAME_OVER_SEQUENCE = "PlayerDiedLoadSeq";
constexpr float DIALOG_AT_SECONDS = 0.5f;
constexpr float REVEAL_AT_SECONDS = 1;
constexpr float COVER_AT_SECONDS = 11;
constexpr float RESTART_AT_SECONDS = 11.8f;
constexpr float SKIP_SECONDS = 2;
constexpr float MUSIC_FADE_SECONDS = 0.8f;
constexpr float JINGLE_DELAY_SECONDS = 0.3f;
constexpr float JINGLE_VOLUME = 0.8f;

}  // namespace

void LevelStart::PlayerDied() {
    m_IsPlayerDead = true;
    // Cleared before the hero goes back to the pool; m_IsPlayerDead goes on marking the death and
    // makes ReloadOnRequest refuse.
    Hero()->m_IsDead = false;
    SimplePool::Despawn(m_Player);
    Shake::StaticStandardShake();
    Start(ScreenFlash());
    m_LastLevelObject = nullptr;
    Messenger<>::Broadcast("ClearTemp");
    // While a scene change is under way the tidying above still happens, but no blackout or
    // revival is planned.
    if (m_IsTransitioning) return;

    // Both times count from the start of the sequence: black at 1 s, the decision at 1.5 s, so the
    // transition has half a second to cover the picture.
    FlowSequence()
        .CallAt(BLACKOUT_AT_SECONDS, [] { Messenger<>::Broadcast("TransitionIN"); })
        .CallAt(DECISION_AT_SECONDS, [this] { DecideAfterDeath(); });
}

Routine LevelStart::ScreenFlash() {
    const Ref<ScreenEffect> effect = ScreenEffect::Main();
    if (!Found(effect, *this, "a screen effect on the main camera to flash")) co_return;
    const Material usual = std::exchange(effect->m_EffectMaterial, m_DeathShockMat);
    co_await Seconds(FLASH_SECONDS);
    // The effect is tested again because the camera may have gone during the wait.
    if (effect) effect->m_EffectMaterial = usual;
}

void LevelStart::DecideAfterDeath() {
    QZSDKProxy::AdRequest(QZSDKProxy::RequestOrigin::DEATH);
    // The order of the cases matters. A death in the checkpoint is free and refills the bottles;
    // after that an empty stock means game over even in the first room, and only then is a
    // first-room death let off without paying.
    if (m_InCheckpoint) {
        RefreshElixir();
        StartReload(RESTART_DELAY_SECONDS);
    } else if (m_Inventory->GetItemCount(ELIXIR) <= 0) {
        GameOver();
    } else if (JustStartedLevel()) {
        DeathInFirstRoom();
    } else {
        UseElixir();
    }
}

// Test mode, or a group with no starting room to be found, counts as just started, so a death
// there costs no bottle.
bool LevelStart::JustStartedLevel() const {
    const Object* firstRoom = m_Importer->m_TestMode ? nullptr : GetStartingLevel();
    return !firstRoom || (m_CurrentLevel == firstRoom->Name() && !m_Left1stRoom);
}

void LevelStart::DeathInFirstRoom() {
    m_ElixirUsed = true;
    ReloadRoom();
}

void LevelStart::UseElixir() {
    // The death counts the bottles of every bank, so any of them pays: a revival that cannot be paid for would leave
    // a dead hero behind a black screen.
    if (!m_Inventory->TryUseItem(ELIXIR, 1)) return;
    m_ElixirUsed = true;
    ++m_BottlesUsed;
    ReloadRoom();
}

void LevelStart::GameOver() {
    // The group starts over, so a death in its first room is free again.
    m_Left1stRoom = false;
    if (const Object* firstRoom = GetStartingLevel()) MadeWith<Level>(*firstRoom).ResetPlayerStart();
    // The dialog goes up at 0.5 s behind the black, is revealed at 1 s, covered at 11 s and left
    // at 11.8 s, which gives ten seconds for skipping. The id is what LoadWithoutElixir kills the
    // sequence by.
    FlowSequence()
        .Id(GAME_OVER_SEQUENCE)
        .Unscaled()
        .CallAt(DIALOG_AT_SECONDS, [this] { ShowGameOver(); })
        .CallAt(REVEAL_AT_SECONDS, [this] { RevealGameOver(); })
        .CallAt(COVER_AT_SECONDS, [this] { CoverGameOver(); })
        .CallAt(RESTART_AT_SECONDS, [this] { RestartGroup(); });
}

void LevelStart::ShowGameOver() {
    Messenger<>::Broadcast("DisplayElixirDialog");
    m_GameOverIsDisplayed = true;
    m_LocalSoundManager->TweenAllMusic(0, MUSIC_FADE_SECONDS, false);
    Messenger<>::Announce("ExitLevel");
}

void LevelStart::RevealGameOver() {
    Messenger<>::Broadcast("TransitionOUT");
    FlowSequence().Wait(JINGLE_DELAY_SECONDS).Call([this] {
        m_LocalSoundManager->PlaySound(sounds::GAME_OVER_SCREEN, JINGLE_VOLUME);
    });
    m_CanSkipGameOver = true;
}

void LevelStart::CoverGameOver() {
    m_CanSkipGameOver = false;
    Messenger<>::Broadcast("TransitionIN");
}

void LevelStart::LoadWithoutElixir() {
    if (!m_CanSkipGameOver || m_LoadSequenceStarted) return;
    // Otherwise the timed restart would still come at 11.8 s, on top of the one planned below.
    Tweens::Kill(GAME_OVER_SEQUENCE);
    m_LoadSequenceStarted = true;
    CoverGameOver();
    FlowSequence().Unscaled().Wait(SKIP_SECONDS).Call([this] { RestartGroup(); });
}

void LevelStart::RestartGroup() {
    Messenger<>::Broadcast("DisableElixirDialog");
    StartReload(RESTART_DELAY_SECONDS);
    // Counts the bottles anew from the save and grants one if there is none, so the restarted
    // group never begins with an empty stock.
    RefreshElixir();
    m_GameOverIsDisplayed = false;
}

}  // namespace skarvel
