#pragma once

#include <array>
#include <string_view>

#include "core/physics_layers.h"
#include "engine/scene/object.h"

// What enemies and hazards ask about the game around them.

namespace skarvel {

class TileData;

inline const std::array FLOOR_LAYERS{layers::CLOUD_PLATFORM, layers::INTERACTABLE_SCENERY};
/// What stands in a creature's way: bombs and barrels too, and the barriers that only enemies feel.
inline const std::array OBSTACLE_LAYERS{layers::CLOUD_PLATFORM, layers::INTERACTABLE_SCENERY, layers::KICKABLE,
                                        layers::PASS_THROUGH};

/// Null outside play.
Ref<Object> FindHero();
bool IsHeroDead();

/// True in the current room, and everywhere while a single level file is being tried out.
bool IsAwakeIn(std::string_view roomName);
/// False without a tile record.
bool IsInCurrentRoom(const TileData* tile);
/// Empty for an object that no room has placed.
std::string_view RoomNameOf(const TileData* tile);

bool IsOnScreen(Vec2 point);
bool IsCameraPanning();

}  // namespace skarvel
