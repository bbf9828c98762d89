#pragma once

#include <string>

namespace skarvel {

/// Asks over the bus for a random clip of this tag. Code names one through a constant of `core/sound/sounds.h`, never
/// as text, so that a misspelt one stops the game as it starts rather than playing nothing.
void RequestSound(const std::string& tag);
void RequestSound(const char* tag) = delete;

}  // namespace skarvel
