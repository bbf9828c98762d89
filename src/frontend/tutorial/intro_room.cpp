/*
 * Chooses once per start, on the first OnFrame after creation or a Reset, between playing the
 * opening and skipping it. A played opening ends in FinishOpening, called when the clip ends; a
 * skipped one only closes the door and hides the clip. Both mark the intro as played in
 * LevelStart.
 */
#include "frontend/tutorial/intro_room.h"

#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/anim/movie_clip.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "objects/timelines/timed_event.h"

namespace skarvel {

void IntroRoom::Describe(Schema<IntroRoom>& schema) {
    schema.Field("m_EventSequencer", &IntroRoom::m_EventSequencer)
        .Field("m_IntroAnim", &IntroRoom::m_IntroAnim)
        .Field("m_Boxes", &IntroRoom::m_Boxes)
        .Method("Reset", &IntroRoom::Reset);
}

void IntroRoom::OnFirstFrame() {
    m_IntroAnim->OnEnd(*this, [this](MovieClip&) { FinishOpening(); });
}

void IntroRoom::OnFrame() {
    // The exchange lets a single frame through and blocks the later ones until Reset clears the
    // flag.
    if (std::exchange(m_Started, true)) return;
    if (SaveManager::HasKey(prefs::TUTORIAL_DONE) || LevelStart::Instance()->m_IntroPlayed)
        SkipOpening();
    else
        PlayOpening();
}

void IntroRoom::SkipOpening() {
    LevelStart::Instance()->m_IntroPlayed = true;
    Messenger<>::Broadcast("CloseIntroDoorInstant");
    m_IntroAnim->Owner().SetActive(false);
}

void IntroRoom::PlayOpening() {
    RequestSound(sounds::GAME_INTRO);
    m_IntroAnim->Owner().SetActive(true);
    m_IntroAnim->Stop();
    m_IntroAnim->Play();
    m_EventSequencer->PlayAll();
    Messenger<>::Broadcast("ResetIntroDoor");
}

void IntroRoom::FinishOpening() {
    LevelStart& flow = *LevelStart::Instance();
    // Set before IntroPlayerSpawn goes out, since TutorialTrigger::Trigger ignores its calls while
    // this is false.
    flow.m_IntroPlayed = true;
    m_Boxes->SetEnabled(true);
    m_IntroAnim->Owner().SetActive(false);
    Messenger<>::Broadcast("IntroPlayerSpawn");
    flow.PlayMusicForWorld(true, 0);
}

}  // namespace skarvel
