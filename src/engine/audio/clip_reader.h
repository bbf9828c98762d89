#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/stereo_frame.h"

namespace skarvel {

class OggStream;
class WaveStream;

/// Reads a clip frame by frame from its file, as it goes. Nothing is kept between plays: keeping all that a long game
/// has played would take 20 MiB.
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
    std::unique_ptr<OggStream> m_Stream;  ///< For music,
    std::unique_ptr<WaveStream> m_Wave;   ///< or else for an effect.
};

}  // namespace skarvel
