#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Asks for a jolt, but only from within the current room.
class LocalVibrate : public Component {
public:
    static void Describe(Schema<LocalVibrate>& schema);

    void PlayVibrate();

private:
    void OnEnable() override;

    bool m_PlayOnEnable = false;
    float m_Amplitude = 0;
    float m_Duration = 0;
};

/// Asks for a hum that grows as the hero comes near.
class ProximityVibrate : public Component {
public:
    static void Describe(Schema<ProximityVibrate>& schema);

    bool IsPlaying() const { return m_IsPlaying; }
    void SetIsPlaying(bool playing);

private:
    void OnFrame() override;
    void OnDisable() override { LeaveRadius(); }
    void LeaveRadius();

    float m_MinDistance = 0;  ///< The radius within which it is felt.
    Vec2 m_Offset;
    float m_MaxAmplitude = 0;
    bool m_IsPlaying = false;
    bool m_Outside = true;
};

}  // namespace skarvel
