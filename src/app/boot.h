#pragma once

namespace skarvel {

struct Edition;

/// Turns a new engine into the game: its next frame loads the first scene.
void Boot(const Edition& edition);

}  // namespace skarvel
