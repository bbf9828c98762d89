/*
 * Takes the tool's measurements and sums them up: times, memory, and a running hash of the game's
 * state. `Measurements` sorts each frame's cost into sets of samples, which give means and
 * quantiles, while `Trace` folds numbers into one hash, so that two runs can be compared by it.
 */
#include "measure/measurements.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <ctime>
#include <fstream>
#include <numeric>

#include "engine/base/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/running/object_tree.h"
#include "levels/flow/level_start.h"
#include "watch/game_view.h"

namespace skarvel {

double Samples::Mean() const {
    return m_Values.empty() ? 0 : std::reduce(m_Values.begin(), m_Values.end()) / static_cast<double>(m_Values.size());
}

// Takes the nearest sample, without blending two: of five, a share of 0.9 gives index 3.6, rounded
// to 4, the largest. The share must lie from 0 to 1. It works on a copy, since `nth_element`
// reorders.
double Samples::Quantile(double share) const {
    if (m_Values.empty()) return 0;
    std::vector<double> sorted = m_Values;
    const auto wanted = sorted.begin() + std::lround(share * static_cast<double>(sorted.size() - 1));
    std::ranges::nth_element(sorted, wanted);
    return *wanted;
}

double Stopwatch::NowMs() const {
    timespec now{};
    clock_gettime(m_TimesCpu ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The second number in the file counts resident pages. If it cannot be read, the result is 0.
double ResidentMib() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t sizePages = 0;
    std::int64_t residentPages = 0;
    statm >> sizePages >> residentPages;
    constexpr double BYTES_PER_MIB = 1024.0 * 1024.0;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / BYTES_PER_MIB;
}

// Frames that load are kept apart, so that they do not distort the figures for ordinary logic and
// allocations.
void Measurements::Add(const FrameCost& cost) {
    (cost.loads ? loadMs : logicMs).Add(cost.logicMs);
    if (!cost.loads) allocations.Add(static_cast<double>(cost.allocations));
    if (!cost.isDrawn) return;
    drawMs.Add(cost.drawMs);
    barePassMs.Add(cost.barePassMs);
    drawCalls.Add(cost.drawCalls);
}

void Trace::Add(std::uint32_t word) {
    constexpr std::uint64_t FNV_PRIME = 0x100000001b3;
    m_Hash = (m_Hash ^ word) * FNV_PRIME;
}

// Hashes the exact bits, so the smallest drift shows, and 0 differs from -0.
void Trace::Add(float number) {
    Add(std::bit_cast<std::uint32_t>(number));
}

// The hash depends on order, so the same objects in another order of the tree give another result.
// Inactive ones are left out.
void Trace::AddFrame() {
    Add(Clock::Scale());
    for (const char* item : {LevelStart::GREENGEM, LevelStart::KEY_CARD, LevelStart::ELIXIR})
        Add(static_cast<std::uint32_t>(GameView::ItemCount(item)));
    for (const Object* object : ObjectTree::Stage().Subtree()) {
        if (!object->IsActive()) continue;
        const Transform& place = object->World();
        for (const float number : {place.position.x, place.position.y, place.rotation, place.scale.x, place.scale.y}) {
            Add(number);
        }
    }
}

}  // namespace skarvel
