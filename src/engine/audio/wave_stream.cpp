/*
 * Streams the samples of a 16-bit mono wave file in blocks. The constructor walks the chunks up to
 * the samples and notes where they start and how many there are; Read then hands out a buffer that
 * Refill loads. Seek only notes the new place, and the file itself moves at the next Refill.
 */
#include "engine/audio/wave_stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "engine/data/data_error.h"

namespace skarvel {
namespace {

static_assert(std::endian::native == std::endian::little, "samples are read as they lie in the file");

constexpr std::uint16_t PCM = 1;
constexpr std::uint16_t MONO = 1;
constexpr std::uint16_t BITS_PER_SAMPLE = 16;

struct ChunkHeader {
    char id[4];
    std::uint32_t size;
};

// The fields fill 16 bytes without gaps, so the record can be read in one piece.
struct Format {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class Record>
bool ReadRecord(std::FILE* file, Record& record) {
    return std::fread(&record, sizeof record, 1, file) == 1;
}

// Compares four bytes, as the ids have no terminator; "fmt " therefore needs its space.
bool Named(const char (&id)[4], const char* name) {
    return std::memcmp(id, name, sizeof id) == 0;
}

}  // namespace

WaveStream::WaveStream(const std::string& fullPath) : m_File(std::fopen(fullPath.c_str(), "rb")) {
    if (!m_File) throw DataError(fullPath + ": missing");
    // The samples are read in blocks of our own on the mixing thread, which a second buffer would only copy again.
    std::setvbuf(m_File, nullptr, _IONBF, 0);
    // A constructor that throws gets no destructor call, so the file has to be closed here.
    try {
        FindSamples(fullPath);
    } catch (...) {
        std::fclose(m_File);
        throw;
    }
}

WaveStream::~WaveStream() {
    std::fclose(m_File);
}

void WaveStream::FindSamples(const std::string& fullPath) {
    ChunkHeader riff;
    char wave[4];
    if (!ReadRecord(m_File, riff) || !Named(riff.id, "RIFF") || !ReadRecord(m_File, wave) || !Named(wave, "WAVE"))
        throw DataError(fullPath + ": not a WAV file");
    bool hasFormat = false;
    for (ChunkHeader chunk; ReadRecord(m_File, chunk);) {
        if (Named(chunk.id, "data")) {
            if (!hasFormat) break;
            m_SamplesStart = std::ftell(m_File);
            m_Frames = chunk.size / sizeof(std::int16_t);
            // The file already stands at the first sample, so the first Refill needs no seek.
            m_HasMoved = false;
            return;
        }
        // The next header is found from here, however much of the chunk was read: 5 bytes that
        // start at 36 lead on to 42.
        const long start = std::ftell(m_File);
        if (Named(chunk.id, "fmt ")) {
            Format format;
            if (chunk.size < sizeof format || !ReadRecord(m_File, format) || format.encoding != PCM ||
                format.channels != MONO || format.bitsPerSample != BITS_PER_SAMPLE)
                throw DataError(fullPath + ": not 16-bit mono");
            hasFormat = true;
        }
        // Chunks are padded to an even length.
        if (std::fseek(m_File, start + chunk.size + chunk.size % 2, SEEK_SET) != 0) break;
    }
    throw DataError(fullPath + ": no samples after their format");
}

void WaveStream::Seek(std::int64_t frame) {
    // A place past the end becomes the end, where the next Read returns false.
    m_Position = std::clamp<std::int64_t>(frame, 0, m_Frames);
    m_Count = m_Next = 0;
    m_HasMoved = true;
}

bool WaveStream::Read(std::int16_t& sample) {
    if (m_Next >= m_Count && !Refill()) return false;
    sample = m_Buffer[m_Next++];
    return true;
}

bool WaveStream::Refill() {
    // Keeps the chunks after the samples out: with 1000 frames and the position at 900, at most
    // 100 are read.
    const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(FRAMES_AT_A_TIME, m_Frames - m_Position));
    if (wanted == 0) return false;
    if (std::exchange(m_HasMoved, false) &&
        std::fseek(m_File, m_SamplesStart + m_Position * sizeof(std::int16_t), SEEK_SET) != 0)
        return false;
    m_Count = static_cast<int>(std::fread(m_Buffer.data(), sizeof(std::int16_t), wanted, m_File));
    m_Next = 0;
    // Moves by what was really read. The position is where the next block starts, not the sample
    // that Read gives next.
    m_Position += m_Count;
    return m_Count > 0;
}

}  // namespace skarvel
