#pragma once

#include <string>

#include "engine/base/strings.h"
#include "levels/import/level_file.h"
#include "levels/import/tile_merging.h"

namespace skarvel {

class Level;
class MapImporter;

/// Builds one room from its level file.
class RoomBuilder {
public:
    RoomBuilder(MapImporter& importer, const std::string& roomName);

    Object& Build(const LevelFile& file, const std::string& worldId);

private:
    /// A layer that is being filled.
    struct LayerInProgress {
        Object& object;
        CellTable& tiles;
        Cell min;
        Cell max;
    };

    void JoinGroup(const LevelFile& file, const std::string& worldId);
    void SetBounds(const LevelFile& file);

    void Add(const LevelFile::TileLayer& layer);
    void Add(const LevelFile::Connection& connection);
    void Add(const LevelFile::Path& path);

    void FillCell(const LevelFile::Run& run, Cell cell, LayerInProgress& layer);
    Object* PlaceTile(const std::string& symbol, Cell cell, Object& parent);
    void EnterInTable(Object& tile, LayerInProgress& layer);
    void EnterInRoom(Object& tile, const std::string& symbol);
    void EnterPadInGroup(const Object& tile);
    void KeepCameraStillFor(Cell switchCell) const;
    /// The last tile of the reference layer that was placed in the cell, or null.
    Object* ReferenceTileAt(Cell cell) const;

    MapImporter& m_Importer;
    Level& m_Room;
    NameMap<CellTable> m_Layers;
};

}  // namespace skarvel
