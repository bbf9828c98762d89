#pragma once

#include "engine/scene/layer.h"

// The physics layers that the game's code names. Data lists them, in data/settings/layers.yaml, and names them there
// as text; the engine checks these against that list as it starts.

namespace skarvel::layers {

inline const NamedLayer INTERACTABLE_SCENERY{"InteractableScenery"};  ///< Solid geometry.
inline const NamedLayer CLOUD_PLATFORM{"CloudPlatform"};              ///< One-way platforms.
inline const NamedLayer PASS_THROUGH{"PassThrough"};
inline const NamedLayer PASS_THROUGH_ALL{"PassThroughAll"};
inline const NamedLayer KICKABLE{"Kickable"};  ///< Bombs and barrels.
inline const NamedLayer ENEMY{"Enemy"};
inline const NamedLayer EXPLODABLE{"Explodable"};
inline const NamedLayer SPIKES{"Spikes"};
inline const NamedLayer STOMP{"Stomp"};
inline const NamedLayer PLAYER{"Player"};
inline const NamedLayer HEAD{"Head"};  ///< The hero's head sensor.
inline const NamedLayer HURT_ONLY_PLAYER{"HurtOnlyPlayer"};
inline const NamedLayer TRIGGER{"Trigger"};
inline const NamedLayer LEVEL_BOUNDS{"LevelBounds"};
inline const NamedLayer MID_BOSS_EYE{"MidBossEye"};
inline const NamedLayer DEBRIS{"Debris"};

}  // namespace skarvel::layers
