#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/stereo_frame.h"
#include "engine/base/strings.h"

namespace skarvel {

class OggStream;

/// The samples of the effects that have been heard so far, by file.
using SampleCache = NameMap<std::vector<std::int16_t>>;

/// Reads a clip frame by frame: an effect from memory, music from its file as it goes.
class ClipReader {
public:
    /// Throws a `DataError` when the clip's file is missing or damaged.
    ClipReader(AudioClip clip, SampleCache& cache);
    ClipReader(ClipReader&&) noexcept;
    ClipReader& operator=(ClipReader&&) noexcept;
    ~ClipReader();

    void Seek(std::int64_t frame);
    /// False at the end.
    bool Read(StereoFrame& frame);

private:
    std::unique_ptr<OggStream> m_Stream;
    std::span<const std::int16_t> m_Samples;
    std::size_t m_Next = 0;
};

}  // namespace skarvel
