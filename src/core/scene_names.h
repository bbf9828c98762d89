#pragma once

#include "engine/scene/scenes.h"

// The scenes that the game's code loads or asks after. Each is a file of data/scenes; the game checks these against
// that folder as it starts.

namespace skarvel::scenes {

inline const SceneName PRELOAD{"Preload"};  ///< The managers that live for the whole run.
inline const SceneName MAIN_MENU{"MainMenu"};
inline const SceneName IN_GAME{"InGame"};
inline const SceneName ENDING{"Ending"};
inline const SceneName CREDITS{"Credits"};

}  // namespace skarvel::scenes
