#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skarvel {

/// The tween id of a component's named timeline: equal names on two objects never clash.
inline std::string TimelineId(const Component& owner, const std::string& name) {
    return name + std::to_string(owner.InstanceId());
}

}  // namespace skarvel
