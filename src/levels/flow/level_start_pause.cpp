/*
 * Pauses and resumes the game by stopping the clock, muffling the music and showing the pause
 * panel, and slows time for short spells. PausePressed toggles, while ForcePause and OnSystemPause
 * act only when the game is not paused, so neither can resume it by mistake. m_IsPaused also keeps
 * slow motion from restarting a stopped clock.
 */
#include "core/bus/messenger.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "frontend/services/qzsdk_proxy.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

constexpr float MUFFLED_HZ = 1000;

}  // namespace

void LevelStart::PausePressed() {
    if (Scenes::Active() != scenes::IN_GAME) return;
    if (m_IsPaused)
        Resume();
    else
        Pause();
}

void LevelStart::ForcePause() {
    if (!m_IsPaused) PausePressed();
}

void LevelStart::OnSystemPause(bool paused) {
    Log::Info("{:-<60}\n\nPAUSE\n\n{:-<73}", "", "");
    if (paused && !m_IsPaused) Messenger<>::Announce("PausePressed");
}

void LevelStart::Pause() {
    m_IsPaused = true;
    // A lost focus pauses even while a cut-scene has the keys switched off, and the panel needs them.
    Messenger<bool>::Announce("ToggleAllInput", true);
    QZSDKProxy::AdRequest(QZSDKProxy::RequestOrigin::SETTINGS);
    // The checkpoint has slid the UI in already and keeps it, so neither Pause nor Resume moves it
    // there.
    if (!m_InCheckpoint) Messenger<>::Broadcast("SlideUIIn");
    Messenger<>::Broadcast("ShowPauseMenu");
    m_LocalSoundManager->TweenLowPass(MUFFLED_HZ, 0);
    Clock::SetScale(0);
}

void LevelStart::Resume() {
    EndPause();
    if (!m_InCheckpoint) Messenger<>::Broadcast("SlideUIOut");
    Messenger<>::Broadcast("HidePauseMenu");
}

// Leaves the panel alone, so callers that are not resuming play must hide it themselves if it is
// showing.
void LevelStart::EndPause() {
    m_IsPaused = false;
    Clock::SetScale(1);
    m_LocalSoundManager->ResetFilters();
}

void LevelStart::SlowTime(float timeScale, float realSeconds) {
    if (!m_IsPaused) Clock::SetScale(timeScale);
    After(realSeconds, [this] { RestoreTimeScale(); });
}

void LevelStart::RestoreTimeScale() {
    // If the slow spell runs out during a pause nothing is lost, as EndPause sets the scale back
    // to 1.
    if (!m_IsPaused) Clock::SetScale(1);
}

}  // namespace skarvel
