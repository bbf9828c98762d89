#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace skarvel {

/// One figure for each frame. Without frames every statistic is 0.
class Samples {
public:
    void Add(double value) { m_Values.push_back(value); }
    double Mean() const;
    /// The value that this share of the frames does not exceed: 0.5 is the median and 1 the largest.
    double Quantile(double share) const;

private:
    std::vector<double> m_Values;
};

class Stopwatch {
public:
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_Start).count();
    }

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

/// A hash over the game's state in every frame: two runs that differ anywhere end with different values.
class Trace {
public:
    void AddFrame();
    std::uint64_t Value() const { return m_Hash; }

private:
    void Add(std::uint32_t word);
    void Add(float number);

    std::uint64_t m_Hash = 0xcbf29ce484222325;
};

struct Measurements {
    Samples logicMs;
    Samples loadMs;
    Samples drawMs;
    Samples barePassMs;
    Samples drawCalls;
    Samples allocations;
    Trace trace;
};

}  // namespace skarvel
