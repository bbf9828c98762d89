#pragma once

#include <string>

namespace skarvel {

/// Has a game that was just booted play this one level file, in the importer's test mode.
void UseTestRoom(const std::string& levelFile);

}  // namespace skarvel
