#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace skarvel {

class Level;

/// Where a placed tile came from. Its room's index and its cell identify it across deaths, rooms and saves.
class TileData : public Component {
public:
    /// With which neighbours the tile shares one collider.
    enum class Merge { NONE, WALL, WALL2x2, CLOUD, CONVEYOR_RIGHT, CONVEYOR_LEFT, WALL2x1 };
    friend constexpr auto EnumNames(Merge) {
        return std::array{"NONE", "WALL", "WALL2x2", "CLOUD", "CONVEYOR_RIGHT", "CONVEYOR_LEFT", "WALL2x1"};
    }

    static void Describe(Schema<TileData>& schema);

    /// Empty for a tile without a room.
    const std::string& RoomName() const;
    bool IsInCurrentRoom() const;

    int m_TileX = 0;
    int m_TileY = 0;        ///< Counted downward.
    Ref<Level> m_LevelRef;  ///< Null for the tiles of a group's outline.
    std::string m_NameRef;  ///< The symbol that it was placed from.
    Merge m_Merge = Merge::NONE;
    bool merged = false;
};

}  // namespace skarvel
