#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "levels/rooms/marching_squares.h"

namespace skarvel {

class Level;
class MapImporter;
class Teleporter;

/// The run of rooms between two visits to the checkpoint room. Its object is their parent and bears the group's id.
class LevelGroup : public Component {
public:
    void InitOutline();
    /// Counts the cells that a tile of `room` covers as part of the group's shape.
    void AddOutlineTile(Cell cell, const Object& tile, float scale, const Level& room);
    /// Lines the group's shape with outline tiles, once.
    void Outline(MapImporter& importer);

    Ref<Teleporter> m_INTeleporter;
    Ref<Teleporter> m_OUTTeleporter;
    std::string m_World;

private:
    std::optional<MarchingSquares> m_MarchingSquares;
    Ref<Object> m_OutlineHolder;
};

}  // namespace skarvel
