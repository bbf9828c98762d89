/*
 * Keeps the enabled filters in the order they were enabled, so that Current can give the last one.
 */
#include "engine/audio/low_pass_filter.h"

#include "engine/base/per_run.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

struct Filters {
    std::vector<LowPassFilter*> running;
};

}  // namespace

void LowPassFilter::Describe(Schema<LowPassFilter>& schema) {
    schema.Field("cutoffHz", &LowPassFilter::cutoffHz);
}

Ref<LowPassFilter> LowPassFilter::Current() {
    const auto& running = PerRun<Filters>().running;
    return running.empty() ? nullptr : running.back();
}

void LowPassFilter::OnEnable() {
    PerRun<Filters>().running.push_back(this);
}

void LowPassFilter::OnDisable() {
    // When the newest goes, the one enabled before it counts again.
    std::erase(PerRun<Filters>().running, this);
}

}  // namespace skarvel
