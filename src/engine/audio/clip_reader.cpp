/*
 * Reads clips as stereo frames from Ogg Vorbis or wave files, chosen by the ending of the file's
 * name. A new reader holds exactly one of the two streams, to which Seek and Read pass on. Ogg
 * audio is decoded in blocks that are handed out frame by frame.
 */
#include "engine/audio/clip_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/audio/wave_stream.h"
#include "engine/data/data_error.h"
#include "engine/data/data_files.h"

namespace skarvel {

class OggStream {
public:
    explicit OggStream(const std::string& path) {
        if (ov_fopen(path.c_str(), &m_File) != 0) throw DataError(path + ": not an Ogg Vorbis file");
    }
    OggStream(const OggStream&) = delete;
    ~OggStream() { ov_clear(&m_File); }

    void Seek(std::int64_t frame) {
        ov_pcm_seek(&m_File, frame);
        // Drops what was decoded before the jump.
        m_Next = m_Count = 0;
    }

    bool Read(StereoFrame& frame) {
        if (m_Next >= m_Count && !Decode()) return false;
        frame = {m_Channels[0][m_Next], m_Channels[m_RightChannel][m_Next]};
        ++m_Next;
        return true;
    }

private:
    static constexpr int FRAMES_AT_A_TIME = 1024;

    bool Decode() {
        m_Next = 0;
        // The samples lie in vorbisfile's own memory until the next call. An error gives a
        // negative count, which ends the clip just as 0 does.
        m_Count = ov_read_float(&m_File, &m_Channels, FRAMES_AT_A_TIME, nullptr);
        // Mono gives 0, so both sides read the same channel; stereo gives 1.
        m_RightChannel = ov_info(&m_File, -1)->channels - 1;
        return m_Count > 0;
    }

    OggVorbis_File m_File{};
    float** m_Channels = nullptr;
    int m_RightChannel = 0;
    long m_Count = 0;
    long m_Next = 0;
};

namespace {

constexpr float FULL_SCALE = 32768;

}  // namespace

ClipReader::ClipReader(AudioClip clip) {
    const std::string& file = clip.File();
    if (file.ends_with(".ogg")) {
        m_Stream = std::make_unique<OggStream>(DataFiles::BakedPath(file));
    } else {
        m_Wave = std::make_unique<WaveStream>(DataFiles::BakedPath(file));
    }
}

// Defined here because destroying the streams needs their complete types.
ClipReader::ClipReader(ClipReader&&) noexcept = default;
ClipReader& ClipReader::operator=(ClipReader&&) noexcept = default;
ClipReader::~ClipReader() = default;

void ClipReader::Seek(std::int64_t frame) {
    m_Stream ? m_Stream->Seek(frame) : m_Wave->Seek(frame);
}

bool ClipReader::Read(StereoFrame& frame) {
    if (m_Stream) return m_Stream->Read(frame);
    std::int16_t sample = 0;
    if (!m_Wave->Read(sample)) return false;
    // A sample of -32768 becomes -1, and 16384 becomes 0.5.
    frame.left = frame.right = sample / FULL_SCALE;
    return true;
}

}  // namespace skarvel
