/*
 * Builds small WAV files byte by byte, writes them to the save folder and reads them back through
 * WaveStream. WaveBytes lays out the chunks, and WaveFields lets a test spoil one property at a
 * time. Good files must give back every sample, also after a seek; bad ones must throw a DataError
 * that starts with the path.
 */
#include "engine/audio/wave_stream.h"

#include <gmock/gmock.h>

#include <fstream>
#include <vector>

#include "engine/data/data_error.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

// The defaults describe a file that is accepted, plain 16-bit mono, so a case names only the field
// it gets wrong.
struct WaveFields {
    std::uint16_t encoding = 1;
    std::uint16_t channels = 1;
    std::uint16_t bitsPerSample = 16;
    bool hasSamples = true;
    bool hasFormat = true;
};

// Appends the bytes in the machine's own order, which must be little-endian to match WAV. The type
// of the argument sets the width, so callers state it where it would otherwise be wrong.
template <class Number>
void Put(std::string& bytes, Number number) {
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

/// A file laid out as the bake writes one, with an odd-sized chunk before the samples that must be skipped whole.
std::string WaveBytes(const std::vector<std::int16_t>& samples, const WaveFields& fields = {}) {
    std::string body = "WAVE";
    if (fields.hasFormat) {
        body += "fmt ";
        // The size counts the fields that follow: 2 + 2 + 4 + 4 + 2 + 2 = 16.
        Put<std::uint32_t>(body, 16);
        Put(body, fields.encoding);
        Put(body, fields.channels);
        for (const std::uint32_t rate : {44100u, 88200u}) Put(body, rate);
        Put<std::uint16_t>(body, 2);
        Put(body, fields.bitsPerSample);
    }
    body += "note";
    Put<std::uint32_t>(body, 3);
    body += "abc";
    // Chunks start at even offsets, so three bytes of content are followed by one of padding that
    // the size 3 does not count. A reader that trusts the size alone would look for the next chunk
    // one byte early.
    body += '\0';
    if (fields.hasSamples) {
        body += "data";
        Put<std::uint32_t>(body, samples.size() * sizeof(std::int16_t));
        for (const std::int16_t sample : samples) Put(body, sample);
    }
    std::string file = "RIFF";
    Put<std::uint32_t>(file, body.size());
    return file + body;
}

class WaveStreamTest : public EngineTest {
protected:
    std::string Write(const std::string& bytes) const {
        const std::string path = SavePath() + "/clip.wav";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anyone opens the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Reads from the current position until Read reports the end, so after a seek it returns just
    // the remainder.
    static std::vector<std::int16_t> ReadAll(WaveStream& stream) {
        std::vector<std::int16_t> samples;
        for (std::int16_t sample; stream.Read(sample);) samples.push_back(sample);
        return samples;
    }
};

TEST_F(WaveStreamTest, StreamsEverySampleAcrossItsBuffersAndFromWhereverItIsSought) {
    std::vector<std::int16_t> samples(2500);
    // The largest value is 2499 * 13 = 32487, which still fits 16 bits; as no two samples are
    // equal, a lost or repeated one shows.
    for (std::size_t index = 0; index < samples.size(); ++index) samples[index] = static_cast<std::int16_t>(index * 13);
    WaveStream stream(Write(WaveBytes(samples)));
    EXPECT_EQ(stream.Frames(), 2500);
    EXPECT_EQ(ReadAll(stream), samples);

    stream.Seek(1500);
    EXPECT_EQ(ReadAll(stream), std::vector(samples.begin() + 1500, samples.end()));
    stream.Seek(0);
    EXPECT_EQ(ReadAll(stream), samples);
    stream.Seek(9000);
    std::int16_t sample = 0;
    EXPECT_FALSE(stream.Read(sample));
}

TEST_F(WaveStreamTest, AFileOfAnotherKindIsRefusedWithItsPath) {
    const struct {
        std::string bytes;
        std::string fault;
    } cases[] = {
        {"RIFF\4\0\0\0WAVX", "not a WAV file"},
        {"RIF", "not a WAV file"},
        {WaveBytes({1, 2}, {.channels = 2}), "not 16-bit mono"},
        {WaveBytes({1, 2}, {.bitsPerSample = 8}), "not 16-bit mono"},
        {WaveBytes({1, 2}, {.encoding = 3}), "not 16-bit mono"},
        {WaveBytes({1, 2}, {.hasSamples = false}), "no samples after their format"},
        {WaveBytes({1, 2}, {.hasFormat = false}), "no samples after their format"},
    };
    for (const auto& [bytes, fault] : cases) {
        const std::string path = Write(bytes);
        // The braces matter: with parentheses the statement would declare a variable named path
        // instead of opening the file.
        EXPECT_THAT([&] { WaveStream{path}; }, testing::ThrowsMessage<DataError>(path + ": " + fault)) << fault;
    }
    EXPECT_THROW(WaveStream(SavePath() + "/none.wav"), DataError);
}

}  // namespace
}  // namespace skarvel
