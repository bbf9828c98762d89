#pragma once

#include "engine/anim/state_name.h"
#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class BossController;
class DebrisArc;
class SpawnOnce;

/// A gem on the last boss's body. One blast opens it and a second breaks it; left alone, it draws back and later
/// shows somewhere else.
class BossWeakPoint : public Component {
public:
    static void Describe(Schema<BossWeakPoint>& schema);

    /// Shows or hides it.
    void Activate(bool active);
    void Exploded();
    void SelectNewPos();
    void Reset();
    void MainClock(bool running) { m_MainClockRunning = running; }
    bool MainClockRunning() const { return m_MainClockRunning; }

    /// What it plays as it hides, after so many blasts.
    static StateName HidingAnimation(int hits);

    bool IsShown() const { return m_Active; }
    bool IsOpen() const { return m_Hits > 0; }

    Ref<BossController> m_BossReference;

private:
    void OnFrame() override;

    void Show();
    void Hide();
    void Open();
    void Break();
    void RunMainClock();
    void RunTransitionClock();
    void Rearm(float waitSeconds);

    Ref<Animator> m_Anim;
    float m_ShieldedTime = 15;   ///< That it waits for the first blast...
    float m_VulnerableTime = 5;  ///< ...and for the second.
    float m_TransitionTime = 1;  ///< That it takes to open.
    float m_DownTime = 8;
    Ref<DebrisArc> m_Debris;
    Ref<DebrisArc> m_GemDebris;
    Ref<SpawnOnce> m_SpawnOnce;

    bool m_Active = false;
    bool m_CanBeHit = false;
    bool m_MainClockRunning = true;
    int m_Hits = 0;
    float m_MainClock = 0;
    float m_TransitionClock = 0;
    Tween m_Arming;
};

}  // namespace skarvel
