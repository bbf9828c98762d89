#pragma once

#include "engine/input/input.h"

namespace skarvel {

inline void SetKey(Key key, bool down) {
    Input::Feed(KeyChange{key, down});
}

/// Down and up again before the next frame.
inline void TapKey(Key key) {
    SetKey(key, true);
    SetKey(key, false);
}

}  // namespace skarvel
