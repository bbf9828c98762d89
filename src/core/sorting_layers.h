#pragma once

#include "engine/render/sorting_layer.h"

// The sorting layers that the game's code names, besides the engine's own. Data lists them, in
// data/settings/sorting_layers.yaml; the game checks these against that list as it starts.

namespace skarvel::sorting {

inline const SortingLayerName BACKGROUND{"Background"};
inline const SortingLayerName INTERACTABLE_ENV{"InteractableEnv"};
inline const SortingLayerName FOREGROUND_ENV{"ForegroundEnv"};
inline const SortingLayerName EFFECTS{"Effects"};

}  // namespace skarvel::sorting
