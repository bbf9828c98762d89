/*
 * Turns elapsed time into a capped count of frames, moving the deadline past now, dropped frames
 * included.
 */
#include "engine/platform/frame_pacer.h"

namespace skarvel {

int FramePacer::TakeFramesDue(TimePoint now) {
    if (now < m_NextFrame) return 0;
    const auto due = 1 + (now - m_NextFrame) / FRAME_TIME;
    m_NextFrame += due * FRAME_TIME;
    return due > MOST_FRAMES_OWED ? MOST_FRAMES_OWED : static_cast<int>(due);
}

}  // namespace skarvel
