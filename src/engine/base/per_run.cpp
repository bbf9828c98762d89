#include "engine/base/per_run.h"

#include <vector>

namespace skarvel {
namespace {

std::vector<void (*)()>& Drops() {
    static std::vector<void (*)()> drops;
    return drops;
}

}  // namespace

void RunState::Remember(void (*drop)()) {
    Drops().push_back(drop);
}

void RunState::DropAll() {
    // A destructor may bring an already dropped value back, so the list can grow meanwhile.
    while (!Drops().empty()) {
        const auto drop = Drops().back();
        Drops().pop_back();
        drop();
    }
}

}  // namespace skarvel
