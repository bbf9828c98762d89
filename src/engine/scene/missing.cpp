#include "engine/scene/missing.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace skarvel {
namespace {

/// A step that runs every frame would otherwise say the same thing every frame.
struct Told {
    std::set<std::pair<int, std::string>> lacks;
};

}  // namespace

void FailNotMadeWith(const Object& object, const std::type_info& part) {
    throw std::logic_error(fmt::format("{} was made without its {}", object.Path(), ClassName(part)));
}

void LogMissing(const Component& asker, std::string_view what) {
    if (!PerRun<Told>().lacks.emplace(asker.InstanceId(), what).second) return;
    Log::Error("{} of {} is missing {}, so it skips that step", asker.Type().name, asker.Owner().Path(), what);
}

}  // namespace skarvel
