/*
 * Runs the logo intro from timers: after a blackout, a tween sequence starts the tiles, the sound
 * and the two clips at their set moments. The end of the plumkin clip and a press both lead to
 * `GoToTitle`, which acts once and loads the main menu after a delay. Test mode skips all of this
 * and loads the game scene.
 */
#include "frontend/title/quorvex_intro.h"

#include "core/bus/messenger.h"
#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_loader.h"

namespace skarvel {
namespace {

constexpr const char* SEQUENCE_ID = "QuorvexIntro";
// Leaves the transition and the fading sounds time to play before the scene is replaced.
constexpr float EXIT_SECONDS = 1.5f;

}  // namespace

void QuorvexIntro::Describe(Schema<QuorvexIntro>& schema) {
    schema.Field("m_PlumkinClip", &QuorvexIntro::m_PlumkinClip)
        .Field("m_LightClip", &QuorvexIntro::m_LightClip)
        .Field("m_Tiles", &QuorvexIntro::m_Tiles)
        .Field("m_Fade", &QuorvexIntro::m_Fade)
        .Field("m_MapImporter", &QuorvexIntro::m_MapImporter)
        .Field("m_LevelStart", &QuorvexIntro::m_LevelStart)
        .Field("m_PlumkinPlayTime", &QuorvexIntro::m_PlumkinPlayTime)
        .Field("m_LightPlayTime", &QuorvexIntro::m_LightPlayTime)
        .Field("m_TilesPlayTime", &QuorvexIntro::m_TilesPlayTime)
        .Field("m_SoundPlayTime", &QuorvexIntro::m_SoundPlayTime)
        .Field("m_FadeDuration", &QuorvexIntro::m_FadeDuration)
        .Field("m_BlackoutDuration", &QuorvexIntro::m_BlackoutDuration);
}

void QuorvexIntro::OnFirstFrame() {
    // Returns before anything is scheduled. `m_Skippable` then stays false, so `OnFrame` ignores
    // presses.
    if (m_MapImporter->m_TestMode) return SkipToTestRoom();

    m_Fade->ResetAttribute("_Alpha", 0);
    After(m_BlackoutDuration, [this] { PlaySequence(); });
    m_PlumkinClip->OnEnd(*this, [this](MovieClip& ended) { GoToTitle(ended); });
}

void QuorvexIntro::SkipToTestRoom() const {
    Log::Info("Level testing, skip to game");
    m_LevelStart->LoadLevelData();
    LevelLoader::Instance()->LoadScene(scenes::IN_GAME);
}

void QuorvexIntro::PlaySequence() {
    m_Fade->ResetAttribute("_Alpha", 0);
    m_Fade->SlideAttributeTo1(m_FadeDuration);
    NewSequence()
        .Id(SEQUENCE_ID)
        .CallAt(m_FadeDuration, [this] { m_Skippable = true; })
        .CallAt(m_TilesPlayTime, [this] { m_Tiles->Play(true); })
        .CallAt(m_SoundPlayTime, [] { RequestSound(sounds::QUORVEX_INTRO); })
        .CallAt(m_LightPlayTime, [this] { m_LightClip->Play(); })
        .CallAt(m_PlumkinPlayTime, [this] { m_PlumkinClip->Play(); });
}

void QuorvexIntro::OnFrame() {
    if (m_Skippable && !m_Finished && (Input::MousePressed() || Input::Pressed("Action"))) Skip();
}

void QuorvexIntro::Skip() {
    // Killed first, so that no later step starts a clip or the sound again once they are stopped.
    Tweens::Kill(SEQUENCE_ID);
    m_PlumkinClip->Pause();
    m_LightClip->Pause();
    m_Tiles->Play(false);
    // The clip is passed to suit the signature; `GoToTitle` does not read it.
    GoToTitle(*m_PlumkinClip);
}

void QuorvexIntro::GoToTitle(MovieClip&) {
    // `exchange` sets the flag and returns its old value, so the first call goes on and later ones
    // leave. A skip and a clip's end therefore cannot both load the menu.
    if (std::exchange(m_Finished, true)) return;
    m_Fade->SetEnabled(true);
    Messenger<>::Broadcast("TransitionIN");
    SoundManager::Instance()->FadeOutAllSounds();
    After(EXIT_SECONDS, [] { LevelLoader::Instance()->LoadScene(scenes::MAIN_MENU); });
}

}  // namespace skarvel
