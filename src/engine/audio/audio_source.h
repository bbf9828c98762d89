#pragma once

#include <vector>

#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace skarvel {

/// Plays one clip at a time. Its state follows the game's real-time clock and never the device, so a run is the same
/// with sound and without. Disabling it stops it.
class AudioSource : public Component, public PlaySettings {
public:
    static void Describe(Schema<AudioSource>& schema);

    AudioClip Clip() const { return m_Clip; }
    /// Stops what is playing.
    void SetClip(AudioClip clip);

    /// Starts the clip anew. Does nothing without one.
    void Play(float startSeconds = 0);
    void Stop();
    bool IsPlaying() const { return m_Playing; }

    /// How far into the clip it is.
    float PlayedSeconds() const { return static_cast<float>(m_Seconds); }
    /// Does nothing unless it is playing.
    void Seek(float seconds);

    /// Replaces the contents of `playbacks` by what all sources want heard.
    static void CollectPlaybacks(std::vector<Playback>& playbacks);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    AudioClip m_Clip;
    bool m_Playing = false;
    double m_Seconds = 0;
    float m_StartSeconds = 0;
    int m_Serial = 0;  ///< 0 once stopped. A clip that just ends keeps it: the device lags, and may still be playing.
};

}  // namespace skarvel
