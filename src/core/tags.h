#pragma once

#include "engine/scene/tag.h"

// The tags that the game's code names. Data lists them, in data/settings/tags.yaml; the game checks these against
// that list as it starts.

namespace skarvel::tags {

inline const TagName BOSS{"Boss"};  ///< What the boss's own bombs spare.
inline const TagName CHECKPOINT{"Checkpoint"};
inline const TagName DONT_EXPLODE{"DontExplode"};  ///< On a dangerous layer, yet a bomb ignores it.
inline const TagName LEVEL_CULLING{"LevelCulling"};
inline const TagName SPAWN_POOL{"SpawnPool"};  ///< Kept when a room's spawned objects are cleared.

}  // namespace skarvel::tags
