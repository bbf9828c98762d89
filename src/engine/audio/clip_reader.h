#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/stereo_frame.h"

namespace skarvel {

class OggStream;

/// Reads a clip frame by frame: an effect from memory, music from its file as it goes. An effect is read anew
/// each time: that takes microseconds, and keeping all that a long game has played would take 20 MiB.
class ClipReader {
public:
    /// Throws a `DataError` when the clip's file is missing or damaged.
    explicit ClipReader(AudioClip clip);
    ClipReader(ClipReader&&) noexcept;
    ClipReader& operator=(ClipReader&&) noexcept;
    ~ClipReader();

    void Seek(std::int64_t frame);
    /// False at the end.
    bool Read(StereoFrame& frame);

private:
    std::unique_ptr<OggStream> m_Stream;
    std::vector<std::int16_t> m_Samples;
    std::size_t m_Next = 0;
};

}  // namespace skarvel
