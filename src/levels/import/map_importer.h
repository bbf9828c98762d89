#pragma once

#include <string>
#include <vector>

#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "levels/import/auto_tiles.h"
#include "levels/import/tile_catalogue.h"
#include "levels/import/xml_group.h"
#include "levels/rooms/cell.h"

namespace skarvel {

class Level;

/// Builds rooms from level files, a group at a time, and keeps the order of groups and rooms. What it builds hangs
/// under its own object and so outlives scene loads.
class MapImporter : public Component {
public:
    using GroupRecord = XMLGroup::XMLGroupObject;

    struct TileCategory {
        std::string m_Category;
        SymbolTemplateDictionary m_Tiles;
    };

    static constexpr const char* FIRST_GROUP = "0";
    static constexpr const char* CHECKPOINT_GROUP = "-";
    static constexpr const char* TEST_LEVEL = "test";

    static void Describe(Schema<MapImporter>& schema);

    // Rooms. A file that is missing or malformed is logged and gives null.
    Object* LoadLevel(const LevelAsset& asset, const std::string& worldId, bool active);
    Object* LoadLevel(const std::string& levelName, bool active);
    Object* TryLoad(const LevelAsset& asset, const std::string& worldId);
    Object* LoadCheckpoint();
    Object* LoadCheckpointAtEnd(const std::string& groupId, bool enabled);
    Object* LoadTestLevel();

    // Tiles.
    /// Places the symbol's template, or `autoTile` itself when given. Null, with a warning, for an unknown symbol.
    Object* InstantiateTile(const std::string& symbol, Object& parent, Cell cell, Level* room,
                            Object* autoTile = nullptr);
    Object& CreateAutoTile(const std::string& name, const AutoTile& tile) const;
    /// Where an auto tile's templates hold the picture that `CreateAutoTile` paints, and the shade laid over it.
    static constexpr std::string_view AUTO_TILE_PICTURE = "sprite";
    static constexpr std::string_view AUTO_TILE_SHADE = "sprite/lighting";
    /// Fails at load where a template for auto tiles lacks them.
    void CheckAutoTiles(const DataNode& map) const;
    /// Null for a name that no sprite offers.
    const AutoTile* FindAutoTile(std::string_view name) const;
    Template GetTilePrefab(const std::string& symbol) const;
    void ProcessTileData();

    // Worlds and groups.
    void LoadWorld(const std::string& worldId, bool additive);
    void PreloadGroup(const std::string& groupId, const std::string& worldId, bool active);
    void LoadGroup(const GroupRecord& group, bool active);
    /// Unlike the other form, it keeps the rooms of earlier groups findable and draws no outline.
    void LoadGroup(const std::string& groupId, bool active);
    /// Builds every group, one a frame, and lays them out from left to right.
    void PreLoadWorld(const std::string& worldId);
    Routine LoadIncrementally();
    Routine LoadIncrementally(std::string groupId, bool active);
    void FinishLoad();
    void RepositionGroups();
    /// Makes the list of groups anew from the level files.
    void ProcessXMLGroups();

    // Look-ups. What is not found gives null, -1 or the empty text.
    const GroupRecord* GetProcessedGroup(std::string_view groupId) const;
    Ref<Object> GetGroup(const std::string& groupId, bool create = false);
    Ref<Object> GetLevel(std::string_view levelName) const;
    std::vector<Ref<Level>> GetGroupLevels(const std::string& groupId);
    int GetRightMostPosFromGroup(const std::string& groupId);
    int GroupStartCount(std::string_view groupId) const;
    int GetGroupIndex(std::string_view groupId) const;
    std::string GetNextGroup(std::string_view groupId) const;
    std::string GetPrevGroup(std::string_view groupId) const;
    std::string GetWorldIDFromGroup(std::string_view groupId) const;
    int GetWorldIndex(std::string_view worldId) const;
    int GetLevelIndex(std::string_view levelName) const;
    std::string GetLevelName(int index) const;

    void ActivateGroup(const std::string& groupId, bool active);
    static void ActivateGroup(Object* group, bool active);
    void DeactivateLevelBasedCullingObjectsInGroup(const std::string& groupId);

    // The build's switches.
    bool m_TestMode = false;  ///< Plays the one room at `m_TestLevelPath`.
    bool m_DemoMode = false;
    bool m_AllLevelsUnlocked = false;

    float m_ScaleFactor = 16;          ///< World units to a cell.
    std::string m_PathLayerTag = "a";  ///< The layer whose tiles connections and paths mean.
    std::string m_TestLevelPath;
    XMLGroup m_LevelGroupAsset;
    std::vector<std::string> m_Worlds;
    std::vector<std::string> m_GroupOrder;
    std::vector<std::string> m_LevelOrder;
    std::vector<LevelAsset> m_XMLFiles;
    NameMap<Ref<Object>> m_LevelDict;  ///< The rooms of the group loaded last, and any loaded since.
    std::vector<Ref<Object>> m_LevelGroups;

private:
    void OnCreate() override;
    void ConstructLevelGroupOrdering();
    void AddToGroupList(const LevelAsset& asset, const std::string& worldId);
    Template ChooseTemplate(const std::string& symbol, const Object& parent, const Level* room) const;
    void LoadRoomsOf(const GroupRecord& group);
    Routine FinishLoadNextFrame();

    LevelAsset m_BufferLevel;  ///< The checkpoint room's file.
    bool m_WorldLoaded = false;
    TileCatalogue m_TileDataAsset;
    std::vector<TileCategory> m_TileList;
    NameMap<Template> m_TileIndex;  ///< Each symbol's template from the first category that has it.
    std::vector<AUTO_TILE_GROUP> m_AutoTileGroups;
    NameMap<AutoTile> m_AutoTiles;
    Template m_AutoStampPrefab;
    Template m_AutoSolidTile;
    Material m_MaterialForMask;
};

}  // namespace skarvel
