#pragma once

#include "engine/audio/audio_clip.h"

namespace skarvel {

/// How a clip is to sound. All of it may change while it plays.
struct PlaySettings {
    static constexpr int NORMAL_PRIORITY = 128;

    float volume = 1;  ///< From 0 to 1.
    float pitch = 1;   ///< A factor of speed.
    bool loop = false;
    int priority = NORMAL_PRIORITY;  ///< When the mixer is full, the highest number gives way.
    bool bypassFilter = false;
};

/// One playing of a clip, as the game tells the mixer of it.
struct Playback {
    int serial = 0;  ///< Grows with every start, so the mixer knows a new playing from one that it has finished.
    AudioClip clip;
    float startSeconds = 0;
    PlaySettings settings;
};

}  // namespace skarvel
