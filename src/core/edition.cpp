/*
 * Holds the run's edition in one per-run slot, which `Select` overwrites in place.
 */
#include "core/edition.h"

#include "engine/base/per_run.h"

namespace skarvel {

const Edition& Edition::Current() {
    return PerRun<Edition>();
}

void Edition::Select(const Edition& edition) {
    PerRun<Edition>() = edition;
}

}  // namespace skarvel
