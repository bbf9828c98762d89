#pragma once

namespace skarvel {

struct Edition;

/// Turns a new engine into the game: its next frame loads the first scene.
void Boot(const Edition& edition);
/// The checks of the start that nothing needs before the first picture. Call it once that is shown; it throws as
/// `Boot` does.
void CheckAfterFirstPicture();

}  // namespace skarvel
