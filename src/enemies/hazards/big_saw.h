#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class DebrisArc;
class OnPath;
class ParticleSystem;
class ScreenEffect;
class TileData;
class TweenSequence;

/// Stages the chase of the giant saw: its hum while it waits, its start, the alarm and the music, and its crash at the
/// end of its path.
class BigSaw : public Component {
public:
    static void Describe(Schema<BigSaw>& schema);

    /// Starts the chase, or stops its effects when it runs.
    void ToggleFunction();
    /// Crashes, if it has come to the end of its path. The alarm goes on.
    void StopMovementAtEnd();
    /// Ends the alarm and the noise.
    void StopEffects();
    void Reset();

private:
    // big_saw.cpp
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void HumWhenNear();
    void Silence();
    void StartChase();
    void Jolt();
    void SetOff();
    void WatchForEscape();
    void ExitLevel();
    Routine WindDown();

    // big_saw_alarm.cpp
    void RefreshEffectReference();
    void PrepareAlarm();
    void StartAlarm();
    void SlideOverlay(float from, float to);
    void ShowOverlay(float alpha);
    void ShowDarkening();
    bool IsOverlayShown() const;
    void EndAlarm();
    void TogglePause();
    void PauseAlarm();
    void ResumeAlarm();

    Material m_OverlayMat;
    Ref<ParticleSystem> m_SteamPuffs;
    Ref<TweenSequence> m_Wobble;
    Ref<Animator> m_Siren;
    Ref<Object> m_Arm;
    Ref<OnPath> m_PathComponent;
    std::vector<Ref<DebrisArc>> m_Debris;
    Ref<Object> m_Blade;
    float m_HumRange = 200;
    Vec2 m_HumRangeOffset;

    Ref<TileData> m_TileData;
    Ref<ScreenEffect> m_ScreenEffect;  ///< The camera's, borrowed for the alarm.
    Material m_DarkenMat;              ///< What that effect had before.
    float m_OverlayAlpha = 0;          ///< Kept over a pause.
    bool m_IsPlaying = false;
    bool m_PlayingHum = false;
    bool m_GamePaused = false;
    bool m_PlayerHasReachedEnd = false;
};

}  // namespace skarvel
