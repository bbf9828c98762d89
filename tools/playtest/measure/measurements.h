#pragma once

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

/// Reads the wall clock, or the processor time of the whole process, which a busy machine disturbs far less.
class Stopwatch {
public:
    explicit Stopwatch(bool timesCpu) : m_TimesCpu(timesCpu) {}
    double Milliseconds() const { return NowMs() - m_StartMs; }

private:
    double NowMs() const;

    bool m_TimesCpu;
    double m_StartMs = NowMs();
};

/// What one frame took.
struct FrameCost {
    bool loads = false;  ///< It loaded a scene or built a group.
    bool buildsGroup = false;
    double logicMs = 0;
    std::int64_t allocations = 0;
    bool isDrawn = false;
    double drawMs = 0;
    double barePassMs = 0;
    int drawCalls = 0;
    double residentMib = 0;  ///< The process's resident memory as the frame ends.
};

/// The memory that the process holds in the machine's memory now, in MiB.
double ResidentMib();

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
    void Add(const FrameCost& cost);

    Samples logicMs;
    Samples loadMs;
    Samples drawMs;
    Samples barePassMs;
    Samples drawCalls;
    Samples allocations;
    Trace trace;
};

}  // namespace skarvel
