#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace skarvel {

/// Turns what the audio sources are doing into sound. Nothing flows back from it into the game.
class Mixer {
public:
    static constexpr std::size_t MAX_VOICES = 32;

    Mixer();

    /// On the game's thread, after a frame: takes over the state of all sources and of the filter. Clips started
    /// together begin on the same sample, which keeps layers of music in step.
    void FollowScene();
    /// On the device's thread.
    void Render(std::span<StereoFrame> out);

private:
    void AdjustOrRelease(Voice& voice) const;
    void StartVoice(const Playback& playback);
    void AddVoices(std::span<StereoFrame> out, bool bypassing);
    void Muffle(std::span<StereoFrame> out);

    std::vector<Playback> m_Playbacks;
    int m_NewestSerial = 0;

    std::mutex m_Mutex;  ///< Guards all below.
    std::vector<Voice> m_Voices;
    float m_CutoffHz;
    StereoFrame m_BandState;
    StereoFrame m_LowState;
};

}  // namespace skarvel
