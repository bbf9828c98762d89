#pragma once

#include "engine/math/vec2.h"

namespace skarvel {

// Whether the player can see the place that a sound would come from. Each is false while its camera is missing.

/// By the camera rig, which sees a little beyond the screen, and nothing during a pan.
bool IsOnRigScreen(Vec2 point);
bool IsInRigRoom(Vec2 point);
/// By the main camera alone, edges included.
bool IsInCameraPicture(Vec2 point);

}  // namespace skarvel
