/*
 * Flashes a warning picture over the screen through the camera's own ScreenEffect, on which the
 * darkening and the overlay take turns. PrepareAlarm borrows that effect and lays the overlay on
 * it unseen, and a second later StartAlarm begins the endless beat of flashes and sirens. The
 * effect's m_ID tells which of the two materials is on, so each swap sets both together. A pause
 * gives the darkening back, and a resume restores the overlay.
 */
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "enemies/hazards/big_saw.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "player/camera/screen_effect.h"

namespace skarvel {
namespace {

constexpr const char* OVERLAY_ID = "Overlay";
constexpr const char* DARKEN_ID = "Darken";
constexpr const char* ALARM_ID = "warning_lights";
constexpr const char* ALPHA = "_Alpha";

constexpr float ALARM_DELAY_SECONDS = 1;
// One loop takes 2 seconds: the overlay rises for 0.5, stays for 0.5, falls for 0.5 and is gone
// for 0.5.
constexpr float ALARM_HALF_BEAT_SECONDS = 1;
constexpr float SLIDE_SECONDS = 0.5f;

}  // namespace

void BigSaw::RefreshEffectReference() {
    const Ref<Camera> camera = Camera::Main();
    const Ref<ScreenEffect> effect = camera ? camera->Get<ScreenEffect>() : nullptr;
    if (!effect) return;
    // Only the camera of play hangs from the rig; another one would leave the alarm on a picture nobody sees.
    if (!effect->Owner().Parent()) return Log::Warning("BIG SAW: REFRESH EFFECT REFERENCE FAILED");
    m_ScreenEffect = effect;
    // The saw outlives the play scene, and each new camera brings a material of its own.
    if (!IsOverlayShown()) m_DarkenMat = m_ScreenEffect->m_EffectMaterial;
}

void BigSaw::PrepareAlarm() {
    RefreshEffectReference();
    if (m_ScreenEffect) ShowOverlay(0);
    After(ALARM_DELAY_SECONDS, [this] { StartAlarm(); }).Target(*this);
}

void BigSaw::StartAlarm() {
    const auto flare = [this] {
        SlideOverlay(0, 1);
        RequestSound(sounds::CHASE_SIREN);
    };
    const Tween alarm = NewSequence().Target(*this).Id(ALARM_ID).Loops(Tween::ENDLESS);
    alarm.Call(flare).Wait(ALARM_HALF_BEAT_SECONDS);
    alarm.Call([this] { SlideOverlay(1, 0); }).Wait(ALARM_HALF_BEAT_SECONDS);
    // A pause during the delay finds no sequence to halt, so the new one starts halted and waits
    // for ResumeAlarm.
    if (m_GamePaused) alarm.Pause();
}

void BigSaw::SlideOverlay(float from, float to) {
    if (m_IsPlaying && m_ScreenEffect) m_ScreenEffect->SlideAttribute(ALPHA, from, to, SLIDE_SECONDS, false);
}

void BigSaw::ShowOverlay(float alpha) {
    m_ScreenEffect->m_ID = OVERLAY_ID;
    m_ScreenEffect->m_EffectMaterial = m_OverlayMat;
    m_ScreenEffect->ResetAttribute(ALPHA, alpha);
}

void BigSaw::ShowDarkening() {
    m_ScreenEffect->m_ID = DARKEN_ID;
    m_ScreenEffect->m_EffectMaterial = m_DarkenMat;
}

bool BigSaw::IsOverlayShown() const {
    return m_ScreenEffect && m_ScreenEffect->m_ID.find(OVERLAY_ID) != std::string::npos;
}

void BigSaw::EndAlarm() {
    if (IsOverlayShown()) {
        m_ScreenEffect->ResetAttribute(ALPHA, 1);
        ShowDarkening();
    }
    Tweens::Kill(OVERLAY_ID);
}

void BigSaw::TogglePause() {
    // Without a chase the flag stays as it is, so m_GamePaused counts only toggles made while one
    // runs.
    if (!m_IsPlaying) return;
    m_GamePaused = !m_GamePaused;
    if (!m_ScreenEffect) return;
    if (m_GamePaused)
        PauseAlarm();
    else
        ResumeAlarm();
}

void BigSaw::PauseAlarm() {
    m_ScreenEffect->SetEnabled(false);
    if (IsOverlayShown()) {
        // Read before ShowDarkening takes the overlay's material off; a pause at 0.4 comes back at
        // 0.4.
        m_OverlayAlpha = m_ScreenEffect->GetFloatAttribute(ALPHA);
        ShowDarkening();
    }
    Tweens::Pause(ALARM_ID);
    Tweens::Pause(*m_ScreenEffect);
}

void BigSaw::ResumeAlarm() {
    if (m_ScreenEffect->m_ID.find(DARKEN_ID) != std::string::npos) ShowOverlay(m_OverlayAlpha);
    m_ScreenEffect->SetEnabled(true);
    Tweens::Play(ALARM_ID);
    Tweens::Play(*m_ScreenEffect);
}

}  // namespace skarvel
