#pragma once

#include "script/words.h"
#include "session.h"

namespace skarvel {

/// Reads a condition such as `room cave and not column < 4`, and leaves the words that follow it.
Condition ReadCondition(Words& words, const Session& session);

}  // namespace skarvel
