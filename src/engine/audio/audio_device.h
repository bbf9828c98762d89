#pragma once

#include <cstdint>

#include "engine/audio/mixer.h"

namespace skarvel {

/// Sends the run's sound to the machine's speakers for as long as it exists. Without any, the game plays on silently.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Call after each frame's logic.
    void FollowScene();

private:
    Mixer m_Mixer;
    bool m_HasDriver = false;
    std::uint32_t m_Device = 0;
};

}  // namespace skarvel
