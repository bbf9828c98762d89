#include "engine/audio/clip_reader.h"

#include <SDL_audio.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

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
        m_Count = ov_read_float(&m_File, &m_Channels, FRAMES_AT_A_TIME, nullptr);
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

std::vector<std::int16_t> LoadWave(const std::string& path) {
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV(path.c_str(), &format, &bytes, &size)) throw DataError(path + ": " + SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, &SDL_FreeWAV);
    if (format.format != AUDIO_S16SYS || format.channels != 1) throw DataError(path + ": not 16-bit mono");
    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    return {samples, samples + size / sizeof(std::int16_t)};
}

}  // namespace

ClipReader::ClipReader(AudioClip clip) {
    const std::string& file = clip.File();
    if (file.ends_with(".ogg")) {
        m_Stream = std::make_unique<OggStream>(DataFiles::BakedPath(file));
    } else {
        m_Samples = LoadWave(DataFiles::BakedPath(file));
    }
}

ClipReader::ClipReader(ClipReader&&) noexcept = default;
ClipReader& ClipReader::operator=(ClipReader&&) noexcept = default;
ClipReader::~ClipReader() = default;

void ClipReader::Seek(std::int64_t frame) {
    if (m_Stream) m_Stream->Seek(frame);
    m_Next = static_cast<std::size_t>(frame);
}

bool ClipReader::Read(StereoFrame& frame) {
    if (m_Stream) return m_Stream->Read(frame);
    if (m_Next >= m_Samples.size()) return false;
    frame.left = frame.right = m_Samples[m_Next++] / FULL_SCALE;
    return true;
}

}  // namespace skarvel
