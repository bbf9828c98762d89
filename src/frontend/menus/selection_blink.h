#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Squashes a label flat and back, which is how every menu shows that it has just been selected.
Tween BlinkSelection(const Component& owner, Object& label);

}  // namespace skarvel
