#pragma once

#include <string_view>

#include "engine/text/text.h"

namespace skarvel {

/// Readouts for developers, over everything else.
class DebugOverlay {
public:
    /// Shows a line at the top of the screen, for this frame only.
    static void Print(std::string_view line, Align side);

    /// For the engine's loop.
    static void BeginFrame();
};

}  // namespace skarvel
