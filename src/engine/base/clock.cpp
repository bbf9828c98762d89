/*
 * Keeps the frame count and scaled time of one run, which `BeginFrame` advances and the getters
 * turn into seconds.
 */
#include "engine/base/clock.h"

#include <algorithm>

#include "engine/base/per_run.h"

namespace skarvel {
namespace {

/// Scaled time is kept in frames, which add up exactly at the usual scales.
struct Time {
    float scale = 1;
    float delta = 0;
    std::int64_t frame = 0;
    std::int64_t steps = 0;
    double scaledFrames = 0;
    double sceneLoadedAt = 0;
};

}  // namespace

float Clock::Delta() {
    return PerRun<Time>().delta;
}

double Clock::Now() {
    return PerRun<Time>().scaledFrames / FRAMES_PER_SECOND;
}

double Clock::RealNow() {
    return static_cast<double>(Frame()) / FRAMES_PER_SECOND;
}

double Clock::SinceSceneLoad() {
    return Now() - PerRun<Time>().sceneLoadedAt;
}

std::int64_t Clock::Frame() {
    return PerRun<Time>().frame;
}

void Clock::SetScale(float scale) {
    // A negative scale becomes 0, since it would make `scaledFrames` fall and `BeginFrame` report
    // negative steps.
    PerRun<Time>().scale = std::max(scale, 0.0f);
}

float Clock::Scale() {
    return PerRun<Time>().scale;
}

int Clock::BeginFrame() {
    Time& time = PerRun<Time>();
    ++time.frame;
    time.delta = time.scale * FRAME_SECONDS;
    time.scaledFrames += time.scale;
    // Whole scaled frames reached, less the steps already given out, so fractions carry over. At
    // scale 0.5 the total goes 0.5, 1.0, 1.5 and the steps due are 0, 1, 0.
    const auto due = static_cast<std::int64_t>(time.scaledFrames) - time.steps;
    time.steps += due;
    return static_cast<int>(due);
}

void Clock::MarkSceneLoad() {
    PerRun<Time>().sceneLoadedAt = Now();
}

}  // namespace skarvel
