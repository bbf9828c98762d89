#pragma once

namespace skarvel {

struct Edition;

/// Plays the game in a window until it is quit, and gives the process's exit code.
int RunGame(const Edition& edition);

}  // namespace skarvel
