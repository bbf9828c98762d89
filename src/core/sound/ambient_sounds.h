#pragma once

#include "core/sound/sound_tag.h"
#include "engine/scene/component.h"

namespace skarvel {

/// Repeats a sound at uneven intervals while its object is on screen, or in the current room.
class AmbientSounds : public Component {
public:
    static void Describe(Schema<AmbientSounds>& schema);

    void Play();
    void Stop() { m_Playing = false; }
    void ResetTimer();

private:
    void OnCreate() override { ResetTimer(); }
    void OnEnable() override { ResetTimer(); }
    void OnFrame() override;
    bool CanBeHeard() const;

    float m_Interval = 6;  ///< Seconds, on average.
    float m_Variance = 1;  ///< Seconds between the shortest interval and the longest.
    SoundTag m_Sound;
    bool m_PlayOnLevel = false;  ///< Heard all over its room, not only on screen.
    bool m_PlayOnAwake = false;
    float m_Clock = 0;  ///< Seconds left.
    bool m_Playing = false;
};

}  // namespace skarvel
