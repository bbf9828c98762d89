#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Gives its object back to the pool after a lifetime, shrinking or flickering first if asked. Times are seconds.
class DespawnAfterTime : public Component {
public:
    static void Describe(Schema<DespawnAfterTime>& schema);

    /// Stops the timer and draws a new lifetime.
    void Reset();
    void Play() { m_IsDespawning = true; }
    void Play(float seconds);
    void Despawn();

    float m_Time = 0;
    float m_AdditiveVariance = 0;
    bool m_PlayOnAwake = true;
    bool m_FlickerOnDespawn = false;
    float m_FlickerDuration = 0;
    bool m_ShrinkOnDespawn = false;
    float m_ShrinkDuration = 0;

private:
    void OnEnable() override;
    void OnFrame() override;
    /// Or an object that was given back by someone else would be taken from its next user.
    void OnDisable() override { m_Ending.Kill(); }

    void BeginEnding();
    void SetFlickering(bool flickering);

    bool m_IsDespawning = false;
    float m_InternalClock = 0;
    float m_LocalTime = 0;
    Tween m_Ending;
};

}  // namespace skarvel
