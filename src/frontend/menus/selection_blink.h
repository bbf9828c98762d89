#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skarvel {

/// Squashes a label flat and lets it spring back: how every menu marks a new selection.
Tween BlinkSelection(const Component& owner, Object& label);

}  // namespace skarvel
