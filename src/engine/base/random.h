#pragma once

#include <cstdint>

namespace skarvel {

/// A seeded stream of uniform random numbers, the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    /// From `min` up to, but without, `max`; `min` when the range is empty.
    int Int(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);

private:
    std::uint32_t Next();

    std::uint64_t m_State;
};

/// The stream that the game's rules draw from. What is only for show keeps a `RandomStream` of its own.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static int Int(int min, int max);
    static float Range(float min, float max);
    /// From `-reach` to `reach`.
    static float Spread(float reach) { return Range(-reach, reach); }
};

}  // namespace skarvel
