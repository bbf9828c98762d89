#include "engine/audio/voice.h"

#include <algorithm>

namespace skarvel {
namespace {

constexpr float GLIDE_SECONDS = 0.01f;  ///< From silence to full volume.
constexpr float GLIDE_PER_FRAME = 1 / (GLIDE_SECONDS * SAMPLE_RATE_HZ);

}  // namespace

Voice::Voice(const Playback& playback)
    : m_Serial(playback.serial), m_Settings(playback.settings), m_Reader(playback.clip) {
    // A clip's own beginning keeps its attack; a start in the middle of a wave glides in.
    if (playback.startSeconds > 0) {
        m_Reader.Seek(static_cast<std::int64_t>(playback.startSeconds * SAMPLE_RATE_HZ));
    } else {
        m_Gain = TargetGain();
    }
}

void Voice::AddTo(std::span<StereoFrame> bus) {
    const float target = TargetGain();
    for (StereoFrame& frame : bus) {
        for (; m_Between >= 1; --m_Between) Advance();
        if (m_Ended) return;
        m_Gain = std::clamp(target, m_Gain - GLIDE_PER_FRAME, m_Gain + GLIDE_PER_FRAME);
        frame = frame + (m_Behind + (m_Ahead - m_Behind) * m_Between) * m_Gain;
        m_Between += std::max(m_Settings.pitch, 0.0f);
    }
}

float Voice::TargetGain() const {
    return m_Released ? 0 : std::clamp(m_Settings.volume, 0.0f, 1.0f);
}

void Voice::Advance() {
    m_Behind = m_Ahead;
    if (m_Reader.Read(m_Ahead)) return;
    if (m_Settings.loop) m_Reader.Seek(0);
    m_Ended = !m_Reader.Read(m_Ahead);
}

}  // namespace skarvel
