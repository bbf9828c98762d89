#pragma once

#include <span>

#include "engine/audio/clip_reader.h"
#include "engine/audio/playback.h"

namespace skarvel {

/// One playback as the mixer hears it: resampled to its pitch, its volume gliding so that no change clicks.
class Voice {
public:
    explicit Voice(const Playback& playback);

    int Serial() const { return m_Serial; }
    const PlaySettings& Settings() const { return m_Settings; }
    void Adjust(const PlaySettings& settings) { m_Settings = settings; }
    /// Fades out within a few milliseconds, and is then finished.
    void Release() { m_Released = true; }
    bool IsFinished() const { return m_Ended || (m_Released && m_Gain <= 0); }

    void AddTo(std::span<StereoFrame> bus);

private:
    float TargetGain() const;
    void Advance();

    int m_Serial;
    PlaySettings m_Settings;
    ClipReader m_Reader;
    StereoFrame m_Behind;
    StereoFrame m_Ahead;
    float m_Between = 1;  ///< The play position's share of the way from `m_Behind` to `m_Ahead`.
    float m_Gain = 0;
    bool m_Released = false;
    bool m_Ended = false;
};

}  // namespace skarvel
