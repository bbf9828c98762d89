#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace skarvel {

/// Reads a 16-bit mono WAV file from disk a little at a time, so that a long effect such as a room's ambience never
/// lies in memory whole. Throws a `DataError` when the file is missing or of any other kind.
class WaveStream {
public:
    explicit WaveStream(const std::string& fullPath);
    WaveStream(const WaveStream&) = delete;
    ~WaveStream();

    std::int64_t Frames() const { return m_Frames; }
    /// Past the end, the next `Read` ends the clip.
    void Seek(std::int64_t frame);
    /// False at the end.
    bool Read(std::int16_t& sample);

private:
    static constexpr int FRAMES_AT_A_TIME = 1024;

    void FindSamples(const std::string& fullPath);
    bool Refill();

    std::FILE* m_File = nullptr;
    long m_SamplesStart = 0;  ///< Where in the file the first sample lies, in bytes.
    std::int64_t m_Frames = 0;
    std::int64_t m_Position = 0;  ///< The frame after the buffered ones.
    std::array<std::int16_t, FRAMES_AT_A_TIME> m_Buffer{};
    int m_Count = 0;
    int m_Next = 0;
    bool m_HasMoved = true;  ///< Since the last read, so that the file must be sought.
};

}  // namespace skarvel
