/*
 * Draws repeatable numbers: `Next` steps a 64-bit state and mixes it into 32 bits, which `Int` and
 * `Range` scale to their bounds. `Random` forwards to one stream per run, which starts from seed 0
 * until `Seed` replaces it.
 */
#include "engine/base/random.h"

#include <limits>

#include "engine/base/per_run.h"

namespace skarvel {
namespace {

struct RuleStream {
    RandomStream numbers;
};

}  // namespace

// The standard library's distributions differ between implementations; this is the SplitMix64 generator.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int RandomStream::Int(int min, int max) {
    // An empty range draws nothing, so the stream does not advance.
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales by the high half of a 64-bit product: for 0 to 6, a draw of 2^31 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * count) >> 32));
}

float RandomStream::Range(float min, float max) {
    const double fraction = static_cast<double>(Next()) / std::numeric_limits<std::uint32_t>::max();
    return static_cast<float>(min + (double{max} - min) * fraction);
}

void Random::Seed(std::uint64_t seed) {
    PerRun<RuleStream>().numbers = RandomStream(seed);
}

int Random::Int(int min, int max) {
    return PerRun<RuleStream>().numbers.Int(min, max);
}

float Random::Range(float min, float max) {
    return PerRun<RuleStream>().numbers.Range(min, max);
}

}  // namespace skarvel
