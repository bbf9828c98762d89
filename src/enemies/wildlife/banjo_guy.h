#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Marks the banjo player. His playing is all in his template.
class BanjoGuy : public Component {};

}  // namespace skarvel
