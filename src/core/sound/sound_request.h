#pragma once

#include <string>

namespace skarvel {

/// Asks over the bus for a random clip of this tag.
void RequestSound(const std::string& tag);

}  // namespace skarvel
